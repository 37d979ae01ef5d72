// The drop-down halves of the tool buttons open from the keyboard: Alt+Down
// on the focused button opens its menu, a pick with Down and Enter runs the
// item, and Escape closes the menu with nothing run; Alt+Down on a button
// without a drop-down does nothing. Driven with real keys on the real day
// summary, multi-day summary and food lists windows. F4 stays the main
// window's: in the running program it toggles the evening window, also from
// a drop-down button.

#include "HoofdvensterTest.h"
#include "ShellTest.h"

#include "core/DV_data.h"
#include "core/RecordBestand.h"
#include "core/Schermindeling.h"
#include "foods/Registreer.h"
#include "meals/Registreer.h"
#include "platform/ui/Opbouw.h"
#include "summary/DV_tb_daguittreksel.h"
#include "summary/Registreer.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/ScriptedMeldingen.h"
#include "tests/support/Toetsenbord.h"
#include "tests/trends/Meerdaags_Omgeving.h"
#include "trends/DV_tb_meerdaags.h"

#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

namespace dv {
namespace {

using Toetsen = std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>;

// What became of a menu opened from the keyboard.
struct Uitkomst {
    bool geopend = false;    // the button's own menu opened
    int items = 0;           // items run
    int knopklikken = 0;     // clicks of the button's own half
};

// Gives `knop` the focus, presses `openen` on it and, in the menu that opens,
// `inMenu`. A menu that a key left open is closed (and fails the test).
Uitkomst Menu_Met_Toetsen(QToolButton* knop, std::pair<Qt::Key, Qt::KeyboardModifiers> openen, const Toetsen& inMenu)
{
    Uitkomst u;
    QMenu* menu = knop->menu();
    QObject ontvanger;
    QObject::connect(menu, &QMenu::triggered, &ontvanger, [&u] { ++u.items; });
    QObject::connect(knop, &QToolButton::clicked, &ontvanger, [&u] { ++u.knopklikken; });
    QTimer::singleShot(0, &ontvanger, [&] {
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        u.geopend = open && open == menu;
        if (!open) return;
        for (const auto& [toets, mod] : inMenu) QTest::keyClick(open, toets, mod);
        if (open->isVisible()) {
            ADD_FAILURE() << "the menu stayed open";
            open->close();
        }
    });
    QApplication::setActiveWindow(knop->window());
    knop->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), knop);
    QTest::keyClick(knop, openen.first, openen.second); // returns when the menu has closed
    QCoreApplication::processEvents();                  // the timer, when no menu opened
    return u;
}

const std::pair<Qt::Key, Qt::KeyboardModifiers> AltNeer{Qt::Key_Down, Qt::AltModifier};

struct Menuknop {
    const char* naam;
    VensterId venster;
    const char* knop;
    bool eerstKlikken;              // the button is pressed before its menu has items to pick
    int omlaag;                     // Down presses to the item picked
    std::function<QString()> stand; // what that item sets
    const char* gekozen;            // `stand` once it ran
    const char* zonder;             // a button of the window without a drop-down
};

void PrintTo(const Menuknop& m, std::ostream* uit) { *uit << m.naam; }

