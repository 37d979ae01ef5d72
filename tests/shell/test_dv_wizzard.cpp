// The start-up wizard: its opening, OK and Close, and the four choices, each
// running the main window's command (the windows the commands open are fakes
// that record what was opened).

#include "shell/Dialogen.h"
#include "ShellTest.h"
#include "Wizardteksten.h"

#include "core/DV_data.h"
#include "core/Declarations_language_creation.h"
#include "core/Declarations_language_vars.h"
#include "core/RecordBestand.h"
#include "platform/Openen.h"
#include "platform/Systeem.h"
#include "platform/ui/Opbouw.h"
#include "tests/support/ScriptedMeldingen.h"
#include "tests/support/Tekstpassing.h"
#include "tests/support/Toetsenbord.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <ostream>

#include <utility>
#include <vector>

namespace dv {
namespace {

using namespace SettingsLid;
using platform::Antwoord;

template <class T>
T* Ctl(const char* naam)
{
    T* w = test::Kind<T>(VensterId::Wizzard, naam);
    EXPECT_NE(w, nullptr) << naam;
    return w;
}

class DV_wizzardTest : public testing::Test {
protected:
    void SetUp() override
    {
        test::Programma_Omgeving();
        Registreer_Shell_Dialogen();
        // The profile dialog and the day browser close the wizard as they
        // open; the settings dialog leaves it open.
        for (VensterId id : {VensterId::Bestand, VensterId::Browsefiles})
            vensters().zet_opener(id, [this, id](Toon wijze) {
                geopend.push_back(id);
                EXPECT_EQ(wijze, Toon::Modaal);
                vensters().sluit(VensterId::Wizzard);
            });
        vensters().zet_opener(VensterId::Properties, [this](Toon wijze) {
            geopend.push_back(VensterId::Properties);
            EXPECT_EQ(wijze, Toon::Modaal);
        });
        Programma_Map = QDir::homePath() + QStringLiteral("/");
        Help_Map = Programma_Map + QStringLiteral("Help/");
        ASSERT_TRUE(QDir().mkpath(Help_Map + QStringLiteral("en")));
        QFile help(Help_Map + QStringLiteral("en/index.html"));
        ASSERT_TRUE(help.open(QIODevice::WriteOnly));
        platform::openen().openUrl = [this](const QUrl& adres) {
            geopendeAdressen.push_back(adres);
            return true;
        };
    }

    void TearDown() override { platform::herstelOpenen(); }

