// The main window's start-up: the first start's sequence of windows, a later
// start that asks nothing, the start count, the wizard, the users folder, the
// chosen language, and the built-in language files of an earlier build
// brought up to date.

#include "DV_CoreTest.h"

#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Gebruikersbestanden.h"
#include "core/Getallen.h"
#include "core/RecordBestand.h"
#include "platform/Foutrapport.h"
#include "platform/Sluitkanaal.h"
#include "platform/ui/Opbouw.h"
#include "shell/Dialogen.h"
#include "summary/Uittrekselpanelen.h"
#include "tests/support/Bytes.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/Schermteksten.h"
#include "tests/support/ScriptedMeldingen.h"
#include "shell/Plaatjes.h"

#include <QDir>
#include <QFile>
#include <QLabel>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace dv {
namespace {

using namespace SettingsLid;
using platform::Antwoord;
using platform::Icoon;
using platform::Knoppen;
using test::Andere_Teksten;
using test::Menu_Actie_Tekst;
using test::Nieuwere_Items;
using test::Schrijf_Oud_Taalbestand;
using test::StartTest;

// ---- Start-up -------------------------------------------------------------------

TEST_F(StartTest, FirstStartRunsSplashMainWindowMessageSettingsDialogAndWizardInOrder)
{
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht(Antwoord::Ok);
    DV_Core core;
    std::vector<std::string> volgorde;
    // The dialogs do not really open: each opener only records its name in volgorde and checks the
    // state at that moment, so the order of windows can be compared after Form_Load returns.
    vensters().zet_opener(VensterId::Properties, [&](Toon wijze) {
        volgorde.push_back("settings");
        EXPECT_EQ(wijze, Toon::Modaal);
        EXPECT_TRUE(core.isVisible());
        // The scripted box must already have been shown and answered with Ok when the settings
        // dialog opens, so the message comes first.
        EXPECT_EQ(meldingen.boxen().size(), 1u) << "the information message comes before the settings dialog";
    });
    vensters().zet_opener(VensterId::Wizzard, [&](Toon wijze) {
        volgorde.push_back("wizard");
        // The wizard opens with the window fully built: title, status bar and disabled buttons 8
        // and 4 are all in place.
        EXPECT_EQ(wijze, Toon::Modaal);
        // Texts, commands and status bar are set by then.
        EXPECT_EQ(core.windowTitle(), QStringLiteral("Dorvane FOOD"));
        EXPECT_EQ(core.findChild<QLabel*>(QStringLiteral("StatusBar_1"))->text(), QStringLiteral("Dorvane FOOD 2.24"));
        EXPECT_FALSE(test::Knop(core, 8)->isEnabled());
        EXPECT_FALSE(test::Knop(core, 4)->isEnabled());
        // While the wizard is open the settings file does not exist yet; it is written only after
        // the wizard returns.
        EXPECT_FALSE(QFile::exists(settingsPad)) << "the settings are written after the wizard";
    });
    // wachter catches the splash when it appears. Calling its Timer1_Timer handler directly ends
    // it at once, so the start goes on without waiting for a real timer.
    wachter.bij("DV_popup", [&](QWidget& splash) {
        volgorde.push_back("splash");
        EXPECT_FALSE(core.isVisible()) << "the main window shows after the splash";
        // The splash has no parent widget: it is a top-level window of its own.
        EXPECT_EQ(splash.parentWidget(), nullptr);
        static_cast<DV_popup&>(splash).Timer1_Timer();
    });

    core.Form_Load();

    EXPECT_EQ(volgorde, (std::vector<std::string>{"splash", "settings", "wizard"}));
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    const test::Box& box = meldingen.boxen()[0];
    EXPECT_EQ(box.icoon, Icoon::Informatie);
    EXPECT_EQ(box.knoppen, Knoppen::Ok);
    EXPECT_EQ(box.titel, platform::Standaard_Titel());
    EXPECT_EQ(box.tekst, QStringLiteral("The file 'dvfset.dat' has not been found or has been damaged.\r\n"
                                        "Probably this is the first time that you start Dorvane FOOD.\r\n\r\n"
                                        "Press OK to open the settings screen."));
    // A first start counts as start number 1, read back from the written file.
    EXPECT_EQ(Gelezen_Settings()[Startups], QStringLiteral("1"));

    // The settings file byte for byte: the count 1, then the 51 members, each
    // a 16-bit length and its text: the defaults, with the first start counted.
    QByteArray verwacht = test::le32(1);
    // Every one of the Settings_Leden members is written. Those not listed in gevallen are
    // expected as empty texts.
    for (int k = 0; k < Settings_Leden; ++k) {
        // The map is static, so it is built once and not on each pass of the loop.
        static const std::map<int, QByteArray> gevuld = {
            {Taalbestand, "default.dvt"}, {Toon_Wizard, "1"},      {Toon_Profiel, "1"},     {Startups, "1"},
            {Maatsysteem, "0"},           {Eigen_Map, "0"},        {Gewichtseenheid, "0"},  {Voedingsserver, "0"},
            {Direct_Toepassen, "1"},      {Export_Sluiten, "1"},   {Alle_Schermen, "0"},    {Internet_Zoeken, "1"},
            {Internet_Toevoegen, "1"},    {Opdrachten, "0"},       {Toevoegingen, "0"},     {Gereserveerd_27, "0"},
            {Toon_Help, "1"}};
        const auto it = gevuld.find(k);
        const QByteArray tekst = it == gevuld.end() ? QByteArray() : it->second;
        // The 16-bit little-endian length is built as one char plus a zero byte, which holds
        // because every text here is under 256 bytes. For example "default.dvt" gives 0B 00 and
        // then its 11 bytes, and an empty member gives 00 00.
        verwacht += char(tekst.size()) + QByteArray(1, '\0') + tekst;
    }
    // Comparing as hex makes a mismatch readable byte by byte.
    EXPECT_EQ(test::leesBytes(settingsPad).toHex(), verwacht.toHex());

    // The paths and folders of the run.
    const QString documenten = Get_SpecialFolder(5);
    EXPECT_EQ(Programma_Map, programmaMap);
    EXPECT_EQ(Settings_Pad, settingsPad);
    EXPECT_EQ(Gebruikers_Map, documenten + QStringLiteral("/Dorvane FOOD/My Users/"));
    EXPECT_EQ(Rapporten_Map, documenten + QStringLiteral("/Dorvane FOOD/My Reports/"));
    EXPECT_EQ(Taal_Map, documenten + QStringLiteral("/Dorvane FOOD/My Language/"));
    EXPECT_EQ(Help_Map, programmaMap + QStringLiteral("Help/"));
    // All three user folders are created under the documents folder.
    for (const QString& map : {Gebruikers_Map, Rapporten_Map, Taal_Map}) EXPECT_TRUE(QDir(map).exists()) << map.toStdString();
    // The built-in language files are copied into the language folder on a first start.
    for (const char* taal : {"default.dvt", "English.dvt", "Nederlands.dvt"})
        EXPECT_TRUE(QFile::exists(Taal_Map + QString::fromLatin1(taal))) << taal;
    EXPECT_EQ(Programma_Versie, QStringLiteral("2.24"));
    EXPECT_EQ(Max_Consumpties, 50);
    EXPECT_EQ(Max_Notities, 5000);
    // EXPECT_FLOAT_EQ allows a few ULPs of difference, so the factors need not match bit for bit.
    EXPECT_FLOAT_EQ(Kg_Pond_Factor, 2.2046225f);
    EXPECT_FLOAT_EQ(Gram_Oz_Factor, 0.035273962f);
    EXPECT_EQ(Decimaal_Teken_Start, QStringLiteral("."));
    EXPECT_TRUE(core.isVisible());
    EXPECT_TRUE(core.Luistert_Naar_Updater());
    // The layout table was computed from the main window.
    EXPECT_EQ(Indeling(Scherm::Vochtend).Left, core.Buitenbreedte() - 5900);
    EXPECT_GT(core.Snelbalk_Top(), 0);
    // The lists' height is what remains below the quick bar after 920 and 740 more. An outer
    // height of 9000 with the bar at 500 gives 6840.
    EXPECT_EQ(Indeling(Scherm::Lijsten).Height, core.Buitenhoogte() - core.Snelbalk_Top() - 920 - 740);
}

TEST_F(StartTest, LaterStartCountsTheStartAndWritesTheSettingsWithoutAskingAnything)
{
    // Only three members are written; with Toon_Wizard at "0" the start must open neither the
    // wizard nor the settings dialog.
    Schrijf_Settings({{Startups, "41"}, {Toon_Wizard, "0"}, {Opdrachten, "3"}});
    DV_Core core;
    bool wizard = false;
    vensters().zet_opener(VensterId::Properties, [](Toon) { ADD_FAILURE() << "no settings dialog on a later start"; });
    vensters().zet_opener(VensterId::Wizzard, [&](Toon) { wizard = true; });

    core.Form_Load();

    EXPECT_FALSE(wizard);
    // The splash is the only window the watcher saw, so no message box or dialog came up.
    EXPECT_EQ(wachter.gezien, QStringList{QStringLiteral("DV_popup")});
    const QStringList opgeslagen = Gelezen_Settings();
    EXPECT_EQ(opgeslagen[Startups], QStringLiteral("42"));
    EXPECT_EQ(opgeslagen[Opdrachten], QStringLiteral("3"));
    // Members the file left empty come back as their defaults when the settings are written again.
    EXPECT_EQ(opgeslagen[Maatsysteem], QStringLiteral("0")) << "the defaults fill what the file left empty";
    EXPECT_EQ(core.findChild<QAction*>(QStringLiteral("mnu_bestand"))->text(), QStringLiteral("File"));
}

TEST_F(StartTest, StartCountReadsLeadingDigitsOnly)
{
    // Only leading digits count. "" and "x" read as 0 and become 1, "7 starts" becomes 8, and the
    // largest 64-bit value stays as it is rather than wrapping.
    for (const auto& [oud, nieuw] : std::vector<std::pair<const char*, const char*>>{
             {"", "1"}, {"7 starts", "8"}, {"x", "1"}, {"9223372036854775807", "9223372036854775807"}}) {
        // The globals are reset each pass, so every case starts from its own settings file.
        Variabelen_Herstellen();
        Schrijf_Settings({{Startups, oud}});
        DV_Core core;
        core.Form_Load();
        EXPECT_EQ(Gelezen_Settings()[Startups], QString::fromLatin1(nieuw)) << oud;
    }
}

TEST_F(StartTest, WizardComesWhenTheSettingsAskForIt)
{
    // With Toon_Wizard at "1" a later start opens the wizard, exactly once.
    Schrijf_Settings({{Toon_Wizard, "1"}});
    DV_Core core;
    int wizard = 0;
    vensters().zet_opener(VensterId::Wizzard, [&](Toon) { ++wizard; });
    core.Form_Load();
    EXPECT_EQ(wizard, 1);
}

TEST_F(StartTest, UsersFolderOfTheUsersChoice)
{
    struct Geval {
        const char* eigen;
        const char* pad;
        bool eigenMap;
    };
    const QString eigen = QDir::homePath() + QStringLiteral("/Eigen gebruikers/");
    // Only Eigen_Map "1" together with a non-empty path selects the user's folder. "0", "ja", or
    // "1" with an empty path all fall back to the standard folder.
    for (const Geval& g : {Geval{"1", "set", true}, Geval{"0", "set", false}, Geval{"ja", "set", false},
                           Geval{"1", "", false}}) {
        Variabelen_Herstellen();
        // *g.pad is non-zero only for "set", so only those cases write the folder path.
        Schrijf_Settings({{Eigen_Map, g.eigen}, {Map_Pad, *g.pad ? eigen.toUtf8().constData() : ""}});
        DV_Core core;
        core.Form_Load();
        const QString standaard = Get_SpecialFolder(5) + QStringLiteral("/Dorvane FOOD/My Users/");
        EXPECT_EQ(Gebruikers_Map, g.eigenMap ? eigen : standaard) << g.eigen << " " << g.pad;
        // The standard users folder is created in every case, even when the user's own folder is
        // used.
        EXPECT_TRUE(QDir(standaard).exists()) << "the standard users folder is made all the same";
    }
}

TEST_F(StartTest, ChosenLanguageIsLoadedAndApplied)
{
    Schrijf_Settings({{Taalbestand, "Nederlands.dvt"}});
    // The language files of an earlier start.
    Programma_Versie = QStringLiteral("2.24");
    Taal_Map = Get_SpecialFolder(5) + QStringLiteral("/Dorvane FOOD/My Language/");
    Maak_Map(Taal_Map);
    Check_Taal_Bestanden();
    // The language table is emptied, so the texts found afterwards come from what Form_Load loads.
    Taal_Leegmaken();
    DV_Core core;
    core.Form_Load();
    EXPECT_EQ(Menu_Actie_Tekst(core, "mnu_bestand"), Taal_Core[0]);
    // The menu text differs from the English "File", which proves the Dutch file was applied and
    // not the defaults.
    EXPECT_NE(Taal_Core[0], QStringLiteral("File"));
    EXPECT_EQ(core.windowTitle(), QStringLiteral("Dorvane FOOD"));
    // Qt's own standard button texts are translated along with the program's texts.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&No"), QStringLiteral("&Nee")) << "Qt's own texts too";
}

// A start with the built-in language files that an earlier build of this
// version left brings them up to date before the chosen one is loaded: the
// files hold the texts added since, in their own language, and keep a text
// their user edited, which the menu shows.
TEST_F(StartTest, StartBringsOldBuiltInLanguageFilesUpToDateAndKeepsAnEditedText)
{
    Schrijf_Settings({{Taalbestand, "Nederlands.dvt"}});
    Taal_Map = Get_SpecialFolder(5) + QStringLiteral("/Dorvane FOOD/My Language/");
    Maak_Map(Taal_Map);
    const QString bewerkt = QStringLiteral("Bestandje");
    // The three built-in files are written as an earlier build left them. The Dutch one has
    // Taal_Core[0] edited by the user, through the callback.
    Schrijf_Oud_Taalbestand(Taal_Map + QStringLiteral("English.dvt"), Engelse_Teksten());
    Schrijf_Oud_Taalbestand(Taal_Map + QStringLiteral("default.dvt"), Engelse_Teksten());
    Schrijf_Oud_Taalbestand(Taal_Map + QStringLiteral("Nederlands.dvt"), Nederlandse_Teksten(),
                            [&] { Taal_Core[0] = bewerkt; });
    DV_Core core;
    core.Form_Load();

    TaalTabel nederlands = Nederlandse_Teksten();
    // Taal_Core[0] sits at section 2, item 0 of the table, so the expected Dutch table takes the
    // edit there.
    nederlands[2][0] = bewerkt;
    // Andere_Teksten lists each text where the loaded table differs from the expected one; an
    // empty list means they match.
    const QStringList anders = Andere_Teksten(nederlands);
    EXPECT_TRUE(anders.isEmpty()) << anders.join(u'\n').toStdString();
    EXPECT_EQ(Menu_Actie_Tekst(core, "mnu_bestand"), bewerkt);
    using Bestand = std::pair<const char*, const TaalTabel*>;
    for (const auto& [naam, teksten] : {Bestand{"English.dvt", &Engelse_Teksten()},
                                        Bestand{"default.dvt", &Engelse_Teksten()},
                                        Bestand{"Nederlands.dvt", &nederlands}}) {
        SCOPED_TRACE(naam);
        // Each file is read back from disk with Taal_Aantal_Secties members, to check what the
        // start wrote.
        const RecordLezing lezing = Lees_Record(Taal_Map + QLatin1String(naam), Taal_Aantal_Secties);
        ASSERT_EQ(lezing.status, LeesStatus::Ok);
        for (const auto& [s, e] : Nieuwere_Items)
            EXPECT_EQ(lezing.leden[s].split(Item_Einde).value(e), (*teksten)[s][e]) << s << '.' << e;
        // Section 2, item 0 shows that the English files keep the built-in text and the Dutch file
        // keeps the user's edit.
        EXPECT_EQ(lezing.leden[2].split(Item_Einde).value(0), (*teksten)[2][0]);
    }
}

} // namespace
} // namespace dv
