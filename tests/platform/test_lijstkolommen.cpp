// The column function of the food item lists at the edge of a cut: a name or
// a unit that its column cuts by a single pixel is named whole in a tooltip,
// and one that just fits has none. What counts as cut is what the list
// draws: a real list, in the program's font, painted with the column at the
// width in question and at a width that leaves the text room to spare.

#include "platform/Codec1252.h"
#include "platform/ui/Lijstkolommen.h"
#include "platform/ui/Opbouw.h"
#include "tests/support/Lijstcellen.h"

#include <QHeaderView>
#include <QImage>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace dv::platform {
namespace {

constexpr int Naam = 1, Eenheid = 2, Aantal = 3;

// A list as the meal lists make theirs: "#" at no width, the name, the unit
// and a number.
class Lijst : public QTreeWidget {
public:
    Lijst()
    {
        setRootIsDecorated(false);
        setAllColumnsShowFocus(true);
        setUniformRowHeights(true);
        header()->setMinimumSectionSize(0);
        header()->setStretchLastSection(false);
        setHeaderLabels({QStringLiteral("#"), QStringLiteral("Name"), QStringLiteral("Unit"), QStringLiteral("Count")});
        resize(900, 120);
        show();
    }

    // Whether the list draws the text of `kolom` whole at the column's width:
    // the cell looks as it does in a column 300 pixels wider.
    bool Heel_Getekend(int kolom)
    {
        QTreeWidgetItem* rij = topLevelItem(0);
        const int breedte = columnWidth(kolom);
        const QRect cel(header()->sectionViewportPosition(kolom), visualItemRect(rij).top(), breedte,
                        visualItemRect(rij).height());
        const QImage smal = viewport()->grab(cel).toImage();
        setColumnWidth(kolom, breedte + 300);
        const QImage breed = viewport()->grab(cel).toImage();
        setColumnWidth(kolom, breedte);
        return smal == breed;
    }
};

TEST(Lijstkolommen, ANameOrUnitCutByOnePixelIsNamedAndOneThatJustFitsIsNot)
{
    const std::pair<const char*, const char*> rijen[] = {
        {"Apple", "piece"},
        {"Fish, salmon, Atlantic, farmed, raw", "1 fillet (198 g)"},
        {"Bread, whole-wheat, commercially prepared, toasted", "1 slice, large (to serve 1 1/2 people)"},
        {"Ei", "ml"},
        // Wide letters, which an estimate by an ordinary letter's width
        // would let through.
        {"WWWWWWWWWWWWWWWWWWWW", "MMMMMMMMMMMM"},
    };
    Lijst lijst;
    for (const auto& [naamtekst, eenheidtekst] : rijen) {
        const QString naam = QString::fromLatin1(naamtekst), eenheid = QString::fromLatin1(eenheidtekst);
        SCOPED_TRACE(naamtekst);
        lijst.clear();
        new QTreeWidgetItem(&lijst, {QStringLiteral("1"), naam, eenheid, QStringLiteral("2")});
        // The room each text needs: the least at which the list draws it whole.
        const int naamRuimte = test::Celbreedte(&lijst, naam), eenheidRuimte = test::Celbreedte(&lijst, eenheid);
        for (int naamKort : {0, 1})
            for (int eenheidKort : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "name " << naamKort << " px short, unit " << eenheidKort << " px short");
                Zet_Lijstkolommen(&lijst, {0, naamRuimte - naamKort, eenheidRuimte - eenheidKort, 80}, Naam, {Aantal},
                                  Eenheid);
                ASSERT_EQ(lijst.columnWidth(Naam), naamRuimte - naamKort);
                ASSERT_EQ(lijst.columnWidth(Eenheid), eenheidRuimte - eenheidKort);
                EXPECT_EQ(lijst.Heel_Getekend(Naam), naamKort == 0);
                EXPECT_EQ(lijst.Heel_Getekend(Eenheid), eenheidKort == 0);
                // A cut name is every cell's tooltip but that of a cut unit,
                // which names the unit.
                const QTreeWidgetItem* rij = lijst.topLevelItem(0);
                for (int c = 0; c < lijst.columnCount(); ++c) {
                    const QString verwacht = c == Eenheid && eenheidKort ? eenheid : naamKort ? naam : QString();
                    EXPECT_EQ(Tiptekst(rij->toolTip(c)), verwacht) << "column " << c;
                }
            }
    }
}

// Whether a text is cut is judged exactly at every width near its room: for
// every character a cell can hold (the texts are Windows-1252) once and
// repeated, the widest letters ("WWWW...") among them, for pairs a font sets
// closer and for digits. Asked again, a text is judged as the first time.
TEST(Lijstkolommen, ATextIsCutAtEveryWidthBelowItsRoomAndAtNoneFromIt)
{
    Lijst lijst;
    QStringList teksten{QStringLiteral("WAVE AWAY"), QStringLiteral("-1770001000000"), QStringLiteral("1234567.89"),
                        QString()};
    for (int byte = 0x20; byte <= 0xff; ++byte)
        for (int n : {1, 4, 20}) teksten << van1252(QByteArray(n, static_cast<char>(byte)));
    const Celmaat maat(&lijst);
    for (int keer = 0; keer < 2; ++keer)
        for (const QString& tekst : teksten) {
            const int ruimte = test::Celbreedte(&lijst, tekst);
            ASSERT_EQ(maat(tekst), ruimte) << tekst.toStdString();
            for (int breedte = ruimte - 12; breedte <= ruimte + 2; ++breedte)
                ASSERT_EQ(maat.Afgekapt(tekst, breedte), breedte < ruimte)
                    << '"' << tekst.toStdString() << "\" in " << breedte << " px, needs " << ruimte;
        }
}

// A text of no more characters than `Passend_Aantal` gives, each one of
// those it was asked for, shows whole in a column of that width whatever
// their order: the food lists leave such numbers unmeasured.
TEST(Lijstkolommen, NoMoreCharactersThanPassendAantalAlwaysShowWhole)
{
    Lijst lijst;
    const Celmaat maat(&lijst);
    const QString tekens = QStringLiteral("0123456789-");
    for (int breedte = 10; breedte <= 140; ++breedte) {
        const int n = maat.Passend_Aantal(tekens, breedte);
        if (n == 0) continue;
        for (const QChar c : tekens) {
            const QString tekst(n, c);
            EXPECT_LE(test::Celbreedte(&lijst, tekst), breedte) << tekst.toStdString();
            EXPECT_FALSE(maat.Afgekapt(tekst, breedte)) << tekst.toStdString();
        }
        const QString gemengd = (QStringLiteral("-") + QString(tekens).repeated(14)).left(n);
        EXPECT_LE(test::Celbreedte(&lijst, gemengd), breedte) << gemengd.toStdString();
    }
    EXPECT_GE(maat.Passend_Aantal(tekens, 67), 9) << "the food lists' number columns";
}

} // namespace
} // namespace dv::platform
