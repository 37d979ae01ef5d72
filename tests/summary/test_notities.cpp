// The diary window, real and headless: the stored notes and the counter, the
// limit (a line break counts two) from the keyboard and the clipboard, the
// characters it refuses, Save diary, the day marked changed, the window's
// smallest size, and every text of the window whole in both languages.

#include "summary/DV_tb_notities.h"
#include "summary/Registreer.h"

#include "core/DV_data.h"
#include "core/Gebruikersbestanden.h"
#include "core/OpenDag.h"
#include "core/RecordBestand.h"
#include "core/Declarations_language_creation.h"
#include "core/Declarations_language_vars.h"
#include "core/Schermindeling.h"
#include "core/Variabelen.h"
#include "platform/Twips.h"
#include "platform/ui/Opbouw.h"
#include "tests/support/Bytes.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/Invoerroutes.h"
#include "tests/support/ScriptedMeldingen.h"
#include "tests/support/Slepen_In_Vak.h"
#include "tests/support/Tekstpassing.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>

#include <gtest/gtest.h>

namespace dv {
namespace {

using platform::Antwoord;
using platform::Icoon;

class NotitiesTest : public testing::Test {
protected:
    void SetUp() override
    {
        Vul_Engelse_Teksten();
        Max_Notities = 5000;
        Kindvenster::Zet_Werkgebied(&gebied);
        gebied.resize(1000, 700);
        Indeling(Scherm::Notities) = {7500, 6000, 300, 300};
        Registreer_Summary();
    }

    void TearDown() override
    {
        Kindvenster::Zet_Werkgebied(nullptr);
        Schermindeling_Herstellen();
    }

    // Opens the diary on the stored notes.
    QMdiSubWindow* Open(const QString& notities = {})
    {
        DV_data.txt_notities = notities;
        vensters().toon(VensterId::Notities);
        venster = dynamic_cast<QMdiSubWindow*>(vensters().venster(VensterId::Notities));
        EXPECT_NE(venster, nullptr);
        vak = venster->findChild<Notitievak*>(QStringLiteral("txt_notities"));
        teller = venster->findChild<QLabel*>(QStringLiteral("StatusBar_Panel(1)"));
        bewaar = venster->findChild<QToolButton*>(QStringLiteral("Toolbar_1"));
        EXPECT_TRUE(vak && teller && bewaar);
        return venster;
    }