    std::vector<VensterId> geopend;
    std::vector<QUrl> geopendeAdressen;
};

TEST_F(DV_wizzardTest, OpensWithItsTextsAndTheStoredCheckBox)
{
    for (const char* waarde : {"1", "0", "x"}) {
        Settings[Toon_Wizard] = QString::fromLatin1(waarde);
        test::Modaal(VensterId::Wizzard, [&](QWidget& wizard) {
            EXPECT_EQ(Open_Wizzard, 1);
            EXPECT_EQ(wizard.windowTitle(), QStringLiteral("Dorvane FOOD wizard"));
            EXPECT_EQ(Ctl<QRadioButton>("Option4")->text(), QStringLiteral("Manual (Help)"));
            EXPECT_EQ(Ctl<QLabel>("lbl_3")->text(), QStringLiteral("Go to the settings screen of Dorvane FOOD."));
            EXPECT_EQ(platform::Tiptekst(Ctl<QLabel>("Pic_4")->toolTip()), QStringLiteral("Start the manual of Dorvane FOOD"));
            EXPECT_EQ(Ctl<QPushButton>("cmd_opslaan")->text(), QStringLiteral(" OK "));
            EXPECT_EQ(Ctl<QGroupBox>("Frame_0")->title(), QStringLiteral("Make a choice:"));
            EXPECT_EQ(Ctl<QCheckBox>("chk_wiz")->isChecked(), QString::fromLatin1(waarde) == u"1") << waarde;
            for (const char* optie : {"Option1", "Option2", "Option3", "Option4"})
                EXPECT_FALSE(Ctl<QRadioButton>(optie)->isChecked()) << optie;
        });
        EXPECT_EQ(Open_Wizzard, 0);
    }
}

TEST_F(DV_wizzardTest, ControlsStandWhereTheDesignPutsThemInTheirContainer)
{
    struct Plek {
        const char* naam;
        const char* in; // the container the position is relative to
        int left, top, width, height;
    };
    const Plek plekken[] = {
        {"Pic_XP_infobar", "DV_wizzard", -120, -120, 5490, 975},
        {"pic_mannetje", "Pic_XP_infobar", 240, 200, 495, 495},
        {"lbl_info", "Pic_XP_infobar", 840, 200, 4095, 660},
        {"Frame_0", "DV_wizzard", 60, 960, 5055, 3615},
        {"Option1", "Frame_0", 840, 360, 2055, 255},
        {"lbl_3", "Frame_0", 1125, 2040, 3855, 255},
        {"Pic_4", "Frame_0", 240, 2520, 495, 495},
        {"chk_wiz", "Frame_0", 840, 3120, 4155, 375}, // wider than designed: its text needs it
        {"cmd_annuleer", "DV_wizzard", 2400, 4725, 1300, 375},
        {"cmd_opslaan", "DV_wizzard", 3765, 4725, 1335, 375},
    };
    test::Modaal(VensterId::Wizzard, [&](QWidget&) {
        for (const Plek& p : plekken) {
            QWidget* w = Ctl<QWidget>(p.naam);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(p.in)) << p.naam;
            EXPECT_EQ(w->geometry(), QRect(p.left / 15, p.top / 15, p.width / 15, p.height / 15)) << p.naam;
        }
    });
}

TEST_F(DV_wizzardTest, OkWithoutAChoiceStoresTheCheckBoxAndCloses)
{
    test::Modaal(VensterId::Wizzard, [&](QWidget&) {
        Ctl<QCheckBox>("chk_wiz")->click();
        Ctl<QPushButton>("cmd_opslaan")->click();
        EXPECT_EQ(test::Widget_Van(VensterId::Wizzard), nullptr);
    });
    EXPECT_EQ(Settings[Toon_Wizard], QStringLiteral("0"));
    const RecordLezing lezing = Lees_Record(Settings_Pad, Settings_Leden);
    ASSERT_EQ(lezing.status, LeesStatus::Ok);
    EXPECT_EQ(lezing.leden[Toon_Wizard], QStringLiteral("0"));
    EXPECT_TRUE(geopend.empty());
}

TEST_F(DV_wizzardTest, CloseNeverStoresTheCheckBox)
{
    test::Modaal(VensterId::Wizzard, [&](QWidget&) {
        Ctl<QCheckBox>("chk_wiz")->click();
        Ctl<QRadioButton>("Option2")->click();
        Ctl<QPushButton>("cmd_annuleer")->click();
        EXPECT_EQ(test::Widget_Van(VensterId::Wizzard), nullptr);
    });
    EXPECT_EQ(Settings[Toon_Wizard], QStringLiteral("1"));
    EXPECT_FALSE(QFile::exists(Settings_Pad));
    EXPECT_TRUE(geopend.empty());
}

// ---- The keyboard --------------------------------------------------------

using Toetsen = std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>;

// Keys to the widget that has the focus, as the keyboard sends them.
void Druk(const Toetsen& toetsen)
{
    for (const auto& [toets, mod] : toetsen) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, toets, mod);
    }
}

const std::pair<Qt::Key, Qt::KeyboardModifiers> Tab{Qt::Key_Tab, Qt::NoModifier}, Neer{Qt::Key_Down, Qt::NoModifier},
    Op{Qt::Key_Up, Qt::NoModifier}, Rechts{Qt::Key_Right, Qt::NoModifier}, Links{Qt::Key_Left, Qt::NoModifier},
    Spatie{Qt::Key_Space, Qt::NoModifier}, Enter{Qt::Key_Return, Qt::NoModifier};

