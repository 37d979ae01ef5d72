// A text box of several lines: every key that brings text is judged by the
// rule and the limit whatever its modifiers, while a shortcut that brings
// none keeps working; a drag within the box moves all it carries, also in a
// box that holds more than its limit, and one step of Ctrl+Z takes it back;
// a drop from elsewhere is a copy; a long text is judged piece by piece
// with the result of judging it whole. A box of one line moves what it drags
// within it the same way.

#include "platform/Systeem.h"
#include "platform/ui/Typlimiet.h"
#include "tests/support/Invoerroutes.h"
#include "tests/support/Slepen_In_Vak.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <random>

namespace dv::platform {
namespace {

// A key press and its release, as the platform sends them. The program's
// key judgement drops a key typed with Alt before it reaches any box (and
// the test main installs it): such a key goes to the box itself, which
// judges it too.
void Toets(QWidget* box, int toets, Qt::KeyboardModifiers mod, const QString& tekst)
{
    const auto stuur = [box, mod](QEvent* e) {
        if (mod & Qt::AltModifier) static_cast<QObject*>(box)->event(e);
        else QApplication::sendEvent(box, e);
    };
    QKeyEvent in(QEvent::KeyPress, toets, mod, tekst);
    stuur(&in);
    QKeyEvent los(QEvent::KeyRelease, toets, mod, tekst);
    stuur(&los);
}

const Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
const Qt::KeyboardModifiers Ctrl_Shift = Qt::ControlModifier | Qt::ShiftModifier;
const Qt::KeyboardModifiers Ctrl_Alt = Qt::ControlModifier | Qt::AltModifier;

// Keys with Ctrl that bring a text: what Qt types of them (with Ctrl or
// Ctrl+Shift only a format character, with Ctrl+Alt, as some keyboards and
// remote desktops send AltGr, or with the keypad any) is what the rule keeps,
// up to the limit; what Qt does not type stays out.
TEST(TekstvlakTest, EveryKeyThatBringsTextIsJudgedWhateverItsModifiers)
{
    struct Geval {
        const char* naam;
        int toets;
        Qt::KeyboardModifiers mod;
        QString tekst;
        QString gehouden; // what one key keeps where there is room
    };
    const Geval gevallen[] = {
        {"Ctrl+Shift+U 200F (right-to-left mark)", Qt::Key_U, Ctrl_Shift, QStringLiteral("\u200F"), {}},
        {"Ctrl+Shift with a zero-width joiner", Qt::Key_J, Ctrl_Shift, QStringLiteral("\u200D"), {}},
        {"Ctrl+Shift with a soft hyphen", Qt::Key_Minus, Ctrl_Shift, QStringLiteral("\u00AD"),
         QStringLiteral("\u00AD")},
        {"Ctrl+Alt with a letter outside the code page", Qt::Key_A, Ctrl_Alt, QStringLiteral("\u0105"), {}},
        {"Ctrl+Alt with an emoji", Qt::Key_unknown, Ctrl_Alt, QStringLiteral("\U0001F600"), {}},
        {"Ctrl+Alt with a letter of the code page", Qt::Key_E, Ctrl_Alt, QStringLiteral("\u00E9"),
         QStringLiteral("\u00E9")},
        {"Ctrl+Alt with a decomposed accent", Qt::Key_E, Ctrl_Alt, QStringLiteral("e\u0301"),
         QStringLiteral("\u00E9")},
        {"Ctrl+Alt with a control character", Qt::Key_B, Ctrl_Alt, QStringLiteral("\x02"), {}},
        // A text of control characters only, as another platform, a remote
        // desktop or an injected event may bring: a tab in a box where Tab
        // moves on, a control character.
        {"Alt+Tab with a tab", Qt::Key_Tab, Qt::AltModifier, QStringLiteral("\t"), {}},
        {"Ctrl+Alt+Tab with a tab", Qt::Key_Tab, Ctrl_Alt, QStringLiteral("\t"), {}},
        {"Alt+I with a tab and U+0001", Qt::Key_I, Qt::AltModifier, QStringLiteral("\t\x01"), {}},
        {"Ctrl with a keypad digit", Qt::Key_5, Ctrl | Qt::KeypadModifier, QStringLiteral("5"), QStringLiteral("5")},
        // Qt types no letter or digit with Ctrl or Ctrl+Shift alone.
        {"Ctrl+1", Qt::Key_1, Ctrl, QStringLiteral("1"), {}},
        {"Ctrl+Shift with a letter", Qt::Key_E, Ctrl_Shift, QStringLiteral("\u00E9"), {}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Tekstvlak box;
        box.Zet_Limiet(5);
        box.setTabChangesFocus(true);
        // Six keys into a box of five.
        for (int i = 0; i < 6; ++i) Toets(&box, g.toets, g.mod, g.tekst);
        EXPECT_EQ(box.toPlainText(), g.gehouden.repeated(5));
        // At the limit nothing comes in, a text the program put in past it
        // included; one short of it, one key.
        for (const QString& begin : {QStringLiteral("abcde"), QStringLiteral("abcdefg"), QStringLiteral("abcd")}) {
            box.setPlainText(begin);
            box.moveCursor(QTextCursor::End);
            Toets(&box, g.toets, g.mod, g.tekst);
            Toets(&box, g.toets, g.mod, g.tekst);
            EXPECT_EQ(box.toPlainText(), begin.size() < 5 ? begin + g.gehouden : begin);
        }
        // In place of a selection, what fits of it.
        box.setPlainText(QStringLiteral("abcde"));
        box.selectAll();
        Toets(&box, g.toets, g.mod, g.tekst);
        EXPECT_EQ(box.toPlainText(), g.gehouden.isEmpty() ? QStringLiteral("abcde") : g.gehouden);
    }
}

// The editing shortcuts work at the limit and past it, whatever text the
// platform gives them (a control character, or the letter).
TEST(TekstvlakTest, ShortcutsThatBringNoTextKeepWorkingAtTheLimit)
{
    for (const bool letter : {false, true}) {
        SCOPED_TRACE(letter ? "with the letter as the key's text" : "with a control character as the key's text");
        const auto tekst = [letter](char16_t c) { return QString(QChar(letter ? c : char16_t(c - u'a' + 1))); };
        Tekstvlak box;
        box.Zet_Limiet(5);
        box.setPlainText(QStringLiteral("abcdefg")); // past the limit, as the program may put it in
        Toets(&box, Qt::Key_A, Ctrl, tekst(u'a'));
        EXPECT_EQ(box.textCursor().selectedText(), u"abcdefg") << "Ctrl+A";
        QApplication::clipboard()->clear();
        Toets(&box, Qt::Key_C, Ctrl, tekst(u'c'));
        EXPECT_EQ(QApplication::clipboard()->text(), u"abcdefg") << "Ctrl+C";
        Toets(&box, Qt::Key_X, Ctrl, tekst(u'x'));
        EXPECT_EQ(box.toPlainText(), QString()) << "Ctrl+X";
        EXPECT_EQ(QApplication::clipboard()->text(), u"abcdefg");
        Toets(&box, Qt::Key_Z, Ctrl, tekst(u'z'));
        EXPECT_EQ(box.toPlainText(), u"abcdefg") << "Ctrl+Z";
        // Ctrl+V pastes what fits.
        box.setPlainText(QStringLiteral("ab"));
        box.moveCursor(QTextCursor::End);
        QApplication::clipboard()->setText(QStringLiteral("x\u0105yz12"));
        Toets(&box, Qt::Key_V, Ctrl, tekst(u'v'));
        EXPECT_EQ(box.toPlainText(), u"abxyz") << "Ctrl+V";
        // A full box: Ctrl+V brings nothing, the arrows still move.
        Toets(&box, Qt::Key_V, Ctrl, tekst(u'v'));
        EXPECT_EQ(box.toPlainText(), u"abxyz");
        Toets(&box, Qt::Key_Home, Ctrl, QString());
        EXPECT_EQ(box.textCursor().position(), 0) << "Ctrl+Home";
    }
}

// An input method's commit in place of characters before the cursor (a
// replacement range, as a reconversion sends it) has the room of what it
// replaces: in a full box it replaces them with what fits; when nothing of it
// fits or is kept, nothing is replaced.
TEST(TekstvlakTest, AnInputMethodsReplacementHasTheRoomOfWhatItReplaces)
{
    struct Geval {
        const char* begin;
        int limiet;
        const char16_t* commit;
        int van, lengte; // the replacement range, from the cursor at the end
        const char* uit;
    };
    const Geval gevallen[] = {
        {"hello worl", 10, u"WORL", -4, 4, "hello WORL"},
        {"hello worl", 10, u"WORLD", -4, 4, "hello WORL"},
        {"hello worl", 10, u"w\u0151rl", -4, 4, "hello wrl"},
        {"hello worl", 10, u"\u0151", -4, 4, "hello worl"},
        {"hello worl", 10, u"x", 0, 0, "hello worl"},
        {"hello\nworl", 11, u"W\r\nO", -4, 2, "hello\nW\nOrl"},
        // A text the program put in past the limit only gets shorter.
        {"hello worl", 8, u"WORL", -4, 4, "hello WO"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.begin) + " -> " + g.uit);
        Tekstvlak box;
        box.Zet_Limiet(g.limiet);
        box.setPlainText(QString::fromUtf8(g.begin));
        box.moveCursor(QTextCursor::End);
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf16(g.commit), g.van, g.lengte);
        QApplication::sendEvent(&box, &commit);
        EXPECT_EQ(box.toPlainText(), QString::fromUtf8(g.uit));
    }
}

// A drag of a selection within a box: the box's text, its limit, the
// selection, where it is let go, the action, and the text after the drop.
struct Sleepgeval {
    const char* begin;
    int limiet;
    int van, tot; // the selection
    int naar;     // let go at this cursor position
    Qt::DropAction actie;
    const char* uit;
    Invoersoort soort = Invoersoort::Tekst; // a box of one line's rule
};

// After an undo of a drop, Ctrl+Shift+Z redoes it, and a key typed then is a
// step of its own that one Ctrl+Z takes back alone (where the limit leaves
// room for it).
void Opnieuw_En_Een_Toets(QWidget* box, const QString& na_drop)
{
    test::Druk(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("\x1a"));
    ASSERT_EQ(test::Inhoud(box), na_drop) << "Ctrl+Shift+Z redoes the drop";
    test::Breng(box, test::Route::Toetsen, QStringLiteral("x"));
    if (test::Inhoud(box) == na_drop) return;
    test::Ongedaan(box);
    EXPECT_EQ(test::Inhoud(box), na_drop) << "the key after the redo is a step of its own";
}

class TekstvlakSlepenTest : public testing::Test {
protected:
    void SetUp() override
    {
        venster.resize(400, 300);
        box = new Tekstvlak(&venster);
        box->setGeometry(0, 0, 400, 150);
        ander = new Tekstvlak(&venster);
        ander->setGeometry(0, 150, 400, 150);
        venster.show();
    }

