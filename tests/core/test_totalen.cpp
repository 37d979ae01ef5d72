// The meal and day totals of the open day.

#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Fout.h"
#include "core/Totalen.h"
#include "core/Variabelen.h"
#include "core/Vensters.h"
#include "platform/Foutrapport.h"
#include "platform/Meldingen.h"
#include "platform/Systeem.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/ScriptedMeldingen.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

using namespace dv;
using test::Regel;
using test::FakeDaguittreksel;
using test::FakeMaaltijd;

namespace {


const QString Appel = Regel({"Apple", "1 piece", "120", "210", "50", "0,3", "0,2", "0,1", "11", "0,001", "0", ""});

// Runs every case once with each decimal separator of the locale.
class Totalen : public testing::TestWithParam<QString> {
protected:
    void SetUp() override
    {
        const QString teken = GetParam();
        platform::systeem().decimaalTeken = [teken] { return teken; };
        Decimaal_Teken_Start = teken;
        platform::systeem().zandloper = [this](bool aan) { zandloper.push_back(aan); };
        const char* teksten[] = {"Morning contains:", "Kj ", "Kcal", "Fat(u)", "Fat(s)", "Carbohydrates",
                                 "Proteins", "Afternoon contains:", "Evening contains: "};
        for (int i = 0; i < 9; ++i) Taal_Functies[42 + i] = QString::fromLatin1(teksten[i]);
        Taal_Meldingen[0] = QStringLiteral("An error occurred.");
        Profiel[ProfielLid::Priority] = QStringLiteral("0");
    }
    // An expected text written with ".", in the locale's separator.
    QString L(const char* tekst) const { return QString::fromUtf8(tekst).replace(u'.', GetParam()); }

    void Open_Dag(const QString& gewicht)
    {
        DV_data.L_gegevens = QStringList(Daggegevens::Aantal, QString());
        DV_data.L_gegevens[Daggegevens::WeightKG] = gewicht;
    }

