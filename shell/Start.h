#pragma once

class QApplication;

namespace dv {

// Starts the program and runs it until the main window has closed.
int Start_Programma(QApplication& app);

} // namespace dv
