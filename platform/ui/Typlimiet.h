#pragma once
// The typed limit of a text box that holds stored text.

class QLineEdit;

namespace dv::platform {

// Typing and pasting into `box` stop at `limiet` characters (0: no limit); a
// longer text the program put in stays whole and can be shortened.
// Characters that Windows-1252, the code page of every stored file, cannot
// hold never enter.
void Zet_Typlimiet(QLineEdit* box, int limiet = 0);

} // namespace dv::platform
