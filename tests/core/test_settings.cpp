// The settings file (load, defaults, save, first start) and the small folder
// and file procedures.

#include "tests/support/Bytes.h"
#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Gebruikersbestanden.h"
#include "core/Fout.h"
#include "core/Mappen.h"
#include "core/RecordBestand.h"
#include "core/Settings.h"
#include "core/Taalbestanden.h"
#include "core/Variabelen.h"
#include "core/Vensters.h"
#include "tests/support/ScriptedMeldingen.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace dv {
namespace {

using test::le32;
using test::leesBytes;
using test::schrijfBytes;

using namespace SettingsLid;
using platform::Antwoord;

class SettingsTest : public testing::Test {
protected:
    void SetUp() override
    {
        AppData_Map = QDir::homePath() + QStringLiteral("/.config");
        Settings_Pad = AppData_Map + QStringLiteral("/Tessvik/dvfset.dat");
        Taal_Map = QDir::homePath() + QStringLiteral("/Documents/Dorvane FOOD/My Language/");
        Programma_Versie = QStringLiteral("2.24");
        ASSERT_TRUE(QDir().mkpath(AppData_Map + QStringLiteral("/Tessvik")));
        ASSERT_TRUE(QDir().mkpath(Taal_Map));
    }

    // The opening of the main window and of the settings dialog, recorded
    // in order together with the number of boxes shown before each.
    void neemOpenenOp(const test::ScriptedMeldingen& meldingen)
    {
        vensters().zet_opener(VensterId::Core, [this, &meldingen](Toon wijze) {
            geopend.push_back({VensterId::Core, wijze, meldingen.boxen().size()});
        });
        vensters().zet_opener(VensterId::Properties, [this, &meldingen](Toon wijze) {
            geopend.push_back({VensterId::Properties, wijze, meldingen.boxen().size()});
        });
    }

