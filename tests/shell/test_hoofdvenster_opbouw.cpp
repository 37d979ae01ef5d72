// The main window as built: its menus, toolbars, pictures, status bar panels
// and sizes on the screen, its shortcuts while a tool window is active, its
// icon, and the states of its menus and buttons by user and day.

#include "DV_CoreTest.h"

#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Gebruikersbestanden.h"
#include "core/Getallen.h"
#include "core/Menustatus.h"
#include "core/RecordBestand.h"
#include "meals/Registreer.h"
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
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>
#include <QtTest/QTest>

#include <string>
#include <utility>
#include <vector>

namespace dv {
namespace {

using namespace SettingsLid;
using platform::Antwoord;
using platform::Icoon;
using platform::Knoppen;
using test::BouwTest;
using test::StartTest;

// ---- Controls as built ------------------------------------------------------------

TEST_F(BouwTest, SevenMenusWithTheirItemsSeparatorsAndShortcutsByPosition)
{
    DV_Core core;
    // Expected layout, one entry per menu in menu bar order: the menu's object name, then each
    // item's object name with its shortcut text. An empty shortcut text means the item has none.
    // Every name starting with mnu_bar_ is a separator, so the table also fixes where each
    // separator sits.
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
    // Asserted rather than expected, because the loop below indexes both the bar and the table up
    // to seven, and a shorter bar would be read past its end.
    ASSERT_EQ(balk.size(), 7);
    for (int m = 0; m < 7; ++m) {
        EXPECT_EQ(balk[m]->objectName(), QString::fromLatin1(menus[m].first));
        const QList<QAction*> items = balk[m]->menu()->actions();
        // Checked before the inner loop indexes the table by item position. The menu's name is
        // printed so that a failure shows which menu differs.
        ASSERT_EQ(items.size(), qsizetype(menus[m].second.size())) << menus[m].first;
        for (qsizetype i = 0; i < items.size(); ++i) {
            const auto& [naam, toets] = menus[m].second[i];
            EXPECT_EQ(items[i]->objectName(), QString::fromLatin1(naam));
            // An item is a separator exactly when its name has the mnu_bar_ prefix, so a plain
            // item given that name fails, and so does a separator with another name.
            EXPECT_EQ(items[i]->isSeparator(), QByteArray(naam).startsWith("mnu_bar_")) << naam;
            // A QKeySequence built from an empty string is empty, so an item listed without a
            // shortcut fails if one is set.
            EXPECT_EQ(items[i]->shortcut(), QKeySequence(QString::fromLatin1(toets))) << naam;
        }
    }
    // Lists, in order, the object names of the actions in the child menu found by that object
    // name. It is used for the two submenus inside the File menu.
    const auto onder = [&](const char* menu) {
        QStringList namen;
        for (QAction* a : core.findChild<QMenu*>(QString::fromLatin1(menu))->actions()) namen << a->objectName();
        return namen;
    };
    EXPECT_EQ(onder("mnu_exporteer"), (QStringList{"mnu_exporteer_html", "mnu_exporteer_xml", "mnu_exporteer_dta"}));
    EXPECT_EQ(onder("mnu_printen"), (QStringList{"mnu_print_dag", "mnu_print_reis"}));
    // The accessor must hand out the same QMenu object that the menu bar holds under that name,
    // not a second menu.
    EXPECT_EQ(core.mnu_opties(), core.findChild<QMenu*>(QStringLiteral("mnu_opties")));
}

TEST_F(BouwTest, MainToolbarHasItsTwentyTwoEntriesOfTheirKinds)
{
    DV_Core core;
    core.show();
    auto* balk = core.findChild<QToolBar*>(QStringLiteral("menu_toolbar"));
    ASSERT_NE(balk, nullptr);
    // Positions below are 1-based, so entry k is actions()[k - 1]. The 22 entries count buttons,
    // separators and fillers together.
    EXPECT_EQ(balk->actions().size(), 22);
    for (int k = 1; k <= 22; ++k) {
        const bool scheiding = k == 1 || k == 6 || k == 12 || k == 21;
        // Positions 9 and 17 hold neither a separator nor a button. Each holds a widget named
        // menu_toolbar_ plus its position, for example menu_toolbar_9.
        const bool opvulling = k == 9 || k == 17;
        EXPECT_EQ(balk->actions()[k - 1]->isSeparator(), scheiding) << k;
        QToolButton* knop = test::Knop(core, k);
        // A button must exist at every position except separators and fillers: of 22 entries, 4
        // separators and 2 fillers leave 16 buttons.
        EXPECT_EQ(knop != nullptr, !scheiding && !opvulling) << k;
        if (opvulling) {
            EXPECT_NE(core.findChild<QWidget*>(QStringLiteral("menu_toolbar_") + QString::number(k)), nullptr);
        }
        if (!knop) continue;
        // Six of the sixteen buttons are toggles, and every other button must not be checkable.
        // Every button must also carry a picture.
        const bool schakelaar = k == 8 || k == 10 || k == 11 || k == 13 || k == 14 || k == 16;
        EXPECT_EQ(knop->isCheckable(), schakelaar) << k;
        EXPECT_FALSE(knop->icon().isNull()) << k;
    }
    QToolButton* printen = test::Knop(core, 5);
    // The print button at position 5 is a split button. Its arrow opens a menu of two print
    // choices, the first for the day's summary.
    EXPECT_EQ(printen->popupMode(), QToolButton::MenuButtonPopup);
    ASSERT_NE(printen->menu(), nullptr);
    EXPECT_EQ(printen->menu()->actions().size(), 2);
    EXPECT_EQ(printen->menu()->actions()[0]->text(), QStringLiteral("Print summary of this day"));

    auto* snel = core.findChild<QToolBar*>(QStringLiteral("Toolbar_quickscreens"));
    ASSERT_NE(snel, nullptr);
    // The second toolbar has six entries, of which only 2, 3 and 5 are buttons.
    EXPECT_EQ(snel->actions().size(), 6);
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(test::Knop(core, k, "Toolbar_quickscreens") != nullptr, k == 2 || k == 3 || k == 5) << k;
    EXPECT_GT(core.Snelbalk_Top(), 0) << "the quick-screens toolbar lies under the main toolbar";
}

// A toolbar icon draws its pictures when it is first asked for: it answers as
// the icon of its drawn pictures, a grey one for a disabled button, and a
// copy that is changed leaves the icon it came from as it was.
TEST_F(BouwTest, AToolbarIconGivesItsPicturesAndTheirGreyVersions)
{
    const QIcon icoon = Knop_Icoon(Plaatje::Opslaan);
    ASSERT_FALSE(icoon.isNull());
    // Both the normal and the disabled mode offer exactly the sizes 16, 24 and 32, in that order.
    EXPECT_EQ(icoon.availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}}));
    EXPECT_EQ(icoon.availableSizes(QIcon::Disabled), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}}));
    // Asked for 40 by 40, the icon answers with its largest picture, 32 by 32, instead of scaling
    // up.
    EXPECT_EQ(icoon.actualSize(QSize(40, 40)), QSize(32, 32));
    for (const int grootte : {16, 24, 32}) {
        // Both images are converted to ARGB32 so the comparison looks at pixel values, not at how
        // each pixmap happens to be stored.
        const QImage normaal = icoon.pixmap(grootte, QIcon::Normal).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(normaal, Teken_Plaatje(Plaatje::Opslaan, grootte).toImage().convertToFormat(QImage::Format_ARGB32))
            << grootte;
        const QImage grijs = icoon.pixmap(grootte, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(grijs.size(), normaal.size()) << grootte;
        // Counts pixels whose red, green and blue differ, which must be none. It also counts
        // pixels with any opacity, which must be some, so the grey picture is not blank.
        int gekleurd = 0, zichtbaar = 0;
        for (int y = 0; y < grijs.height(); ++y)
            for (int x = 0; x < grijs.width(); ++x) {
                const QRgb punt = grijs.pixel(x, y);
                gekleurd += qRed(punt) != qGreen(punt) || qGreen(punt) != qBlue(punt);
                zichtbaar += qAlpha(punt) > 0;
                // Each grey pixel is half as opaque as the normal one, by integer division: a
                // normal alpha of 255 gives 127, and 1 gives 0.
                EXPECT_EQ(qAlpha(punt), qAlpha(normaal.pixel(x, y)) / 2) << grootte << " " << x << "," << y;
            }
        EXPECT_EQ(gekleurd, 0) << grootte;
        EXPECT_GT(zichtbaar, 0) << grootte;
    }
    // Painted as the toolbar paints it.
    QImage doek(24, 24, QImage::Format_ARGB32_Premultiplied);
    doek.fill(Qt::transparent);
    {
        QPainter p(&doek);
        icoon.paint(&p, QRect(0, 0, 24, 24));
    }
    EXPECT_EQ(doek.convertToFormat(QImage::Format_ARGB32),
              Teken_Plaatje(Plaatje::Opslaan, 24).toImage().convertToFormat(QImage::Format_ARGB32));
    // A red pixmap is added for Active mode to the copy only. The copy's pixel at (8, 8) turns
    // red, while the original's stays as drawn.
    QIcon kopie = icoon;
    QPixmap rood(16, 16);
    rood.fill(Qt::red);
    kopie.addPixmap(rood, QIcon::Active);
    EXPECT_EQ(kopie.pixmap(16, QIcon::Active).toImage().pixel(8, 8), QColor(Qt::red).rgb());
    EXPECT_NE(icoon.pixmap(16, QIcon::Active).toImage().pixel(8, 8), QColor(Qt::red).rgb());
}

