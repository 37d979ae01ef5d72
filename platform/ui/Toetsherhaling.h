#pragma once
// The keys of every window and message box of the program, judged once for
// the whole application: a held key acts once until it is let go, no text box
// types a key pressed with Alt or Meta, a menu's shortcut runs from every box
// that would take its key as a line-editing key of its own, F10 opens the
// menu bar from every box, and a key typed after Alt alone marked the menu bar
// goes to the box that had the focus, however the bar's menus were opened and
// shut, a dead key composed there as it is without Alt (Toetsregels.h).

namespace dv::platform {

// Installs on the running application the one judgement of keys, once (a
// second call does nothing). Return, the keypad's Enter, Space, Delete and
// Escape act once until they are let go, whatever the modifiers: a press
// that the keyboard repeats never reaches a widget, also not in a window or
// box that opened while the key was held. A press is the keyboard's repeat when the
// window system marks it so, or when it follows a release of the same key
// with the same time stamp (X11 sends a held key as releases and presses,
// and marks a pair only when its press is already queued); any other press
// is a new one, so a release the program never saw cannot lock a key. When
// the program loses the keyboard (another program's window is activated)
// every hold ends: the next press is a new one unless it is an X11 pair,
// also when Qt marks it as a repeat, as it does with the next press of a
// key whose last release the program saw was a repeat's. A
// release marked as a repeat is dropped too. Where the key types text, its
// repeats go on typing: Enter in an editable multi-line text box, Space and
// Delete in any editable text box (line edit, spin box, editable combo box,
// text box), but only in the box that took the hold's first press (an
// editable combo box or a spin box and the line edit inside it are one box).
// A box that gets the focus while the key is held (a box or dialog closed, a
// window changed), or one made in place of a box that was destroyed, takes
// none of the repeats: they do nothing until the key is let go. Escape types
// nowhere: held on a box over a dialog, it closes the box and not the dialog.
// Called by the widget platform's installation and by the window tests' main.
void Zet_Toetsherhaling();

} // namespace dv::platform
