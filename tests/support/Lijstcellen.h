#pragma once
// Whether a list's cells fit their columns, measured as the list draws them:
// the text's exact width in the list's font with the style's margin on
// either side (the focus frame's margin and one pixel, as Qt's item views lay
// out a cell's text; a text a fraction of a pixel wider than what is left is
// cut). Header-only; needs a QApplication.

#include "platform/ui/Opbouw.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QStyle>
#include <QTreeWidget>

#include <cmath>

namespace dv::test {

// The room a cell's text needs in `lijst`.
inline int Celbreedte(const QTreeWidget* lijst, const QString& tekst)
{
    const int marge = lijst->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lijst) + 1;
    return static_cast<int>(std::ceil(QFontMetricsF(lijst->font()).horizontalAdvance(tekst))) + 2 * marge;
}

// Every cell of the columns `kolommen` that its column cuts: "row, column:
// text needs N px, has M".
inline QStringList Afgekapte_Cellen(const QTreeWidget* lijst, std::initializer_list<int> kolommen)
{
    QStringList uit;
    for (int i = 0; i < lijst->topLevelItemCount(); ++i)
        for (int c : kolommen) {
            const QString tekst = lijst->topLevelItem(i)->text(c);
            if (Celbreedte(lijst, tekst) > lijst->columnWidth(c) || lijst->isColumnHidden(c))
                uit << QStringLiteral("row %1, column %2: %3 needs %4 px, has %5")
                           .arg(i).arg(c).arg(tekst).arg(Celbreedte(lijst, tekst)).arg(lijst->columnWidth(c));
        }
    return uit;
}

// Every row whose tooltip is not what its name in column `kolom` asks: the
// whole name, in every column, where the column cuts it; none where it fits.
inline QStringList Verkeerde_Naamtips(const QTreeWidget* lijst, int kolom)
{
    QStringList uit;
    for (int i = 0; i < lijst->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* rij = lijst->topLevelItem(i);
        const QString naam = rij->text(kolom);
        const bool afgekapt = Celbreedte(lijst, naam) > lijst->columnWidth(kolom);
        for (int c = 0; c < lijst->columnCount(); ++c)
            if (platform::Tiptekst(rij->toolTip(c)) != (afgekapt ? naam : QString()))
                uit << QStringLiteral("row %1 (%2, %3), column %4: tooltip \"%5\"")
                           .arg(i).arg(naam, afgekapt ? QStringLiteral("cut") : QStringLiteral("whole"))
                           .arg(c).arg(rij->toolTip(c));
    }
    return uit;
}

// Whether any row's name in column `kolom` is cut.
inline bool Naam_Afgekapt(const QTreeWidget* lijst, int kolom)
{
    for (int i = 0; i < lijst->topLevelItemCount(); ++i)
        if (Celbreedte(lijst, lijst->topLevelItem(i)->text(kolom)) > lijst->columnWidth(kolom)) return true;
    return false;
}

} // namespace dv::test