    static void Kies(Tekstvlak* vak, int van, int tot)
    {
        QTextCursor c = vak->textCursor();
        c.setPosition(van);
        c.setPosition(tot, QTextCursor::KeepAnchor);
        vak->setTextCursor(c);
    }

    QWidget venster;
    Tekstvlak* box = nullptr;
    Tekstvlak* ander = nullptr;
};

// A drag within the box moves what it carries, all of it: the move takes
// back the room it frees, in a box at its limit and in one past it. One
// Ctrl+Z takes the move back whole. With Ctrl held (a copy) the selection
// stays and the copy is judged by the limit.
TEST_F(TekstvlakSlepenTest, ADragWithinTheBoxKeepsAllItMoves)
{
    const Sleepgeval gevallen[] = {
        {"abc def", 0, 0, 3, 7, Qt::MoveAction, " defabc"},
        {"abc def", 7, 0, 3, 7, Qt::MoveAction, " defabc"},
        {"abc defg", 7, 0, 3, 8, Qt::MoveAction, " defgabc"},
        {"abcdefghij klmnopqrst\nuvw", 20, 0, 10, 25, Qt::MoveAction, " klmnopqrst\nuvwabcdefghij"},
        {"abc def", 0, 4, 7, 1, Qt::MoveAction, "adefbc "},
        // What the rule refuses, which only the program puts in (a tab where
        // Tab moves on, a character outside the code page), moves with it.
        {"x\t\u0100yz", 0, 1, 3, 5, Qt::MoveAction, "xyz\t\u0100"},
        {"abc def", 0, 0, 3, 7, Qt::CopyAction, "abc defabc"},
        {"abc def", 9, 0, 3, 7, Qt::CopyAction, "abc defab"},
    };
    box->setTabChangesFocus(true);
    for (const Sleepgeval& g : gevallen) {
        SCOPED_TRACE(std::string(g.begin) + " -> " + g.uit);
        box->Zet_Limiet(g.limiet);
        box->setPlainText(QString::fromUtf8(g.begin));
        Kies(box, g.van, g.tot);
        EXPECT_EQ(test::Sleep_Selectie(box, g.naar, g.actie), g.actie);
        EXPECT_EQ(box->toPlainText(), QString::fromUtf8(g.uit));
        test::Ongedaan(box);
        EXPECT_EQ(box->toPlainText(), QString::fromUtf8(g.begin)) << "one Ctrl+Z takes the drop back";
        Opnieuw_En_Een_Toets(box, QString::fromUtf8(g.uit));
        QApplication::processEvents(); // the drag is gone
    }
}

// A drop from another program or from another box is a copy: the source is
// told so and keeps its text, and the box's own selection stays.
TEST_F(TekstvlakSlepenTest, ADropFromElsewhereIsACopyAndLeavesItsSourceWhole)
{
    box->setPlainText(QStringLiteral("abc def"));
    Kies(box, 0, 3);
    QMimeData elders;
    elders.setText(QStringLiteral("xyz"));
    EXPECT_EQ(test::Laat_Vallen(box->viewport(), test::Bij(box, 7), &elders, Qt::MoveAction), Qt::CopyAction);
    EXPECT_EQ(box->toPlainText(), u"abc defxyz");

    ander->setPlainText(QStringLiteral("uvw"));
    Kies(ander, 0, 3);
    EXPECT_EQ(test::Sleep_Selectie(ander, 10, Qt::MoveAction, box), Qt::CopyAction);
    EXPECT_EQ(box->toPlainText(), u"abc defxyzuvw");
    EXPECT_EQ(ander->toPlainText(), u"uvw");
}

// Qt 6.4 keeps an input method's preedit on the line where it was: after a
// commit that ends in a line break, and when the cursor leaves it by a key
// or a drop. Its text layout then maps the cursor into a preedit that is not
// there (past the line's end, with a right-to-left mark) and crashes. A
// box of several lines keeps its preedit where its cursor is, and ends it
// before a key, a drop or a paste changes anything.
TEST_F(TekstvlakSlepenTest, AnInputMethodsPreeditStaysWhereTheCursorIs)
{
    const auto voorlopig = [](Tekstvlak* vak, const QString& tekst, int cursor, const QString& commit = {}) {
        QInputMethodEvent e(tekst, {{QInputMethodEvent::Cursor, cursor, 1}});
        e.setCommitString(commit);
        QApplication::sendEvent(vak, &e);
    };
    const auto nergens_voorlopig = [](const Tekstvlak* vak) {
        for (QTextBlock b = vak->document()->firstBlock(); b.isValid(); b = b.next())
            if (!b.layout()->preeditAreaText().isEmpty()) return false;
        return true;
    };
    // A preedit of a right-to-left mark and "¾", the cursor after it, with a
    // commit of a line break; then an empty event, End, Shift+Up, a letter.
    box->setPlainText(QString());
    voorlopig(box, QStringLiteral("\u200F\u00BE"), 2, QStringLiteral("\n"));
    EXPECT_EQ(box->textCursor().block().layout()->preeditAreaText(), u"\u200F\u00BE");
    QInputMethodEvent leeg;
    QApplication::sendEvent(box, &leeg);
    EXPECT_TRUE(nergens_voorlopig(box));
    test::Druk(box, Qt::Key_End);
    test::Druk(box, Qt::Key_Up, Qt::ShiftModifier);
    test::Breng(box, test::Route::Toetsen, QStringLiteral("a"));
    EXPECT_EQ(box->toPlainText(), u"a");

    // A preedit that shows when a commit breaks its line.
    box->setPlainText(QString());
    voorlopig(box, QStringLiteral("\u200F"), 1);
    voorlopig(box, QString(), 0, QStringLiteral("a\r\nb"));
    EXPECT_TRUE(nergens_voorlopig(box));
    EXPECT_EQ(box->toPlainText(), u"a\nb");

    // A preedit left by a key that moves the cursor to another line.
    box->setPlainText(QStringLiteral("abcdef\ncd"));
    box->moveCursor(QTextCursor::End);
    voorlopig(box, QStringLiteral("\u200F\u00BE"), 2);
    test::Druk(box, Qt::Key_Up);
    EXPECT_TRUE(nergens_voorlopig(box));
    test::Druk(box, Qt::Key_Down, Qt::ShiftModifier);
    test::Breng(box, test::Route::Toetsen, QStringLiteral("a"));
    EXPECT_EQ(box->toPlainText(), u"aba");

    // A preedit of "½" in a box of 10 KB, then a drop from elsewhere at the
    // beginning of the next line.
    QString tekst;
    for (int i = 0; tekst.size() < 10000; ++i) tekst += QStringLiteral("line %1\n").arg(i);
    box->setPlainText(tekst);
    QTextCursor c = box->textCursor();
    c.setPosition(4000);
    box->setTextCursor(c);
    voorlopig(box, QStringLiteral("\u00BD"), 1);
    const int volgende = c.block().next().position();
    QMimeData elders;
    elders.setText(QString(50, u'z'));
    EXPECT_EQ(test::Laat_Vallen(box->viewport(), test::Bij(box, volgende), &elders, Qt::CopyAction), Qt::CopyAction);
    EXPECT_TRUE(nergens_voorlopig(box));
    EXPECT_EQ(box->toPlainText(), tekst.left(volgende) + QString(50, u'z') + tekst.mid(volgende));
}

// A box with the diary's rule: "½" and "¾" only pasted, a line break counts
// two, Tab types.
struct Dagboekvlak : Tekstvlak {
    using Tekstvlak::Tekstvlak;
    bool Neemt(QChar c, bool geplakt) const override { return geplakt || (c != u'\u00bd' && c != u'\u00be'); }
    int Telt(QChar c) const override { return c == u'\n' ? 2 : 1; }
};

// A seeded random run of edits in a box of notes (Tab moves on) and one with
// the diary's rule, from an empty box, a text and a text the program put in
// that the rule refuses, past the limit too: keys, Enter, control keys,
// pastes, drops from elsewhere, an input method's commits, preedits (a
// right-to-left mark, "¾") and replacement ranges, moves of the selection,
// the arrows with and without Shift, undo and redo. After each step the box
// holds only what the rule keeps or the program put in, within the limit or
// no longer than the text it started from, and no preedit outside the
// cursor's line (the sanitizers see any crash of Qt's text layout).
TEST_F(TekstvlakSlepenTest, ARandomRunOfEditsKeepsTheRule)
{
    auto* dagboek = new Dagboekvlak(&venster);
    dagboek->setGeometry(ander->geometry());
    ander->hide();
    dagboek->show();
    box->setTabChangesFocus(true);
    struct Vak {
        Tekstvlak* box;
        int limiet;
        bool tab;   // Tab types
        int breuk;  // what a line break counts
    };
    const Vak vakken[] = {{box, 12, false, 1}, {dagboek, 14, true, 2}};
    const QString tekens = QStringLiteral("ab \u00e9\u00bd\u00be\u0151\t\r\n\u200f\x01e\u0301");
    const QString begins[] = {QString(), QStringLiteral("ab\ncd"), QStringLiteral("x\t\u0100y\u200f\nz\u00bd12345678")};
    const auto lengte = [](const Vak& v, const QString& t) {
        return int(t.size()) + (v.breuk - 1) * int(t.count(u'\n'));
    };
    std::mt19937 kans(60);
    const auto getal = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(kans)); };
    const auto stuk = [&](int max) {
        QString uit;
        for (int n = 1 + getal(max); n > 0; --n) uit += tekens[getal(int(tekens.size()))];
        return uit;
    };
    // A text as it can be read in a report: other than printable ASCII as
    // its code.
    const auto zicht = [](const QString& t) {
        std::string uit;
        for (const QChar c : t)
            uit += c.unicode() >= 0x20 && c.unicode() < 0x7f ? std::string(1, char(c.unicode()))
                                                             : "<" + std::to_string(c.unicode()) + ">";
        return uit;
    };
    for (int reeks = 0; reeks < 2000; ++reeks) {
        const Vak& v = vakken[getal(2)];
        Tekstvlak* vak = v.box;
        vak->Zet_Limiet(v.limiet);
        const QString begin = begins[getal(3)];
        vak->setPlainText(begin);
        vak->moveCursor(getal(2) ? QTextCursor::End : QTextCursor::Start);
        std::string spoor = std::to_string(v.limiet) + " from \"" + zicht(begin) + "\"";
        for (int stap = 0; stap < 12; ++stap) {
            const int n = int(vak->toPlainText().size());
            const int wat = getal(14);
            spoor += "; " + std::to_string(wat);
            switch (wat) {
            case 0: test::Breng(vak, test::Route::Toetsen, stuk(1).left(1)); break;
            case 1: test::Breng(vak, test::Route::Ctrl_V, stuk(4)); break;
            case 2: {
                QMimeData elders;
                elders.setText(stuk(4));
                test::Laat_Vallen(vak->viewport(), test::Bij(vak, getal(n + 1)), &elders, Qt::CopyAction);
                break;
            }
            case 3:
            case 4: {
                const QString voorlopig = getal(2) ? QStringLiteral("\u200f\u00be").left(1 + getal(2)) : QString();
                QInputMethodEvent e(voorlopig, {{QInputMethodEvent::Cursor, int(voorlopig.size()), 1}});
                const QString commit = getal(3) ? stuk(2) : QStringLiteral("\n");
                const int vervang = getal(2) ? std::min(getal(3), vak->textCursor().positionInBlock()) : 0;
                e.setCommitString(commit, -vervang, vervang);
                QApplication::sendEvent(vak, &e);
                spoor += " (\"" + zicht(voorlopig) + "\", \"" + zicht(commit) + "\", " +
                         std::to_string(vervang) + ")";
                break;
            }
            case 5: {
                QInputMethodEvent leeg;
                QApplication::sendEvent(vak, &leeg);
                break;
            }
            case 6: {
                // Keys whose text is only control characters, past the
                // program's key judgement.
                const std::pair<int, QString> toetsen[] = {{Qt::Key_Tab, QStringLiteral("\t")},
                                                           {Qt::Key_I, QStringLiteral("\t\x01")}};
                const auto& [toets, tekst] = toetsen[getal(2)];
                Toets(vak, toets, getal(2) ? Qt::AltModifier : Ctrl_Alt, tekst);
                break;
            }
            case 7: test::Druk(vak, getal(2) ? Qt::Key_Delete : Qt::Key_Backspace); break;
            case 8: test::Druk(vak, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); break;
            case 9: {
                constexpr int pijlen[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_End, Qt::Key_Home};
                test::Druk(vak, pijlen[getal(6)], getal(2) ? Qt::ShiftModifier : Qt::NoModifier);
                break;
            }
            case 10:
                if (n > 0) {
                    const int a = getal(n), b = a + 1 + getal(n - a);
                    Kies(vak, a, b);
                    // (A selection that begins at a line's end starts no
                    // drag where its first character is pressed.)
                    if (const QMimeData* data = test::Begin_Sleep(vak))
                        test::Laat_Vallen(vak->viewport(), test::Bij(vak, getal(n + 1)), data,
                                          getal(2) ? Qt::MoveAction : Qt::CopyAction);
                    QApplication::processEvents(); // the drag is gone
                }
                break;
            case 11: test::Ongedaan(vak); break;
            case 12: test::Druk(vak, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("\x1a")); break;
            default: vak->repaint(); break;
            }
            const QString nu = vak->toPlainText();
            for (const QChar c : nu) {
                const bool mag = begin.contains(c) || c == u'\n' || (c == u'\t' && v.tab) ||
                                 Toegelaten(QString(c), Invoersoort::Tekst) == QString(c);
                ASSERT_TRUE(mag) << "U+" << std::hex << int(c.unicode()) << " after " << spoor;
            }
            ASSERT_LE(lengte(v, nu), std::max(v.limiet, lengte(v, begin))) << spoor;
            for (QTextBlock b = vak->document()->firstBlock(); b.isValid(); b = b.next())
                ASSERT_TRUE(b.layout()->preeditAreaText().isEmpty() || b == vak->textCursor().block()) << spoor;
        }
    }
}

