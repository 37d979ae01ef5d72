// Combining a meal into one item of the own list: the item made and the meal
// replaced, the refusals, an own list that cannot be written, the characters
// the name and unit boxes take, and where the focus goes after a Save.

#include "MaaltijdTest.h"

#include "../support/FakeVensters.h"
#include "../support/Invoerroutes.h"
#include "../support/Lijstcellen.h"
#include "../support/Echte_Boxen.h"
#include "../support/ScriptedMeldingen.h"
#include "../support/Tab.h"
#include "../support/Tekstpassing.h"
#include "../support/Toetsenbord.h"
#include "../support/Vollelijst.h"

#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Gebruikersbestanden.h"
#include "core/Mappen.h"
#include "core/Schermindeling.h"
#include "core/Totalen.h"
#include "core/Variabelen.h"
#include "meals/DV_tb_maaltijd.h"
#include "platform/Systeem.h"
#include "shell/DV_Core.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace dv {
namespace {

using platform::Icoon;
using test::Regel;
using test::Boter;
using test::Brood;
using test::Brood_DB;
using test::Koffie;
using test::MaaltijdTest;

// ---- Combining a meal -----------------------------------------------------------

class SamenstellenTest : public MaaltijdTest {
protected:
    // Each test starts with a user folder "Anna" under the home folder and its Databases folder
    // already made, so a Save has a place to write the own list.
    void SetUp() override
    {
        MaaltijdTest::SetUp();
        // The trailing slash matters: later paths are joined by plain concatenation, as in
        // Gebruikers_Map + "Anna/Databases/Custom.dat".
        Gebruikers_Map = QDir::homePath() + QStringLiteral("/My Users/");
        Gebruiker = QStringLiteral("Anna");
        Maak_Map(Gebruikers_Map + QStringLiteral("Anna/Databases/"));
    }
    // Sends one KeyPress per character, with that character as the event text, so the box's own
    // key handling decides what stays; setText would skip that handling.
    static void Typ(QLineEdit* box, const QString& tekst)
    {
        box->setFocus();
        for (QChar c : tekst) {
            // Key code 0 with only a text makes the event a plain typed character, with no
            // modifier.
            QKeyEvent druk(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &druk);
        }
    }
    // Fills the name box txt_nfo_8 and the unit box txt_nfo_7 and clicks Save. The default empty
    // unit leaves the unit box blank. setText lets characters that typing would drop, such as the
    // half sign in the refusals, still reach Save.
    static void Samenstellen(DV_tb_maaltijd* w, const QString& naam, const QString& eenheid = {})
    {
        Kind<QLineEdit>(w, QStringLiteral("txt_nfo_8"))->setText(naam);
        Kind<QLineEdit>(w, QStringLiteral("txt_nfo_7"))->setText(eenheid);
        Kind<QPushButton>(w, QStringLiteral("cmd_opslaan"))->click();
    }
    // Counts calls into the list side: populate_custom should be 1 after a compose that succeeds
    // and 0 after a refusal.
    test::FakeLijsten lijsten;
};

// Three lines, two of them Bread. The record's remarks count them as "2x Bread" and "1x Butter",
// and the morning list is replaced by that single record.
TEST_F(SamenstellenTest, TheMealBecomesOneItemOfTheOwnList)
{
    DV_data.Custom_list = {Koffie};
    DV_data.L_ochtend = {Brood, Boter, Brood};
    DV_tb_maaltijd* w = Open(VensterId::Vochtend);
    // Toolbar_2 starts composing, which disables the list until the Save finishes.
    Klik(w, "Toolbar_2");
    EXPECT_FALSE(Lijst(w)->isEnabled());

    // verwacht announces one expected message box, here the success box.
    meldingen.verwacht();
    // Spaces around the name and the unit are trimmed, so "  Breakfast " is saved as "Breakfast"
    // and " plate" as "plate".
    Samenstellen(w, QStringLiteral("  Breakfast "), QStringLiteral(" plate"));
    const QString record = Regel({"Breakfast", "plate", "80", "1000", "240", "6", "4", "7", "30", "0.410", "0",
                                  "2x Bread\r\n1x Butter\r\n"});
    EXPECT_EQ(DV_data.Custom_list, (QStringList{Koffie, record}));
    EXPECT_EQ(DV_data.L_ochtend, QStringList{record});
    EXPECT_EQ(lijsten.populate_custom, 1);
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_EQ(meldingen.boxen()[0].icoon, Icoon::Informatie);
    EXPECT_EQ(meldingen.boxen()[0].tekst,
              QStringLiteral("Breakfast has been saved in the 'own list' and saved in the moring consumption list."));
    // The single row shows position 1, count 1, name, unit, grams 80 and kcal 240, all taken from
    // the new record.
    EXPECT_EQ(Rijen(w), QStringList{"1|1|Breakfast|plate|80|240"});
    // Replacing the meal with its own combination does not mark the day changed.
    EXPECT_EQ(Dag_Gewijzigd, 0);
    EXPECT_TRUE(Kind<QLineEdit>(w, QStringLiteral("txt_nfo_8"))->text().isEmpty());
    EXPECT_TRUE(Lijst(w)->isEnabled());
    EXPECT_TRUE(Kind<QWidget>(w, QStringLiteral("Pic_SP"))->isHidden());

    // The file holds what the list holds.
    DV_data.Custom_list.clear();
    // Reloading from the file shows that Save wrote the list: Koffie first, then the new record
    // appended.
    Laad_Custom_List(Gebruikers_Map + QStringLiteral("Anna/Databases/Custom.dat"));
    EXPECT_EQ(DV_data.Custom_list, (QStringList{Koffie, record}));
}

// Each case fills all three meals alike and starts from an own list holding only "Lunch". After
// the refusal box, the own list, the populate count and the entered name must all be unchanged.
TEST_F(SamenstellenTest, RefusalsChangeNothing)
{
    // Evening texts come from Taal_Vavond. Entry 35 is set so the evening's too-few-items text can
    // be compared word for word.
    Taal_Vavond[35] = QStringLiteral("evening 35");
    struct Geval {
        VensterId venster;
        QStringList maaltijd;
        QString naam;
        QString eenheid;
        Icoon icoon;
        QString tekst;
    };
    const QString zelfde = Regel({"Lunch", "x"});
    // Three Bread lines are still one food and are refused like the evening's single Butter. A
    // name of only spaces counts as no name. " Lunch" clashes with the stored "Lunch" once
    // trimmed.
    const Geval gevallen[] = {
        {VensterId::Vochtend, {Brood, Brood, Brood}, "Meal", "", Icoon::Uitroep,
         "You need at least 2 food items.\r\nAdd more food items and try again."},
        {VensterId::Vavond, {Boter}, "Meal", "", Icoon::Uitroep,
         "evening 35\r\nAdd more food items and try again."},
        {VensterId::Vmiddag, {Brood, Boter}, "   ", "", Icoon::Uitroep,
         "Please enter a name for the new food item.\r\nEnter a name for the food item."},
        {VensterId::Vmiddag, {Brood, Boter}, "Meal", "1\u00BD", Icoon::Kritiek,
         "Some fields contain illegal characters.\r\nThe characters half and three-quarters can not be used.\r\n"
         "Remove the illegal characters and try again."},
        {VensterId::Vmiddag, {Brood, Boter}, " Lunch", "", Icoon::Kritiek,
         "The name for the food item already exists in the list.\r\n"
         "Please change the name of the food item and try again."},
    };
    for (const Geval& g : gevallen) {
        DV_data.Custom_list = {zelfde};
        DV_data.L_ochtend = DV_data.L_middag = DV_data.L_avond = g.maaltijd;
        DV_tb_maaltijd* w = Open(g.venster);
        meldingen.verwacht();
        Samenstellen(w, g.naam, g.eenheid);
        ASSERT_FALSE(meldingen.boxen().empty()) << g.tekst.toStdString();
        EXPECT_EQ(meldingen.boxen().back().icoon, g.icoon);
        EXPECT_EQ(meldingen.boxen().back().tekst, g.tekst);
        EXPECT_EQ(DV_data.Custom_list, QStringList{zelfde});
        EXPECT_EQ(lijsten.populate_custom, 0);
        EXPECT_EQ(Kind<QLineEdit>(w, QStringLiteral("txt_nfo_8"))->text(), g.naam);
        // Closing each window lets the next case open its window fresh.
        vensters().sluit(g.venster);
    }
    // Another case is another name.
    DV_data.L_ochtend = {Brood, Boter};
    // "lunch" differs from the stored "Lunch" only in case and is accepted, growing the own list
    // to two.
    DV_tb_maaltijd* w = Open(VensterId::Vochtend);
    meldingen.verwacht();
    Samenstellen(w, QStringLiteral("lunch"));
    EXPECT_EQ(DV_data.Custom_list.size(), 2);
}

TEST_F(SamenstellenTest, AnOwnListThatCannotBeWrittenLeavesTheMealAsItWas)
{
    // An own list a few bytes under its file's limit: the meal's item does
    // not fit.
    const QString pad = Gebruikers_Map + Gebruiker + QStringLiteral("/Databases/Custom.dat");
    // The Databases folder must exist before the nearly full file is written into it.
    QDir().mkpath(QFileInfo(pad).path());
    // Writes an own list that leaves too little room for one more record, and returns what the
    // list holds so it can be compared later.
    const QStringList vol = test::Schrijf_Bijna_Volle_Lijst(pad, QStringLiteral("Eigen"), 5);
    Laad_Custom_List(pad);
    DV_data.L_ochtend = {Brood, Boter};
    DV_tb_maaltijd* w = Open(VensterId::Vochtend);
    meldingen.verwacht();
    Samenstellen(w, QStringLiteral("Breakfast"));
    // Only the write's own error report appears; no success box follows it.
    ASSERT_EQ(meldingen.boxen().size(), 1u) << "the write's own report, no success";
    EXPECT_TRUE(meldingen.boxen()[0].tekst.endsWith(QStringLiteral("Tessvik CODE:#FF1-5")));
    // After the failed write the list in memory matches the file again. The meal keeps its two
    // lines and the name box keeps its text, so the user can try again.
    EXPECT_EQ(DV_data.Custom_list, vol) << "the list is what its file holds";
    // The file's first member still holds the old list in its written form.
    EXPECT_EQ(Lees_Record(pad, Lijst_Leden).leden.value(0), Lijst_Tekst(vol));
    EXPECT_EQ(DV_data.L_ochtend, (QStringList{Brood, Boter}));
    EXPECT_EQ(Kind<QLineEdit>(w, QStringLiteral("txt_nfo_8"))->text(), QStringLiteral("Breakfast"));
}

TEST_F(SamenstellenTest, NameAndUnitTakeOnlyCharactersTheFileCanHold)
{
    DV_tb_maaltijd* w = Open(VensterId::Vochtend);
    for (const char* naam : {"txt_nfo_8", "txt_nfo_7"}) {
        QLineEdit* box = Kind<QLineEdit>(w, QString::fromLatin1(naam));
        // é and € survive, while Ω and the CJK character are dropped: "Café €Ω中1" becomes "Café
        // €1" in both boxes.
        Typ(box, QStringLiteral("Caf\u00E9 \u20AC\u03A9\u4E2D1"));
        EXPECT_EQ(box->text(), QStringLiteral("Caf\u00E9 \u20AC1")) << naam;
    }
    // By every route, from any start and after an undo: no control character,
    // and "½" and "¾" come in (Save refuses them).
    test::Elke_Route(
        {{"txt_nfo_8", test::Vaksoort::Vrij, "1", 35}, {"txt_nfo_7", test::Vaksoort::Vrij, "1", 14}},
        [&](const char* naam) { return Kind<QWidget>(w, QString::fromLatin1(naam)); },
        [](QWidget* box) { qobject_cast<QLineEdit*>(box)->clear(); }, [](const char*, QWidget*) {});
}

// With the three meal windows open in the work area, a compose saved by
// keyboard (Tab to Save, Return, Return on the box that says it is done)
// leaves the focus in the window just composed, on its list, which holds the
// new item; no other meal window comes forward. So for each of the three.
TEST_F(SamenstellenTest, AfterSaveAndItsBoxTheFocusStaysInTheComposedWindow)
{
    // A real MDI area, registered as the work area so each meal window opens as one of its
    // subwindows.
    QMdiArea gebied;
    gebied.resize(1000, 700);
    Kindvenster::Zet_Werkgebied(&gebied);
    gebied.show();
    const VensterId ids[] = {VensterId::Vochtend, VensterId::Vmiddag, VensterId::Vavond};
    // One above the other, as the windows are arranged.
    const Scherm plaatsen[] = {Scherm::Vochtend, Scherm::Vmiddag, Scherm::Vavond};
    // Only the last value differs per window, 3300 apart: 0, 3300 and 6600.
    for (int i = 0; i < 3; ++i) Indeling(plaatsen[i]) = {7500, 3300, 0, 3300 * i};
    // Each meal has two different foods, so compose is allowed in each of them.
    DV_data.L_ochtend = DV_data.L_middag = DV_data.L_avond = {Brood, Boter};
    for (VensterId id : ids) Open(id);
    int n = 0;
    for (VensterId id : ids) {
        auto* w = dynamic_cast<DV_tb_maaltijd*>(vensters().venster(id));
        ASSERT_NE(w, nullptr);
        SCOPED_TRACE(w->objectName().toStdString());
        // Activating the area and then the subwindow makes this window the active one before its
        // compose, as a user's click would.
        QApplication::setActiveWindow(&gebied);
        gebied.setActiveSubWindow(w);
        Klik(w, "Toolbar_2");
        // Numbered names keep the three new items apart in the own list, which refuses a duplicate
        // name.
        const QString naam = QStringLiteral("Meal %1").arg(++n);
        Kind<QLineEdit>(w, QStringLiteral("txt_nfo_8"))->setText(naam);
        // Moves the focus by Tab to Save, so the first Return presses it.
        ASSERT_TRUE(test::Tab_Naar(Kind<QPushButton>(w, QStringLiteral("cmd_opslaan"))));
        // Lets real message boxes show and records their texts, unlike the scripted meldingen.
        test::Echte_Boxen boxen;
        // The first Return presses Save, which opens the done box; Dan checks that the box is
        // open; the second Return closes it.
        test::Toetsenbord()
            .Tik(Qt::Key_Return)
            .Dan([] { EXPECT_NE(test::Echte_Boxen::Open(), nullptr) << "the box that says it is done"; })
            .Tik(Qt::Key_Return)
            .Speel();
        // Delivers the events queued by closing the box before the focus is checked.
        QCoreApplication::processEvents();
        ASSERT_EQ(boxen.teksten.size(), 1);
        EXPECT_TRUE(boxen.teksten[0].startsWith(naam + QStringLiteral(" "))) << boxen.teksten[0].toStdString();
        EXPECT_TRUE(Kind<QWidget>(w, QStringLiteral("Pic_SP"))->isHidden());
        EXPECT_EQ(gebied.activeSubWindow(), w);
        QWidget* focus = QApplication::focusWidget();
        const QWidget* waar = focus;
        while (waar && !qobject_cast<const QMdiSubWindow*>(waar)) waar = waar->parentWidget();
        EXPECT_EQ(focus, Lijst(w)) << (focus ? focus->objectName().toStdString() : std::string("no focus")) << " in "
                                   << (waar ? waar->objectName().toStdString() : std::string("no meal window"));
        ASSERT_EQ(Lijst(w)->topLevelItemCount(), 1);
        EXPECT_EQ(Lijst(w)->topLevelItem(0)->text(2), naam);
    }
    for (VensterId id : ids) vensters().sluit(id);
    // Closed windows are deleted later. Flushing DeferredDelete removes them while the area they
    // live in still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Unregisters the area on the stack, so later tests do not open windows into a destroyed
    // widget.
    Kindvenster::Zet_Werkgebied(nullptr);
}

} // namespace
} // namespace dv
