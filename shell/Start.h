#pragma once

class QApplication;

namespace dv {

// Starts the program and runs it until the main window has closed. The
// windows of the later subsystems are registered before this is called.
int Start_Programma(QApplication& app);

} // namespace dv
