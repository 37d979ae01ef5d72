// A held key acts once until it is let go, in every window and message box:
// Return, the keypad's Enter, Space and Delete held as the window systems
// repeat them (X11's marked and unmarked pairs, or presses alone), sent
// through the program's real key path with their time stamps. The box that a
// press opens stays through the rest of the hold and goes at a new press;
// nothing else acts; the text box that took the hold's first press (the
// diary, a profile's notes, a line, an editable drop-down, a spin box) goes
// on typing, and no other box takes the hold. Escape held on a box over a
// dialog closes the box alone. A hold ends when the program loses the
// keyboard. No text box types a key pressed with Alt or Meta. The programs'
// start installs the judgement. A hold that answers a box or dialog over the diary is
// tested through the main window (test_vasthouden_dagboek); the held keys on
// the export dialog, a meal window and the updater with those windows' other
// buttons (test_knoppen, test_dv_update), on the food lists with their other
// commands (test_lijsten_opdrachten).

#include "ShellTest.h"

#include "core/Schermindeling.h"
#include "foods/Registreer.h"
#include "platform/ui/Opbouw.h"
#include "platform/ui/QtMeldingen.h"
#include "platform/ui/Toetsherhaling.h"
#include "summary/DV_tb_notities.h"
#include "summary/Registreer.h"
#include "tests/support/Echte_Boxen.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/ScriptedMeldingen.h"
#include "tests/support/Tab.h"
#include "tests/support/Toetsenbord.h"
#include "tests/users/UsersTest.h"
#include "users/Registreer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest/QTest>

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
// tool button, and the kinds of text box: lines, formatted lines, a line, an
// editable drop-down and a spin box.
struct Proefvenster {
    Proefvenster()
    {
        auto* lagen = new QVBoxLayout(&venster);
        knop = platform::Maak<QPushButton>(&venster, QStringLiteral("knop"));
        knop->setText(QStringLiteral("Open"));
        gereedschap = platform::Maak<QToolButton>(&venster, QStringLiteral("gereedschap"));
        regels = platform::Maak<QPlainTextEdit>(&venster, QStringLiteral("regels"));
        opgemaakt = platform::Maak<QTextEdit>(&venster, QStringLiteral("opgemaakt"));
        vak = platform::Maak<QLineEdit>(&venster, QStringLiteral("vak"));
        keuze = platform::Maak<QComboBox>(&venster, QStringLiteral("keuze"));
        keuze->setEditable(true);
        getal = platform::Maak<QSpinBox>(&venster, QStringLiteral("getal"));
        getal->setRange(0, 2'000'000'000);
        for (QWidget* w : std::initializer_list<QWidget*>{knop, gereedschap, regels, opgemaakt, vak, keuze, getal})
            lagen->addWidget(w);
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
    QTextEdit* opgemaakt;
    QLineEdit* vak;
    QComboBox* keuze;
    QSpinBox* getal;
    int knopKlikken = 0;
    int gereedschapKlikken = 0;
    Echte_Boxen boxen;
};

// The text of a box of the window.
QString Tekst(const QWidget* w)
{
    if (const auto* v = qobject_cast<const QPlainTextEdit*>(w)) return v->toPlainText();
    if (const auto* v = qobject_cast<const QTextEdit*>(w)) return v->toPlainText();
    if (const auto* v = qobject_cast<const QLineEdit*>(w)) return v->text();
    if (const auto* v = qobject_cast<const QComboBox*>(w)) return v->currentText();
    if (const auto* v = qobject_cast<const QAbstractSpinBox*>(w)) return v->text();
    return {};
}

// Gives a box of the window `tekst`, with the cursor before it (where Delete
// deletes and the other keys type).
void Vul(QWidget* w, const QString& tekst)
{
    if (auto* v = qobject_cast<QPlainTextEdit*>(w)) {
        v->setPlainText(tekst);
        v->moveCursor(QTextCursor::Start);
        return;
    }
    if (auto* v = qobject_cast<QTextEdit*>(w)) {
        v->setPlainText(tekst);
        v->moveCursor(QTextCursor::Start);
        return;
    }
    auto* regel = qobject_cast<QLineEdit*>(w);
    if (!regel) regel = w->findChild<QLineEdit*>();
    ASSERT_NE(regel, nullptr);
    regel->setText(tekst);
    regel->setCursorPosition(0);
    ASSERT_EQ(Tekst(w), tekst);
}

// What `keer` presses of `toets` make of `tekst`, typed before it.
QString Getypt(const QString& tekst, Qt::Key toets, int keer)
{
    if (toets == Qt::Key_Delete) return tekst.mid(keer);
    return QString(keer, toets == Qt::Key_Space ? u' ' : u'\n') + tekst;
}

// Where Delete has something to delete.
QString Voor(Qt::Key toets) { return toets == Qt::Key_Delete ? QStringLiteral("1234567890") : QString(); }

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
// lines, Space and Delete in a line, an editable drop-down and a spin box.
TEST_P(Vasthouden, TextBoxesGoOnTyping)
{
    Proefvenster p;
    const struct {
        QWidget* vak;
        Qt::Key toets;
        Qt::KeyboardModifiers mod;
        int herhalingen;
    } gevallen[] = {
        {p.regels, Qt::Key_Return, Qt::NoModifier, Herhalingen},
        {p.regels, Qt::Key_Enter, Qt::KeypadModifier, 4},
        {p.vak, Qt::Key_Space, Qt::NoModifier, Herhalingen},
        {p.vak, Qt::Key_Delete, Qt::NoModifier, 8},
        {p.keuze, Qt::Key_Space, Qt::NoModifier, Herhalingen},
        {p.keuze, Qt::Key_Delete, Qt::NoModifier, 8},
        {p.getal, Qt::Key_Delete, Qt::NoModifier, 8},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.vak->objectName().toStdString() + " " + std::to_string(g.toets));
        g.vak->setFocus(Qt::TabFocusReason);
        Vul(g.vak, Voor(g.toets));
        Toetsenbord().Houd(g.toets, g.herhalingen, GetParam(), g.mod).Speel();
        EXPECT_EQ(Tekst(g.vak), Getypt(Voor(g.toets), g.toets, g.herhalingen + 1));
    }
    EXPECT_EQ(p.knopKlikken + p.gereedschapKlikken, 0);
}

// The repeats of a hold type only into the box that took its first press: a
// box that gets the focus while the key is held (as when a box or dialog
// closes) takes none of them; after the release a new hold types there.
TEST_P(Vasthouden, RepeatsTypeOnlyInTheBoxThatTookTheFirstPress)
{
    Proefvenster p;
    const struct {
        QWidget* van; // takes the first press
        QWidget* naar; // gets the focus while the key is held
        Qt::Key toets;
        Qt::KeyboardModifiers mod;
    } gevallen[] = {
        {p.gereedschap, p.regels, Qt::Key_Return, Qt::NoModifier},
        {p.gereedschap, p.regels, Qt::Key_Enter, Qt::KeypadModifier},
        {p.vak, p.regels, Qt::Key_Space, Qt::NoModifier},
        {p.regels, p.vak, Qt::Key_Space, Qt::NoModifier},
        {p.gereedschap, p.keuze, Qt::Key_Space, Qt::NoModifier},
        {p.vak, p.keuze, Qt::Key_Delete, Qt::NoModifier},
        {p.keuze, p.vak, Qt::Key_Delete, Qt::NoModifier},
        {p.keuze, p.getal, Qt::Key_Delete, Qt::NoModifier},
        {p.getal, p.keuze, Qt::Key_Delete, Qt::NoModifier},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.van->objectName().toStdString() + " to " + g.naar->objectName().toStdString() + " " +
                     std::to_string(g.toets));
        const bool knop = qobject_cast<QAbstractButton*>(g.van) != nullptr;
        g.van->setFocus(Qt::TabFocusReason);
        if (!knop) Vul(g.van, Voor(g.toets));
        Vul(g.naar, Voor(g.toets));
        const int klikken = p.gereedschapKlikken;
        Toetsenbord()
            .Druk(g.toets, g.mod)
            .Dan([&] { g.naar->setFocus(Qt::OtherFocusReason); })
            .Herhaal(g.toets, Herhalingen, GetParam(), g.mod)
            .Los(g.toets, g.mod)
            .Dan([&] { EXPECT_EQ(Tekst(g.naar), Voor(g.toets)) << "the hold typed where it did not begin"; })
            .Houd(g.toets, 3, GetParam(), g.mod)
            .Speel();
        EXPECT_EQ(Tekst(g.naar), Getypt(Voor(g.toets), g.toets, 4));
        // Enter presses the button as it goes down; Space at its release,
        // which the button that lost the focus no longer takes.
        if (knop) EXPECT_EQ(p.gereedschapKlikken - klikken, g.toets == Qt::Key_Space ? 0 : 1);
        else EXPECT_EQ(Tekst(g.van), Getypt(Voor(g.toets), g.toets, 1));
    }
}

