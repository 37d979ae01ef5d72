// What a box accepts, by every route: the part a change brings in keeps what
// the box's kind keeps, up to its limit; what the program put in stays
// whole; a change that keeps nothing leaves the box as it was, its undo
// history included; the rule holds after an undo and a redo, and what a
// change keeps is one step that Ctrl+Z undoes.

#include "platform/Systeem.h"
#include "platform/ui/Typlimiet.h"
#include "tests/support/Invoerroutes.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

#include <string_view>

namespace dv::platform {
namespace {

class InvoerTest : public testing::Test {
protected:
    void SetUp() override
    {
        vorig_ = systeem().decimaalTeken;
        systeem().decimaalTeken = [this] { return teken; };
    }
    void TearDown() override { systeem().decimaalTeken = vorig_; }

    QString teken = QStringLiteral(",");

private:
    std::function<QString()> vorig_;
};

TEST_F(InvoerTest, TheRuleOfEachKind)
{
    using namespace std::literals;
    struct Geval {
        Invoersoort soort;
        const char* teken;
        std::u16string_view in; // may hold a NUL
        const char16_t* uit;
    };
    const Geval gevallen[] = {
        {Invoersoort::Cijfers, ",", u"12.3,4 5-6e7", u"1234567"},
        {Invoersoort::Decimaal, ",", u"-1.5,2e3", u"1,5,23"},
        {Invoersoort::Decimaal, ".", u"1,5", u"1.5"},
        // A separator that is neither: both keys are dropped.
        {Invoersoort::Decimaal, "\u066b", u"1,5.2", u"152"},
        {Invoersoort::Tekst, ",", u"a\u00bd\u0151\u20ac\U0001F600", u"a\u00bd\u20ac"},
        {Invoersoort::Veld, ",", u"a\u00bd\u00be\u0151b", u"ab"},
        // Only the digits 0 to 9.
        {Invoersoort::Cijfers, ",", u"1\uff13\u0663\u00b2\u2163", u"1"},
        {Invoersoort::Decimaal, ",", u"1\uff13\u0663\uff0e5", u"15"},
        // Composed first: e and a combining acute are the é the code page
        // holds; an accent with no letter before it is no character of it.
        {Invoersoort::Tekst, ",", u"cafe\u0301 \u0301", u"caf\u00e9 "},
        // No control character: a line break, CR LF as one, and a tab are a
        // blank on one line; the C1 controls the code page passes are none
        // typing gives either.
        {Invoersoort::Tekst, ",", u"a\r\nb\rc\nd\te\x00\x1b\x7f\u0085\u2028f"sv, u"a b c d e f"},
        {Invoersoort::Veld, ",", u"a\r\n\x1b\u00bdb", u"a b"},
    };
    for (const Geval& g : gevallen) {
        teken = QString::fromUtf8(g.teken);
        const QString in = QString::fromUtf16(g.in.data(), qsizetype(g.in.size()));
        SCOPED_TRACE(in.toStdString());
        EXPECT_EQ(Toegelaten(in, g.soort), QString::fromUtf16(g.uit));
    }
}

TEST_F(InvoerTest, APasteKeepsWhatFitsAndTheProgramsTextStaysWhole)
{
    Invoerregel box;
    Zet_Invoer(&box, Invoersoort::Decimaal, 6);
    // The program's text passes whole, even past the limit and with
    // characters the user cannot type.
    box.setText(QStringLiteral("-12345.5e3"));
    EXPECT_EQ(box.text(), u"-12345.5e3");
    // The user may shorten it, and what is typed in it is judged alone.
    box.end(false);
    box.backspace();
    EXPECT_EQ(box.text(), u"-12345.5e");
    test::Breng(&box, test::Route::Ctrl_V, QStringLiteral("9"));
    EXPECT_EQ(box.text(), u"-12345.5e") << "no room past the limit";

    box.clear();
    test::Breng(&box, test::Route::Ctrl_V, QStringLiteral("12x3.45678"));
    EXPECT_EQ(box.text(), u"123,45") << "what fits, the separator as typed";
    // In place of a selection, within the limit.
    box.setSelection(1, 2);
    test::Breng(&box, test::Route::Ctrl_V, QStringLiteral("a9b8c7"));
    EXPECT_EQ(box.text(), u"198,45");
    EXPECT_EQ(box.cursorPosition(), 3) << "the cursor stands behind what came in";
}

TEST_F(InvoerTest, ATextThatKeepsNothingLeavesTheBoxAndItsUndoAsTheyWere)
{
    Invoerregel box;
    Zet_Invoer(&box, Invoersoort::Cijfers);
    test::Breng(&box, test::Route::Ctrl_V, QStringLiteral("12"));
    test::Breng(&box, test::Route::Ctrl_V, QStringLiteral("34"));
    for (test::Route route : test::Alle_Routes) test::Breng(&box, route, QStringLiteral("x\u00e9"));
    EXPECT_EQ(box.text(), u"1234");
    // Over a selection too: the selected digits stay.
    for (test::Route route : test::Alle_Routes) {
        if (route == test::Route::Slepen) continue; // a drop lands where it is let go
        box.setSelection(2, 2);
        test::Breng(&box, route, QStringLiteral("x"));
        EXPECT_EQ(box.text(), u"1234") << test::Naam(route);
    }
    box.undo();
    EXPECT_EQ(box.text(), u"12");
    box.redo();
    EXPECT_EQ(box.text(), u"1234");
}

TEST_F(InvoerTest, ATextBoxOfSeveralLinesKeepsWhatFitsByEveryRoute)
{
    Tekstvlak box;
    box.Zet_Limiet(6);
    for (test::Route route : test::Alle_Routes) {
        SCOPED_TRACE(test::Naam(route));
        box.clear();
        test::Breng(&box, route, QStringLiteral("ab\u0151cdefgh"));
        EXPECT_EQ(box.toPlainText(), u"abcdef");
        // At the limit nothing more comes in; in place of a selection what fits.
        test::Breng(&box, route, QStringLiteral("x"));
        EXPECT_EQ(box.toPlainText(), u"abcdef");
        QTextCursor c = box.textCursor();
        c.setPosition(0);
        c.setPosition(2, QTextCursor::KeepAnchor);
        box.setTextCursor(c);
        test::Breng(&box, route == test::Route::Slepen ? test::Route::Ctrl_V : route, QStringLiteral("XYZ"));
        EXPECT_EQ(box.toPlainText(), u"XYcdef");
    }
    // Enter types a line break, which counts.
    box.setPlainText(QStringLiteral("abcde"));
    box.moveCursor(QTextCursor::End);
    test::Breng(&box, test::Route::Toetsen, QStringLiteral("\r\r"));
    EXPECT_EQ(box.toPlainText(), u"abcde\n");
}

// A stored value the rule refuses does not open the box: an undo that brings
// back one of its characters leaves the rule as it was, for every character
// and every route after it, and the limit holds for what is added.
TEST_F(InvoerTest, AnUndoNeverOpensTheBoxToWhatTheRuleRefuses)
{
    Invoerregel box;
    Zet_Invoer(&box, Invoersoort::Decimaal, 6);
    box.setText(QStringLiteral("70\u00e9.5"));
    box.end(false);
    test::Breng(&box, test::Route::Toetsen, QStringLiteral("7"));
    ASSERT_EQ(box.text(), u"70\u00e9.57");
    box.setCursorPosition(2);
    test::Druk(&box, Qt::Key_Delete);
    ASSERT_EQ(box.text(), u"70.57");
    test::Ongedaan(&box);
    ASSERT_EQ(box.text(), u"70\u00e9.57") << "the delete is undone";
    // A redo and an undo go between the texts the box held.
    test::Druk(&box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(box.text(), u"70.57");
    test::Ongedaan(&box);
    EXPECT_EQ(box.text(), u"70\u00e9.57");
    for (test::Route route : test::Alle_Routes) {
        SCOPED_TRACE(test::Naam(route));
        for (const char16_t* tekst : {u"xyz", u"\u00e9", u"-", u"99999999abc"}) {
            box.end(false);
            test::Breng(&box, route, QString::fromUtf16(tekst));
            EXPECT_EQ(box.text(), u"70\u00e9.57");
        }
    }

    // Below the limit a digit still comes in, and only a digit.
    box.setText(QStringLiteral("1e300"));
    box.end(false);
    test::Breng(&box, test::Route::Ctrl_V, QStringLiteral("e-97"));
    EXPECT_EQ(box.text(), u"1e3009");
}

// A stored value longer than the limit: a part of it replaced takes no more
// than the part it replaces, and the text never grows again.
TEST_F(InvoerTest, APartOfALongerStoredValueReplacedKeepsItsLength)
{
    Invoerregel box;
    Zet_Invoer(&box, Invoersoort::Cijfers, 6);
    for (test::Route route : test::Alle_Routes) {
        if (route == test::Route::Slepen) continue; // a drop lands where it is let go
        SCOPED_TRACE(test::Naam(route));
        box.setText(QStringLiteral("123456789"));
        box.setSelection(2, 3);
        test::Breng(&box, route, route == test::Route::Toetsen ? QStringLiteral("98") : QStringLiteral("ab9876"));
        // Typed, the first key replaces the selection, and the text is still
        // past the limit.
        EXPECT_EQ(box.text(), route == test::Route::Toetsen ? u"129" u"6789" : u"12987" u"6789");
        test::Ongedaan(&box);
        EXPECT_EQ(box.text(), u"123456789");
    }
}

// What a change keeps is one step that Ctrl+Z undoes and Ctrl+Y redoes, also
// when the rule kept only a part of it, and what follows a paste or a drop
// is a step of its own, as in any box.
TEST_F(InvoerTest, WhatAChangeKeepsIsOneStepThatCtrlZUndoes)
{
    for (test::Route route : test::Alle_Routes) {
        SCOPED_TRACE(test::Naam(route));
        Invoerregel box;
        Zet_Invoer(&box, Invoersoort::Decimaal, 8);
        box.setText(QStringLiteral("72,5"));
        // A drop lands at the end, the other routes replace the selection.
        if (route != test::Route::Slepen) box.selectAll();
        test::Breng(&box, route, QStringLiteral("7x5"));
        const QString na = route == test::Route::Slepen ? QStringLiteral("72,575") : QStringLiteral("75");
        EXPECT_EQ(box.text(), na);
        test::Ongedaan(&box);
        EXPECT_EQ(box.text(), u"72,5");
        test::Druk(&box, Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(box.text(), na);
        if (route != test::Route::Toetsen && route != test::Route::Invoermethode) {
            test::Breng(&box, test::Route::Toetsen, QStringLiteral("1"));
            test::Ongedaan(&box);
            EXPECT_EQ(box.text(), na) << "the key typed after it is a step of its own";
        }
    }

    // The other separator typed is the locale's, in the typing's one step.
    Invoerregel getal;
    Zet_Invoer(&getal, Invoersoort::Decimaal, 6);
    test::Breng(&getal, test::Route::Toetsen, QStringLiteral("7.5"));
    EXPECT_EQ(getal.text(), u"7,5");
    test::Ongedaan(&getal);
    EXPECT_EQ(getal.text(), u"");
    test::Druk(&getal, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(getal.text(), u"7,5");

    // A paste of which a part is kept keeps the typing before it.
    Invoerregel veld;
    Zet_Invoer(&veld, Invoersoort::Veld);
    test::Breng(&veld, test::Route::Toetsen, QStringLiteral("ab"));
    test::Breng(&veld, test::Route::Ctrl_V, QStringLiteral("c\u00bd"));
    EXPECT_EQ(veld.text(), u"abc");
    test::Ongedaan(&veld);
    EXPECT_EQ(veld.text(), u"ab");
    test::Ongedaan(&veld);
    EXPECT_EQ(veld.text(), u"");
}

// Files dragged onto a number box are refused whole, and the source is told
// that nothing was done; a text box takes their path as text. A text from
// elsewhere is a copy, whatever action its source proposes.
TEST_F(InvoerTest, ANumberBoxRefusesADropOfFilesAndADropIsACopy)
{
    auto slepen = [](QWidget* doel, const QMimeData& data) {
        const QPoint plek(doel->width() - 3, doel->height() / 2);
        QDragEnterEvent binnen(plek, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(doel, &binnen);
        QDropEvent neer(QPointF(plek), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(doel, &neer);
        return std::pair{binnen.isAccepted(), neer.isAccepted() ? neer.dropAction() : Qt::IgnoreAction};
    };
    QMimeData bestanden;
    bestanden.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/run11/w85"))});
    bestanden.setText(QStringLiteral("/tmp/run11/w85"));
    for (Invoersoort soort : {Invoersoort::Cijfers, Invoersoort::Decimaal}) {
        Invoerregel box;
        Zet_Invoer(&box, soort, 6);
        box.setText(QStringLiteral("7"));
        const auto [binnen, actie] = slepen(&box, bestanden);
        EXPECT_FALSE(binnen);
        EXPECT_EQ(actie, Qt::IgnoreAction);
        EXPECT_EQ(box.text(), u"7");
    }
    Invoerregel naam;
    Zet_Invoer(&naam, Invoersoort::Tekst);
    EXPECT_EQ(slepen(&naam, bestanden).second, Qt::CopyAction);
    EXPECT_EQ(naam.text(), u"/tmp/run11/w85");

    // A drop that keeps nothing changes nothing, and says so.
    Invoerregel getal;
    Zet_Invoer(&getal, Invoersoort::Cijfers);
    QMimeData letters;
    letters.setText(QStringLiteral("abc"));
    EXPECT_EQ(slepen(&getal, letters).second, Qt::IgnoreAction);
    Tekstvlak vlak;
    vlak.resize(200, 100);
    EXPECT_EQ(slepen(vlak.viewport(), letters).second, Qt::CopyAction);
    EXPECT_EQ(vlak.toPlainText(), u"abc");
}

// At a text box's limit only what frees room or moves on works: Backspace
// deletes, Tab moves on (or, where Tab types, types nothing more).
TEST_F(InvoerTest, BackspaceAndTabAtTheLimitOfATextBoxOfSeveralLines)
{
    for (const bool tabVerder : {true, false}) {
        SCOPED_TRACE(tabVerder ? "Tab moves on" : "Tab types");
        QWidget venster;
        auto* box = new Tekstvlak(&venster);
        auto* volgende = new Invoerregel(&venster);
        box->setTabChangesFocus(tabVerder);
        box->Zet_Limiet(6);
        venster.show();
        QApplication::setActiveWindow(&venster);
        box->setFocus();
        box->setPlainText(QStringLiteral("abcde"));
        box->moveCursor(QTextCursor::End);
        test::Druk(box, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        EXPECT_EQ(box->toPlainText(), tabVerder ? u"abcde" : u"abcde\t");
        if (tabVerder) {
            EXPECT_TRUE(volgende->hasFocus());
        }
        box->setFocus();
        box->moveCursor(QTextCursor::End);
        test::Breng(box, test::Route::Toetsen, QStringLiteral("xy"));
        EXPECT_EQ(box->toPlainText(), tabVerder ? u"abcdex" : u"abcde\t");
        test::Druk(box, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        EXPECT_EQ(box->toPlainText().size(), 6) << "nothing past the limit";
        test::Druk(box, Qt::Key_Backspace);
        EXPECT_EQ(box->toPlainText(), u"abcde");
    }
}

// The table of texts by every route, from an empty box and from a text the
// rule refuses with an undo in the middle, for each kind of box.
TEST_F(InvoerTest, EveryKindKeepsTheTableByEveryRouteFromAnyStart)
{
    QWidget venster;
    auto regel = [&](const char* naam, Invoersoort soort, int limiet) {
        auto* box = new Invoerregel(&venster);
        box->setObjectName(QString::fromLatin1(naam));
        Zet_Invoer(box, soort, limiet);
        return box;
    };
    regel("cijfers", Invoersoort::Cijfers, 2);
    regel("decimaal", Invoersoort::Decimaal, 6);
    regel("tekst", Invoersoort::Tekst, 0);
    regel("veld", Invoersoort::Veld, 0);
    auto* vlak = new Tekstvlak(&venster);
    vlak->setObjectName(QStringLiteral("vlak"));
    vlak->setTabChangesFocus(true);
    venster.resize(400, 300);
    for (QWidget* box : venster.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) box->resize(200, 60);
    using test::Vaksoort;
    test::Elke_Route(
        {{"cijfers", Vaksoort::Cijfers, "", 2},
         {"decimaal", Vaksoort::Decimaal, "1", 6},
         {"tekst", Vaksoort::Vrij},
         {"veld", Vaksoort::Veld},
         {"vlak", Vaksoort::Vrij}},
        [&](const char* naam) { return venster.findChild<QWidget*>(QString::fromLatin1(naam)); },
        [](QWidget* box) {
            if (auto* r = qobject_cast<QLineEdit*>(box)) r->clear();
            else qobject_cast<QPlainTextEdit*>(box)->clear();
        },
        [](const char*, QWidget*) {});
}

} // namespace
} // namespace dv::platform
