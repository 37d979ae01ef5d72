// A full day at the bound of what a drop from another program may bring
// (tests/support/Grensdag.h), in the day summary and on paper: every view
// shows it whole and without an error box, in English and in Dutch. And a day
// that an earlier build stored, or that was written by hand, with values past
// that bound: the percentages its value boxes cannot show are left out, never
// an error box at each redraw.

#include "PrintenTest.h"
#include "tests/support/Toolvensterhouder.h"
#include "summary/DV_tb_daguittreksel.h"
#include "summary/Pagina.h"
#include "summary/Printen.h"
#include "summary/Registreer.h"

#include "core/DV_data.h"
#include "core/Declarations_language_creation.h"
#include "core/Gebruikersbestanden.h"
#include "core/RecordBestand.h"
#include "core/Schermindeling.h"
#include "core/Settings.h"
#include "core/Totalen.h"
#include "core/Variabelen.h"
#include "platform/Dialogen.h"
#include "platform/Systeem.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/Grensdag.h"
#include "tests/support/Lijstcellen.h"
#include "tests/support/ScriptedMeldingen.h"
#include "tests/support/Tekstpassing.h"
#include "tests/support/Waardevelden.h"

#include <QDir>
#include <QMdiArea>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace dv {
namespace {

enum class Taal { Engels, Nederlands };

class GrensdagTest : public testing::TestWithParam<Taal>, public test::Toolvensterhouder<DV_tb_daguittreksel, VensterId::Daguittreksel> {
protected:
    void SetUp() override
    {
        const bool nederlands = GetParam() == Taal::Nederlands;
        if (nederlands) Vul_Nederlandse_Teksten();
        else Vul_Engelse_Teksten();
        platform::systeem().decimaalTeken = [nederlands] { return nederlands ? QStringLiteral(",") : QStringLiteral("."); };
        Decimaal_Teken_Start = nederlands ? "," : ".";
        Zet_Omrekenfactoren();
        Settings[SettingsLid::Maatsysteem] = "0";
        Settings[SettingsLid::Gewichtseenheid] = "0";
        Kindvenster::Zet_Werkgebied(&gebied);
        gebied.resize(1000, 740);
        gebied.show();
        // The narrowest the window takes: the value boxes have the least room.
        Indeling(Scherm::Daguittreksel) = {8500, 6000, 300, 300};
        DV_data.L_gegevens = QStringList(Daggegevens::Aantal, QString());
        DV_data.L_gegevens[Daggegevens::Date] = "13-12-06";
        DV_data.L_gegevens[Daggegevens::Weekdag] = nederlands ? "woensdag" : "Wednesday";
        DV_data.L_gegevens[Daggegevens::HeightMeter] = "1.80";
        DV_data.L_gegevens[Daggegevens::WeightKG] = "80";
        DV_data.L_gegevens[Daggegevens::Age] = "40";
        DV_data.L_gegevens[Daggegevens::Gender] = nederlands ? "Man" : "Male";
        // The profile's own targets, which a day of age 40 is set against.
        const char* doelen[] = {"10000", "2400", "90", "30", "2", "65", "330"};
        for (int i = 0; i < 7; ++i) Profiel[ProfielLid::Behoefte_Kj + i] = QString::fromLatin1(doelen[i]);
        Registreer_Summary();
    }

    void TearDown() override
    {
        vensters().sluit(VensterId::Daguittreksel);
        Kindvenster::Zet_Werkgebied(nullptr);
        Schermindeling_Herstellen();
        DV_data.L_ochtend.clear();
        DV_data.L_middag.clear();
        DV_data.L_avond.clear();
    }

    QString Gebruikt(int rij) const
    {
        return static_cast<uittreksel::Tekstveld*>(Kind(QStringLiteral("Pic_gt(%1)").arg(rij)))->Tekst();
    }
    // The bars of every row are shown, with no value box cut.
    void Verwacht_Balken(const std::string& wat) const
    {
        for (int r = 0; r < 7; ++r) EXPECT_TRUE(Kind(QStringLiteral("pic_g(%1)").arg(r))->isVisible()) << wat << r;
        const QStringList cut = test::Afgesneden_Waardevelden(*venster);
        EXPECT_TRUE(cut.isEmpty()) << wat << ": " << cut.join(u'\n').toStdString();
    }

