// Every window of the program shows its texts whole, in English and in Dutch,
// with the program's own fonts: no label, button, check box, option button,
// group title, tab, toolbar or menu text is cut by its control. A window of a
// later subsystem joins this test with a case of its own.

#include "HoofdvensterTest.h"

#include "core/Declarations_language_creation.h"
#include "core/Declarations_language_vars.h"
#include "core/Menustatus.h"
#include "core/Taalbestanden.h"
#include "shell/DV_tb_internet_update.h"
#include "shell/Dialogen.h"
#include "tests/support/Tekstpassing.h"
#include "Wizardteksten.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QMdiArea>
#include <QTabBar>
#include <QTreeWidget>

namespace dv {
namespace {

enum class Taal { Engels, Nederlands };

std::string Naam(Taal taal) { return taal == Taal::Engels ? "English" : "Dutch"; }

class TekstpassingTest : public test::HoofdvensterTest, public testing::WithParamInterface<Taal> {
protected:
    void SetUp() override
    {
        HoofdvensterTest::SetUp();
        test::Programma_Omgeving();
        Registreer_Shell_Dialogen();
        if (GetParam() == Taal::Nederlands) Vul_Nederlandse_Teksten();
        else Vul_Engelse_Teksten();
        Settings[SettingsLid::Toon_Help] = QStringLiteral("1"); // the toolbar's captions shown
    }