TEST_F(BouwTest, MenuPicturesSitBesideTheTwentyItems)
{
    DV_Core core;
    // Writes the current Settings list to the settings file so that Form_Load reads a complete
    // record.
    Schrijf_Record(Settings_Pad, QStringList(Settings.begin(), Settings.end()));
    test::Modaalwachter wachter;
    core.Form_Load();
    int metPlaatje = 0;
    // Counts pictures only on the items directly under each top-level menu. Items inside a submenu
    // such as mnu_printen are not part of the 20.
    for (QAction* menu : core.menuBar()->actions())
        for (QAction* item : menu->menu()->actions()) metPlaatje += item->icon().isNull() ? 0 : 1;
    EXPECT_EQ(metPlaatje, 20);
    EXPECT_FALSE(test::Menu_Actie(core, "mnu_diagnose")->icon().isNull());
    // Spot checks: the diagnosis item has a picture, while About and a submenu item have none.
    EXPECT_TRUE(test::Menu_Actie(core, "mnu_about")->icon().isNull());
    EXPECT_TRUE(test::Menu_Actie(core, "mnu_print_dag")->icon().isNull());
}

TEST_F(BouwTest, MinimumSizeAndStatusBarPanels)
{
    DV_Core core;
    core.show();
    // 300 by 200 is below the smallest size. Once the pending events are handled, the window must
    // have been held at its minimum.
    core.resize(300, 200);
    QCoreApplication::processEvents();
    // Outer sizes are 15 units per pixel, as the startup test below shows, so 12000 is 800 pixels.
    // The 574-pixel minimum height gives 8610, which meets 8600.
    EXPECT_GE(core.Buitenbreedte(), 12000);
    EXPECT_GE(core.Buitenhoogte(), 8600);

    Gebruiker = QStringLiteral("Jan");
    core.resize(1100, 700);
    QCoreApplication::processEvents();
    // The third panel takes the status bar's width less 8700, converted by naarPixels. This is
    // checked after a real resize so the panel has followed the new width.
    EXPECT_EQ(core.findChild<QLabel*>(QStringLiteral("StatusBar_3"))->width(),
              platform::naarPixels(core.Statusbar_Breedte() - 8700));
    // Set_Statusbar refreshes the panel texts from Gebruiker, set above, so the second panel names
    // that user.
    Set_Statusbar();
    EXPECT_EQ(core.findChild<QLabel*>(QStringLiteral("StatusBar_1"))->width(), platform::naarPixels(3500));
    EXPECT_EQ(core.findChild<QLabel*>(QStringLiteral("StatusBar_2"))->text(), QStringLiteral("Current user: Jan"));
    EXPECT_FALSE(core.findChild<QLabel*>(QStringLiteral("StatusBar_4"))->text().isEmpty()) << "the date panel";
}

