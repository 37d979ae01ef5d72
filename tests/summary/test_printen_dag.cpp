// The day summary's print job on a recording page: every text and line with
// its page, place and font for a day of a few rows, the footer's date in the
// language in use, an empty day, the unit systems, a day that needs two
// pages, and a job that fails dropped whole.

#include "PrintenTest.h"

#include "summary/Pagina.h"
#include "summary/Printen.h"

#include "core/DV_data.h"
#include "core/Declarations_language_creation.h"
#include "core/Declarations_language_vars.h"
#include "core/Variabelen.h"
#include "platform/Systeem.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/Grensdag.h"
#include "tests/support/Maattabel.h"
#include "tests/support/ScriptedDialogen.h"
#include "tests/support/ScriptedMeldingen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dv {
namespace {

using Stuk = Opnamepagina::Stuk;
using Soort = Opnamepagina::Soort;
using test::Appel;
using test::Appel_Elders;
using test::Brood;
using test::PrintenTest;

TEST_F(PrintenTest, DaySummaryOfAFewRowsStandsAtItsPlaces)
{
    // Apple twice in the morning and once in the evening folds into one row;
    // the same apple from another database stays a row of its own.
    DV_data.L_ochtend = {Appel, Appel};
    DV_data.L_middag = {Brood};
    DV_data.L_avond = {Appel, Appel_Elders};

    Print_Daguittreksel();

    EXPECT_EQ(apparaten, QStringList{QStringLiteral("Kantoor")});
    EXPECT_EQ(opname->Toestand(), Opnamepagina::Staat::Beeindigd);
    EXPECT_EQ(opname->Paginas(), 1);
    // C(f) = (11200 - 700) x f: 4200, 5775, 6090, 6825, 7350, 7875, 8400, 9030, 9555, 10395.
    const std::vector<std::string> verwacht = {
        "200,600 10:1 Dorvane FOOD Summary of this day",
        "10000,600 10:1 05-06-26",
        "200,900 10:12 Personal details:",
        "4200,900 10: Anna Jansen",
        "4200,1100 10: Dorpsstraat 1",
        "4200,1300 10: ",
        "4200,1500 10: Utrecht",
        "4200,1700 10: UT",
        "4200,1900 10: 3511 AA",
        "4200,2100 10: Nederland",
        "8000,900 10: Reference ID: R-17",
        "8000,1100 10: Date: 05-06-26",
        "8000,1300 10: Height: 1.72 m  ",
        "8000,1500 10: Weight: 64.50 Kg ",
        "8000,1700 10: Goal weight: 60.00 Kg ",
        "200,2500 10:12 Food items:",
        // The headings of the row in one size, the largest at which each is
        // whole in its column: two lines stand within the 300 twips above
        // the first row only at 6.5 points.
        "400,2900 6.5:123 Food item:",
        "4200,2900 6.5:123 Unit:",
        "5775,2900 6.5:123  X ",
        "6090,2900 6.5:123 Gram:",
        "6825,2900 6.5:123 Kj:",
        "7350,2900 6.5:123 Kcal:",
        "7875,2900 6.5:123 Fat",
        "7875,3049 6.5:123 (u) :",
        "8400,2900 6.5:123 Fat (s) :",
        "9030,2900 6.5:123 Pro-",
        "9030,3049 6.5:123 tein:",
        "9555,2900 6.5:123 Sodium:",
        "10395,2900 6.5:123 Carbs.:",
        "400,3200 8: Apple", "4200,3200 8: piece", "5775,3200 8: 3", "6090,3200 8: 450", "6825,3200 8: 750",
        "7350,3200 8: 180", "7875,3200 8: 1", "8400,3200 8: 0", "9030,3200 8: 2", "9555,3200 8: 0.006",
        "10395,3200 8: 42",
        "400,3500 8: Bread, brown", "4200,3500 8: slice, 1 cm", "5775,3500 8: 1", "6090,3500 8: 35.5", "6825,3500 8: 340",
        "7350,3500 8: 81", "7875,3500 8: 1", "8400,3500 8: 0", "9030,3500 8: 3", "9555,3500 8: 0.170",
        "10395,3500 8: 15",
        "400,3800 8: Apple", "4200,3800 8: piece", "5775,3800 8: 1", "6090,3800 8: 150", "6825,3800 8: 250",
        "7350,3800 8: 60", "7875,3800 8: 0", "8400,3800 8: 0", "9030,3800 8: 1", "9555,3800 8: 0.002",
        "10395,3800 8: 14",
        "200,4400 10:12 Total nutritional values:",
        "4200,4400 8: Food weight:", "6090,4400 8: 635.5 Gram",
        "4200,4700 8: Kilojoules:", "6090,4700 8: 1340 Kj ",
        "4200,5000 8: Kilocalories:", "6090,5000 8: 321 Kcal",
        "4200,5300 8: Fat (unsaturated) :", "6090,5300 8: 1 Gram",
        "4200,5600 8: Fat (saturated) :", "6090,5600 8: 1 Gram",
        "4200,5900 8: Protein:", "6090,5900 8: 5 Gram",
        "4200,6200 8: Sodium: ", "6090,6200 8: 0.178 Gram",
        "4200,6500 8: Carbohydrates: ", "6090,6500 8: 71 Gram",
        "200,6850 6:12 Printed on: " + Voetdatum().toStdString(),
    };
    std::vector<std::string> teksten = Teksten();
    ASSERT_EQ(teksten.size(), verwacht.size() + 1);
    const std::string tijd = teksten.back();
    teksten.pop_back();
    EXPECT_EQ(teksten, verwacht);
    EXPECT_EQ(tijd.rfind("10400,6850 6:12 ", 0), 0u) << tijd;
    EXPECT_NE(tijd.find("9:30:15"), std::string::npos) << tijd;
    EXPECT_EQ(Lijnen(), (std::vector<int>{850, 2400, 4200, 6800}));
    for (const Stuk& s : opname->Stukken()) {
        if (s.soort == Soort::Tekst) {
            EXPECT_EQ(s.letter.naam, QStringLiteral("Arial"));
        }
    }

    // The scratch lists hold the folded day; the merged list is empty again.
    EXPECT_EQ(DV_data.Dupe_list, (QStringList{Appel, Brood, Appel_Elders}));
    EXPECT_EQ(DV_data.Dupe_list_teller, (QStringList{"3", "1", "1"}));
    EXPECT_TRUE(DV_data.tmp_filter.isEmpty());
}

// The footer's date takes its month name from the language in use, not from
// the machine's locale (here C, which names months in English).
TEST_F(PrintenTest, TheFooterDateIsInTheLanguageInUse)
{
    Vul_Nederlandse_Teksten();
    Print_Daguittreksel();
    QStringList voet;
    for (const Stuk& s : opname->Stukken())
        if (s.soort == Soort::Tekst && s.tekst.startsWith(u"Afgedrukt op:")) voet << s.tekst;
    EXPECT_EQ(voet.join(u'|').toStdString(), "Afgedrukt op: 14 dec. 2026");
}

TEST_F(PrintenTest, EmptyDayPrintsHeadingsAndZeroTotals)
{
    DV_data.L_gegevens.clear();
    Print_Daguittreksel();
    EXPECT_EQ(Op(10000, 600), "");
    EXPECT_EQ(Op(8000, 1100), "Date: ");
    EXPECT_EQ(Op(400, 2900), "Food item:");
    EXPECT_EQ(Lijnen(), (std::vector<int>{850, 2400, 3300, 5900}));
    EXPECT_EQ(Op(6090, 3500), "0 Gram");
    EXPECT_EQ(Op(6090, 5300), "0.000 Gram");
}

TEST_F(PrintenTest, UnitSystemsAndOunces)
{
    DV_data.L_ochtend = {Appel, Appel, Appel};
    DV_data.L_middag = {Brood};
    struct Geval {
        const char* systeem;
        const char* gewichtseenheid;
        const char* lengte, *gewicht, *doel, *kop, *rij, *totaal;
    } const gevallen[] = {
        {"0", "0", "Height: 1.72 m  ", "Weight: 64.50 Kg ", "Goal weight: 60.00 Kg ", "Gram:", "450", "485.5 Gram"},
        {"1", "1", "Height: 5'8'' Feet , Inch", "Weight: 142.20 Lbs", "Goal weight: 132.28 Lbs", "oz:", "15.9",
         "17.1 oz:"},
        {"2", "0", "Height: 5'8'' Feet , Inch", "Weight: 10.20 Stones", "Goal weight: 9.40 Stones", "Gram:", "450",
         "485.5 Gram"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string("system ") + g.systeem + ", weight unit " + g.gewichtseenheid);
        Zet_Pagina(11200, 16000);
        Settings[SettingsLid::Maatsysteem] = QString::fromLatin1(g.systeem);
        Settings[SettingsLid::Gewichtseenheid] = QString::fromLatin1(g.gewichtseenheid);
        Print_Daguittreksel();
        EXPECT_EQ(Op(8000, 1300), g.lengte);
        EXPECT_EQ(Op(8000, 1500), g.gewicht);
        EXPECT_EQ(Op(8000, 1700), g.doel);
        EXPECT_EQ(Op(6090, 2900), g.kop);
        EXPECT_EQ(Op(6090, 3200), g.rij);
        EXPECT_EQ(Op(6090, 4100), g.totaal);
        // The nutrient totals stay in grams.
        EXPECT_EQ(Op(6090, 5000), "1 Gram");
    }
    // Month first in the US system, for both dates.
    EXPECT_EQ(Op(8000, 1100), "Date: 05-06-26");
    Zet_Pagina(11200, 16000);
    Settings[SettingsLid::Maatsysteem] = QStringLiteral("1");
    Print_Daguittreksel();
    EXPECT_EQ(Op(10000, 600), "06-05-26");
    EXPECT_EQ(Op(8000, 1100), "Date: 06-05-26");
}

// The profile's measures over the table of stored measures: only a weight
// and a height with a figure print one, with its unit word; any other prints
// neither, in every unit system (a height in metres as stored, or in feet and
// inches), and shows no box (an unexpected box fails the test). The goal
// weight keeps its figure.
TEST_F(PrintenTest, AStoredMeasureWithoutAFigurePrintsNone)
{
    const char* eenheid[] = {" Kg ", " Lbs", " Stones"};
    const char* doel[] = {"60.00", "132.28", "9.40"};
    const char* tachtig[] = {"80.00", "176.37", "12.60"};
    for (const test::Maatgeval& g : test::Maattabel()) {
        SCOPED_TRACE(g.Naam());
        Profiel[ProfielLid::WeightKG] = g.gewicht;
        Profiel[ProfielLid::HeightMeter] = g.lengte;
        Settings[SettingsLid::Maatsysteem] = g.Systeem();
        const int s = g.systeem;
        Zet_Pagina(11200, 16000);
        Print_Daguittreksel();
        const std::string hoogte = !g.Met_Lengte() ? "Height: "
                                   : s == 0        ? "Height: 1.80 m  "
                                                   : "Height: 5'11'' Feet , Inch";
        EXPECT_EQ(Op(8000, 1300), hoogte);
        const std::string figuur = g.gewicht == u"0" ? "0.00" : tachtig[s];
        EXPECT_EQ(Op(8000, 1500), g.Met_Gewicht() ? "Weight: " + figuur + eenheid[s] : std::string("Weight: "));
        EXPECT_EQ(Op(8000, 1700), std::string("Goal weight: ") + doel[s] + eenheid[s]);
    }
}

TEST_F(PrintenTest, RowsThatDoNotFitGoOnOnTheNextPage)
{
    // A page 6000 twips high takes eight rows (3200 to 5300) under the header:
    // the line that closes the table stands 400 twips below the last row.
    auto dag = [](int rijen) {
        QStringList lijst;
        for (int i = 1; i <= rijen; ++i)
            lijst << test::Regel({QStringLiteral("Item %1").arg(i).toUtf8().constData(), "g", "100", "10", "2", "1",
                                  "1", "1", "1", "0.1", "0", ""});
        return lijst;
    };

    {
        SCOPED_TRACE("twelve rows: four go on, the totals follow them");
        Zet_Pagina(11200, 6000);
        DV_data.L_ochtend = dag(12);
        Print_Daguittreksel();
        ASSERT_EQ(opname->Paginas(), 2);
        EXPECT_EQ(Op(400, 5300), "Item 8");
        EXPECT_EQ(Lijnen(0), (std::vector<int>{850, 2400}));
        // The second page: the table's heading and column headings again, then the rows.
        EXPECT_EQ(Op(200, 600, 1), "Food items:");
        std::vector<std::string> koppen;
        for (const std::string& t : Teksten(1))
            if (t.find(",1000 ") != std::string::npos && t.find(":123 ") != std::string::npos) koppen.push_back(t);
        EXPECT_EQ(koppen.size(), 11u);
        EXPECT_EQ(Op(400, 1000, 1), "Food item:");
        EXPECT_EQ(Op(400, 1300, 1), "Item 9");
        EXPECT_EQ(Op(400, 2200, 1), "Item 12");
        EXPECT_EQ(Lijnen(1), (std::vector<int>{2600, 5200}));
        EXPECT_EQ(Op(200, 2800, 1), "Total nutritional values:");
        EXPECT_EQ(Op(6090, 2800, 1), "1200 Gram");
        EXPECT_EQ(Op(6090, 3100, 1), "120 Kj ");
        EXPECT_EQ(Op(200, 5250, 1), "Printed on: " + Voetdatum().toStdString());
        // Nothing runs below the drawing area.
        for (const Stuk& s : opname->Stukken()) EXPECT_LT(s.y, 6000) << s.tekst.toStdString();
    }
    {
        SCOPED_TRACE("eight rows fill the page: the totals and the footer go on together");
        Zet_Pagina(11200, 6000);
        DV_data.L_ochtend = dag(8);
        Print_Daguittreksel();
        ASSERT_EQ(opname->Paginas(), 2);
        EXPECT_EQ(Lijnen(0), (std::vector<int>{850, 2400, 5700}));
        EXPECT_EQ(Op(200, 600, 1), "Total nutritional values:");
        EXPECT_EQ(Op(6090, 600, 1), "800 Gram");
        EXPECT_EQ(Lijnen(1), (std::vector<int>{3000}));
        EXPECT_EQ(Op(200, 3050, 1), "Printed on: " + Voetdatum().toStdString());
    }
    {
        SCOPED_TRACE("a page high enough keeps all on one");
        Zet_Pagina(11200, 16000);
        DV_data.L_ochtend = dag(12);
        Print_Daguittreksel();
        EXPECT_EQ(opname->Paginas(), 1);
        EXPECT_EQ(Lijnen(), (std::vector<int>{850, 2400, 6900, 9500}));
    }
}

TEST_F(PrintenTest, AFailedJobIsDroppedWhole)
{
    // A value beyond the range of numbers fails half-way through the rows.
    DV_data.L_ochtend = {Appel,
                         test::Regel({"Huge", "g", "1", "1e308", "1", "1", "1", "1", "1", "1", "0", ""}),
                         test::Regel({"Huge", "g", "1", "1e308", "1", "1", "1", "1", "1", "1", "0", ""})};
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht();
    Print_Daguittreksel();
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_TRUE(meldingen.boxen()[0].tekst.endsWith(QStringLiteral("Overflow\r\nTessvik CODE:#FF10-0")))
        << meldingen.boxen()[0].tekst.toStdString();
    EXPECT_EQ(opname->Toestand(), Opnamepagina::Staat::Afgebroken);
    EXPECT_TRUE(opname->Stukken().empty());
}

} // namespace
} // namespace dv
