// The main window's commands and their messages: the food item commands, the
// refused and hint commands, a new day, the day settings, the windows the
// commands open, the help and the web sites (also when nothing opens them),
// the system diagnosis, printing, the About window and the repair of the
// language files.

#include "DV_CoreTest.h"

#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Gebruikersbestanden.h"
#include "core/Getallen.h"
#include "core/Menustatus.h"
#include "core/RecordBestand.h"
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
#include "shell/Plaatjes.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <QThread>
#include <QtTest/QTest>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace dv {
namespace {

using namespace SettingsLid;
using platform::Antwoord;
using platform::Icoon;
using platform::Knoppen;
using test::BouwTest;
using test::ToolvensterTest;

// ---- Commands and their messages -----------------------------------------------------------------

TEST_F(ToolvensterTest, FoodItemCommandsLoadTheFoodListsWindowFirst)
{
    // The lists window is built by this opener the first time a command needs it. The fake's owner
    // stays in the test so its counters can be read afterwards.
    test::FakeLijsten* lijsten = nullptr;
    std::unique_ptr<test::FakeLijsten> eigenaar;
    vensters().zet_opener(VensterId::Lijsten, [&](Toon) {
        eigenaar = std::make_unique<test::FakeLijsten>();
        lijsten = eigenaar.get();
    });
    // The info command finds no lists window yet, so it must call the opener first and then ask
    // the new window to show its info once.
    test::Menu_Actie(*core, "mnu_item_info")->trigger();
    ASSERT_NE(lijsten, nullptr);
    EXPECT_EQ(lijsten->show_info, 1);
    test::Menu_Actie(*core, "mnu_item_del")->trigger();
    test::Menu_Actie(*core, "mnu_item_favo")->trigger();
    EXPECT_EQ(lijsten->del_item, 1);
    EXPECT_EQ(lijsten->add_to_favo, 1);

    int nieuw = 0;
    // Adding a food item opens its own window modally, rather than working through the lists
    // window.
    vensters().zet_opener(VensterId::Add_Voedingsmiddel, [&](Toon wijze) {
        ++nieuw;
        EXPECT_EQ(wijze, Toon::Modaal);
    });
    // The fake is destroyed before the add command. Afterwards vensters().lijsten() must be null,
    // so the add command built no lists window.
    eigenaar.reset();
    test::Menu_Actie(*core, "mnu_item_voegtoe")->trigger();
    EXPECT_EQ(nieuw, 1);
    EXPECT_EQ(vensters().lijsten(), nullptr) << "adding a food item does not load the lists window";
}

TEST_F(BouwTest, RefusedAndHintCommandsShowTheirMessages)
{
    // One row per command: how to run it, and the icon, title and text its single Ok box must
    // carry.
    struct Geval {
        const char* naam;
        std::function<void(DV_Core&)> opdracht;
        Icoon icoon;
        QString titel;
        QString tekst;
    };
    // The fixture's program folder, which the diagnosis message names after "Folder: ".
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
    // Programma_Map is set to the same folder so the expected diagnosis text matches the one
    // shown.
    Programma_Map = programma;
    DV_Core core;
    core.show();
    int bestand = 0;
    // Counts openings of the file window. None of the three commands may open it, including the
    // refused day settings.
    vensters().zet_opener(VensterId::Bestand, [&](Toon) { ++bestand; });
    for (const Geval& g : gevallen) {
        // A fresh set of scripted answers holding one Ok for each case, so boxes from one case
        // never appear in the next.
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
        // Checked inside the opener, so these hold at the moment the dialog opens: the day is
        // already cleared, and Bestand_Modus has gone from the 1 that dag sets to 0.
        EXPECT_TRUE(DV_data.DV_bestand.isEmpty()) << "the day is cleared before the dialog opens";
        EXPECT_EQ(Bestand_Modus, 0);
    });
    // Fills a day: a file name, Daggegevens::Aantal copies of x as day data, one morning item, and
    // Bestand_Modus 1.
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
        // Dag_Gewijzigd 1 marks unsaved changes, which makes New ask first. Answering No leaves
        // the day, the flag and the morning list as they were.
        Dag_Gewijzigd = 1;
        // Button 2 on the main toolbar runs the New command.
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
        // The same question, answered Yes through the menu item: the dialog opens once and the
        // changed flag is cleared.
        test::Menu_Actie(core, "mnu_new")->trigger();
        EXPECT_EQ(bestand, 1);
        EXPECT_EQ(Dag_Gewijzigd, 0);
    }
    // No changes: no question.
    dag();
    // With no unsaved changes no answer is scripted, yet the day is cleared and the dialog opened,
    // bringing the count to 2.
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
        // Mode 1 here, against 0 for a new day, is what the dialog is opened with for the day
        // settings.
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
    // Each opener records the mode it was shown in, per window, so both the count and the modality
    // of every opening can be checked.
    for (VensterId id : {VensterId::Wizzard, VensterId::Browsefiles, VensterId::Properties, VensterId::Export_Html,
                         VensterId::Internet_Update})
        vensters().zet_opener(id, [&geopend, id](Toon wijze) { geopend[id].push_back(wijze); });
    test::Menu_Actie(core, "mnu_startupwizzard")->trigger();
    test::Menu_Actie(core, "mnu_browse")->trigger();
    // Button 3 and mnu_browse both open the file browser. Button 18 and mnu_properties both open
    // the properties window.
    test::Knop(core, 3)->click();
    test::Menu_Actie(core, "mnu_properties")->trigger();
    test::Knop(core, 18)->click();
    // All three export items and button 15 open the same export window, giving four modal
    // openings.
    for (const char* export_ : {"mnu_exporteer_html", "mnu_exporteer_xml", "mnu_exporteer_dta"})
        test::Menu_Actie(core, export_)->trigger();
    test::Knop(core, 15)->click();
    test::Knop(core, 20)->click();
    // Button 20 and this item both open the update window. Only the count of two is checked, not
    // the mode.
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
    // A help folder with an empty index.html for each language, under the home folder.
    Help_Map = QDir::homePath() + QStringLiteral("/prog/Help/");
    for (const char* taal : {"en", "nl"}) {
        ASSERT_TRUE(QDir().mkpath(Help_Map + QLatin1String(taal)));
        QFile pagina(Help_Map + QLatin1String(taal) + QStringLiteral("/index.html"));
        ASSERT_TRUE(pagina.open(QIODevice::WriteOnly));
    }
    std::vector<QString> geopend;
    // Records the local file each request asks for and reports it as opened.
    platform::openen().openUrl = [&geopend](const QUrl& adres) {
        geopend.push_back(adres.toLocalFile());
        return true;
    };
    Registreer_Summary();
    DV_Core core;
    core.show();
    core.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&core));

    // With the Dutch file loaded, all four routes must open nl/index.html: F1 on the main window,
    // the menu item, toolbar button 22, and F1 inside the active Notities window.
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
    // Puts the program's own openers back. The later tests use Herstel_Openen so this happens even
    // when an assertion stops a test early.
    platform::herstelOpenen();
}

