// The day summary's computed geometry and texts, without widgets: the
// recommended amounts, the window's limits, the bars, the merged list, the
// top five and the BMI panel.

#include "tests/support/Maattabel.h"
#include "summary/Daguittreksel_Reken.h"

#include "core/Declarations_language_creation.h"
#include "core/Declarations_language_vars.h"
#include "core/Getallen.h"
#include "core/Variabelen.h"
#include "platform/Systeem.h"

#include <gtest/gtest.h>

namespace dv::uittreksel {
namespace {

class Reken : public testing::Test {
protected:
    void SetUp() override
    {
        Vul_Engelse_Teksten();
        Zet_Omrekenfactoren();
        Separator(".");
    }
    static void Separator(const char* teken)
    {
        const QString t = QString::fromLatin1(teken);
        platform::systeem().decimaalTeken = [t] { return t; };
    }
};

// One meal entry: name, unit, grams, kJ, kcal, protein, fat(u), fat(s), carbs, sodium.
QString Regel(const QString& naam, const QString& eenheid, const QString& gram, const QString& kj = "0",
              const QString& kcal = "0", const QString& protein = "0", const QString& fatU = "0",
              const QString& fatS = "0", const QString& carbs = "0", const QString& sodium = "0")
{
    QString r;
    for (const QString& v : {naam, eenheid, gram, kj, kcal, protein, fatU, fatS, carbs, sodium, QString("0"), QString()})
        r += v + QStringLiteral("\u00BD");
    return r;
}

// ---- Recommended amounts -------------------------------------------------------

TEST_F(Reken, AanbevolenUitDeTabellenEnDeEigenDoelen)
{
    const Voedingsvector leeg{};
    struct Geval {
        float geslacht, groep;
        Voedingsvector verwacht;
    };
    const Geval gevallen[] = {
        {0, 0, {11100, 2700, 95, 30, 2, 70, 370}},
        {0, 3, {11100, 2700, 95, 30, 2, 71, 370}},
        {0, 5, {8800, 2100, 75, 25, 1, 56, 290}},
        {1, 0, {10000, 2400, 90, 30, 2, 65, 330}},
        {1, 3, {8700, 2100, 75, 25, 2, 55, 290}},
        {1, 4, {8200, 2000, 70, 25, 1, 52, 280}},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(Aanbevolen_Hoeveelheid(g.geslacht, g.groep, leeg), g.verwacht) << g.geslacht << " " << g.groep;

    // Group 6: the profile's own targets, read leniently; no number counts 0.
    const char* doelen[7] = {"9000", "2150", "80,5", "", "abc", "60kg", "300"};
    for (int i = 0; i < 7; ++i) Profiel[ProfielLid::Behoefte_Kj + i] = QString::fromLatin1(doelen[i]);
    const Voedingsvector eigen{9000, 2150, 80.5f, 0, 0, 60, 300};
    EXPECT_EQ(Aanbevolen_Hoeveelheid(0, 6, leeg), eigen);
    EXPECT_EQ(Aanbevolen_Hoeveelheid(1, 6, leeg), eigen);

    // A group outside the tables keeps what was loaded before.
    Behoeftekeuze keuze{0, 2.5f, {1, 2, 3, 4, 5, 6, 7}};
    Laad_Voedingsbehoefte_Vrouw(keuze);
    EXPECT_EQ(keuze.Aanbevolen, (Voedingsvector{1, 2, 3, 4, 5, 6, 7}));
    keuze.Leeftijdsgroep = 1;
    Laad_Voedingsbehoefte_Man(keuze);
    EXPECT_EQ(keuze.Aanbevolen, (Voedingsvector{12500, 3000, 100, 35, 2, 81, 410}));
}

// ---- The window ----------------------------------------------------------------

TEST_F(Reken, VensterGrenzenEnPanelen)
{
    struct Geval {
        int b, h;
        bool klein;
        int W, H;
    };
    const Geval gevallen[] = {
        {7000, 4800, false, 8500, 4800}, {12000, 12500, false, 11400, 11900}, {9000, 3000, false, 9000, 4400},
        {6500, 4800, true, 7000, 2400},  {12000, 900, true, 11400, 2400},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(Begrens_Venster(g.b, g.h, g.klein), std::make_pair(g.W, g.H)) << g.b << "x" << g.h;

    const Indeling normaal = Bereken_Indeling(7000, 4800, false, 3735, 8000, 255);
    EXPECT_EQ(normaal.behoefte, (Vlak{0, 380, 8380, 3800}));
    EXPECT_EQ(normaal.pie, (Vlak{3755, 0, 8380 - 3735 - 20, 3800}));
    EXPECT_EQ(normaal.rescale, (Vlak{8380 - 255 - 60, 3800 - 255 - 60, 255, 255}));
    EXPECT_EQ(normaal.panelen, (std::array<int, 3>{1500, 4000, 2500}));
    const Indeling klein = Bereken_Indeling(6500, 4800, true, 3735, 8000, 255);
    EXPECT_EQ(klein.behoefte, (Vlak{0, 0, 6880, 2040}));
    EXPECT_EQ(klein.bmi, (Vlak{0, 380, 6880, 1400})); // the hidden panels are placed too
}

TEST_F(Reken, Statusteksten)
{
    EXPECT_EQ(Status_Aanbeveling(1, 3), "Recommended nutrition's for woman between 22 - 50");
    EXPECT_EQ(Status_Aanbeveling(0, 0), "Recommended nutrition's for man between 13 - 16");
    EXPECT_EQ(Status_Aanbeveling(1, 6), "Recommended nutrition's  with changed nutrition");
    EXPECT_EQ(Status_Top5(6), "Top 5 diagram for carbohydrates");
    EXPECT_EQ(Status_Top5(0), "Top 5 diagram for energy in Kj");
}

// ---- Bars ------------------------------------------------------------------------

TEST_F(Reken, BalkenIndeling)
{
    struct Geval {
        int H;
        bool klein;
        int C;
        std::array<double, 7> tops;
        double einde;
    };
    const Geval gevallen[] = {
        {2040, true, 136, {20, 292, 564, 836, 1108, 1380, 1652}, 1904},
        {3400, false, 159, {150, 598, 1046, 1494, 1942, 2390, 2838}, 3136},
    };
    for (const Geval& g : gevallen) {
        const Balkindeling b = Plaats_Behoefte_Balken(8380, g.H, g.klein);
        EXPECT_EQ(b.C, g.C);
        for (std::size_t i = 0; i < 7; ++i) {
            EXPECT_EQ(b.rij[i].n.top, g.tops[i]) << i;
            EXPECT_EQ(b.rij[i].g.top, b.rij[i].n.onder() - 20);
            EXPECT_EQ(b.rij[i].gt.top, b.rij[i].gr.top + (g.klein ? 20 : 25));
        }
        EXPECT_EQ(b.rij[6].g.onder(), g.einde);
    }
    const Balkindeling b = Plaats_Behoefte_Balken(8380, 3400, false);
    EXPECT_EQ(b.rij[0].nl, (Vlak{60, 150, 135, 159}));
    EXPECT_EQ(b.rij[0].n, (Vlak{195, 150, 8260, 159}));
    EXPECT_EQ(b.rij[0].nt, (Vlak{195 + 8260 + 135 + 20, 150, 2000, 134}));
    EXPECT_EQ(b.rij[0].bijschriftY, 5);
    EXPECT_EQ(b.rij[1].bijschriftY, 598 - 150);
    // H / 14 - 84 = 150.5 rounds to the even 150.
    EXPECT_EQ(Plaats_Behoefte_Balken(8380, 3283, false).C, 150);
}

TEST_F(Reken, BalkenTekenenEnTeksten)
{
    Balkindeling b = Plaats_Behoefte_Balken(8380, 3800, false);
    const Voedingsvector rec{10000, 2400, 90, 30, 2, 65, 330};
    const Voedingsvector used{8500, 2400, 270, 0, 0.4f, 802.2345f, 0};
    const auto t = Teken_Balken(b, 8380, rec, used);
    EXPECT_NEAR(b.rij[0].n.width, 3383.78, 0.01);
    EXPECT_NEAR(b.rij[0].g.width, 2876.22, 0.01);
    EXPECT_EQ(b.rij[0].nr.left, b.rij[0].n.rechts());
    EXPECT_EQ(b.rij[0].nt.left, b.rij[0].nr.rechts()); // no gap after a drawing
    EXPECT_EQ(t[0].aanbevolen, "Recommended:10000 Kj, 100%");
    EXPECT_EQ(t[0].gebruikt, "Used:8500 Kj, 85%");
    EXPECT_EQ(t[0].tipAanbevolen, "Energy, Kj: 10000 Kj, 100%");
    EXPECT_EQ(t[0].tipGebruikt, "Energy, Kj used: 8500 Kj, 85%");
    // Equal: half the room each; three times: a quarter and three quarters.
    EXPECT_FLOAT_EQ(b.rij[1].n.width, 3130);
    EXPECT_EQ(t[1].gebruikt, "Used:2400 Kcal, 100%");
    EXPECT_FLOAT_EQ(b.rij[2].n.width, 6260.0f / 4);
    EXPECT_FLOAT_EQ(b.rij[2].g.width, 6260.0f * 3 / 4);
    EXPECT_EQ(t[2].gebruikt, "Used:270 Gram 300%");
    // Nothing used: the used middle is empty, the recommended takes the room.
    EXPECT_FLOAT_EQ(b.rij[3].n.width, 6260);
    EXPECT_EQ(b.rij[3].g.width, 0);
    EXPECT_EQ(t[3].gebruikt, "Used: Gram 0%");
    // An amount that rounds to nothing prints empty; its tooltip keeps it.
    EXPECT_EQ(t[4].gebruikt, "Used: Gram 20%");
    EXPECT_EQ(t[4].tipGebruikt, "Sodium used: 0.4 Gram 20%");
    // A percentage of 1000 and more keeps its first five characters.
    EXPECT_EQ(t[5].gebruikt, "Used:802 Gram 1234.%");
    EXPECT_EQ(t[6].gebruikt, "Used: Gram 0%");

    Separator(",");
    Balkindeling c = Plaats_Behoefte_Balken(8380, 3800, false);
    const auto k = Teken_Balken(c, 8380, {10000, 2400, 90, 30, 2.5f, 65, 330}, {0, 0, 0, 0, 1, 0, 0});
    EXPECT_EQ(k[4].aanbevolen, "Recommended:2,5 Gram, 100%");
    EXPECT_EQ(k[4].tipGebruikt, "Sodium used: 1 Gram 40%");
}

TEST_F(Reken, BalkZonderAanbevelingBlijftLeegZonderPercentage)
{
    Balkindeling b = Plaats_Behoefte_Balken(8380, 3800, false);
    const auto t = Teken_Balken(b, 8380, {0, 0, 90, 30, 2, 65, 330}, {850, 0, 0, 0, 0, 0, 0});
    for (std::size_t i : {0u, 1u}) {
        EXPECT_EQ(b.rij[i].n.width, 0) << i;
        EXPECT_EQ(b.rij[i].g.width, 0) << i;
        EXPECT_EQ(b.rij[i].gt.left, b.rij[i].gr.rechts());
    }
    // Without its percentage the text ends with the unit, not with the
    // comma that leads to the percentage.
    EXPECT_EQ(t[0].gebruikt, "Used:850 Kj");
    EXPECT_EQ(t[0].tipGebruikt, "Energy, Kj used: 850 Kj");
    EXPECT_EQ(t[1].gebruikt, "Used: Kcal");
    EXPECT_EQ(t[0].aanbevolen, "Recommended:0 Kj, 100%");
    // The rows with a recommendation are drawn as usual.
    EXPECT_EQ(t[2].gebruikt, "Used: Gram 0%");

    // A language file's unit with blanks around its comma, and one without.
    Taal_Daguittreksel[60] = QStringLiteral("kJ , ");
    Taal_Daguittreksel[61] = QStringLiteral("kcal");
    const auto taal = Teken_Balken(b, 8380, {0, 0, 90, 30, 2, 65, 330}, {850, 200, 0, 0, 0, 0, 0});
    EXPECT_EQ(taal[0].gebruikt, "Used:850 kJ");
    EXPECT_EQ(taal[1].gebruikt, "Used:200 kcal");
}

// The percentage after a used value is the first five characters of its
// general form. One those cannot show is left out, as for a row without a
// recommendation, and the bars are drawn as usual: past single precision (a
// day of an earlier build against a small recommendation), or with more than
// five characters before its decimal separator, which would read as another
// number ("12345%" for 123456%). The comma before it goes with it
// ("Used:1234568000 Kj", not "Kj,").
TEST_F(Reken, EenPercentageDatNietPastBlijftWeg)
{
    struct Geval {
        float rec, used;
        const char* procent;
    };
    const Geval gevallen[] = {
        {3, 1, " 33.33%"},
        {1, 999.99f, " 99999%"},
        {1, 999.994f, " 99999%"},
        {100, -50, " -50%"},
        {1, -99.99f, " -9999%"},
        {1, 1000, ""},             // 100000%
        {1, -100, ""},             // -10000%
        {10000, 1.234568e9f, ""},  // 12345680%
        {8700, 1.77e12f, ""},      // a full day at the bound of a drop
        {2.4f, 3.36e38f, ""},      // an earlier build's day: past single precision
        {1e-30f, 3.4e38f, ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.procent);
        Balkindeling b = Plaats_Behoefte_Balken(8380, 3800, false);
        Voedingsvector rec{10000, 2400, 90, 30, 2, 65, 330}, used{};
        rec[0] = g.rec;
        used[0] = g.used;
        const auto t = Teken_Balken(b, 8380, rec, used);
        const QString eenheid = *g.procent ? QStringLiteral(" Kj,") : QStringLiteral(" Kj");
        EXPECT_EQ(t[0].gebruikt, "Used:" + Formatteer(g.used, u"######") + eenheid + g.procent);
        EXPECT_EQ(t[0].tipGebruikt, "Energy, Kj used: " + Algemeen(g.used) + eenheid + g.procent);
        EXPECT_NEAR(b.rij[0].n.width + b.rij[0].g.width, 8380 - 120 - 2000, 0.5); // the bars are measured
    }
}

TEST_F(Reken, BalkkleurenPerRij)
{
    EXPECT_EQ(Balkkleur(0, false), QColor(171, 171, 249));
    EXPECT_EQ(Balkkleur(1, true), QColor(76, 76, 239));
    EXPECT_EQ(Balkkleur(3, true), QColor(216, 19, 19));
    EXPECT_EQ(Balkkleur(6, false), QColor(249, 237, 141));
}

// ---- The merged list ---------------------------------------------------------------

TEST_F(Reken, SamenvoegenTeltGelijkeRegelsOverDeMaaltijden)
{
    const QString brood = Regel("Bread", "slice", "35", "400", "95", "3", "1", "0.5", "17", "0.1234");
    const QStringList ochtend{brood, Regel("Milk", "glass", "150"), brood};
    const QStringList middag{Regel("Milk", "cup", "150"), Regel("milk", "glass", "150"), Regel("Egg", "piece", "0.2")};
    const QStringList avond{brood, Regel("Rice", "portion", "12.5")};
    const Samenvoeging s = Voeg_Samen(ochtend, middag, avond, false);
    EXPECT_EQ(s.tellers, (QStringList{"3", "1", "1", "1", "1", "1"}));
    ASSERT_EQ(s.rijen.size(), 6u);
    EXPECT_EQ(s.rijen[0], (QStringList{"1", "Bread", "3", "slice", "105", "1200", "285", "3", "2", "9", "0.370", "51"}));
    EXPECT_EQ(s.rijen[1][1], "Milk");
    EXPECT_EQ(s.rijen[2][3], "cup");
    EXPECT_EQ(s.rijen[3][1], "milk");
    EXPECT_EQ(s.rijen[4][4], ""); // 0.2 g rounds to nothing
    EXPECT_EQ(s.rijen[5][4], "13");

    const Samenvoeging twee = Voeg_Samen({Regel("Soup", "bowl", "150", "0", "0", "0", "0", "0", "0", "0.1234")},
                                         {Regel("Soup", "bowl", "150", "0", "0", "0", "0", "0", "0", "0.1234")}, {},
                                         false);
    EXPECT_EQ(twee.rijen[0][4], "300");
    EXPECT_EQ(twee.rijen[0][10], "0.247");
    EXPECT_EQ(Voeg_Samen({Regel("Jam", "spoon", "37.5")}, {}, {}, false).rijen[0][4], "38");

    Separator(",");
    const Samenvoeging oz = Voeg_Samen({}, {}, {Regel("Pie", "slice", "100"), Regel("Pie", "slice", "100"), Regel("Pie", "slice", "100")}, true);
    EXPECT_EQ(oz.rijen[0][4], "10,6");
    EXPECT_EQ(twee.rijen[0][10], "0.247");
    EXPECT_EQ(Voeg_Samen(twee.regels, {}, {}, false).rijen[0][10], "0,123");
    EXPECT_TRUE(Voeg_Samen({}, {}, {}, false).rijen.empty());
}

// A line of an earlier build, or written by hand, with numbers the totals
// cannot sum: those cells stay empty (in grams and in ounces), the rest of
// the row shows, and no error ends the list.
TEST_F(Reken, SamenvoegenLaatEenGetalDatNietOpteltLeeg)
{
    const QString oud = Regel("Old", "unit", "1e999", "1e300", "inf", "nan", "-1e39", "2", "3", "0.5");
    for (bool ounces : {false, true}) {
        const Samenvoeging s = Voeg_Samen({oud}, {Regel("Tea", "cup", "150")}, {}, ounces);
        ASSERT_EQ(s.rijen.size(), 2u);
        EXPECT_EQ(s.rijen[0], (QStringList{"1", "Old", "1", "unit", "", "", "", "", "2", "", "0.500", "3"}));
        EXPECT_EQ(s.rijen[1][4], ounces ? "5.3" : "150");
    }
}

// ---- Top five --------------------------------------------------------------------

std::vector<std::pair<QString, QString>> Rijen(std::initializer_list<const char*> waarden)
{
    std::vector<std::pair<QString, QString>> rijen;
    char naam = 'A';
    for (const char* w : waarden) rijen.emplace_back(QString(QChar(naam++)), QString::fromLatin1(w));
    return rijen;
}

TEST_F(Reken, Top5SorteertMetDeRuilprocedure)
{
    struct Geval {
        QStringList waarden, verwacht;
    };
    const Geval gevallen[] = {
        {{"2", "2", "9", "2"}, {"C", "B", "A", "D"}},
        {{"3", "5", "3", "5", "1", "0"}, {"B", "D", "C", "A", "E", "F"}},
        {{"0.250", "0.750", "1.500"}, {"C", "B", "A"}},
    };
    for (const Geval& g : gevallen) {
        QStringList waarden = g.waarden, namen;
        for (qsizetype i = 0; i < waarden.size(); ++i) namen.append(QString(QChar(char16_t(u'A' + i))));
        Sorteer_Top5(waarden, namen);
        EXPECT_EQ(namen, g.verwacht) << g.waarden.join(',').toStdString();
    }
}

TEST_F(Reken, Top5AandelenGrenzenEnLegenda)
{
    const Top5 t = Bereken_Top5(Rijen({"100", "500", "300", "400", "100", "200"}), 0);
    ASSERT_TRUE(t.genoeg);
    EXPECT_EQ(t.titel, "Pie chart for: (Energy, Kj)");
    EXPECT_EQ(t.waarden, (QStringList{"500", "400", "300", "200", "100", "100"}));
    EXPECT_NEAR(t.percentages[0].toDouble(), 31.25, 0.01);
    EXPECT_NEAR(t.percentages[5].toDouble(), 6.25, 0.01);
    const float grenzen[5] = {31.25f, 56.35f, 75.20f, 87.80f, 94.15f};
    for (std::size_t k = 0; k < 5; ++k) EXPECT_NEAR(t.punten[k].tot, grenzen[k], 0.01) << k;
    EXPECT_FLOAT_EQ(t.punten[0].van, 0.0001f);
    EXPECT_EQ(t.punten[5].van, t.punten[4].tot);
    EXPECT_EQ(t.punten[5].tot, 100);
    EXPECT_EQ(t.legenda[0], "B\n[31%, 500 Kj ]");
    EXPECT_EQ(t.legenda[5], "Remaining consumptions\n[6% ]");
    EXPECT_EQ(t.punten[0].kleur, QColor(0, 56, 140));
    EXPECT_EQ(Bereken_Top5(Rijen({"1", "2", "3", "4", "5", "6"}), 1).punten[3].kleur, QColor(65, 141, 255));
    EXPECT_EQ(Bereken_Top5(Rijen({"1", "2", "3", "4", "5", "6"}), 2).punten[4].kleur, QColor(236, 94, 8));

    // Sodium below a gram everywhere: no shares, the remainder fills the circle.
    const Top5 zout = Bereken_Top5(Rijen({"0.100", "0.200", "0.300", "0.400", "0.500", "0.600"}), 5);
    EXPECT_EQ(zout.percentages, (QStringList{"0", "0", "0", "0", "0", "0"}));
    for (std::size_t k = 0; k < 5; ++k) EXPECT_NEAR(zout.punten[k].tot, 0.1 * k, 1e-5);
    EXPECT_EQ(zout.legenda[0], "F\n[%, 0.600 gram]");

    auto lang = Rijen({"6", "5", "4", "3", "2", "1"});
    lang[0].first = QString(40, u'x');
    EXPECT_EQ(Bereken_Top5(lang, 4).legenda[0], QString(30, u'x') + "\n[29%, 6 gram]");
}

TEST_F(Reken, Top5EenWaardeVanPreciesEenTeltMee)
{
    const Top5 t = Bereken_Top5(Rijen({"1", "1", "1", "1", "1", "1"}), 0);
    for (const QString& p : t.percentages) EXPECT_NEAR(p.toDouble(), 99.999 / 6, 1e-9);
    EXPECT_EQ(t.legenda[0], "A\n[17%, 1 Kj ]");
}

TEST_F(Reken, Top5BlijftBinnenDeCirkel)
{
    // The five largest carry everything: the fifth boundary would pass 100.
    const Top5 t = Bereken_Top5(Rijen({"100", "100", "100", "100", "100", "0"}), 3);
    for (const Taartpunt& p : t.punten) {
        EXPECT_LE(p.tot, 100.0f);
        EXPECT_LE(p.van, p.tot);
    }
    EXPECT_EQ(t.punten[5].van, 100);
    EXPECT_EQ(t.legenda[5], "Remaining consumptions\n[% ]");
}

TEST_F(Reken, Top5TeWeinigRijenGeeftDeMelding)
{
    const QString vijf = "BEWARE:\nThere are only 5 food items present.\nDorvane FOOD can't generate a top 5.\n\n"
                         "Add more food items.";
    for (int n : {0, 5}) {
        std::vector<std::pair<QString, QString>> rijen(static_cast<std::size_t>(n), {"x", "10"});
        const Top5 t = Bereken_Top5(rijen, 6);
        EXPECT_FALSE(t.genoeg);
        EXPECT_EQ(t.leeg, QString(vijf).replace(" 5 food", QString(" %1 food").arg(n)));
        for (const QString& l : t.legenda) EXPECT_EQ(l, ": -");
        EXPECT_EQ(t.titel, "Pie chart for: (Carbohydrates)");
    }
}

TEST_F(Reken, TaartpuntGeometrie)
{
    const Taartgeometrie g = Taartpunt_Geometrie(4000, 4000, 0.0001f, 25);
    EXPECT_EQ(g.cx, 2000);
    EXPECT_EQ(g.straal, 1860);
    EXPECT_NEAR(g.eindHoek, 6.2831855 / 4, 1e-6);
    EXPECT_EQ(Taartpunt_Geometrie(4001, 6000, 0, 1).cx, 2000); // 2000.5 rounds to even
    EXPECT_EQ(Taartpunt_Geometrie(4003, 6000, 0, 1).straal, 2002 - 140);
}

// ---- BMI ---------------------------------------------------------------------

TEST_F(Reken, BMIPaneelMetrischEnImperiaal)
{
    auto t = Bereken_BMI_Paneel("1,75", "70", "0");
    ASSERT_TRUE(t.gewicht && t.ideaal);
    EXPECT_EQ(t.lengte, ": 1.75 meter");
    EXPECT_EQ(t.lengte_feet, ": 5'9'' Feet, inch");
    EXPECT_EQ(*t.gewicht, (std::array<QString, 2>{": 70.00 kilogram", ": 154.32 Lbs"}));
    EXPECT_EQ(t.bmiscore, ": 22.86");
    EXPECT_EQ(*t.ideaal, (std::array<QString, 4>{": 56.65 kilogram", ": 124.91 Lbs", ": 76.56 kilogram", ": 168.79 Lbs"}));
    EXPECT_EQ(BMI_Bijschrift(t.band), "22,50");

    for (const char* stelsel : {"1", "2"}) {
        t = Bereken_BMI_Paneel("1,75", "70", stelsel);
        ASSERT_TRUE(t.gewicht && t.ideaal);
        EXPECT_EQ(t.lengte, ": 1.75 meter");
        EXPECT_EQ(*t.gewicht, (std::array<QString, 2>{": 154.32 Lbs", ": 11.0 Stones"}));
        EXPECT_EQ(*t.ideaal, (std::array<QString, 4>{": 124.91 Lbs", ": 8.9 Stones", ": 168.79 Lbs", ": 12.1 Stones"}));
    }
    t = Bereken_BMI_Paneel("1,75", "70", "7");
    EXPECT_FALSE(t.gewicht);
    EXPECT_FALSE(t.ideaal);

    // Every number but the BMI follows the locale.
    Separator(",");
    t = Bereken_BMI_Paneel("1.75", "70", "0");
    EXPECT_EQ(t.lengte, ": 1,75 meter");
    EXPECT_EQ(t.bmiscore, ": 22.86");
    EXPECT_EQ((*t.ideaal)[0], ": 56,65 kilogram");
}

// Each row from what it needs, over the table of stored measures and a few
// heights whose index or ideal weights cannot be worked out: a height or
// weight without a figure leaves the rows that need it at ": -", in every
// system, and the rows that do not need it as a day with both would show
// them; the ideal weights need the height alone.
TEST_F(Reken, BMIRijenZonderBruikbareLengteOfGewicht)
{
    std::vector<test::Maatgeval> gevallen = test::Maattabel();
    for (int systeem : {0, 1, 2}) {
        for (const char* lengte : {"0,0", "1e19", "1e-20", "abc"}) gevallen.push_back({systeem, "80", lengte});
        gevallen.push_back({systeem, "2e38", "1.80"}); // its pounds beyond a single
    }
    const std::array<QString, 2> geen2{": -", ": -"};
    const std::array<QString, 4> geen4{": -", ": -", ": -", ": -"};
    for (const test::Maatgeval& g : gevallen) {
        SCOPED_TRACE(g.Naam());
        const auto t = Bereken_BMI_Paneel(g.lengte, g.gewicht, g.Systeem());
        const auto heel = Bereken_BMI_Paneel(QStringLiteral("1.80"), g.Met_Gewicht() ? g.gewicht : "80", g.Systeem());
        ASSERT_TRUE(t.gewicht && t.ideaal && heel.gewicht && heel.ideaal);
        EXPECT_EQ(t.lengte, g.Met_Lengte() ? ": 1.80 meter" : ": -");
        EXPECT_EQ(t.lengte_feet, g.Met_Lengte() ? ": 5'11'' Feet, inch" : ": -");
        EXPECT_EQ(*t.ideaal, g.Met_Lengte() ? *heel.ideaal : geen4);
        EXPECT_EQ(*t.gewicht, g.Met_Gewicht() ? *heel.gewicht : geen2);
        if (g.Met_Gewicht() && g.Met_Lengte()) {
            EXPECT_EQ(t.bmiscore, g.gewicht == u"0" ? ": .00" : ": 24.69");
            EXPECT_EQ(t.band, g.gewicht == u"0" ? 15 : 2);
        } else {
            EXPECT_EQ(t.bmiscore, ": -");
            EXPECT_EQ(t.band, -1);
        }
    }
    const auto t = Bereken_BMI_Paneel("1.80", "80", "2");
    EXPECT_EQ(*t.gewicht, (std::array<QString, 2>{": 176.37 Lbs", ": 12.6 Stones"}));
    EXPECT_EQ((*t.ideaal)[0], ": 132.15 Lbs");
    const auto zwaar = Bereken_BMI_Paneel("1", "123", "0");
    EXPECT_EQ(zwaar.bmiscore, ": 123.00");
    EXPECT_EQ(zwaar.band, 0);
}

TEST_F(Reken, BMIBanden)
{
    struct Geval {
        const char* bmi;
        int band;
    };
    const Geval gevallen[] = {{"18.49", 15}, {"18.50", 14}, {"18.99", 14}, {"19.00", 13}, {"19.49", 13},
                              {"19.50", 12}, {"21.50", 8},  {"25.00", 1},  {"25.49", 1},  {"25.50", 0}};
    for (const Geval& g : gevallen) EXPECT_EQ(BMI_Band(g.bmi), g.band) << g.bmi;
    EXPECT_EQ(BMI_Bijschrift(1), "25,00");
    EXPECT_EQ(BMI_Bijschrift(14), "18,50");
    EXPECT_EQ(BMI_Kleur(8), QColor(31, 163, 1));
    EXPECT_EQ(BMI_Kleur(0), QColor(220, 35, 0));
    EXPECT_EQ(BMI_Kleur(15), QColor(192, 54, 0));
}

TEST_F(Reken, BMISchaalEnPijl)
{
    const BMI_Schaal s = Teken_BMI_Schaal(8380, 3800, 375);
    EXPECT_EQ(s.band[0].left, 3400);
    EXPECT_EQ(s.band[0].top, 120);
    EXPECT_EQ(s.band[0].width, 8380 - 3520);
    EXPECT_FLOAT_EQ(s.band[0].height, 570);
    EXPECT_FLOAT_EQ(s.band[1].top, 120 + 570 - 20);
    EXPECT_FLOAT_EQ(s.band[1].height, 190);
    EXPECT_FLOAT_EQ(s.band[14].top, 670 + 13 * 170);
    EXPECT_FLOAT_EQ(s.band[15].top, s.band[14].onder() - 20);
    EXPECT_FLOAT_EQ(s.band[15].height, 570);
    EXPECT_EQ(s.pijlbar.left, 3400 - 375 + 20);
    EXPECT_FLOAT_EQ(s.pijlbar.onder(), s.band[15].onder());
    const auto [l, t] = Pijl_Plaats(s, 8);
    EXPECT_EQ(l, 3400 - 200 - 60);
    EXPECT_FLOAT_EQ(t + 95, s.band[8].top + s.band[8].height / 2);
}

} // namespace
} // namespace dv::uittreksel
