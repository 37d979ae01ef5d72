// The child-window layout: the standard layout from the main window's size,
// closing every window, and showing the four or all standard windows.

#include "core/Declarations_language_creation.h"
#include "core/Declarations_language_vars.h"
#include "core/Fout.h"
#include "core/Schermindeling.h"
#include "core/Variabelen.h"
#include "core/Vensters.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/ScriptedMeldingen.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

namespace dv {
bool operator==(const Schermpositie& a, const Schermpositie& b)
{
    return a.Width == b.Width && a.Height == b.Height && a.Left == b.Left && a.Top == b.Top;
}
void PrintTo(const Schermpositie& p, std::ostream* os)
{
    *os << p.Width << " x " << p.Height << " at (" << p.Left << ", " << p.Top << ")";
}
} // namespace dv

using namespace dv;
using test::Volgvenster;
using test::FakeCore;
using test::FakeVenster;
using test::ScriptedMeldingen;

namespace {


struct Vensterkind {
    VensterId id;
    float* vlag;
};
const Vensterkind Alle_Vensters[] = {
    {VensterId::Weegschaal, &Open_Weegschaal}, {VensterId::Vavond, &Open_Vavond},
    {VensterId::Vmiddag, &Open_Vmiddag},       {VensterId::Vochtend, &Open_Vochtend},
    {VensterId::Notities, &Open_Notities},     {VensterId::Meerdaags, &Open_Meerdaags},
    {VensterId::Lijsten, &Open_Lijsten},       {VensterId::Foodpopup, &Open_Foodpopup},
    {VensterId::Daguittreksel, &Open_Daguittreksel}, {VensterId::Browsefiles, &Open_Browsefiles},
    {VensterId::Bestand, &Open_Bestand},       {VensterId::Wizzard, &Open_Wizzard},
    {VensterId::Properties, &Open_Properties}, {VensterId::Export_Html, &Open_Export_Html},
};

class Schermindeling : public testing::Test {
protected:
    void SetUp() override
    {
        Vul_Engelse_Teksten();
        Schermindeling_Herstellen();
    }
    void TearDown() override { Schermindeling_Herstellen(); }

    void Hoofdvenster(int breedte, int hoogte, int top)
    {
        core.buitenbreedte = breedte;
        core.buitenhoogte = hoogte;
        core.snelbalk_top = top;
    }

    // Every kind of window gets an opener that loads a fake and records the
    // entry and the info flag the window takes as it loads.
    void Openers()
    {
        for (const Vensterkind& k : Alle_Vensters)
            vensters().zet_opener(k.id, [this, k](Toon) {
                getoond.push_back(k.id);
                geladen.push_back(std::make_unique<Volgvenster>(k.id, k.vlag, gesloten));
                if (k.id == VensterId::Vochtend) info_bij_laden.push_back(Info_Ochtend);
                if (k.id == VensterId::Vmiddag) info_bij_laden.push_back(Info_Middag);
                if (k.id == VensterId::Vavond) info_bij_laden.push_back(Info_Avond);
            });
        vensters().zet_opener(VensterId::Core, [this](Toon) { getoond.push_back(VensterId::Core); });
    }
    void Open(VensterId id, float* vlag) { geladen.push_back(std::make_unique<Volgvenster>(id, vlag, gesloten)); }

