// The focus from the keyboard, on the real windows with real keys: every
// control that Tab stops at shows that it has the focus, in every window; a
// focused list or text area has its frame in the highlight colour; Tab into a
// group of options lands on its chosen option, also after the focus rested on
// another; the meal windows' view buttons are reached by Tab and pressed by
// Enter and Space; a new or opened day has the focus in the food lists'
// search box.

#include "HoofdvensterTest.h"

#include "core/DV_data.h"
#include "core/Gebruikersbestanden.h"
#include "core/OpenDag.h"
#include "core/Schermindeling.h"
#include "export/Registreer.h"
#include "foods/DV_foodpopup.h"
#include "foods/Registreer.h"
#include "meals/Registreer.h"
#include "shell/DV_Core.h"
#include "shell/DV_popup.h"
#include "shell/Dialogen.h"
#include "shell/Hoofdopdrachten.h"
#include "summary/Registreer.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/ScriptedMeldingen.h"
#include "tests/support/Tab.h"
#include "tests/trends/Meerdaags_Omgeving.h"
#include "tests/users/UsersTest.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

namespace dv {
namespace {

const QString Appel = test::Regel({"Apple", "1 piece", "120", "200", "48", "4", "3", "1", "2", "0", "1", "Fresh"});

// Where a control stands: its window and its control name.
std::string Plek(const QWidget* w)
{
    return QStringLiteral("%1/%2 (%3)")
        .arg(w->window()->objectName(), w->objectName(), QString::fromLatin1(w->metaObject()->className()))
        .toStdString();
}

// The program's windows with a day and a user: two saved days of Anna, whose
// profile is stored; the tool windows open in a work area.
class FocusTest : public testing::Test {
protected:
    void SetUp() override
    {
        test::Programma_Omgeving();
        test::Maak_Gebruiker(QStringLiteral("Anna"), test::Standaardprofiel(QStringLiteral("Anna")));
        test::Zet_Meerdaagse_Omgeving(gebied, Gebruikers_Map + QStringLiteral("Anna/Files"), false);
        for (const char* dag : {"01", "02"})
            test::Maak_Dag(QStringLiteral("Anna"), QString::fromLatin1(dag) + QStringLiteral(".dvf"),
                           test::Daggegevens_Voor(QStringLiteral("Anna"), QString::fromLatin1(dag) + QStringLiteral("-01-07"),
                                                  QStringLiteral("80")));
        Laad_Profiel(Gebruikers_Map + QStringLiteral("Anna/Profile/Profile.usr"));
        DV_data.L_gegevens = test::Daggegevens_Voor(QStringLiteral("Anna"), QStringLiteral("13-12-06"), QStringLiteral("80"));
        DV_data.DV_bestand = QStringLiteral("open.dvf");
        DV_data.L_ochtend = {};
        Zet_Omrekenfactoren();
        Max_Consumpties = 50;
        Max_Notities = 5000;
        Profiel[ProfielLid::Priority] = QStringLiteral("1");
        for (Scherm s : {Scherm::Vochtend, Scherm::Vmiddag, Scherm::Vavond}) Indeling(s) = {7500, 5400, 0, 0};
        Indeling(Scherm::Lijsten) = {7400, 6000, 60, 60};
        Indeling(Scherm::Daguittreksel) = {9000, 6000, 300, 300};
        Indeling(Scherm::Notities) = {7500, 6000, 300, 300};
        Indeling(Scherm::Weegschaal) = {5625, 5820, 0, 0};
        Programma_Map = QDir::homePath() + QStringLiteral("/programma/");
        QDir().mkpath(Programma_Map + QStringLiteral("Databases"));
        Registreer_Shell_Dialogen();
        Registreer_Users();
        Registreer_Foods();
        Registreer_Meals();
        Registreer_Summary();
        Registreer_Export();
        meldingen.antwoordAltijd(platform::Antwoord::Ok);
    }

public:
    void TearDown() override
    {
        for (VensterId id : {VensterId::Lijsten, VensterId::Vochtend, VensterId::Daguittreksel, VensterId::Meerdaags,
                             VensterId::Notities, VensterId::Weegschaal})
            vensters().sluit(id);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        test::Herstel_Meerdaagse_Omgeving();
        DV_popup::Herstel_Laad_Teller();
    }

