#pragma once
// The program's style: Fusion, with a focus that every control shows
// clearly.
//
// - The focus mark (check and option buttons, tabs, list rows, tool buttons)
//   is a dotted line round the control's text or row, dark on a light
//   ground and light on a dark one (a chosen row), as the desktop draws it;
//   Fusion's own is a faint tint. As in every style it shows once the
//   keyboard has moved the focus in the window (Tab, an arrow key); a list
//   always marks its current row.
// - A tool button draws the mark round the whole button, over its picture:
//   Fusion draws it inside the button, where a picture that fills the button
//   hides it. A push button has the mark inside its frame: Fusion only
//   colours the frame, as it colours a default button's.
// - A list or a text area with the focus draws its frame in the highlight
//   colour, as a text box does, so that the focus shows also in a list
//   without rows or without a current row.
// - Any other framed control that takes the focus (a picture box) shows the
//   mark just inside its edge.
// - Alt pressed and let go alone puts the menu bar in keyboard mode, as on
//   the desktop (Fusion leaves the menu bar to the mouse), and the item the
//   keyboard stands on has the mark round its text (Fusion marks an item only
//   while its menu is open).

#include <QProxyStyle>

namespace dv::platform {

// Gives the application Fusion with the focus marks below (`Focusstijl`), and
// makes a window that opens while the keyboard is in use (the last input was
// a key, not a click) show its focus mark at once, as one in which the
// keyboard has moved the focus: a keyboard user sees where the focus starts in
// every dialog and message box. A window that opens after a click shows it
// from the first key that moves the focus. Called once by each program's main
// (through `Zet_Lettertypen` in the diary) and by the window tests' main.
void Zet_Focusstijl();

class Focusstijl final : public QProxyStyle {
public:
    explicit Focusstijl(QStyle* basis);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* optie, QPainter* p,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* optie, QPainter* p,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* optie, QPainter* p,
                            const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* optie = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* terug = nullptr) const override;
};

} // namespace dv::platform