    struct Geopend {
        VensterId id;
        Toon wijze;
        std::size_t boxenErvoor;
    };
    std::vector<Geopend> geopend;
};

TEST_F(SettingsTest, FirstStartShowsMainWindowThenMessageThenSettingsDialog)
{
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht(Antwoord::Ok);
    neemOpenenOp(meldingen);

    Laad_Settings();

    ASSERT_EQ(geopend.size(), 2u);
    EXPECT_EQ(geopend[0].id, VensterId::Core);
    EXPECT_EQ(geopend[0].wijze, Toon::Modeloos);
    EXPECT_EQ(geopend[0].boxenErvoor, 0u);
    EXPECT_EQ(geopend[1].id, VensterId::Properties);
    EXPECT_EQ(geopend[1].wijze, Toon::Modaal);
    EXPECT_EQ(geopend[1].boxenErvoor, 1u);

    ASSERT_EQ(meldingen.boxen().size(), 1u);
    const test::Box& box = meldingen.boxen()[0];
    EXPECT_EQ(box.icoon, platform::Icoon::Informatie);
    EXPECT_EQ(box.knoppen, platform::Knoppen::Ok);
    EXPECT_EQ(box.titel, platform::Standaard_Titel());
    EXPECT_EQ(box.tekst, QStringLiteral("The file 'dvfset.dat' has not been found or has been damaged.\r\n"
                                        "Probably this is the first time that you start Dorvane FOOD.\r\n\r\n"
                                        "Press OK to open the settings screen."));

    // Every default in place, the built-in language files written, and no
    // settings file: the dialog's save and the end of start-up write it.
    EXPECT_EQ(Settings[Taalbestand], QStringLiteral("default.dvt"));
    EXPECT_EQ(Settings[Toon_Wizard], QStringLiteral("1"));
    EXPECT_EQ(Settings[Startups], QStringLiteral("0"));
    EXPECT_EQ(Settings[Gereserveerd_27], QStringLiteral("0"));
    for (const char* naam : {"English.dvt", "Nederlands.dvt", "default.dvt"})
        EXPECT_TRUE(QFile::exists(Taal_Map + QString::fromLatin1(naam))) << naam;
    EXPECT_FALSE(QFile::exists(Settings_Pad));
}

TEST_F(SettingsTest, UnusableFileStartsFirstTimeAndUsableOneDoesNot)
{
    QStringList record1(Settings_Leden);
    record1[Taalbestand] = QStringLiteral("English.dvt");
    record1[Toon_Wizard] = QStringLiteral("0");
    const QByteArray heel = Record_Bytes(record1);
    QStringList record2(Settings_Leden);
    record2[Taalbestand] = QStringLiteral("tweede.dvt");

    struct Geval {
        const char* naam;
        bool bestand;
        QByteArray bytes;
        bool eersteStart;
        QString taalbestand; // member 0 after loading (no first start)
        QString wizard;      // member 1
    };
    const Geval gevallen[] = {
        {"missing", false, {}, true, {}, {}},
        {"0 bytes", true, {}, true, {}, {}},
        {"count 0", true, le32(0) + heel.mid(4), true, {}, {}},
        {"count -5", true, le32(-5) + heel.mid(4), true, {}, {}},
        {"cut inside record 1", true, heel.left(4 + 2 + 11 + 1), false, QStringLiteral("English.dvt"), {}},
        {"count 3", true, le32(3) + heel.mid(4) + Record_Bytes(record2).mid(4) + Record_Bytes(record2).mid(4),
         false, QStringLiteral("English.dvt"), QStringLiteral("0")},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Settings.fill(QString());
        geopend.clear();
        QFile::remove(Settings_Pad);
        if (g.bestand) schrijfBytes(Settings_Pad, g.bytes);
        test::ScriptedMeldingen meldingen;
        if (g.eersteStart) meldingen.verwacht(Antwoord::Ok);
        neemOpenenOp(meldingen);

        Laad_Settings();

        EXPECT_EQ(geopend.size(), g.eersteStart ? 2u : 0u);
        if (g.bestand) {
            EXPECT_EQ(leesBytes(Settings_Pad), g.bytes) << "the file is left as it was";
        }
        if (!g.eersteStart) {
            EXPECT_EQ(Settings[Taalbestand], g.taalbestand);
            EXPECT_EQ(Settings[Toon_Wizard], g.wizard);
            EXPECT_EQ(Settings[Startups], QString());
        }
    }
}

TEST_F(SettingsTest, FifoIsNoFileForAnyReader)
{
    // Opening a FIFO waits for a writer forever: a reader that does so ends
    // this test by the alarm instead of hanging.
    alarm(30);
    const auto fifo = [](const QString& p) {
        EXPECT_EQ(mkfifo(QFile::encodeName(p).constData(), 0600), 0) << p.toStdString();
        return p;
    };

    fifo(Settings_Pad);
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht(Antwoord::Ok);
    neemOpenenOp(meldingen);
    Laad_Settings();
    EXPECT_EQ(geopend.size(), 2u) << "an unreadable settings file: the first start";

    const QString taal = fifo(Taal_Map + QStringLiteral("fifo.dvt"));
    const auto tabel = Taal;
    Laad_Taalbestand(taal);
    EXPECT_EQ(Taal, tabel);
    EXPECT_EQ(Taalbestand_Versie(taal), QStringLiteral("0"));

    const QString gebruiker = QDir::homePath() + QStringLiteral("/Jan/");
    ASSERT_TRUE(QDir().mkpath(gebruiker));
    const QString dat = fifo(gebruiker + QStringLiteral("Custom.dat"));
    EXPECT_FALSE(Bestand_Bestaat(dat));
    EXPECT_EQ(Lees_Record(dat, 1).status, LeesStatus::Onleesbaar);
    EXPECT_THROW(Lees_Record_Of_Fout(dat, 1), Fout);
    DV_data.Custom_list = {QStringLiteral("kept")};
    Laad_Custom_List(dat);
    Laad_Favo_List(dat);
    EXPECT_EQ(DV_data.Custom_list, QStringList{QStringLiteral("kept")});
    Profiel[ProfielLid::Name] = QStringLiteral("Jan");
    Laad_Profiel(dat);
    EXPECT_EQ(Profiel[ProfielLid::Name], QStringLiteral("Jan"));
    Laad_Dag(dat, QStringLiteral("Custom.dat"));
    EXPECT_TRUE(DV_data.DV_bestand.isEmpty());
    alarm(0);
}

TEST_F(SettingsTest, SaveAfterReadingThreeRecordsWritesOneAndKeepsReservedMembers)
{
    QStringList record1(Settings_Leden);
    record1[Taalbestand] = QStringLiteral("English.dvt");
    for (int k = 3; k <= 12; ++k) record1[k] = QStringLiteral("r%1").arg(k);
    for (int k = 29; k <= 50; ++k) record1[k] = QStringLiteral("other program \u00BD %1").arg(k);
    record1[Toon_Wizard] = QStringLiteral(" ");
    const QByteArray heel = Record_Bytes(record1);
    schrijfBytes(Settings_Pad, le32(3) + heel.mid(4) + heel.mid(4) + heel.mid(4));
    schrijfBytes(Taal_Map + QStringLiteral("English.dvt"), Record_Bytes({QStringLiteral("x")}));

    Laad_Settings();
    Default_Settings();
    EXPECT_EQ(Settings[Toon_Wizard], QStringLiteral(" ")) << "a blank is not empty";
    EXPECT_EQ(Settings[Taalbestand], QStringLiteral("English.dvt"));
    Bewaar_Settings();

    QStringList verwacht = record1;
    for (const auto& [k, standaard] : std::initializer_list<std::pair<int, const char*>>{
             {Toon_Profiel, "1"}, {Startups, "0"}, {Maatsysteem, "0"}, {Eigen_Map, "0"}, {Gewichtseenheid, "0"},
             {Voedingsserver, "0"}, {Direct_Toepassen, "1"}, {Export_Sluiten, "1"}, {Alle_Schermen, "0"},
             {Internet_Zoeken, "1"}, {Internet_Toevoegen, "1"}, {Opdrachten, "0"}, {Toevoegingen, "0"},
             {Gereserveerd_27, "0"}, {Toon_Help, "1"}})
        verwacht[k] = QString::fromLatin1(standaard);
    EXPECT_EQ(leesBytes(Settings_Pad), Record_Bytes(verwacht));
}

TEST_F(SettingsTest, LanguageFileThatIsMissingOrNoPlainNameFallsBackToDefault)
{
    schrijfBytes(Taal_Map + QStringLiteral("Nederlands.dvt"), Record_Bytes({QStringLiteral("x")}));
    // A file that exists, but outside the language folder.
    schrijfBytes(Taal_Map + QStringLiteral("../x.dvt"), Record_Bytes({QStringLiteral("x")}));
    struct Geval {
        QString gegeven;
        QString daarna;
    };
    const Geval gevallen[] = {
        {QStringLiteral("Nederlands.dvt"), QStringLiteral("Nederlands.dvt")},
        {QStringLiteral("Weg.dvt"), QStringLiteral("default.dvt")},
        {QStringLiteral("../x.dvt"), QStringLiteral("default.dvt")},
        {Taal_Map + QStringLiteral("Nederlands.dvt"), QStringLiteral("default.dvt")},
        {QStringLiteral("default.dvt"), QStringLiteral("default.dvt")}, // even when it is missing
        {QString(), QStringLiteral("default.dvt")},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.gegeven.toStdString());
        Settings.fill(QString());
        Settings[Taalbestand] = g.gegeven;
        Default_Settings();
        EXPECT_EQ(Settings[Taalbestand], g.daarna);
    }
}

