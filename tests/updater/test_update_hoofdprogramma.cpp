// A running main program is closed through its channel as a user would close
// it: asking first when its day has unsaved changes, the question in front
// and Enter keeping the day.

#include "UpdateTest.h"

#include "core/Variabelen.h"
#include "platform/ui/QtMeldingen.h"
#include "shell/DV_Core.h"
#include "tests/shell/HoofdvensterTest.h"
#include "tests/support/ScriptedMeldingen.h"
#include "updater/Declarations_functions.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include <atomic>
#include <thread>

namespace dv::update {
namespace {

using platform::Antwoord;
using test::Wacht_Tot;

// ---- Closing a running main program ----------------------------------------------------------

class HoofdprogrammaTest : public test::HoofdvensterTest {
protected:
    // The main program, started and listening on its channel.
    void Start(DV_Core& core)
    {
        QStringList settings(Settings_Leden, QString());
        settings[SettingsLid::Taalbestand] = QStringLiteral("English.dvt");
        settings[SettingsLid::Toon_Wizard] = QStringLiteral("0");
        settings[SettingsLid::Startups] = QStringLiteral("41");
        settings[SettingsLid::Toon_Help] = QStringLiteral("1");
        const QString pad = Settings_Bestand(QDir::homePath() + QStringLiteral("/.config"));
        QDir().mkpath(QFileInfo(pad).path());
        Schrijf_Record(pad, settings);
        core.Form_Load();
        ASSERT_TRUE(core.Luistert_Naar_Updater());
    }

    // The updater sends the command from its own process: here another
    // thread. True when the main program took it.
    static bool Sluit()
    {
        std::atomic<int> genomen{-1};
        std::thread draad([&] { genomen = Sluit_Hoofdprogramma(60000) ? 1 : 0; });
        Wacht_Tot([&] { return genomen != -1; }, 120000);
        draad.join();
        Wacht_Tot([] { return false; }, 50);
        return genomen == 1;
    }

    test::Modaalwachter wachter; // closes the splash at once
};

TEST_F(HoofdprogrammaTest, TheChannelClosesTheMainProgramAsAUserWould)
{
    test::ScriptedMeldingen meldingen;
    {
        DV_Core core;
        Start(core);
        // An unsaved day: the main program asks; No keeps it running.
        Dag_Gewijzigd = 1;
        meldingen.verwacht(Antwoord::Nee);
        EXPECT_TRUE(Sluit());
        EXPECT_TRUE(Wacht_Tot([&] { return meldingen.boxen().size() == 1u; }));
        EXPECT_TRUE(core.isVisible());
        // Nothing unsaved: it closes without a question.
        Dag_Gewijzigd = 0;
        EXPECT_TRUE(Sluit());
        EXPECT_TRUE(Wacht_Tot([&] { return !core.isVisible(); }));
        EXPECT_EQ(meldingen.boxen().size(), 1u);
    }
    // The program has ended: nobody listens any more.
    EXPECT_FALSE(Sluit_Hoofdprogramma(200));
}

TEST_F(HoofdprogrammaTest, TheQuestionOfTheChannelComesToTheFrontAndEnterKeepsTheDay)
{
    DV_Core core;
    Start(core);
    core.showMinimized();
    // The real box, looked at once it shows; then one Enter is pressed.
    platform::QtMeldingen echte;
    platform::setMessageService(&echte);
    struct {
        bool gezien = false, bovenop = false, actief = false, kernMinimaal = true, standaardNee = false;
        QWidget* ouder = nullptr;
        QString tekst;
    } box;
    wachter.bij("", [&](QWidget& w) {
        auto* vraag = qobject_cast<QMessageBox*>(&w);
        ASSERT_NE(vraag, nullptr);
        QTimer::singleShot(200, vraag, [&, vraag] {
            box.gezien = true;
            box.ouder = vraag->parentWidget();
            box.bovenop = vraag->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            box.actief = vraag->isActiveWindow();
            box.kernMinimaal = core.isMinimized();
            box.standaardNee = vraag->defaultButton() && vraag->defaultButton() == vraag->button(QMessageBox::No);
            box.tekst = vraag->text();
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(vraag, &enter);
        });
    });
    Dag_Gewijzigd = 1;
    EXPECT_TRUE(Sluit());
    EXPECT_TRUE(Wacht_Tot([&] { return box.gezien && !QApplication::activeModalWidget(); }));
    platform::setMessageService(&test::geenBoxVerwacht());

    EXPECT_EQ(box.tekst, QStringLiteral("The current file has not been saved yet.\n"
                                        "Are you sure that you want to exit Dorvane FOOD?"));
    EXPECT_EQ(box.ouder, &core) << "over the main window";
    EXPECT_FALSE(box.kernMinimaal) << "the main window came back from the task bar";
    EXPECT_TRUE(box.bovenop) << "above the updater, which stays on top";
    EXPECT_TRUE(box.actief);
    EXPECT_TRUE(box.standaardNee) << "Enter keeps the day";
    // Enter answered No: the program and its day stay.
    EXPECT_TRUE(core.isVisible());
    EXPECT_EQ(Dag_Gewijzigd, 1);
}

} // namespace
} // namespace dv::update
