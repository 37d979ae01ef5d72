// The tool windows as the main window opens them: the check buttons, the
// diary saved with the day, the meal button, the windows' places, the quick
// screens, a new or opened day with a meal window's compose panel open, and
// the day summary's small layout.

#include "DV_CoreTest.h"

#include "core/DV_data.h"
#include "core/Gebruikersbestanden.h"
#include "core/Getallen.h"
#include "core/Menustatus.h"
#include "core/OpenDag.h"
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

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <tuple>
#include <utility>
#include <vector>

namespace dv {
namespace {

using namespace SettingsLid;
using platform::Antwoord;
using platform::Icoon;
using platform::Knoppen;
using test::ToolvensterTest;

// ---- Tool windows, check buttons and the quick screens -------------------------------------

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

} // namespace
} // namespace dv
