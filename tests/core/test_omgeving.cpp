// Checks of the environment and the locale: screen size, decimal separator,
// code page and long-date order.

#include "core/DV_data.h"
#include "core/Declarations_language_creation.h"
#include "core/Declarations_language_vars.h"
#include "core/Omgeving.h"
#include "core/Variabelen.h"
#include "platform/Foutrapport.h"
#include "platform/Meldingen.h"
#include "platform/Systeem.h"
#include "tests/support/ScriptedMeldingen.h"

#include <gtest/gtest.h>

#include <ostream>

#include <stdexcept>

using namespace dv;
using test::ScriptedMeldingen;

namespace {

class Omgeving : public testing::Test {
protected:
    void SetUp() override { Vul_Engelse_Teksten(); }
    void Scherm(int breedte, int hoogte)
    {
        platform::systeem().schermGrootte = [=] { return QSize(breedte, hoogte); };
    }
    void Teken(const QString& teken)
    {
        platform::systeem().decimaalTeken = [teken] { return teken; };
    }
    void Patroon(const QString& patroon)
    {
        platform::systeem().langeDatumPatroon = [patroon] { return patroon; };
    }
};

const QString Resolutie_Tekst = QStringLiteral(
    "Your screen resolution is currently set to %1    \r\n"
    "We recommend a screen resolution of 1024X768 for Dorvane FOOD.\r\n\r\n"
    "We recommend that you change your screen resolution.\r\n"
    "You can change the screen resolution in the windows configuration screen.");

// ---- Check_Resolutie ----------------------------------------------------------

TEST_F(Omgeving, OnlyAScreenNarrowerThan1024PixelsIsWarnedAbout)
{
    for (const QSize goed : {QSize(1024, 768), QSize(1280, 600), QSize(3840, 2160)}) {
        Scherm(goed.width(), goed.height());
        Check_Resolutie(); // any box fails the test
    }
    ScriptedMeldingen boxen;
    boxen.verwacht().verwacht();
    Scherm(1023, 768);
    Check_Resolutie();
    Scherm(800, 1200);
    Check_Resolutie();
    ASSERT_EQ(boxen.boxen().size(), 2u);
    EXPECT_EQ(boxen.boxen()[0].tekst, Resolutie_Tekst.arg(QStringLiteral("1023x768")));
    EXPECT_EQ(boxen.boxen()[0].titel, QStringLiteral("Warning #F4-7"));
    EXPECT_EQ(boxen.boxen()[0].icoon, platform::Icoon::Kritiek);
    EXPECT_EQ(boxen.boxen()[0].knoppen, platform::Knoppen::Ok);
    EXPECT_EQ(boxen.boxen()[1].tekst, Resolutie_Tekst.arg(QStringLiteral("800x1200")));
}

TEST_F(Omgeving, AScreenThatCannotBeReadGivesTheWarningWithZeros)
{
    platform::systeem().schermGrootte = []() -> QSize { throw std::runtime_error("no screen"); };
    ScriptedMeldingen boxen;
    boxen.verwacht();
    Check_Resolutie();
    ASSERT_EQ(boxen.boxen().size(), 1u);
    EXPECT_EQ(boxen.boxen()[0].tekst, Resolutie_Tekst.arg(QStringLiteral("0x0")));
}

// ---- Check_Decimaal_Gewijzigd ----------------------------------------------------

TEST_F(Omgeving, AChangedSeparatorIsWarnedAboutNamingTheOneOfTheStart)
{
    Decimaal_Teken_Start = QStringLiteral(",");
    Teken(QStringLiteral(","));
    Check_Decimaal_Gewijzigd(); // no box

    ScriptedMeldingen boxen;
    boxen.verwacht().verwacht();
    Teken(QStringLiteral("."));
    Check_Decimaal_Gewijzigd();
    Check_Decimaal_Gewijzigd(); // at every call
    ASSERT_EQ(boxen.boxen().size(), 2u);
    EXPECT_EQ(boxen.boxen()[0].tekst,
              QStringLiteral("The separation character of you computer has been changed!\r\n"
                             "When you started Dorvane FOOD the separation character was ,\r\n\r\n"
                             "Dorvane FOOD cannot continue working.\r\n"
                             "! DO NOT SAVE THE CURRENT FILE\r\n"
                             "! CLOSE THE PROGRAM AND START AGAIN"));
    EXPECT_EQ(boxen.boxen()[0].titel, platform::Standaard_Titel());
    EXPECT_EQ(boxen.boxen()[0].icoon, platform::Icoon::Kritiek);

    Teken(QStringLiteral(","));
    Check_Decimaal_Gewijzigd(); // changed back: silent again
    EXPECT_EQ(boxen.boxen().size(), 2u);
}

// ---- Check_Decimaal_Teken ------------------------------------------------------

TEST_F(Omgeving, OnlyACommaOrAPointIsAcceptedAsSeparator)
{
    for (const char* goed : {",", "."}) {
        Teken(QString::fromLatin1(goed));
        Check_Decimaal_Teken();
    }
    const QString fout[] = {QStringLiteral(", "), QStringLiteral(".."), QStringLiteral(";"), QString(),
                            QStringLiteral("\u066B")};
    ScriptedMeldingen boxen;
    for (const QString& teken : fout) {
        boxen.verwacht();
        Teken(teken);
        Check_Decimaal_Teken();
        EXPECT_EQ(boxen.boxen().back().tekst,
                  QStringLiteral("The separation character of windows is currently set to ") + teken +
                      QStringLiteral("\r\nDorvane FOOD cannot continue working.\r\n\r\n"
                                     "the separation character must be a.  (point) or a ,(comma)\r\n"
                                     "YOU cannot use Dorvane!"));
        EXPECT_EQ(boxen.boxen().back().icoon, platform::Icoon::Kritiek);
    }
    EXPECT_EQ(boxen.boxen().size(), std::size(fout));
}

// ---- Get_Decimaal_Teken and Get_Locale_Info ----------------------------------------

TEST_F(Omgeving, TheSeparatorIsTheLocalesCutAtAZeroCharacter)
{
    Teken(QStringLiteral(","));
    EXPECT_EQ(Get_Decimaal_Teken(), QStringLiteral(","));
    Teken(QStringLiteral(", "));
    EXPECT_EQ(Get_Decimaal_Teken(), QStringLiteral(", ")) << "no check here";
    Teken(QStringLiteral(".") + QChar(0) + QStringLiteral("x"));
    EXPECT_EQ(Get_Decimaal_Teken(), QStringLiteral("."));
    EXPECT_EQ(Get_Locale_Info(14), QStringLiteral("."));
    EXPECT_EQ(Get_Locale_Info(0x1009), QString()) << "an item nobody asks for: no answer";
}

TEST_F(Omgeving, ALocaleThatDoesNotAnswerIsReportedAndGivesAnEmptySeparator)
{
    platform::systeem().decimaalTeken = nullptr;
    ScriptedMeldingen boxen;
    boxen.verwacht();
    EXPECT_EQ(Get_Decimaal_Teken(), QString());
    ASSERT_EQ(boxen.boxen().size(), 1u);
    EXPECT_TRUE(boxen.boxen()[0].tekst.endsWith(QStringLiteral("Tessvik CODE:#FF4-0")));
}

// ---- Get_Datum_Volgorde -----------------------------------------------------------

struct Datumpatroon {
    const char* patroon;
    std::int16_t volgorde;
};
void PrintTo(const Datumpatroon& d, std::ostream* os) { *os << d.patroon; }

class DatumVolgorde : public Omgeving, public testing::WithParamInterface<Datumpatroon> {};

TEST_P(DatumVolgorde, TheOrderOfTheLongDate)
{
    Patroon(QString::fromUtf8(GetParam().patroon));
    EXPECT_EQ(Get_Datum_Volgorde(), GetParam().volgorde);
}

INSTANTIATE_TEST_SUITE_P(Gevallen, DatumVolgorde,
                         testing::Values(Datumpatroon{"dddd, MMMM d, yyyy", 0}, // the weekday is no day
                                         Datumpatroon{"dddd d MMMM yyyy", 1},
                                         Datumpatroon{"dddd, d. MMMM yyyy", 1},
                                         Datumpatroon{"d 'de' MMMM 'de' yyyy", 1}, // quoted text is literal
                                         Datumpatroon{"yyyy'年'M'月'd'日'dddd", 2},
                                         Datumpatroon{"MM/dd/yy", 0}));

TEST_F(Omgeving, AnEmptyDateOrderIsReportedAndReadsMonthDayYear)
{
    ScriptedMeldingen boxen;
    for (const char* patroon : {"", "dddd MMMM", "'d M y'"}) {
        boxen.verwacht();
        Patroon(QString::fromLatin1(patroon));
        EXPECT_EQ(Get_Locale_Info(34), QString()) << patroon;
        EXPECT_EQ(Get_Datum_Volgorde(), 0) << patroon;
        EXPECT_EQ(boxen.boxen().back().tekst,
                  platform::foutrapportTekst(Taal_Meldingen[0], QStringLiteral("Type mismatch"), QStringLiteral("#FF3-2")));
    }
}

// ---- Check_Tekenset ------------------------------------------------------------

TEST_F(Omgeving, TheSeparatorsSurviveTheRecordFilesCodePage)
{
    Check_Tekenset(); // no box
    EXPECT_EQ(DV_data.txt_testdata, QStringLiteral("\u00BD\u00BE"));
}

} // namespace
