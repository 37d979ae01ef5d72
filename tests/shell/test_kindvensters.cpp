// The windows of the later subsystems as the main window and the core use
// them: the load and unload contract of the tool windows (open flag,
// registration, toolbar button, place from and back to the layout table), the
// meal windows' shared button and info panel, the modal dialogs' flags and
// owners, and the printer check of the two print jobs.

#include "HoofdvensterTest.h"

#include "app/Programma.h"
#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "platform/Dialogen.h"
#include "summary/Pagina.h"
#include "summary/Printen.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/ScriptedMeldingen.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>

namespace dv {
namespace {

using platform::Antwoord;
using platform::Icoon;

// Fixture for the child windows: the base fixture runs first, then the program environment. The
// work area is set before Registreer_Vensters and before any window is shown, so each tool window
// loads into `gebied`.
class KindvensterTest : public test::HoofdvensterTest {
protected:
    void SetUp() override
    {
        HoofdvensterTest::SetUp();
        test::Programma_Omgeving();
        Kindvenster::Zet_Werkgebied(&gebied);
        // The tool window test below expects geometries of up to 740 by 420 pixels, and they fit
        // inside this 1000 by 700 area.
        gebied.resize(1000, 700);
        Registreer_Vensters();
    }

    void TearDown() override
    {
        // Clears the work area before `gebied`, a member, is destroyed, so no later code is handed
        // a pointer to an area that no longer exists.
        Kindvenster::Zet_Werkgebied(nullptr);
        HoofdvensterTest::TearDown();
    }

    // Null when the window isn't loaded, and also when the registry's widget is not an MDI
    // sub-window, because of the dynamic_cast.
    QMdiSubWindow* Geladen(VensterId id) { return dynamic_cast<QMdiSubWindow*>(vensters().venster(id)); }