struct Toetsgeval {
    const char* naam;
    Toetsen toetsen;     // from where the focus stands as the wizard opens
    const char* gekozen; // the option chosen before the last key, or nullptr
    std::vector<VensterId> geopend;
    bool blijftOpen;     // the command leaves the wizard open
};

void PrintTo(const Toetsgeval& g, std::ostream* uit) { *uit << g.naam; }

class Toetskeuzes : public DV_wizzardTest, public testing::WithParamInterface<Toetsgeval> {};

// An arrow on the options chooses the option it moves to, and Enter then
// runs it; Space chooses the focused one; OK with none chosen only closes.
TEST_P(Toetskeuzes, ChooseAndRunWithTheKeyboard)
{
    const Toetsgeval& g = GetParam();
    test::Modaal(VensterId::Wizzard, [&](QWidget& wizard) {
        QApplication::setActiveWindow(&wizard);
        ASSERT_EQ(QApplication::focusWidget(), Ctl<QWidget>("Pic_XP_infobar"));
        Druk(Toetsen(g.toetsen.begin(), g.toetsen.end() - 1));
        for (const char* optie : {"Option1", "Option2", "Option3", "Option4"})
            EXPECT_EQ(Ctl<QRadioButton>(optie)->isChecked(), g.gekozen && QString::fromLatin1(optie) == g.gekozen)
                << optie;
        if (g.gekozen) {
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(g.gekozen));
        }
        Druk({g.toetsen.back()});
        EXPECT_EQ(test::Widget_Van(VensterId::Wizzard) != nullptr, g.blijftOpen);
    });
    EXPECT_EQ(geopend, g.geopend);
    EXPECT_TRUE(QFile::exists(Settings_Pad)) << "OK stored the check box";
}

INSTANTIATE_TEST_SUITE_P(
    Wizard, Toetskeuzes,
    testing::Values(
        Toetsgeval{"tab_down_down_enter", {Tab, Neer, Neer, Enter}, "Option3", {VensterId::Properties}, true},
        Toetsgeval{"tab_down_down_up_enter", {Tab, Neer, Neer, Op, Enter}, "Option2", {VensterId::Browsefiles}, false},
        Toetsgeval{"tab_right_enter", {Tab, Rechts, Enter}, "Option2", {VensterId::Browsefiles}, false},
        Toetsgeval{"tab_down_left_enter", {Tab, Neer, Links, Enter}, "Option1", {VensterId::Bestand}, false},
        // Round at the ends.
        Toetsgeval{"tab_up_enter", {Tab, Op, Enter}, "Option4", {}, true},
        Toetsgeval{"tab_up_down_enter", {Tab, Op, Neer, Enter}, "Option1", {VensterId::Bestand}, false},
        Toetsgeval{"tab_space_enter", {Tab, Spatie, Enter}, "Option1", {VensterId::Bestand}, false},
        // Tab only moves the focus: OK with none chosen closes.
        Toetsgeval{"tab_enter_chooses_nothing", {Tab, Enter}, nullptr, {}, false},
        // From the banner, where the focus starts, into the options.
        Toetsgeval{"down_down_enter", {Neer, Neer, Enter}, "Option2", {VensterId::Browsefiles}, false},
        Toetsgeval{"left_enter", {Links, Enter}, "Option4", {}, true}),
    [](const testing::TestParamInfo<Toetsgeval>& info) { return std::string(info.param.naam); });

// Enter held in an option presses OK once a hold: the manual opens once for
// each of two holds.
TEST_F(DV_wizzardTest, AHeldEnterRunsTheChoiceOnce)
{
    test::Modaal(VensterId::Wizzard, [&](QWidget& wizard) {
        QApplication::setActiveWindow(&wizard);
        auto* handleiding = Ctl<QRadioButton>("Option4");
        handleiding->click();
        handleiding->setFocus(Qt::TabFocusReason);
        // As X11 sends a held key, marked as repeats or not.
        test::Toetsenbord()
            .Houd(Qt::Key_Return, 5, test::Herhaling::Gemarkeerd)
            .Houd(Qt::Key_Return, 5, test::Herhaling::Ongemarkeerd)
            .Speel();
        EXPECT_NE(test::Widget_Van(VensterId::Wizzard), nullptr) << "the wizard stays open beside the manual";
    });
    EXPECT_EQ(geopendeAdressen.size(), 2u);
}