    FakeCore core;
    std::vector<std::unique_ptr<Volgvenster>> geladen;
    std::vector<VensterId> gesloten;
    std::vector<VensterId> getoond;
    std::vector<float> info_bij_laden;
};

Schermpositie P(std::int32_t w, std::int32_t h, std::int32_t l, std::int32_t t) { return {w, h, l, t}; }

TEST_F(Schermindeling, StandardLayoutOfA12100By9000MainWindow)
{
    Hoofdvenster(12100, 9000, 600);
    Daguittreksel_Klein = Info_Ochtend = Info_Middag = Info_Avond = 1;
    Bereken_Schermindeling();

    EXPECT_EQ(Indeling(Scherm::Lijsten), P(4840, 6740, 60, 60));
    EXPECT_EQ(Indeling(Scherm::Notities), P(4840, 2992, 2420, 1800));
    EXPECT_EQ(Indeling(Scherm::Daguittreksel), P(8500, 4800, 3025, 2700));
    EXPECT_EQ(Indeling(Scherm::Meerdaags), P(9200, 6500, 3630, 1350));
    EXPECT_EQ(Indeling(Scherm::Vochtend), P(5600, 2207, 6200, 60));
    EXPECT_EQ(Indeling(Scherm::Vmiddag), P(5600, 2207, 6200, 2327));
    EXPECT_EQ(Indeling(Scherm::Vavond), P(5600, 2207, 6200, 4594));
    EXPECT_EQ(Indeling(Scherm::Weegschaal), P(5625, 5820, 5396, 965));
    EXPECT_EQ(Daguittreksel_Klein, 0);
    EXPECT_EQ(Info_Ochtend, 0);
    EXPECT_EQ(Info_Middag, 0);
    EXPECT_EQ(Info_Avond, 0);
}

TEST_F(Schermindeling, AWideScreenIsLaidOutWithoutAnOverflow)
{
    // 3840 x 2100 pixels: beyond the 16-bit range of twips. Any box fails.
    Hoofdvenster(57600, 31500, 600);
    Bereken_Schermindeling();

    // H = 29980, Q = 9706.67 -> 9707
    EXPECT_EQ(Indeling(Scherm::Lijsten), P(23040, 29240, 60, 60));
    EXPECT_EQ(Indeling(Scherm::Notities), P(23040, 11992, 11520, 6300));
    EXPECT_EQ(Indeling(Scherm::Daguittreksel), P(8500, 4800, 14400, 9450));
    EXPECT_EQ(Indeling(Scherm::Meerdaags), P(9200, 6500, 17280, 4725));
    EXPECT_EQ(Indeling(Scherm::Vochtend), P(5600, 9707, 51700, 60));
    EXPECT_EQ(Indeling(Scherm::Vmiddag), P(5600, 9707, 51700, 9827));
    EXPECT_EQ(Indeling(Scherm::Vavond), P(5600, 9707, 51700, 19594));
    // (57600 - 5625) / 1.2 = 43312.5: the half goes to the even neighbour.
    EXPECT_EQ(Indeling(Scherm::Weegschaal), P(5625, 5820, 43312, 12215));
}

struct Halve {
    int MW, MH, T;
    std::int32_t dagLinks, weegLinks, weegBoven;
};
void PrintTo(const Halve& d, std::ostream* os) { *os << d.MW << " x " << d.MH << ", top " << d.T; }

class HalvenNaarEven : public Schermindeling, public testing::WithParamInterface<Halve> {};

TEST_P(HalvenNaarEven, HalvesGoToTheEvenNeighbour)
{
    const Halve& h = GetParam();
    Hoofdvenster(h.MW, h.MH, h.T);
    Bereken_Schermindeling();
    EXPECT_EQ(Indeling(Scherm::Daguittreksel).Left, h.dagLinks);
    EXPECT_EQ(Indeling(Scherm::Weegschaal).Left, h.weegLinks);
    EXPECT_EQ(Indeling(Scherm::Weegschaal).Top, h.weegBoven);
}

INSTANTIATE_TEST_SUITE_P(Gevallen, HalvenNaarEven,
                         testing::Values(
                             // 0.25 x 12102 = 3025.5; H = 7481, (7481 - 5550) / 2 = 965.5
                             Halve{12102, 9001, 600, 3026, 5398, 966},
                             // 0.25 x 12106 = 3026.5; H = 7483, (7483 - 5550) / 2 = 966.5
                             Halve{12106, 9003, 600, 3026, 5401, 966},
                             // (6825 - 5625) / 1.2 = 1000 exactly
                             Halve{6825, 9000, 600, 1706, 1000, 965}));

TEST_F(Schermindeling, WithoutAMainWindowTheTableStaysAsItWas)
{
    core.Unload();
    Indeling(Scherm::Lijsten) = P(1, 2, 3, 4);
    Bereken_Schermindeling();
    EXPECT_EQ(Indeling(Scherm::Lijsten), P(1, 2, 3, 4));
}

TEST_F(Schermindeling, SluitAlleSchermenClosesTwelveWindowsInItsOrder)
{
    for (const Vensterkind& k : Alle_Vensters) Open(k.id, k.vlag);
    Sluit_Alle_Schermen();
    EXPECT_EQ(gesloten, (std::vector<VensterId>{VensterId::Wizzard, VensterId::Bestand, VensterId::Browsefiles,
                                                VensterId::Daguittreksel, VensterId::Foodpopup, VensterId::Lijsten,
                                                VensterId::Meerdaags, VensterId::Notities, VensterId::Vochtend,
                                                VensterId::Vmiddag, VensterId::Vavond, VensterId::Weegschaal}));
    EXPECT_EQ(Open_Properties, 1) << "the settings dialog stays";
    EXPECT_EQ(Open_Export_Html, 1) << "the export dialog stays";
}

TEST_F(Schermindeling, SluitAlleSchermenClosesOnlyWhatIsOpen)
{
    Open(VensterId::Weegschaal, &Open_Weegschaal);
    Sluit_Alle_Schermen();
    EXPECT_EQ(gesloten, std::vector<VensterId>{VensterId::Weegschaal});
}

TEST_F(Schermindeling, ToonVierSchermenShowsTheMealsAndTheListsWithoutTheDaySummary)
{
    Hoofdvenster(12100, 9000, 600);
    Openers();
    Open(VensterId::Daguittreksel, &Open_Daguittreksel);
    Info_Ochtend = Info_Middag = Info_Avond = 1;
    Indeling(Scherm::Vochtend) = P(1, 1, 1, 1); // moved by the user

    Toon_Vier_Schermen();

    EXPECT_EQ(gesloten, std::vector<VensterId>{VensterId::Daguittreksel});
    EXPECT_EQ(getoond, (std::vector<VensterId>{VensterId::Core, VensterId::Vochtend, VensterId::Vmiddag,
                                               VensterId::Vavond, VensterId::Lijsten}));
    EXPECT_EQ(info_bij_laden, (std::vector<float>{0, 0, 0})) << "every meal window opens without its info panel";
    EXPECT_EQ(Indeling(Scherm::Vochtend), P(5600, 2207, 6200, 60)) << "back at its standard place";
    EXPECT_EQ(Indeling(Scherm::Lijsten), P(4840, 6740, 60, 60));
}

TEST_F(Schermindeling, ToonAlleSchermenPutsTheSmallDaySummaryUnderShortenedLists)
{
    Hoofdvenster(12100, 9000, 600);
    Openers();
    Toon_Alle_Schermen();

    EXPECT_EQ(getoond, (std::vector<VensterId>{VensterId::Core, VensterId::Vochtend, VensterId::Vmiddag,
                                               VensterId::Vavond, VensterId::Lijsten, VensterId::Daguittreksel}));
    EXPECT_EQ(Indeling(Scherm::Lijsten), P(6050, 4260, 60, 60));
    EXPECT_EQ(Indeling(Scherm::Daguittreksel), P(6050, 4800, 60, 4380));
    EXPECT_EQ(Daguittreksel_Klein, 1);
    EXPECT_EQ(Indeling(Scherm::Vavond), P(5600, 2207, 6200, 4594));
    EXPECT_EQ(Indeling(Scherm::Notities), P(4840, 2992, 2420, 1800)) << "the rest as computed";
}

TEST_F(Schermindeling, AWindowThatFailsToLoadIsReportedAndEndsTheProcedure)
{
    Hoofdvenster(12100, 9000, 600);
    Openers();
    vensters().zet_opener(VensterId::Vmiddag, [](Toon) { throw Fout(QStringLiteral("Out of memory")); });
    ScriptedMeldingen boxen;
    boxen.verwacht();
    Toon_Vier_Schermen();

    ASSERT_EQ(boxen.boxen().size(), 1u);
    EXPECT_EQ(boxen.boxen()[0].tekst, Taal_Meldingen[0] + QStringLiteral("\r\n\r\nOut of memory\r\nTessvik CODE:#FF9-2"));
    EXPECT_EQ(boxen.boxen()[0].icoon, platform::Icoon::Geen);
    EXPECT_EQ(getoond, (std::vector<VensterId>{VensterId::Core, VensterId::Vochtend})) << "shown before stays shown";
}

} // namespace