    std::vector<bool> zandloper;
};

INSTANTIATE_TEST_SUITE_P(Scheidingsteken, Totalen, testing::Values(QStringLiteral("."), QStringLiteral(",")),
                         [](const auto& info) { return info.param == u"." ? std::string("punt") : std::string("komma"); });

void Verwacht_Paneel(const FakeMaaltijd& venster, const std::array<QString, 7>& labels,
                     const std::array<QString, 8>& vars)
{
    for (int n = 1; n <= 7; ++n) {
        ASSERT_TRUE(venster.labels.count(n)) << "lbl_nfo_" << n;
        EXPECT_EQ(venster.labels.at(n), labels[n - 1]) << "lbl_nfo_" << n;
    }
    for (int i = 0; i <= 7; ++i) {
        ASSERT_TRUE(venster.vars.count(i)) << "var(" << i << ")";
        EXPECT_EQ(venster.vars.at(i), vars[i]) << "var(" << i << ")";
    }
    EXPECT_EQ(venster.hertekend, 1);
}

TEST_P(Totalen, LegeDagMetAlleMaaltijdvensters)
{
    FakeMaaltijd ochtend(VensterId::Vochtend), middag(VensterId::Vmiddag), avond(VensterId::Vavond);
    Bereken_Totalen();

    const std::array<QString, 7> labels = {QStringLiteral(": 0 Kj/0 Kcal"), QStringLiteral(": 0 g"),
                                           QStringLiteral(": 0 g"),         QStringLiteral(": 0 g"),
                                           QStringLiteral(": 0 g"),         L(": 0.000 g"),
                                           QStringLiteral(": 0g")};
    const std::array<QString, 8> vars = {"0", "0", "0", "0", "0", "0", L("0.000"), "0"};
    for (const FakeMaaltijd* venster : {&ochtend, &middag, &avond}) Verwacht_Paneel(*venster, labels, vars);
    EXPECT_EQ(ochtend.panelen.at(2), u"Morning contains: 0 Kj ");
    EXPECT_EQ(middag.panelen.at(2), u"Afternoon contains: 0 Kj ");
    EXPECT_EQ(avond.panelen.at(2), u"Evening contains:  0 Kj ");
    // No day open: the weight item is empty.
    EXPECT_EQ(DV_data.txt_trenddata, u"0½0½0½0½0½0½0½0½½");
    EXPECT_EQ(zandloper, (std::vector<bool>{true, false}));
}

TEST_P(Totalen, DrieGelijkeRegelsTellenDrieKeer)
{
    Open_Dag(QStringLiteral("72,5"));
    DV_data.L_ochtend = {Appel, Appel, Appel};
    Settings[SettingsLid::Gewichtseenheid] = QStringLiteral("1");  // ounces: the panel stays in grams
    FakeMaaltijd ochtend(VensterId::Vochtend);
    Bereken_Totalen();

    Verwacht_Paneel(ochtend,
                    {QStringLiteral(": 630 Kj/150 Kcal"), QStringLiteral(": 1 g"), QStringLiteral(": 0 g"),
                     QStringLiteral(": 1 g"), QStringLiteral(": 33 g"), L(": 0.003 g"), QStringLiteral(": 360g")},
                    {"630", "150", "1", "0", "1", "33", L("0.003"), "360"});
    // The weight of the day is copied as it is stored.
    EXPECT_EQ(DV_data.txt_trenddata, L("360½630½150½0.6½0.3½33½0.9½0.003½") + QStringLiteral("72,5½"));
    // The scratch list holds the fields of the last line read, "," read as ".".
    EXPECT_EQ(DV_data.temp_filter.size(), 12);
    EXPECT_EQ(DV_data.temp_filter[5], u"0.3");
}

TEST_P(Totalen, DagtotalenTekstEnDaguittreksel)
{
    Open_Dag(QStringLiteral("72.5"));
    // The day of the worked example, spread over the three meals.
    DV_data.L_ochtend = {Regel({"A", "u", "1000", "8000", "1500", "50", "40", "15", "200", "2"})};
    DV_data.L_middag = {Regel({"B", "u", "200", "400,5", "400", "20", "15", "4", "40", "0,25"})};
    DV_data.L_avond = {Regel({"C", "u", "50", "0", "100", "5", "5", "1", "10", "0.25"})};
    FakeDaguittreksel dag;
    Bereken_Totalen();
    Bereken_Totalen();

    EXPECT_EQ(DV_data.txt_trenddata, L("1250½8400.5½2000½60½20½250½75½2.5½") + QStringLiteral("72.5½"));
    // kilojoules, kilocalories, unsaturated fat, saturated fat, sodium, protein, carbohydrates; at every call.
    const std::array<float, 7> verwacht = {8400.5f, 2000, 60, 20, 2.5f, 75, 250};
    ASSERT_EQ(dag.voedingsbehoefte.size(), 2u);
    EXPECT_EQ(dag.voedingsbehoefte[0], verwacht);
    EXPECT_EQ(dag.voedingsbehoefte[1], verwacht);
}

TEST_P(Totalen, EnkeleOptellingen)
{
    // Every addition to a meal total is rounded to single precision: in the
    // morning 2^24 + 1 + 1 stays 2^24. The day total is rounded once:
    // 2^24 + 1 + 1 = 2^24 + 2 (rounding after each addition would give 2^24).
    DV_data.L_ochtend = {Regel({"a", "u", "0", "16777216"}), Regel({"b", "u", "0", "1"}),
                         Regel({"c", "u", "0", "1"})};
    DV_data.L_middag = {Regel({"d", "u", "0", "1"})};
    DV_data.L_avond = {Regel({"e", "u", "0", "1"})};
    // 0.1 + 0.2 in single precision is written 0.3.
    DV_data.L_middag += Regel({"f", "u", "0", "0", "0", "0", "0,1"});
    DV_data.L_middag += Regel({"g", "u", "0", "0", "0", "0", "0,2"});
    FakeDaguittreksel dag;
    Bereken_Totalen();
    ASSERT_EQ(dag.voedingsbehoefte.size(), 1u);
    EXPECT_EQ(dag.voedingsbehoefte[0][0], 16777218.0f);
    EXPECT_EQ(DV_data.txt_trenddata, L("0½16777220½0½0.3½0½0½0½0½½"));
}

TEST_P(Totalen, KorteEnOngeldigeVelden)
{
    DV_data.L_ochtend = {
        Regel({"Water", "glass", "200"}),          // fewer than ten fields
        Regel({"X", "u", "abc", "", " 1 0"}) + "99",  // text after the last "½" is no field
        Regel({"Y", "u", "info", "", "-", ".", "0x10", "1e2"}),
    };
    FakeMaaltijd ochtend(VensterId::Vochtend);
    Bereken_Totalen();
    // grams: "abc" and "info" count 0; kilojoules: "" counts 0;
    // kilocalories: " 1 0" reads 10 and "-" counts 0; protein: "." counts 0;
    // unsaturated fat: "0x10" reads 0; saturated fat: "1e2" reads 100.
    EXPECT_EQ(ochtend.vars.at(7), u"200");
    EXPECT_EQ(DV_data.txt_trenddata, u"200½0½10½0½100½0½0½0½½");
}

TEST_P(Totalen, NatriumAfronding)
{
    struct {
        const char* natrium;
        const char* getoond;
    } const gevallen[] = {{"0,0004", "0.000"}, {"0.0006", "0.001"}, {"0,0005", "0.001"}, {"1,2345", "1.235"}};
    FakeMaaltijd ochtend(VensterId::Vochtend);
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.natrium);
        DV_data.L_ochtend = {Regel({"Salt", "g", "1", "0", "0", "0", "0", "0", "0", g.natrium})};
        Bereken_Totalen();
        EXPECT_EQ(ochtend.labels.at(6), L(": ") + L(g.getoond) + QStringLiteral(" g"));
        EXPECT_EQ(ochtend.vars.at(6), L(g.getoond));
    }
}

