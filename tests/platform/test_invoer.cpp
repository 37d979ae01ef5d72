// What a box accepts, by every route: the part a change brings in keeps what
// the box's kind keeps, up to its limit; what the program put in stays
// whole; a change that keeps nothing leaves the box as it was, its undo
// history included.

#include "platform/Systeem.h"
#include "platform/ui/Typlimiet.h"
#include "tests/support/Invoerroutes.h"

#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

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
    struct Geval {
        Invoersoort soort;
        const char* teken;
        const char16_t* in;
        const char16_t* uit;
    };
    const Geval gevallen[] = {
        {Invoersoort::Cijfers, ",", u"12.3,4 5-6e7", u"1234567"},
        {Invoersoort::Decimaal, ",", u"-1.5,2e3", u"1,5,23"},
        {Invoersoort::Decimaal, ".", u"1,5", u"1.5"},
        // A separator that is neither: both keys are dropped.
        {Invoersoort::Decimaal, "\u066b", u"1,5.2", u"152"},
        {Invoersoort::Tekst, ",", u"a\u00bd\u0151\u20ac\U0001F600\t", u"a\u00bd\u20ac\t"},
        {Invoersoort::Veld, ",", u"a\u00bd\u00be\u0151b", u"ab"},
    };
    for (const Geval& g : gevallen) {
        teken = QString::fromUtf8(g.teken);
        const QString in = QString::fromUtf16(g.in);
        SCOPED_TRACE(in.toStdString());
        EXPECT_EQ(Toegelaten(in, g.soort), QString::fromUtf16(g.uit));
    }
}

TEST_F(InvoerTest, APasteKeepsWhatFitsAndTheProgramsTextStaysWhole)
{
    QLineEdit box;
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
    QLineEdit box;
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

} // namespace
} // namespace dv::platform