    // Opens the tool window `id` in front and runs `script` on it.
    void Kind(VensterId id, const std::function<void(QWidget&)>& script)
    {
        vensters().toon(id);
        auto* venster = dynamic_cast<QMdiSubWindow*>(test::Widget_Van(id));
        ASSERT_NE(venster, nullptr);
        QApplication::setActiveWindow(&gebied);
        gebied.setActiveSubWindow(venster);
        script(*venster);
        vensters().sluit(id);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QMdiArea gebied;
    test::FakeCore core;
    test::ScriptedMeldingen meldingen;
};

// ---- Every control that takes the focus shows it ------------------------------

// Tabs round `venster`, on every page of its tab strip, and checks that each
// control Tab stops at shows its focus; returns how many there were. As in
// every style, the marks show once the keyboard has moved the focus in the
// window: the round starts with a Tab.
int Elke_Stop_Toont_Focus(QWidget& venster)
{
    int stops = 0;
    const auto rond = [&] {
        QApplication::setActiveWindow(venster.window());
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(venster.isAncestorOf(focus) ? focus : &venster, Qt::Key_Tab);
        test::Tab_Rond(&venster, [&](QWidget* w) {
            ++stops;
            EXPECT_TRUE(test::Focus_Getoond(w)) << Plek(w);
        });
    };
    QTabBar* strip = venster.findChild<QTabBar*>();
    if (!strip || !strip->isVisible()) {
        rond();
        return stops;
    }
    for (int i = 0; i < strip->count(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i));
        strip->setCurrentIndex(i);
        rond();
    }
    return stops;
}

struct Vensterkeuze {
    const char* naam;
    std::function<void(FocusTest&, const std::function<void(QWidget&)>&)> open;
};

void PrintTo(const Vensterkeuze& v, std::ostream* uit) { *uit << v.naam; }

class ElkeStop : public FocusTest, public testing::WithParamInterface<Vensterkeuze> {
public:
    // A tool window after a click on its button `knop`.
    static Vensterkeuze Kindvenster(const char* naam, VensterId id, const char* knop = nullptr)
    {
        return {naam, [id, knop](FocusTest& t, const std::function<void(QWidget&)>& script) {
                    t.Kind(id, [&](QWidget& venster) {
                        if (knop) venster.findChild<QToolButton*>(QString::fromLatin1(knop))->click();
                        script(venster);
                    });
                }};
    }
    // A dialog opened as the program opens it (by its opener when `openen` is empty).
    static Vensterkeuze Dialoog(const char* naam, VensterId id, std::function<void()> openen = {})
    {
        return {naam, [id, openen](FocusTest&, const std::function<void(QWidget&)>& script) {
                    EXPECT_TRUE(test::Modaal(id, script, openen));
                }};
    }

protected:
    // The wizard and the About window ask to be shown once per start.
    void SetUp() override
    {
        FocusTest::SetUp();
        Bestand_Modus = 0;
        Popup_Modus = QStringLiteral("ok");
    }
};

TEST_P(ElkeStop, EveryControlThatTabReachesShowsTheFocus)
{
    GetParam().open(*this, [](QWidget& venster) { EXPECT_GT(Elke_Stop_Toont_Focus(venster), 0); });
}

INSTANTIATE_TEST_SUITE_P(
    Vensters, ElkeStop,
    testing::Values(ElkeStop::Kindvenster("food_lists_standard", VensterId::Lijsten),
                    ElkeStop::Kindvenster("food_lists_own", VensterId::Lijsten, "Toolbar_2"),
                    ElkeStop::Kindvenster("food_lists_internet", VensterId::Lijsten, "Toolbar_4"),
                    ElkeStop::Kindvenster("meal", VensterId::Vochtend),
                    ElkeStop::Kindvenster("meal_composing", VensterId::Vochtend, "Toolbar_2"),
                    ElkeStop::Kindvenster("day_summary", VensterId::Daguittreksel),
                    ElkeStop::Kindvenster("multi_day_summary", VensterId::Meerdaags),
                    ElkeStop::Kindvenster("diary", VensterId::Notities),
                    ElkeStop::Kindvenster("food_comparison", VensterId::Weegschaal),
                    ElkeStop::Dialoog("settings", VensterId::Properties),
                    ElkeStop::Dialoog("profile", VensterId::Bestand),
                    ElkeStop::Dialoog("day_browser", VensterId::Browsefiles),
                    ElkeStop::Dialoog("export", VensterId::Export_Html),
                    ElkeStop::Dialoog("wizard", VensterId::Wizzard),
                    ElkeStop::Dialoog("food_item_details", VensterId::Foodpopup,
                                      [] { DV_foodpopup::ShowItem(Appel, QStringLiteral("zoeken")); }),
                    ElkeStop::Dialoog("new_food_item", VensterId::Add_Voedingsmiddel)),
    [](const testing::TestParamInfo<Vensterkeuze>& info) { return std::string(info.param.naam); });

// A window that opens while the keyboard is in use shows where its focus
// starts before any Tab; one that opens after a click shows it from the first
// key that moves the focus.
TEST(FocusNaToets, AWindowOpenedFromTheKeyboardShowsItsFocusAtOnce)
{
    for (const bool toets : {true, false}) {
        SCOPED_TRACE(toets ? "after a key" : "after a click");
        QWidget bron;
        bron.resize(100, 100);
        bron.show();
        QApplication::setActiveWindow(&bron);
        if (toets) QTest::keyClick(&bron, Qt::Key_Shift);
        else QTest::mouseClick(&bron, Qt::LeftButton);
        QDialog venster;
        auto* vinkje = new QCheckBox(QStringLiteral("Keep"), &venster);
        new QPushButton(QStringLiteral("OK"), &venster);
        vinkje->setFocus();
        venster.show();
        QApplication::setActiveWindow(&venster);
        ASSERT_EQ(QApplication::focusWidget(), vinkje);
        EXPECT_EQ(test::Focus_Getoond(vinkje), toets);
    }
}

// ---- The frame of a focused list or text area -------------------------------

// How many pixels of the outermost ring of `beeld` are not `kleur`.
int Rand_Anders_Dan(const QImage& beeld, const QColor& kleur)
{
    const int b = beeld.width();
    const int h = beeld.height();
    int anders = 0;
    const auto tel = [&](int x, int y) { anders += beeld.pixelColor(x, y).rgb() != kleur.rgb(); };
    for (int x = 0; x < b; ++x) {
        tel(x, 0);
        tel(x, h - 1);
    }
    for (int y = 1; y + 1 < h; ++y) {
        tel(0, y);
        tel(b - 1, y);
    }
    return anders;
}

struct Kader {
    Vensterkeuze venster;
    const char* control; // a framed list or text area in it
};

void PrintTo(const Kader& k, std::ostream* uit) { *uit << k.venster.naam; }

class Focuskaders : public FocusTest, public testing::WithParamInterface<Kader> {
protected:
    void SetUp() override
    {
        FocusTest::SetUp();
        Bestand_Modus = 0;
    }
};

// A list or a text area reached by Tab draws its whole frame in the highlight
// colour, as a text box with the focus does, and its usual frame once the
// focus has left it: the real control, grabbed.
TEST_P(Focuskaders, AFocusedListOrTextAreaDrawsItsFrameInTheHighlightColour)
{
    GetParam().venster.open(*this, [](QWidget& venster) {
        auto* vak = venster.findChild<QAbstractScrollArea*>(QString::fromLatin1(GetParam().control));
        ASSERT_NE(vak, nullptr);
        ASSERT_NE(vak->frameShape(), QFrame::NoFrame);
        if (auto* strip = venster.findChild<QTabBar*>())
            for (int i = 0; i < strip->count() && !vak->isVisible(); ++i) strip->setCurrentIndex(i);
        ASSERT_TRUE(vak->isVisible());
        ASSERT_TRUE(test::Tab_Naar(vak));
        const QPalette::ColorGroup groep = vak->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
        const QColor kader = vak->palette().color(groep, QPalette::Highlight).darker(125);
        EXPECT_EQ(Rand_Anders_Dan(vak->grab().toImage(), kader), 0) << "the frame with the focus";
        vak->clearFocus();
        EXPECT_GT(Rand_Anders_Dan(vak->grab().toImage(), kader), 0) << "the frame without the focus";
    });
}

INSTANTIATE_TEST_SUITE_P(
    Vensters, Focuskaders,
    testing::Values(Kader{ElkeStop::Kindvenster("food_lists", VensterId::Lijsten), "LV_browse_zoeken"},
                    Kader{ElkeStop::Kindvenster("diary", VensterId::Notities), "txt_notities"},
                    Kader{ElkeStop::Dialoog("profile_users", VensterId::Bestand), "lst_users"},
                    Kader{ElkeStop::Dialoog("profile_notes", VensterId::Bestand), "pg_14"}),
    [](const testing::TestParamInfo<Kader>& info) { return std::string(info.param.venster.naam); });

// ---- The meal windows' view buttons ----------------------------------------

// The list has the focus as a meal window comes to the front; Tab reaches the
// two view buttons after it, Space and Enter press them, and Tab goes on.
TEST_F(FocusTest, TheMealWindowsViewButtonsAreReachedByTabAndPressedByEnterAndSpace)
{
    for (VensterId id : {VensterId::Vochtend, VensterId::Vmiddag, VensterId::Vavond})
        Kind(id, [&](QWidget& venster) {
            SCOPED_TRACE(venster.objectName().toStdString());
            const auto deel = [&](const char* naam) { return venster.findChild<QWidget*>(QString::fromLatin1(naam)); };
            EXPECT_EQ(QApplication::focusWidget(), deel("LV_consumpties"));
            ASSERT_FALSE(deel("Info_bar")->isVisible());
            ASSERT_FALSE(deel("Pic_SP")->isVisible());

            QTest::keyClick(deel("LV_consumpties"), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), deel("Toolbar_1"));
            EXPECT_TRUE(test::Focus_Getoond(deel("Toolbar_1")));
            QTest::keyClick(deel("Toolbar_1"), Qt::Key_Space);
            EXPECT_TRUE(deel("Info_bar")->isVisible());
            QTest::keyClick(deel("Toolbar_1"), Qt::Key_Return);
            EXPECT_FALSE(deel("Info_bar")->isVisible());

            QTest::keyClick(deel("Toolbar_1"), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), deel("Toolbar_2"));
            QTest::keyClick(deel("Toolbar_2"), Qt::Key_Enter, Qt::KeypadModifier);
            EXPECT_TRUE(deel("Pic_SP")->isVisible());
            EXPECT_TRUE(deel("Info_bar")->isVisible());
            // On into the compose panel, and round to the first button (the
            // list takes no focus while the panel is shown).
            QTest::keyClick(deel("Toolbar_2"), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), deel("txt_nfo_7"));
            EXPECT_TRUE(test::Tab_Naar(deel("Toolbar_2")));
            QTest::keyClick(deel("Toolbar_2"), Qt::Key_Space);
            EXPECT_FALSE(deel("Pic_SP")->isVisible());
            EXPECT_TRUE(deel("LV_consumpties")->isEnabled());
        });
}