// A box of one line the same: a drag of its selection within it moves what
// it carries, in one step of Ctrl+Z, by the box's rule and limit (a box
// that holds more than its limit keeps all it moves); with Ctrl held it is a
// copy. A drop from another box is a copy that leaves its source whole, and
// a number box still refuses files.
TEST(InvoerregelTest, ADragWithinTheBoxMovesItAndADropFromElsewhereIsACopy)
{
    const Sleepgeval gevallen[] = {
        {"abc def", 0, 0, 3, 7, Qt::MoveAction, " defabc"},
        {"abc def", 7, 0, 3, 7, Qt::MoveAction, " defabc"},
        {"abc def", 5, 0, 3, 7, Qt::MoveAction, " defabc"},
        {"abc def", 0, 4, 7, 1, Qt::MoveAction, "adefbc "},
        {"abc def", 0, 0, 3, 2, Qt::MoveAction, "abc def"},
        {"12345", 5, 0, 2, 5, Qt::MoveAction, "34512", Invoersoort::Cijfers},
        // A stored weight with a character the rule refuses keeps it moved.
        {"70\u00e9.5", 0, 2, 4, 5, Qt::MoveAction, "705\u00e9.", Invoersoort::Decimaal},
        {"a\tb", 0, 0, 2, 3, Qt::MoveAction, "ba\t", Invoersoort::Tekst},
        {"abc def", 0, 0, 3, 7, Qt::CopyAction, "abc defabc"},
        {"abc def", 9, 0, 3, 7, Qt::CopyAction, "abc defab"},
    };
    QWidget venster;
    venster.resize(400, 60);
    auto* box = new Invoerregel(&venster);
    box->setGeometry(0, 0, 400, 30);
    venster.show();
    for (const Sleepgeval& g : gevallen) {
        SCOPED_TRACE(std::string(g.begin) + " -> " + g.uit);
        Zet_Invoer(box, g.soort, g.limiet);
        box->setText(QString::fromUtf8(g.begin));
        box->setSelection(g.van, g.tot - g.van);
        EXPECT_EQ(test::Sleep_Selectie<QLineEdit>(box, g.naar, g.actie), g.actie);
        EXPECT_EQ(box->text(), QString::fromUtf8(g.uit));
        if (box->text() != QString::fromUtf8(g.begin)) {
            test::Ongedaan(box);
            EXPECT_EQ(box->text(), QString::fromUtf8(g.begin)) << "one Ctrl+Z takes the drop back";
            Opnieuw_En_Een_Toets(box, QString::fromUtf8(g.uit));
        }
        QApplication::processEvents(); // the drag is gone
    }

    // From elsewhere: a copy, the source whole.
    auto* ander = new Invoerregel(&venster);
    ander->setGeometry(0, 30, 400, 30);
    ander->show();
    Zet_Typlimiet(box);
    Zet_Typlimiet(ander);
    box->setText(QStringLiteral("abc def"));
    ander->setText(QStringLiteral("uvw"));
    ander->setSelection(0, 3);
    EXPECT_EQ(test::Sleep_Selectie<QLineEdit>(ander, 7, Qt::MoveAction, box), Qt::CopyAction);
    EXPECT_EQ(box->text(), u"abc defuvw");
    EXPECT_EQ(ander->text(), u"uvw");
    QApplication::processEvents();
    QMimeData elders;
    elders.setText(QStringLiteral("xyz"));
    EXPECT_EQ(test::Laat_Vallen(box, test::Bij(box, 0), &elders, Qt::MoveAction), Qt::CopyAction);
    EXPECT_EQ(box->text(), u"xyzabc defuvw");

    // A number box refuses files.
    Zet_Invoer(box, Invoersoort::Cijfers);
    box->setText(QStringLiteral("12"));
    QMimeData bestanden;
    bestanden.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/34"))});
    EXPECT_EQ(test::Laat_Vallen(box, test::Bij(box, 2), &bestanden, Qt::MoveAction), Qt::IgnoreAction);
    EXPECT_EQ(box->text(), u"12");
}

