// What the two users' windows share: the list of users from the users folder,
// the test of a new user's name and the name of a new day file.

#include "UsersTest.h"

#include "core/Shell.h"
#include "core/Taalbestanden.h"
#include "users/Gebruikers.h"

#include <QFile>

namespace dv {
namespace {

using test::Maak_Gebruiker;
using test::Standaardprofiel;

TEST(Gebruikersnaam, RefusesWhatCannotNameOneFolder)
{
    const struct {
        const char* naam;
        bool goed;
    } gevallen[] = {
        {"Anna", true},      {"Jan de Vries", true}, {"J.P. Smit", true}, {"Zoë", true},
        {"", false},         {"   ", false},         {".", false},        {"..", false},
        {"a/b", false},      {"a\\b", false},        {"a\tb", false},     {" Anna", false},
        {"Anna ", false},    {".Anna", false},       {"Anna.", false},    {"\u0100nna", false},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(Is_Geldige_Gebruikersnaam(QString::fromUtf8(g.naam)), g.goed) << g.naam;
}

TEST(Dagbestandsnaam, DigitsOfTheMomentWithSecondsWithoutLeadingZero)
{
    EXPECT_EQ(Dagbestandsnaam(QDateTime(QDate(2024, 3, 15), QTime(9, 5, 7))), u"1503202409057.dvf");
    EXPECT_EQ(Dagbestandsnaam(QDateTime(QDate(2024, 12, 1), QTime(23, 59, 42))), u"01122024235942.dvf");
}

TEST(Dagbestandsnaam, ASecondDayInTheSameSecondTakesTheNextFreeSecond)
{
    const QString map = QDir::homePath() + QStringLiteral("/Files/");
    QDir().mkpath(map);
    const QDateTime moment(QDate(2024, 12, 31), QTime(23, 59, 59));
    EXPECT_EQ(Nieuwe_Dagbestandsnaam(moment, map), u"311220242359" "59.dvf");
    for (const char* bezet : {"31122024235959.dvf", "010120250000" "0.dvf"}) {
        QFile f(map + QString::fromLatin1(bezet));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Past midnight and the new year, and past the name already taken there.
    EXPECT_EQ(Nieuwe_Dagbestandsnaam(moment, map), u"010120250000" "1.dvf");
}

class GebruikerslijstTest : public test::UsersTest {};

TEST_F(GebruikerslijstTest, FolderListIsAlphabeticalFullPathsOfPlainNames)
{
    for (const char* map : {"bert", "Anna", "carl", ".verborgen", "slecht\x01naam"})
        QDir().mkpath(Gebruikers_Map + QString::fromLatin1(map));
    QFile(Gebruikers_Map + QStringLiteral("los.txt")).open(QIODevice::WriteOnly);
    DV_data.lst_data_dir.Path = Gebruikers_Map;
    DV_data.lst_data_dir.Refresh();
    EXPECT_EQ(DV_data.lst_data_dir.lijst,
              QStringList({Gebruikers_Map + "Anna", Gebruikers_Map + "bert", Gebruikers_Map + "carl"}));
}

TEST_F(GebruikerslijstTest, UsersAreTheFoldersWithAProfileDamagedProfilesReportedAndSkipped)
{
    Maak_Gebruiker(QStringLiteral("Anna"), Standaardprofiel(QStringLiteral("Anna")));
    QDir().mkpath(Gebruikers_Map + QStringLiteral("Carl/Profile"));
    {
        QFile kapot(Gebruikers_Map + QStringLiteral("Carl/Profile/Profile.usr"));
        ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
        kapot.write(QByteArray("\x01\x00\x00\x00\x10\x00" "Ca", 8)); // cut short
    }
    QDir().mkpath(Gebruikers_Map + QStringLiteral("Geen profiel"));
    Maak_Gebruiker(QStringLiteral("Dirk"), Standaardprofiel(QStringLiteral("Dirk")));
    Maak_Gebruiker(QStringLiteral("Eva2"), Standaardprofiel(QStringLiteral("Eva"))); // a renamed folder

    test::ScriptedMeldingen meldingen;
    meldingen.verwacht();
    EXPECT_EQ(Lees_Gebruikers(QStringLiteral("#F2-8")), QStringList({"Anna", "Dirk", "Eva2"}));
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_TRUE(meldingen.boxen()[0].tekst.endsWith(u"Tessvik CODE:#F2-8")) << meldingen.boxen()[0].tekst.toStdString();
}

// The folder's name is judged, never the name its profile stores: a folder
// whose profile stores no name or one with "/" is a user; a folder whose name
// holds a control character or a character outside Windows-1252 is none.
TEST_F(GebruikerslijstTest, TheFolderNameDecidesNotTheStoredName)
{
    Maak_Gebruiker(QStringLiteral("Anna"), Standaardprofiel(QString()));
    Maak_Gebruiker(QStringLiteral("Bert"), Standaardprofiel(QStringLiteral("a/b")));
    Maak_Gebruiker(QStringLiteral("Carl"), Standaardprofiel(QStringLiteral("..")));
    Maak_Gebruiker(QStringLiteral("Zo\u00eb"), Standaardprofiel(QStringLiteral("Zoe")));
    Maak_Gebruiker(QStringLiteral("Dirk\x01"), Standaardprofiel(QStringLiteral("Dirk")));
    Maak_Gebruiker(QStringLiteral("\u03a9mega"), Standaardprofiel(QStringLiteral("Omega")));
    Maak_Gebruiker(QStringLiteral("Eva\u0100"), Standaardprofiel(QStringLiteral("Eva")));
    ASSERT_TRUE(QDir(Gebruikers_Map + QStringLiteral("\u03a9mega/Profile")).exists());

    test::ScriptedMeldingen meldingen;
    EXPECT_EQ(Lees_Gebruikers(QStringLiteral("#F2-8")), QStringList({"Anna", "Bert", "Carl", QStringLiteral("Zo\u00eb")}));
    EXPECT_TRUE(meldingen.boxen().empty());
}

// The day's weekday, the long date and the help follow the language whose
// texts are loaded, not the file the settings name: a named file that fails
// to load leaves the texts, and with them the names, of the one before.
class TaalInGebruikTest : public test::UsersTest {};

TEST_F(TaalInGebruikTest, NamesOfDaysAndMonthsFollowTheLanguageLoadedNotTheOneNamed)
{
    Help_Map = QDir::homePath() + QStringLiteral("/Help/");
    for (const char* taal : {"en", "nl"}) {
        QDir().mkpath(Help_Map + QLatin1String(taal));
        QFile pagina(Help_Map + QLatin1String(taal) + QStringLiteral("/index.html"));
        ASSERT_TRUE(pagina.open(QIODevice::WriteOnly));
    }
    const QDate zondag(2024, 3, 17);
    struct Geval {
        const char* geladen;
        const char* genoemd; // in the settings; its file is damaged
        const char *weekdag, *datum, *help;
    };
    for (const Geval& g : {Geval{"Nederlands.dvt", "English.dvt", "zondag", "17 maart 2024", "nl/index.html"},
                           Geval{"English.dvt", "Nederlands.dvt", "Sunday", "17 March 2024", "en/index.html"}}) {
        SCOPED_TRACE(g.geladen);
        Check_Taal_Bestanden();
        Laad_Taalbestand(Taal_Map + QLatin1String(g.geladen));
        QFile kapot(Taal_Map + QLatin1String(g.genoemd));
        ASSERT_TRUE(kapot.open(QIODevice::WriteOnly | QIODevice::Truncate));
        kapot.close();
        Settings[SettingsLid::Taalbestand] = QLatin1String(g.genoemd);
        test::ScriptedMeldingen meldingen;
        meldingen.verwacht();
        Laad_Taalbestand(Taal_Map + Settings[SettingsLid::Taalbestand]);
        ASSERT_EQ(meldingen.boxen().size(), 1u) << "the damaged file is reported";
        EXPECT_EQ(Weekdag_Van(zondag).toStdString(), g.weekdag);
        EXPECT_EQ(Lange_Datum(zondag).toStdString(), g.datum);
        EXPECT_TRUE(Help_Pagina().endsWith(QLatin1String(g.help))) << Help_Pagina().toStdString();
        ASSERT_TRUE(QFile::remove(Taal_Map + QLatin1String(g.genoemd)));
    }
}

} // namespace
} // namespace dv
