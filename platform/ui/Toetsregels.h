#pragma once
// Rules for keys that Qt's own widgets would otherwise take or leave,
// judged once for the whole application by the key judgement
// (Zet_Toetsherhaling), not box by box: text typed with Alt or Meta held, a
// menu's shortcut that a box claims as one of its own line-editing keys, F10
// to the menu bar, and a key typed after Alt alone marked the menu bar.

class QEvent;
class QKeyEvent;
class QWidget;

namespace dv::platform {

// Whether `w` is a box that the user types text into: an editable line edit,
// text box, spin box or drop-down (a drop-down or spin box types through a
// line edit of its own, which counts too).
bool Is_Typvak(const QWidget* w);

// Whether the key press `toets`, on its way to `w`, is a key typed with Alt
// or Meta held into a text box: no box types it, as no desktop box does (Qt
// would type the letter of Alt+F). AltGr, with which many keyboards type "€"
// and "@", reaches the program without Alt and still types.
bool Getypt_Met_Alt(const QWidget* w, const QKeyEvent* toets);

// Whether the shortcut `toets`, offered to `w` before it is a key press,
// belongs to a menu item that will run from `w`, and so goes to the item and
// not to the box: a text box keeps only the standard editing keys (cut, copy,
// paste, undo, redo, select all), and no other key that Qt's boxes take as
// their own (Ctrl+E to the line's end, Ctrl+U to wipe the line) hides a menu
// item that carries it. The items are the enabled actions with shortcuts of
// `w`, of the widgets around it and of its window's menu bar, judged as Qt
// judges their shortcut's context.
bool Menu_Wint(const QWidget* w, const QKeyEvent* toets);

// Whether `toets` is F10 pressed alone on its way to `w`: it opens the first
// menu of the menu bar of `w`'s window, as F10 does on the desktop (the menus
// carry no access keys; Alt alone marks the menu bar too, by the program's
// style). It is judged where the key first arrives, so no box's own key
// handling (the diary takes every key) can take it. A window without a menu
// bar (a dialog) leaves it to its box.
bool Opent_Menubalk(const QWidget* w, const QKeyEvent* toets);

// Whether `event`, on its way to `w`, ends the keyboard mode of the menu bar
// `w` (marked by Alt pressed and let go alone, no menu open): a key press (or
// its shortcut override) that is not the menu bar's own (Left, Right, Up,
// Down, Return, Enter, Escape, F10 and the modifier keys alone), or text from
// an input method (a letter composed with a dead key). As the menus have no
// access keys, Qt would drop such a key (a letter, a digit, Space, Backspace,
// Delete, Tab, a dead key); it goes to the box that had the focus before Alt
// instead, as if the bar were not marked.
bool Verlaat_Menubalk(const QWidget* w, const QEvent* event);

} // namespace dv::platform