// The desktop's openers back to the program's own when a test ends.
struct Herstel_Openen {
    // Restores in the destructor, so the openers are put back on every exit from a test, including
    // a failed ASSERT.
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
    // Each request is recorded and reported as failed, which makes both web site commands fall
    // back to their box.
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
        // Two default answers scripted, one for each box.
        meldingen.verwacht().verwacht();
        test::Menu_Actie(core, "mnu_website_zirvel")->trigger();
        test::Menu_Actie(core, "mnu_website")->trigger();
        ASSERT_EQ(meldingen.boxen().size(), 2u) << taal.bestand;
        // Each box is the language's lead text followed by an entry from the loaded language
        // strings: entry 101 for mnu_website_zirvel, entry 98 for mnu_website.
        EXPECT_EQ(meldingen.boxen()[0].tekst, taal.tekst + Taal_Core[101]);
        EXPECT_EQ(meldingen.boxen()[1].tekst, taal.tekst + Taal_Core[98]);
        for (const test::Box& box : meldingen.boxen()) EXPECT_EQ(box.icoon, Icoon::Uitroep);
    }
    // Two commands in two languages, each trying the opener once before showing its box: four
    // attempts in all.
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
        // Three answers, one each for F1, the menu item and button 22.
        meldingen.verwacht().verwacht().verwacht();
        QTest::keyClick(&core, Qt::Key_F1);
        test::Menu_Actie(core, "mnu_help_index")->trigger();
        test::Knop(core, 22)->click();
        ASSERT_EQ(meldingen.boxen().size(), 3u) << taal.bestand;
        for (const test::Box& box : meldingen.boxen()) {
            EXPECT_EQ(box.icoon, Icoon::Uitroep);
            EXPECT_EQ(box.knoppen, Knoppen::Ok);
            // Every route gives the same box, naming the index page of the language just loaded.
            EXPECT_EQ(box.tekst, taal.tekst);
        }
    }
    // Three routes in two languages, each trying the opener once: six attempts.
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
    // Records each start instead of running it: the program, its arguments and its working folder.
    platform::openen().startProgramma = [&starts](const QString& p, const QStringList& a, const QString& w) {
        starts.push_back({p, a, w});
        return true;
    };
    DV_Core core;
    core.show();
    // Writes a file at the given path. Only its existence matters here, not its contents.
    const auto schrijf = [](const QString& pad) {
        QFile diag(pad);
        ASSERT_TRUE(diag.open(QIODevice::WriteOnly));
        diag.write("#!/bin/sh\n");
    };
    for (const QString& naam : Lastige_Mappen) {
        const std::string geval = naam.toStdString();
        const QString map = QDir::homePath() + u'/' + naam;
        // The program folder carries a trailing slash. The working folder expected below is the
        // same path without it.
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
            // No arguments at all: the whole path is passed as the program and is never split into
            // words.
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
    // The program's own openers, so the system really starts the file.
    platform::herstelOpenen();
    const QString map = QDir::homePath() + u'/' + Lastige_Mappen.back();
    Programma_Map = map + u'/';
    ASSERT_TRUE(QDir().mkpath(Programma_Map));
    const QString programma = Programma_Map + QStringLiteral("Tessdiag.exe");
    {
        QFile diag(programma);
        ASSERT_TRUE(diag.open(QIODevice::WriteOnly));
        // The script writes its physical working folder, its own path and its argument count to
        // mark.tmp, then renames it. Because of the rename, mark only appears once complete, and
        // the polling below never reads half a file.
        diag.write("#!/bin/sh\n{ pwd -P; printf '%s\\n' \"$0\" \"$#\"; } > mark.tmp && mv mark.tmp mark\n");
    }
    DV_Core core;
    core.show();
    {
        test::ScriptedMeldingen meldingen;
        // The file has no execute permission yet, so starting it fails and one error report box is
        // shown with the system's message.
        meldingen.verwacht();
        test::Menu_Actie(core, "mnu_diagnose")->trigger();
        ASSERT_EQ(meldingen.boxen().size(), 1u);
        EXPECT_EQ(meldingen.boxen()[0].tekst,
                  platform::foutrapportTekst(Taal_Meldingen[0], QStringLiteral("Permission denied"),
                                             QStringLiteral("#FF8-10")));
    }
    // Adds owner execute permission, after which the same command must run the file.
    QFile::setPermissions(programma, QFile::permissions(programma) | QFileDevice::ExeOwner);
    test::Menu_Actie(core, "mnu_diagnose")->trigger();

    const QString merk = Programma_Map + QStringLiteral("mark");
    QElapsedTimer klok;
    klok.start();
    while (!QFile::exists(merk) && klok.elapsed() < 60000) QThread::msleep(20);
    QFile bestand(merk);
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly)) << "the diagnosis program did not run";
    // Expected: the folder itself as working folder, resolved by canonicalFilePath to match pwd
    // -P, then the exact program path, then 0 for no arguments.
    EXPECT_EQ(QString::fromUtf8(bestand.readAll()),
              QFileInfo(map).canonicalFilePath() + u'\n' + programma + QStringLiteral("\n0\n"));
    // There must be no file named pwned in the home folder or the program folder, so no part of
    // the folder name was run as a command.
    EXPECT_FALSE(QFile::exists(QDir::homePath() + QStringLiteral("/pwned")));
    EXPECT_FALSE(QFile::exists(map + QStringLiteral("/pwned")));
}