TEST_F(BouwTest, MainWindowStartsAtTheScreenSize)
{
    // The screen size query is replaced before each window is built, since the window takes its
    // starting size when it is constructed.
    platform::systeem().schermGrootte = [] { return QSize(1280, 900); };
    DV_Core groot;
    EXPECT_EQ(groot.size(), QSize(1280, 900));
    platform::systeem().schermGrootte = [] { return QSize(640, 480); };
    DV_Core klein;
    // A 640 by 480 screen is smaller than the smallest size, so the window starts at 800 by 574
    // instead.
    EXPECT_EQ(klein.size(), QSize(800, 574)) << "never below the smallest size";
}

// The window's frame as the window system reports it.
QRect Buiten(const DV_Core& core)
{
    // A window with no native handle yet gets no margins added, so only its client geometry is
    // returned.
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
    // The frame comparison below only means something when the platform reports frame margins.
    ASSERT_FALSE(core.windowHandle()->frameMargins().isNull()) << "the offscreen platform draws a frame";
    EXPECT_EQ(Buiten(core), gebied) << "frame included, the window fills the available area";
    auto* statusbalk = core.findChild<QStatusBar*>(QStringLiteral("StatusBar"));
    // Maps the status bar's bottom-left corner to screen coordinates. It must not fall below the
    // area's bottom edge, 30 + 994 - 1 = 1023.
    EXPECT_LE(core.mapToGlobal(statusbalk->geometry().bottomLeft()).y(), gebied.bottom()) << "status bar on screen";
    // The layout is computed from the outer size the window got.
    EXPECT_EQ(core.Buitenbreedte(), 1280 * 15);
    EXPECT_EQ(core.Buitenhoogte(), 994 * 15);
    // The morning window's left edge is the outer width less 5900: 19200 - 5900 = 13300.
    EXPECT_EQ(Indeling(Scherm::Vochtend).Left, 1280 * 15 - 5900);
    // The lists window's height is what remains of the outer height after the quick-screens
    // toolbar's top and two further amounts: 14910 - Snelbalk_Top - 920 - 740.
    EXPECT_EQ(Indeling(Scherm::Lijsten).Height, 994 * 15 - core.Snelbalk_Top() - 920 - 740);
}

