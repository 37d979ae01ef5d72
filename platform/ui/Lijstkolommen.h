#pragma once
// The columns of a list of food items (the meal lists, the consumption lists
// of both summaries): a number is never cut, and a name that its column cuts
// shows whole as its row's tooltip.

#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <utility>

class QAbstractItemView;
class QTreeWidget;

namespace dv::platform {

// The room a cell's text needs in a list: its exact width in the list's
// font, rounded up, and the focus frame's margin and a pixel on either side,
// as much as a list draws a text in without cutting it. Each distinct text
// is measured once in the font the list had when this was made; a list of
// many rows with the same wide number costs one measurement.
class Celmaat {
public:
    explicit Celmaat(const QAbstractItemView* lijst);
    int operator()(const QString& tekst) const;
    // Whether `tekst` is cut in a column `breedte` pixels wide: measured only
    // when the advances of its characters, each taken alone, do not show that
    // it fits.
    bool Afgekapt(QStringView tekst, int breedte) const;
    // The most characters, each one of `tekens` (Latin-1), in any order, that
    // a column `breedte` pixels wide shows whole: a text of no more of them
    // is never cut there, and needs no measuring.
    int Passend_Aantal(QStringView tekens, int breedte) const;

private:
    // The most `tekst` can take: the sum of its characters' advances (a
    // character past Latin-1 counts as the font's widest), and a pixel for
    // the pairs the font sets apart.
    double Hoogstens(QStringView tekst) const;
    double Teken(char16_t u) const;

    QFontMetricsF maat_;
    int marge_;
    double breedsteTeken_; // the widest character of the font
    mutable std::array<float, 256> teken_; // the advance of each Latin-1 character, once asked; < 0 before
    mutable QHash<QString, int> gemeten_;   // the room of each text measured so far
};

// The width column `c` of `lijst` needs to show its header and every cell
// whole (as `Celmaat` measures them), or `vanaf` pixels where that is more;
// a cell is measured only when it could be wider than that.
int Kolom_Nodig(QTreeWidget* lijst, const Celmaat& maat, int c, int vanaf = 0);

// The widths `breedtes` (pixels, one per column of `lijst`) where each
// column of `nodig` (a column and the room its widest cell needs) is made as
// wide as that cell or its header needs, where that is more (a column of no
// width stays hidden), and the name column `naam` gives up that room (never
// below what its own header needs, unless it was narrower to begin with);
// what the name cannot give, the column `ook` gives in the same way (-1:
// none). Past that the list scrolls: a number is never cut.
QList<int> Breedtes_Met_Getallen(QTreeWidget* lijst, QList<int> breedtes, int naam,
                                 const QList<std::pair<int, int>>& nodig, int ook = -1);

// Gives column c of `lijst` `breedtes[c]` pixels (0 hides it; columns past the
// list of widths are left alone), except that each shown column of `getallen`
// is made as wide as its widest cell or its header needs, and the name column
// `naam` gives up that room (never below what its own header needs, unless it
// was narrower to begin with); what the name cannot give, the column `ook`
// gives in the same way (-1: none). A cell needs what `Celmaat` gives. A name
// that its column cuts is the tooltip of every cell of its row (`Platte_Tip`),
// except a cell of another text column (a unit) that its column cuts too,
// which shows its own text whole; a row whose texts fit has none.
void Zet_Lijstkolommen(QTreeWidget* lijst, const QList<int>& breedtes, int naam, const QList<int>& getallen,
                       int ook = -1);

} // namespace dv::platform