TEST_P(Totalen, StatuspaneelNaarPrioriteit)
{
    // kJ 1234.4, kcal 295.6, protein 10.49, fat(u) 20.5, fat(s) 5.4, carbohydrates 30.5.
    DV_data.L_ochtend = {Regel({"M", "u", "10", "1234,4", "295,6", "10.49", "20,5", "5.4", "30,5", "0"})};
    struct {
        const char* prioriteit;
        const char* paneel;
    } const gevallen[] = {
        {"0", "Morning contains: 1234 Kj "},        {"1", "Morning contains: 296 Kcal"},
        {"2", "Morning contains: 21 Fat(u)"},       {"3", "Morning contains: 5 Fat(s)"},
        {"4", "Morning contains: 31 Carbohydrates"}, {"5", "Morning contains: 10 Proteins"},
        {"", "previous"},                           {"6", "previous"},
        {" 0", "previous"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.prioriteit);
        FakeMaaltijd ochtend(VensterId::Vochtend);
        ochtend.panelen[2] = QStringLiteral("previous");
        Profiel[ProfielLid::Priority] = QString::fromLatin1(g.prioriteit);
        Bereken_Totalen();
        EXPECT_EQ(ochtend.panelen.at(2), QString::fromLatin1(g.paneel));
        EXPECT_EQ(ochtend.panelen.size(), 1u);  // no other panel is written
        // The labels take other formats than the panel.
        EXPECT_EQ(ochtend.labels.at(1), u": 1234 Kj/296 Kcal");
        EXPECT_EQ(ochtend.labels.at(2), u": 21 g");
    }
}