TEST_F(SettingsTest, FailedSaveIsReportedAndKeepsOldFile)
{
    Settings[Taalbestand] = QStringLiteral("default.dvt");
    Bewaar_Settings();
    const QByteArray oud = leesBytes(Settings_Pad);
    ASSERT_EQ(oud.size(), 117);

    Settings[Printer] = QString(65536, u'p');
    {
        test::ScriptedMeldingen meldingen;
        meldingen.verwacht();
        Bewaar_Settings();
        ASSERT_EQ(meldingen.boxen().size(), 1u);
        EXPECT_EQ(meldingen.boxen()[0].icoon, platform::Icoon::Geen);
        EXPECT_TRUE(meldingen.boxen()[0].tekst.endsWith(Foutomschrijving::Tekst_Te_Lang +
                                                        QStringLiteral("\r\nTessvik CODE:#FF1-0")));
    }
    EXPECT_EQ(leesBytes(Settings_Pad), oud);
    EXPECT_EQ(Settings[Printer].size(), 65536) << "memory unchanged";

    Settings[Printer].clear();
    Settings_Pad = QDir::homePath() + QStringLiteral("/nergens/dvfset.dat");
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht();
    Bewaar_Settings();
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_TRUE(meldingen.boxen()[0].tekst.endsWith(QStringLiteral("Tessvik CODE:#FF1-0")));
}