// ---- Tab into a group of options --------------------------------------------

struct Optiegroep {
    const char* naam;
    VensterId venster;
    const char* opties; // the start of the options' control names
    int pagina;         // the page of the window's tab strip that holds them
    int kies;           // the option the program chooses (-1: the window's own choice)
};

void PrintTo(const Optiegroep& g, std::ostream* uit) { *uit << g.naam; }

class Optiegroepen : public FocusTest, public testing::WithParamInterface<Optiegroep> {};

// Presses `toets` in the window until the focus stands on one of `groep` (or
// not, with `erin` false); the control with the focus then.
QWidget* Tab_Tot(const QList<QRadioButton*>& groep, Qt::Key toets, bool erin)
{
    for (int i = 0; i < 100; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus) return nullptr;
        if (groep.contains(focus) == erin) return focus;
        QTest::keyClick(focus, toets, toets == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    }
    return nullptr;
}

// Tab and Shift+Tab into the group land on its chosen option, which is not
// the one that comes first in the tab order: chosen by the program (by a
// window as it opens, or from a stored setting), never by the focus.
TEST_P(Optiegroepen, TabIntoTheGroupLandsOnItsChosenOption)
{
    const Optiegroep& g = GetParam();
    Bestand_Modus = 0;
    EXPECT_TRUE(test::Modaal(g.venster, [&](QWidget& venster) {
        QApplication::setActiveWindow(&venster);
        if (auto* strip = venster.findChild<QTabBar*>()) strip->setCurrentIndex(g.pagina);
        QList<QRadioButton*> groep;
        for (QRadioButton* optie : venster.findChildren<QRadioButton*>())
            if (optie->objectName().startsWith(QString::fromLatin1(g.opties))) groep << optie;
        ASSERT_GE(groep.size(), 2);
        if (g.kies >= 0) groep[g.kies]->setChecked(true);
        QRadioButton* keuze = nullptr;
        for (QRadioButton* optie : groep)
            if (optie->isChecked()) keuze = optie;
        ASSERT_NE(keuze, nullptr);
        QWidget* eerste = venster.nextInFocusChain();
        while (!groep.contains(eerste)) eerste = eerste->nextInFocusChain();
        ASSERT_NE(eerste, keuze) << "the chosen option comes first: Qt alone would land on it";

        if (!QApplication::focusWidget()) QTest::keyClick(&venster, Qt::Key_Tab);
        ASSERT_NE(Tab_Tot(groep, Qt::Key_Tab, false), nullptr);
        EXPECT_EQ(Tab_Tot(groep, Qt::Key_Tab, true), keuze);
        ASSERT_NE(Tab_Tot(groep, Qt::Key_Tab, false), nullptr);
        EXPECT_EQ(Tab_Tot(groep, Qt::Key_Backtab, true), keuze);
        // Space there keeps the choice.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_TRUE(keuze->isChecked());

        // A press on another option let go beside it gives that option the
        // focus without choosing it (Qt then makes it the group's Tab stop):
        // Tab from it and back again lands on the chosen option.
        QRadioButton* ander = groep[0] == keuze ? groep[1] : groep[0];
        QTest::mousePress(ander, Qt::LeftButton);
        QTest::mouseRelease(ander, Qt::LeftButton, {}, QPoint(-10, -10));
        ASSERT_EQ(QApplication::focusWidget(), ander);
        ASSERT_FALSE(ander->isChecked());
        ASSERT_TRUE(keuze->isChecked());
        ASSERT_NE(Tab_Tot(groep, Qt::Key_Tab, false), nullptr);
        EXPECT_EQ(Tab_Tot(groep, Qt::Key_Backtab, true), keuze);
        ander->setFocus(Qt::MouseFocusReason);
        ASSERT_NE(Tab_Tot(groep, Qt::Key_Backtab, false), nullptr);
        EXPECT_EQ(Tab_Tot(groep, Qt::Key_Tab, true), keuze);
        EXPECT_TRUE(keuze->isChecked());
    }));
}