// A box of one line's drag offers a move and proposes it, as a drag with no
// key held ends; a move to another program takes the text out of the box, a
// copy or a drag let go nowhere leaves it, and a read-only box offers only a
// copy.
TEST(InvoerregelTest, ItsDragIsAMoveByDefaultAndAMoveElsewhereTakesTheTextOut)
{
    struct Geval {
        bool alleen_lezen;
        Qt::DropAction antwoord; // what the program the text went to answers
        const char* uit;
    };
    const Geval gevallen[] = {
        {false, Qt::MoveAction, " def"},
        {false, Qt::CopyAction, "abc def"},
        {false, Qt::IgnoreAction, "abc def"},
        {true, Qt::CopyAction, "abc def"},
    };
    QWidget venster;
    venster.resize(400, 60);
    auto* box = new Invoerregel(&venster);
    box->setGeometry(0, 0, 400, 30);
    Zet_Typlimiet(box);
    venster.show();
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.alleen_lezen ? "read-only, " : "") + g.uit);
        box->setReadOnly(g.alleen_lezen);
        box->setText(QStringLiteral("abc def"));
        box->setSelection(0, 3);
        std::optional<std::pair<Qt::DropActions, Qt::DropAction>> gevraagd;
        systeem().sleep = [&](QDrag& sleep, Qt::DropActions acties, Qt::DropAction standaard) {
            gevraagd = {acties, standaard};
            sleep.deleteLater(); // as the platform ends it
            return g.antwoord;
        };
        const QMimeData* data = test::Begin_Sleep<QLineEdit>(box);
        systeem().sleep = nullptr;
        ASSERT_NE(data, nullptr);
        ASSERT_TRUE(gevraagd);
        EXPECT_EQ(gevraagd->first, g.alleen_lezen ? Qt::DropActions(Qt::CopyAction) : Qt::CopyAction | Qt::MoveAction);
        EXPECT_EQ(gevraagd->second, Qt::MoveAction);
        EXPECT_EQ(box->text(), QString::fromUtf8(g.uit));
        QApplication::processEvents(); // the drag is gone
    }
}

