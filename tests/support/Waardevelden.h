#pragma once
// Whether the value boxes of the bars of recommended against used (the day
// summary's and the multi-day summary's) show their texts whole: a box draws
// its text from 20 twips in, and what passes its right edge, or the edge of
// its panel, is cut. Header-only; needs a QApplication.

#include "summary/Uittrekselpanelen.h"

#include <QFontMetrics>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace dv::test {

// The smallest size a value box may set its text in and still be read.
inline constexpr double Kleinste_Waardeletter = 5;

// Every value box of `venster` that is shown and cuts its text, or sets it
// smaller than `Kleinste_Waardeletter`: "name: text needs N px at P points,
// has M".
inline QStringList Afgesneden_Waardevelden(const QWidget& venster)
{
    QStringList uit;
    // A value box has no meta-object of its own: it is found as a widget.
    for (const QWidget* w : venster.findChildren<const QWidget*>()) {
        const auto* veld = dynamic_cast<const uittreksel::Tekstveld*>(w);
        if (!veld || !veld->isVisibleTo(&venster) || veld->Tekst().isEmpty()) continue;
        // The room the panel shows of the field: a full bar takes the field
        // past the panel's right edge.
        const int ruimte = std::min(veld->width(), veld->parentWidget()->width() - veld->x());
        const QFont letter = veld->Letter();
        const int nodig = uittreksel::Px(20) + QFontMetrics(letter).horizontalAdvance(veld->Tekst());
        if (nodig > ruimte || letter.pointSizeF() < Kleinste_Waardeletter)
            uit << QStringLiteral("%1: %2 needs %3 px at %4 points, has %5")
                       .arg(veld->objectName(), veld->Tekst())
                       .arg(nodig)
                       .arg(letter.pointSizeF())
                       .arg(ruimte);
    }
    return uit;
}

} // namespace dv::test