TEST_F(BouwTest, MainWindowNeverStartsBelowItsSmallestSize)
{
    // Only the available area is made small here. The size with the frame included must still
    // reach 800 by 574.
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
    // Three widths: the smallest width, a common one, and an odd one, so that rounding of the
    // panel widths is exercised.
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
    // The window must be active before keys are sent, so that its window-wide shortcuts receive
    // them.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&core));
    vensters().toon(VensterId::Notities);
    auto* dagboek = dynamic_cast<QMdiSubWindow*>(vensters().venster(VensterId::Notities));
    ASSERT_NE(dagboek, nullptr);
    core.Werkgebied()->setActiveSubWindow(dagboek);
    ASSERT_EQ(core.Werkgebied()->activeSubWindow(), dagboek);

    // Keys go to whatever has focus inside the tool window, or to the sub-window itself if nothing
    // has focus.
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : dagboek;
    QTest::keyClick(focus, Qt::Key_W, Qt::ControlModifier);
    // Open_Weegschaal and Open_Notities count the open windows of each kind: one comparison window
    // opened, and the diary still open.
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
    // The application icon is kept and put back at the end, since Zet_Programma_Icoon changes it
    // for the whole application.
    const QIcon oud = QApplication::windowIcon();
    Zet_Programma_Icoon();
    Registreer_Trends();
    DV_Core core;
    core.show();
    // A tool window without a picture of its own.
    vensters().toon(VensterId::Meerdaags);
    auto* venster = dynamic_cast<QMdiSubWindow*>(vensters().venster(VensterId::Meerdaags));
    ASSERT_NE(venster, nullptr);
    // The 16-pixel image of the program's own icon is the reference for both the main window and
    // the tool window.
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
    // All four combinations of user and day run on one window, so each state must be switched back
    // off as well as on.
    for (const bool gebruiker : {false, true}) {
        for (const bool dag : {false, true}) {
            // An empty user name means no user, and an empty file name means no day is open.
            Gebruiker = gebruiker ? QStringLiteral("Jan") : QString();
            DV_data.DV_bestand = dag ? QStringLiteral("202401011200.dvf") : QString();
            Set_Menu_Status();
            const std::string geval = std::string(gebruiker ? "user" : "no user") + (dag ? ", day" : ", no day");
            // Buttons 8, 14, 15 and 16 follow the user. Buttons 4, 5, 7, 10, 11 and 13 follow the
            // day, and so do quick buttons 2 and 3.
            for (int k : {8, 14, 15, 16}) EXPECT_EQ(test::Knop(core, k)->isEnabled(), gebruiker) << geval << " " << k;
            for (int k : {4, 5, 7, 10, 11, 13}) EXPECT_EQ(test::Knop(core, k)->isEnabled(), dag) << geval << " " << k;
            for (int k : {2, 3})
                EXPECT_EQ(test::Knop(core, k, "Toolbar_quickscreens")->isEnabled(), dag) << geval << " quick " << k;
            // Menu entries that follow the user, then those that follow the day. Whole menus such
            // as mnu_consumpties are checked through their menu action.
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
    // Only the parent menu is switched off, not the item itself, yet triggering the item directly
    // must still open nothing.
    test::Menu_Actie(core, "mnu_in_ochtend")->trigger();
    EXPECT_EQ(Open_Vochtend, 0);
    // Any non-empty file name counts as an open day, so the same trigger now opens the morning
    // window once.
    DV_data.DV_bestand = QStringLiteral("x.dvf");
    Set_Menu_Status();
    test::Menu_Actie(core, "mnu_in_ochtend")->trigger();
    EXPECT_EQ(Open_Vochtend, 1);
}

} // namespace
} // namespace dv
