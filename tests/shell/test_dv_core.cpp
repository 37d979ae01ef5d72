// The main window: the start-up sequence (first and later starts), the close
// question by every way of closing (the updater's channel included), the
// menus and toolbars as built, their states, the commands with their
// messages, the quick-screen sets and the texts.

#include "HoofdvensterTest.h"

#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Gebruikersbestanden.h"
#include "core/Getallen.h"
#include "core/Menustatus.h"
#include "core/OpenDag.h"
#include "core/RecordBestand.h"
#include "foods/Registreer.h"
#include "meals/Registreer.h"
#include "platform/Foutrapport.h"
#include "platform/Openen.h"
#include "platform/Sluitkanaal.h"
#include "platform/ui/Opbouw.h"
#include "shell/Dialogen.h"
#include "summary/Registreer.h"
#include "summary/Uittrekselpanelen.h"
#include "tests/support/Bytes.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/Schermteksten.h"
#include "tests/support/ScriptedMeldingen.h"
#include "trends/Registreer.h"
#include "shell/Plaatjes.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSessionManager>
#include <QStatusBar>
#include <QTabBar>
#include <QThread>
#include <QToolBar>
#include <QTreeWidget>
#include <QWindow>
#include <QtTest/QTest>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace dv {
namespace {

using namespace SettingsLid;
using platform::Antwoord;
using platform::Icoon;
using platform::Knoppen;

const QString CRLF = QStringLiteral("\r\n");

QString Menu_Actie_Tekst(const DV_Core& core, const char* naam) { return test::Menu_Actie(core, naam)->text(); }

// Deletes the windows that closed (they go with deleteLater).
void Opruimen() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// ---- Start-up -------------------------------------------------------------------

class StartTest : public test::HoofdvensterTest {
protected:
    void SetUp() override
    {
        HoofdvensterTest::SetUp();
        settingsPad = QDir::homePath() + QStringLiteral("/.config/Tessvik/dvfset.dat");
    }

    // A settings file of an earlier start.
    void Schrijf_Settings(std::initializer_list<std::pair<int, const char*>> leden)
    {
        QStringList record(Settings_Leden, QString());
        record[Taalbestand] = QStringLiteral("English.dvt");
        record[Toon_Wizard] = QStringLiteral("0");
        record[Startups] = QStringLiteral("41");
        record[Toon_Help] = QStringLiteral("1");
        for (const auto& [lid, waarde] : leden) record[lid] = QString::fromUtf8(waarde);
        QDir().mkpath(QFileInfo(settingsPad).path());
        Schrijf_Record(settingsPad, record);
    }

    QStringList Gelezen_Settings()
    {
        const RecordLezing lezing = Lees_Record(settingsPad, Settings_Leden);
        EXPECT_EQ(lezing.status, LeesStatus::Ok);
        return lezing.leden;
    }

