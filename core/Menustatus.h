#pragma once
// Keeps the main window's commands and status bar in step with the state.

#include <QString>

namespace dv {

// Enables the user group when a user is chosen and the day group when a day
// is open; disables them otherwise. Touches no other control.
void Set_Menu_Status();
// Sizes the four status bar panels and writes the program and the user.
void Set_Statusbar();
// The text of the user's panel (panel 2) in the language in use.
QString Gebruikerspaneel();

} // namespace dv
