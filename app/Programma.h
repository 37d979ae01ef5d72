#pragma once

namespace dv {

// The whole of the main program as its `main` runs it: the application, the
// fonts, the windows of every subsystem registered, then start-up and the
// event loop until the main window has closed. Returns the exit code.
int Dorvane_Food(int& argc, char** argv);

// The windows of the users, food lists, meals, summaries, trends and
// exports, each subsystem's, given to the registry of windows.
void Registreer_Vensters();

} // namespace dv