TEST_P(Totalen, AlleenOpenVenstersWordenGevuld)
{
    vensters().zet_opener(VensterId::Vochtend, [](Toon) { ADD_FAILURE() << "the morning window was loaded"; });
    vensters().zet_opener(VensterId::Vmiddag, [](Toon) { ADD_FAILURE() << "the afternoon window was loaded"; });
    vensters().zet_opener(VensterId::Daguittreksel, [](Toon) { ADD_FAILURE() << "the day summary was loaded"; });
    DV_data.L_ochtend = {Regel({"a", "u", "100"})};
    DV_data.L_middag = {Regel({"b", "u", "20"})};
    DV_data.L_avond = {Regel({"c", "u", "3"})};

    FakeMaaltijd avond(VensterId::Vavond);
    // A registered window whose flag is not 1 is not touched either.
    FakeMaaltijd middag(VensterId::Vmiddag);
    Open_Vmiddag = 0;
    Bereken_Totalen();

    EXPECT_EQ(avond.labels.at(7), u": 3g");
    EXPECT_TRUE(middag.labels.empty());
    EXPECT_TRUE(middag.vars.empty());
    EXPECT_TRUE(middag.panelen.empty());
    EXPECT_EQ(middag.hertekend, 0);
    EXPECT_EQ(DV_data.txt_trenddata, u"123½0½0½0½0½0½0½0½½");
}

// A meal window and a day summary that log every call in one list.
struct Logboek {
    std::vector<QString> regels;
};

class LoggendMaaltijd final : public MaaltijdVenster {
public:
    LoggendMaaltijd(Logboek& log, QString naam) : log_(log), naam_(std::move(naam)) {}
    void Zet_Lbl_Nfo(int n, const QString&) override { schrijf(QStringLiteral("lbl_nfo_%1").arg(n)); }
    void Herteken_Info_bar() override { schrijf(QStringLiteral("Info_bar")); }
    void Zet_Var(int i, const QString&) override { schrijf(QStringLiteral("var(%1)").arg(i)); }
    void Zet_Statuspaneel(int paneel, const QString&) override { schrijf(QStringLiteral("panel %1").arg(paneel)); }
    void Refresh_Consumpties() override { schrijf(QStringLiteral("Refresh_Consumpties")); }
    void Unload() override {}

private:
    void schrijf(const QString& wat) { log_.regels.push_back(naam_ + u' ' + wat); }
    Logboek& log_;
    QString naam_;
};

class LoggendDaguittreksel final : public DaguittrekselVenster {
public:
    explicit LoggendDaguittreksel(Logboek& log) : log_(log) {}
    void Maak_Voedingsbehoefte(const float&, const float&, const float&, const float&, const float&, const float&,
                               const float&) override
    {
        log_.regels.push_back(QStringLiteral("Maak_Voedingsbehoefte ") + DV_data.txt_trenddata);
    }
    void Refresh_Daguittreksel() override {}
    void Unload() override {}

private:
    Logboek& log_;
};

TEST_P(Totalen, Volgorde)
{
    Logboek log;
    LoggendMaaltijd ochtend(log, QStringLiteral("morning")), middag(log, QStringLiteral("afternoon")),
        avond(log, QStringLiteral("evening"));
    LoggendDaguittreksel dag(log);
    vensters().registreer(VensterId::Vochtend, &ochtend);
    vensters().registreer(VensterId::Vmiddag, &middag);
    vensters().registreer(VensterId::Vavond, &avond);
    vensters().registreer(VensterId::Daguittreksel, &dag);
    Open_Vochtend = Open_Vmiddag = Open_Vavond = Open_Daguittreksel = 1;
    DV_data.txt_trenddata = QStringLiteral("old");
    Bereken_Totalen();

    std::vector<QString> verwacht;
    for (const char* naam : {"morning", "afternoon", "evening"}) {
        const QString n = QString::fromLatin1(naam) + u' ';
        for (int i = 1; i <= 7; ++i) verwacht.push_back(n + QStringLiteral("lbl_nfo_%1").arg(i));
        verwacht.push_back(n + QStringLiteral("Info_bar"));
        for (int i = 0; i <= 7; ++i) verwacht.push_back(n + QStringLiteral("var(%1)").arg(i));
        verwacht.push_back(n + QStringLiteral("panel 2"));
    }
    // The day summary is called before the day totals text is renewed.
    verwacht.push_back(QStringLiteral("Maak_Voedingsbehoefte old"));
    EXPECT_EQ(log.regels, verwacht);
    EXPECT_EQ(DV_data.txt_trenddata, u"0½0½0½0½0½0½0½0½½");
}