INSTANTIATE_TEST_SUITE_P(
    Vensters, Optiegroepen,
    testing::Values(Optiegroep{"export_selection", VensterId::Export_Html, "opt_seletie(", 0, -1},
                    Optiegroep{"export_to", VensterId::Export_Html, "opt_soort(", 0, 2},
                    Optiegroep{"settings_unit_system", VensterId::Properties, "opt_system(", 1, 2},
                    Optiegroep{"settings_weight_unit", VensterId::Properties, "opt_gramoz(", 1, 1},
                    Optiegroep{"settings_food_service", VensterId::Properties, "opt_server(", 2, 1},
                    Optiegroep{"profile_priority", VensterId::Bestand, "type_prioriteit(", 2, 3},
                    Optiegroep{"wizard", VensterId::Wizzard, "Option", 0, 2}),
    [](const testing::TestParamInfo<Optiegroep>& info) { return std::string(info.param.naam); });

// ---- The focus of a new or opened day ---------------------------------------

// Through the real main window, with the four input screens and with the day
// summary below the food lists: a new day (its dialog's Start) and a day
// opened from the day browser (Enter on it) leave the focus in the food
// lists' search box, so that the name of a food can be typed at once.
class Dagfocus : public test::HoofdvensterTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        HoofdvensterTest::SetUp();
        test::Programma_Omgeving();
        Registreer_Users();
        Registreer_Foods();
        Registreer_Meals();
        Registreer_Summary();
        test::Maak_Gebruiker(QStringLiteral("Anna"), test::Standaardprofiel(QStringLiteral("Anna")));
        test::Maak_Dag(QStringLiteral("Anna"), QStringLiteral("a.dvf"),
                       test::Daggegevens_Voor(QStringLiteral("Anna"), QStringLiteral("03-05-07"), QStringLiteral("80")));
        Zet_Omrekenfactoren();
        Gebruiker = QStringLiteral("Anna");
        Dag_Map = Gebruikers_Map + QStringLiteral("Anna/Files/");
        Laad_Profiel(Gebruikers_Map + QStringLiteral("Anna/Profile/Profile.usr"));
        Settings[SettingsLid::Alle_Schermen] = QString::fromLatin1(GetParam());
        Dag_Gewijzigd = 0;
        core = std::make_unique<DV_Core>();
        core->show();
        QApplication::setActiveWindow(core.get());
    }

    void TearDown() override
    {
        core.reset();
        HoofdvensterTest::TearDown();
    }

    // The food lists' search box, once the window is open.
    static QWidget* Zoekvak() { return test::Kind<QLineEdit>(VensterId::Lijsten, "txt_zoeken"); }

    std::unique_ptr<DV_Core> core;
};

