#pragma once
// Key filters and typed limits of the entry boxes of the users' dialogs.
//
// A key filter sees each typed character: a box of whole numbers lets through
// the digits and Backspace, a box of decimal numbers also "." and ",", both
// entered as the locale's decimal separator, and a box that takes no typing
// lets nothing through. Keys without a character (arrows, Delete), shortcuts
// with Ctrl (so pasted text is not filtered) and the keys that move the focus
// (Tab, Shift+Tab), close the dialog (Escape) or press its default button
// (Enter) always pass. A typed limit stops typing and pasting beyond a
// length, never a text the program puts in; a text box of stored text also
// refuses characters the files cannot hold (in the notes box Tab and Enter
// type a tab and a line break, which count; Escape always passes).

#include "platform/ui/Typlimiet.h"

#include <QObject>

class QLineEdit;
class QPlainTextEdit;

namespace dv {

enum class Toetsen { Geen, Cijfers, Decimaal };

// Installs the key filter `soort` on `box`.
void Zet_Toetsfilter(QLineEdit* box, Toetsen soort);
// A typed limit of `limiet` characters (0: none) on `box`.
using platform::Zet_Typlimiet;
void Zet_Typlimiet(QPlainTextEdit* box, int limiet);

} // namespace dv