    QString settingsPad;
    test::Modaalwachter wachter; // closes the splash at once
};

TEST_F(StartTest, FirstStartRunsSplashMainWindowMessageSettingsDialogAndWizardInOrder)
{
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht(Antwoord::Ok);
    DV_Core core;
    std::vector<std::string> volgorde;
    vensters().zet_opener(VensterId::Properties, [&](Toon wijze) {
        volgorde.push_back("settings");
        EXPECT_EQ(wijze, Toon::Modaal);
        EXPECT_TRUE(core.isVisible());
        EXPECT_EQ(meldingen.boxen().size(), 1u) << "the information message comes before the settings dialog";
    });
    vensters().zet_opener(VensterId::Wizzard, [&](Toon wijze) {
        volgorde.push_back("wizard");
        EXPECT_EQ(wijze, Toon::Modaal);
        // Texts, commands and status bar are set by then.
        EXPECT_EQ(core.windowTitle(), QStringLiteral("Dorvane FOOD"));
        EXPECT_EQ(core.findChild<QLabel*>(QStringLiteral("StatusBar_1"))->text(), QStringLiteral("Dorvane FOOD 2.24"));
        EXPECT_FALSE(test::Knop(core, 8)->isEnabled());
        EXPECT_FALSE(test::Knop(core, 4)->isEnabled());
        EXPECT_FALSE(QFile::exists(settingsPad)) << "the settings are written after the wizard";
    });
    wachter.bij("DV_popup", [&](QWidget& splash) {
        volgorde.push_back("splash");
        EXPECT_FALSE(core.isVisible()) << "the main window shows after the splash";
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
    EXPECT_EQ(Gelezen_Settings()[Startups], QStringLiteral("1"));

    // The settings file byte for byte: the count 1, then the 51 members, each
    // a 16-bit length and its text: the defaults, with the first start counted.
    QByteArray verwacht = test::le32(1);
    for (int k = 0; k < Settings_Leden; ++k) {
        static const std::map<int, QByteArray> gevuld = {
            {Taalbestand, "default.dvt"}, {Toon_Wizard, "1"},      {Toon_Profiel, "1"},     {Startups, "1"},
            {Maatsysteem, "0"},           {Eigen_Map, "0"},        {Gewichtseenheid, "0"},  {Voedingsserver, "0"},
            {Direct_Toepassen, "1"},      {Export_Sluiten, "1"},   {Alle_Schermen, "0"},    {Internet_Zoeken, "1"},
            {Internet_Toevoegen, "1"},    {Opdrachten, "0"},       {Toevoegingen, "0"},     {Gereserveerd_27, "0"},
            {Toon_Help, "1"}};
        const auto it = gevuld.find(k);
        const QByteArray tekst = it == gevuld.end() ? QByteArray() : it->second;
        verwacht += char(tekst.size()) + QByteArray(1, '\0') + tekst;
    }
    EXPECT_EQ(test::leesBytes(settingsPad).toHex(), verwacht.toHex());

    // The paths and folders of the run.
    const QString documenten = Get_SpecialFolder(5);
    EXPECT_EQ(Programma_Map, programmaMap);
    EXPECT_EQ(Settings_Pad, settingsPad);
    EXPECT_EQ(Gebruikers_Map, documenten + QStringLiteral("/Dorvane FOOD/My Users/"));
    EXPECT_EQ(Rapporten_Map, documenten + QStringLiteral("/Dorvane FOOD/My Reports/"));
    EXPECT_EQ(Taal_Map, documenten + QStringLiteral("/Dorvane FOOD/My Language/"));
    EXPECT_EQ(Help_Map, programmaMap + QStringLiteral("Help/"));
    for (const QString& map : {Gebruikers_Map, Rapporten_Map, Taal_Map}) EXPECT_TRUE(QDir(map).exists()) << map.toStdString();
    for (const char* taal : {"default.dvt", "English.dvt", "Nederlands.dvt"})
        EXPECT_TRUE(QFile::exists(Taal_Map + QString::fromLatin1(taal))) << taal;
    EXPECT_EQ(Programma_Versie, QStringLiteral("2.24"));
    EXPECT_EQ(Max_Consumpties, 50);
    EXPECT_EQ(Max_Notities, 5000);
    EXPECT_FLOAT_EQ(Kg_Pond_Factor, 2.2046225f);
    EXPECT_FLOAT_EQ(Gram_Oz_Factor, 0.035273962f);
    EXPECT_EQ(Decimaal_Teken_Start, QStringLiteral("."));
    EXPECT_TRUE(core.isVisible());
    EXPECT_TRUE(core.Luistert_Naar_Updater());
    // The layout table was computed from the main window.
    EXPECT_EQ(Indeling(Scherm::Vochtend).Left, core.Buitenbreedte() - 5900);
    EXPECT_GT(core.Snelbalk_Top(), 0);
    EXPECT_EQ(Indeling(Scherm::Lijsten).Height, core.Buitenhoogte() - core.Snelbalk_Top() - 920 - 740);
}

TEST_F(StartTest, LaterStartCountsTheStartAndWritesTheSettingsWithoutAskingAnything)
{
    Schrijf_Settings({{Startups, "41"}, {Toon_Wizard, "0"}, {Opdrachten, "3"}});
    DV_Core core;
    bool wizard = false;
    vensters().zet_opener(VensterId::Properties, [](Toon) { ADD_FAILURE() << "no settings dialog on a later start"; });
    vensters().zet_opener(VensterId::Wizzard, [&](Toon) { wizard = true; });

    core.Form_Load();

    EXPECT_FALSE(wizard);
    EXPECT_EQ(wachter.gezien, QStringList{QStringLiteral("DV_popup")});
    const QStringList opgeslagen = Gelezen_Settings();
    EXPECT_EQ(opgeslagen[Startups], QStringLiteral("42"));
    EXPECT_EQ(opgeslagen[Opdrachten], QStringLiteral("3"));
    EXPECT_EQ(opgeslagen[Maatsysteem], QStringLiteral("0")) << "the defaults fill what the file left empty";
    EXPECT_EQ(core.findChild<QAction*>(QStringLiteral("mnu_bestand"))->text(), QStringLiteral("File"));
}

TEST_F(StartTest, StartCountReadsLeadingDigitsOnly)
{
    for (const auto& [oud, nieuw] : std::vector<std::pair<const char*, const char*>>{
             {"", "1"}, {"7 starts", "8"}, {"x", "1"}, {"9223372036854775807", "9223372036854775807"}}) {
        Variabelen_Herstellen();
        Schrijf_Settings({{Startups, oud}});
        DV_Core core;
        core.Form_Load();
        EXPECT_EQ(Gelezen_Settings()[Startups], QString::fromLatin1(nieuw)) << oud;
    }
}

TEST_F(StartTest, WizardComesWhenTheSettingsAskForIt)
{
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
    for (const Geval& g : {Geval{"1", "set", true}, Geval{"0", "set", false}, Geval{"ja", "set", false},
                           Geval{"1", "", false}}) {
        Variabelen_Herstellen();
        Schrijf_Settings({{Eigen_Map, g.eigen}, {Map_Pad, *g.pad ? eigen.toUtf8().constData() : ""}});
        DV_Core core;
        core.Form_Load();
        const QString standaard = Get_SpecialFolder(5) + QStringLiteral("/Dorvane FOOD/My Users/");
        EXPECT_EQ(Gebruikers_Map, g.eigenMap ? eigen : standaard) << g.eigen << " " << g.pad;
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
    Taal_Leegmaken();
    DV_Core core;
    core.Form_Load();
    EXPECT_EQ(Menu_Actie_Tekst(core, "mnu_bestand"), Taal_Core[0]);
    EXPECT_NE(Taal_Core[0], QStringLiteral("File"));
    EXPECT_EQ(core.windowTitle(), QStringLiteral("Dorvane FOOD"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&No"), QStringLiteral("&Nee")) << "Qt's own texts too";
}

// The texts added since the built-in language files of this version were
// first written, the last entries of their sections: the help's and the web
// site's boxes, the export's box, the day summary's pie remainder, the meal
// windows' refusal of more than 10 dropped items.
constexpr std::pair<int, int> Nieuwere_Items[] = {{2, 130}, {2, 131}, {2, 132}, {2, 133}, {4, 50},
                                                  {8, 111}, {16, 50}, {17, 48}, {18, 51}};

// Each entry of the language table that differs from `verwacht`, with its text.
QStringList Andere_Teksten(const TaalTabel& verwacht)
{
    QStringList anders;
    for (int s = 0; s < Taal_Aantal_Secties; ++s)
        for (int e = 0; e < Taal_Aantal_Items; ++e)
            if (Taal[s][e] != verwacht[s][e])
                anders << Geheel(s) + u'.' + Geheel(e) + QStringLiteral(": \"") + Taal[s][e] + u'"';
    return anders;
}

// Writes the built-in texts `teksten` as a language file as an earlier build
// of this version wrote it, the texts added since left empty, with
// `aanpassen` applied before it is written.
void Schrijf_Oud_Taalbestand(const QString& pad, const TaalTabel& teksten,
                             const std::function<void()>& aanpassen = {})
{
    Taal = teksten;
    for (const auto& [s, e] : Nieuwere_Items) Taal[s][e].clear();
    if (aanpassen) aanpassen();
    Bewaar_Taalbestand(pad);
    Taal_Leegmaken();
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
    Schrijf_Oud_Taalbestand(Taal_Map + QStringLiteral("English.dvt"), Engelse_Teksten());
    Schrijf_Oud_Taalbestand(Taal_Map + QStringLiteral("default.dvt"), Engelse_Teksten());
    Schrijf_Oud_Taalbestand(Taal_Map + QStringLiteral("Nederlands.dvt"), Nederlandse_Teksten(),
                            [&] { Taal_Core[0] = bewerkt; });
    DV_Core core;
    core.Form_Load();

    TaalTabel nederlands = Nederlandse_Teksten();
    nederlands[2][0] = bewerkt;
    const QStringList anders = Andere_Teksten(nederlands);
    EXPECT_TRUE(anders.isEmpty()) << anders.join(u'\n').toStdString();
    EXPECT_EQ(Menu_Actie_Tekst(core, "mnu_bestand"), bewerkt);
    using Bestand = std::pair<const char*, const TaalTabel*>;
    for (const auto& [naam, teksten] : {Bestand{"English.dvt", &Engelse_Teksten()},
                                        Bestand{"default.dvt", &Engelse_Teksten()},
                                        Bestand{"Nederlands.dvt", &nederlands}}) {
        SCOPED_TRACE(naam);
        const RecordLezing lezing = Lees_Record(Taal_Map + QLatin1String(naam), Taal_Aantal_Secties);
        ASSERT_EQ(lezing.status, LeesStatus::Ok);
        for (const auto& [s, e] : Nieuwere_Items)
            EXPECT_EQ(lezing.leden[s].split(Item_Einde).value(e), (*teksten)[s][e]) << s << '.' << e;
        EXPECT_EQ(lezing.leden[2].split(Item_Einde).value(0), (*teksten)[2][0]);
    }
}

// ---- Closing -------------------------------------------------------------------

class SluitTest : public test::HoofdvensterTest {
protected:
    void SetUp() override
    {
        HoofdvensterTest::SetUp();
        test::Programma_Omgeving();
    }
};

TEST_F(SluitTest, CloseAsksOnlyWhenTheDayHasUnsavedChanges)
{
    struct Geval {
        float gewijzigd;
        std::vector<Antwoord> antwoorden;
        bool gesloten;
    };
    for (const Geval& g : {Geval{0, {}, true}, Geval{2, {}, true}, Geval{1, {Antwoord::Nee}, false},
                           Geval{1, {Antwoord::Ja}, true}}) {
        test::ScriptedMeldingen meldingen;
        for (Antwoord a : g.antwoorden) meldingen.verwacht(a);
        DV_Core core;
        bool afgesloten = false;
        QObject::connect(&core, &DV_Core::Afgesloten, [&] { afgesloten = true; });
        core.show();
        Dag_Gewijzigd = g.gewijzigd;
        EXPECT_EQ(core.close(), g.gesloten);
        EXPECT_EQ(afgesloten, g.gesloten);
        EXPECT_EQ(core.isVisible(), !g.gesloten);
        EXPECT_EQ(Dag_Gewijzigd, g.gewijzigd) << "nothing is saved or cleared at the question";
        ASSERT_EQ(meldingen.boxen().size(), g.antwoorden.size());
        if (!g.antwoorden.empty()) {
            const test::Box& box = meldingen.boxen()[0];
            EXPECT_EQ(box.icoon, Icoon::Vraag);
            EXPECT_EQ(box.knoppen, Knoppen::JaNee);
            EXPECT_EQ(box.titel, QStringLiteral("Exit Dorvane FOOD"));
            EXPECT_EQ(box.tekst, QStringLiteral("The current file has not been saved yet.\r\n"
                                                "Are you sure that you want to exit Dorvane FOOD?"));
        }
    }
}

TEST_F(SluitTest, CloseMenuItemAsksTheSameQuestion)
{
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht(Antwoord::Nee);
    DV_Core core;
    core.show();
    Dag_Gewijzigd = 1;
    test::Menu_Actie(core, "mnu_bestand_sluiten")->trigger();
    EXPECT_TRUE(core.isVisible());
    EXPECT_EQ(meldingen.boxen().size(), 1u);
}

// Sends the close command from another thread while this one runs the
// window's events; true when the main program took it.
bool Stuur_Sluiten_Vanuit_Draad()
{
    std::atomic<int> resultaat{-1};
    // A busy machine may take long to answer: the wait ends with the answer.
    std::thread draad([&] { resultaat = platform::Stuur_Sluiten(60000) ? 1 : 0; });
    while (resultaat == -1) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    draad.join();
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return resultaat == 1;
}

TEST_F(StartTest, UpdaterClosesThroughTheChannelAsAUserWould)
{
    Schrijf_Settings({});
    test::ScriptedMeldingen meldingen;
    DV_Core core;
    bool afgesloten = false;
    QObject::connect(&core, &DV_Core::Afgesloten, [&] { afgesloten = true; });
    EXPECT_FALSE(platform::Sluitkanaal_Bereikbaar(200)) << "nobody listens before start-up";
    core.Form_Load();
    ASSERT_TRUE(core.Luistert_Naar_Updater());

    // Unsaved changes: the question; No keeps the program running.
    Dag_Gewijzigd = 1;
    meldingen.verwacht(Antwoord::Nee);
    EXPECT_TRUE(Stuur_Sluiten_Vanuit_Draad());
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_EQ(meldingen.boxen()[0].titel, QStringLiteral("Exit Dorvane FOOD"));
    EXPECT_TRUE(core.isVisible());
    EXPECT_FALSE(afgesloten);

    // Yes: the program closes.
    meldingen.verwacht(Antwoord::Ja);
    EXPECT_TRUE(Stuur_Sluiten_Vanuit_Draad());
    EXPECT_EQ(meldingen.boxen().size(), 2u);
    EXPECT_FALSE(core.isVisible());
    EXPECT_TRUE(afgesloten);
}

TEST_F(StartTest, EveryRunningMainProgramCanBeClosedByTheUpdater)
{
    Schrijf_Settings({});
    DV_Core eerste;
    eerste.Form_Load();
    DV_Core tweede;
    tweede.Form_Load();
    EXPECT_TRUE(eerste.Luistert_Naar_Updater());
    EXPECT_TRUE(tweede.Luistert_Naar_Updater()) << "a second program has a channel of its own";
    EXPECT_TRUE(Stuur_Sluiten_Vanuit_Draad());
    EXPECT_FALSE(eerste.isVisible());
    EXPECT_FALSE(tweede.isVisible());
}

TEST_F(StartTest, UpdaterClosesAStartUpWindowAndStartUpEndsThere)
{
    // A later start with the wizard, and a first start in its settings
    // dialog: the close comes while the window is open.
    Registreer_Shell_Dialogen();
    struct Geval {
        const char* naam;
        bool eersteStart;
        const char* venster;
    };
    for (const Geval& g : {Geval{"wizard", false, "DV_wizzard"}, Geval{"first start", true, "DV_properties"}}) {
        SCOPED_TRACE(g.naam);
        Variabelen_Herstellen();
        QFile::remove(settingsPad);
        if (!g.eersteStart) Schrijf_Settings({{Toon_Wizard, "1"}, {Startups, "41"}});
        const QByteArray voor = test::leesBytes(settingsPad);
        test::ScriptedMeldingen meldingen;
        if (g.eersteStart) meldingen.verwacht(Antwoord::Ok); // the greeting
        // Any other window (the wizard after a first start) fails the test.
        bool genomen = false;
        wachter.bij(g.venster, [&](QWidget&) { genomen = Stuur_Sluiten_Vanuit_Draad(); });
        wachter.gezien.clear();
        DV_Core core;
        bool afgesloten = false;
        QObject::connect(&core, &DV_Core::Afgesloten, [&] { afgesloten = true; });

        core.Form_Load();

        EXPECT_TRUE(genomen) << "the channel listens while the window is open";
        EXPECT_EQ(wachter.gezien, (QStringList{QStringLiteral("DV_popup"), QString::fromLatin1(g.venster)}));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the start-up window has closed";
        EXPECT_FALSE(core.isVisible());
        EXPECT_TRUE(afgesloten) << "the program ends";
        EXPECT_EQ(test::leesBytes(settingsPad), voor) << "the settings file is as it was before the start";
        Opruimen();
    }
}

// ---- The end of the desktop session ---------------------------------------------

TEST_F(SluitTest, EndOfTheSessionAsksTheSameQuestionAsEveryExit)
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    QSessionManager* sessie = app->findChild<QSessionManager*>();
    ASSERT_NE(sessie, nullptr) << "Qt's own session manager of this application";
    struct Geval {
        float gewijzigd;
        std::vector<Antwoord> antwoorden;
    };
    for (const Geval& g : {Geval{0, {}}, Geval{2, {}}, Geval{1, {Antwoord::Nee}}, Geval{1, {Antwoord::Ja}}}) {
        test::ScriptedMeldingen meldingen;
        for (Antwoord a : g.antwoorden) meldingen.verwacht(a);
        DV_Core core;
        core.show();
        Dag_Gewijzigd = g.gewijzigd;
        emit app->commitDataRequest(*sessie);
        ASSERT_EQ(meldingen.boxen().size(), g.antwoorden.size());
        if (!g.antwoorden.empty()) {
            EXPECT_EQ(meldingen.boxen()[0].titel, QStringLiteral("Exit Dorvane FOOD"));
            EXPECT_EQ(meldingen.boxen()[0].knoppen, Knoppen::JaNee);
            EXPECT_EQ(meldingen.boxen()[0].tekst, QStringLiteral("The current file has not been saved yet.\r\n"
                                                                 "Are you sure that you want to exit Dorvane FOOD?"));
        }
        EXPECT_EQ(Dag_Gewijzigd, g.gewijzigd) << "nothing is saved at the end of the session";
        EXPECT_TRUE(core.isVisible());
    }
}

// ---- Controls as built ------------------------------------------------------------

class BouwTest : public test::HoofdvensterTest {
protected:
    void SetUp() override
    {
        HoofdvensterTest::SetUp();
        test::Programma_Omgeving();
    }
};

TEST_F(BouwTest, SevenMenusWithTheirItemsSeparatorsAndShortcutsByPosition)
{
    DV_Core core;
    const std::vector<std::pair<const char*, std::vector<std::pair<const char*, const char*>>>> menus = {
        {"mnu_bestand",
         {{"mnu_startupwizzard", "Ctrl+F1"}, {"mnu_bar_10", ""}, {"mnu_new", "Ctrl+N"}, {"mnu_browse", "Ctrl+O"},
          {"mnu_bestand_opslaan", "Ctrl+S"}, {"mnu_bar_11", ""}, {"mnu_exporteer", ""}, {"mnu_bar_12", ""},
          {"mnu_properties", ""}, {"mnu_file_properties", "Ctrl+E"}, {"mnu_bar_13", ""}, {"mnu_printen", ""},
          {"mnu_bestand_sluiten", "Ctrl+X"}}},
        {"mnu_consumpties",
         {{"mnu_in_ochtend", "F2"}, {"mnu_in_middag", "F3"}, {"mnu_in_avond", "F4"}, {"mnu_bar_20", ""},
          {"mnu_in_notities", "F11"}}},
        {"mnu_opties",
         {{"mnu_item_info", ""}, {"mnu_item_voegtoe", ""}, {"mnu_item_del", ""}, {"mnu_bar_30", ""},
          {"mnu_item_favo", ""}}},
        {"mnu_resultaten", {{"mnu_uit_daguittreksel", "F5"}, {"mnu_uit_meerdaagsuittreksel", "F6"}}},
        {"mnu_tabellen", {{"mnu_voedingswaarde_tabel", "Ctrl+L"}}},
        {"mnu_extra",
         {{"mnu_weegschaal", "Ctrl+W"}, {"mnu_website_zirvel", "F12"}, {"mnu_bar_60", ""}, {"mnu_reset_taal", ""},
          {"mnu_bar_61", ""}, {"mnu_diagnose", "F8"}}},
        {"mnu_informatie",
         {{"mnu_help_index", "F1"}, {"mnu_about", ""}, {"mnu_bar_70", ""}, {"mnu_website", ""},
          {"mnu_check_updates", "Ctrl+U"}}},
    };
    const QList<QAction*> balk = core.menuBar()->actions();
    ASSERT_EQ(balk.size(), 7);
    for (int m = 0; m < 7; ++m) {
        EXPECT_EQ(balk[m]->objectName(), QString::fromLatin1(menus[m].first));
        const QList<QAction*> items = balk[m]->menu()->actions();
        ASSERT_EQ(items.size(), qsizetype(menus[m].second.size())) << menus[m].first;
        for (qsizetype i = 0; i < items.size(); ++i) {
            const auto& [naam, toets] = menus[m].second[i];
            EXPECT_EQ(items[i]->objectName(), QString::fromLatin1(naam));
            EXPECT_EQ(items[i]->isSeparator(), QByteArray(naam).startsWith("mnu_bar_")) << naam;
            EXPECT_EQ(items[i]->shortcut(), QKeySequence(QString::fromLatin1(toets))) << naam;
        }
    }
    const auto onder = [&](const char* menu) {
        QStringList namen;
        for (QAction* a : core.findChild<QMenu*>(QString::fromLatin1(menu))->actions()) namen << a->objectName();
        return namen;
    };
    EXPECT_EQ(onder("mnu_exporteer"), (QStringList{"mnu_exporteer_html", "mnu_exporteer_xml", "mnu_exporteer_dta"}));
    EXPECT_EQ(onder("mnu_printen"), (QStringList{"mnu_print_dag", "mnu_print_reis"}));
    EXPECT_EQ(core.mnu_opties(), core.findChild<QMenu*>(QStringLiteral("mnu_opties")));
}

TEST_F(BouwTest, MainToolbarHasItsTwentyTwoEntriesOfTheirKinds)
{
    DV_Core core;
    core.show();
    auto* balk = core.findChild<QToolBar*>(QStringLiteral("menu_toolbar"));
    ASSERT_NE(balk, nullptr);
    EXPECT_EQ(balk->actions().size(), 22);
    for (int k = 1; k <= 22; ++k) {
        const bool scheiding = k == 1 || k == 6 || k == 12 || k == 21;
        const bool opvulling = k == 9 || k == 17;
        EXPECT_EQ(balk->actions()[k - 1]->isSeparator(), scheiding) << k;
        QToolButton* knop = test::Knop(core, k);
        EXPECT_EQ(knop != nullptr, !scheiding && !opvulling) << k;
        if (opvulling) {
            EXPECT_NE(core.findChild<QWidget*>(QStringLiteral("menu_toolbar_") + QString::number(k)), nullptr);
        }
        if (!knop) continue;
        const bool schakelaar = k == 8 || k == 10 || k == 11 || k == 13 || k == 14 || k == 16;
        EXPECT_EQ(knop->isCheckable(), schakelaar) << k;
        EXPECT_FALSE(knop->icon().isNull()) << k;
    }
    QToolButton* printen = test::Knop(core, 5);
    EXPECT_EQ(printen->popupMode(), QToolButton::MenuButtonPopup);
    ASSERT_NE(printen->menu(), nullptr);
    EXPECT_EQ(printen->menu()->actions().size(), 2);
    EXPECT_EQ(printen->menu()->actions()[0]->text(), QStringLiteral("Print summary of this day"));

    auto* snel = core.findChild<QToolBar*>(QStringLiteral("Toolbar_quickscreens"));
    ASSERT_NE(snel, nullptr);
    EXPECT_EQ(snel->actions().size(), 6);
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(test::Knop(core, k, "Toolbar_quickscreens") != nullptr, k == 2 || k == 3 || k == 5) << k;
    EXPECT_GT(core.Snelbalk_Top(), 0) << "the quick-screens toolbar lies under the main toolbar";
}

TEST_F(BouwTest, MenuPicturesSitBesideTheTwentyItems)
{
    DV_Core core;
    Schrijf_Record(Settings_Pad, QStringList(Settings.begin(), Settings.end()));
    test::Modaalwachter wachter;
    core.Form_Load();
    int metPlaatje = 0;
    for (QAction* menu : core.menuBar()->actions())
        for (QAction* item : menu->menu()->actions()) metPlaatje += item->icon().isNull() ? 0 : 1;
    EXPECT_EQ(metPlaatje, 20);
    EXPECT_FALSE(test::Menu_Actie(core, "mnu_diagnose")->icon().isNull());
    EXPECT_TRUE(test::Menu_Actie(core, "mnu_about")->icon().isNull());
    EXPECT_TRUE(test::Menu_Actie(core, "mnu_print_dag")->icon().isNull());
}

TEST_F(BouwTest, MinimumSizeAndStatusBarPanels)
{
    DV_Core core;
    core.show();
    core.resize(300, 200);
    QCoreApplication::processEvents();
    EXPECT_GE(core.Buitenbreedte(), 12000);
    EXPECT_GE(core.Buitenhoogte(), 8600);

    Gebruiker = QStringLiteral("Jan");
    core.resize(1100, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(core.findChild<QLabel*>(QStringLiteral("StatusBar_3"))->width(),
              platform::naarPixels(core.Statusbar_Breedte() - 8700));
    Set_Statusbar();
    EXPECT_EQ(core.findChild<QLabel*>(QStringLiteral("StatusBar_1"))->width(), platform::naarPixels(3500));
    EXPECT_EQ(core.findChild<QLabel*>(QStringLiteral("StatusBar_2"))->text(), QStringLiteral("Current user: Jan"));
    EXPECT_FALSE(core.findChild<QLabel*>(QStringLiteral("StatusBar_4"))->text().isEmpty()) << "the date panel";
}

TEST_F(BouwTest, MainWindowStartsAtTheScreenSize)
{
    platform::systeem().schermGrootte = [] { return QSize(1280, 900); };
    DV_Core groot;
    EXPECT_EQ(groot.size(), QSize(1280, 900));
    platform::systeem().schermGrootte = [] { return QSize(640, 480); };
    DV_Core klein;
    EXPECT_EQ(klein.size(), QSize(800, 574)) << "never below the smallest size";
}

// The window's frame as the window system reports it.
QRect Buiten(const DV_Core& core)
{
    return core.geometry().marginsAdded(core.windowHandle() ? core.windowHandle()->frameMargins() : QMargins());
}

TEST_F(StartTest, MainWindowWithItsFrameFillsTheAvailableAreaAndTheLayoutTakesWhatItGot)
{
    // A panel across the top of a 1280 x 1024 screen.
    const QRect gebied(0, 30, 1280, 994);
    platform::systeem().schermGrootte = [] { return QSize(1280, 1024); };
    platform::systeem().beschikbaarGebied = [gebied] { return gebied; };
    Schrijf_Settings({});
    test::Modaalwachter wachter;
    DV_Core core;
    core.Form_Load();
    ASSERT_FALSE(core.windowHandle()->frameMargins().isNull()) << "the offscreen platform draws a frame";
    EXPECT_EQ(Buiten(core), gebied) << "frame included, the window fills the available area";
    auto* statusbalk = core.findChild<QStatusBar*>(QStringLiteral("StatusBar"));
    EXPECT_LE(core.mapToGlobal(statusbalk->geometry().bottomLeft()).y(), gebied.bottom()) << "status bar on screen";
    // The layout is computed from the outer size the window got.
    EXPECT_EQ(core.Buitenbreedte(), 1280 * 15);
    EXPECT_EQ(core.Buitenhoogte(), 994 * 15);
    EXPECT_EQ(Indeling(Scherm::Vochtend).Left, 1280 * 15 - 5900);
    EXPECT_EQ(Indeling(Scherm::Lijsten).Height, 994 * 15 - core.Snelbalk_Top() - 920 - 740);
}

TEST_F(BouwTest, MainWindowNeverStartsBelowItsSmallestSize)
{
    platform::systeem().beschikbaarGebied = [] { return QRect(0, 0, 640, 480); };
    DV_Core core;
    core.show();
    QCoreApplication::processEvents();
    EXPECT_GE(Buiten(core).width(), 800);
    EXPECT_GE(Buiten(core).height(), 574);
}

TEST_F(BouwTest, DatePanelKeepsTheMarginOfTheOtherPanels)
{
    DV_Core core;
    core.show();
    for (const int breedte : {800, 1024, 1917}) {
        core.resize(breedte, 700);
        QCoreApplication::processEvents();
        const auto* balk = core.findChild<QStatusBar*>(QStringLiteral("StatusBar"));
        const QRect eerste = core.findChild<QLabel*>(QStringLiteral("StatusBar_1"))->geometry();
        const QRect datum = core.findChild<QLabel*>(QStringLiteral("StatusBar_4"))->geometry();
        // The margin before the first panel, and after the date panel (a
        // pixel more where the panels' twips round down).
        const int links = eerste.left() - balk->contentsRect().left();
        EXPECT_GT(links, 0) << breedte;
        EXPECT_NEAR(balk->contentsRect().right() - datum.right(), links, 1) << breedte;
    }
}

TEST_F(BouwTest, MainWindowShortcutsHoldWhileAToolWindowIsActive)
{
    Registreer_Summary();
    Registreer_Trends();
    DV_Core core;
    core.show();
    core.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&core));
    vensters().toon(VensterId::Notities);
    auto* dagboek = dynamic_cast<QMdiSubWindow*>(vensters().venster(VensterId::Notities));
    ASSERT_NE(dagboek, nullptr);
    core.Werkgebied()->setActiveSubWindow(dagboek);
    ASSERT_EQ(core.Werkgebied()->activeSubWindow(), dagboek);

    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : dagboek;
    QTest::keyClick(focus, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(Open_Weegschaal, 1) << "Ctrl+W opens the food comparison";
    EXPECT_EQ(Open_Notities, 1) << "and does not close the active tool window";
    // No tool window carries a shortcut of its own.
    for (QMdiSubWindow* venster : core.Werkgebied()->subWindowList())
        for (QAction* actie : venster->systemMenu()->actions())
            EXPECT_TRUE(actie->shortcuts().isEmpty()) << venster->objectName().toStdString() << " "
                                                      << actie->text().toStdString();
}

TEST_F(BouwTest, WindowsShowTheProgramsOwnIcon)
{
    const QIcon oud = QApplication::windowIcon();
    Zet_Programma_Icoon();
    Registreer_Trends();
    DV_Core core;
    core.show();
    // A tool window without a picture of its own.
    vensters().toon(VensterId::Meerdaags);
    auto* venster = dynamic_cast<QMdiSubWindow*>(vensters().venster(VensterId::Meerdaags));
    ASSERT_NE(venster, nullptr);
    const QImage eigen = Programma_Icoon().pixmap(16).toImage();
    EXPECT_FALSE(eigen.isNull());
    EXPECT_EQ(core.windowIcon().pixmap(16).toImage(), eigen);
    EXPECT_EQ(venster->windowIcon().pixmap(16).toImage(), eigen) << "not Qt's logo";
    QApplication::setWindowIcon(oud);
}

// ---- States ----------------------------------------------------------------------------

TEST_F(BouwTest, MenuStatusFollowsUserAndDay)
{
    DV_Core core;
    for (const bool gebruiker : {false, true}) {
        for (const bool dag : {false, true}) {
            Gebruiker = gebruiker ? QStringLiteral("Jan") : QString();
            DV_data.DV_bestand = dag ? QStringLiteral("202401011200.dvf") : QString();
            Set_Menu_Status();
            const std::string geval = std::string(gebruiker ? "user" : "no user") + (dag ? ", day" : ", no day");
            for (int k : {8, 14, 15, 16}) EXPECT_EQ(test::Knop(core, k)->isEnabled(), gebruiker) << geval << " " << k;
            for (int k : {4, 5, 7, 10, 11, 13}) EXPECT_EQ(test::Knop(core, k)->isEnabled(), dag) << geval << " " << k;
            for (int k : {2, 3})
                EXPECT_EQ(test::Knop(core, k, "Toolbar_quickscreens")->isEnabled(), dag) << geval << " quick " << k;
            for (const char* m : {"mnu_opties", "mnu_resultaten", "mnu_tabellen", "mnu_exporteer"})
                EXPECT_EQ(test::Menu_Actie(core, m)->isEnabled(), gebruiker) << geval << " " << m;
            for (const char* m : {"mnu_bestand_opslaan", "mnu_file_properties", "mnu_print_dag", "mnu_print_reis",
                                  "mnu_consumpties", "mnu_uit_daguittreksel"})
                EXPECT_EQ(test::Menu_Actie(core, m)->isEnabled(), dag) << geval << " " << m;
            // Everything else keeps its state.
            for (int k : {2, 3, 18, 19, 20, 22}) EXPECT_TRUE(test::Knop(core, k)->isEnabled()) << k;
            EXPECT_TRUE(test::Knop(core, 5, "Toolbar_quickscreens")->isEnabled());
            EXPECT_TRUE(test::Menu_Actie(core, "mnu_new")->isEnabled());
        }
    }
}

TEST_F(BouwTest, ItemsUnderADisabledMenuCannotBeReachedByTheirShortcut)
{
    Registreer_Meals();
    DV_Core core;
    core.show();
    DV_data.DV_bestand.clear();
    Set_Menu_Status(); // `mnu_consumpties` off
    test::Menu_Actie(core, "mnu_in_ochtend")->trigger();
    EXPECT_EQ(Open_Vochtend, 0);
    DV_data.DV_bestand = QStringLiteral("x.dvf");
    Set_Menu_Status();
    test::Menu_Actie(core, "mnu_in_ochtend")->trigger();
    EXPECT_EQ(Open_Vochtend, 1);
}

// ---- Tool windows, check buttons and the quick screens -------------------------------------

class ToolvensterTest : public BouwTest {
protected:
    void SetUp() override
    {
        BouwTest::SetUp();
        Registreer_Foods();
        Registreer_Meals();
        Registreer_Summary();
        Registreer_Trends();
        core = std::make_unique<DV_Core>();
        core->show();
        Bereken_Schermindeling();
    }

    void TearDown() override
    {
        core.reset();
        BouwTest::TearDown();
    }

    int Open_Vensters()
    {
        Opruimen();
        return int(core->Werkgebied()->subWindowList().size());
    }

    QMdiSubWindow* Venster(const char* naam)
    {
        Opruimen();
        return core->findChild<QMdiSubWindow*>(QString::fromLatin1(naam)); }

    std::unique_ptr<DV_Core> core;
};

TEST_F(ToolvensterTest, CheckButtonStaysPressedWhileItsWindowIsOpen)
{
    const std::vector<std::tuple<int, const char*, float*>> knoppen = {
        {8, "DV_tb_lijsten", &Open_Lijsten},       {11, "DV_tb_notities", &Open_Notities},
        {13, "DV_tb_daguittreksel", &Open_Daguittreksel}, {14, "DV_tb_meerdaags", &Open_Meerdaags},
        {16, "DV_tb_weegschaal", &Open_Weegschaal}};
    for (const auto& [k, naam, vlag] : knoppen) {
        test::Knop(*core, k)->click();
        EXPECT_EQ(*vlag, 1) << naam;
        EXPECT_TRUE(test::Knop(*core, k)->isChecked()) << naam;
        ASSERT_NE(Venster(naam), nullptr) << naam;
        EXPECT_EQ(Venster(naam)->mdiArea(), core->Werkgebied());
        // Closed by its own close box: the button comes up.
        Venster(naam)->close();
        EXPECT_EQ(*vlag, 0) << naam;
        EXPECT_FALSE(test::Knop(*core, k)->isChecked()) << naam;
        EXPECT_EQ(Open_Vensters(), 0);
        // The button opens and closes it.
        test::Knop(*core, k)->click();
        test::Knop(*core, k)->click();
        EXPECT_EQ(*vlag, 0) << naam;
        EXPECT_FALSE(test::Knop(*core, k)->isChecked()) << naam;
    }
}

TEST_F(ToolvensterTest, WhatTheDiaryHoldsIsSavedWithTheDayOrTheExitAsks)
{
    Gebruiker = QStringLiteral("Jan");
    Dag_Map = Gebruikers_Map + QStringLiteral("Jan/Files/");
    ASSERT_TRUE(QDir().mkpath(Dag_Map));
    DV_data.L_gegevens = {QStringLiteral("Jan"), QStringLiteral("Main Street 1")};
    DV_data.DV_bestand = QStringLiteral("day.dvf");
    const QString pad = Dag_Map + DV_data.DV_bestand;
    Max_Notities = 5000;
    Set_Menu_Status();
    test::Knop(*core, 11)->click();
    auto* vak = core->findChild<QPlainTextEdit*>(QStringLiteral("txt_notities"));
    ASSERT_NE(vak, nullptr);
    QTest::keyClicks(vak, QStringLiteral("Walked"));
    QApplication::clipboard()->setText(QStringLiteral(" \u00BD km"));
    vak->paste();

    // Save refuses what the diary refuses: nothing is written, and the exit asks.
    {
        test::ScriptedMeldingen meldingen;
        meldingen.verwacht(Antwoord::Ok).verwacht(Antwoord::Nee);
        test::Knop(*core, 4)->click();
        EXPECT_FALSE(QFile::exists(pad));
        EXPECT_TRUE(test::Knop(*core, 4)->isEnabled());
        EXPECT_FALSE(core->close());
        ASSERT_EQ(meldingen.boxen().size(), 2u);
        EXPECT_EQ(meldingen.boxen()[0].tekst,
                  QStringLiteral("The characters half and three-quarters are not allowed in the notes!\r\n"
                                 "The note cannot be saved."));
        EXPECT_EQ(meldingen.boxen()[1].titel, QStringLiteral("Exit Dorvane FOOD"));
    }

    // Save writes the day with the diary's text; then the exit asks nothing.
    vak->selectAll();
    QTest::keyClicks(vak, QStringLiteral("Walked 5 km"));
    test::Knop(*core, 4)->click();
    EXPECT_EQ(Lees_Record(pad, Dag_Leden).leden.value(1), QStringLiteral("Walked 5 km"));
    EXPECT_FALSE(test::Knop(*core, 4)->isEnabled());
    EXPECT_TRUE(core->close());
}

TEST_F(ToolvensterTest, MealButtonTogglesEachMealAndComesUpWhenTheLastCloses)
{
    test::Menu_Actie(*core, "mnu_in_ochtend")->trigger();
    EXPECT_TRUE(test::Knop(*core, 10)->isChecked());
    test::Knop(*core, 10)->click();
    EXPECT_EQ(Open_Vochtend, 0);
    EXPECT_EQ(Open_Vmiddag, 1);
    EXPECT_EQ(Open_Vavond, 1);
    EXPECT_TRUE(test::Knop(*core, 10)->isChecked());
    test::Menu_Actie(*core, "mnu_in_middag")->trigger();
    EXPECT_TRUE(test::Knop(*core, 10)->isChecked()) << "the evening window is still open";
    test::Menu_Actie(*core, "mnu_in_avond")->trigger();
    EXPECT_FALSE(test::Knop(*core, 10)->isChecked());
    EXPECT_EQ(Open_Vensters(), 0);
}

TEST_F(ToolvensterTest, WindowComesBackWhereItWasClosedUntilTheLayoutIsReset)
{
    const Schermpositie standaard = Indeling(Scherm::Vochtend);
    test::Menu_Actie(*core, "mnu_in_ochtend")->trigger();
    QMdiSubWindow* ochtend = Venster("DV_tb_vochtend");
    ASSERT_NE(ochtend, nullptr);
    EXPECT_EQ(ochtend->geometry(), QRect(platform::naarPixels(standaard.Left), platform::naarPixels(standaard.Top),
                                         platform::naarPixels(standaard.Width), platform::naarPixels(standaard.Height)));
    ochtend->setGeometry(30, 45, 340, 200);
    test::Menu_Actie(*core, "mnu_in_ochtend")->trigger();
    const Schermpositie opgeslagen = Indeling(Scherm::Vochtend);
    EXPECT_EQ(opgeslagen.Left, 450);
    EXPECT_EQ(opgeslagen.Top, 675);
    EXPECT_EQ(opgeslagen.Width, 5100);
    EXPECT_EQ(opgeslagen.Height, 3000);
    test::Menu_Actie(*core, "mnu_in_ochtend")->trigger();
    EXPECT_EQ(Venster("DV_tb_vochtend")->geometry(), QRect(30, 45, 340, 200));

    test::Knop(*core, 5, "Toolbar_quickscreens")->click();
    EXPECT_EQ(Open_Vensters(), 0);
    EXPECT_EQ(Indeling(Scherm::Vochtend).Left, standaard.Left);
    EXPECT_EQ(Indeling(Scherm::Vochtend).Top, standaard.Top);
}

TEST_F(ToolvensterTest, QuickScreensOpenTheirSetsAndStoreTheChoice)
{
    test::Knop(*core, 16)->click(); // the comparison, closed by every set
    Settings[Alle_Schermen] = QStringLiteral("1");

    test::Knop(*core, 2, "Toolbar_quickscreens")->click();
    EXPECT_EQ(Open_Vensters(), 4);
    for (float* vlag : {&Open_Vochtend, &Open_Vmiddag, &Open_Vavond, &Open_Lijsten}) EXPECT_EQ(*vlag, 1);
    EXPECT_EQ(Open_Weegschaal, 0);
    EXPECT_TRUE(test::Knop(*core, 8)->isChecked());
    EXPECT_TRUE(test::Knop(*core, 10)->isChecked());
    EXPECT_FALSE(test::Knop(*core, 16)->isChecked());
    EXPECT_EQ(Lees_Record(Settings_Pad, Settings_Leden).leden[Alle_Schermen], QStringLiteral("0"));
    for (const char* maaltijd : {"DV_tb_vochtend", "DV_tb_vmiddag", "DV_tb_vavond"})
        EXPECT_TRUE(Venster(maaltijd)->findChild<QWidget*>(QStringLiteral("Info_bar"))->isHidden()) << maaltijd;

    test::Knop(*core, 3, "Toolbar_quickscreens")->click();
    EXPECT_EQ(Open_Vensters(), 5);
    EXPECT_EQ(Open_Daguittreksel, 1);
    EXPECT_EQ(Daguittreksel_Klein, 1);
    EXPECT_EQ(Venster("DV_tb_daguittreksel")->height(), platform::naarPixels(2400));
    const int H = core->Buitenhoogte() - core->Snelbalk_Top() - 920;
    EXPECT_EQ(Venster("DV_tb_lijsten")->height(), platform::naarPixels(H - 3220));
    EXPECT_EQ(Venster("DV_tb_daguittreksel")->y(), platform::naarPixels(H - 3100));
    EXPECT_EQ(Lees_Record(Settings_Pad, Settings_Leden).leden[Alle_Schermen], QStringLiteral("1"));

    // Reset: every window closed, the settings left alone.
    Settings[Alle_Schermen] = QStringLiteral("x");
    test::Knop(*core, 5, "Toolbar_quickscreens")->click();
    EXPECT_EQ(Open_Vensters(), 0);
    for (float* vlag : {&Open_Vochtend, &Open_Vmiddag, &Open_Vavond, &Open_Lijsten, &Open_Daguittreksel})
        EXPECT_EQ(*vlag, 0);
    EXPECT_FALSE(test::Knop(*core, 8)->isChecked());
    EXPECT_FALSE(test::Knop(*core, 13)->isChecked());
    EXPECT_EQ(Settings[Alle_Schermen], QStringLiteral("x"));
    EXPECT_EQ(Lees_Record(Settings_Pad, Settings_Leden).leden[Alle_Schermen], QStringLiteral("1"));
    EXPECT_EQ(Daguittreksel_Klein, 0);
}

// A meal window left with its compose panel open: a new day, and a day
// opened from the day browser, show it whole with its list taking drops.
TEST_F(ToolvensterTest, ANewOrOpenedDayShowsEachMealWindowWholeAndTakesADrop)
{
    Settings[Alle_Schermen] = QStringLiteral("0");
    const float limiet = std::exchange(Max_Consumpties, 50);
    const QString brood = QStringLiteral("Bread\u00BDslice\u00BD35\u00BD350\u00BD84\u00BD3\u00BD1\u00BD0.5\u00BD15\u00BD"
                                         "0.2\u00BD1\u00BD\u00BD");
    const auto dag = [] {
        DV_data.DV_bestand = QStringLiteral("202401011200.dvf");
        DV_data.L_gegevens = QStringList(Daggegevens::Aantal, QStringLiteral("1"));
        Set_Menu_Status();
    };
    const auto ochtend = [&] { return Venster("DV_tb_vochtend"); };
    const auto deel = [&](const char* naam) { return ochtend()->findChild<QWidget*>(QString::fromLatin1(naam)); };
    // Shows the compose panel of the morning window, as its toolbar's second button does.
    const auto samenstellen = [&] {
        ASSERT_NE(ochtend(), nullptr);
        ochtend()->findChild<QToolButton*>(QStringLiteral("Toolbar_2"))->click();
        ASSERT_TRUE(deel("Pic_SP")->isVisible());
        ASSERT_FALSE(deel("LV_consumpties")->isEnabled());
    };
    // A food item dragged from another program onto the morning list, the
    // way the window system hands a drag to the widget under the mouse.
    const auto laat_vallen = [&] {
        QWidget* doel = ochtend()->findChild<QTreeWidget*>(QStringLiteral("LV_consumpties"))->viewport();
        QMimeData data;
        data.setText(QStringLiteral("add-") + brood + QStringLiteral("\u00BE"));
        QDragEnterEvent binnen(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(doel, &binnen);
        if (!binnen.isAccepted()) return;
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(doel, &drop);
    };
    const auto heel = [&](const char* wanneer) {
        SCOPED_TRACE(wanneer);
        ASSERT_NE(ochtend(), nullptr);
        EXPECT_TRUE(deel("LV_consumpties")->isEnabled());
        EXPECT_FALSE(deel("Pic_SP")->isVisible());
        EXPECT_FALSE(deel("Info_bar")->isVisible());
        test::ScriptedMeldingen meldingen; // a refusal would have to say why
        laat_vallen();
        EXPECT_EQ(DV_data.L_ochtend, QStringList{brood});
        EXPECT_TRUE(meldingen.boxen().empty());
        // The compose panel opens again with the info panel, whole.
        ochtend()->findChild<QToolButton*>(QStringLiteral("Toolbar_2"))->click();
        EXPECT_TRUE(deel("Pic_SP")->isVisible());
        EXPECT_TRUE(deel("Info_bar")->isVisible());
    };

    dag();
    test::Knop(*core, 2, "Toolbar_quickscreens")->click();
    samenstellen();

    // New: the day dialog's Save makes the day and arranges the windows.
    vensters().zet_opener(VensterId::Bestand, [&](Toon) {
        dag();
        Toon_Vier_Schermen();
    });
    core->mnu_new_Click();
    heel("a new day");

    // The compose panel is open again; another day is opened.
    Dag_Gewijzigd = 0;
    DV_data.L_ochtend.clear();
    dag();
    Na_Openen_Dag();
    heel("an opened day");
    Max_Consumpties = limiet;
}

TEST_F(ToolvensterTest, DaySummaryInItsSmallLayoutReopensInTheNormalOne)
{
    test::Knop(*core, 3, "Toolbar_quickscreens")->click();
    ASSERT_EQ(Daguittreksel_Klein, 1);
    test::Knop(*core, 13)->click();
    EXPECT_EQ(Open_Daguittreksel, 1);
    EXPECT_EQ(Daguittreksel_Klein, 0);
    const Schermpositie p = Indeling(Scherm::Daguittreksel);
    EXPECT_EQ(p.Width, 7000);
    EXPECT_EQ(p.Height, 4800);
    EXPECT_EQ(p.Top, std::lround(std::nearbyint(core->Buitenhoogte() * 0.3)));
    EXPECT_EQ(p.Left, std::lround(std::nearbyint(core->Buitenbreedte() * 0.25)));
    // The window's own limits widen it to its normal layout's 8500 twips.
    EXPECT_EQ(Venster("DV_tb_daguittreksel")->geometry(),
              QRect(platform::naarPixels(p.Left), platform::naarPixels(p.Top), platform::naarPixels(8500),
                    platform::naarPixels(4800)));
    EXPECT_TRUE(test::Knop(*core, 13)->isChecked());
    // In the normal layout the command closes it.
    test::Knop(*core, 13)->click();
    EXPECT_EQ(Open_Daguittreksel, 0);
    EXPECT_FALSE(test::Knop(*core, 13)->isChecked());
}

// ---- The live language switch ------------------------------------------------------------

// The texts of `oud` that give that language away in a window of the other:
// texts with a letter, at least four characters long, that differ from the
// same item of `nieuw` and occur in no text of it.
QStringList Taalverraders(const std::array<TaalSectie, Taal_Aantal_Secties>& oud,
                          const std::array<TaalSectie, Taal_Aantal_Secties>& nieuw)
{
    QStringList alles;
    for (const TaalSectie& sectie : nieuw)
        for (const QString& tekst : sectie) alles << tekst;
    const QString nieuweTeksten = alles.join(u'\n');
    QStringList verraders;
    for (int s = 0; s < Taal_Aantal_Secties; ++s)
        for (int i = 0; i < Taal_Aantal_Items; ++i) {
            const QString tekst = oud[s][i].trimmed();
            if (tekst.size() < 4 || tekst == nieuw[s][i].trimmed() || nieuweTeksten.contains(tekst)) continue;
            if (std::any_of(tekst.begin(), tekst.end(), [](QChar c) { return c.isLetter(); })) verraders << tekst;
        }
    verraders.removeDuplicates();
    return verraders;
}

// Every text the main window and the windows in it show, the texts the day
// summary paints on its bars included.
std::vector<std::pair<QString, QString>> Alle_Schermteksten(const QWidget& core)
{
    auto teksten = test::Schermteksten(core);
    // The window menu of a tool window is Qt's own (Qt's translations), not
    // the program's texts.
    QStringList systeemmenus;
    for (const QMdiSubWindow* sub : core.findChildren<QMdiSubWindow*>())
        for (const QAction* a : sub->systemMenu()->actions()) systeemmenus << a->text() << a->toolTip();
    std::erase_if(teksten, [&](const auto& t) { return systeemmenus.contains(t.second); });
    // (No meta-object of their own: found by their C++ type.)
    for (const QWidget* w : core.findChildren<QWidget*>()) {
        if (const auto* veld = dynamic_cast<const uittreksel::Tekstveld*>(w))
            teksten.emplace_back(test::Plek(veld, &core), veld->Tekst());
        if (const auto* balken = dynamic_cast<const uittreksel::Behoeftepaneel*>(w))
            for (const auto& [tekst, y] : balken->bijschriften) teksten.emplace_back(test::Plek(balken, &core), tekst);
    }
    return teksten;
}

// Each text of the old language still shown.
QStringList Oude_Teksten(const QWidget& core, const QStringList& verraders)
{
    QStringList gevallen;
    for (const auto& [plek, tekst] : Alle_Schermteksten(core))
        for (const QString& oud : verraders)
            if (tekst.contains(oud)) {
                gevallen << plek + QStringLiteral(": ") + tekst + QStringLiteral("  [") + oud + u']';
                break;
            }
    return gevallen;
}

// A day of seven food items, a standard list of the same and three saved
// days: every window shows what it writes from them (the lists' status bar,
// the meal windows' totals, both summaries' bars, lists and pies).
void Vul_Dag_En_Lijsten()
{
    const auto velden = [](const QStringList& v) {
        QString t;
        for (const QString& veld : v) t += veld + Veld_Einde;
        return t;
    };
    QStringList eten;
    int kj = 100;
    for (const char* naam : {"Brood", "Kaas", "Melk", "Appel", "Thee", "Soep", "Rijst"})
        eten << velden({QString::fromLatin1(naam), "piece", "100", Geheel(kj += 50), "10", "1", "2", "1", "5", "0.5",
                        "0", ""});
    Profiel[ProfielLid::Priority] = QStringLiteral("0");
    DV_data.lst_categorien = {QStringLiteral("Fruit.dat")};
    DV_data.Default_list.clear();
    for (const QString& e : eten) DV_data.Default_list << e + QStringLiteral("Fruit.dat") + Veld_Einde;
    DV_data.L_ochtend = eten;
    DV_data.L_middag = eten.mid(2, 2);
    DV_data.L_avond = eten.mid(0, 3);
    DV_data.L_gegevens = QStringList(Daggegevens::Aantal, QString());
    DV_data.L_gegevens[Daggegevens::Date] = QStringLiteral("14-12-26");
    DV_data.L_gegevens[Daggegevens::Weekdag] = QStringLiteral("maandag");
    Dag_Map = Gebruikers_Map + QStringLiteral("Jan/Files/");
    ASSERT_TRUE(QDir().mkpath(Dag_Map));
    for (int d = 1; d <= 3; ++d) {
        QStringList details(15);
        details[9] = QStringLiteral("0%1-12-26").arg(d);
        Schrijf_Record(Dag_Map + Geheel(d) + QStringLiteral(".dvf"),
                       {velden({"500", "8000", "2000", "60", "20", "250", "80", "2", "70"}), "", Lijst_Tekst(details),
                        Lijst_Tekst(eten), "", ""});
    }
}

class TaalwisselTest : public ToolvensterTest, public testing::WithParamInterface<bool> {};

// With every tool window open on a day with food items, a language picked in
// the settings dialog reaches every text at once, those the windows wrote
// from the day and the lists included (columns, status bars, bars, top fives,
// captions, the date's month); nothing of the old language stays, after Save
// nor when a view is drawn again. Both ways: English to Dutch and Dutch to
// English.
TEST_P(TaalwisselTest, LiveSwitchLeavesNoTextOfTheOldLanguage)
{
    const bool naarNederlands = GetParam();
    Vul_Engelse_Teksten();
    const auto engels = Taal;
    Vul_Nederlandse_Teksten();
    const auto nederlands = Taal;
    const QStringList verraders = naarNederlands ? Taalverraders(engels, nederlands) : Taalverraders(nederlands, engels);
    if (naarNederlands) Vul_Engelse_Teksten();
    else Vul_Nederlandse_Teksten();
    // A machine without the program's languages: the C locale's short date.
    platform::systeem().kortDatumPatroon = [] { return QStringLiteral("d MMM yyyy"); };
    platform::systeem().nu = [] { return QDateTime(QDate(2026, 12, 14), QTime(9, 30)); };
    core->Set_Taal();

    Registreer_Shell_Dialogen();
    Versiecontrole_Gedaan = 1;
    Gebruiker = QStringLiteral("<i>Jan & \"Co\""); // shown as written, never as markup
    DV_data.DV_bestand = QStringLiteral("x.dvf");
    Vul_Dag_En_Lijsten();
    core->Set_Taal();
    for (VensterId id : {VensterId::Lijsten, VensterId::Notities, VensterId::Daguittreksel, VensterId::Meerdaags,
                         VensterId::Weegschaal, VensterId::Vochtend, VensterId::Vmiddag, VensterId::Vavond})
        vensters().toon(id);
    // A view chosen in each summary, so that their status bars carry texts.
    const auto knop = [&](const char* venster, int k) {
        return Venster(venster)->findChild<QToolButton*>(QStringLiteral("Toolbar_") + Geheel(k));
    };
    knop("DV_tb_daguittreksel", 2)->click();
    knop("DV_tb_meerdaags", 3)->click();
    QCoreApplication::processEvents();
    const QLabel* datum = core->statusBar()->findChild<QLabel*>(QStringLiteral("StatusBar_4"));
    EXPECT_EQ(datum->text(), naarNederlands ? u"14 Dec 2026" : u"14 dec. 2026");
    const QStringList voor = Oude_Teksten(*core, verraders);
    ASSERT_GT(voor.size(), 100) << "the check recognises the old language";
    // What the windows write from the day and the lists is among them.
    for (const char* plek : {"DV_tb_lijsten/StatusBar/StatusBar_1", "DV_tb_lijsten/StatusBar/StatusBar_2",
                             "DV_tb_vavond/inhoud/StatusBar/StatusBar_2",
                             "DV_tb_meerdaags/DV_tb_meerdaags_inhoud/Pic_top5/Pic_legenda/lbl_piename(5)",
                             "DV_tb_meerdaags/DV_tb_meerdaags_inhoud/StatusBar/StatusBar_Panel(2)",
                             "DV_tb_daguittreksel/DV_tb_daguittreksel_inhoud/Pic_top5/Pic_legenda/lbl_soort"})
        EXPECT_TRUE(std::any_of(voor.begin(), voor.end(), [&](const QString& t) { return t.startsWith(QLatin1String(plek)); }))
            << plek << " shows no text of the old language:\n" << voor.join(u'\n').toStdString();
    const QLabel* gebruiker = core->statusBar()->findChild<QLabel*>(QStringLiteral("StatusBar_2"));
    EXPECT_EQ(gebruiker->text(), Taal_Functies[18] + u' ' + Gebruiker);
    const QStringList opmaak = test::Opmaaklabels(*core);
    EXPECT_TRUE(opmaak.isEmpty()) << opmaak.join(u'\n').toStdString();

    test::Modaal(VensterId::Properties, [&](QWidget& dialoog) {
        auto* taal = dialoog.findChild<QComboBox*>(QStringLiteral("Combo_taal"));
        const int keuze = taal->findText(naarNederlands ? QStringLiteral("Nederlands.dvt") : QStringLiteral("English.dvt"));
        ASSERT_GE(keuze, 0);
        taal->setCurrentIndex(keuze);
        emit taal->activated(keuze);
        QCoreApplication::processEvents();
        const QStringList oud = Oude_Teksten(*core, verraders);
        EXPECT_TRUE(oud.isEmpty()) << "after the switch:\n" << oud.join(u'\n').toStdString();
        EXPECT_EQ(datum->text(), naarNederlands ? u"14 dec. 2026" : u"14 Dec 2026");
        dialoog.findChild<QPushButton*>(QStringLiteral("cmd_opslaan"))->click();
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(gebruiker->text(), Taal_Functies[18] + u' ' + Gebruiker);
    QStringList oud = Oude_Teksten(*core, verraders);
    EXPECT_TRUE(oud.isEmpty()) << "after Save:\n" << oud.join(u'\n').toStdString();
    // Each view drawn again, and the top five chosen again, in the new language.
    for (int k : {1, 2, 3, 4, 3}) {
        knop("DV_tb_daguittreksel", k)->click();
        knop("DV_tb_meerdaags", k)->click();
    }
    QCoreApplication::processEvents();
    oud = Oude_Teksten(*core, verraders);
    EXPECT_TRUE(oud.isEmpty()) << "after choosing the views again:\n" << oud.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(BeideTalen, TaalwisselTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "EnglishToDutch" : "DutchToEnglish";
                         });

// A language file as a live switch may find it in the language folder.
enum class Oud_Bestand {
    Lege_Items, // the other built-in file as an earlier build wrote it: the texts added since empty
    Kort_Af,    // the same, its sections ending before the texts added since
    Vertaling,  // a translator's file of a few texts
};

class OudTaalbestandTest : public ToolvensterTest,
                           public testing::WithParamInterface<std::tuple<bool, Oud_Bestand>> {};

// A live switch to a language file that leaves texts out or empty shows the
// built-in text for each of them, never nothing and never the language of
// before: the table, every window's texts, the day summary's pie remainder,
// the boxes of the help and the web site, the meal windows' refusal of more
// than 10 dropped items. From English and from Dutch.
TEST_P(OudTaalbestandTest, LiveSwitchShowsTheBuiltInTextForWhatTheFileLacks)
{
    const auto [vanNederlands, soort] = GetParam();
    const TaalTabel& van = vanNederlands ? Nederlandse_Teksten() : Engelse_Teksten();
    QString naam;
    TaalTabel verwacht;
    if (soort == Oud_Bestand::Vertaling) {
        naam = QStringLiteral("Vertaling.dvt");
        verwacht = Engelse_Teksten();
        QStringList leden(Taal_Aantal_Secties);
        for (int e = 0; e <= 32; ++e) {
            verwacht[2][e] = QStringLiteral("Vt-") + Geheel(e);
            leden[2] += verwacht[2][e] + Item_Einde;
        }
        verwacht[25].fill(QString());
        for (const char* kop : {"Dorvane FOOD", "2.24", "Vertaler"}) {
            verwacht[25][leden[25].count(Item_Einde)] = QString::fromLatin1(kop);
            leden[25] += QString::fromLatin1(kop) + Item_Einde;
        }
        Schrijf_Record(Taal_Map + naam, leden);
    } else {
        naam = vanNederlands ? QStringLiteral("English.dvt") : QStringLiteral("Nederlands.dvt");
        verwacht = vanNederlands ? Engelse_Teksten() : Nederlandse_Teksten();
        Schrijf_Oud_Taalbestand(Taal_Map + naam, verwacht);
        if (soort == Oud_Bestand::Kort_Af) {
            RecordLezing lezing = Lees_Record(Taal_Map + naam, Taal_Aantal_Secties);
            ASSERT_EQ(lezing.status, LeesStatus::Ok);
            for (const auto& [s, e] : Nieuwere_Items) {
                QStringList items = lezing.leden[s].split(Item_Einde);
                if (items.size() <= e + 1) continue; // cut before an earlier one
                items.resize(e);
                lezing.leden[s] = items.join(Item_Einde) + Item_Einde;
            }
            Schrijf_Record(Taal_Map + naam, lezing.leden);
        }
    }
    const QStringList verraders = Taalverraders(van, verwacht);
    Taal_Leegmaken();
    if (vanNederlands) Vul_Nederlandse_Teksten();
    else Vul_Engelse_Teksten();
    core->Set_Taal();

    Registreer_Shell_Dialogen();
    Versiecontrole_Gedaan = 1;
    DV_data.DV_bestand = QStringLiteral("x.dvf");
    Vul_Dag_En_Lijsten();
    core->Set_Taal();
    for (VensterId id : {VensterId::Lijsten, VensterId::Notities, VensterId::Daguittreksel, VensterId::Meerdaags,
                         VensterId::Weegschaal, VensterId::Vochtend, VensterId::Vmiddag, VensterId::Vavond})
        vensters().toon(id);
    // The day summary's top five, with its remainder.
    Venster("DV_tb_daguittreksel")->findChild<QToolButton*>(QStringLiteral("Toolbar_2"))->click();
    QCoreApplication::processEvents();
    ASSERT_GT(Oude_Teksten(*core, verraders).size(), 10) << "the check recognises the old language";

    test::Modaal(VensterId::Properties, [&](QWidget& dialoog) {
        auto* taal = dialoog.findChild<QComboBox*>(QStringLiteral("Combo_taal"));
        const int keuze = taal->findText(naam);
        ASSERT_GE(keuze, 0);
        taal->setCurrentIndex(keuze);
        emit taal->activated(keuze);
        QCoreApplication::processEvents();
        dialoog.findChild<QPushButton*>(QStringLiteral("cmd_opslaan"))->click();
    });
    QCoreApplication::processEvents();

    const QStringList anders = Andere_Teksten(verwacht);
    EXPECT_TRUE(anders.isEmpty()) << anders.join(u'\n').toStdString();
    const QStringList oud = Oude_Teksten(*core, verraders);
    EXPECT_TRUE(oud.isEmpty()) << oud.join(u'\n').toStdString();

    const QLabel* rest = Venster("DV_tb_daguittreksel")->findChild<QLabel*>(QStringLiteral("lbl_piename(5)"));
    ASSERT_NE(rest, nullptr);
    EXPECT_TRUE(rest->text().startsWith(verwacht[8][111] + QStringLiteral("\n["))) << rest->text().toStdString();

    // No help and no browser on this machine.
    Help_Map = QDir::homePath() + QStringLiteral("/geen help/");
    platform::openen().openUrl = [](const QUrl&) { return false; };
    struct Herstel {
        ~Herstel() { platform::herstelOpenen(); }
    } herstel;
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht().verwacht();
    test::Menu_Actie(*core, "mnu_help_index")->trigger();
    test::Menu_Actie(*core, "mnu_website")->trigger();
    ASSERT_EQ(meldingen.boxen().size(), 2u);
    EXPECT_TRUE(meldingen.boxen()[0].tekst.startsWith(verwacht[2][130] + CRLF + verwacht[2][131] + CRLF + CRLF +
                                                      Help_Map))
        << meldingen.boxen()[0].tekst.toStdString();
    EXPECT_EQ(meldingen.boxen()[1].tekst, verwacht[2][132] + CRLF + verwacht[2][133] + CRLF + CRLF + Taal_Core[98]);

    // Eleven food items dropped from another program on each meal window.
    const float limiet = std::exchange(Max_Consumpties, 50);
    QString elf = QStringLiteral("add-");
    for (int i = 0; i < 11; ++i) elf += DV_data.L_ochtend[0] + Item_Einde;
    for (const auto& [venster, s, e] : {std::tuple{"DV_tb_vochtend", 18, 51}, std::tuple{"DV_tb_vmiddag", 17, 48},
                                         std::tuple{"DV_tb_vavond", 16, 50}}) {
        SCOPED_TRACE(venster);
        test::ScriptedMeldingen weigering;
        weigering.verwacht();
        QWidget* doel = Venster(venster)->findChild<QTreeWidget*>(QStringLiteral("LV_consumpties"))->viewport();
        QMimeData data;
        data.setText(elf);
        QDragEnterEvent binnen(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(doel, &binnen);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(doel, &drop);
        ASSERT_EQ(weigering.boxen().size(), 1u);
        EXPECT_EQ(weigering.boxen()[0].tekst, verwacht[s][e]);
    }
    Max_Consumpties = limiet;
}

std::string Oud_Bestand_Naam(const testing::TestParamInfo<std::tuple<bool, Oud_Bestand>>& info)
{
    static const char* const soorten[] = {"EmptiedTexts", "CutShort", "TranslatorsFile"};
    return std::string(std::get<0>(info.param) ? "FromDutch" : "FromEnglish") + '_' +
           soorten[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(OudeBestanden, OudTaalbestandTest,
                         testing::Combine(testing::Bool(), testing::Values(Oud_Bestand::Lege_Items,
                                                                           Oud_Bestand::Kort_Af,
                                                                           Oud_Bestand::Vertaling)),
                         Oud_Bestand_Naam);

// With language texts that look like markup, every tooltip of the main
// window and of the tool windows in it (buttons, toolbar buttons, tabs, bars,
// status panels) shows its text as written.
TEST_F(ToolvensterTest, EveryTooltipShowsItsTextAsWritten)
{
    Vul_Engelse_Teksten();
    const auto gewoon = Taal;
    for (TaalSectie& sectie : Taal)
        for (QString& tekst : sectie)
            if (!tekst.trimmed().isEmpty()) tekst = QStringLiteral("<b>") + tekst;
    DV_data.DV_bestand = QStringLiteral("x.dvf");
    core->Set_Taal();
    for (VensterId id : {VensterId::Lijsten, VensterId::Notities, VensterId::Daguittreksel, VensterId::Meerdaags,
                         VensterId::Weegschaal, VensterId::Vochtend, VensterId::Vmiddag, VensterId::Vavond})
        vensters().toon(id);
    QCoreApplication::processEvents();

    int opmaak = 0;
    QStringList fout;
    const auto kijk = [&](QWidget* w, const QString& plek, const QString& tip) {
        if (tip.isEmpty()) return;
        const QString tekst = platform::Tiptekst(tip);
        if (tekst.contains(QStringLiteral("<b>"))) ++opmaak;
        const QString getoond = test::Getoonde_Tip(w, tip);
        if (getoond != tekst) fout << plek + QStringLiteral(": ") + tekst + QStringLiteral(" shows ") + getoond;
    };
    for (QWidget* w : core->findChildren<QWidget*>()) {
        kijk(w, test::Plek(w, core.get()), w->toolTip());
        if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i) kijk(w, test::Plek(w, core.get()) + QStringLiteral(" (tab)"), tabs->tabToolTip(i));
    }
    EXPECT_GT(opmaak, 40) << "the tooltips carry the language's markup";
    EXPECT_TRUE(fout.isEmpty()) << fout.join(u'\n').toStdString();
    Taal = gewoon;
}

TEST_F(ToolvensterTest, FoodItemCommandsLoadTheFoodListsWindowFirst)
{
    test::FakeLijsten* lijsten = nullptr;
    std::unique_ptr<test::FakeLijsten> eigenaar;
    vensters().zet_opener(VensterId::Lijsten, [&](Toon) {
        eigenaar = std::make_unique<test::FakeLijsten>();
        lijsten = eigenaar.get();
    });
    test::Menu_Actie(*core, "mnu_item_info")->trigger();
    ASSERT_NE(lijsten, nullptr);
    EXPECT_EQ(lijsten->show_info, 1);
    test::Menu_Actie(*core, "mnu_item_del")->trigger();
    test::Menu_Actie(*core, "mnu_item_favo")->trigger();
    EXPECT_EQ(lijsten->del_item, 1);
    EXPECT_EQ(lijsten->add_to_favo, 1);

    int nieuw = 0;
    vensters().zet_opener(VensterId::Add_Voedingsmiddel, [&](Toon wijze) {
        ++nieuw;
        EXPECT_EQ(wijze, Toon::Modaal);
    });
    eigenaar.reset();
    test::Menu_Actie(*core, "mnu_item_voegtoe")->trigger();
    EXPECT_EQ(nieuw, 1);
    EXPECT_EQ(vensters().lijsten(), nullptr) << "adding a food item does not load the lists window";
}

// ---- Commands and their messages -----------------------------------------------------------------

TEST_F(BouwTest, RefusedAndHintCommandsShowTheirMessages)
{
    struct Geval {
        const char* naam;
        std::function<void(DV_Core&)> opdracht;
        Icoon icoon;
        QString titel;
        QString tekst;
    };
    const QString programma = programmaMap;
    const std::vector<Geval> gevallen = {
        {"day settings without a day", [](DV_Core& c) { test::Knop(c, 7)->click(); }, Icoon::Uitroep,
         platform::Standaard_Titel(),
         QStringLiteral("There is no file opened yet.\r\nMake a new file or open an existing file.")},
        {"print hint", [](DV_Core& c) { test::Knop(c, 5)->click(); }, Icoon::Informatie, platform::Standaard_Titel(),
         QStringLiteral("Select a print option with the 'pull down' menu.\r\nSeveral options are available.")},
        {"no diagnosis program", [](DV_Core& c) { test::Menu_Actie(c, "mnu_diagnose")->trigger(); }, Icoon::Kritiek,
         QStringLiteral("The application (file) 'Tessdiag.exe' was not found on this computer."),
         QStringLiteral("The application (file) 'Tessdiag.exe' was not found on this computer.\r\n"
                        "You can download the file 'Tessdiag.exe' from our website for free.\r\n"
                        "Copy the file 'Tessdiag.exe' in the next folder and try again.\r\n\r\nFolder: ") +
             programma},
    };
    Programma_Map = programma;
    DV_Core core;
    core.show();
    int bestand = 0;
    vensters().zet_opener(VensterId::Bestand, [&](Toon) { ++bestand; });
    for (const Geval& g : gevallen) {
        test::ScriptedMeldingen meldingen;
        meldingen.verwacht(Antwoord::Ok);
        g.opdracht(core);
        ASSERT_EQ(meldingen.boxen().size(), 1u) << g.naam;
        EXPECT_EQ(meldingen.boxen()[0].icoon, g.icoon) << g.naam;
        EXPECT_EQ(meldingen.boxen()[0].knoppen, Knoppen::Ok) << g.naam;
        EXPECT_EQ(meldingen.boxen()[0].titel, g.titel) << g.naam;
        EXPECT_EQ(meldingen.boxen()[0].tekst, g.tekst) << g.naam;
    }
    EXPECT_EQ(bestand, 0);
}

TEST_F(BouwTest, NewDayAsksOnlyWithUnsavedChangesAndClearsTheDayBeforeTheDialog)
{
    DV_Core core;
    int bestand = 0;
    vensters().zet_opener(VensterId::Bestand, [&](Toon wijze) {
        ++bestand;
        EXPECT_EQ(wijze, Toon::Modaal);
        EXPECT_TRUE(DV_data.DV_bestand.isEmpty()) << "the day is cleared before the dialog opens";
        EXPECT_EQ(Bestand_Modus, 0);
    });
    const auto dag = [] {
        DV_data.DV_bestand = QStringLiteral("202401011200.dvf");
        DV_data.L_gegevens = QStringList(Daggegevens::Aantal, QStringLiteral("x"));
        DV_data.L_ochtend = QStringList{QStringLiteral("Brood½")};
        Bestand_Modus = 1;
    };
    {
        // Unsaved changes, No: nothing changes.
        test::ScriptedMeldingen meldingen;
        meldingen.verwacht(Antwoord::Nee);
        dag();
        Dag_Gewijzigd = 1;
        test::Knop(core, 2)->click();
        EXPECT_EQ(bestand, 0);
        EXPECT_EQ(Dag_Gewijzigd, 1);
        EXPECT_EQ(DV_data.L_ochtend.size(), 1);
        ASSERT_EQ(meldingen.boxen().size(), 1u);
        EXPECT_EQ(meldingen.boxen()[0].icoon, Icoon::Vraag);
        EXPECT_EQ(meldingen.boxen()[0].knoppen, Knoppen::JaNee);
        EXPECT_EQ(meldingen.boxen()[0].titel, QStringLiteral("New file"));
        EXPECT_EQ(meldingen.boxen()[0].tekst,
                  QStringLiteral("You're going to make a new file.\r\nChanges that haven't been saved yet will be "
                                 "lost.\r\n\r\nDo you want to start a new file?"));
        // Yes: cleared, then the dialog.
        meldingen.verwacht(Antwoord::Ja);
        test::Menu_Actie(core, "mnu_new")->trigger();
        EXPECT_EQ(bestand, 1);
        EXPECT_EQ(Dag_Gewijzigd, 0);
    }
    // No changes: no question.
    dag();
    Dag_Gewijzigd = 0;
    core.mnu_new_Click();
    EXPECT_EQ(bestand, 2);
    EXPECT_TRUE(DV_data.L_ochtend.isEmpty());
}

TEST_F(BouwTest, DaySettingsWithADayOpenEditIt)
{
    DV_Core core;
    int bestand = 0;
    vensters().zet_opener(VensterId::Bestand, [&](Toon) {
        ++bestand;
        EXPECT_EQ(Bestand_Modus, 1);
    });
    DV_data.L_gegevens = QStringList{QStringLiteral("Jan")};
    test::Menu_Actie(core, "mnu_file_properties")->trigger();
    EXPECT_EQ(bestand, 1);
}

TEST_F(BouwTest, CommandsOpenTheirWindowsAsTheyShould)
{
    DV_Core core;
    core.show();
    std::map<VensterId, std::vector<Toon>> geopend;
    for (VensterId id : {VensterId::Wizzard, VensterId::Browsefiles, VensterId::Properties, VensterId::Export_Html,
                         VensterId::Internet_Update})
        vensters().zet_opener(id, [&geopend, id](Toon wijze) { geopend[id].push_back(wijze); });
    test::Menu_Actie(core, "mnu_startupwizzard")->trigger();
    test::Menu_Actie(core, "mnu_browse")->trigger();
    test::Knop(core, 3)->click();
    test::Menu_Actie(core, "mnu_properties")->trigger();
    test::Knop(core, 18)->click();
    for (const char* export_ : {"mnu_exporteer_html", "mnu_exporteer_xml", "mnu_exporteer_dta"})
        test::Menu_Actie(core, export_)->trigger();
    test::Knop(core, 15)->click();
    test::Knop(core, 20)->click();
    test::Menu_Actie(core, "mnu_check_updates")->trigger();
    EXPECT_EQ(geopend[VensterId::Wizzard], std::vector<Toon>{Toon::Modaal});
    EXPECT_EQ(geopend[VensterId::Browsefiles], (std::vector<Toon>{Toon::Modaal, Toon::Modaal}));
    EXPECT_EQ(geopend[VensterId::Properties], (std::vector<Toon>{Toon::Modaal, Toon::Modaal}));
    EXPECT_EQ(geopend[VensterId::Export_Html], std::vector<Toon>(4, Toon::Modaal));
    EXPECT_EQ(geopend[VensterId::Internet_Update].size(), 2u);
}

// F1, the menu's help index and the toolbar's Help button all open the
// help's contents page in the language in use, also while a tool window is
// active.
TEST_F(BouwTest, HelpCommandsOpenTheContentsInTheLanguageInUse)
{
    Help_Map = QDir::homePath() + QStringLiteral("/prog/Help/");
    for (const char* taal : {"en", "nl"}) {
        ASSERT_TRUE(QDir().mkpath(Help_Map + QLatin1String(taal)));
        QFile pagina(Help_Map + QLatin1String(taal) + QStringLiteral("/index.html"));
        ASSERT_TRUE(pagina.open(QIODevice::WriteOnly));
    }
    std::vector<QString> geopend;
    platform::openen().openUrl = [&geopend](const QUrl& adres) {
        geopend.push_back(adres.toLocalFile());
        return true;
    };
    Registreer_Summary();
    DV_Core core;
    core.show();
    core.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&core));

    Laad_Taalbestand(Taal_Map + QStringLiteral("Nederlands.dvt"));
    QTest::keyClick(&core, Qt::Key_F1);
    test::Menu_Actie(core, "mnu_help_index")->trigger();
    test::Knop(core, 22)->click();
    vensters().toon(VensterId::Notities);
    auto* dagboek = dynamic_cast<QMdiSubWindow*>(vensters().venster(VensterId::Notities));
    ASSERT_NE(dagboek, nullptr);
    core.Werkgebied()->setActiveSubWindow(dagboek);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dagboek, Qt::Key_F1);
    const QString nl = Help_Map + QStringLiteral("nl/index.html");
    EXPECT_EQ(geopend, (std::vector<QString>{nl, nl, nl, nl}));

    Laad_Taalbestand(Taal_Map + QStringLiteral("English.dvt"));
    geopend.clear();
    QTest::keyClick(&core, Qt::Key_F1);
    EXPECT_EQ(geopend, std::vector<QString>{Help_Map + QStringLiteral("en/index.html")});
    platform::herstelOpenen();
}

// The desktop's openers back to the program's own when a test ends.
struct Herstel_Openen {
    ~Herstel_Openen() { platform::herstelOpenen(); }
};

// Without a browser or a desktop opener, every way to the help says so and
// names the contents page, in the language in use.
// The two web site commands name the address in a box when no browser
// opens it, in the language in use.
TEST_F(BouwTest, AWebSiteThatCannotBeOpenedIsNamedInABox)
{
    const Herstel_Openen herstel;
    std::vector<QUrl> geopend;
    platform::openen().openUrl = [&geopend](const QUrl& url) {
        geopend.push_back(url);
        return false;
    };
    DV_Core core;
    const struct {
        const char* bestand;
        QString tekst;
    } talen[] = {
        {"English.dvt", QStringLiteral("The web site could not be opened on this computer.\r\n"
                                       "Open the next address with a web browser:\r\n\r\n")},
        {"Nederlands.dvt", QStringLiteral("De website kon op deze computer niet worden geopend.\r\n"
                                          "Open het volgende adres met een webbrowser:\r\n\r\n")},
    };
    for (const auto& taal : talen) {
        Laad_Taalbestand(Taal_Map + QLatin1String(taal.bestand));
        test::ScriptedMeldingen meldingen;
        meldingen.verwacht().verwacht();
        test::Menu_Actie(core, "mnu_website_zirvel")->trigger();
        test::Menu_Actie(core, "mnu_website")->trigger();
        ASSERT_EQ(meldingen.boxen().size(), 2u) << taal.bestand;
        EXPECT_EQ(meldingen.boxen()[0].tekst, taal.tekst + Taal_Core[101]);
        EXPECT_EQ(meldingen.boxen()[1].tekst, taal.tekst + Taal_Core[98]);
        for (const test::Box& box : meldingen.boxen()) EXPECT_EQ(box.icoon, Icoon::Uitroep);
    }
    EXPECT_EQ(geopend.size(), 4u);
}

TEST_F(BouwTest, HelpThatCannotBeOpenedIsNamedInABox)
{
    Help_Map = QDir::homePath() + QStringLiteral("/prog/Help/");
    for (const char* taal : {"en", "nl"}) {
        ASSERT_TRUE(QDir().mkpath(Help_Map + QLatin1String(taal)));
        QFile pagina(Help_Map + QLatin1String(taal) + QStringLiteral("/index.html"));
        ASSERT_TRUE(pagina.open(QIODevice::WriteOnly));
    }
    int pogingen = 0;
    const Herstel_Openen herstel;
    platform::openen().openUrl = [&pogingen](const QUrl&) {
        ++pogingen;
        return false;
    };
    DV_Core core;
    core.show();
    core.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&core));
    const struct {
        const char* bestand;
        QString tekst;
    } talen[] = {
        {"English.dvt", QStringLiteral("The help could not be opened on this computer.\r\n"
                                       "Open the next file with a web browser:\r\n\r\n") +
                            Help_Map + QStringLiteral("en/index.html")},
        {"Nederlands.dvt", QStringLiteral("De help kon op deze computer niet worden geopend.\r\n"
                                          "Open het volgende bestand met een webbrowser:\r\n\r\n") +
                               Help_Map + QStringLiteral("nl/index.html")},
    };
    for (const auto& taal : talen) {
        Laad_Taalbestand(Taal_Map + QLatin1String(taal.bestand));
        test::ScriptedMeldingen meldingen;
        meldingen.verwacht().verwacht().verwacht();
        QTest::keyClick(&core, Qt::Key_F1);
        test::Menu_Actie(core, "mnu_help_index")->trigger();
        test::Knop(core, 22)->click();
        ASSERT_EQ(meldingen.boxen().size(), 3u) << taal.bestand;
        for (const test::Box& box : meldingen.boxen()) {
            EXPECT_EQ(box.icoon, Icoon::Uitroep);
            EXPECT_EQ(box.knoppen, Knoppen::Ok);
            EXPECT_EQ(box.tekst, taal.tekst);
        }
    }
    EXPECT_EQ(pogingen, 6);
}

// Program folders that a command line or a shell would cut or read: each
// awkward character on its own, then all of them in one name.
const QStringList Lastige_Mappen = {
    QStringLiteral("opt/Prog Files/Dorvane Food"), QStringLiteral("opt/a\"b"),       QStringLiteral("it's"),
    QStringLiteral("$(touch pwned)"),              QStringLiteral("a;touch pwned"), QStringLiteral("two\nlines"),
    QStringLiteral("back\\slash"), QStringLiteral("\"a b\" 'c' $(touch pwned); `id` \\ x\ny"),
};

// The diagnosis program is started as one path, whatever the program folder
// holds: the file the box names, "Tessdiag.exe", or else "Tessdiag".
TEST_F(BouwTest, SystemDiagnoseStartsTheWholePathOfItsProgram)
{
    struct Start {
        QString programma;
        QStringList argumenten;
        QString werkmap;
    };
    std::vector<Start> starts;
    const Herstel_Openen herstel;
    platform::openen().startProgramma = [&starts](const QString& p, const QStringList& a, const QString& w) {
        starts.push_back({p, a, w});
        return true;
    };
    DV_Core core;
    core.show();
    const auto schrijf = [](const QString& pad) {
        QFile diag(pad);
        ASSERT_TRUE(diag.open(QIODevice::WriteOnly));
        diag.write("#!/bin/sh\n");
    };
    for (const QString& naam : Lastige_Mappen) {
        const std::string geval = naam.toStdString();
        const QString map = QDir::homePath() + u'/' + naam;
        Programma_Map = map + u'/';
        ASSERT_TRUE(QDir().mkpath(Programma_Map));
        // Without ".exe", with both names, with the box's name alone.
        const struct {
            std::function<void()> maak;
            const char* gestart;
        } stappen[] = {
            {[&] { schrijf(Programma_Map + QStringLiteral("Tessdiag")); }, "Tessdiag"},
            {[&] { schrijf(Programma_Map + QStringLiteral("Tessdiag.exe")); }, "Tessdiag.exe"},
            {[&] { QFile::remove(Programma_Map + QStringLiteral("Tessdiag")); }, "Tessdiag.exe"},
        };
        for (const auto& stap : stappen) {
            stap.maak();
            starts.clear();
            test::Menu_Actie(core, "mnu_diagnose")->trigger();
            ASSERT_EQ(starts.size(), 1u) << geval;
            EXPECT_EQ(starts[0].programma, Programma_Map + QLatin1String(stap.gestart)) << geval;
            EXPECT_TRUE(starts[0].argumenten.isEmpty()) << starts[0].argumenten.join(u'|').toStdString();
            EXPECT_EQ(starts[0].werkmap, map) << geval;
        }
    }
}

// What the system really starts: the file the box names, copied into a
// program folder holding every awkward character. Copied without leave to
// run, it is reported; once it may run, it runs there and leaves a mark.
TEST_F(BouwTest, SystemDiagnoseRunsTheFileItsBoxNames)
{
    const Herstel_Openen herstel;
    platform::herstelOpenen();
    const QString map = QDir::homePath() + u'/' + Lastige_Mappen.back();
    Programma_Map = map + u'/';
    ASSERT_TRUE(QDir().mkpath(Programma_Map));
    const QString programma = Programma_Map + QStringLiteral("Tessdiag.exe");
    {
        QFile diag(programma);
        ASSERT_TRUE(diag.open(QIODevice::WriteOnly));
        diag.write("#!/bin/sh\n{ pwd -P; printf '%s\\n' \"$0\" \"$#\"; } > mark.tmp && mv mark.tmp mark\n");
    }
    DV_Core core;
    core.show();
    {
        test::ScriptedMeldingen meldingen;
        meldingen.verwacht();
        test::Menu_Actie(core, "mnu_diagnose")->trigger();
        ASSERT_EQ(meldingen.boxen().size(), 1u);
        EXPECT_EQ(meldingen.boxen()[0].tekst,
                  platform::foutrapportTekst(Taal_Meldingen[0], QStringLiteral("Permission denied"),
                                             QStringLiteral("#FF8-10")));
    }
    QFile::setPermissions(programma, QFile::permissions(programma) | QFileDevice::ExeOwner);
    test::Menu_Actie(core, "mnu_diagnose")->trigger();

    const QString merk = Programma_Map + QStringLiteral("mark");
    QElapsedTimer klok;
    klok.start();
    while (!QFile::exists(merk) && klok.elapsed() < 60000) QThread::msleep(20);
    QFile bestand(merk);
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly)) << "the diagnosis program did not run";
    EXPECT_EQ(QString::fromUtf8(bestand.readAll()),
              QFileInfo(map).canonicalFilePath() + u'\n' + programma + QStringLiteral("\n0\n"));
    EXPECT_FALSE(QFile::exists(QDir::homePath() + QStringLiteral("/pwned")));
    EXPECT_FALSE(QFile::exists(map + QStringLiteral("/pwned")));
}

TEST_F(BouwTest, PrintCommandsRunThePrintJobs)
{
    DV_Core core;
    core.show();
    DV_data.DV_bestand = QStringLiteral("x.dvf");
    Set_Menu_Status();
    int dag = 0, reis = 0;
    diensten().Print_Daguittreksel = [&] { ++dag; };
    diensten().Print_Reisformulier = [&] { ++reis; };
    test::Menu_Actie(core, "mnu_print_dag")->trigger();
    test::Menu_Actie(core, "mnu_print_reis")->trigger();
    QMenu* uitklap = test::Knop(core, 5)->menu();
    uitklap->actions()[0]->trigger();
    uitklap->actions()[1]->trigger();
    EXPECT_EQ(dag, 2);
    EXPECT_EQ(reis, 2);
}

TEST_F(BouwTest, AboutCommandShowsTheAboutWindowOwnedByTheMainWindow)
{
    DV_Core core;
    core.show();
    Settings[Startups] = QStringLiteral("12");
    test::Modaalwachter wachter;
    QString info;
    QWidget* eigenaar = nullptr;
    wachter.bij("DV_popup", [&](QWidget& over) {
        eigenaar = over.parentWidget();
        info = over.findChild<QLabel*>(QStringLiteral("lbl_nfo_1"))->text();
        static_cast<QDialog&>(over).reject();
    });
    test::Knop(core, 19)->click();
    EXPECT_EQ(Popup_Modus, QStringLiteral("ok"));
    EXPECT_EQ(eigenaar, &core);
    EXPECT_EQ(info, QStringLiteral("2.24 (Started 12 times)"));
}

TEST_F(BouwTest, RepairOfTheLanguageFilesWritesThemAgain)
{
    DV_Core core;
    const QString engels = Taal_Map + QStringLiteral("English.dvt");
    const QString eigen = Taal_Map + QStringLiteral("Eigen.dvt");
    QFile::remove(engels);
    Bewaar_Taalbestand(eigen);
    {
        test::ScriptedMeldingen meldingen;
        meldingen.verwacht(Antwoord::Nee);
        test::Menu_Actie(core, "mnu_reset_taal")->trigger();
        EXPECT_FALSE(QFile::exists(engels));
        ASSERT_EQ(meldingen.boxen().size(), 1u);
        EXPECT_EQ(meldingen.boxen()[0].icoon, Icoon::Vraag);
        EXPECT_EQ(meldingen.boxen()[0].titel, platform::Standaard_Titel());
        EXPECT_EQ(meldingen.boxen()[0].tekst, QStringLiteral("You are going to repair the language files.\r\n\r\n"
                                                             "All language files will be overwritten.\r\nAre you sure?"));
    }
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht(Antwoord::Ja).verwacht(Antwoord::Ok);
    Settings[Taalbestand] = QStringLiteral("Nederlands.dvt");
    core.mnu_reset_taal_Click();
    for (const char* naam : {"default.dvt", "English.dvt", "Nederlands.dvt", "Eigen.dvt"})
        EXPECT_TRUE(QFile::exists(Taal_Map + QString::fromLatin1(naam))) << naam;
    ASSERT_EQ(meldingen.boxen().size(), 2u);
    EXPECT_EQ(meldingen.boxen()[1].icoon, Icoon::Informatie);
    // The chosen language is loaded again, the window's texts are not applied.
    EXPECT_EQ(meldingen.boxen()[1].tekst, Taal_Core[92]);
    EXPECT_NE(Taal_Core[92], QStringLiteral("All language files are repaired."));
    EXPECT_EQ(test::Menu_Actie(core, "mnu_bestand")->text(), QStringLiteral("File"));
}

// ---- Texts --------------------------------------------------------------------------------------------

TEST_F(BouwTest, SetTaalAppliesMenuCaptionsTooltipsAndToolbarCaptionsByTheHelpSetting)
{
    DV_Core core;
    Programma_Titel = QStringLiteral("Dorvane FOOD");
    Settings[Toon_Help] = QStringLiteral("1");
    core.Set_Taal();
    EXPECT_EQ(core.windowTitle(), QStringLiteral("Dorvane FOOD"));
    EXPECT_EQ(Menu_Actie_Tekst(core, "mnu_exporteer_html"), QStringLiteral("HMTL for email"));
    EXPECT_EQ(Menu_Actie_Tekst(core, "mnu_exporteer_xml"), QStringLiteral("XML for email"));
    EXPECT_EQ(Menu_Actie_Tekst(core, "mnu_website_zirvel"), QStringLiteral("Visit food-en.example.org"));
    EXPECT_EQ(Menu_Actie_Tekst(core, "mnu_diagnose"), QStringLiteral("System diagnose"));
    EXPECT_EQ(Menu_Actie_Tekst(core, "mnu_bar_10"), QString());
    EXPECT_EQ(test::Knop(core, 2)->text(), QStringLiteral("New"));
    EXPECT_EQ(test::Knop(core, 10)->text(), QStringLiteral("Consump."));
    EXPECT_EQ(platform::Tiptekst(test::Knop(core, 20)->toolTip()), QStringLiteral("Check for newer version of Dorvane FOOD"));
    EXPECT_EQ(platform::Tiptekst(test::Knop(core, 22)->toolTip()), QStringLiteral("Help index"));
    EXPECT_EQ(test::Knop(core, 5)->menu()->actions()[1]->text(), QStringLiteral("Print travel form"));
    EXPECT_EQ(test::Knop(core, 2, "Toolbar_quickscreens")->text(), QStringLiteral("Default input screens"));
    EXPECT_EQ(platform::Tiptekst(test::Knop(core, 5, "Toolbar_quickscreens")->toolTip()),
              QStringLiteral("Reset all screens to their default sizes"));
    EXPECT_EQ(platform::Tiptekst(core.findChild<QLabel*>(QStringLiteral("StatusBar_1"))->toolTip()), QStringLiteral("Version of Dorvane:2.24"));

    Settings[Toon_Help] = QStringLiteral("0");
    core.Set_Taal();
    for (int k : {2, 3, 4, 5, 7, 8, 10, 11, 13, 14, 15, 16, 18, 19, 20, 22}) EXPECT_EQ(test::Knop(core, k)->text(), QString()) << k;
    EXPECT_EQ(platform::Tiptekst(test::Knop(core, 2)->toolTip()), QStringLiteral("Start new file or user"));
    EXPECT_EQ(test::Knop(core, 3, "Toolbar_quickscreens")->text(), QStringLiteral("Open all input screens"))
        << "the quick-screens captions stay";

    Settings[Toon_Help] = QStringLiteral("2"); // neither: the captions stay as they are
    core.Set_Taal();
    EXPECT_EQ(test::Knop(core, 2)->text(), QString());

    Vul_Nederlandse_Teksten();
    Settings[Toon_Help] = QStringLiteral("1");
    core.Set_Taal();
    EXPECT_EQ(Menu_Actie_Tekst(core, "mnu_bestand"), Taal_Core[0]);
    EXPECT_EQ(test::Knop(core, 2)->text(), Taal_Core[114]);
    EXPECT_EQ(test::Knop(core, 2, "Toolbar_quickscreens")->text(), Taal_Core[85]);
    EXPECT_NE(Taal_Core[0], QStringLiteral("File"));
    EXPECT_EQ(core.windowTitle(), QStringLiteral("Dorvane FOOD"));
}

} // namespace
} // namespace dv