class Menutoetsen : public testing::TestWithParam<Menuknop> {
protected:
    void SetUp() override
    {
        test::Programma_Omgeving();
        test::Zet_Meerdaagse_Omgeving(gebied, map.path(), false);
        // Two saved days for the multi-day summary.
        for (const char* dag : {"01", "02"}) {
            QStringList details(Daggegevens::Aantal);
            details[Daggegevens::Date] = QString::fromLatin1(dag) + QStringLiteral("-01-07");
            Schrijf_Record(map.filePath(QString::fromLatin1(dag) + QStringLiteral(".dvf")),
                           {test::Velden({"500", "9000", "2000", "60", "20", "250", "80", "2", "70"}), QString(),
                            Lijst_Tekst(details),
                            Lijst_Tekst({test::Regel({"Brood", "piece", "100", "300", "10", "1", "2", "1", "0", "0.5",
                                                      "0", ""})}),
                            QString(), QString()});
        }
        DV_data.L_gegevens[Daggegevens::Date] = QStringLiteral("13-12-06");
        DV_data.L_gegevens[Daggegevens::Weekdag] = QStringLiteral("Wednesday");
        DV_data.L_gegevens[Daggegevens::Gender] = QStringLiteral("Male");
        Zet_Omrekenfactoren();
        Settings[SettingsLid::Maatsysteem] = QStringLiteral("0");
        Settings[SettingsLid::Voedingsserver] = QStringLiteral("0");
        Profiel[ProfielLid::Priority] = QStringLiteral("1");
        Indeling(Scherm::Daguittreksel) = {9000, 6000, 300, 300};
        Indeling(Scherm::Lijsten) = {7400, 6000, 60, 60};
        Programma_Map = QDir::homePath() + QStringLiteral("/programma/");
        QDir().mkpath(Programma_Map + QStringLiteral("Databases"));
        Registreer_Summary();
        Registreer_Foods();
        Top5_Voedingsstof = 0;
    }
    void TearDown() override
    {
        vensters().sluit(GetParam().venster);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        test::Herstel_Meerdaagse_Omgeving();
    }

    // The window of the case, open, and its button.
    QToolButton* Knop()
    {
        vensters().toon(GetParam().venster);
        auto* venster = test::Widget_Van(GetParam().venster);
        EXPECT_NE(venster, nullptr);
        if (!venster) return nullptr;
        auto* knop = venster->findChild<QToolButton*>(QString::fromLatin1(GetParam().knop));
        EXPECT_NE(knop, nullptr);
        if (knop && GetParam().eerstKlikken) knop->click();
        return knop;
    }

    QTemporaryDir map;
    QMdiArea gebied;
    test::FakeCore core;
    test::ScriptedMeldingen meldingen;
};

TEST_P(Menutoetsen, AltDownOpensTheMenuAndAKeyboardPickRunsTheItem)
{
    const Menuknop& m = GetParam();
    QToolButton* knop = Knop();
    ASSERT_NE(knop, nullptr);
    ASSERT_EQ(knop->popupMode(), QToolButton::MenuButtonPopup);
    ASSERT_NE(m.stand(), QString::fromLatin1(m.gekozen));
    Toetsen toetsen(static_cast<std::size_t>(m.omlaag), {Qt::Key_Down, Qt::NoModifier});
    toetsen.push_back({Qt::Key_Return, Qt::NoModifier});
    const Uitkomst u = Menu_Met_Toetsen(knop, AltNeer, toetsen);
    EXPECT_TRUE(u.geopend);
    EXPECT_EQ(u.items, 1);
    EXPECT_EQ(u.knopklikken, 0);
    EXPECT_EQ(m.stand(), QString::fromLatin1(m.gekozen));
}

// Alt+Down on a button without a drop-down neither presses it nor moves on.
TEST_P(Menutoetsen, AltDownOnAButtonWithoutADropDownDoesNothing)
{
    ASSERT_NE(Knop(), nullptr);
    auto* knop = test::Widget_Van(GetParam().venster)->findChild<QToolButton*>(QString::fromLatin1(GetParam().zonder));
    ASSERT_NE(knop, nullptr);
    ASSERT_EQ(knop->menu(), nullptr);
    int klikken = 0;
    QObject::connect(knop, &QToolButton::clicked, [&klikken] { ++klikken; });
    QApplication::setActiveWindow(knop->window());
    knop->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), knop);
    QTest::keyClick(knop, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), knop);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(klikken, 0);
}

