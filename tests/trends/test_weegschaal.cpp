// The food comparison window, driven through its real widgets.

#include "../support/FakeVensters.h"
#include "../support/ScriptedMeldingen.h"
#include "../support/Tekstpassing.h"
#include "tests/support/Tipvraag.h"

#include "core/Declarations_language_creation.h"
#include "core/Declarations_language_vars.h"
#include "core/Schermindeling.h"
#include "core/Variabelen.h"
#include "platform/Systeem.h"
#include "trends/DV_tb_weegschaal.h"
#include "trends/Registreer.h"

#include <QApplication>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTabBar>

#include <gtest/gtest.h>

namespace dv {
namespace {

using platform::Icoon;
using test::Regel;

// Drops from the food lists window may end with this mark; the tests drop items both with and
// without it.
const QString Driekwart = QStringLiteral("\u00BE");
// name, unit, grams, kJ, kcal, protein, fat(u), fat(s), carbs, sodium, group, remarks
const QString Kaas = Regel({"Cheese", "slice", "25", "125", "30", "6", "2", "4.5", "0", "0.15", "3", "mild"});
// Weight and protein are written with "," to show that such numbers are read as decimals while the
// per-unit boxes keep the text as written.
const QString Appel = Regel({"Apple", "piece", "12,5", "50", "12", "0,1", "0", "0", "3", "0", "5", ""});
// A weight of 0 leaves nothing to scale per 100 grams; the second test uses it.
const QString Zonder_Gewicht = Regel({"Water", "glass", "0", "0", "0", "0", "0", "0", "0", "0", "4", ""});

// Each test runs with English texts, "." as the decimal separator and the usual gram-to-ounce
// factor, and the trend windows are registered so the registry can open the comparison window.
class WeegschaalTest : public testing::Test {
protected:
    void SetUp() override
    {
        Vul_Engelse_Teksten();
        platform::systeem().decimaalTeken = [] { return QStringLiteral("."); };
        Gram_Oz_Factor = 0.035273962f;
        Indeling(Scherm::Weegschaal) = {5625, 5820, 0, 0};
        Registreer_Trends();
    }
    // Closing and then handling pending deferred deletions keeps one test's window from lasting
    // into the next.
    void TearDown() override
    {
        vensters().sluit(VensterId::Weegschaal);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Shows the comparison window through the window registry and returns it as its own type, so
    // tests can call its drop handler and find its children by object name.
    static DV_tb_weegschaal* Open()
    {
        vensters().toon(VensterId::Weegschaal);
        return dynamic_cast<DV_tb_weegschaal*>(vensters().venster(VensterId::Weegschaal));
    }
    // Finds a child by object name; a missing child fails the current test with that name, and the
    // null pointer is still returned to the caller.
    template <class T>
    static T* Kind(DV_tb_weegschaal* w, const QString& naam)
    {
        T* kind = w->findChild<T*>(naam);
        EXPECT_NE(kind, nullptr) << naam.toStdString();
        return kind;
    }
    // Everything box `box` shows: name | per unit 0..8 | per 100 grams | ounces.
    static QString Box(DV_tb_weegschaal* w, int box)
    {
        // Fields come in a fixed order: the name, the nine per-unit boxes 0 to 8, the
        // per-100-grams boxes without index 1, then the two ounce labels for the unit and for 100
        // grams.
        QStringList delen{Kind<QLineEdit>(w, QStringLiteral("txt_Voedingsmiddel_%1").arg(box))->text()};
        for (int i = 0; i < 9; ++i) delen << Kind<QLineEdit>(w, QStringLiteral("var_%1a(%2)").arg(box).arg(i))->text();
        for (int i : {0, 2, 3, 4, 5, 6, 7, 8})
            delen << Kind<QLineEdit>(w, QStringLiteral("var_%1b(%2)").arg(box).arg(i))->text();
        delen << Kind<QLabel>(w, QStringLiteral("lbl_oz%1a").arg(box))->text()
              << Kind<QLabel>(w, QStringLiteral("lbl_oz%1b").arg(box))->text();
        return delen.join(u'|');
    }

    test::FakeCore core;
    test::ScriptedMeldingen meldingen;
};

// Worked numbers for 25 grams of cheese: fat(u) 2 / 25 × 100 = 8.00, fat(s) 4.5 × 4 = 18.00,
// sodium 0.15 × 4 = 0.600, protein 6 × 4 = 24.00; ounces 25 × 0.035273962 ≈ 0.88 shows as 0.9 and
// 100 grams as 3.5.
const QString Kaas_Getoond = QStringLiteral("Cheese|25|slice|125|30|2|4.5|0.15|6|0|"
                                            "100|500|120|8.00|18.00|0.600|24.00|0.00|(0.9 oz )|(3.5 oz )");

TEST_F(WeegschaalTest, AnItemShowsPerUnitAndPer100GramsWithItsOunces)
{
    DV_tb_weegschaal* w = Open();
    // From the food lists window, with and without the closing "¾".
    w->Pic_drop_OLEDragDrop(1, QStringLiteral("add-") + Kaas + Driekwart, false);
    EXPECT_EQ(Box(w, 1), Kaas_Getoond);
    w->Pic_drop_OLEDragDrop(2, QStringLiteral("add-") + Kaas, false);
    EXPECT_EQ(Box(w, 2), Kaas_Getoond);

    // A weight with a comma; a value of 0 per 100 grams shows no kJ or kcal
    // but 0 with decimals for the rest. Box 1 stays as it was.
    w->Pic_drop_OLEDragDrop(2, QStringLiteral("PMITEM-") + Appel, true);
    // Per 100 grams of the 12.5-gram apple: 50 / 12.5 × 100 = 400 kJ, 12 × 8 = 96 kcal, protein
    // 0.1 × 8 = 0.80, carbs 3 × 8 = 24.00; the "0" values show 0.00 and 0.000.
    EXPECT_EQ(Box(w, 2), QStringLiteral("Apple|12,5|piece|50|12|0|0|0|0,1|3|"
                                        "100|400|96|0.00|0.00|0.000|0.80|24.00|(0.4 oz )|(3.5 oz )"));
    EXPECT_EQ(Box(w, 1), Kaas_Getoond);

    // In Dutch the ounce word follows the language; the separator the locale.
    platform::systeem().decimaalTeken = [] { return QStringLiteral(","); };
    Vul_Nederlandse_Teksten();
    w->Set_Taal();
    // Dropped again, box 1 shows its values with "," as the separator and the ounce word from the
    // Dutch texts.
    w->Pic_drop_OLEDragDrop(1, QStringLiteral("add-") + Kaas + Driekwart, false);
    EXPECT_EQ(Box(w, 1), QStringLiteral("Cheese|25|slice|125|30|2|4.5|0.15|6|0|"
                                        "100|500|120|8,00|18,00|0,600|24,00|0,00|(0,9 oz )|(3,5 oz )"));
    // None of these drops may raise a message box.
    EXPECT_TRUE(meldingen.boxen().empty());
}

TEST_F(WeegschaalTest, AWeightOfZeroFillsPerUnitAndKeepsThePreviousPer100Grams)
{
    DV_tb_weegschaal* w = Open();
    w->Pic_drop_OLEDragDrop(1, QStringLiteral("add-") + Kaas + Driekwart, false);
    // Everything from field 10 on: the per-100-grams boxes and both ounce labels.
    const QString per100 = Box(w, 1).section(u'|', 10);
    // One row has weight "0" and the other an empty weight; the empty row also has only four
    // fields.
    for (const QString& regel : {Zonder_Gewicht, Regel({"Tea", "cup", "", "4"})}) {
        w->Pic_drop_OLEDragDrop(1, QStringLiteral("add-") + regel + Driekwart, false);
        // The shown name is the row's first field, the text before the first U+00BD.
        EXPECT_EQ(Box(w, 1).section(u'|', 0, 0), regel.section(QChar(0x00BD), 0, 0));
        EXPECT_EQ(Box(w, 1).section(u'|', 10), per100);
    }
    // Missing fields read as empty texts.
    EXPECT_EQ(Box(w, 1).section(u'|', 0, 9), QStringLiteral("Tea||cup|4||||||"));
}

// Refused and ignored drops: the box keeps its item.
TEST_F(WeegschaalTest, RefusedAndIgnoredDropsChangeNothing)
{
    const QString twee_meldingen = QStringLiteral("You have selected to many food items.\r\n"
                                                  "You can only drag and drop 1 food item per box.");
    const QString maaltijd = QStringLiteral("Food items from the 'consumption' screens cannot be compared.\r\n"
                                            "Select a food item from a database and drag it on one of the boxes (1 or 2).");
    const QString stuurteken = Regel({"Che\nese", "slice", "25", "125"});
    // vanBuiten is passed as the drop handler's third argument, which marks a text as coming from
    // outside the program.
    struct Geval {
        const char* wat;
        QString tekst;
        bool vanBuiten;
        QString melding; // empty: none
    } gevallen[] = {
        {"two food items", QStringLiteral("add-") + Kaas + Driekwart + Appel + Driekwart, false, twee_meldingen},
        {"two meal rows", QStringLiteral("kill-Bread\u00BD\u00BEButter\u00BD\u00BE"), false, twee_meldingen},
        {"one meal row", QStringLiteral("kill-Bread\u00BD\u00BE"), false, maaltijd},
        {"no known prefix", QStringLiteral("Apple\u00BDpiece\u00BD12\u00BD50\u00BD"), false, {}},
        {"plain text", QStringLiteral("hello"), true, {}},
        {"empty text", QString(), true, {}},
        {"outside record with a control character", QStringLiteral("PMITEM-") + stuurteken, true, {}},
        {"outside record without a name", QStringLiteral("add-") + Regel({" ", "slice", "25", "125"}) + Driekwart, true, {}},
        {"outside record not ended by a field", QStringLiteral("PMITEM-Apple\u00BDpiece\u00BD12"), true, {}},
    };
    // Box 1 holds the cheese first, so each case can show that a refused or ignored drop leaves it
    // in place.
    DV_tb_weegschaal* w = Open();
    w->Pic_drop_OLEDragDrop(1, QStringLiteral("add-") + Kaas + Driekwart, false);
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        // An expected message box is announced before the drop; the count check below catches a
        // box that is missing and one that was not expected.
        if (!g.melding.isEmpty()) meldingen.verwacht();
        const size_t voor = meldingen.boxen().size();
        w->Pic_drop_OLEDragDrop(1, g.tekst, g.vanBuiten);
        EXPECT_EQ(Box(w, 1), Kaas_Getoond);
        EXPECT_EQ(meldingen.boxen().size(), voor + (g.melding.isEmpty() ? 0 : 1));
        if (!g.melding.isEmpty()) {
            const test::Box& box = meldingen.boxen().back();
            EXPECT_EQ(box.tekst, g.melding);
            // Both refusal messages use the exclamation icon and the platform's default title.
            EXPECT_EQ(box.icoon, Icoon::Uitroep);
            EXPECT_EQ(box.titel, platform::Standaard_Titel());
        }
    }
}

// A drop through the widget: a text from another program passes the record
// check, our own lists' text is taken as it is. The source of a refused drop
// is told that nothing was done.
TEST_F(WeegschaalTest, DropsThroughTheBoxes)
{
    // Unlike the other tests, these drops go through Qt's drag-enter and drop events on the drop
    // widget, not through a direct call to the handler.
    DV_tb_weegschaal* w = Open();
    auto laat_vallen = [&](int box, const QString& tekst) {
        QMimeData data;
        data.setText(tekst);
        QWidget* vak = Kind<QWidget>(w, QStringLiteral("Pic_drop_%1").arg(box));
        QDragEnterEvent binnen(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // The drop widget must accept the drag-enter event before the drop event is sent.
        QApplication::sendEvent(vak, &binnen);
        EXPECT_TRUE(binnen.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vak, &drop);
        return std::pair(drop.isAccepted(), drop.dropAction());
    };
    // A tab inside the name fails the record check, so the drop is refused with Qt::IgnoreAction
    // and box 2 stays empty.
    EXPECT_EQ(laat_vallen(2, QStringLiteral("PMITEM-") + Regel({"Che\tese", "slice", "25"})),
              std::pair(false, Qt::IgnoreAction));
    EXPECT_EQ(Kind<QLineEdit>(w, QStringLiteral("txt_Voedingsmiddel_2"))->text(), QString());
    EXPECT_EQ(laat_vallen(2, QStringLiteral("PMITEM-") + Kaas), std::pair(true, Qt::CopyAction));
    EXPECT_EQ(Box(w, 2), Kaas_Getoond);
    // A drop on box 2 never fills box 1.
    EXPECT_EQ(Kind<QLineEdit>(w, QStringLiteral("txt_Voedingsmiddel_1"))->text(), QString());
}

TEST_F(WeegschaalTest, ACalculationThatOverflowsIsReportedWithItsBoxCode)
{
    DV_tb_weegschaal* w = Open();
    // Per 100 grams this would be 1e30 / 1e-30 × 100 = 1e62, a calculation that overflows.
    const QString te_groot = Regel({"Dust", "grain", "1e-30", "1e30"});
    for (int box : {1, 2}) {
        meldingen.verwacht();
        w->Pic_drop_OLEDragDrop(box, QStringLiteral("add-") + te_groot + Driekwart, false);
        ASSERT_EQ(meldingen.boxen().size(), static_cast<size_t>(box));
        // The code at the end of the message is the box number plus one: "#F16-2" for box 1 and
        // "#F16-3" for box 2.
        EXPECT_TRUE(meldingen.boxen().back().tekst.endsWith(QStringLiteral("#F16-%1").arg(box + 1)))
            << meldingen.boxen().back().tekst.toStdString();
        // What was filled before the error stays.
        EXPECT_EQ(Kind<QLineEdit>(w, QStringLiteral("txt_Voedingsmiddel_%1").arg(box))->text(), QStringLiteral("Dust"));
    }
}

TEST_F(WeegschaalTest, TabsShowTheirFramesInOnePlace)
{
    DV_tb_weegschaal* w = Open();
    // Opening sets Open_Weegschaal to 1 and leaves button 16 of the fake core pressed; closing
    // resets both below.
    EXPECT_EQ(Open_Weegschaal, 1);
    EXPECT_TRUE(core.knoppen_ingedrukt[16]);
    auto* tabs = Kind<QTabBar>(w, QStringLiteral("TabStrip"));
    const QStringList a{"Frame_1_1_a", "Frame_1_2_a", "Frame_2_1_a", "Frame_2_2_a"};
    const QStringList b{"Frame_1_1_b", "Frame_1_2_b", "Frame_2_1_b", "Frame_2_2_b"};
    auto zichtbaar = [&](const QStringList& namen) {
        QList<bool> uit;
        for (const QString& n : namen) uit << Kind<QGroupBox>(w, n)->isVisible();
        return uit;
    };
    const QList<bool> ja{true, true, true, true}, nee{false, false, false, false};
    // Tab 0 shows the four "a" frames, tab 1 the four "b" frames, and tab 2 only the help frame.
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(zichtbaar(a), ja);
    EXPECT_EQ(zichtbaar(b), nee);
    EXPECT_FALSE(Kind<QGroupBox>(w, QStringLiteral("Frame_hulp"))->isVisible());
    tabs->setCurrentIndex(1);
    EXPECT_EQ(zichtbaar(a), nee);
    EXPECT_EQ(zichtbaar(b), ja);
    EXPECT_FALSE(Kind<QGroupBox>(w, QStringLiteral("Frame_hulp"))->isVisible());
    tabs->setCurrentIndex(2);
    EXPECT_EQ(zichtbaar(a), nee);
    EXPECT_EQ(zichtbaar(b), nee);
    EXPECT_TRUE(Kind<QGroupBox>(w, QStringLiteral("Frame_hulp"))->isVisible());

    // Frames with the same number on the two tabs share one geometry, and the help frame starts
    // where the first "a" frame does.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Kind<QGroupBox>(w, b[i])->geometry(), Kind<QGroupBox>(w, a[i])->geometry()) << b[i].toStdString();
    EXPECT_EQ(Kind<QGroupBox>(w, QStringLiteral("Frame_hulp"))->pos(), Kind<QGroupBox>(w, a[0])->pos());

    // Closing forgets both items; the window opens again empty.
    w->Pic_drop_OLEDragDrop(1, QStringLiteral("add-") + Kaas, false);
    vensters().sluit(VensterId::Weegschaal);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Open_Weegschaal, 0);
    EXPECT_FALSE(core.knoppen_ingedrukt[16]);
    w = Open();
    // Nineteen separators join twenty empty fields: the reopened window keeps nothing of the
    // cheese dropped before the close.
    EXPECT_EQ(Box(w, 1), QStringLiteral("|||||||||||||||||||"));
}

// A name or a unit too long for its box shows its beginning, and comes up
// whole as the box's tooltip; one that fits has none, and a shorter item
// dropped after a long one takes the tip away. In English and in Dutch, at
// the window's size on a 1024 x 768 screen.
TEST_F(WeegschaalTest, ACutNameOrUnitShowsWholeAsItsTooltip)
{
    // Both the name and the unit are far longer than their boxes at this window size.
    const char* const naam = "Chicken breast fillet, grilled without its skin (Alaska style)";
    const char* const eenheid = "cup, chopped or diced (yield from 1 lb ready-to-cook chicken)";
    const QString lang = Regel({naam, eenheid, "140", "966", "231", "43", "3", "1.4", "0", "0.1", "1", ""});
    for (bool nederlands : {false, true}) {
        SCOPED_TRACE(nederlands ? "Dutch" : "English");
        if (nederlands) Vul_Nederlandse_Teksten();
        DV_tb_weegschaal* w = Open();
        auto* naam1 = Kind<QLineEdit>(w, QStringLiteral("txt_Voedingsmiddel_1"));
        auto* eenheid1 = Kind<QLineEdit>(w, QStringLiteral("var_1a(1)"));
        auto* naam2 = Kind<QLineEdit>(w, QStringLiteral("txt_Voedingsmiddel_2"));
        w->Pic_drop_OLEDragDrop(1, QStringLiteral("add-") + lang, false);
        w->Pic_drop_OLEDragDrop(2, QStringLiteral("add-") + Kaas, false);
        ASSERT_EQ(test::Afgesneden_Vakken(*w, {naam1, eenheid1}).size(), 2);
        EXPECT_EQ(naam1->text(), naam);
        // The cursor stays at 0, so the box shows the beginning of the name.
        EXPECT_EQ(naam1->cursorPosition(), 0);
        EXPECT_EQ(test::Tip_Op(naam1), QString::fromLatin1(naam));
        EXPECT_EQ(test::Tip_Op(eenheid1), QString::fromLatin1(eenheid));
        EXPECT_TRUE(test::Afgesneden_Vakken(*w, {naam2}).isEmpty());
        EXPECT_EQ(test::Tip_Op(naam2), QString());
        // A short item dropped on the same box takes both tooltips away.
        w->Pic_drop_OLEDragDrop(1, QStringLiteral("add-") + Kaas, false);
        EXPECT_EQ(test::Tip_Op(naam1), QString());
        EXPECT_EQ(test::Tip_Op(eenheid1), QString());
        // Closing and deleting the window lets the Dutch pass open a new window built with the
        // Dutch texts.
        vensters().sluit(VensterId::Weegschaal);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Every text fits in both languages, on every tab, with items of long
// values shown (the longest numbers of the standard databases, a weight of
// four digits); the value boxes show their values whole.
TEST_F(WeegschaalTest, TextsFitInBothLanguages)
{
    // The values are wide numbers, one item with a weight written with "," and one with a
    // four-digit weight, so that the value boxes are checked at their widest.
    const QString lang = Regel({"Cheese", "slice", "283,5", "12345", "2950", "123.4", "88.8", "99.9", "150", "2.5"});
    const QString langst =
        Regel({"Cheese", "slice", "9999", "19842", "12766", "1131.35", "289.29", "152.48", "101.59", "113.173"});
    for (bool nederlands : {false, true}) {
        if (nederlands) Vul_Nederlandse_Teksten();
        else Vul_Engelse_Teksten();
        DV_tb_weegschaal* w = Open();
        EXPECT_EQ(w->windowTitle(), nederlands ? QStringLiteral("Voedingsvergelijking") : QStringLiteral("Food comparison"));
        w->Pic_drop_OLEDragDrop(1, QStringLiteral("add-") + lang, false);
        w->Pic_drop_OLEDragDrop(2, QStringLiteral("add-") + langst, false);
        QList<const QLineEdit*> vakken;
        // Every per-unit and per-100-grams value box except index 1 is checked for cut-off text,
        // along with the labels, on each of the three tabs.
        for (int box : {1, 2})
            for (int i = 0; i < 9; ++i)
                for (const char* kant : {"a", "b"})
                    if (i != 1) vakken << Kind<QLineEdit>(w, QStringLiteral("var_%1%2(%3)").arg(box).arg(kant).arg(i));
        auto* tabs = Kind<QTabBar>(w, QStringLiteral("TabStrip"));
        for (int tab = 0; tab < 3; ++tab) {
            tabs->setCurrentIndex(tab);
            const QStringList cut = test::Afgesneden_Teksten(*w) + test::Afgesneden_Vakken(*w, vakken);
            EXPECT_TRUE(cut.isEmpty()) << (nederlands ? "Dutch" : "English") << " tab " << tab << ": "
                                       << cut.join(u'\n').toStdString();
        }
        vensters().sluit(VensterId::Weegschaal);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
} // namespace dv