// ---- Changed separator and overflow ---------------------------------------

TEST_P(Totalen, GewijzigdScheidingstekenWaarschuwtEnRekentDoor)
{
    Decimaal_Teken_Start = GetParam() == u"." ? QStringLiteral(",") : QStringLiteral(".");
    DV_data.L_ochtend = {Appel};
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht().verwacht();
    Bereken_Totalen();
    Bereken_Totalen();
    ASSERT_EQ(meldingen.boxen().size(), 2u);
    EXPECT_EQ(meldingen.boxen()[0].icoon, platform::Icoon::Kritiek);
    EXPECT_EQ(DV_data.txt_trenddata, L("120½210½50½0.2½0.1½11½0.3½0.001½½"));
}

// Records the busy pointer and the message boxes in one list.
class PointerEnBox final : public platform::MessageService {
public:
    platform::Antwoord toon(platform::Icoon, platform::Knoppen, const QString&, const QString& tekst) override
    {
        log.push_back(QStringLiteral("box ") + tekst);
        return platform::Antwoord::Ok;
    }
    std::vector<QString> log;
};

TEST_P(Totalen, OverloopGeeftFoutrapportEnStopt)
{
    struct {
        const char* naam;
        QStringList ochtend;
        QStringList avond;
    } const gevallen[] = {
        {"a field beyond single", {Regel({"a", "u", "0", "1e39"})}, {}},
        {"a field beyond double", {Regel({"a", "u", "0", "0", "0", "0", "0", "0", "0", "1e400"})}, {}},
        {"a negative field beyond single", {Regel({"a", "u", "-4e38"})}, {}},
        {"a meal total beyond single", {Regel({"a", "u", "0", "3e38"}), Regel({"b", "u", "0", "3e38"})}, {}},
        {"a day total beyond single", {Regel({"a", "u", "0", "3e38"})}, {Regel({"b", "u", "0", "3e38"})}},
        // The texts of values that are not finite, as an earlier build wrote
        // them for an overflow: no 0, as the lenient reading would make them.
        {"the text of infinity", {Regel({"a", "u", "0", "inf"})}, {}},
        {"a negative infinity in capitals", {Regel({"a", "u", "-Infinity"})}, {}},
        {"not a number", {Regel({"a", "u", "0", "0", "0", "0", "0", "0", "0", " NaN "})}, {}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        PointerEnBox boxen;
        platform::setMessageService(&boxen);
        platform::systeem().zandloper = [&boxen](bool aan) {
            boxen.log.push_back(aan ? QStringLiteral("busy") : QStringLiteral("normal"));
        };
        DV_data.L_ochtend = g.ochtend;
        DV_data.L_avond = g.avond;
        DV_data.txt_trenddata = QStringLiteral("previous");
        FakeMaaltijd ochtend(VensterId::Vochtend), avond(VensterId::Vavond);
        FakeDaguittreksel dag;
        Bereken_Totalen();
        platform::setMessageService(&test::geenBoxVerwacht());

        const QString rapport = platform::foutrapportTekst(QStringLiteral("An error occurred."),
                                                           QStringLiteral("Overflow"), QStringLiteral("#FF11-0"));
        EXPECT_EQ(boxen.log, (std::vector<QString>{"busy", "normal", QStringLiteral("box ") + rapport}));
        EXPECT_EQ(DV_data.txt_trenddata, u"previous");
        EXPECT_TRUE(ochtend.labels.empty());
        EXPECT_TRUE(avond.vars.empty());
        EXPECT_TRUE(dag.voedingsbehoefte.empty());
    }
}

// A value field as the totals read it: leniently, or not at all.
TEST(Maaltijdwaarde, LeestZoalsDeTotalenOfNiet)
{
    struct {
        const char* veld;
        std::optional<double> waarde;
    } const gevallen[] = {
        {"12,5", 12.5},     {"", 0},           {"abc", 0},          {"info", 0},
        {"nano", 0},        {"3e38", 3e38},    {"-3e38", -3e38},    {"1e-50", 1e-50},
        {"inf", {}},        {"-Infinity", {}}, {"+INF", {}},        {" NaN ", {}},
        {"-nan", {}},       {"nan(0x1)", {}},  {"1e39", {}},        {"-1e300", {}},
        {"1e400", {}},
    };
    for (const auto& g : gevallen) EXPECT_EQ(Maaltijdwaarde(QString::fromLatin1(g.veld)), g.waarde) << g.veld;
}

// A day reported as it opened (Meld_Onsombare_Dag) gets that one box: the
// totals then show none at every redraw, until the day sums again or another
// day is opened. Its day totals text is kept, and so are the panels.
TEST_P(Totalen, EenGemeldeOnsombareDagKrijgtEenBox)
{
    const QString slecht = Regel({"Old", "u", "1", "1e300"});
    DV_data.L_ochtend = {Appel, slecht};
    DV_data.txt_trenddata = QStringLiteral("previous");
    FakeMaaltijd ochtend(VensterId::Vochtend);
    FakeDaguittreksel dag;
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht();
    const auto rapport = [](const char* tekst, const char* code) {
        return platform::foutrapportTekst(QStringLiteral("An error occurred."), QString::fromLatin1(tekst),
                                          QString::fromLatin1(code));
    };

    EXPECT_TRUE(Meld_Onsombare_Dag(QStringLiteral("#FF1-8"), QStringLiteral("13-12-06.dvf")));
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_EQ(meldingen.boxen()[0].tekst, rapport("13-12-06.dvf: Overflow", "#FF1-8"));
    for (int i = 0; i < 3; ++i) Bereken_Totalen();
    EXPECT_EQ(meldingen.boxen().size(), 1u) << "no box at a redraw";
    EXPECT_EQ(DV_data.txt_trenddata, u"previous");
    EXPECT_TRUE(ochtend.labels.empty());
    EXPECT_TRUE(dag.voedingsbehoefte.empty());
    EXPECT_THROW(Dagtotalen_Tekst(), Fout);

    // The line taken away, the day sums again; a line that cannot be summed
    // after that is a new fault, reported.
    DV_data.L_ochtend = {Appel};
    Bereken_Totalen();
    EXPECT_EQ(DV_data.txt_trenddata, L("120½210½50½0.2½0.1½11½0.3½0.001½½"));
    EXPECT_EQ(Dagtotalen_Tekst(), DV_data.txt_trenddata);
    DV_data.L_ochtend = {slecht};
    meldingen.verwacht();
    Bereken_Totalen();
    ASSERT_EQ(meldingen.boxen().size(), 2u);
    EXPECT_EQ(meldingen.boxen()[1].tekst, rapport("Overflow", "#FF11-0"));

    // Reported again, then forgotten (the day is emptied): the next failure
    // is reported. A day that sums is not reported.
    meldingen.verwacht();
    EXPECT_TRUE(Meld_Onsombare_Dag(QStringLiteral("#FF1-8"), QStringLiteral("a.dvf")));
    Bereken_Totalen();
    Vergeet_Onsombare_Dag();
    meldingen.verwacht();
    Bereken_Totalen();
    EXPECT_EQ(meldingen.boxen().size(), 4u);
    DV_data.L_ochtend.clear();
    EXPECT_FALSE(Meld_Onsombare_Dag(QStringLiteral("#FF1-8"), QStringLiteral("a.dvf")));
    EXPECT_EQ(meldingen.boxen().size(), 4u);
}

TEST_P(Totalen, GroteWaardenOnderDeGrensBlijvenGetallen)
{
    DV_data.L_ochtend = {Regel({"a", "u", "0", "3e38"})};
    DV_data.L_avond = {Regel({"b", "u", "0", "-3e38"})};
    FakeMaaltijd ochtend(VensterId::Vochtend);
    Bereken_Totalen();
    EXPECT_FALSE(ochtend.vars.at(0).contains(u'n'));  // no "inf" or "nan"
    EXPECT_EQ(ochtend.vars.at(0).size(), 39);
    EXPECT_TRUE(DV_data.txt_trenddata.startsWith(u"0½0½"));
}

} // namespace
