// The food records a meal window takes from another program, dropped through
// the list's real drag and drop events: a record whose texts a day file
// cannot store, or whose values no food has, is refused with the meal's box;
// an item of the program's own of 16 or 17 significant digits is taken from
// another copy of the program as it is from this one; and a full day at the
// bound of a drop shows its meal totals whole.

#include "MaaltijdTest.h"

#include "../support/Grensdag.h"

#include "core/DV_data.h"
#include "core/Declarations_language_creation.h"
#include "core/Gebruikersbestanden.h"
#include "core/RecordBestand.h"
#include "core/Schermindeling.h"
#include "core/Totalen.h"
#include "core/Variabelen.h"
#include "meals/DV_tb_maaltijd.h"
#include "meals/Registreer.h"
#include "platform/Systeem.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <string>

namespace dv {
namespace {

using test::Regel;

using test::Koffie;
const QString E = QStringLiteral("\u00BE");

// A record of twelve fields: Koffie with field `veld` set to `waarde`.
QString Met(int veld, const QString& waarde)
{
    QStringList velden = Velden(Koffie);
    velden[veld] = waarde;
    return velden.join(Veld_Einde) + Veld_Einde;
}

class MaaltijdrecordTest : public test::MaaltijdTest {
protected:
    void TearDown() override
    {
        MaaltijdTest::TearDown();
        DV_data.L_ochtend.clear();
        DV_data.L_middag.clear();
        DV_data.L_avond.clear();
        Info_Ochtend = Info_Middag = Info_Avond = 0;
    }
};

struct Maaltijd {
    VensterId id;
    QStringList* lijst;
    const char* naam;
};
const Maaltijd Maaltijden[] = {{VensterId::Vochtend, &DV_data.L_ochtend, "morning"},
                               {VensterId::Vmiddag, &DV_data.L_middag, "afternoon"},
                               {VensterId::Vavond, &DV_data.L_avond, "evening"}};

// Records that a day file would save changed ("Ap?ple??": a character outside
// Windows-1252 in any field), and values that no food has (each past the
// bound: 1.9e36, which a day totals but no view shows; 1e-320, some 320
// characters in a list; 18 and 20 significant digits) are refused in every
// meal with its box; nothing changes and the source hears that nothing was
// done. A name in Windows-1252 is taken whole.
TEST_F(MaaltijdrecordTest, ARecordADayCannotStoreOrShowIsRefusedWithTheMealsBox)
{
    const QString naam = QStringLiteral("Ap\u200Fple\u200F\u200F");
    QStringList velden19;
    for (int i = 0; i < 12; ++i) velden19 << (i >= 2 && i <= 9 ? QStringLiteral("1.9e36") : Velden(Koffie)[i]);
    const struct {
        const char* wat;
        QString tekst;
    } slecht[] = {
        {"right-to-left marks in the name", QStringLiteral("add-") + Met(Veld::Product, naam) + E},
        {"a byte-order mark before the name", QStringLiteral("add-") + Met(Veld::Product, QStringLiteral("\uFEFFApple")) + E},
        {"a unit in CJK", QStringLiteral("PMITEM-") + Met(Veld::Eenheid, QStringLiteral("\u676F"))},
        {"remarks in CJK", QStringLiteral("add-") + Met(Veld::Opmerkingen, QStringLiteral("\u4E2D\u6587")) + E},
        {"a database file outside Windows-1252",
         QStringLiteral("add-") + Koffie + QStringLiteral("\u0101.dat") + Veld_Einde + E},
        {"1.9e36 in every value", QStringLiteral("add-") + velden19.join(Veld_Einde) + Veld_Einde + E},
        {"1e-320 grams", QStringLiteral("PMITEM-") + Met(Veld::Gram, QStringLiteral("1e-320"))},
        {"18 significant digits", QStringLiteral("add-") + Met(Veld::Kcal, QStringLiteral("2.40000000000000001")) + E},
        {"20 significant digits", QStringLiteral("add-") + Met(Veld::Kj, QStringLiteral("12345678901234567890")) + E},
        {"a good record and one of CJK", QStringLiteral("add-") + Koffie + E + Met(Veld::Product, QStringLiteral("\u5496\u5561")) + E},
    };
    const QString melding = QStringLiteral("The dropped food item can not be added: its data is incomplete or not valid.");
    for (const Maaltijd& m : Maaltijden) {
        *m.lijst = {Koffie};
        DV_tb_maaltijd* w = Open(m.id);
        for (const auto& g : slecht) {
            SCOPED_TRACE(std::string(g.wat) + ", " + m.naam);
            Dag_Gewijzigd = 0;
            core.knoppen.clear();
            const std::size_t voor = meldingen.boxen().size();
            meldingen.verwacht();
            EXPECT_EQ(Laat_Vallen(w, g.tekst), std::pair(false, Qt::IgnoreAction));
            ASSERT_EQ(meldingen.boxen().size(), voor + 1);
            EXPECT_EQ(meldingen.boxen().back().tekst, melding);
            EXPECT_EQ(meldingen.boxen().back().icoon, platform::Icoon::Kritiek);
            EXPECT_EQ(*m.lijst, QStringList{Koffie});
            EXPECT_EQ(Dag_Gewijzigd, 0);
            EXPECT_TRUE(core.knoppen.empty()) << "Save";
            EXPECT_EQ(Lijst(w)->topLevelItemCount(), 1);
        }
        const QString creme = Met(Veld::Product, QStringLiteral("Cr\u00E8me br\u00FBl\u00E9e \u20AC"));
        EXPECT_EQ(Laat_Vallen(w, QStringLiteral("add-") + creme + E), std::pair(true, Qt::CopyAction));
        EXPECT_EQ(*m.lijst, (QStringList{Koffie, creme}));
        vensters().sluit(m.id);
    }
}

// An own item whose values have 16 or 17 significant digits (the program
// keeps and saves such items) drags from the own list into a meal, and the
// same drag from another copy of the program brings the same line; so does a
// calorie program's item. The day saves the lines as they were taken.
TEST_F(MaaltijdrecordTest, AnOwnItemOf17DigitsIsTakenFromAnotherCopyAsFromThisOne)
{
    const QString eigen = Regel({"Granola, home-made", "bowl", "85.000000000000014", "1234567890.1234567",
                                 "0.30000000000000004", "12.345678901234567", "1.0000000000000002", "0", "60.1",
                                 "0.0012345678901234567", "0", "3x Oats\r\n1x Honey\r\n"});
    const QString tekst = QStringLiteral("add-") + eigen + E;
    DV_tb_maaltijd* w = Open(VensterId::Vochtend);
    // The drag from the own list of this copy.
    EXPECT_TRUE(w->LV_consumpties_OLEDragDrop(tekst, false));
    // The same drag from another copy, and the item as a calorie program's.
    EXPECT_EQ(Laat_Vallen(w, tekst), std::pair(true, Qt::CopyAction));
    EXPECT_EQ(Laat_Vallen(w, QStringLiteral("PMITEM-") + eigen), std::pair(true, Qt::CopyAction));
    EXPECT_EQ(DV_data.L_ochtend, (QStringList{eigen, eigen, eigen + QStringLiteral("Pondimo.exe\u00BD")}));
    EXPECT_EQ(Lijst(w)->topLevelItemCount(), 2);

    QTemporaryDir map;
    DV_data.L_gegevens = QStringList(Daggegevens::Aantal, QString());
    DV_data.DV_bestand = QStringLiteral("dag.dvf");
    DV_data.DV_pad = map.filePath(DV_data.DV_bestand);
    Bewaar_Dag();
    const QStringList leden = Lees_Record_Of_Fout(DV_data.DV_pad, 6);
    ASSERT_EQ(leden.size(), 6);
    EXPECT_EQ(leden[3], Lijst_Tekst(DV_data.L_ochtend));
}

enum class Taal { Engels, Nederlands };
class MaaltijdGrensTest : public MaaltijdrecordTest, public testing::WithParamInterface<Taal> {};

// The largest day a drop can make, of either sign, in the three meal windows
// with their info panels, as narrow as the arranged windows are: the lists'
// numbers, the totals and the status panel whole (no panel over the end of
// the one before), no error box.
TEST_P(MaaltijdGrensTest, AFullDayAtTheBoundShowsItsMealTotalsWhole)
{
    if (GetParam() == Taal::Nederlands) Vul_Nederlandse_Teksten();
    test::Verwacht_Grens();
    Info_Ochtend = Info_Middag = Info_Avond = 1;
    for (Scherm s : {Scherm::Vochtend, Scherm::Vmiddag, Scherm::Vavond}) Indeling(s) = {5600, 4000, 0, 0};
    for (const QString& waarde : {test::Grenswaarde, QStringLiteral("-1e10")}) {
        const std::string w = waarde.toStdString();
        test::Vul_Grensdag(waarde);
        for (const Maaltijd& m : Maaltijden) {
            DV_tb_maaltijd* venster = Open(m.id);
            Bereken_Totalen();
            QCoreApplication::processEvents();
            const QString totaal = venster->findChild<QLineEdit*>(QStringLiteral("var(0)"))->text();
            EXPECT_TRUE(totaal.contains(QRegularExpression(QStringLiteral("^-?5900\\d{8}$")))) << w << ": " << totaal.toStdString();
            EXPECT_TRUE(venster->findChild<QLabel*>(QStringLiteral("lbl_nfo_1"))->text().contains(totaal)) << w;
            const QStringList cellen = test::Afgekapte_Cellen(Lijst(venster), {1, 4, 5});
            EXPECT_TRUE(cellen.isEmpty()) << w << ": " << cellen.join(u'\n').toStdString();
            test::Verwacht_Alles_Past(*venster, w + ", " + m.naam);
            // No status panel lies over the end of the one before it, and
            // so over its text.
            for (int p = 1; p < 3; ++p)
                EXPECT_LT(venster->findChild<QLabel*>(QStringLiteral("StatusBar_%1").arg(p))->geometry().right(),
                          venster->findChild<QLabel*>(QStringLiteral("StatusBar_%1").arg(p + 1))->x())
                    << w << ", " << m.naam << ", panel " << p;
        }
        for (const Maaltijd& m : Maaltijden) vensters().sluit(m.id);
    }
}

INSTANTIATE_TEST_SUITE_P(BeideTalen, MaaltijdGrensTest, testing::Values(Taal::Engels, Taal::Nederlands),
                         [](const testing::TestParamInfo<Taal>& info) {
                             return info.param == Taal::Engels ? "English" : "Dutch";
                         });

} // namespace
} // namespace dv
