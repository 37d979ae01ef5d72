// The splash and About window: the role by `Popup_Modus`, the progress ticks
// of the splash, the closing tick, the About window's values and which clicks
// close the window.

#include "HoofdvensterTest.h"

#include "core/Declarations_language_vars.h"
#include "shell/Plaatjes.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QElapsedTimer>
#include <QTimer>

namespace dv {
namespace {

using namespace SettingsLid;

// A click and a double click as the window system sends them.
void Muis(QWidget* w, QEvent::Type soort, QPoint p)
{
    // The local and window positions are both the widget-local point, and only the screen position
    // goes through mapToGlobal, so a handler gets the same coordinates whichever of them it reads.
    const QPointF lokaal(p);
    const QPointF scherm(w->mapToGlobal(p));
    // The held-buttons argument is Qt::NoButton for a release, because the left button is no
    // longer down once it has gone up. Press and double-click events report it as held.
    QMouseEvent e(soort, lokaal, lokaal, scherm, Qt::LeftButton,
                  soort == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void Klik(QWidget* w, QPoint p)
{
    Muis(w, QEvent::MouseButtonPress, p);
    Muis(w, QEvent::MouseButtonRelease, p);
}

// A double click arrives as press, release, double-click, release. The double-click event
// therefore follows a complete single click on the same point, and a window that closes on the
// first click has already closed before it.
void Dubbelklik(QWidget* w, QPoint p)
{
    Klik(w, p);
    Muis(w, QEvent::MouseButtonDblClick, p);
    Muis(w, QEvent::MouseButtonRelease, p);
}

// Only the key press is sent, with no release after it; that is enough for a widget that acts on
// the press.
void Escape(QWidget* w)
{
    QKeyEvent druk(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &druk);
}

class DV_popupTest : public test::HoofdvensterTest {
protected:
    void SetUp() override
    {
        HoofdvensterTest::SetUp();
        test::Programma_Omgeving();
        // Laad_Teller is read through the class and not through a window, so its count outlives
        // each splash. Resetting it here makes every test start from zero, which is why the first
        // tick in the table reads 10.
        DV_popup::Herstel_Laad_Teller();
    }

    template <class T>
    static T* Ctl(DV_popup& venster, const char* naam)
    {
        // EXPECT_NE records a non-fatal failure that names the missing child. The pointer is then
        // returned as found, null included.
        T* w = venster.findChild<T*>(QString::fromLatin1(naam));
        EXPECT_NE(w, nullptr) << naam;
        return w;
    }

    // The step pictures that show (element 0 = the step reached), each with
    // its own picture ('?' for a step shown wrongly).
    static std::string Stappen(DV_popup& venster)
    {
        // Five characters are built, one per step from 1 to 5, each taken from the pair of labels
        // Loadpic_s_0 (reached) and Loadpic_s_1 (still to come).
        std::string stappen;
        for (int s = 1; s <= 5; ++s) {
            const QByteArray naam = "Loadpic_" + QByteArray::number(s);
            const QLabel* gehaald = Ctl<QLabel>(venster, (naam + "_0").constData());
            const QLabel* komend = Ctl<QLabel>(venster, (naam + "_1").constData());
            const bool bereikt = !gehaald->isHidden();
            const bool open = !komend->isHidden();
            const QLabel* getoond = bereikt ? gehaald : komend;
            const bool plaatje = getoond->pixmap().toImage() == Teken_Stap(s, bereikt).toImage();
            // 'x' means only the reached picture shows and '.' means only the coming one shows.
            // Both shown, neither shown, or a picture unlike Teken_Stap(s, bereikt) gives '?'.
            // With neither shown, bereikt is false, so komend is compared and open is false: '?'.
            // "xx..." thus reads as steps 1 and 2 reached.
            stappen += !plaatje ? '?' : bereikt && !open ? 'x' : !bereikt && open ? '.' : '?';
        }
        return stappen;
    }
};

TEST_F(DV_popupTest, SplashAdvancesByItsTicksAndClosesItselfAfter1700ms)
{
    DV_popup splash;
    EXPECT_EQ(splash.size(), QSize(431, 238));
    // The About window's lines lie below the splash's visible inner area.
    for (const char* naam : {"lbl_txt1", "lbl_nfo_1", "lbl_txt6", "lbl_nfo_4", "lbl_txt4", "lbl_txt5", "cmd_annuleer"})
        EXPECT_FALSE(splash.contentsRect().intersects(Ctl<QWidget>(splash, naam)->geometry())) << naam;
    auto* Timer1 = Ctl<QTimer>(splash, "Timer1");
    auto* Timer2 = Ctl<QTimer>(splash, "Timer2");
    // Worked: Timer2 fires at 150, 300, … 1650 ms, eleven times before Timer1 ends the splash at
    // 1700 ms. A twelfth tick would come at 1800 ms.
    EXPECT_TRUE(Timer1->isActive());
    EXPECT_EQ(Timer1->interval(), 1700);
    EXPECT_TRUE(Timer2->isActive());
    EXPECT_EQ(Timer2->interval(), 150);
    // A coarse timer may fire up to 5% early.
    EXPECT_EQ(Timer1->timerType(), Qt::PreciseTimer);
    EXPECT_EQ(Timer2->timerType(), Qt::PreciseTimer);
    // Before any tick: the version label is set, the loader line is empty, all five steps are
    // pending and the bar is shown.
    EXPECT_EQ(Ctl<QLabel>(splash, "lbl_type")->text(), QStringLiteral("FOOD 2.24"));
    EXPECT_EQ(Ctl<QLabel>(splash, "loader")->text(), QString());
    EXPECT_EQ(Stappen(splash), ".....");
    EXPECT_FALSE(Ctl<QProgressBar>(splash, "ProgressBar")->isHidden());

    struct Tik {
        int teller;
        const char* loader;
        const char* stappen;
    };
    // Each tick adds 10 to the counter. The text and steps change at fixed counts: 10–30 show
    // settings with step 1, 40 databases with step 2, 50–60 modules with step 3, 70 files with
    // step 4, and from 80 on the starting text with all five steps.
    const Tik tikken[] = {
        {10, "Loading: Settings...", "x...."},  {20, "Loading: Settings...", "x...."},
        {30, "Loading: Settings...", "x...."},  {40, "Loading: Databases...", "xx..."},
        {50, "Loading: Modules...", "xxx.."},   {60, "Loading: Modules...", "xxx.."},
        {70, "Loading: Files...", "xxxx."},     {80, "Starting interface", "xxxxx"},
        {90, "Starting interface", "xxxxx"},    {100, "Starting interface", "xxxxx"},
        {110, "Starting interface", "xxxxx"},
    };
    for (const Tik& t : tikken) {
        // The tick slot is called directly rather than waiting on Timer2, so the table runs
        // without real time passing.
        splash.Timer2_Timer();
        EXPECT_EQ(DV_popup::Laad_Teller(), t.teller);
        EXPECT_EQ(Ctl<QLabel>(splash, "loader")->text(), QString::fromLatin1(t.loader)) << t.teller;
        EXPECT_EQ(Stappen(splash), t.stappen) << t.teller;
    }
    // With exact timers eleven ticks have run when the splash closes: the bar
    // stays at 90, the last value below 100.
    EXPECT_EQ(Ctl<QProgressBar>(splash, "ProgressBar")->value(), 90);

    bool gesloten = false;
    // A zero-delay singleShot queues the lambda until exec's event loop is running. Timer1_Timer
    // is then called inside the modal loop, and visibility is read straight after it, so the
    // closing is credited to that call and not to the real 1700 ms timer.
    QTimer::singleShot(0, [&] {
        splash.Timer1_Timer();
        gesloten = !splash.isVisible();
    });
    splash.exec();
    EXPECT_TRUE(gesloten);
}

TEST_F(DV_popupTest, SplashRunsOnTheClockAlone)
{
    // The real timers, once: the splash closes itself and start-up goes on.
    QElapsedTimer klok;
    // The clock starts before the splash is built, so the elapsed time covers its whole life up to
    // the close.
    klok.start();
    DV_popup splash;
    splash.exec();
    // The bound sits 50 ms under Timer1's 1700 ms interval.
    EXPECT_GE(klok.elapsed(), 1650);
    // How far the steps got depends on how busy the machine is; they moved.
    EXPECT_GT(DV_popup::Laad_Teller(), 0);
    EXPECT_TRUE(Ctl<QLabel>(splash, "loader")->text().startsWith(QStringLiteral("Loading: ")) ||
                Ctl<QLabel>(splash, "loader")->text() == QStringLiteral("Starting interface"));
}

TEST_F(DV_popupTest, SplashIgnoresClicksButEscapeClosesIt)
{
    DV_popup splash;
    splash.show();
    // The point (5, 5) lies on the window itself and not on a child label, so the window's own
    // mouse handling is what is tested.
    Klik(&splash, QPoint(5, 5));
    Dubbelklik(&splash, QPoint(5, 5));
    EXPECT_TRUE(splash.isVisible());
    Escape(&splash);
    EXPECT_FALSE(splash.isVisible());
}

TEST_F(DV_popupTest, FailingTickClosesTheSplash)
{
    DV_popup splash;
    splash.show();
    // Worked: 3276 ticks at 10 each reach 32760. One more would make 32770, above 32767, the
    // largest signed 16-bit value.
    for (int i = 0; i < 3276; ++i) splash.Timer2_Timer();
    EXPECT_EQ(DV_popup::Laad_Teller(), 32760);
    EXPECT_TRUE(splash.isVisible());
    splash.Timer2_Timer(); // past the 16-bit range
    EXPECT_FALSE(splash.isVisible());
    // The failing tick adds nothing to the counter; it only closes the splash.
    EXPECT_EQ(DV_popup::Laad_Teller(), 32760);
}

TEST_F(DV_popupTest, AboutWindowShowsTheValuesOfThisMoment)
{
    // Popup_Modus "ok" gives the About role, and the three settings members feed its two info
    // lines.
    Popup_Modus = QStringLiteral("ok");
    Settings[Startups] = QStringLiteral("12");
    Settings[Toevoegingen] = QStringLiteral("0");
    Settings[Opdrachten] = QStringLiteral("3");
    {
        // The inner block destroys this window before the members change, so the second window
        // below is built from the new values.
        DV_popup over;
        EXPECT_EQ(over.size(), QSize(431, 382));
        // The 426 x 379 background fills the inner area within the frame.
        EXPECT_LE(over.contentsRect().width(), 426);
        EXPECT_LE(over.contentsRect().height(), 379);
        // In the About role neither timer runs, so nothing ticks or closes it on its own.
        EXPECT_FALSE(Ctl<QTimer>(over, "Timer1")->isActive());
        EXPECT_FALSE(Ctl<QTimer>(over, "Timer2")->isActive());
        EXPECT_TRUE(Ctl<QProgressBar>(over, "ProgressBar")->isHidden());
        EXPECT_TRUE(Ctl<QLabel>(over, "loader")->isHidden());
        for (const char* pic : {"Loadpic_1_0", "Loadpic_1_1", "Loadpic_5_0", "Loadpic_5_1"})
            EXPECT_TRUE(Ctl<QLabel>(over, pic)->isHidden()) << pic;
        EXPECT_EQ(Ctl<QLabel>(over, "lbl_type")->text(), QStringLiteral("FOOD 2.24"));
        EXPECT_EQ(Ctl<QLabel>(over, "lbl_txt1")->text(), QStringLiteral("Version:"));
        EXPECT_EQ(Ctl<QLabel>(over, "lbl_txt6")->text(), QStringLiteral("Internet:"));
        EXPECT_EQ(Ctl<QLabel>(over, "lbl_nfo_1")->text(), QStringLiteral("2.24 (Started 12 times)"));
        EXPECT_EQ(Ctl<QLabel>(over, "lbl_nfo_4")->text(), QStringLiteral("Submitted: 0 Searched: 3"));
        EXPECT_EQ(Ctl<QLabel>(over, "lbl_txt4")->text(), Taal_Popup[4]);
        EXPECT_EQ(Ctl<QPushButton>(over, "cmd_annuleer")->text(), QStringLiteral("Close"));
    }
    Settings[Startups] = QStringLiteral("13");
    Settings[Opdrachten] = QString();
    DV_popup over;
    EXPECT_EQ(Ctl<QLabel>(over, "lbl_nfo_1")->text(), QStringLiteral("2.24 (Started 13 times)"));
    // An empty Opdrachten leaves nothing after "Searched: ", with no fallback number.
    EXPECT_EQ(Ctl<QLabel>(over, "lbl_nfo_4")->text(), QStringLiteral("Submitted: 0 Searched: "));
}

TEST_F(DV_popupTest, AboutWindowClosesOnItsBackgroundButNotOnALabel)
{
    Popup_Modus = QStringLiteral("ok");
    // Each pass builds a fresh window, because the previous one closed at the end of its pass.
    for (const bool dubbel : {false, true}) {
        DV_popup over;
        over.show();
        QLabel* label = Ctl<QLabel>(over, "lbl_nfo_1");
        // The point (2, 2) is sent to the label itself, so the label and not the window's
        // background receives the click.
        if (dubbel) Dubbelklik(label, QPoint(2, 2));
        else Klik(label, QPoint(2, 2));
        EXPECT_TRUE(over.isVisible());
        if (dubbel) Dubbelklik(&over, QPoint(5, 5));
        else Klik(&over, QPoint(5, 5));
        EXPECT_FALSE(over.isVisible());
    }
    DV_popup over;
    over.show();
    // The Close button closes the window through its click as well, apart from any background
    // click.
    Ctl<QPushButton>(over, "cmd_annuleer")->click();
    EXPECT_FALSE(over.isVisible());
}

} // namespace
} // namespace dv
