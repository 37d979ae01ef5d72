// The questions whose Yes throws away or overwrites the user's work: each has
// No as the button that Enter presses, and Enter on the real exit question
// keeps the unsaved day.

#include "HoofdvensterTest.h"

#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Gebruikersbestanden.h"
#include "core/RecordBestand.h"
#include "core/Schermindeling.h"
#include "foods/DV_tb_lijsten.h"
#include "foods/Registreer.h"
#include "platform/ui/QtMeldingen.h"
#include "shell/Hoofdopdrachten.h"
#include "tests/support/Enter_Op_Box.h"
#include "tests/support/ScriptedMeldingen.h"
#include "tests/users/UsersTest.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QSessionManager>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <functional>
#include <memory>

namespace dv {
namespace {

using platform::Antwoord;
using platform::Knoppen;

// Fixture for the questions: a program environment with users Anna and Bert, a saved day a.dvf for
// Anna, Anna as the current user with her profile loaded, and child windows placed in a 1000 by
// 700 work area.
class VragenTest : public test::HoofdvensterTest {
protected:
    void SetUp() override
    {
        HoofdvensterTest::SetUp();
        test::Programma_Omgeving();
        Registreer_Users();
        Registreer_Foods();
        // TearDown sets the work area back to null, so no window of a later test is placed in this
        // fixture's area after it is destroyed.
        Kindvenster::Zet_Werkgebied(&gebied);
        gebied.resize(1000, 700);
        Indeling(Scherm::Lijsten) = {7400, 6000, 60, 60};
        // Two users, so the user lists have a second row: Bert, whom the delete case removes and
        // the switch case selects.
        for (const char* naam : {"Anna", "Bert"})
            test::Maak_Gebruiker(QLatin1String(naam), test::Standaardprofiel(QLatin1String(naam)));
        // The day that the "another day" case loads over the open one, and whose file the test
        // checks at its end.
        test::Maak_Dag("Anna", "a.dvf", test::Daggegevens_Voor("Anna", "03-05-07", "80"));
        Zet_Omrekenfactoren();
        Gebruiker = QStringLiteral("Anna");
        // The save and load cases build their paths from Dag_Map, so it must point into Anna's
        // Files folder.
        Dag_Map = Gebruikers_Map + QStringLiteral("Anna/Files/");
        Laad_Profiel(Gebruikers_Map + QStringLiteral("Anna/Profile/Profile.usr"));
    }

    void TearDown() override
    {
        // Closes the lists window that the copy case opens, before the work area it lives in is
        // unset.
        vensters().sluit(VensterId::Lijsten);
        Kindvenster::Zet_Werkgebied(nullptr);
        HoofdvensterTest::TearDown();
    }

    // A day open with unsaved changes.
    static void Open_Dag()
    {
        DV_data.L_gegevens = test::Daggegevens_Voor("Anna", "15-03-24", "81");
        DV_data.DV_bestand = QStringLiteral("open.dvf");
        DV_data.L_ochtend = QStringList{QStringLiteral("Brood\u00BD")};
        // Dag_Gewijzigd = 1 marks the day as unsaved; this is what makes the exit, new and open
        // actions ask before they discard it.
        Dag_Gewijzigd = 1;
    }