// A long text is composed and judged in pieces that end where nothing
// composes across them: what the box keeps is what judging the whole text
// at once keeps, wherever the room ends and the pieces fall.
TEST(TekstvlakTest, ALongTextIsJudgedInPiecesAsAWhole)
{
    struct Vlak : Tekstvlak {
        using Tekstvlak::Passend;
    };
    // Accents after their letters, CR LF, a pair of surrogates, no blank.
    const QString stuk = QStringLiteral("ae\u0301\r\nA\u030A\u0327b\U0001F600c\u0327\u0151d\re\u0300\u0301\nf");
    for (int verschuiving = 0; verschuiving < stuk.size(); ++verschuiving) {
        const QString tekst = QString(verschuiving, u'x') + stuk.repeated(800);
        // The whole at once, a line break as one blank.
        QString geheel = Toegelaten(tekst, Invoersoort::Tekst);
        geheel.replace(u' ', u'\n');
        Vlak box;
        box.setTabChangesFocus(true);
        for (const int limiet : {1, 4095, 4096, 4097, 5000, 9000, 0}) {
            SCOPED_TRACE(std::to_string(verschuiving) + " x, limit " + std::to_string(limiet));
            box.Zet_Limiet(limiet);
            ASSERT_EQ(box.Passend(tekst, true), limiet > 0 ? geheel.left(limiet) : geheel);
        }
    }
    // Through the box: a paste keeps the same.
    Tekstvlak box;
    box.Zet_Limiet(5000);
    const QString tekst = stuk.repeated(800);
    test::Breng(&box, test::Route::Ctrl_V, tekst);
    EXPECT_EQ(box.toPlainText(), Toegelaten(tekst, Invoersoort::Tekst).replace(u' ', u'\n').left(5000));
}

} // namespace
} // namespace dv::platform