struct Keuze {
    const char* naam;
    const char* optie;
    float dagGewijzigd;
    std::vector<Antwoord> antwoorden; // to the question about unsaved changes
    std::vector<VensterId> geopend;
    bool wizardBlijftOpen;
    bool nieuweDag;                   // the open day was emptied
    bool help;                        // the help was opened
};

// Test names show the case by its name.
void PrintTo(const Keuze& g, std::ostream* uit) { *uit << g.naam; }

class Keuzes : public DV_wizzardTest, public testing::WithParamInterface<Keuze> {};

TEST_P(Keuzes, RunTheCommandOfTheChoice)
{
    const Keuze& k = GetParam();
    test::ScriptedMeldingen meldingen;
    for (Antwoord a : k.antwoorden) meldingen.verwacht(a);
    Dag_Gewijzigd = k.dagGewijzigd;
    DV_data.DV_bestand = QStringLiteral("202401011200.dvf");
    DV_data.L_gegevens = QStringList(Daggegevens::Aantal, QStringLiteral("x"));

    test::Modaal(VensterId::Wizzard, [&](QWidget&) {
        Ctl<QCheckBox>("chk_wiz")->click();
        Ctl<QRadioButton>(k.optie)->click();
        Ctl<QPushButton>("cmd_opslaan")->click();
        EXPECT_EQ(test::Widget_Van(VensterId::Wizzard) != nullptr, k.wizardBlijftOpen);
        EXPECT_EQ(Open_Wizzard, k.wizardBlijftOpen ? 1 : 0);
        if (k.wizardBlijftOpen) {
            // The wizard's choices can be used again.
            Ctl<QRadioButton>("Option3")->click();
            Ctl<QPushButton>("cmd_opslaan")->click();
        }
    });
    std::vector<VensterId> verwacht = k.geopend;
    if (k.wizardBlijftOpen) verwacht.push_back(VensterId::Properties);
    EXPECT_EQ(geopend, verwacht);
    EXPECT_EQ(Settings[Toon_Wizard], QStringLiteral("0")) << "OK stores the check box whatever the command does";
    EXPECT_TRUE(QFile::exists(Settings_Pad));
    EXPECT_EQ(DV_data.DV_bestand.isEmpty(), k.nieuweDag);
    EXPECT_EQ(geopendeAdressen.size(), k.help ? 1u : 0u);
    if (k.help && !geopendeAdressen.empty()) {
        EXPECT_EQ(geopendeAdressen[0].toLocalFile(), Help_Map + QStringLiteral("en/index.html"));
    }
    if (!k.antwoorden.empty()) {
        ASSERT_EQ(meldingen.boxen().size(), 1u);
        EXPECT_EQ(meldingen.boxen()[0].titel, Taal_Core[60]);
        EXPECT_EQ(meldingen.boxen()[0].tekst,
                  Taal_Core[57] + QStringLiteral("\r\n") + Taal_Core[58] + QStringLiteral("\r\n\r\n") + Taal_Core[59]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Wizard, Keuzes,
    testing::Values(
        Keuze{"new_day", "Option1", 0, {}, {VensterId::Bestand}, false, true, false},
        Keuze{"new_day_keeping_unsaved_changes", "Option1", 1, {Antwoord::Nee}, {}, true, false, false},
        Keuze{"new_day_dropping_unsaved_changes", "Option1", 1, {Antwoord::Ja}, {VensterId::Bestand}, false, true,
              false},
        Keuze{"open_a_day", "Option2", 0, {}, {VensterId::Browsefiles}, false, false, false},
        Keuze{"settings", "Option3", 0, {}, {VensterId::Properties}, true, false, false},
        Keuze{"manual", "Option4", 0, {}, {}, true, false, true}),
    [](const testing::TestParamInfo<Keuze>& info) { return std::string(info.param.naam); });

// ---- The layout for the texts of any language file -------------------------

// Where a control of the open wizard stands in its window.
QRect Plek(const char* naam)
{
    const QWidget* w = Ctl<QWidget>(naam);
    return w ? QRect(w->mapTo(w->window(), QPoint()), w->size()) : QRect();
}

// Down the window nothing overlaps: the banner with the welcome text in it,
// the frame below it with each option above its description and the check
// box last, the buttons below the frame; all inside the window, which is
// inside the screen's available area. Every text shows whole.
void Nergens_Overlap(const QWidget& venster, const QRect& gebied)
{
    EXPECT_LE(venster.width(), gebied.width());
    EXPECT_LE(venster.height(), gebied.height());
    const QRect kader = Plek("Frame_0");
    EXPECT_TRUE(Plek("Pic_XP_infobar").contains(Plek("lbl_info")));
    EXPECT_GT(kader.top(), Plek("Pic_XP_infobar").bottom());
    const char* const volgorde[] = {"Option1", "lbl_1", "Option2", "lbl_2", "Option3",
                                    "lbl_3",   "Option4", "lbl_4", "chk_wiz"};
    for (std::size_t i = 0; i < std::size(volgorde); ++i) {
        EXPECT_TRUE(kader.contains(Plek(volgorde[i]))) << volgorde[i];
        // A description begins on the last pixel row of its option, as
        // designed; the next option begins below the description.
        if (i % 2 == 1) {
            EXPECT_GE(Plek(volgorde[i]).top(), Plek(volgorde[i - 1]).bottom()) << volgorde[i];
        } else if (i > 0) {
            EXPECT_GT(Plek(volgorde[i]).top(), Plek(volgorde[i - 1]).bottom()) << volgorde[i];
        }
    }
    for (const char* knop : {"cmd_annuleer", "cmd_opslaan"}) {
        EXPECT_GT(Plek(knop).top(), kader.bottom()) << knop;
        EXPECT_TRUE(venster.rect().contains(Plek(knop))) << knop;
    }
    // A text that cannot show whole for want of room shows whole as its
    // control's tooltip.
    for (const char* naam : {"lbl_info", "Frame_0", "Option1", "lbl_1", "Option2", "lbl_2", "Option3", "lbl_3",
                             "Option4", "lbl_4", "chk_wiz"}) {
        QWidget* w = Ctl<QWidget>(naam);
        QStringList afgesneden;
        QString tekst;
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            test::tekstpassing::Label(l, &venster, afgesneden);
            tekst = l->text();
        } else if (const auto* knop = qobject_cast<const QAbstractButton*>(w)) {
            test::tekstpassing::Knop(knop, &venster, afgesneden);
            tekst = knop->text();
        } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
            test::tekstpassing::Groep(g, &venster, afgesneden);
            tekst = g->title();
        }
        EXPECT_EQ(platform::Tiptekst(w->toolTip()), afgesneden.isEmpty() ? QString() : tekst)
            << afgesneden.join(u' ').toStdString();
    }
}

