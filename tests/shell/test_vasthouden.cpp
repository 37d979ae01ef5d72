// A held key acts once until it is let go, in every window and message box:
// Return, the keypad's Enter, Space and Delete held as the window systems
// repeat them (X11's marked and unmarked pairs, or presses alone), sent
// through the program's real key path with their time stamps. The box that a
// press opens stays through the rest of the hold and goes at a new press;
// nothing else acts; a text box (the diary, a profile's notes) goes on
// typing. The held keys on the export dialog, a meal window and the updater
// are tested with those windows' other buttons (test_knoppen,
// test_dv_update), on the food lists with their other commands
// (test_lijsten_opdrachten).

#include "ShellTest.h"

#include "core/Schermindeling.h"
#include "platform/ui/Opbouw.h"
#include "summary/DV_tb_notities.h"
#include "summary/Registreer.h"
#include "tests/support/Echte_Boxen.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/Tab.h"
#include "tests/support/Toetsenbord.h"
#include "tests/users/UsersTest.h"
#include "users/Registreer.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace dv {
namespace {

using test::Echte_Boxen;
using test::Herhaling;
using test::Toetsenbord;

constexpr int Herhalingen = test::Twee_Seconden;
const auto Alle_Herhalingen = testing::ValuesIn(test::Alle_Herhalingen);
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
