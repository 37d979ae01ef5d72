#pragma once
// Building a window from its design: controls with their control names as
// objectName, placed in twips.

#include "platform/Twips.h"

#include <QString>
#include <QWidget>

namespace dv::platform {

// Places `w` at the design's position and size, given in twips.
inline void Plaats(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(naarPixels(left), naarPixels(top), naarPixels(width), naarPixels(height));
}

// A new control of type W on `ouder`, named by its control name.
template <class W>
W* Maak(QWidget* ouder, const QString& naam)
{
    auto* w = new W(ouder);
    w->setObjectName(naam);
    return w;
}

} // namespace dv::platform
