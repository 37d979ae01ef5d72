#pragma once
// A held key acts once until it is let go, in every window and message box of
// the program: one judgement on the whole application.

namespace dv::platform {

// Installs on the running application the one judgement of held keys, once
// (a second call does nothing). Return, the keypad's Enter, Space and Delete
// act once until they are let go, whatever the modifiers: a press that the
// keyboard repeats never reaches a widget, also not in a window or box that
// opened while the key was held. A press is the keyboard's repeat when the
// window system marks it so, or when it follows a release of the same key
// with the same time stamp (X11 sends a held key as releases and presses,
// and marks a pair only when its press is already queued); any other press
// is a new one, so a release the program never saw cannot lock a key. A
// release marked as a repeat is dropped too. Where the key types text, its
// repeats go on typing: Enter in an editable multi-line text box, Space and
// Delete in any editable text box (line edit, spin box, editable combo box,
// text box), but only in the box that took the hold's first press (an
// editable combo box or a spin box and the line edit inside it are one box).
// A box that gets the focus while the key is held (a box or dialog closed, a
// window changed), or one made in place of a box that was destroyed, takes
// none of the repeats: they do nothing until the key is let go. Called by the
// widget platform's installation and by the window tests' main.
void Zet_Toetsherhaling();

} // namespace dv::platform
