// A held key acts once until it is let go, in every window and message box:
// Return, the keypad's Enter, Space and Delete held as the window systems
// repeat them (X11's marked and unmarked pairs, or presses alone), sent
// through the program's real key path with their time stamps. The box that a
// press opens stays through the rest of the hold and goes at a new press;
// nothing else acts; a text box goes on typing.

#include "ShellTest.h"

#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Mappen.h"
#include "core/RecordBestand.h"
#include "core/Schermindeling.h"
#include "core/Settings.h"
#include "export/Registreer.h"
#include "foods/DV_foodpopup.h"
#include "foods/DV_tb_lijsten.h"
#include "foods/Registreer.h"
#include "meals/Registreer.h"
#include "platform/Openen.h"
#include "platform/ui/Opbouw.h"
#include "summary/DV_tb_notities.h"
#include "summary/Registreer.h"
#include "users/Registreer.h"
#include "tests/export/Rapportfixture.h"
#include "tests/support/Echte_Boxen.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/Tab.h"
#include "tests/support/Toetsenbord.h"
#include "tests/users/UsersTest.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace dv {
namespace {

using test::Echte_Boxen;
using test::Herhaling;
using test::Toetsenbord;

// About two seconds of a held key.
constexpr int Herhalingen = 60;

const auto Alle_Herhalingen = testing::Values(Herhaling::Gemarkeerd, Herhaling::Ongemarkeerd, Herhaling::Alleen_Druk);
std::string Herhalingnaam(const testing::TestParamInfo<Herhaling>& info) { return test::Naam(info.param); }

// ---- The judgement, on a window of its own ----------------------------------------

// A window as the program builds one: a button that opens a message box, a
// tool button, and the two kinds of text box.
struct Proefvenster {
    Proefvenster()
    {
        auto* lagen = new QVBoxLayout(&venster);
        knop = platform::Maak<QPushButton>(&venster, QStringLiteral("knop"));
        knop->setText(QStringLiteral("Open"));
        gereedschap = platform::Maak<QToolButton>(&venster, QStringLiteral("gereedschap"));
        regels = platform::Maak<QPlainTextEdit>(&venster, QStringLiteral("regels"));
        vak = platform::Maak<QLineEdit>(&venster, QStringLiteral("vak"));
        for (QWidget* w : std::initializer_list<QWidget*>{knop, gereedschap, regels, vak}) lagen->addWidget(w);
        QObject::connect(knop, &QPushButton::clicked, [this] {
            ++knopKlikken;
            platform::Melding(QStringLiteral("Opened"));
        });
        QObject::connect(gereedschap, &QToolButton::clicked, [this] { ++gereedschapKlikken; });
        venster.show();
        QApplication::setActiveWindow(&venster);
    }
    QWidget venster;
    QPushButton* knop;
    QToolButton* gereedschap;
    QPlainTextEdit* regels;
    QLineEdit* vak;
    int knopKlikken = 0;
    int gereedschapKlikken = 0;
    Echte_Boxen boxen;
};

struct Knoptoets {
    const char* naam;
    Qt::Key toets;
    Qt::KeyboardModifiers mod;
};
constexpr Knoptoets Knoptoetsen[] = {{"Return", Qt::Key_Return, Qt::NoModifier},
                                     {"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier},
                                     {"Space", Qt::Key_Space, Qt::NoModifier}};

class Knopvasthouden : public testing::TestWithParam<std::tuple<Knoptoets, Herhaling>> {};

// The held key presses the button once; the box its click opens takes none
// of the hold and closes at a new press; the hold after the release presses
// the button again.
TEST_P(Knopvasthouden, AHeldKeyPressesAButtonOnceAndTheBoxItOpensStaysUntilANewPress)
{
    const auto [t, hoe] = GetParam();
    Proefvenster p;
    p.knop->setFocus(Qt::TabFocusReason);
    const auto box_open = [&](int klikken) {
        return [&p, klikken] {
            EXPECT_EQ(p.knopKlikken, klikken);
            EXPECT_NE(Echte_Boxen::Open(), nullptr) << "the box stays";
        };
    };
    Toetsenbord()
        .Houd(t.toets, Herhalingen, hoe, t.mod)
        .Dan(box_open(1))
        .Tik(t.toets, t.mod) // a new press answers the box
        .Dan([&] {
            EXPECT_EQ(Echte_Boxen::Open(), nullptr);
            EXPECT_EQ(p.venster.focusWidget(), p.knop);
        })
        .Houd(t.toets, Herhalingen, hoe, t.mod)
        .Dan(box_open(2))
        .Tik(t.toets, t.mod)
        .Speel();
    EXPECT_EQ(p.knopKlikken, 2);
    EXPECT_EQ(p.boxen.teksten, (QStringList{QStringLiteral("Opened"), QStringLiteral("Opened")}));
}

INSTANTIATE_TEST_SUITE_P(Toetsen, Knopvasthouden, testing::Combine(testing::ValuesIn(Knoptoetsen), Alle_Herhalingen),
                         [](const testing::TestParamInfo<std::tuple<Knoptoets, Herhaling>>& info) {
                             return std::string(std::get<0>(info.param).naam) + "_" +
                                    test::Naam(std::get<1>(info.param));
                         });

class Vasthouden : public testing::TestWithParam<Herhaling> {};

// A text box types the held key again and again: Enter a line in the box of
// lines, Space and Delete in a line box.
TEST_P(Vasthouden, TextBoxesGoOnTyping)
{
    Proefvenster p;
    p.regels->setFocus(Qt::TabFocusReason);
    Toetsenbord toetsen;
    toetsen.Houd(Qt::Key_Return, Herhalingen, GetParam()).Houd(Qt::Key_Enter, 4, GetParam(), Qt::KeypadModifier);
    toetsen.Dan([&] { p.vak->setFocus(Qt::TabFocusReason); }).Houd(Qt::Key_Space, Herhalingen, GetParam());
    toetsen.Dan([&] {
        p.vak->setText(QString(100, u'x'));
        p.vak->setCursorPosition(0);
    });
    toetsen.Houd(Qt::Key_Delete, Herhalingen, GetParam()).Speel();
    EXPECT_EQ(p.regels->toPlainText(), QString(Herhalingen + 1 + 5, u'\n'));
    EXPECT_EQ(p.vak->text(), QString(100 - Herhalingen - 1, u'x'));
    EXPECT_EQ(p.knopKlikken + p.gereedschapKlikken, 0);
}

// A tool button is pressed once too; a press whose release never came (it
// went to another program) does not hold the key: the next press is new.
TEST_P(Vasthouden, AToolButtonIsPressedOnceAndAPressWithoutItsReleaseIsNoRepeat)
{
    Proefvenster p;
    p.gereedschap->setFocus(Qt::TabFocusReason);
    Toetsenbord()
        .Houd(Qt::Key_Return, Herhalingen, GetParam())
        .Dan([&] { EXPECT_EQ(p.gereedschapKlikken, 1); })
        .Druk(Qt::Key_Return)
        .Druk(Qt::Key_Return)
        .Los(Qt::Key_Return)
        .Speel();
    EXPECT_EQ(p.gereedschapKlikken, 3);
}

INSTANTIATE_TEST_SUITE_P(Herhaling, Vasthouden, Alle_Herhalingen, Herhalingnaam);

// ---- The export dialog ---------------------------------------------------------------

class Exportvasthouden : public testing::TestWithParam<Herhaling> {
protected:
    void SetUp() override
    {
        test::Programma_Omgeving();
        test::Rapport_Omgeving();
        Registreer_Export();
        Gebruiker = QStringLiteral("Runner");
        Dag_Map = Gebruikers_Map + QStringLiteral("Runner/Files/");
        ASSERT_TRUE(Maak_Map(Dag_Map));
        const test::Dagrecord dag = test::Dag_Een();
        Schrijf_Record(Dag_Map + QStringLiteral("a.dvf"), QStringList(dag.begin(), dag.end()));
        // No program opens the report: the program says where it was saved.
        platform::openen().openUrl = [](const QUrl&) { return false; };
    }
    void TearDown() override
    {
        platform::herstelOpenen();
        QLocale::setDefault(QLocale::system());
    }
};

// Enter held on Export writes one report; the box that says where it was
// saved takes none of the hold, and nothing else is pressed.
TEST_P(Exportvasthouden, AHeldEnterOnExportWritesOneReportAndItsBoxStays)
{
    Echte_Boxen boxen;
    test::Modaal(VensterId::Export_Html, [&](QWidget& dialoog) {
        auto* exporteren = dialoog.findChild<QPushButton*>(QStringLiteral("cmd_export"));
        ASSERT_TRUE(test::Tab_Naar(exporteren));
        Toetsenbord()
            .Houd(Qt::Key_Return, Herhalingen, GetParam())
            .Dan([&] {
                ASSERT_NE(Echte_Boxen::Open(), nullptr) << "the box stays";
                EXPECT_TRUE(Echte_Boxen::Open()->text().startsWith(Taal_Export_Html[50]));
            })
            .Tik(Qt::Key_Return)
            .Speel();
        EXPECT_EQ(boxen.teksten.size(), 1);
        EXPECT_EQ(QDir(Rapporten_Map).entryList(QDir::Files).size(), 1);
    });
    EXPECT_EQ(boxen.teksten.size(), 1);
    EXPECT_EQ(QDir(Rapporten_Map).entryList(QDir::Files).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Herhaling, Exportvasthouden, Alle_Herhalingen, Herhalingnaam);

// ---- A meal window's compose panel ----------------------------------------------------

class Maaltijdvasthouden : public testing::TestWithParam<Herhaling> {
protected:
    void SetUp() override
    {
        test::Programma_Omgeving();
        Max_Consumpties = 50;
        Gram_Oz_Factor = 0.035273962f;
        Profiel[ProfielLid::Priority] = QStringLiteral("1");
        Indeling(Scherm::Vochtend) = {7500, 5400, 0, 0};
        Registreer_Meals();
        Gebruiker = QStringLiteral("Anna");
        Maak_Map(Gebruikers_Map + QStringLiteral("Anna/Databases/"));
        DV_data.L_ochtend = {test::Regel({"Bread", "slice", "35", "350", "84", "3", "1", "0.5", "15", "0.2", "1", ""}),
                             test::Regel({"Butter", "knob", "10", "300", "72", "0", "2", "6", "0", "0.01", "2", ""})};
    }
    void TearDown() override
    {
        vensters().sluit(VensterId::Vochtend);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Schermindeling_Herstellen();
    }

    test::FakeCore core;
    test::FakeLijsten lijsten;
};

// Enter held on Save saves one own item; the box that says so stays.
TEST_P(Maaltijdvasthouden, AHeldEnterOnSaveSavesOneOwnItemAndItsBoxStays)
{
    vensters().toon(VensterId::Vochtend);
    QWidget* venster = test::Widget_Van(VensterId::Vochtend);
    ASSERT_NE(venster, nullptr);
    venster->findChild<QToolButton*>(QStringLiteral("Toolbar_2"))->click();
    venster->findChild<QLineEdit*>(QStringLiteral("txt_nfo_8"))->setText(QStringLiteral("Breakfast"));
    ASSERT_TRUE(test::Tab_Naar(venster->findChild<QPushButton*>(QStringLiteral("cmd_opslaan"))));
    Echte_Boxen boxen;
    Toetsenbord()
        .Houd(Qt::Key_Return, Herhalingen, GetParam())
        .Dan([] { EXPECT_NE(Echte_Boxen::Open(), nullptr) << "the box stays"; })
        .Tik(Qt::Key_Return)
        .Speel();
    EXPECT_EQ(boxen.teksten.size(), 1);
    EXPECT_EQ(DV_data.Custom_list.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Herhaling, Maaltijdvasthouden, Alle_Herhalingen, Herhalingnaam);

// ---- The food lists ---------------------------------------------------------------------

QString Eigen(const char* naam) { return test::Regel({naam, "1 cup", "200", "10", "2", "0", "0", "0", "0", "0", "0", ""}); }

class Lijstvasthouden : public testing::TestWithParam<Herhaling> {
protected:
    void SetUp() override
    {
        test::Programma_Omgeving();
        Programma_Map = QDir::homePath() + QStringLiteral("/programma/");
        QDir().mkpath(Programma_Map + QStringLiteral("Databases"));
        Kindvenster::Zet_Werkgebied(&gebied);
        gebied.resize(1000, 700);
        Indeling(Scherm::Lijsten) = {7400, 6000, 60, 60};
        Registreer_Foods();
        Gebruiker = QStringLiteral("Jan");
        Maak_Map(Gebruikers_Map + QStringLiteral("Jan/Databases/"));
        DV_data.Custom_list = {Eigen("Koffie"), Eigen("Melk"), Eigen("Thee")};
        vensters().zet_opener(VensterId::Foodpopup, [this](Toon) { getoond << Foodpopup_Regel; });
    }
    void TearDown() override
    {
        vensters().zet_opener(VensterId::Foodpopup, {});
        vensters().sluit(VensterId::Lijsten);
        Kindvenster::Zet_Werkgebied(nullptr);
        Schermindeling_Herstellen();
        Gebruiker.clear();
        Selectie_Eigen.clear();
    }

    // The own list, shown, with the keys on its first row.
    QTreeWidget* Eigen_Lijst()
    {
        vensters().toon(VensterId::Lijsten);
        auto* v = dynamic_cast<DV_tb_lijsten*>(vensters().lijsten());
        EXPECT_NE(v, nullptr);
        if (!v) return nullptr;
        v->Toolbar_ButtonClick(DV_tb_lijsten::Eigen);
        QTreeWidget* view = v->View(DV_tb_lijsten::Eigen);
        gebied.show();
        QApplication::setActiveWindow(&gebied);
        view->setFocus(Qt::TabFocusReason);
        view->setCurrentItem(view->topLevelItem(0), 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return view;
    }

    QMdiArea gebied;
    QStringList getoond; // the items whose details opened
};

// Enter held on a row opens its details once; a new press opens them again.
TEST_P(Lijstvasthouden, AHeldEnterOnARowOpensItsDetailsOnce)
{
    ASSERT_NE(Eigen_Lijst(), nullptr);
    Toetsenbord toetsen;
    toetsen.Houd(Qt::Key_Return, Herhalingen, GetParam()).Dan([&] { EXPECT_EQ(getoond, QStringList{Eigen("Koffie")}); });
    toetsen.Tik(Qt::Key_Enter, Qt::KeypadModifier).Speel();
    EXPECT_EQ(getoond, (QStringList{Eigen("Koffie"), Eigen("Koffie")}));
}

// Delete held in the own list removes the one item the keys stood on, not
// the item clicked before, which the refill after the removal selects again.
TEST_P(Lijstvasthouden, AHeldDeleteInTheOwnListRemovesOneItem)
{
    Selectie_Eigen = QStringLiteral("Melk");
    ASSERT_NE(Eigen_Lijst(), nullptr);
    Toetsenbord().Houd(Qt::Key_Delete, Herhalingen, GetParam()).Speel();
    EXPECT_EQ(DV_data.Custom_list, (QStringList{Eigen("Melk"), Eigen("Thee")}));
}

INSTANTIATE_TEST_SUITE_P(Herhaling, Lijstvasthouden, Alle_Herhalingen, Herhalingnaam);

// ---- The diary and the profile's notes --------------------------------------------------

class Notitievasthouden : public testing::TestWithParam<Herhaling> {};

// Enter held in the diary types a line for every repeat.
TEST_P(Notitievasthouden, AHeldEnterTypesLinesInTheDiary)
{
    Vul_Engelse_Teksten();
    Max_Notities = 5000;
    QMdiArea gebied;
    Kindvenster::Zet_Werkgebied(&gebied);
    Indeling(Scherm::Notities) = {7500, 6000, 300, 300};
    Registreer_Summary();
    test::FakeCore core;
    vensters().toon(VensterId::Notities);
    auto* dagboek = test::Kind<Notitievak>(VensterId::Notities, "txt_notities");
    ASSERT_NE(dagboek, nullptr);
    gebied.show();
    QApplication::setActiveWindow(&gebied);
    dagboek->setFocus(Qt::TabFocusReason);
    Toetsenbord().Houd(Qt::Key_Return, 10, GetParam()).Speel();
    EXPECT_EQ(dagboek->toPlainText(), QString(11, u'\n'));
    vensters().sluit(VensterId::Notities);
    Kindvenster::Zet_Werkgebied(nullptr);
    Schermindeling_Herstellen();
}

INSTANTIATE_TEST_SUITE_P(Herhaling, Notitievasthouden, Alle_Herhalingen, Herhalingnaam);

class Profielvasthouden : public test::UsersTest, public testing::WithParamInterface<Herhaling> {};

// Enter held in the notes of a profile types a line for every repeat.
TEST_P(Profielvasthouden, AHeldEnterTypesLinesInTheProfileNotes)
{
    test::Maak_Gebruiker(QStringLiteral("Anna"), test::Standaardprofiel(QStringLiteral("Anna")));
    Bestand_Modus = 0;
    test::Modaal(VensterId::Bestand, [&](QWidget& dialoog) {
        dialoog.findChild<QToolButton*>(QStringLiteral("Toolbar_control_2"))->click(); // a new user
        auto* notities = dialoog.findChild<QPlainTextEdit*>(QStringLiteral("pg_14"));
        ASSERT_NE(notities, nullptr);
        ASSERT_TRUE(notities->isEnabled());
        auto* strip = dialoog.findChild<QTabBar*>();
        ASSERT_NE(strip, nullptr);
        for (int i = 0; i < strip->count() && !notities->isVisible(); ++i) strip->setCurrentIndex(i);
        ASSERT_TRUE(test::Tab_Naar(notities));
        Toetsenbord().Houd(Qt::Key_Return, 10, GetParam()).Speel();
        EXPECT_EQ(notities->toPlainText(), QString(11, u'\n'));
    });
}

INSTANTIATE_TEST_SUITE_P(Herhaling, Profielvasthouden, Alle_Herhalingen, Herhalingnaam);

} // namespace
} // namespace dv