    QMdiArea gebied;
    test::FakeCore core;
};

// The largest day a drop can make, of either sign, in every view and both
// layouts: the bars with their value boxes whole (the percentages, a
// hundred million percent and more, are left out), the top five and its
// legend, the list with every number whole, the BMI panel; any error box
// fails the test.
TEST_P(GrensdagTest, EveryViewShowsAFullDayAtTheBoundWhole)
{
    test::Verwacht_Grens();
    for (const QString& waarde : {test::Grenswaarde, QStringLiteral("-1e10")}) {
        const std::string w = waarde.toStdString();
        test::Vul_Grensdag(waarde);
        Open();
        Bereken_Totalen();
        // 177 lines of 1e10, summed in single precision: 13 digits.
        const QRegularExpression dag(waarde.startsWith(u'-') ? QStringLiteral(":-1770\\d{9} ") : QStringLiteral(":1770\\d{9} "));
        for (int r = 0; r < 7; ++r) {
            EXPECT_TRUE(Gebruikt(r).contains(dag)) << w << ", row " << r << ": " << Gebruikt(r).toStdString();
            EXPECT_FALSE(Gebruikt(r).contains(u'%')) << w << ", row " << r;
            // Without the percentage, no comma that would lead to it.
            EXPECT_FALSE(Gebruikt(r).endsWith(u',')) << w << ", row " << r << ": " << Gebruikt(r).toStdString();
        }
        Verwacht_Balken(w + ", the bars");
        test::Verwacht_Alles_Past(*venster, w + ", the bars");
        venster->Toolbar_ButtonClick(2);
        EXPECT_TRUE(Kind(QStringLiteral("Graph_pie"))->isVisible()) << w;
        test::Verwacht_Alles_Past(*venster, w + ", the top five");
        venster->Toolbar_ButtonClick(3);
        auto* lijst = Kind<QTreeWidget>(QStringLiteral("LV_uittreksel"));
        EXPECT_EQ(lijst->topLevelItemCount(), 7) << w;
        const QStringList cellen = test::Afgekapte_Cellen(lijst, {2, 4, 5, 6, 7, 8, 9, 10, 11});
        EXPECT_TRUE(cellen.isEmpty()) << w << ": " << cellen.join(u'\n').toStdString();
        test::Verwacht_Alles_Past(*venster, w + ", the list");
        venster->Toolbar_ButtonClick(4);
        test::Verwacht_Alles_Past(*venster, w + ", the BMI");
        // The small layout: the bars only, in a smaller size.
        venster->Toolbar_ButtonClick(1);
        venster->Pic_rescale_Click();
        Verwacht_Balken(w + ", small");
        venster->Pic_rescale_Click();
        vensters().sluit(VensterId::Daguittreksel);
    }
}

// A day that an earlier build took from another program, every line 1.9e36
// (the totals add up to 3.4e38, within single precision), opened from its
// file: against the small recommendations its percentages pass single
// precision and are left out; the bars are drawn, and drawing them again (the
// totals, the language) shows no error box. So for a day written by hand
// whose kJ come to 123456% of the recommendation: "12345%" would read as
// another number, and the box ends with its unit.
TEST_P(GrensdagTest, ADayOfAnEarlierBuildShowsItsBarsWithoutThePercentagesItCannotShow)
{
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("13-12-06.dvf"));
    const QStringList maaltijd = test::Grensmaaltijd(QStringLiteral("1.9e36"));
    Schrijf_Record(pad, {QString(), QString(), Lijst_Tekst(DV_data.L_gegevens), Lijst_Tekst(maaltijd),
                         Lijst_Tekst(maaltijd), Lijst_Tekst(maaltijd)});
    ASSERT_TRUE(Laad_Dag(pad, QStringLiteral("13-12-06.dvf")));
    ASSERT_EQ(DV_data.L_avond.size(), 59);
    Open();
    Bereken_Totalen();
    for (int r = 0; r < 7; ++r) EXPECT_FALSE(Gebruikt(r).contains(u'%')) << r;
    for (int r = 0; r < 7; ++r) EXPECT_TRUE(Kind(QStringLiteral("pic_g(%1)").arg(r))->isVisible()) << r;
    Bereken_Totalen();
    venster->Refresh_Daguittreksel();

    // Over 100000% of the recommended kJ.
    const QString kj = QStringLiteral("13456700");
    DV_data.L_ochtend = {test::Regel({"Hand", "unit", "1", "13456700", "0", "0", "0", "0", "0", "0", "0", ""})};
    DV_data.L_middag.clear();
    DV_data.L_avond.clear();
    Bereken_Totalen();
    EXPECT_TRUE(Gebruikt(0).endsWith(kj + QStringLiteral(" Kj"))) << Gebruikt(0).toStdString();
}

// ---- On paper -----------------------------------------------------------

using test::Doorgeefpagina;

// The day summary's print of the full day at the bound, in grams and in
// ounces: every text on the page whole, none cut with "...", and every
// number of the rows and the totals printed.
TEST_P(GrensdagTest, ThePrintOfAFullDayAtTheBoundIsWhole)
{
    Default_Settings();
    platform::geinstalleerdePrinters() = [] { return QStringList{QStringLiteral("Kantoor")}; };
    Settings[SettingsLid::Printer] = QStringLiteral("Kantoor");
    Settings[SettingsLid::Maatsysteem] = QStringLiteral("0");
    Profiel[ProfielLid::Name] = QStringLiteral("Anna Jansen");
    test::Verwacht_Grens();
    test::Vul_Grensdag();
    for (const char* eenheid : {"0", "1"}) {
        SCOPED_TRACE(eenheid);
        Settings[SettingsLid::Gewichtseenheid] = QString::fromLatin1(eenheid);
        auto opname = std::make_shared<Opnamepagina>(11200, 16000);
        Paginamaker() = [opname](const QString&) -> std::unique_ptr<Pagina> {
            return std::make_unique<Doorgeefpagina>(opname);
        };
        Print_Daguittreksel();
        QStringList teksten;
        for (const Opnamepagina::Stuk& s : opname->Stukken()) {
            if (s.soort != Opnamepagina::Soort::Tekst) continue;
            teksten << s.tekst;
            EXPECT_FALSE(s.tekst.endsWith(QStringLiteral("..."))) << s.tekst.toStdString();
            EXPECT_LE(s.x + Tekstbreedte(s.tekst, s.letter), opname->Breedte() - 300) << s.tekst.toStdString();
        }
        // A row: the 27 lines of the first item; the day: 177 lines (a whole
        // text of the list).
        EXPECT_TRUE(teksten.contains(QStringLiteral("270000000000"))) << teksten.join(u'|').toStdString();
        EXPECT_TRUE(teksten.contains(QRegularExpression(QStringLiteral("1770\\d{9} .*")))) << teksten.join(u'|').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(BeideTalen, GrensdagTest, testing::Values(Taal::Engels, Taal::Nederlands),
                         [](const testing::TestParamInfo<Taal>& info) {
                             return info.param == Taal::Engels ? "English" : "Dutch";
                         });

} // namespace
} // namespace dv