TEST_P(Menutoetsen, EscapeClosesTheMenuAndNothingRuns)
{
    QToolButton* knop = Knop();
    ASSERT_NE(knop, nullptr);
    const QString voor = GetParam().stand();
    const Uitkomst u = Menu_Met_Toetsen(knop, AltNeer, {{Qt::Key_Down, Qt::NoModifier}, {Qt::Key_Escape, Qt::NoModifier}});
    EXPECT_TRUE(u.geopend);
    EXPECT_EQ(u.items, 0);
    EXPECT_EQ(u.knopklikken, 0);
    EXPECT_EQ(GetParam().stand(), voor);
    EXPECT_TRUE(meldingen.boxen().empty());
}

QString Getal(float f) { return QString::number(f); }

INSTANTIATE_TEST_SUITE_P(
    Vensters, Menutoetsen,
    testing::Values(
        // The day summary: the recommendation for another sex and age group,
        // the top-5 nutrient.
        Menuknop{"day_summary_recommendation", VensterId::Daguittreksel, "Toolbar_1", true, 2,
                 [] { return Getal(Daguittreksel_Keuze.Geslacht); }, "1", "Toolbar_3"},
        Menuknop{"day_summary_top5", VensterId::Daguittreksel, "Toolbar_2", true, 4,
                 [] { return Getal(Top5_Voedingsstof); }, "3", "Toolbar_4"},
        // The multi-day summary: the time line per file or per date, the
        // recommendation, the top-5 nutrient.
        Menuknop{"multi_day_time_line", VensterId::Meerdaags, "Toolbar_1", true, 2,
                 [] {
                     auto* v = dynamic_cast<DV_tb_meerdaags*>(vensters().venster(VensterId::Meerdaags));
                     return v ? QString::number(v->Tijdlijn_Modus) : QString();
                 },
                 "1", "Toolbar_4"},
        Menuknop{"multi_day_top5", VensterId::Meerdaags, "Toolbar_3", true, 4, [] { return Getal(Top5_Voedingsstof); },
                 "3", "Toolbar_4"},
        // The food lists: the food item web service.
        Menuknop{"food_lists_server", VensterId::Lijsten, "Toolbar_4", false, 2,
                 [] { return Settings[SettingsLid::Voedingsserver]; }, "1", "Toolbar_1"}),
    [](const testing::TestParamInfo<Menuknop>& info) { return std::string(info.param.naam); });

// ---- F4 in the running main window ----------------------------------------------

class HoofdvensterF4 : public test::HoofdvensterTest {
protected:
    void SetUp() override
    {
        HoofdvensterTest::SetUp();
        test::Programma_Omgeving();
        Registreer_Summary();
        Registreer_Meals();
        Registreer_Foods();
    }
};

// F4 is the evening window's, also with the focus on a drop-down button of a
// tool window: it opens and closes that window, and no menu opens.
TEST_F(HoofdvensterF4, F4OnADropDownButtonTogglesTheEveningWindowAndOpensNoMenu)
{
    DV_Core core;
    core.show();
    Bereken_Schermindeling();
    test::Knop(core, 13)->click(); // the day summary
    auto* knop = test::Kind<QToolButton>(VensterId::Daguittreksel, "Toolbar_1");
    ASSERT_NE(knop, nullptr);
    ASSERT_NE(knop->menu(), nullptr);
    QApplication::setActiveWindow(&core);
    const auto geen_menu = [] {
        QWidget* menu = QApplication::activePopupWidget();
        EXPECT_EQ(menu, nullptr) << "a menu opened";
        if (menu) menu->close();
    };
    test::Toetsenbord()
        .Dan([&] { knop->setFocus(Qt::TabFocusReason); })
        .Tik(Qt::Key_F4)
        .Dan(geen_menu)
        .Dan([&] { EXPECT_EQ(Open_Vavond, 1); })
        .Dan([&] { knop->setFocus(Qt::TabFocusReason); })
        .Tik(Qt::Key_F4)
        .Dan(geen_menu)
        .Speel();
    EXPECT_EQ(Open_Vavond, 0);
}

} // namespace
} // namespace dv