TEST_P(Dagfocus, ANewDayHasTheFocusInTheSearchBox)
{
    Bestand_Modus = 0;
    EXPECT_TRUE(test::Modaal(
        VensterId::Bestand,
        [](QWidget&) {
            test::Kind<QListWidget>(VensterId::Bestand, "lst_users")->setCurrentRow(0);
            QWidget* start = test::Kind<QPushButton>(VensterId::Bestand, "cmd_opslaan");
            ASSERT_TRUE(test::Tab_Naar(start));
            QTest::keyClick(start, Qt::Key_Return);
        },
        [this] { test::Menu_Actie(*core, "mnu_new")->trigger(); }));
    ASSERT_NE(Zoekvak(), nullptr);
    QApplication::setActiveWindow(core.get()); // as the window system does when the dialog has gone
    ASSERT_EQ(QApplication::focusWidget(), Zoekvak());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ap"));
    EXPECT_EQ(static_cast<QLineEdit*>(Zoekvak())->text(), u"ap");
}

TEST_P(Dagfocus, AnOpenedDayHasTheFocusInTheSearchBox)
{
    EXPECT_TRUE(test::Modaal(
        VensterId::Browsefiles,
        [](QWidget&) {
            QWidget* dagen = test::Kind<QTreeWidget>(VensterId::Browsefiles, "LV_browse_files");
            ASSERT_TRUE(test::Tab_Naar(dagen));
            QTest::keyClick(dagen, Qt::Key_Down);
            QTest::keyClick(dagen, Qt::Key_Return);
        },
        [this] { test::Menu_Actie(*core, "mnu_browse")->trigger(); }));
    ASSERT_EQ(DV_data.DV_bestand, u"a.dvf");
    ASSERT_NE(Zoekvak(), nullptr);
    QApplication::setActiveWindow(core.get());
    EXPECT_EQ(QApplication::focusWidget(), Zoekvak());
}

INSTANTIATE_TEST_SUITE_P(Schermen, Dagfocus, testing::Values("0", "1"), [](const testing::TestParamInfo<const char*>& info) {
    return std::string(*info.param == '0' ? "InputScreens" : "AllScreens");
});

} // namespace
} // namespace dv