// A drop-down and a spin box type through a line edit of their own, which
// is that box: the repeats that a hold begun in the box hands on to it
// through the application (as a widget that forwards keys may) type there.
TEST(Toetsherhaling, TheLineEditOfADropDownOrSpinBoxIsThatBox)
{
    Proefvenster p;
    for (QWidget* vak : std::initializer_list<QWidget*>{p.keuze, p.getal}) {
        SCOPED_TRACE(vak->objectName().toStdString());
        vak->setFocus(Qt::TabFocusReason);
        Vul(vak, Voor(Qt::Key_Delete));
        auto* regel = vak->findChild<QLineEdit*>();
        ASSERT_NE(regel, nullptr);
        Toetsenbord toetsen;
        toetsen.Druk(Qt::Key_Delete);
        const ulong tijd = Toetsenbord::klok();
        toetsen
            .Dan([&] {
                for (ulong i = 1; i <= 3; ++i) {
                    QKeyEvent herhaling(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"),
                                        true);
                    herhaling.setTimestamp(tijd + 500 + 33 * i);
                    QApplication::sendEvent(regel, &herhaling);
                }
            })
            .Los(Qt::Key_Delete)
            .Speel();
        EXPECT_EQ(Tekst(vak), Getypt(Voor(Qt::Key_Delete), Qt::Key_Delete, 4));
    }
}