    // Every cut text of `venster` fails the test, named with `wat`.
    static void Alles_Past(const QWidget& venster, const std::string& wat = {})
    {
        const QStringList cut = test::Afgesneden_Teksten(venster);
        EXPECT_TRUE(cut.isEmpty()) << wat << (wat.empty() ? "" : ": ") << cut.join(u'\n').toStdString();
    }
};

// At the smallest screen the program supports (1024 pixels wide, a panel
// taking some of its height) and at larger ones. (Below that, at the window's
// smallest size of 800 pixels, the main toolbar folds its last buttons behind
// its arrow; no text is cut.)
TEST_P(TekstpassingTest, MainWindowAtEveryScreenSize)
{
    Gebruiker = QStringLiteral("Margaretha Vandenberghe");
    for (const QRect gebied : {QRect(0, 28, 1024, 740), QRect(0, 0, 1280, 1024), QRect(0, 0, 1920, 1080)}) {
        platform::systeem().beschikbaarGebied = [gebied] { return gebied; };
        DV_Core core;
        core.show();
        core.Set_Taal();
        Set_Statusbar();
        QCoreApplication::processEvents();
        Alles_Past(core, std::to_string(gebied.width()) + " wide");
    }
}

TEST_P(TekstpassingTest, SplashAtEveryStepAndAbout)
{
    {
        DV_popup splash(nullptr);
        splash.show();
        for (int tik = 0; tik < 10; ++tik) {
            splash.Timer2_Timer();
            Alles_Past(splash, "splash after tick " + std::to_string(tik + 1));
        }
    }
    Popup_Modus = QStringLiteral("ok");
    Settings[SettingsLid::Startups] = QStringLiteral("65535");
    Settings[SettingsLid::Toevoegingen] = QStringLiteral("9999");
    Settings[SettingsLid::Opdrachten] = QStringLiteral("99999");
    DV_popup over(nullptr);
    over.show();
    Alles_Past(over, "About");
}

TEST_P(TekstpassingTest, SettingsDialogOnEachTab)
{
    test::Modaal(VensterId::Properties, [](QWidget& venster) {
        auto* tabs = venster.findChild<QTabBar*>(QStringLiteral("TabStrip1"));
        ASSERT_NE(tabs, nullptr);
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            QCoreApplication::processEvents();
            Alles_Past(venster, "tab " + std::to_string(tab + 1));
        }
    });
}

TEST_P(TekstpassingTest, Wizard)
{
    test::Modaal(VensterId::Wizzard, [](QWidget& venster) { Alles_Past(venster); });
}

// A translator's longer texts, from a language file: the options' titles and
// descriptions, the welcome text, the frame's title and the check box. They
// wrap or show whole, nothing overlaps and the wizard stays on a screen of
// 1024 x 768, opened with them and switched to them while it is open (as the
// settings' language pick does).
TEST_P(TekstpassingTest, WizardWithTheLongTextsOfALanguageFile)
{
    const QStringList eigen = {Taal_Wizzard[2], Taal_Wizzard[5]};
    const QString pad = Taal_Map + QStringLiteral("Lang.dvt");
    test::Schrijf_Lange_Wizardteksten(pad);
    if (GetParam() == Taal::Nederlands) Vul_Nederlandse_Teksten();
    else Vul_Engelse_Teksten();
    ASSERT_EQ(QStringList({Taal_Wizzard[2], Taal_Wizzard[5]}), eigen);
    platform::systeem().schermGrootte = [] { return QSize(1024, 768); };
    platform::systeem().beschikbaarGebied = [] { return QRect(0, 28, 1024, 740); };

    auto controleer = [](QWidget& venster, const std::string& wat) {
        SCOPED_TRACE(wat);
        QCoreApplication::processEvents();
        Alles_Past(venster, wat);
        EXPECT_LE(venster.width(), 1024);
        EXPECT_LE(venster.height(), 740);
        auto plek = [&](const char* naam) {
            auto* w = venster.findChild<QWidget*>(QString::fromLatin1(naam));
            EXPECT_NE(w, nullptr) << naam;
            return w ? w->geometry() : QRect();
        };
        // Down the frame: each description ends above the next option, the
        // last above the check box; every control within the frame.
        const QRect kader = plek("Frame_0");
        const char* const volgorde[] = {"Option1", "lbl_1", "Option2", "lbl_2", "Option3",
                                        "lbl_3",   "Option4", "lbl_4", "chk_wiz"};
        for (int i = 0; i < 9; ++i) {
            const QRect r = plek(volgorde[i]);
            EXPECT_LE(r.right(), kader.width() - 1) << volgorde[i];
            EXPECT_LE(r.bottom(), kader.height() - 1) << volgorde[i];
            if (i % 2 == 0 && i > 0) {
                EXPECT_GT(r.top(), plek(volgorde[i - 1]).bottom()) << volgorde[i];
            }
        }
        EXPECT_GT(kader.top(), plek("Pic_XP_infobar").bottom());
        EXPECT_LE(plek("lbl_info").bottom(), plek("Pic_XP_infobar").height() - 1);
        for (const char* knop : {"cmd_annuleer", "cmd_opslaan"}) {
            EXPECT_GT(plek(knop).top(), kader.bottom()) << knop;
            EXPECT_TRUE(venster.rect().contains(plek(knop))) << knop;
        }
    };
    test::Modaal(VensterId::Wizzard, [&](QWidget& venster) {
        controleer(venster, "built in");
        Laad_Taalbestand(pad);
        vensters().venster(VensterId::Wizzard)->Set_Taal();
        controleer(venster, "switched to the long texts");
    });
    test::Modaal(VensterId::Wizzard, [&](QWidget& venster) { controleer(venster, "opened with the long texts"); });
}

TEST_P(TekstpassingTest, VersionCheckWithEveryStatus)
{
    QMdiArea gebied;
    gebied.resize(1024, 600);
    auto* venster = new DV_tb_internet_update;
    gebied.addSubWindow(venster);
    venster->Laad();
    gebied.show();
    auto* versie = venster->findChild<QLabel*>(QStringLiteral("lbl_versie"));
    auto* status = venster->findChild<QLabel*>(QStringLiteral("lbl_status"));
    ASSERT_NE(versie, nullptr);
    ASSERT_NE(status, nullptr);
    versie->setText(QStringLiteral(": ") + Programma_Versie);
    for (int item : {3, 4, 9, 10, 11}) {
        const QString versie = item == 11 ? QStringLiteral(" 12.345") : QString(); // the server's version
        status->setText(QStringLiteral(": ") + Taal_Internet_Update[item] + versie);
        Alles_Past(*venster, "status " + std::to_string(item));
    }
    venster->Unload();
}

// The check itself: one control of each kind that cuts its text, one that
// does not, and hidden controls, which are not measured.
TEST(Tekstpassing, ReportsEveryKindOfCutTextAndOnlyThose)
{
    QWidget venster;
    venster.setObjectName(QStringLiteral("venster"));
    venster.resize(600, 400);
    const QString lang = QStringLiteral("A text far too long for a control of eighty pixels");
    auto maak = [&](auto* w, const char* naam, QRect plaats) {
        w->setObjectName(QString::fromLatin1(naam));
        w->setGeometry(plaats);
        return w;
    };
    maak(new QLabel(lang, &venster), "label_cut", {0, 0, 80, 20});
    maak(new QLabel(QStringLiteral("Short"), &venster), "label_fits", {0, 20, 80, 20});
    auto* wrap = maak(new QLabel(lang, &venster), "wrap_cut", {0, 40, 80, 30}); // two lines shown
    wrap->setWordWrap(true);
    auto* wrapPast = maak(new QLabel(lang, &venster), "wrap_fits", {100, 0, 300, 40});
    wrapPast->setWordWrap(true);
    maak(new QPushButton(lang, &venster), "button_cut", {0, 80, 80, 25});
    maak(new QCheckBox(QStringLiteral("Check box text"), &venster), "check_cut", {0, 110, 80, 20});
    maak(new QCheckBox(QStringLiteral("Fits"), &venster), "check_fits", {100, 110, 80, 20});
    maak(new QRadioButton(lang, &venster), "option_cut", {0, 130, 80, 20});
    maak(new QGroupBox(lang, &venster), "group_cut", {0, 160, 80, 40});
    auto* verborgen = maak(new QLabel(lang, &venster), "hidden", {0, 210, 10, 10});
    verborgen->hide();
    auto* balk = maak(new QToolBar(&venster), "toolbar_cut", {0, 230, 80, 30});
    for (int i = 0; i < 6; ++i) balk->addAction(QStringLiteral("Button %1").arg(i));
    // Column 0 cuts its header, column 1 fits, column 2 is hidden.
    auto* lijst = maak(new QTreeWidget(&venster), "list_cut", {100, 230, 300, 100});
    lijst->setHeaderLabels({lang, QStringLiteral("Kcal"), lang});
    lijst->setColumnWidth(0, 80);
    lijst->setColumnWidth(1, 80);
    lijst->setColumnHidden(2, true);
    auto* lijstPast = maak(new QTreeWidget(&venster), "list_fits", {100, 340, 300, 50});
    lijstPast->setHeaderLabels({QStringLiteral("Name"), QString()});
    lijstPast->setColumnWidth(0, 80);
    lijstPast->setColumnWidth(1, 0);
    venster.show();
    QCoreApplication::processEvents();

    QStringList gemeld;
    for (const QString& regel : test::Afgesneden_Teksten(venster)) gemeld << regel.section(u':', 0, 0);
    gemeld.sort();
    EXPECT_EQ(gemeld, (QStringList{"venster/button_cut", "venster/check_cut", "venster/group_cut", "venster/label_cut",
                                   "venster/list_cut", "venster/option_cut", "venster/toolbar_cut", "venster/wrap_cut"}));
}

INSTANTIATE_TEST_SUITE_P(BeideTalen, TekstpassingTest, testing::Values(Taal::Engels, Taal::Nederlands),
                         [](const testing::TestParamInfo<Taal>& info) { return Naam(info.param); });

} // namespace
} // namespace dv