    // One key pressed and released in the box.
    void Toets(int toets, const QString& tekst = {}, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QKeyEvent in(QEvent::KeyPress, toets, mods, tekst);
        QApplication::sendEvent(vak, &in);
        QKeyEvent uit(QEvent::KeyRelease, toets, mods, tekst);
        QApplication::sendEvent(vak, &uit);
    }
    void Typ(const QString& tekst)
    {
        for (QChar c : tekst) Toets(c.unicode() < 128 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown), QString(c));
    }
    void Plak(const QString& tekst)
    {
        QApplication::clipboard()->setText(tekst);
        Toets(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    }
    void Einde() { vak->moveCursor(QTextCursor::End); }

    static QString Teller(int n, int ruimte)
    {
        return QStringLiteral("Diary contains %1 characters (there is still room for %2 characters).")
            .arg(n)
            .arg(ruimte);
    }

    QMdiArea gebied;
    test::FakeCore core;
    QMdiSubWindow* venster = nullptr;
    Notitievak* vak = nullptr;
    QLabel* teller = nullptr;
    QToolButton* bewaar = nullptr;
};

TEST_F(NotitiesTest, OpensOnTheStoredNotesWithItsCounter)
{
    Open();
    EXPECT_EQ(venster->windowTitle(), QStringLiteral("Diary"));
    EXPECT_EQ(platform::Tiptekst(bewaar->toolTip()), QStringLiteral("Save diary"));
    EXPECT_EQ(teller->text(), Teller(0, 5000));
    EXPECT_FALSE(bewaar->isEnabled());
    EXPECT_EQ(Open_Notities, 1);
    EXPECT_TRUE(core.knoppen_ingedrukt[11]);
    venster->close();

    // A line break of the day file (CR LF) counts two.
    Open(QStringLiteral("Ran 5 km\r\nSlept well"));
    EXPECT_EQ(vak->toPlainText(), QStringLiteral("Ran 5 km\nSlept well"));
    EXPECT_EQ(teller->text(), Teller(20, 4980));
    EXPECT_FALSE(bewaar->isEnabled());
    EXPECT_EQ(Dag_Gewijzigd, 0);
    EXPECT_FALSE(core.knoppen.count(4));

    // The texts follow a change of language.
    Vul_Nederlandse_Teksten();
    dynamic_cast<Venster*>(venster)->Set_Taal();
    EXPECT_EQ(venster->windowTitle(), QStringLiteral("Dagboek"));
    EXPECT_EQ(platform::Tiptekst(bewaar->toolTip()), QStringLiteral("Dagboek opslaan"));
}

TEST_F(NotitiesTest, TypingMarksTheDayChangedAndRefusedCharactersStayOut)
{
    Open();
    // "½" and "¾" are swallowed, and so is what the day file cannot hold;
    // each key press still marks the day changed.
    const struct {
        QString getypt;
        QString tekst;
    } gevallen[] = {
        {QStringLiteral("\u00BD"), QString()},
        {QStringLiteral("\u00BE"), QString()},
        {QStringLiteral("\u03A9"), QString()},       // Greek Omega
        {QStringLiteral("\U0001F600"), QString()},   // an emoji
        {QStringLiteral("\u20AC"), QStringLiteral("\u20AC")}, // the euro sign is in the code page
        {QStringLiteral("\u00E9"), QStringLiteral("\u20AC\u00E9")},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.getypt.toStdString());
        Dag_Gewijzigd = 0;
        core.knoppen.clear();
        Toets(Qt::Key_unknown, g.getypt);
        EXPECT_EQ(vak->toPlainText(), g.tekst);
        EXPECT_EQ(Dag_Gewijzigd, 1);
        EXPECT_TRUE(core.knoppen[4]);
        EXPECT_TRUE(bewaar->isEnabled());
    }
    // A pasted text loses what the code page lacks, and so does the text of
    // an input method.
    Plak(QStringLiteral("a\u03A9b"));
    EXPECT_EQ(vak->toPlainText(), QStringLiteral("\u20AC\u00E9ab"));
    QInputMethodEvent samengesteld;
    samengesteld.setCommitString(QStringLiteral("\u00E7\u0107"));
    QApplication::sendEvent(vak, &samengesteld);
    EXPECT_EQ(vak->toPlainText(), QStringLiteral("\u20AC\u00E9ab\u00E7"));
}

// A text from another program keeps the line breaks (CR LF and CR are one)
// and the tabs typing gives, and no other control character; an accent
// written after its letter is the one letter the code page holds.
TEST_F(NotitiesTest, ControlCharactersAndADecomposedAccentByEveryRouteButTyping)
{
    static constexpr char16_t stuur[] = u"a\x00" u"b\r\n\x1b\t\x7f" u"c\rd";
    Open();
    vak->resize(300, 200);
    for (test::Route route : test::Alle_Routes) {
        if (route == test::Route::Toetsen) continue;
        SCOPED_TRACE(test::Naam(route));
        vak->clear();
        test::Breng(vak, route, QString::fromUtf16(stuur, std::size(stuur) - 1));
        EXPECT_EQ(vak->toPlainText(), u"ab\n\tc\nd");
        Einde();
        test::Breng(vak, route, QStringLiteral("cafe\u0301"));
        EXPECT_EQ(vak->toPlainText(), u"ab\n\tc\ndcaf\u00e9");
        EXPECT_EQ(vak->Tekst(), u"ab\r\n\tc\r\ndcaf\u00e9");
    }
}

TEST_F(NotitiesTest, TheLimitHoldsForKeysAndPastes)
{
    Open(QString(4997, u'x'));
    Einde();
    Typ(QStringLiteral("ab"));
    EXPECT_EQ(teller->text(), Teller(4999, 1));
    // A line break needs two, and only one is left, whatever the modifier.
    for (Qt::KeyboardModifiers mods : {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier})
        Toets(Qt::Key_Return, QStringLiteral("\r"), mods);
    EXPECT_EQ(vak->Lengte(), 4999);
    Typ(QStringLiteral("cd"));
    EXPECT_EQ(vak->toPlainText().right(3), QStringLiteral("abc"));
    EXPECT_EQ(teller->text(), Teller(5000, 0));
    // Backspace frees one character.
    Toets(Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(teller->text(), Teller(4999, 1));

    // A paste is cut to what fits, a line break counting two.
    vak->selectAll();
    Toets(Qt::Key_Delete, QStringLiteral("\x7f"));
    Plak(QString(4990, u'y'));
    EXPECT_EQ(vak->Lengte(), 4990);
    Plak(QStringLiteral("hello\r\nworld"));
    EXPECT_EQ(vak->toPlainText().mid(4990), QStringLiteral("hello\nwor"));
    EXPECT_EQ(teller->text(), Teller(5000, 0));
    // A line break that does not fit stops the paste there: what follows it
    // stays out, though a character of it would fit.
    Toets(Qt::Key_Backspace, QStringLiteral("\b"));
    Plak(QStringLiteral("\r\nb"));
    EXPECT_EQ(vak->toPlainText().mid(4990), QStringLiteral("hello\nwo"));
    // Over a selection, the selection's room counts.
    vak->selectAll();
    Plak(QStringLiteral("new\r\ntext"));
    EXPECT_EQ(vak->toPlainText(), QStringLiteral("new\ntext"));
    EXPECT_EQ(teller->text(), Teller(9, 4991));
}

// Enter types one line break whatever modifier is held (Shift, Ctrl, the
// keypad's Enter), and it counts two; a line break in a selection counts two
// of the room it frees; the text of an input method is typed, not pasted:
// "½" and "¾" stay out.
TEST_F(NotitiesTest, EnterWithAModifierASelectedLineBreakAndAnInputMethodCountAsTyping)
{
    Open(QStringLiteral("a"));
    Einde();
    for (const Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(Qt::ShiftModifier),
                                             Qt::KeyboardModifiers(Qt::ControlModifier),
                                             Qt::ControlModifier | Qt::ShiftModifier})
        Toets(Qt::Key_Return, QStringLiteral("\r"), mods);
    Toets(Qt::Key_Enter, QStringLiteral("\r"), Qt::KeypadModifier | Qt::ShiftModifier);
    Typ(QStringLiteral("b"));
    EXPECT_EQ(vak->Tekst(), QStringLiteral("a\r\n\r\n\r\n\r\nb"));
    EXPECT_EQ(teller->text(), Teller(10, 4990));
    venster->close();

    // Full: "b", a line break and "c" selected free four.
    Open(QStringLiteral("ab\r\ncd") + QString(4994, u'x'));
    QTextCursor c = vak->textCursor();
    c.setPosition(1);
    c.setPosition(4, QTextCursor::KeepAnchor);
    vak->setTextCursor(c);
    Plak(QStringLiteral("123456"));
    EXPECT_TRUE(vak->toPlainText().startsWith(QStringLiteral("a1234dx")));
    EXPECT_EQ(teller->text(), Teller(5000, 0));

    vak->clear();
    QInputMethodEvent samengesteld;
    samengesteld.setCommitString(QStringLiteral("a\u00BDb\u00BEc"));
    QApplication::sendEvent(vak, &samengesteld);
    EXPECT_EQ(vak->toPlainText(), u"abc");
}

// A key with Ctrl that brings text (Ctrl+Shift+U 200F as the desktop types a
// right-to-left mark, Ctrl+Shift with a soft hyphen, Ctrl with a keypad
// digit) is judged as typing is: nothing outside the code page, nothing past
// the limit, and Save diary stores no more than the limit.
TEST_F(NotitiesTest, AKeyWithCtrlThatBringsTextIsJudgedByTheLimit)
{
    const Qt::KeyboardModifiers ctrl_shift = Qt::ControlModifier | Qt::ShiftModifier;
    Open(QString(4999, u'x'));
    Einde();
    Toets(Qt::Key_U, QStringLiteral("\u200F"), ctrl_shift);
    EXPECT_EQ(vak->Lengte(), 4999) << "a right-to-left mark is no character of the code page";
    Toets(Qt::Key_Minus, QStringLiteral("\u00AD"), ctrl_shift);
    EXPECT_EQ(vak->toPlainText().right(2), QStringLiteral("x\u00AD"));
    for (int i = 0; i < 2; ++i) {
        Toets(Qt::Key_Minus, QStringLiteral("\u00AD"), ctrl_shift);
        Toets(Qt::Key_5, QStringLiteral("5"), Qt::ControlModifier | Qt::KeypadModifier);
        Toets(Qt::Key_U, QStringLiteral("\u200F"), ctrl_shift);
    }
    EXPECT_EQ(teller->text(), Teller(5000, 0));
    bewaar->click();
    EXPECT_EQ(DV_data.txt_notities.size(), 5000);
}

// A drag within the diary moves what it carries, all of it, also when the
// stored notes hold more than the limit (the move takes back the room it
// frees); one Ctrl+Z takes it back.
TEST_F(NotitiesTest, ADragWithinTheDiaryKeepsAllItMoves)
{
    gebied.show();
    Open(QStringLiteral("abc def"));
    QTextCursor c = vak->textCursor();
    c.setPosition(0);
    c.setPosition(3, QTextCursor::KeepAnchor);
    vak->setTextCursor(c);
    EXPECT_EQ(test::Sleep_Selectie(vak, 7), Qt::MoveAction);
    EXPECT_EQ(vak->toPlainText(), u" defabc");
    EXPECT_TRUE(bewaar->isEnabled());
    venster->close();
    QApplication::processEvents();

    // 5,001 as the limit counts: ten letters dragged behind "klm".
    const QString rest(4984, u'x');
    Open(QStringLiteral("abcdefghij\r\nklm\r\n") + rest);
    EXPECT_EQ(vak->Lengte(), 5001);
    c = vak->textCursor();
    c.setPosition(0);
    c.setPosition(10, QTextCursor::KeepAnchor);
    vak->setTextCursor(c);
    EXPECT_EQ(test::Sleep_Selectie(vak, 14), Qt::MoveAction);
    EXPECT_EQ(vak->toPlainText(), QStringLiteral("\nklmabcdefghij\n") + rest);
    EXPECT_EQ(teller->text(), Teller(5001, -1));
    test::Ongedaan(vak);
    EXPECT_EQ(vak->toPlainText(), QStringLiteral("abcdefghij\nklm\n") + rest);
}

TEST_F(NotitiesTest, SaveDiaryStoresTheNotesOrRefusesHalfAndThreeQuarters)
{
    Open(QStringLiteral("Breakfast late"));
    Einde();
    Toets(Qt::Key_Return, QStringLiteral("\r"));
    Typ(QStringLiteral("Tea"));
    bewaar->click();
    EXPECT_EQ(DV_data.txt_notities, QStringLiteral("Breakfast late\r\nTea"));
    EXPECT_FALSE(bewaar->isEnabled());
    EXPECT_EQ(Dag_Gewijzigd, 1); // Save diary writes no file: the day stays changed

    // Pasted, "¾" comes in, and Save diary refuses it.
    Plak(QStringLiteral(" \u00BE cup"));
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht(Antwoord::Ok);
    bewaar->click();
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_EQ(meldingen.boxen()[0].icoon, Icoon::Uitroep);
    EXPECT_EQ(meldingen.boxen()[0].tekst,
              QStringLiteral("The characters half and three-quarters are not allowed in the notes!\r\n"
                             "The note cannot be saved."));
    EXPECT_EQ(DV_data.txt_notities, QStringLiteral("Breakfast late\r\nTea"));
    EXPECT_EQ(vak->toPlainText(), QStringLiteral("Breakfast late\nTea \u00BE cup"));
    EXPECT_TRUE(bewaar->isEnabled());
}

TEST_F(NotitiesTest, ClosingKeepsWhatWasTypedInTheDaysNotes)
{
    DV_data.DV_bestand = QStringLiteral("day.dvf");
    Open(QStringLiteral("Stored"));
    Einde();
    Typ(QStringLiteral(" and typed"));
    Dag_Gewijzigd = 0;
    core.knoppen.clear();
    EXPECT_TRUE(venster->close());
    EXPECT_EQ(Open_Notities, 0);
    EXPECT_FALSE(core.knoppen_ingedrukt[11]);
    EXPECT_EQ(DV_data.txt_notities, QStringLiteral("Stored and typed"));
    EXPECT_EQ(Dag_Gewijzigd, 1);
    EXPECT_TRUE(core.knoppen[4]);
    Open(DV_data.txt_notities);
    EXPECT_EQ(vak->toPlainText(), QStringLiteral("Stored and typed"));

    // A text the notes refuse keeps the window open, with the diary's message.
    Einde();
    Plak(QStringLiteral(" \u00BD cup"));
    {
        test::ScriptedMeldingen meldingen;
        meldingen.verwacht(Antwoord::Ok);
        core.knoppen_ingedrukt[11] = false; // the check button's own click released it
        EXPECT_FALSE(venster->close());
        ASSERT_EQ(meldingen.boxen().size(), 1u);
        EXPECT_EQ(meldingen.boxen()[0].tekst,
                  QStringLiteral("The characters half and three-quarters are not allowed in the notes!\r\n"
                                 "The note cannot be saved."));
    }
    EXPECT_EQ(Open_Notities, 1);
    EXPECT_TRUE(core.knoppen_ingedrukt[11]);
    EXPECT_EQ(vak->toPlainText(), QStringLiteral("Stored and typed \u00BD cup"));
    EXPECT_EQ(DV_data.txt_notities, QStringLiteral("Stored and typed"));

    // Clearing the day (after its own question) lets the text go with it.
    Nieuwe_Dag();
    EXPECT_EQ(Open_Notities, 0);
    EXPECT_TRUE(DV_data.txt_notities.isEmpty());
    EXPECT_EQ(Dag_Gewijzigd, 0);
}

TEST_F(NotitiesTest, TheMainSaveStoresTheDiarysTextWithTheDayOrNothing)
{
    Dag_Map = QDir::homePath() + QStringLiteral("/");
    DV_data.DV_bestand = QStringLiteral("day.dvf");
    const QString pad = Dag_Map + DV_data.DV_bestand;
    Open(QStringLiteral("Stored"));
    Einde();
    Typ(QStringLiteral(" and typed"));
    Bewaar_Dag();
    EXPECT_EQ(Lees_Record(pad, Dag_Leden).leden.value(1), QStringLiteral("Stored and typed"));
    EXPECT_EQ(DV_data.txt_notities, QStringLiteral("Stored and typed"));
    EXPECT_FALSE(bewaar->isEnabled());
    EXPECT_EQ(Dag_Gewijzigd, 0);
    EXPECT_FALSE(core.knoppen[4]);

    // Refused by the diary's rule: its message, and no file written.
    const QByteArray voor = test::leesBytes(pad);
    Plak(QStringLiteral(" \u00BE"));
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht(Antwoord::Ok);
    Bewaar_Dag();
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_EQ(meldingen.boxen()[0].icoon, Icoon::Uitroep);
    EXPECT_EQ(test::leesBytes(pad), voor);
    EXPECT_EQ(Dag_Gewijzigd, 1);
    EXPECT_TRUE(core.knoppen[4]);
    EXPECT_TRUE(bewaar->isEnabled());
}

TEST_F(NotitiesTest, EveryChangeOfTheTextCanBeStored)
{
    // Delete and the mouse's paste give no character code, yet they change
    // the notes: the day counts as changed and Save diary takes them.
    Open(QStringLiteral("abc"));
    vak->moveCursor(QTextCursor::Start);
    Toets(Qt::Key_Delete, QStringLiteral("\x7f"));
    EXPECT_EQ(vak->toPlainText(), QStringLiteral("bc"));
    EXPECT_EQ(teller->text(), Teller(2, 4998));
    EXPECT_EQ(Dag_Gewijzigd, 1);
    EXPECT_TRUE(core.knoppen[4]);
    ASSERT_TRUE(bewaar->isEnabled());
    bewaar->click();
    EXPECT_EQ(DV_data.txt_notities, QStringLiteral("bc"));

    QApplication::clipboard()->setText(QStringLiteral("!"));
    Einde();
    vak->paste();
    EXPECT_TRUE(bewaar->isEnabled());
    EXPECT_EQ(teller->text(), Teller(3, 4997));
}

TEST_F(NotitiesTest, TheWindowKeepsItsSmallestSize)
{
    Indeling(Scherm::Notities) = {3000, 2000, 0, 0};
    Open();
    EXPECT_GE(venster->width(), platform::naarPixels(6000));
    EXPECT_GE(venster->height(), platform::naarPixels(4000));
    venster->resize(100, 100);
    EXPECT_GE(venster->width(), platform::naarPixels(6000));
    EXPECT_GE(venster->height(), platform::naarPixels(4000));
    venster->close();
    EXPECT_GE(Indeling(Scherm::Notities).Width, 6000);
}

TEST_F(NotitiesTest, TheCounterIsReadWholeAtTheSmallestSize)
{
    // In the program's font, in both languages, with the longest numbers.
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 8.25));
    gebied.show();
    for (auto vul : {&Vul_Engelse_Teksten, &Vul_Nederlandse_Teksten}) {
        vul();
        Indeling(Scherm::Notities) = {6000, 4000, 0, 0};
        Open(QString(4999, u'x'));
        QApplication::processEvents(); // the status bar lays its panels out
        EXPECT_GE(teller->width(), QLabel(teller->text()).sizeHint().width()) << teller->text().toStdString();
        // and it lies within the window.
        EXPECT_LE(teller->mapTo(venster, QPoint(teller->width(), 0)).x(), venster->width());
        venster->close();
    }
}

// Every text of the window whole, in English and Dutch: the counter empty and
// at its longest, at the design's size and at the window's smallest.
class NotitiesTekstpassing : public NotitiesTest, public testing::WithParamInterface<bool> {};

TEST_P(NotitiesTekstpassing, EveryTextFitsWithEveryCounter)
{
    if (GetParam()) Vul_Nederlandse_Teksten();
    gebied.show();
    for (const QString& notities : {QString(), QString(4999, u'x')}) {
        for (const QSize maat : {QSize(7500, 6000), QSize(0, 0)}) {
            Indeling(Scherm::Notities) = {maat.width(), maat.height(), 300, 300};
            Open(notities);
            QApplication::processEvents(); // the status bar lays its panels out
            const QStringList cut = test::Afgesneden_Teksten(*venster);
            EXPECT_TRUE(cut.isEmpty()) << venster->width() << " px wide: " << cut.join(u'\n').toStdString();
            venster->close();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BeideTalen, NotitiesTekstpassing, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Dutch" : "English"; });

} // namespace
} // namespace dv