// A box made in place of the one that took the first press (perhaps where
// it stood in memory) is not that box: it takes none of the hold.
TEST_P(Vasthouden, ABoxMadeInPlaceOfTheOneThatTookTheFirstPressTakesNone)
{
    Proefvenster p;
    auto* eerste = new QLineEdit(&p.venster);
    eerste->show();
    eerste->setFocus(Qt::TabFocusReason);
    QLineEdit* tweede = nullptr;
    Toetsenbord()
        .Druk(Qt::Key_Space)
        .Dan([&] {
            delete eerste;
            tweede = new QLineEdit(&p.venster);
            tweede->show();
            tweede->setFocus(Qt::OtherFocusReason);
        })
        .Herhaal(Qt::Key_Space, Herhalingen, GetParam())
        .Los(Qt::Key_Space)
        .Speel();
    ASSERT_NE(tweede, nullptr);
    EXPECT_EQ(tweede->text(), QString());
}

// A tool button is pressed once too; a press whose release never came (it
// went to another program) does not hold the key, nor does a press let go in
// its own millisecond: the next press is new.
TEST_P(Vasthouden, AToolButtonIsPressedOnceAndEveryNewPressActs)
{
    Proefvenster p;
    p.gereedschap->setFocus(Qt::TabFocusReason);
    Toetsenbord()
        .Houd(Qt::Key_Return, Herhalingen, GetParam())
        .Dan([&] { EXPECT_EQ(p.gereedschapKlikken, 1); })
        .Druk(Qt::Key_Return)
        .Druk(Qt::Key_Return)
        .Los(Qt::Key_Return)
        .Dan([&] { EXPECT_EQ(p.gereedschapKlikken, 3); })
        .Druk(Qt::Key_Return)
        .Zelfde_Tijd(QEvent::KeyRelease, Qt::Key_Return)
        .Zelfde_Tijd(QEvent::KeyPress, Qt::Key_Return)
        .Los(Qt::Key_Return)
        .Speel();
    EXPECT_EQ(p.gereedschapKlikken, 5);
}

// The program loses the keyboard while a key is held (another program's
// window is activated before the key is let go, and takes the release): the
// hold ends there. The next press is a new one, and types, though Qt marks it
// as a repeat (X11's mark is worked out from the last release the program
// saw, a repeat's). A hold that goes on in the program's window once the
// keyboard is back (X11's pairs) is still the same hold.
TEST_P(Vasthouden, AHoldEndsWhenTheProgramLosesTheKeyboard)
{
    Proefvenster p;
    p.gereedschap->setFocus(Qt::TabFocusReason);
    Toetsenbord()
        .Druk(Qt::Key_Return)
        .Herhaal(Qt::Key_Return, 10, GetParam())
        .Weg_En_Terug()
        .Dan([&] { p.regels->setFocus(Qt::OtherFocusReason); })
        .Herhaal(Qt::Key_Return, 1, Herhaling::Alleen_Druk) // the next press, marked as Qt marks it
        .Los(Qt::Key_Return)
        .Speel();
    EXPECT_EQ(p.gereedschapKlikken, 1);
    EXPECT_EQ(p.regels->toPlainText(), QStringLiteral("\n")) << "the next press types";

    if (GetParam() == Herhaling::Alleen_Druk) return; // presses alone come again only from a new press
    p.gereedschap->setFocus(Qt::TabFocusReason);
    Toetsenbord()
        .Druk(Qt::Key_Return)
        .Weg_En_Terug()
        .Herhaal(Qt::Key_Return, 10, GetParam())
        .Los(Qt::Key_Return)
        .Speel();
    EXPECT_EQ(p.gereedschapKlikken, 2);
}