    QMdiArea gebied;
};

// Finds a named control of the given window; a missing control fails the test with its name, and
// the pointer is returned as found.
template <class T>
T* Ctl(VensterId id, const char* naam)
{
    T* w = test::Kind<T>(id, naam);
    EXPECT_NE(w, nullptr) << naam;
    return w;
}

// Every question that throws away or overwrites work, answered No: its
// Enter button is No, whatever its buttons.
TEST_F(VragenTest, EveryQuestionThatThrowsWorkAwayHasNoAsItsDefault)
{
    // One case: a name for the trace, the action that raises the question, and the title that
    // question must carry.
    struct Geval {
        const char* naam;
        std::function<void()> vraag;
        QString titel;
    };
    const std::vector<Geval> gevallen = {
        {"exit with an unsaved day",
         [] {
             DV_Core core;
             core.show();
             Open_Dag();
             // close() returns false because the answer No keeps the window open.
             EXPECT_FALSE(core.close());
         },
         QStringLiteral("Exit Dorvane FOOD")},
        {"end of the desktop session with an unsaved day",
         [] {
             auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
             QSessionManager* sessie = app->findChild<QSessionManager*>();
             ASSERT_NE(sessie, nullptr);
             DV_Core core;
             core.show();
             Open_Dag();
             // Emitting the signal directly runs the program's handler, as a real end of the
             // desktop session would.
             emit app->commitDataRequest(*sessie);
         },
         QStringLiteral("Exit Dorvane FOOD")},
        {"a new day over an unsaved day",
         [] {
             Open_Dag();
             hoofdmenu::mnu_new_Click();
         },
         QStringLiteral("New file")},
        {"another day over an unsaved day",
         [] {
             Open_Dag();
             EXPECT_FALSE(Laad_Dag(Dag_Map + QStringLiteral("a.dvf"), QStringLiteral("a.dvf")));
         },
         QStringLiteral("Open file")},
        {"saving over a day another running copy saved",
         [] {
             Open_Dag();
             // Writes a record to open.dvf on disk, as another running copy's save would, so that
             // Bewaar_Dag asks before overwriting it.
             Schrijf_Record(Dag_Map + QStringLiteral("open.dvf"), QStringList(Dag_Leden, QString()));
             EXPECT_FALSE(Bewaar_Dag());
         },
         QStringLiteral("Save file")},
        {"repairing (overwriting) the language files", [] { hoofdmenu::mnu_reset_taal_Click(); },
         platform::Standaard_Titel()},
        {"another user over an open day",
         [] {
             test::FakeCore core;
             Open_Dag();
             test::Modaal(VensterId::Browsefiles, [](QWidget&) {
                 // Row 1 is Bert; choosing him while a day is open raises the switch question.
                 Ctl<QListWidget>(VensterId::Browsefiles, "lst_users")->setCurrentRow(1);
             });
         },
         QStringLiteral("Switch to another user.")},
        {"deleting a day",
         [] {
             test::FakeCore core;
             test::Modaal(VensterId::Browsefiles, [](QWidget&) {
                 auto* dagen = Ctl<QTreeWidget>(VensterId::Browsefiles, "LV_browse_files");
                 dagen->setCurrentItem(dagen->topLevelItem(0));
                 Ctl<QAction>(VensterId::Browsefiles, "mnu_del_dag")->trigger();
             });
         },
         QStringLiteral("Delete selected file?")},
        {"deleting a user",
         [] {
             test::FakeCore core;
             test::FakeBrowsefiles browser;
             Bestand_Modus = 0;
             test::Modaal(VensterId::Bestand, [](QWidget&) {
                 auto* gebruikers = Ctl<QListWidget>(VensterId::Bestand, "lst_users");
                 // Setting row 0 first makes row 1 a change of the current row, since setting the
                 // row that is already current emits no change.
                 gebruikers->setCurrentRow(0);
                 gebruikers->setCurrentRow(1);
                 Ctl<QToolButton>(VensterId::Bestand, "Toolbar_control_3")->click();
             });
         },
         QStringLiteral("Remove Bert?")},
        {"copying the own list over the earlier copy",
         [] {
             test::FakeCore core;
             vensters().toon(VensterId::Lijsten);
             auto* lijsten = dynamic_cast<DV_tb_lijsten*>(vensters().lijsten());
             ASSERT_NE(lijsten, nullptr);
             lijsten->Toolbar_ButtonMenuClick(2, 3, QStringLiteral("COPY"));
             vensters().sluit(VensterId::Lijsten);
         },
         QStringLiteral("Copy 'my own list'?")},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Each case starts with nothing unsaved and no day data, so a case that does not call
        // Open_Dag gets no question left over from an earlier one.
        Dag_Gewijzigd = 0;
        DV_data_Leegmaken();
        test::ScriptedMeldingen meldingen;
        // The scripted service answers No to the one box it expects and records each box it is
        // shown.
        meldingen.verwacht(Antwoord::Nee);
        g.vraag();
        ASSERT_EQ(meldingen.boxen().size(), 1u);
        const test::Box& box = meldingen.boxen()[0];
        EXPECT_EQ(box.titel, g.titel);
        // Either button set is accepted; in both, only the default answer must be No.
        EXPECT_TRUE(box.knoppen == Knoppen::JaNee || box.knoppen == Knoppen::JaNeeAnnuleren);
        EXPECT_EQ(box.standaard, Antwoord::Nee);
    }
    // Both delete cases were answered No, so Bert's folder and the day file must still exist.
    EXPECT_TRUE(QDir(Gebruikers_Map + QStringLiteral("Bert")).exists());
    EXPECT_TRUE(QFile::exists(Gebruikers_Map + QStringLiteral("Anna/Files/a.dvf")));
}

// The real message box of the real main window: one Enter on the exit
// question, by the close box or by the File menu, keeps the program and the
// unsaved day.
TEST_F(VragenTest, EnterOnTheRealExitQuestionKeepsTheDay)
{
    platform::QtMeldingen echte;
    // The real Qt message service, so a real box is shown and takes the Enter key.
    platform::setMessageService(&echte);
    DV_Core core;
    core.show();
    core.activateWindow();
    // The window must be active for the box's keyboard focus, and with it Enter, to work.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&core));
    Open_Dag();

    const std::pair<const char*, std::function<void()>> wegen[] = {
        {"close box", [&core] { core.close(); }},
        {"File menu", [&core] { test::Menu_Actie(core, "mnu_bestand_sluiten")->trigger(); }},
    };
    for (const auto& [naam, sluit] : wegen) {
        SCOPED_TRACE(naam);
        // Runs the closing action, presses Enter on the box that appears, and returns whether it
        // was pressed and the box's text.
        const test::Enter_Op_Box_Antwoord antwoord = test::Enter_Op_Box(sluit);
        EXPECT_TRUE(antwoord.gedrukt);
        EXPECT_EQ(antwoord.tekst, QStringLiteral("The current file has not been saved yet.\n"
                                        "Are you sure that you want to exit Dorvane FOOD?"));
        // Both ways run on the same window: the second works only if Enter in the first left the
        // program, the flag and the day as they were.
        EXPECT_TRUE(core.isVisible()) << "the program stays";
        EXPECT_EQ(Dag_Gewijzigd, 1);
        EXPECT_EQ(DV_data.L_ochtend, QStringList{QStringLiteral("Brood\u00BD")});
    }
    // Puts back the service that fails on any box, so the local QtMeldingen is not left registered
    // once it goes out of scope.
    platform::setMessageService(&test::geenBoxVerwacht());
}

} // namespace
} // namespace dv
