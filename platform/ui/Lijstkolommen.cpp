/*
 * Sizes the columns of a tree widget so that number columns are never cut, and sets tooltips for
 * cut names. Celmaat tests a text in three steps, from cheapest to exact: every character at the
 * font's widest, then its characters' cached advances, then a real measurement. Kolom_Nodig uses
 * that test to find the room a column needs. Breedtes_Met_Getallen widens those columns and takes
 * the extra room back from the name column, then from `ook`. Zet_Lijstkolommen runs these in
 * order, applies the widths, and only after that judges which cells are cut.
 */
#include "Lijstkolommen.h"

#include "Opbouw.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace dv::platform {

Celmaat::Celmaat(const QAbstractItemView* lijst)
    : maat_(lijst->font()), marge_(2 * (lijst->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lijst) + 1)),
      breedsteTeken_(maat_.maxWidth())
{
    // -1 marks a Latin-1 character not measured yet; Teken fills its slot the first time it is
    // asked for.
    teken_.fill(-1);
}

double Celmaat::Teken(char16_t u) const
{
    // Characters past Latin-1 have no slot, so they count as the widest character; this can only
    // overstate a text's width.
    if (u >= teken_.size()) return breedsteTeken_;
    float& breedte = teken_[u];
    if (breedte < 0) breedte = static_cast<float>(maat_.horizontalAdvance(QChar(u)));
    return breedte;
}

double Celmaat::Hoogstens(QStringView tekst) const
{
    // The starting 1 is the pixel allowed for the pairs the font sets apart.
    double som = 1;
    for (const QChar c : tekst) som += Teken(c.unicode());
    return som;
}

int Celmaat::operator()(const QString& tekst) const
{
    if (const auto plek = gemeten_.constFind(tekst); plek != gemeten_.cend()) return *plek;
    const int ruimte = static_cast<int>(std::ceil(maat_.horizontalAdvance(tekst))) + marge_;
    gemeten_.insert(tekst, ruimte);
    return ruimte;
}

bool Celmaat::Afgekapt(QStringView tekst, int breedte) const
{
    // Example: 5 characters with a widest of 10 need at most 50 + marge_, so if that fits the text
    // cannot be cut and nothing is measured.
    if (std::ceil(static_cast<double>(tekst.size()) * breedsteTeken_) + marge_ <= breedte) return false;
    if (std::ceil(Hoogstens(tekst)) + marge_ <= breedte) return false;
    return (*this)(tekst.toString()) > breedte;
}

int Celmaat::Passend_Aantal(QStringView tekens, int breedte) const
{
    double breedst = 0;
    for (const QChar c : tekens) breedst = std::max(breedst, Teken(c.unicode()));
    // Empty `tekens`, or only zero-width characters, give 0.
    if (breedst <= 0) return 0;
    // As Afgekapt's second look judges them: each character at the widest
    // of them, and a pixel for the pairs.
    int n = 0;
    while (std::ceil(1 + (n + 1) * breedst) + marge_ <= breedte) ++n;
    return n;
}

int Kolom_Nodig(QTreeWidget* lijst, const Celmaat& maat, int c, int vanaf)
{
    // A hidden section's size hint is 0: a column is shown before it is measured.
    lijst->setColumnHidden(c, false);
    // `nodig` only grows, so a cell is measured only when it could be wider than the widest found
    // so far.
    int nodig = std::max(vanaf, lijst->header()->sectionSizeHint(c));
    for (int i = 0; i < lijst->topLevelItemCount(); ++i) {
        const QString tekst = lijst->topLevelItem(i)->text(c);
        if (maat.Afgekapt(tekst, nodig)) nodig = maat(tekst);
    }
    return nodig;
}

QList<int> Breedtes_Met_Getallen(QTreeWidget* lijst, QList<int> b, int naam, const QList<std::pair<int, int>>& nodig,
                                 int ook)
{
    const int kolommen = std::min(lijst->columnCount(), static_cast<int>(b.size()));
    // A hidden section's size hint is 0: a column is shown before it is measured.
    const auto kop = [&](int c) {
        const bool verborgen = lijst->isColumnHidden(c);
        lijst->setColumnHidden(c, false);
        const int hint = lijst->header()->sectionSizeHint(c);
        // The column's hidden state is put back, since hidden columns are shown or hidden
        // afterwards by the caller.
        lijst->setColumnHidden(c, verborgen);
        return hint;
    };
    int extra = 0;
    for (const auto& [c, cel] : nodig) {
        if (c < 0 || c >= kolommen || b[c] == 0) continue;
        const int breed = std::max(cel, kop(c));
        // `extra` collects every pixel added, which the name column and then `ook` give back.
        if (breed > b[c]) extra += breed - std::exchange(b[c], breed);
    }
    const auto geef = [&](int c) {
        if (c < 0 || c >= kolommen || extra <= 0 || b[c] == 0) return;
        // Example: b[naam] 200, extra 15, header 60 gives max(185, 60) = 185 and extra 0. A column
        // already narrower than its header keeps its width.
        const int was = std::exchange(b[c], std::max(b[c] - extra, std::min(b[c], kop(c))));
        extra -= was - b[c];
    };
    geef(naam);
    geef(ook);
    return b;
}

void Zet_Lijstkolommen(QTreeWidget* lijst, const QList<int>& breedtes, int naam, const QList<int>& getallen, int ook)
{
    const int kolommen = std::min(lijst->columnCount(), static_cast<int>(breedtes.size()));
    const Celmaat celbreedte(lijst);
    QList<std::pair<int, int>> nodig;
    for (int c : getallen)
        if (c >= 0 && c < kolommen && breedtes[c] != 0) nodig.append({c, Kolom_Nodig(lijst, celbreedte, c, breedtes[c])});
    // The cut test below must use these final widths, not the widths that were asked for.
    const QList<int> b = Breedtes_Met_Getallen(lijst, breedtes.first(kolommen), naam, nodig, ook);
    const bool heeftNaam = naam >= 0 && naam < kolommen;
    for (int c = 0; c < kolommen; ++c) {
        lijst->setColumnWidth(c, b[c]);
        lijst->setColumnHidden(c, b[c] == 0);
    }
    if (!heeftNaam) return;
    // The whole text of a cell that its column cuts; "" where it shows whole.
    const auto afgekapt = [&](const QTreeWidgetItem* rij, int c) {
        const QString tekst = rij->text(c);
        return b[c] > 0 && celbreedte.Afgekapt(tekst, b[c]) ? Platte_Tip(tekst) : QString();
    };
    for (int i = 0; i < lijst->topLevelItemCount(); ++i) {
        QTreeWidgetItem* rij = lijst->topLevelItem(i);
        const QString tip = afgekapt(rij, naam);
        for (int c = 0; c < lijst->columnCount(); ++c) {
            // A text cell other than the name (a unit) that is cut itself
            // shows its own text.
            const QString eigen = c < kolommen && c != naam && !getallen.contains(c) ? afgekapt(rij, c) : QString();
            rij->setToolTip(c, eigen.isEmpty() ? tip : eigen);
        }
    }
}

} // namespace dv::platform
