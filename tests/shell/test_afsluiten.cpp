// The close question of the main window by every way of closing: its close
// box, the menu item, the updater's close channel (also while a start-up
// window is open) and the end of the desktop session.

#include "DV_CoreTest.h"

#include "core/DV_data.h"
#include "core/Getallen.h"
#include "core/RecordBestand.h"
#include "platform/Foutrapport.h"
#include "platform/Openen.h"
#include "platform/Sluitkanaal.h"
#include "platform/ui/Opbouw.h"
#include "shell/Dialogen.h"
#include "summary/Uittrekselpanelen.h"
#include "tests/support/Bytes.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/Schermteksten.h"
#include "tests/support/ScriptedMeldingen.h"
#include "shell/Plaatjes.h"

#include <QApplication>
#include <QFile>
#include <QSessionManager>

#include <atomic>
#include <thread>
#include <vector>

namespace dv {
namespace {

using namespace SettingsLid;
using platform::Antwoord;
using platform::Icoon;
using platform::Knoppen;
using test::Opruimen;
using test::StartTest;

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

} // namespace
} // namespace dv
