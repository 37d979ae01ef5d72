#pragma once
// Whether the value boxes of the bars of recommended against used (the day
// summary's and the multi-day summary's) show their texts whole: a box draws
// its text from 20 twips in, in its own size, and what passes its right edge
// is cut. Header-only; needs a QApplication.

#include "summary/Uittrekselpanelen.h"

#include <QFontMetrics>
#include <QStringList>
#include <QWidget>

namespace dv::test {

// Every value box of `venster` that is shown and cuts its text: "name: text
// needs N px, has M".
inline QStringList Afgesneden_Waardevelden(const QWidget& venster)
{
    QStringList uit;
    // A value box has no meta-object of its own: it is found as a widget.
    for (const QWidget* w : venster.findChildren<const QWidget*>()) {
        const auto* veld = dynamic_cast<const uittreksel::Tekstveld*>(w);
        if (!veld || !veld->isVisibleTo(&venster) || veld->Tekst().isEmpty()) continue;
        const int nodig = uittreksel::Px(20) + QFontMetrics(uittreksel::Serif(veld->Punten())).horizontalAdvance(veld->Tekst());
        if (nodig > veld->width())
            uit << QStringLiteral("%1: %2 needs %3 px, has %4").arg(veld->objectName(), veld->Tekst()).arg(nodig).arg(veld->width());
    }
    return uit;
}

} // namespace dv::test
