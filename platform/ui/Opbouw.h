#pragma once
// Building a window from its design: controls with their control names as
// objectName, placed in twips.

#include "platform/Twips.h"

#include <QLabel>
#include <QString>
#include <QWidget>

#include <type_traits>

namespace dv::platform {

// Places `w` at the design's position and size, given in twips.
inline void Plaats(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(naarPixels(left), naarPixels(top), naarPixels(width), naarPixels(height));
}

// A new control of type W on `ouder`, named by its control name. A label
// shows its text as plain text: names, units, notes and server texts are
// never read as markup (a QLabel would take "<b>" as bold).
template <class W>
W* Maak(QWidget* ouder, const QString& naam)
{
    auto* w = new W(ouder);
    w->setObjectName(naam);
    if constexpr (std::is_base_of_v<QLabel, W>) w->setTextFormat(Qt::PlainText);
    return w;
}

// `tekst` for a caption that takes "&" as the mark of a shortcut key (a group
// box's title, a button, a tab, a menu item): every "&" shows as itself.
inline QString Letterlijk(QString tekst) { return tekst.replace(u'&', QStringLiteral("&&")); }

} // namespace dv::platform
