// A meal window's portions: plus and minus by button and keypad, the
// selection extended by Shift and an arrow, the first key of a list without a
// selection, Delete of the selected names, and fifty lines as the limit of a
// portion more and of a drop.

#include "MaaltijdTest.h"

#include "../support/Daglijsttoetsen.h"
#include "../support/FakeVensters.h"
#include "../support/Lijstcellen.h"
#include "../support/ScriptedMeldingen.h"
#include "../support/Tekstpassing.h"

#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Schermindeling.h"
#include "core/Totalen.h"
#include "core/Variabelen.h"
#include "meals/DV_tb_maaltijd.h"
#include "platform/Systeem.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QTreeWidget>
#include <QtTest/QTest>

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

// ---- Portions --------------------------------------------------------------------

TEST_F(MaaltijdTest, PlusCopiesTheFirstLineOfTheNameAndMinusTakesTheLast)
{
    DV_data.L_ochtend = {Brood_DB, Boter, Brood};
    DV_tb_maaltijd* w = Open(VensterId::Vochtend);
    ASSERT_EQ(Rijen(w).size(), 3);

    Kies_Rij(w, 2); // the own-list bread
    Klik(w, "Toolbar_control_1");
    EXPECT_EQ(DV_data.L_ochtend, (QStringList{Brood_DB, Boter, Brood, Brood_DB}));
    EXPECT_EQ(Selectie_Ochtend, QStringLiteral("Bread"));
    EXPECT_EQ(Dag_Gewijzigd, 1);
    EXPECT_TRUE(core.knoppen[4]);
    EXPECT_EQ(Kind<QLineEdit>(w, QStringLiteral("var(0)"))->text(), QStringLiteral("1350"));

    // The keypad's minus takes the last bread line; the main keyboard's plus does nothing.
    Toets(w, Qt::Key_Minus, Qt::KeypadModifier | Qt::ShiftModifier);
    EXPECT_EQ(DV_data.L_ochtend, (QStringList{Brood_DB, Boter, Brood}));
    Toets(w, Qt::Key_Plus);
    EXPECT_EQ(DV_data.L_ochtend.size(), 3);
    Toets(w, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(DV_data.L_ochtend.size(), 4);
    EXPECT_EQ(Kind<QLineEdit>(w, QStringLiteral("var(0)"))->text(), QStringLiteral("1350"));

    // The last portion of a row takes the row away.
    Kies_Rij(w, 1);
    Klik(w, "Toolbar_control_2");
    EXPECT_EQ(Rijen(w), (QStringList{"1|2|Bread|slice|70|168", "2|1|Bread|slice|35|84"}));
    EXPECT_EQ(Kind<QLineEdit>(w, QStringLiteral("var(0)"))->text(), QStringLiteral("1050"));
}

// The keys select several rows, as a drag and a removal of rows need.
TEST_F(MaaltijdTest, ShiftAndAnArrowKeyExtendTheSelection)
{
    DV_data.L_ochtend = {Koffie, Brood, Boter};
    Selectie_Ochtend = QStringLiteral("Coffee");
    DV_tb_maaltijd* w = Open(VensterId::Vochtend);
    QTreeWidget* lv = Lijst(w);
    lv->setFocus();
    Toets(w, Qt::Key_Down);
    EXPECT_EQ(lv->currentItem(), lv->topLevelItem(1));
    Toets(w, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(lv->currentItem(), lv->topLevelItem(2));
    EXPECT_EQ(lv->selectedItems(), (QList<QTreeWidgetItem*>{lv->topLevelItem(1), lv->topLevelItem(2)}));
    EXPECT_EQ(lv->columnWidth(0), 0);
}

// Tab into a meal list with lines and none selected: the first Down, Up or
// Space, also with Shift or Ctrl, chooses line 1 (Qt went on to line 2, with
// Shift chose lines 1 and 2, and in a meal of one line did nothing on Down or
// Up), and the list's keys then act on it: Enter changes nothing, the keypad's
// + and - add and take a portion of it, Delete removes it with no question;
// in each window, with one line and with several.
// The names of a meal's lines, in order.
std::string Namen(const QStringList& regels)
{
    QStringList namen;
    for (const QString& regel : regels) namen << regel.section(QChar(0x00BD), 0, 0);
    return namen.join(u' ').toStdString();
}

TEST_F(MaaltijdTest, TheFirstKeyInAListWithoutASelectionChoosesLineOne)
{
    QMdiArea gebied;
    gebied.resize(1000, 700);
    Kindvenster::Zet_Werkgebied(&gebied);
    gebied.show();
    const struct {
        Qt::Key toets;
        Qt::KeyboardModifiers mod;
        const char* naam;
    } toetsen[] = {
        {Qt::Key_Down, Qt::NoModifier, "Down"},
        {Qt::Key_Up, Qt::NoModifier, "Up"},
        {Qt::Key_Space, Qt::NoModifier, "Space"},
        {Qt::Key_Down, Qt::ShiftModifier, "Shift+Down"},
        {Qt::Key_Down, Qt::ControlModifier, "Ctrl+Down"},
    };
    const QStringList maaltijden[] = {{Koffie}, {Koffie, Brood, Boter, Brood}};
    for (VensterId id : {VensterId::Vochtend, VensterId::Vmiddag, VensterId::Vavond})
        for (const QStringList& maaltijd : maaltijden)
            for (const auto& t : toetsen) {
                DV_data.L_ochtend = DV_data.L_middag = DV_data.L_avond = maaltijd;
                Selectie_Ochtend = Selectie_Middag = Selectie_Avond = QString();
                QStringList& lijst = id == VensterId::Vochtend  ? DV_data.L_ochtend
                                     : id == VensterId::Vmiddag ? DV_data.L_middag
                                                                : DV_data.L_avond;
                DV_tb_maaltijd* w = Open(id);
                ASSERT_NE(w, nullptr);
                SCOPED_TRACE(w->objectName().toStdString() + " " + t.naam + ", " + std::to_string(maaltijd.size()) +
                             " lines");
                QApplication::setActiveWindow(&gebied);
                gebied.setActiveSubWindow(w);
                QTreeWidget* lv = Lijst(w);
                ASSERT_TRUE(test::Tab_Naar(lv));
                ASSERT_TRUE(lv->selectedItems().isEmpty());
                Dag_Gewijzigd = 0;

                QTest::keyClick(lv, t.toets, t.mod);
                EXPECT_EQ(test::Gekozen_Rijen(lv), QList<int>{0});
                EXPECT_EQ(lv->currentItem(), lv->topLevelItem(0));
                for (Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter})
                    QTest::keyClick(lv, enter, enter == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
                EXPECT_EQ(Namen(lijst), Namen(maaltijd));
                EXPECT_EQ(Dag_Gewijzigd, 0);
                EXPECT_EQ(test::Gekozen_Rijen(lv), QList<int>{0});
                EXPECT_EQ(QApplication::focusWidget(), lv);

                QTest::keyClick(lv, Qt::Key_Plus, Qt::KeypadModifier);
                EXPECT_EQ(Namen(lijst), Namen(QStringList(maaltijd) << Koffie));
                EXPECT_EQ(test::Gekozen_Rijen(lv), QList<int>{0});
                QTest::keyClick(lv, Qt::Key_Minus, Qt::KeypadModifier);
                EXPECT_EQ(Namen(lijst), Namen(maaltijd));
                EXPECT_EQ(Dag_Gewijzigd, 1);
                QTest::keyClick(lv, Qt::Key_Delete);
                EXPECT_EQ(Namen(lijst), Namen(maaltijd.mid(1)));
                EXPECT_EQ(lv->topLevelItemCount(), maaltijd.size() == 1 ? 0 : 2);

                vensters().sluit(id);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
    Kindvenster::Zet_Werkgebied(nullptr);
}

TEST_F(MaaltijdTest, DeleteRemovesEveryLineOfTheSelectedNamesAndAnEmptiedMealRefreshesTheSummary)
{
    test::FakeDaguittreksel uittreksel;
    DV_data.L_avond = {Brood, Boter, Brood_DB, Koffie, Boter};
    DV_tb_maaltijd* w = Open(VensterId::Vavond);
    const int refreshes = uittreksel.refreshes;

    Kies_Rij(w, 0);
    Lijst(w)->topLevelItem(1)->setSelected(true);
    Toets(w, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(DV_data.L_avond, (QStringList{Koffie}));
    EXPECT_EQ(uittreksel.refreshes, refreshes + 1);

    Toets(w, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    Klik(w, "Toolbar_control_4");
    EXPECT_TRUE(DV_data.L_avond.isEmpty());
    EXPECT_EQ(Lijst(w)->topLevelItemCount(), 0);
    EXPECT_EQ(uittreksel.refreshes, refreshes + 2) << "the emptied meal leaves the summary's list";
    EXPECT_EQ(Kind<QLineEdit>(w, QStringLiteral("var(1)"))->text(), QStringLiteral("0"));
}

TEST_F(MaaltijdTest, FiftyLinesIsTheLimitOfAPortionMoreAndOfADrop)
{
    DV_data.L_middag = QStringList(48, Koffie) << Brood;
    DV_tb_maaltijd* w = Open(VensterId::Vmiddag);
    Kies_Rij(w, 1);
    Klik(w, "Toolbar_control_1");
    EXPECT_EQ(DV_data.L_middag.size(), 50);

    Dag_Gewijzigd = 0;
    core.knoppen.clear();
    meldingen.verwacht().verwacht();
    Klik(w, "Toolbar_control_1");
    w->LV_consumpties_OLEDragDrop(QStringLiteral("add-") + Boter + QStringLiteral("\u00BE"), false);
    EXPECT_EQ(DV_data.L_middag.size(), 50);
    EXPECT_EQ(Dag_Gewijzigd, 0);
    EXPECT_TRUE(core.knoppen.empty());
    const QString tekst = Melding({"You can not add more food items.",
                                   "You have reached the maximum of 50 food items in the afternoon.", "",
                                   "You have to remove some food items and try again."});
    ASSERT_EQ(meldingen.boxen().size(), 2u);
    for (const test::Box& box : meldingen.boxen()) {
        EXPECT_EQ(box.icoon, Icoon::Kritiek);
        EXPECT_EQ(box.tekst, tekst);
    }
}

} // namespace
} // namespace dv
