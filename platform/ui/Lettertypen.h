#pragma once
// The program's own fonts. The window designs are measured in twips for an
// 8.25-point sans face at 96 dots per inch (15 twips a pixel); the desktop's
// default font is wider, so the program sets its own: Liberation Sans (the
// metrics of Arial) for the controls and Liberation Serif for a serif face,
// both from Debian's fonts-liberation2. Sizes are given in pixels at 96 dots
// per inch, so that the texts keep their proportion to the pixel layout on
// every screen. The style is Fusion everywhere, so that check boxes, buttons
// and frames take the room the windows are measured against, with the
// focus marks of Focusstijl.h.

#include <QFont>

namespace dv::platform {

// The controls' face at `punten` points (8.25 by default), regular.
QFont Besturingsletter(qreal punten = 8.25);
// A serif face at `punten` points, for the places designed in a serif face.
QFont Serifletter(qreal punten = 8.25);
// The points of a design at 96 dots per inch, as pixels (8.25 points is 11).
int Punten_Naar_Pixels(qreal punten);

// Sets the style and the fonts of the whole application; called once by the
// program's main and by the test main of the window tests, before any window
// is made.
void Zet_Lettertypen();

} // namespace dv::platform