class Wizardschik : public DV_wizzardTest {
protected:
    void SetUp() override
    {
        DV_wizzardTest::SetUp();
        pad = Taal_Map + QStringLiteral("Lang.dvt");
        platform::systeem().schermGrootte = [] { return QSize(1024, 768); };
        platform::systeem().beschikbaarGebied = [] { return gebied; };
    }
    static constexpr QRect gebied{0, 28, 1024, 740};
    QString pad;
};

// A description of a language file that wraps pushes what stands below it
// down; the wizard grows about its middle, when it opens with such texts and
// when the settings switch to them while it is open.
TEST_F(Wizardschik, AWrappedDescriptionPushesWhatStandsBelowItDownAboutTheMiddle)
{
    test::Schrijf_Lange_Wizardteksten(pad, 1, 3);
    Vul_Engelse_Teksten();
    QPoint midden;
    test::Modaal(VensterId::Wizzard, [&](QWidget& venster) {
        midden = venster.geometry().center();
        const QSize ontwerp = venster.size();
        Nergens_Overlap(venster, gebied);
        Laad_Taalbestand(pad);
        vensters().venster(VensterId::Wizzard)->Set_Taal();
        {
            SCOPED_TRACE("switched to the long texts");
            // Each description higher than the room the design leaves it
            // (32 pixels down to the next option, 24 to the check box).
            for (const char* lbl : {"lbl_1", "lbl_2", "lbl_3", "lbl_4"}) EXPECT_GT(Plek(lbl).height(), 32) << lbl;
            EXPECT_GT(venster.height(), ontwerp.height());
            Nergens_Overlap(venster, gebied);
            EXPECT_LE((venster.geometry().center() - midden).manhattanLength(), 1);
            const QStringList afgesneden = test::Afgesneden_Teksten(venster);
            EXPECT_TRUE(afgesneden.isEmpty()) << afgesneden.join(u'\n').toStdString();
        }
    });
    test::Modaal(VensterId::Wizzard, [&](QWidget& venster) {
        SCOPED_TRACE("opened with the long texts");
        Nergens_Overlap(venster, gebied);
        EXPECT_LE((venster.geometry().center() - midden).manhattanLength(), 1);
    });
}