TEST_F(BouwTest, PrintCommandsRunThePrintJobs)
{
    DV_Core core;
    core.show();
    // A day file name plus Set_Menu_Status enables the print items, which follow the day.
    DV_data.DV_bestand = QStringLiteral("x.dvf");
    Set_Menu_Status();
    int dag = 0, reis = 0;
    diensten().Print_Daguittreksel = [&] { ++dag; };
    diensten().Print_Reisformulier = [&] { ++reis; };
    test::Menu_Actie(core, "mnu_print_dag")->trigger();
    test::Menu_Actie(core, "mnu_print_reis")->trigger();
    // The print button's drop-down: its first action prints the day summary and its second the
    // travel form, so each job runs twice in all.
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
    // A start count of 12, which the About window shows after the version.
    Settings[Startups] = QStringLiteral("12");
    test::Modaalwachter wachter;
    QString info;
    QWidget* eigenaar = nullptr;
    // Runs when the window named DV_popup opens modally. It records the window's parent and info
    // label, then closes it by reject.
    wachter.bij("DV_popup", [&](QWidget& over) {
        eigenaar = over.parentWidget();
        info = over.findChild<QLabel*>(QStringLiteral("lbl_nfo_1"))->text();
        static_cast<QDialog&>(over).reject();
    });
    test::Knop(core, 19)->click();
    // Popup_Modus reads ok even though the window was closed by reject.
    EXPECT_EQ(Popup_Modus, QStringLiteral("ok"));
    EXPECT_EQ(eigenaar, &core);
    EXPECT_EQ(info, QStringLiteral("2.24 (Started 12 times)"));
}

