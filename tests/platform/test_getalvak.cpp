// The program's text boxes show a number from its first digit: one the
// program puts in a box, and the number of a box the user has left, though
// Qt's box keeps its cursor at the end and scrolls the beginning of a long
// text out of sight. A number box set smaller where its number is too wide
// shows it whole, judged on the box as it draws itself (tests/support/
// Tekstpassing.h), which never asks the program's formula of a box's room.

#include "platform/Twips.h"
#include "platform/ui/Opbouw.h"
#include "tests/support/Tekstpassing.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace dv::platform {
namespace {

const QString Elf = QStringLiteral("10000000000");
const QString Twaalf = QStringLiteral("-10000000000");
const QString Zeventien = QStringLiteral("12345679395506176");

// A shown window with two boxes of the program, each 1000 x 300 twips (the
// new food item dialog's number boxes), and a box as Qt makes it.
struct Venster : QWidget {
    Venster()
    {
        setObjectName(QStringLiteral("Venster"));
        resize(400, 100);
        eerste = Maak<QLineEdit>(this, QStringLiteral("eerste"));
        tweede = Maak<QLineEdit>(this, QStringLiteral("tweede"));
        kaal = new QLineEdit(this);
        kaal->setObjectName(QStringLiteral("kaal"));
        Plaats(eerste, 60, 60, 1000, 300);
        Plaats(tweede, 1200, 60, 1000, 300);
        Plaats(kaal, 2400, 60, 1000, 300);
        show();
    }
    QLineEdit* eerste;
    QLineEdit* tweede;
    QLineEdit* kaal;
};

QStringList Afgesneden(const Venster& v, const QLineEdit* box) { return test::Afgesneden_Vakken(v, {box}); }

TEST(Getalvak, ANumberTheProgramPutsInABoxShowsItsFirstDigit)
{
    for (const QString& getal : {Elf, Twaalf, Zeventien}) {
        SCOPED_TRACE(getal.toStdString());
        Venster v;
        v.eerste->setText(getal);
        v.kaal->setText(getal);
        EXPECT_EQ(v.eerste->cursorPosition(), 0);
        EXPECT_TRUE(test::Begin_Getoond(v.eerste));
        // Qt's own box shows the end, its first digits scrolled away.
        EXPECT_FALSE(test::Begin_Getoond(v.kaal));
        EXPECT_EQ(Afgesneden(v, v.kaal).size(), 1);
        // Cleared and filled again, as a recalculation does.
        v.eerste->clear();
        v.eerste->setText(getal);
        EXPECT_TRUE(test::Begin_Getoond(v.eerste));
    }
}

// While the user types, the box follows his cursor to the end; when he
// leaves it (Tab, a click elsewhere), it shows the number from its first
// digit. Going to another window keeps his place, as does a text the
// program puts in the box he is typing in.
TEST(Getalvak, ABoxTheUserLeavesShowsItsFirstDigitAndOneHeTypesInHisCursor)
{
    Venster v;
    QApplication::setActiveWindow(&v);
    v.eerste->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(v.eerste->hasFocus());
    QTest::keyClicks(v.eerste, Zeventien);
    EXPECT_EQ(v.eerste->text(), Zeventien);
    EXPECT_EQ(v.eerste->cursorPosition(), Zeventien.size());
    EXPECT_FALSE(test::Begin_Getoond(v.eerste)) << "the end, where he types";
    QTest::keyClick(v.eerste, Qt::Key_Tab);
    ASSERT_TRUE(v.tweede->hasFocus());
    EXPECT_EQ(v.eerste->cursorPosition(), 0);
    EXPECT_TRUE(test::Begin_Getoond(v.eerste));

    // Back by Shift+Tab the whole number is selected, as Qt selects it, and
    // shows from its first digit; what he types takes its place.
    QTest::keyClick(v.tweede, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(v.eerste->hasFocus());
    EXPECT_EQ(v.eerste->selectedText(), Zeventien);
    EXPECT_TRUE(test::Begin_Getoond(v.eerste));
    QTest::keyClicks(v.eerste, QStringLiteral("7"));
    EXPECT_EQ(v.eerste->text(), QStringLiteral("7"));
    QTest::keyClick(v.eerste, Qt::Key_Backspace);
    QTest::keyClicks(v.eerste, Zeventien);

    // A click in the box puts the cursor where he clicks; a click elsewhere
    // shows the beginning again.
    v.eerste->setFocus(Qt::MouseFocusReason);
    v.eerste->end(false);
    v.tweede->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(v.eerste->cursorPosition(), 0);

    // Another window, or a menu over the box, keeps his place.
    v.eerste->setFocus(Qt::MouseFocusReason);
    v.eerste->end(false);
    QWidget ander;
    ander.show();
    QApplication::setActiveWindow(&ander);
    ASSERT_FALSE(v.eerste->hasFocus());
    EXPECT_EQ(v.eerste->cursorPosition(), Zeventien.size());
    QApplication::setActiveWindow(&v);
    ASSERT_TRUE(v.eerste->hasFocus());
    EXPECT_EQ(v.eerste->cursorPosition(), Zeventien.size());

    // What he types after a number the program put in his box goes behind it.
    v.eerste->setText(Elf);
    QTest::keyClicks(v.eerste, QStringLiteral("5"));
    EXPECT_EQ(v.eerste->text(), Elf + u'5');

    // A selection the program makes in a box the user is not in stays.
    v.tweede->setText(Elf);
    v.tweede->selectAll();
    EXPECT_EQ(v.tweede->selectedText(), Elf);
}

// A number too wide in the box's own size is set smaller and shows whole;
// one that is not whole even in the smallest size shows its first digits
// there (a box the user types in) or nothing (a box that only shows a
// value), and names itself in its tooltip. A short number takes the box's
// own size again.
TEST(Getalvak, ANumberTooWideIsSetSmallerOrShowsItsBeginningOrNothing)
{
    Venster v;
    Houd_Passend(v.eerste, Te_Breed::Begin_Tonen);
    Houd_Passend(v.tweede);
    const int eigen = v.eerste->font().pixelSize();
    for (QLineEdit* box : {v.eerste, v.tweede}) {
        for (const QString& getal : {Elf, Twaalf}) {
            box->setText(getal);
            EXPECT_TRUE(Afgesneden(v, box).isEmpty()) << Afgesneden(v, box).join(u'\n').toStdString();
            EXPECT_LT(box->font().pixelSize(), eigen);
            EXPECT_GE(box->font().pixelSize(), Kleinste_Getalletter);
            EXPECT_TRUE(box->toolTip().isEmpty());
        }
        box->setText(Zeventien);
        EXPECT_EQ(box->font().pixelSize(), Kleinste_Getalletter);
        EXPECT_EQ(Tiptekst(box->toolTip()), Zeventien);
        box->setText(QStringLiteral("120"));
        EXPECT_EQ(box->font().pixelSize(), eigen);
        EXPECT_TRUE(box->toolTip().isEmpty());
        box->setText(Zeventien);
    }
    EXPECT_EQ(v.eerste->displayText(), Zeventien);
    EXPECT_TRUE(test::Begin_Getoond(v.eerste));
    EXPECT_EQ(Afgesneden(v, v.eerste).size(), 1) << "its end";
    EXPECT_EQ(v.tweede->displayText(), QString());
}

// The size a number box takes is one in which the box draws its number
// whole, for every width of box near the edge and numbers of every length
// the boxes meet: judged by the pixels the box draws, not by the measure of
// the box's room that the program uses to choose the size. It is the
// largest such size but for the few pixels the box keeps free beside a text
// it does not scroll (its cursor, the bearings of the digits): a pixel
// larger, the number is cut in a box 3 pixels narrower.
TEST(Getalvak, TheSizeChosenIsTheLargestInWhichTheBoxDrawsTheNumberWhole)
{
    Venster v;
    Houd_Passend(v.eerste, Te_Breed::Begin_Tonen);
    const int eigen = v.eerste->font().pixelSize();
    const QStringList getallen = {QStringLiteral("-352739600"), Elf, Twaalf, QStringLiteral("10000000000.00"),
                                  QStringLiteral("-10000000000.000"), QStringLiteral("99999"),
                                  QStringLiteral("1111111111")};
    for (int breedte = 40; breedte <= 90; ++breedte) {
        v.eerste->resize(breedte, v.eerste->height());
        for (const QString& getal : getallen) {
            SCOPED_TRACE(testing::Message() << getal.toStdString() << " in " << breedte << " px");
            v.eerste->setText(getal);
            const int grootte = v.eerste->font().pixelSize();
            const bool heel = Afgesneden(v, v.eerste).isEmpty();
            EXPECT_TRUE(heel || grootte == Kleinste_Getalletter);
            EXPECT_TRUE(test::Begin_Getoond(v.eerste));
            if (heel && grootte < eigen) {
                QFont groter = v.eerste->font();
                groter.setPixelSize(grootte + 1);
                QLineEdit proef(&v);
                proef.setFont(groter);
                proef.setGeometry(v.eerste->geometry().adjusted(0, 0, -3, 0));
                proef.setText(getal);
                proef.setCursorPosition(0);
                proef.show();
                EXPECT_EQ(test::Afgesneden_Vakken(v, {&proef}).size(), 1) << "whole in " << grootte + 1 << " px too";
            }
        }
    }
}

} // namespace
} // namespace dv::platform