// Texts far longer than the screen has room for: the wizard grows only as
// far as the screen's available area allows, and stays in it with room for
// its frame. Descriptions that would make it too high wrap wider;
// a text that is cut all the same shows whole as its tooltip.
TEST_F(Wizardschik, NeverLargerThanTheScreensAvailableArea)
{
    struct Geval {
        const char* naam;
        int keer;          // every text so many times over
        int beschrijving;  // the descriptions so many times over
        QSize scherm;
        QRect gebied;
        bool heel;         // every text fits
    };
    const Geval gevallen[] = {
        {"long descriptions", 1, 8, {1024, 768}, {0, 28, 1024, 740}, true},
        {"long descriptions, small screen", 1, 4, {800, 600}, {0, 0, 800, 570}, true},
        {"every text long", 5, 6, {1024, 768}, {0, 28, 1024, 740}, false},
        {"every text long, small screen", 5, 6, {800, 600}, {0, 0, 800, 570}, false},
        {"every text far too long", 5, 40, {1024, 768}, {0, 28, 1024, 740}, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        test::Schrijf_Lange_Wizardteksten(pad, g.keer, g.beschrijving);
        Vul_Engelse_Teksten();
        platform::systeem().schermGrootte = [&g] { return g.scherm; };
        platform::systeem().beschikbaarGebied = [&g] { return g.gebied; };
        const auto op_het_scherm = [&](QWidget& venster) {
            // Placed where its frame begins, with 32 pixels to spare for
            // the frame and title bar.
            EXPECT_TRUE(g.gebied.contains(QRect(venster.frameGeometry().topLeft(), venster.size() + QSize(32, 32))))
                << venster.frameGeometry().x() << ", " << venster.frameGeometry().y() << ": " << venster.width()
                << " x " << venster.height();
            Nergens_Overlap(venster, g.gebied);
            if (g.heel) {
                const QStringList afgesneden = test::Afgesneden_Teksten(venster);
                EXPECT_TRUE(afgesneden.isEmpty()) << afgesneden.join(u'\n').toStdString();
            }
        };
        test::Modaal(VensterId::Wizzard, [&](QWidget& venster) {
            SCOPED_TRACE("switched to the long texts");
            Laad_Taalbestand(pad);
            vensters().venster(VensterId::Wizzard)->Set_Taal();
            op_het_scherm(venster);
        });
        test::Modaal(VensterId::Wizzard, [&](QWidget& venster) {
            SCOPED_TRACE("opened with the long texts");
            op_het_scherm(venster);
        });
    }
}

} // namespace
} // namespace dv