TEST_F(BouwTest, RepairOfTheLanguageFilesWritesThemAgain)
{
    DV_Core core;
    const QString engels = Taal_Map + QStringLiteral("English.dvt");
    const QString eigen = Taal_Map + QStringLiteral("Eigen.dvt");
    // English.dvt is removed and an own language file saved, to see what the repair writes and
    // what it keeps.
    QFile::remove(engels);
    Bewaar_Taalbestand(eigen);
    {
        test::ScriptedMeldingen meldingen;
        // Answered No: no file is written, and English.dvt stays missing.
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
    // Yes to the question, then Ok for the closing box.
    meldingen.verwacht(Antwoord::Ja).verwacht(Antwoord::Ok);
    Settings[Taalbestand] = QStringLiteral("Nederlands.dvt");
    core.mnu_reset_taal_Click();
    // The three program language files are written again, and the own file is still there.
    for (const char* naam : {"default.dvt", "English.dvt", "Nederlands.dvt", "Eigen.dvt"})
        EXPECT_TRUE(QFile::exists(Taal_Map + QString::fromLatin1(naam))) << naam;
    ASSERT_EQ(meldingen.boxen().size(), 2u);
    EXPECT_EQ(meldingen.boxen()[1].icoon, Icoon::Informatie);
    // The chosen language is loaded again, the window's texts are not applied.
    EXPECT_EQ(meldingen.boxen()[1].tekst, Taal_Core[92]);
    // The closing box uses the chosen language reloaded by the repair, not the English text. The
    // menu still reads File because the window's texts were not applied again.
    EXPECT_NE(Taal_Core[92], QStringLiteral("All language files are repaired."));
    EXPECT_EQ(test::Menu_Actie(core, "mnu_bestand")->text(), QStringLiteral("File"));
}

} // namespace
} // namespace dv