INSTANTIATE_TEST_SUITE_P(Herhaling, Vasthouden, Alle_Herhalingen, Herhalingnaam);

// ---- Escape -------------------------------------------------------------------

class Escapevasthouden : public testing::TestWithParam<Herhaling> {};

// Escape held on a box over a dialog closes the box and nothing else: the new
// food item dialog under it stays, with the name typed; a new press closes
// the dialog.
TEST_P(Escapevasthouden, AHeldEscapeClosesTheBoxAndNotTheDialogUnderIt)
{
    test::Programma_Omgeving();
    Gebruiker = QStringLiteral("Anna");
    QDir().mkpath(Gebruikers_Map + QStringLiteral("Anna/Databases"));
    Registreer_Foods();
    Echte_Boxen boxen;
    QPointer<QWidget> dialoog;
    const auto naam = [&] {
        auto* vak = dialoog ? dialoog->findChild<QLineEdit*>(QStringLiteral("txt_dNaam")) : nullptr;
        return vak ? vak->text() : QString();
    };
    Toetsenbord()
        .Dan([] { vensters().toon(VensterId::Add_Voedingsmiddel, Toon::Modaal); })
        .Dan([&] {
            dialoog = QApplication::activeModalWidget();
            ASSERT_NE(dialoog, nullptr);
            ASSERT_EQ(dialoog, test::Widget_Van(VensterId::Add_Voedingsmiddel));
            dialoog->findChild<QLineEdit*>(QStringLiteral("txt_dNaam"))->setText(QStringLiteral("Pear"));
            EXPECT_TRUE(test::Tab_Naar(dialoog->findChild<QPushButton*>(QStringLiteral("cmd_opslaan"))));
        })
        .Tik(Qt::Key_Return) // Add, with the unit and the weight missing: the box that says so
        .Dan([] { EXPECT_NE(Echte_Boxen::Open(), nullptr); })
        .Houd(Qt::Key_Escape, Herhalingen, GetParam())
        .Dan([&] {
            EXPECT_EQ(Echte_Boxen::Open(), nullptr) << "the box went";
            ASSERT_NE(dialoog, nullptr) << "the dialog stays";
            EXPECT_EQ(QApplication::activeModalWidget(), dialoog);
            EXPECT_EQ(naam(), QStringLiteral("Pear"));
        })
        .Tik(Qt::Key_Escape) // a new press closes the dialog
        .Speel();
    EXPECT_EQ(test::Widget_Van(VensterId::Add_Voedingsmiddel), nullptr);
    EXPECT_EQ(boxen.teksten.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Herhaling, Escapevasthouden, Alle_Herhalingen, Herhalingnaam);

// ---- Alt and Meta ---------------------------------------------------------------

// A key that types `tekst` (as AltGr types what its key has on its third
// level), pressed and let go as Qt's test functions send it: its shortcut
// first.
void Typ_Als(QWidget* vak, Qt::Key toets, Qt::KeyboardModifiers mod, const QString& tekst)
{
    QTest::sendKeyEvent(QTest::Click, vak, toets, tekst, mod);
}

// No text box types a key pressed with Alt or Meta held (Qt's boxes would
// type the F of Alt+F); AltGr, which reaches the program without Alt (X11
// gives its level shift as no modifier, or as the group switch), still types.
TEST(Alttoetsen, NoTextBoxTypesAKeyPressedWithAltOrMetaAndAltGrStillTypes)
{
    Proefvenster p;
    const Qt::KeyboardModifiers metAlt[] = {Qt::AltModifier, Qt::MetaModifier, Qt::AltModifier | Qt::ShiftModifier,
                                            Qt::ControlModifier | Qt::AltModifier, Qt::AltModifier | Qt::KeypadModifier};
    for (QWidget* vak : std::initializer_list<QWidget*>{p.regels, p.opgemaakt, p.vak, p.keuze, p.getal}) {
        SCOPED_TRACE(vak->objectName().toStdString());
        vak->setFocus(Qt::TabFocusReason);
        Vul(vak, QStringLiteral("12"));
        for (const Qt::KeyboardModifiers mod : metAlt)
            for (const Qt::Key toets : {Qt::Key_F, Qt::Key_5, Qt::Key_Space, Qt::Key_Return})
                Toetsenbord().Tik(toets, mod).Speel();
        EXPECT_EQ(Tekst(vak), QStringLiteral("12"));
        if (vak == p.getal) continue; // a number box takes no "€"
        Typ_Als(vak, Qt::Key_E, Qt::NoModifier, QStringLiteral("€"));
        Typ_Als(vak, Qt::Key_Q, Qt::GroupSwitchModifier, QStringLiteral("@"));
        EXPECT_EQ(Tekst(vak), QStringLiteral("€@12"));
    }
    EXPECT_EQ(p.knopKlikken + p.gereedschapKlikken, 0);
}

// ---- The diary and the profile's notes --------------------------------------------------

// The diary open in a work area of its own, with the focus, its day not
// changed.
struct Open_Dagboek {
    Open_Dagboek()
    {
        Vul_Engelse_Teksten();
        Max_Notities = 5000;
        Kindvenster::Zet_Werkgebied(&gebied);
        Indeling(Scherm::Notities) = {7500, 6000, 300, 300};
        Registreer_Summary();
        vensters().toon(VensterId::Notities);
        dagboek = test::Kind<Notitievak>(VensterId::Notities, "txt_notities");
        gebied.show();
        QApplication::setActiveWindow(&gebied);
        if (dagboek) dagboek->setFocus(Qt::TabFocusReason);
        Dag_Gewijzigd = 0;
    }
    ~Open_Dagboek()
    {
        vensters().sluit(VensterId::Notities);
        Kindvenster::Zet_Werkgebied(nullptr);
        Schermindeling_Herstellen();
    }
    Open_Dagboek(const Open_Dagboek&) = delete;
    Open_Dagboek& operator=(const Open_Dagboek&) = delete;

    QMdiArea gebied;
    test::FakeCore core;
    Notitievak* dagboek = nullptr;
};

// Alt or Meta with a letter types nothing into the diary and leaves the day
// as it was; the letter alone types and changes the day.
TEST(Alttoetsen, AltWithALetterTypesNothingInTheDiaryAndLeavesTheDayUnchanged)
{
    Open_Dagboek d;
    ASSERT_NE(d.dagboek, nullptr);
    Toetsenbord().Tik(Qt::Key_F, Qt::AltModifier).Tik(Qt::Key_S, Qt::MetaModifier).Tik(Qt::Key_Return, Qt::AltModifier).Speel();
    EXPECT_EQ(d.dagboek->toPlainText(), QString());
    EXPECT_EQ(Dag_Gewijzigd, 0);
    Toetsenbord().Tik(Qt::Key_F).Speel();
    EXPECT_EQ(d.dagboek->toPlainText(), QStringLiteral("f"));
    EXPECT_EQ(Dag_Gewijzigd, 1);
}

// The programs' start (the widget platform's installation) installs the
// judgement: without it every repeat of a held Enter presses the button.
TEST(Toetsherhaling, TheWidgetPlatformInstallsTheJudgement)
{
    const auto oordeel = [] {
        return QCoreApplication::instance()->findChild<QObject*>(QStringLiteral("dv_toetsherhaling"),
                                                                 Qt::FindDirectChildrenOnly);
    };
    struct Terug {
        ~Terug()
        {
            platform::Zet_Toetsherhaling();
            platform::herstelSysteem();
            platform::setMessageService(&test::geenBoxVerwacht());
        }
    } terug;
    ASSERT_NE(oordeel(), nullptr);
    delete oordeel();
    ASSERT_EQ(oordeel(), nullptr);
    Proefvenster p;
    p.gereedschap->setFocus(Qt::TabFocusReason);
    Toetsenbord().Houd(Qt::Key_Return, 5, Herhaling::Ongemarkeerd).Speel();
    EXPECT_EQ(p.gereedschapKlikken, 6) << "every press presses the button without the judgement";

    platform::installeerWidgetPlatform();
    EXPECT_NE(oordeel(), nullptr);
    Toetsenbord().Houd(Qt::Key_Return, 5, Herhaling::Ongemarkeerd).Speel();
    EXPECT_EQ(p.gereedschapKlikken, 7);
}

// ---- The diary and the profile's notes --------------------------------------------------

class Notitievasthouden : public testing::TestWithParam<Herhaling> {};

// Enter held in the diary types a line for every repeat.
TEST_P(Notitievasthouden, AHeldEnterTypesLinesInTheDiary)
{
    Open_Dagboek d;
    ASSERT_NE(d.dagboek, nullptr);
    Toetsenbord().Houd(Qt::Key_Return, 10, GetParam()).Speel();
    EXPECT_EQ(d.dagboek->toPlainText(), QString(11, u'\n'));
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
