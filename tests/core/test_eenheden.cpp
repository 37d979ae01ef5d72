// Unit conversions, body-mass index and dates.

#include "core/Declarations_language_vars.h"
#include "core/Eenheden.h"
#include "core/Fout.h"
#include "core/Getallen.h"
#include "core/Variabelen.h"
#include "platform/Foutrapport.h"
#include "platform/Systeem.h"
#include "tests/support/ScriptedMeldingen.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

using namespace dv;

namespace {

// The factors as start-up sets them.
void Zet_Factoren()
{
    Zet_Omrekenfactoren();
}

// Runs every case once with each decimal separator of the locale.
class Eenheden : public testing::TestWithParam<QString> {
protected:
    void SetUp() override
    {
        Zet_Factoren();
        const QString teken = GetParam();
        platform::systeem().decimaalTeken = [teken] { return teken; };
        Settings[SettingsLid::Maatsysteem] = QStringLiteral("0");
        Taal_Meldingen[0] = QStringLiteral("An error occurred.");
    }
    // An expected text written with ".", in the locale's separator.
    QString L(const char* tekst) const { return QString::fromLatin1(tekst).replace(u'.', GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Scheidingsteken, Eenheden, testing::Values(QStringLiteral("."), QStringLiteral(",")),
                         [](const auto& info) { return info.param == u"." ? std::string("punt") : std::string("komma"); });

using Conversie = QString (*)(QString&);

struct Geval {
    const char* naam;
    Conversie procedure;
    const char* invoer;
    const char* uitkomst;      // with "." for the locale's separator
    const char* variabele_na;  // the caller's variable afterwards
};

const Geval Gevallen[] = {
    {"Pond_Naar_Kg", Pond_Naar_Kg, "154", "69.8532286159503", "154"},
    {"Pond_Naar_Kg", Pond_Naar_Kg, "154,0", "69.8532286159503", "154.0"},
    {"Pond_Naar_Kg", Pond_Naar_Kg, "abc", "0", "abc"},
    {"Kg_Naar_Pond", Kg_Naar_Pond, "70", "154.32", "70"},
    {"Kg_Naar_Pond", Kg_Naar_Pond, "70,5", "155.43", "70.5"},
    {"Kg_Naar_Pond", Kg_Naar_Pond, "70.5", "155.43", "70.5"},
    {"Kg_Naar_Pond", Kg_Naar_Pond, "abc", "0.00", "abc"},
    {"Kg_Naar_Pond", Kg_Naar_Pond, " 7 0kg", "154.32", " 7 0kg"},
    {"Kg_Naar_Stone", Kg_Naar_Stone, "70", "11.0", "70"},
    {"Kg_Naar_Stone", Kg_Naar_Stone, "72,5", "11.4", "72.5"},
    {"Kg_Naar_Stone", Kg_Naar_Stone, "0", "0.0", "0"},
    {"Gram_Naar_Oz", Gram_Naar_Oz, "100", "3.5", "100"},
    {"Gram_Naar_Oz", Gram_Naar_Oz, "28", "1", "28"},
    {"Gram_Naar_Oz", Gram_Naar_Oz, "0", "0", "0"},
    {"Gram_Naar_Oz", Gram_Naar_Oz, "1000", "35.3", "1000"},
    {"Gram_Naar_Oz", Gram_Naar_Oz, "250", "8.8", "250"},
    {"Gram_Naar_Oz", Gram_Naar_Oz, "14", "0.5", "14"},
    {"Gram_Naar_Oz", Gram_Naar_Oz, "283,5", "10", "283.5"},
    {"Oz_Naar_Gram", Oz_Naar_Gram, "3.5", "99", "3.5"},
    {"Oz_Naar_Gram", Oz_Naar_Gram, "1", "28", "1"},
    {"Oz_Naar_Gram", Oz_Naar_Gram, "0,5", "14", "0.5"},
    {"Oz_Naar_Gram", Oz_Naar_Gram, "10", "283", "10"},
    {"Oz_Naar_Gram", Oz_Naar_Gram, "0", "0", "0"},
};

TEST_P(Eenheden, ConversiesTabel)
{
    for (const Geval& g : Gevallen) {
        SCOPED_TRACE(std::string(g.naam) + "(" + g.invoer + ")");
        QString variabele = QString::fromLatin1(g.invoer);
        EXPECT_EQ(g.procedure(variabele), L(g.uitkomst));
        EXPECT_EQ(variabele, QString::fromLatin1(g.variabele_na));
    }
}

TEST_P(Eenheden, LeegGeeftLeegEnLaatDeVariabele)
{
    for (Conversie procedure : {Conversie(Pond_Naar_Kg), Conversie(Kg_Naar_Pond), Conversie(Kg_Naar_Stone),
                                Conversie(Gram_Naar_Oz), Conversie(Oz_Naar_Gram), Conversie(Maak_Datum)}) {
        QString leeg;
        EXPECT_EQ(procedure(leeg), QString());
        EXPECT_TRUE(leeg.isEmpty());
    }
    QString leeg, metDecimaal = QStringLiteral("1,8");
    EXPECT_EQ(Meter_Naar_Voet_Inch(leeg, 0), QString());
    EXPECT_EQ(Bereken_BMI(leeg, metDecimaal), QString());
    EXPECT_EQ(Bereken_BMI(metDecimaal, leeg), QString());
    EXPECT_EQ(metDecimaal, u"1,8");  // nothing replaced when the result is empty
    EXPECT_EQ(Voet_Inch_Naar_Meter(leeg, metDecimaal), QString());
    EXPECT_EQ(Voet_Inch_Naar_Meter(metDecimaal, leeg), QString());
}

TEST_P(Eenheden, MeterNaarVoetInch)
{
    struct {
        const char* meter;
        const char* voet;
        const char* inch;
    } const gevallen[] = {
        {"1.80", "5", "11"}, {"1.83", "6", "0"}, {"2", "6", "7"},   {"1.75", "5", "9"},
        {"1.524", "5", "0"}, {"1,80", "5", "11"}, {"0", "0", "0"},  {"2.4384", "8", "0"},
        // Inches that round up to 12 are one foot more: 11.65, 11.86, 11.54.
        {"1.82", "6", "0"},  {"2.13", "7", "0"},  {"1.817", "6", "0"},
        // Just below the carry, and exactly half an inch either side of it.
        {"1.816", "5", "11"}, {"0.2921", "1", "0"}, {"0.29", "0", "11"}, {"0.0127", "0", "1"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.meter);
        QString meter = QString::fromLatin1(g.meter);
        EXPECT_EQ(Meter_Naar_Voet_Inch(meter, 0), QString::fromLatin1(g.voet));
        EXPECT_EQ(Meter_Naar_Voet_Inch(meter, 1), QString::fromLatin1(g.inch));
        EXPECT_EQ(Meter_Naar_Voet_Inch(meter, 2), QString());
        EXPECT_EQ(Meter_Naar_Voet_Inch(meter, 0.5f), QString());
        EXPECT_EQ(meter, QString::fromLatin1(g.meter).replace(u',', u'.'));
    }
}

TEST_P(Eenheden, VoetInchNaarMeterLeestZonderKomma)
{
    struct {
        const char* voet;
        const char* inch;
        const char* meter;
    } const gevallen[] = {
        {"5", "11", "1.80"}, {"6", "0", "1.83"}, {"5", "0", "1.52"},
        {"5,5", "0", "1.52"},   // "," ends the number: 5 feet
        {"5", "11,9", "1.80"},  // 11 inches
        {"5.5", "0", "1.68"},   // "." is the decimal point
        {"abc", "0", "0.00"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::string(g.voet) + " ft " + g.inch + " in");
        QString voet = QString::fromLatin1(g.voet), inch = QString::fromLatin1(g.inch);
        EXPECT_EQ(Voet_Inch_Naar_Meter(voet, inch), L(g.meter));
        EXPECT_EQ(voet, QString::fromLatin1(g.voet));
        EXPECT_EQ(inch, QString::fromLatin1(g.inch));
    }
}

TEST_P(Eenheden, BMI)
{
    struct {
        const char* lengte;
        const char* gewicht;
        const char* bmi;
    } const gevallen[] = {
        {"1.80", "72.5", "22.38"},
        {"1,80", "72,5", "22.38"},
        {"1.6", "50", "19.53"},
        {"10", "50", ".50"},  // no digit before the separator below 1
        {"1.6", "0", ".00"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::string(g.lengte) + " m " + g.gewicht + " kg");
        QString lengte = QString::fromLatin1(g.lengte), gewicht = QString::fromLatin1(g.gewicht);
        EXPECT_EQ(Bereken_BMI(lengte, gewicht), L(g.bmi));
        EXPECT_EQ(lengte, QString::fromLatin1(g.lengte).replace(u',', u'.'));
        EXPECT_EQ(gewicht, QString::fromLatin1(g.gewicht).replace(u',', u'.'));
    }
}

TEST_P(Eenheden, TijdelijkeWaardeWordtAlsKopieOmgezet)
{
    const QString profielveld = QStringLiteral("70,5");
    EXPECT_EQ(Kg_Naar_Pond(profielveld), L("155.43"));
    EXPECT_EQ(profielveld, u"70,5");
    EXPECT_EQ(Bereken_BMI(QStringLiteral("1,80"), QStringLiteral("72,5")), L("22.38"));
}

// ---- Errors ------------------------------------------------------------------

struct FoutGeval {
    const char* naam;
    std::function<QString()> aanroep;
    const char* code;
    const char* omschrijving;
};

TEST_P(Eenheden, FoutrapportEnLeegResultaat)
{
    const FoutGeval gevallen[] = {
        {"pounds beyond double", [] { return Pond_Naar_Kg(QStringLiteral("1e400")); }, "#FF11-1", "Overflow"},
        {"pounds beyond single", [] { return Kg_Naar_Pond(QStringLiteral("2e38")); }, "#FF11-1", "Overflow"},
        {"stones beyond single", [] { return Kg_Naar_Stone(QStringLiteral("2e38")); }, "#FF11-2", "Overflow"},
        {"grams beyond single", [] { return Gram_Naar_Oz(QStringLiteral("1e41")); }, "#FF11-3", "Overflow"},
        {"ounces beyond single", [] { return Oz_Naar_Gram(QStringLiteral("2e37")); }, "#FF11-4", "Overflow"},
        {"feet beyond single", [] { return Meter_Naar_Voet_Inch(QStringLiteral("2e38"), 1); }, "#FF11-5",
         "Overflow"},
        {"feet typed beyond single", [] { return Voet_Inch_Naar_Meter(QStringLiteral("1e39"), QStringLiteral("0")); },
         "#FF11-6", "Overflow"},
        {"height 0", [] { return Bereken_BMI(QStringLiteral("0"), QStringLiteral("72.5")); }, "#FF11-7",
         "Division by zero"},
        {"height and weight 0", [] { return Bereken_BMI(QStringLiteral("0,0"), QStringLiteral("0")); }, "#FF11-7",
         "Overflow"},
        {"weight beyond single", [] { return Bereken_BMI(QStringLiteral("1.8"), QStringLiteral("1e39")); },
         "#FF11-7", "Overflow"},
        {"index beyond single", [] { return Bereken_BMI(QStringLiteral("1e-30"), QStringLiteral("100")); },
         "#FF11-7", "Overflow"},
    };
    for (const FoutGeval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        test::ScriptedMeldingen meldingen;
        meldingen.verwacht();
        EXPECT_EQ(g.aanroep(), QString());
        ASSERT_EQ(meldingen.boxen().size(), 1u);
        const test::Box& box = meldingen.boxen()[0];
        EXPECT_EQ(box.tekst, platform::foutrapportTekst(QStringLiteral("An error occurred."),
                                                        QString::fromLatin1(g.omschrijving),
                                                        QString::fromLatin1(g.code)));
        EXPECT_EQ(box.icoon, platform::Icoon::Geen);
        EXPECT_EQ(box.knoppen, platform::Knoppen::Ok);
    }
}

// The one rule for a stored weight or height: the number it begins with,
// within a single (a weight's pounds too); nothing where it begins with none;
// the Fout a list of days names it by where it is beyond what can be used.
TEST_P(Eenheden, EenStaandeMaatHeeftEenFiguurOfGeen)
{
    struct Maat {
        const char* tekst;
        const char* gewicht; // the weight's figure in kilograms, "" none, else the Fout
        const char* lengte;  // the same for a height
    };
    const Maat maten[] = {
        {"80", "80.00", "80.00"},         {"70,5", "70.50", "70.50"},
        {"70\u00e9.5", "70.00", "70.00"}, {"0", "0.00", "Division by zero"},
        {"0,0", "0.00", "Division by zero"},
        {"", "", ""},                     {"abc", "", ""},
        {"-", "", ""},                    {"1e300", "Overflow", "Overflow"},
        {"1e400", "Overflow", "Overflow"}, {"-1e300", "Overflow", "Overflow"},
        {"2e38", "Overflow", "200000000000000000000000000000000000000.00"},
    };
    test::ScriptedMeldingen meldingen; // any box fails the test
    const auto figuur = [](const auto& lees) -> std::string {
        try {
            const std::optional<float> waarde = lees();
            return waarde ? Formatteer(*waarde, u"0.00").replace(u',', u'.').toStdString() : "";
        } catch (const Fout& f) {
            return f.omschrijving().toStdString();
        }
    };
    for (const Maat& m : maten) {
        const QString tekst = QString::fromUtf8(m.tekst);
        SCOPED_TRACE(m.tekst);
        EXPECT_EQ(figuur([&] { return Lees_Gewicht(tekst); }), m.gewicht);
        EXPECT_EQ(figuur([&] { return Lees_Lengte(tekst); }), m.lengte);
        EXPECT_EQ(Is_Bruikbaar_Gewicht(tekst), std::string(m.gewicht).find('.') != std::string::npos);
        EXPECT_EQ(Is_Bruikbare_Lengte(tekst), std::string(m.lengte).find('.') != std::string::npos);
    }
    // In a unit system's figure: none of a weight without one, nor of a
    // height; the kilograms, the pounds and the stones of one with it.
    EXPECT_EQ(Reken_Gewicht(QStringLiteral("80"), 0), L("80.00"));
    EXPECT_EQ(Reken_Gewicht(QStringLiteral("80"), 1), L("176.37"));
    EXPECT_EQ(Reken_Gewicht(QStringLiteral("80"), 2), L("12.6"));
    EXPECT_EQ(Reken_Gewicht(QStringLiteral("80"), 3), QString());
    for (int systeem : {0, 1, 2}) EXPECT_EQ(Reken_Gewicht(QStringLiteral("abc"), systeem), QString());
    EXPECT_THROW(Reken_Gewicht(QStringLiteral("1e300"), 0), Fout);
    EXPECT_EQ(Reken_Voet_Inch(QStringLiteral("1,80")), QStringLiteral("5'11''"));
    EXPECT_EQ(Reken_Voet_Inch(QString()), QString());
    EXPECT_THROW(Reken_Voet_Inch(QStringLiteral("0")), Fout);
}

TEST_P(Eenheden, BMIHoogteNulVervangtToch)
{
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht();
    QString lengte = QStringLiteral("0,0"), gewicht = QStringLiteral("72,5");
    EXPECT_EQ(Bereken_BMI(lengte, gewicht), QString());
    EXPECT_EQ(meldingen.boxen().at(0).tekst,
              QStringLiteral("An error occurred.\r\n\r\nDivision by zero\r\nTessvik CODE:#FF11-7"));
    EXPECT_EQ(lengte, u"0.0");
    EXPECT_EQ(gewicht, u"72.5");
}

// ---- Dates -------------------------------------------------------------------

// Long date patterns of a locale in each order.
const QString Patroon_MDJ = QStringLiteral("dddd, MMMM d, yyyy");
const QString Patroon_DMJ = QStringLiteral("dddd d MMMM yyyy");
const QString Patroon_JMD = QStringLiteral("yyyy MMMM d");

class EenhedenDatums : public testing::Test {
protected:
    void SetUp() override
    {
        Zet_Langedatum(Patroon_DMJ);
        Taal_Meldingen[0] = QStringLiteral("An error occurred.");
    }
    static void Zet_Langedatum(const QString& patroon)
    {
        platform::systeem().langeDatumPatroon = [patroon] { return patroon; };
    }
};

TEST_F(EenhedenDatums, MaakDatumPerMaatsysteemEnDatumvolgorde)
{
    struct {
        const QString& patroon;
        const char* systeem;
        const char* getoond;
        const char* herbouwd;
    } const gevallen[] = {
        {Patroon_DMJ, "0", "05-06-07", "5-6-7"},  {Patroon_DMJ, "2", "05-06-07", "5-6-7"},
        {Patroon_DMJ, "1", "06-05-07", "5-6-7"},  {Patroon_MDJ, "0", "05-06-07", "6-5-7"},
        {Patroon_MDJ, "1", "06-05-07", "6-5-7"},  {Patroon_JMD, "2", "05-06-07", "7-6-5"},
        {Patroon_DMJ, "3", "", "5-6-7"},          {Patroon_DMJ, "", "", "5-6-7"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.patroon.toStdString() + " system " + g.systeem);
        Zet_Langedatum(g.patroon);
        Settings[SettingsLid::Maatsysteem] = QString::fromLatin1(g.systeem);
        QString datum = QStringLiteral("05-06-07");
        EXPECT_EQ(Maak_Datum(datum), QString::fromLatin1(g.getoond));
        EXPECT_EQ(datum, QString::fromLatin1(g.herbouwd));
        // The day lists' text is the same, whatever the locale's order.
        EXPECT_EQ(Toon_Datum(u"05-06-07"), QString::fromLatin1(g.getoond));
    }
}

TEST_F(EenhedenDatums, MaakDatumScheidingstekens)
{
    Settings[SettingsLid::Maatsysteem] = QStringLiteral("0");
    for (const char* opgeslagen : {"05-06-07", "05/06/07", "05\\06\\07", "05 06 07", "050607"}) {
        SCOPED_TRACE(opgeslagen);
        QString datum = QString::fromLatin1(opgeslagen);
        EXPECT_EQ(Maak_Datum(datum), u"05-06-07");
        EXPECT_EQ(datum, u"5-6-7");
        EXPECT_EQ(Toon_Datum(QString::fromLatin1(opgeslagen)), u"05-06-07");
    }
    EXPECT_EQ(Toon_Datum(u""), QString());
    QString schrikkeldag = QStringLiteral("29-02-00");
    EXPECT_EQ(Maak_Datum(schrikkeldag), u"29-02-00");
    QString eeuw = QStringLiteral("31-12-99");
    EXPECT_EQ(Maak_Datum(eeuw), u"31-12-99");
}

TEST_F(EenhedenDatums, MaakDatumFouten)
{
    Settings[SettingsLid::Maatsysteem] = QStringLiteral("0");
    struct {
        const char* opgeslagen;
        const char* variabele_na;
    } const gevallen[] = {
        {"ab-06-07", "ab-06-07"},  // not a number: the variable keeps its text
        {"05-0x-07", "05-0x-07"},
        {"--", "--"},
        {"31-02-07", "31-2-7"},  // no real date: rebuilt, then refused
        {"05-13-07", "5-13-7"},
        {"00-06-07", "0-6-7"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.opgeslagen);
        test::ScriptedMeldingen meldingen;
        meldingen.verwacht();
        // The day lists ask the same without a box.
        EXPECT_THROW(Lees_Opgeslagen_Datum(QString::fromLatin1(g.opgeslagen)), Fout);
        QString datum = QString::fromLatin1(g.opgeslagen);
        EXPECT_EQ(Maak_Datum(datum), QString());
        EXPECT_EQ(datum, QString::fromLatin1(g.variabele_na));
        ASSERT_EQ(meldingen.boxen().size(), 1u);
        EXPECT_TRUE(meldingen.boxen()[0].tekst.endsWith(QStringLiteral("\r\nTessvik CODE:#FF11-8")));
        // The day lists' reading: the same empty text and the same one box.
        meldingen.verwacht();
        EXPECT_EQ(Toon_Datum(QString::fromLatin1(g.opgeslagen)), QString());
        ASSERT_EQ(meldingen.boxen().size(), 2u);
        EXPECT_EQ(meldingen.boxen()[1].tekst, meldingen.boxen()[0].tekst);
    }
}

TEST(Datum_Sleutel, YearMonthDayOfAStoredDate)
{
    EXPECT_EQ(Datum_Sleutel(u"03-05-07"), u"070503");
    EXPECT_EQ(Datum_Sleutel(u"12/11/06"), u"061112");
    EXPECT_EQ(Datum_Sleutel(u"31 12\\99"), u"991231");
    EXPECT_EQ(Datum_Sleutel(u""), u"");
    const Opgeslagen_Datum d = Lees_Opgeslagen_Datum(u"05/06 07");
    EXPECT_EQ((std::array{d.dag, d.maand, d.jaar}), (std::array{5, 6, 7}));
}

// A date of fewer than six digits: the key takes the last two characters,
// then of the first four the last two and the first two, whatever they are,
// so pieces overlap; where the date reads as one, the key names that day.
TEST(Datum_Sleutel, ShortDatesTakeTheirPiecesAsTheyStand)
{
    struct {
        const char16_t* datum;
        const char16_t* sleutel;
    } const gevallen[] = {
        {u"5", u"555"},          // 5-5-05
        {u"1-2", u"121212"},     // 12-12-12
        {u"1-1-1", u"111111"},   // 11-11-11
        {u"1-1-2", u"121211"},   // 11-12-12
        {u"12-3", u"232312"},
        {u"1-12-05", u"052011"},
        {u"1/2 34", u"343412"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(Datum_Sleutel(g.datum), g.sleutel) << QString::fromUtf16(g.datum).toStdString();
}

TEST_F(EenhedenDatums, DagenTussen)
{
    struct {
        const char* eerste;
        const char* tweede;
        int dagen;
    } const gevallen[] = {
        {"050607", "050610", 3},     {"050610", "050607", -3}, {"051231", "060101", 1},
        {"050607", "050607", 0},     {"040228", "040301", 2},  // 2004 is a leap year
        {"000101", "890917", 32767},
    };
    for (const char* systeem : {"0", "1", "2"}) {
        Settings[SettingsLid::Maatsysteem] = QString::fromLatin1(systeem);
        for (const auto& g : gevallen) {
            SCOPED_TRACE(std::string(g.eerste) + " " + g.tweede + " system " + systeem);
            const auto dagen = Dagen_Tussen(QString::fromLatin1(g.eerste), QString::fromLatin1(g.tweede));
            ASSERT_TRUE(dagen.has_value());
            EXPECT_EQ(*dagen, g.dagen);
        }
    }
}

TEST_F(EenhedenDatums, DagenTussenGeenWaarde)
{
    Settings[SettingsLid::Maatsysteem] = QStringLiteral("0");
    // Wrong lengths: no value, no report.
    EXPECT_FALSE(Dagen_Tussen(QStringLiteral("05061"), QStringLiteral("050607")).has_value());
    EXPECT_FALSE(Dagen_Tussen(QString(), QStringLiteral("050607")).has_value());
    EXPECT_FALSE(Dagen_Tussen(QStringLiteral("050607"), QStringLiteral("0506070")).has_value());

    struct {
        const char* eerste;
        const char* tweede;
        const char* omschrijving;
    } const fouten[] = {
        {"05ab07", "050607", "Type mismatch"},
        {"050607", "050231", "Type mismatch"},
        {" 50607", "050607", "Type mismatch"},
        {"5 0607", "050607", "Type mismatch"},
        {"000101", "890918", "Overflow"},  // 32768 days
        {"000101", "991231", "Overflow"},
    };
    for (const auto& f : fouten) {
        SCOPED_TRACE(std::string(f.eerste) + " " + f.tweede);
        test::ScriptedMeldingen meldingen;
        // Without a box: the same error, thrown.
        try {
            Reken_Dagen_Tussen(QString::fromLatin1(f.eerste), QString::fromLatin1(f.tweede));
            ADD_FAILURE() << "no error";
        } catch (const Fout& fout) {
            EXPECT_EQ(fout.omschrijving(), QString::fromLatin1(f.omschrijving));
        }
        meldingen.verwacht();
        EXPECT_FALSE(Dagen_Tussen(QString::fromLatin1(f.eerste), QString::fromLatin1(f.tweede)).has_value());
        ASSERT_EQ(meldingen.boxen().size(), 1u);
        EXPECT_EQ(meldingen.boxen()[0].tekst,
                  platform::foutrapportTekst(QStringLiteral("An error occurred."),
                                             QString::fromLatin1(f.omschrijving), QStringLiteral("#FF11-9")));
    }
}

} // namespace