    QMdiArea gebied;
    test::FakeCore core;
};

// One row per tool window: its registry id, the object name it must carry, its key in the layout
// table, its open flag, and the index of its toolbar button in FakeCore's pressed-button table.
struct Toolvensterdef {
    VensterId id;
    const char* naam;
    Scherm scherm;
    float* vlag;
    int knop;
};

TEST_F(KindvensterTest, ToolWindowsLoadAndUnloadByTheContract)
{
    // The three meal windows share button 10, so that index appears three times.
    const Toolvensterdef vensters_[] = {
        {VensterId::Lijsten, "DV_tb_lijsten", Scherm::Lijsten, &Open_Lijsten, 8},
        {VensterId::Notities, "DV_tb_notities", Scherm::Notities, &Open_Notities, 11},
        {VensterId::Daguittreksel, "DV_tb_daguittreksel", Scherm::Daguittreksel, &Open_Daguittreksel, 13},
        {VensterId::Meerdaags, "DV_tb_meerdaags", Scherm::Meerdaags, &Open_Meerdaags, 14},
        {VensterId::Weegschaal, "DV_tb_weegschaal", Scherm::Weegschaal, &Open_Weegschaal, 16},
        {VensterId::Vochtend, "DV_tb_vochtend", Scherm::Vochtend, &Open_Vochtend, 10},
        {VensterId::Vmiddag, "DV_tb_vmiddag", Scherm::Vmiddag, &Open_Vmiddag, 10},
        {VensterId::Vavond, "DV_tb_vavond", Scherm::Vavond, &Open_Vavond, 10},
    };
    for (const Toolvensterdef& v : vensters_) {
        // The layout table works in twips and the window in pixels, 15 to a pixel: 600 and 300
        // give left 40 and top 20, and 10500 by 6000 gives 700 by 400.
        Indeling(v.scherm) = Schermpositie{10500, 6000, 600, 300}; // above every window's minimum
        vensters().toon(v.id);
        QMdiSubWindow* venster = Geladen(v.id);
        ASSERT_NE(venster, nullptr) << v.naam;
        EXPECT_EQ(venster->objectName(), QString::fromLatin1(v.naam));
        EXPECT_EQ(venster->mdiArea(), &gebied);
        // The open flag is a float that holds 1 while the window is loaded and 0 once it is
        // unloaded.
        EXPECT_EQ(*v.vlag, 1) << v.naam;
        EXPECT_TRUE(core.knoppen_ingedrukt[v.knop]) << v.naam;
        EXPECT_EQ(venster->geometry(), QRect(40, 20, 700, 400)) << v.naam;

        // A second opening while loaded brings the same window forward.
        vensters().toon(v.id);
        EXPECT_EQ(Geladen(v.id), venster);
        EXPECT_EQ(gebied.subWindowList().size(), 1);

        // Odd values, so the write-back on unload can be seen: 41, 22, 717 and 401 pixels times 15
        // give 615, 330, 10755 and 6015 twips.
        venster->setGeometry(41, 22, 717, 401);
        vensters().sluit(v.id);
        EXPECT_EQ(*v.vlag, 0) << v.naam;
        EXPECT_EQ(vensters().venster(v.id), nullptr) << v.naam;
        EXPECT_FALSE(core.knoppen_ingedrukt[v.knop]) << v.naam;
        const Schermpositie p = Indeling(v.scherm);
        EXPECT_EQ(p.Left, 615);
        EXPECT_EQ(p.Top, 330);
        EXPECT_EQ(p.Width, 10755);
        EXPECT_EQ(p.Height, 6015);
        // The unloaded sub-window leaves the area's list only after the deferred deletions run.
        // Without this the emptiness check fails, and the next row would find two sub-windows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(gebied.subWindowList().isEmpty()) << v.naam;
    }
}

// The morning and afternoon windows share toolbar button 10. It stays pressed while one of them is
// still open. Each window's info bar follows its own Info_ flag, and closing a window leaves that
// flag as it was.
TEST_F(KindvensterTest, MealWindowsShareTheirButtonAndKeepTheirInfoFlag)
{
    Info_Middag = 1;
    vensters().toon(VensterId::Vochtend);
    vensters().toon(VensterId::Vmiddag);
    auto* middag = Geladen(VensterId::Vmiddag);
    EXPECT_TRUE(Geladen(VensterId::Vochtend)->findChild<QWidget*>(QStringLiteral("Info_bar"))->isHidden());
    EXPECT_FALSE(middag->findChild<QWidget*>(QStringLiteral("Info_bar"))->isHidden());
    vensters().sluit(VensterId::Vochtend);
    EXPECT_TRUE(core.knoppen_ingedrukt[10]) << "the afternoon window is still open";
    vensters().sluit(VensterId::Vmiddag);
    EXPECT_FALSE(core.knoppen_ingedrukt[10]);
    EXPECT_EQ(Info_Middag, 1);
    EXPECT_EQ(Info_Ochtend, 0);
}

TEST_F(KindvensterTest, MealWindowCarriesTheControlsTheTotalsWrite)
{
    // One morning food line with its fields separated by ½, so the totals run at load have grams
    // to write.
    DV_data.L_ochtend = QStringList{QStringLiteral("Appel½stuk½100½200½48½0,3½0,2½0,1½11½0,001½2½½")};
    Info_Ochtend = 1;
    vensters().toon(VensterId::Vochtend);
    QMdiSubWindow* ochtend = Geladen(VensterId::Vochtend);
    ASSERT_NE(ochtend, nullptr);
    for (int n = 1; n <= 7; ++n)
        EXPECT_NE(ochtend->findChild<QLabel*>(QStringLiteral("lbl_nfo_") + QString::number(n)), nullptr) << n;
    for (int i = 0; i <= 7; ++i)
        EXPECT_NE(ochtend->findChild<QLineEdit*>(QStringLiteral("var(%1)").arg(i)), nullptr) << i;
    EXPECT_NE(ochtend->findChild<QStatusBar*>(QStringLiteral("StatusBar")), nullptr);
    // The load ran the totals, which wrote the meal's grams into var(7).
    EXPECT_FALSE(ochtend->findChild<QLineEdit*>(QStringLiteral("var(7)"))->text().isEmpty());

    // The meal interface addresses the info labels, the var boxes and the status bar panels by
    // number; the lines below check that each number reaches the control of that name.
    auto* maaltijd = vensters().maaltijd(VensterId::Vochtend);
    maaltijd->Zet_Lbl_Nfo(3, QStringLiteral("abc"));
    maaltijd->Zet_Var(0, QStringLiteral("12"));
    maaltijd->Zet_Statuspaneel(2, QStringLiteral("Protein: 3"));
    EXPECT_EQ(ochtend->findChild<QLabel*>(QStringLiteral("lbl_nfo_3"))->text(), QStringLiteral("abc"));
    EXPECT_EQ(ochtend->findChild<QLineEdit*>(QStringLiteral("var(0)"))->text(), QStringLiteral("12"));
    EXPECT_EQ(ochtend->findChild<QLabel*>(QStringLiteral("StatusBar_2"))->text(), QStringLiteral("Protein: 3"));
}

TEST_F(KindvensterTest, SmallDaySummaryIs2400TwipsHigh)
{
    // The layout asks for 4800 twips, or 320 pixels, but the small flag wins: the expected 160
    // pixels is 2400 twips divided by 15.
    Indeling(Scherm::Daguittreksel) = Schermpositie{6000, 4800, 60, 60};
    Daguittreksel_Klein = 1;
    vensters().toon(VensterId::Daguittreksel);
    EXPECT_EQ(Geladen(VensterId::Daguittreksel)->height(), 160);
}

TEST_F(KindvensterTest, ProfileDialogAndDayBrowserCloseTheWizardAndKeepTheirFlags)
{
    // The fake registers itself as the wizard, with its open flag, and counts its unloads. Opening
    // the profile dialog must unload it and clear that flag.
    test::FakeVenster<Venster> wizard(VensterId::Wizzard, &Open_Wizzard);
    DV_data.DV_bestand = QStringLiteral("x.dvf");
    EXPECT_TRUE(test::Modaal(VensterId::Bestand, [&](QWidget& dialoog) {
        EXPECT_EQ(Open_Bestand, 1);
        EXPECT_EQ(Open_Wizzard, 0);
        EXPECT_EQ(wizard.unloads, 1);
        EXPECT_EQ(dialoog.parentWidget(), nullptr);
        // Buttons set before or during the dialog are cleared here, so the check after it sees
        // only what closing the dialog did.
        core.knoppen.clear();
    }));
    EXPECT_EQ(Open_Bestand, 0);
    EXPECT_TRUE(core.knoppen[4]) << "closing the dialog set the commands";

    // A fresh fake is needed because the first wizard is already unloaded.
    test::FakeVenster<Venster> wizard2(VensterId::Wizzard, &Open_Wizzard);
    EXPECT_TRUE(test::Modaal(VensterId::Browsefiles, [&](QWidget&) {
        EXPECT_EQ(Open_Browsefiles, 1);
        EXPECT_EQ(wizard2.unloads, 1);
    }));
    EXPECT_EQ(Open_Browsefiles, 0);
    EXPECT_EQ(vensters().venster(VensterId::Browsefiles), nullptr);
}

TEST_F(KindvensterTest, ModalDialogsSetTheirFlagsWhileOpen)
{
    const std::tuple<VensterId, float*, const char*> dialogen[] = {
        {VensterId::Foodpopup, &Open_Foodpopup, "DV_foodpopup"},
        {VensterId::Add_Voedingsmiddel, &Open_Add_Voedingsmiddel, "DV_add_voedingsmiddel"},
        {VensterId::Export_Html, &Open_Export_Html, "DV_export_html"},
    };
    for (const auto& [id, vlag, naam] : dialogen) {
        // The structured bindings are copied into init-captures because a C++17 lambda cannot
        // capture them by name.
        EXPECT_TRUE(test::Modaal(id, [&, vlag = vlag, naam = naam](QWidget& dialoog) {
            EXPECT_EQ(*vlag, 1) << naam;
            EXPECT_EQ(dialoog.objectName(), QString::fromLatin1(naam));
        }));
        EXPECT_EQ(*vlag, 0) << naam;
    }
}

TEST_F(KindvensterTest, PrintJobsPrintOnlyOnThePrinterOfTheSettings)
{
    // Only "Kantoor" and "PDF" count as installed. The page maker records each device it is asked
    // for, so the test can see which runs reached printing.
    platform::geinstalleerdePrinters() = [] { return QStringList{QStringLiteral("Kantoor"), QStringLiteral("PDF")}; };
    QStringList gedrukt;
    Paginamaker() = [&gedrukt](const QString& apparaat) {
        gedrukt << apparaat;
        return std::make_unique<Opnamepagina>(11000, 16000);
    };
    struct Geval {
        const char* printer;
        bool melding;
    };
    // Each case runs both jobs. An empty name, "kantoor" (which differs from "Kantoor" only in
    // case) and a name that isn't installed all give the one warning; only "PDF" prints.
    for (const Geval& g : {Geval{"", true}, Geval{"kantoor", true}, Geval{"Elders", true}, Geval{"PDF", false}}) {
        for (void (*job)() : {&Print_Daguittreksel, &Print_Reisformulier}) {
            // A fresh script per run. When no answer is expected, any box counts against the exact
            // box count asserted below.
            test::ScriptedMeldingen meldingen;
            if (g.melding) meldingen.verwacht(Antwoord::Ok);
            Settings[SettingsLid::Printer] = QString::fromLatin1(g.printer);
            job();
            ASSERT_EQ(meldingen.boxen().size(), g.melding ? 1u : 0u) << g.printer;
            if (g.melding) {
                EXPECT_EQ(meldingen.boxen()[0].icoon, Icoon::Uitroep);
                EXPECT_EQ(meldingen.boxen()[0].titel, platform::Standaard_Titel());
                EXPECT_EQ(meldingen.boxen()[0].tekst, QStringLiteral("Dorvane FOOD couldn't find a printer.\r\n"
                                                                     "Select a printer in the settings screen and try again."));
            }
        }
    }
    // Only the two "PDF" runs asked for a page, one for each job.
    EXPECT_EQ(gedrukt, (QStringList{QStringLiteral("PDF"), QStringLiteral("PDF")}));
    // No printer installed at all.
    platform::geinstalleerdePrinters() = [] { return QStringList(); };
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht(Antwoord::Ok);
    Print_Daguittreksel();
    EXPECT_EQ(meldingen.boxen().size(), 1u);
}

TEST_F(KindvensterTest, WindowsLeaveTheRegistryWhenTheirParentGoes)
{
    {
        // Destroying this area takes its sub-windows with it. The registry must then report no
        // Lists window and reset its open flag, without an explicit close.
        QMdiArea tijdelijk;
        Kindvenster::Zet_Werkgebied(&tijdelijk);
        vensters().toon(VensterId::Lijsten);
        ASSERT_NE(vensters().lijsten(), nullptr);
    }
    EXPECT_EQ(vensters().lijsten(), nullptr);
    EXPECT_EQ(Open_Lijsten, 0);
}

} // namespace
} // namespace dv