// A change of the settings that cannot be written is taken back whole: the
// members are what the file holds, and the caller learns it failed.
TEST_F(SettingsTest, AChangeThatCannotBeWrittenIsTakenBack)
{
    Settings[Taalbestand] = QStringLiteral("default.dvt");
    ASSERT_TRUE(Bewaar_Settings());
    const auto voor = Settings;
    const QByteArray oud = leesBytes(Settings_Pad);
    {
        test::ScriptedMeldingen meldingen;
        meldingen.verwacht();
        EXPECT_FALSE(Wijzig_Settings([] {
            Settings[Startups] = QStringLiteral("9");
            Settings[Printer] = QString(65536, u'p');
        }));
        ASSERT_EQ(meldingen.boxen().size(), 1u);
        EXPECT_TRUE(meldingen.boxen()[0].tekst.endsWith(QStringLiteral("Tessvik CODE:#FF1-0")));
    }
    EXPECT_EQ(Settings, voor);
    EXPECT_EQ(leesBytes(Settings_Pad), oud);

    EXPECT_TRUE(Wijzig_Settings([] { Settings[Startups] = QStringLiteral("9"); }));
    EXPECT_EQ(Settings[Startups], QStringLiteral("9"));
    EXPECT_EQ(Lees_Record(Settings_Pad, Settings_Leden).leden.value(Startups), QStringLiteral("9"));
}

TEST(Mappen, MaakMapWithAndWithoutTrailingSlash)
{
    const QString basis = QDir::homePath();
    EXPECT_TRUE(Maak_Map(basis + QStringLiteral("/a/b/c")));
    EXPECT_TRUE(QDir(basis + QStringLiteral("/a/b/c")).exists());
    EXPECT_TRUE(Maak_Map(basis + QStringLiteral("/d/e/")));
    EXPECT_TRUE(QDir(basis + QStringLiteral("/d/e")).exists());
    EXPECT_TRUE(Maak_Map(basis + QStringLiteral("/a/b/c/"))) << "an existing folder counts as made";

    schrijfBytes(basis + QStringLiteral("/bestand"), "x");
    EXPECT_FALSE(Maak_Map(basis + QStringLiteral("/bestand/f")));
    EXPECT_FALSE(Maak_Map(QString()));
}

TEST(Mappen, BestandBestaatOnlyForReadableFiles)
{
    const QString basis = QDir::homePath();
    schrijfBytes(basis + QStringLiteral("/leeg"), {});
    schrijfBytes(basis + QStringLiteral("/vol"), "x");
    EXPECT_TRUE(Bestand_Bestaat(basis + QStringLiteral("/leeg")));
    EXPECT_TRUE(Bestand_Bestaat(basis + QStringLiteral("/vol")));
    EXPECT_FALSE(Bestand_Bestaat(basis));
    EXPECT_FALSE(Bestand_Bestaat(basis + u'/'));
    EXPECT_FALSE(Bestand_Bestaat(QString()));
    EXPECT_FALSE(Bestand_Bestaat(basis + QStringLiteral("/nergens")));
}

TEST(Mappen, BestandBestaatFalseForUnreadableFile)
{
    if (geteuid() == 0) GTEST_SKIP() << "root reads any file";
    const QString pad = QDir::homePath() + QStringLiteral("/geheim");
    schrijfBytes(pad, "x");
    ASSERT_TRUE(QFile::setPermissions(pad, QFileDevice::Permissions()));
    EXPECT_FALSE(Bestand_Bestaat(pad));
}

TEST(Mappen, VeiligeNaamIsOnePlainComponent)
{
    for (const QString& naam : {QStringLiteral("Jan"), QStringLiteral("Jan de Vries"), QStringLiteral("..Jan"),
                                QStringLiteral("Zo\u00EB"), QStringLiteral("20240101.dvf")})
        EXPECT_TRUE(Is_Veilige_Naam(naam)) << naam.toStdString();
    for (const QString& naam : {QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("a/b"),
                                QStringLiteral("a\\b"), QStringLiteral("/"), QStringLiteral("a\nb"),
                                QStringLiteral("a\tb"), QStringLiteral("a\u0085b")})
        EXPECT_FALSE(Is_Veilige_Naam(naam)) << naam.toStdString();
}

TEST(Mappen, SpecialFoldersLieInTheHomeFolder)
{
    for (int id : {26, 5}) {
        const QString pad = Get_SpecialFolder(id);
        EXPECT_TRUE(pad.startsWith(QDir::homePath())) << id << ' ' << pad.toStdString();
        EXPECT_FALSE(pad.endsWith(u'/'));
    }
    EXPECT_EQ(Get_SpecialFolder(99), QString());
}

} // namespace
} // namespace dv
