// The three meal windows, driven through their real widgets, and their texts
// whole in both languages.

#include "../support/FakeVensters.h"
#include "../support/Lijstcellen.h"
#include "../support/ScriptedMeldingen.h"
#include "../support/Tekstpassing.h"

#include "core/DV_data.h"
#include "core/Declarations_language_creation.h"
#include "core/Declarations_language_vars.h"
#include "core/Gebruikersbestanden.h"
#include "core/Mappen.h"
#include "core/Schermindeling.h"
#include "core/Totalen.h"
#include "core/Variabelen.h"
#include "meals/DV_tb_maaltijd.h"
#include "meals/Registreer.h"
#include "platform/Systeem.h"
#include "platform/Twips.h"
#include "shell/DV_Core.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMimeData>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace dv {
namespace {

using platform::Icoon;
using test::Regel;

const QString Brood = Regel({"Bread", "slice", "35", "350", "84", "3", "1", "0.5", "15", "0.2", "1", ""});
const QString Brood_DB = Regel({"Bread", "slice", "35", "350", "84", "3", "1", "0.5", "15", "0.2", "1", "", "Bakery.dat"});
const QString Boter = Regel({"Butter", "knob", "10", "300", "72", "0", "2", "6", "0", "0.01", "2", ""});
const QString Koffie = Regel({"Coffee", "cup", "150", "10", "2.4", "0.3", "0", "0", "0.4", "0.005", "4", ""});

class MaaltijdTest : public testing::Test {
protected:
    void SetUp() override
    {
        Vul_Engelse_Teksten();
        platform::systeem().decimaalTeken = [] { return QStringLiteral("."); };
        Decimaal_Teken_Start = QStringLiteral(".");
        Max_Consumpties = 50;
        Gram_Oz_Factor = 0.035273962f;
        Settings[SettingsLid::Gewichtseenheid] = QStringLiteral("0");
        Settings[SettingsLid::Maatsysteem] = QStringLiteral("0");
        Profiel[ProfielLid::Priority] = QStringLiteral("1");
        for (Scherm s : {Scherm::Vochtend, Scherm::Vmiddag, Scherm::Vavond}) Indeling(s) = {7500, 5400, 0, 0};
        Registreer_Meals();
    }
    void TearDown() override
    {
        for (VensterId id : {VensterId::Vochtend, VensterId::Vmiddag, VensterId::Vavond}) vensters().sluit(id);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static DV_tb_maaltijd* Open(VensterId id)
    {
        vensters().toon(id);
        return dynamic_cast<DV_tb_maaltijd*>(vensters().venster(id));
    }
    static QTreeWidget* Lijst(DV_tb_maaltijd* w) { return w->findChild<QTreeWidget*>(QStringLiteral("LV_consumpties")); }
    template <class T>
    static T* Kind(DV_tb_maaltijd* w, const QString& naam)
    {
        return w->findChild<T*>(naam);
    }
    static void Klik(DV_tb_maaltijd* w, const char* knop)
    {
        Kind<QToolButton>(w, QString::fromLatin1(knop))->click();
    }
    static void Toets(DV_tb_maaltijd* w, int toets, Qt::KeyboardModifiers mod = Qt::NoModifier,
                      const QString& tekst = {})
    {
        QKeyEvent druk(QEvent::KeyPress, toets, mod, tekst);
        QApplication::sendEvent(Lijst(w), &druk);
    }
    // The rows as "count name unit weight nutrient".
    static QStringList Rijen(DV_tb_maaltijd* w)
    {
        QStringList rijen;
        QTreeWidget* lv = Lijst(w);
        for (int r = 0; r < lv->topLevelItemCount(); ++r) {
            QStringList cellen;
            for (int k = 0; k < lv->columnCount(); ++k) cellen << lv->topLevelItem(r)->text(k);
            rijen << cellen.join(u'|');
        }
        return rijen;
    }
    static void Kies_Rij(DV_tb_maaltijd* w, int rij)
    {
        QTreeWidget* lv = Lijst(w);
        lv->clearSelection();
        lv->setCurrentItem(lv->topLevelItem(rij));
        w->LV_consumpties_Click();
    }
    // Drops `tekst` on the list as another program does (no source in this
    // program, Copy or Move offered, Move proposed): whether the drop was
    // accepted, and the action it answers the source with.
    static std::pair<bool, Qt::DropAction> Laat_Vallen(DV_tb_maaltijd* w, const QString& tekst)
    {
        QWidget* doel = Lijst(w)->viewport();
        const QPoint plek(10, 10);
        QMimeData data;
        data.setText(tekst);
        const Qt::DropActions beide = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent binnen(plek, beide, &data, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(doel, &binnen);
        QDragMoveEvent over(plek, beide, &data, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(doel, &over);
        QDropEvent drop(QPointF(plek), beide, &data, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(doel, &drop);
        return {drop.isAccepted(), drop.dropAction()};
    }
    static QString Melding(std::initializer_list<QString> teksten, const char* tussen = "\r\n")
    {
        QStringList delen(teksten);
        return delen.join(QString::fromLatin1(tussen));
    }

    test::FakeCore core;
    test::ScriptedMeldingen meldingen;
};

// ---- The list --------------------------------------------------------------------

TEST_F(MaaltijdTest, EqualLinesFoldIntoOneRowInTheOrderTheyFirstCame)
{
    DV_data.L_gegevens = QStringList(Daggegevens::Aantal, QString());
    DV_data.L_gegevens[Daggegevens::Weekdag] = QStringLiteral("Sunday");
    DV_data.L_ochtend = {Brood, Boter, Brood, Brood, Brood_DB};
    Selectie_Ochtend = QStringLiteral("Bread");
    DV_tb_maaltijd* w = Open(VensterId::Vochtend);

    EXPECT_EQ(w->windowTitle(), QStringLiteral("Morning consumptions Sunday "));
    EXPECT_EQ(Rijen(w), (QStringList{"1|3|Bread|slice|105|252", "2|1|Butter|knob|10|72", "3|1|Bread|slice|35|84"}));
    EXPECT_EQ(DV_data.Dupe_list, (QStringList{Brood, Boter, Brood_DB}));
    EXPECT_EQ(DV_data.Dupe_list_teller, (QStringList{"3", "1", "1"}));
    // Both rows of the remembered name are selected again.
    QTreeWidget* lv = Lijst(w);
    EXPECT_TRUE(lv->topLevelItem(0)->isSelected());
    EXPECT_FALSE(lv->topLevelItem(1)->isSelected());
    EXPECT_TRUE(lv->topLevelItem(2)->isSelected());
    EXPECT_EQ(lv->headerItem()->text(1), QStringLiteral(" X "));
    EXPECT_EQ(lv->columnWidth(0), 0);
    EXPECT_GT(lv->columnWidth(2), lv->columnWidth(1));
    // The totals of the meal fill the info panel and the status bar.
    EXPECT_EQ(Kind<QLabel>(w, QStringLiteral("lbl_nfo_1"))->text(), QStringLiteral(": 1700 Kj/408 Kcal"));
    EXPECT_EQ(Kind<QLineEdit>(w, QStringLiteral("var(7)"))->text(), QStringLiteral("150"));
    EXPECT_EQ(Kind<QLabel>(w, QStringLiteral("StatusBar_1"))->text(), QStringLiteral("Morning"));
}

TEST_F(MaaltijdTest, WeightAndPriorityColumnsFollowTheSettings)
{
    struct Geval {
        VensterId venster;
        const char* eenheid;
        const char* prioriteit;
        QString regel;
        int portie;
        QStringList koppen;
        QString gewicht;
        QString stof;
    };
    const QString zwaar = Regel({"Soup", "bowl", "150", "500", "45.5", "7", "1", "2", "20", "1", "0", ""});
    const QString licht = Regel({"Jam", "spoon", "12,5", "100", "24", "0", "0", "0", "6", "0", "1", ""});
    const Geval gevallen[] = {
        {VensterId::Vochtend, "0", "1", zwaar, 2, {"Gram", "Kcal"}, "300", "91"},
        {VensterId::Vmiddag, "1", "1", zwaar, 2, {"oz:", "Kcal"}, "10.6", "91"},
        {VensterId::Vavond, "0", "5", zwaar, 1, {"Gram", "Prt."}, "150", "7"},
        {VensterId::Vochtend, "0", "4", licht, 3, {"Gram", "Carbs."}, "37.5", "18"},
        {VensterId::Vmiddag, "0", "0", zwaar, 1, {"Gram", "Kj "}, "150", "500"},
        // No setting: no column.
        {VensterId::Vavond, "7", "", licht, 1, {}, "", ""},
    };
    for (const Geval& g : gevallen) {
        Settings[SettingsLid::Gewichtseenheid] = QString::fromLatin1(g.eenheid);
        Profiel[ProfielLid::Priority] = QString::fromLatin1(g.prioriteit);
        DV_data.L_ochtend = DV_data.L_middag = DV_data.L_avond = QStringList(g.portie, g.regel);
        DV_tb_maaltijd* w = Open(g.venster);
        QTreeWidget* lv = Lijst(w);
        ASSERT_EQ(lv->columnCount(), 4 + g.koppen.size()) << g.eenheid << g.prioriteit;
        for (int k = 0; k < g.koppen.size(); ++k) {
            EXPECT_EQ(lv->headerItem()->text(4 + k), g.koppen[k]) << g.eenheid << g.prioriteit;
            EXPECT_EQ(lv->topLevelItem(0)->text(4 + k), k == 0 && g.eenheid != QLatin1String("7") ? g.gewicht : g.stof)
                << g.eenheid << g.prioriteit;
        }
        vensters().sluit(g.venster);
    }
}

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

TEST_F(MaaltijdTest, ADropIsTestedOnceAndTheEveningUsesItsOwnLimitTexts)
{
    Taal_Vavond[47] = QStringLiteral("evening 47");
    DV_data.L_avond = QStringList(45, Koffie);
    DV_tb_maaltijd* w = Open(VensterId::Vavond);
    QString tien = QStringLiteral("add-");
    for (int i = 0; i < 10; ++i) tien += Boter + QStringLiteral("\u00BE");
    w->LV_consumpties_OLEDragDrop(tien, false);
    EXPECT_EQ(DV_data.L_avond.size(), 55);
    meldingen.verwacht();
    w->LV_consumpties_OLEDragDrop(tien, false);
    EXPECT_EQ(DV_data.L_avond.size(), 55);
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_TRUE(meldingen.boxen()[0].tekst.startsWith(QStringLiteral("evening 47\r\n")));
}

TEST_F(MaaltijdTest, ADropFromAnotherProgramCarriesAtMostTenRecordsAndStaysWithinTheLimit)
{
    const auto records = [](int n) {
        QString tekst = QStringLiteral("add-");
        for (int i = 0; i < n; ++i) tekst += Boter + QStringLiteral("\u00BE");
        return tekst;
    };
    const QString limiet = Melding({"You can not add more food items.",
                                    "You have reached the maximum of 50 food items in the morning.", "",
                                    "You have to remove some food items and try again."});
    const QString teVeel = QStringLiteral("You can not drop more than 10 food items at the same time.");
    struct Geval {
        const char* wat;
        int regels;  // lines of the meal before the drop
        int records; // records of the drop
        bool genomen;
        QString melding;
        Icoon icoon;
    };
    const Geval gevallen[] = {
        {"ten records", 0, 10, true, {}, Icoon::Geen},
        {"eleven records", 0, 11, false, teVeel, Icoon::Uitroep},
        {"sixty records", 0, 60, false, teVeel, Icoon::Uitroep},
        {"two thousand records", 0, 2000, false, teVeel, Icoon::Uitroep},
        {"up to the limit", 40, 10, true, {}, Icoon::Geen},
        {"past the limit", 41, 10, false, limiet, Icoon::Kritiek},
        {"eleven records on a meal of 45 lines", 45, 11, false, teVeel, Icoon::Uitroep},
        {"eleven records on a full meal", 50, 11, false, limiet, Icoon::Kritiek},
    };
    DV_tb_maaltijd* w = Open(VensterId::Vochtend);
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        DV_data.L_ochtend = QStringList(g.regels, Koffie);
        Dag_Gewijzigd = 0;
        const std::size_t voor = meldingen.boxen().size();
        if (!g.genomen) meldingen.verwacht();
        EXPECT_EQ(w->LV_consumpties_OLEDragDrop(records(g.records), true), g.genomen);
        EXPECT_EQ(DV_data.L_ochtend.size(), g.regels + (g.genomen ? g.records : 0));
        EXPECT_EQ(Dag_Gewijzigd, g.genomen ? 1 : 0);
        ASSERT_EQ(meldingen.boxen().size(), voor + (g.genomen ? 0 : 1));
        if (!g.genomen) {
            EXPECT_EQ(meldingen.boxen().back().icoon, g.icoon);
            EXPECT_EQ(meldingen.boxen().back().tekst, g.melding);
        }
    }
    // The lists window's own drop is tested once, as before.
    DV_data.L_ochtend = QStringList(45, Koffie);
    w->LV_consumpties_OLEDragDrop(records(10), false);
    EXPECT_EQ(DV_data.L_ochtend.size(), 55);
}

TEST_F(MaaltijdTest, EachMealRefusesADropWithItsOwnMessagesInBothLanguages)
{
    QString elf = QStringLiteral("add-");
    for (int i = 0; i < 11; ++i) elf += Boter + QStringLiteral("\u00BE");
    const QString slecht = QStringLiteral("PMITEM-") + Regel({"Evil", "1e309"});
    const struct {
        bool nederlands;
        const char* teVeel;
        const char* geweigerd;
    } talen[] = {{false, "You can not drop more than 10 food items at the same time.",
                  "The dropped food item can not be added: its data is incomplete or not valid."},
                 {true, "U kunt niet meer dan 10 voedingsmiddelen tegelijk neerzetten.",
                  "Het neergezette voedingsmiddel kan niet worden toegevoegd: de gegevens zijn onvolledig of "
                  "ongeldig."}};
    for (const auto& taal : talen) {
        if (taal.nederlands) Vul_Nederlandse_Teksten();
        for (VensterId id : {VensterId::Vochtend, VensterId::Vmiddag, VensterId::Vavond}) {
            DV_tb_maaltijd* w = Open(id);
            SCOPED_TRACE(w->objectName().toStdString() + (taal.nederlands ? " Dutch" : " English"));
            const std::size_t voor = meldingen.boxen().size();
            meldingen.verwacht().verwacht();
            EXPECT_FALSE(w->LV_consumpties_OLEDragDrop(elf, true));
            EXPECT_FALSE(w->LV_consumpties_OLEDragDrop(slecht, true));
            ASSERT_EQ(meldingen.boxen().size(), voor + 2);
            EXPECT_EQ(meldingen.boxen()[voor].tekst, QString::fromUtf8(taal.teVeel));
            EXPECT_EQ(meldingen.boxen()[voor + 1].tekst, QString::fromUtf8(taal.geweigerd));
            vensters().sluit(id);
        }
    }
    EXPECT_TRUE(DV_data.L_ochtend.isEmpty() && DV_data.L_middag.isEmpty() && DV_data.L_avond.isEmpty());
}

// ---- Drops -------------------------------------------------------------------

// Another program's drag that offers Copy and Move and proposes Move (as a
// text editor or a file manager does with the Shift key): the list always
// answers Copy, so the source never deletes what was dragged, and a drop the
// meal refuses is not accepted at all and answers no action.
TEST_F(MaaltijdTest, ADropFromAnotherProgramIsACopyAndARefusedOneIsIgnored)
{
    QString elf = QStringLiteral("add-");
    for (int i = 0; i < 11; ++i) elf += Boter + QStringLiteral("\u00BE");
    struct Geval {
        const char* wat;
        QString tekst;
        int regels; // lines of the meal before the drop
        bool genomen;
        bool melding; // refused with a box
    };
    const Geval gevallen[] = {
        {"a good record", QStringLiteral("add-") + Brood + QStringLiteral("\u00BE"), 0, true, false},
        {"a calorie program item", QStringLiteral("PMITEM-") + Koffie, 0, true, false},
        {"a record that is no record", QStringLiteral("add-Bad\r\n\u00BD\u00BE"), 0, false, true},
        {"a text of no kind of ours", QStringLiteral("Shopping list"), 0, false, false},
        {"a move from another program", QStringLiteral("kill-Coffee\u00BD\u00BE"), 0, false, false},
        {"eleven records", elf, 0, false, true},
        {"a full meal", QStringLiteral("add-") + Brood + QStringLiteral("\u00BE"), 50, false, true},
    };
    DV_tb_maaltijd* w = Open(VensterId::Vochtend);
    QWidget* doel = Lijst(w)->viewport();
    const QPoint plek(10, 10);
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        DV_data.L_ochtend = QStringList(g.regels, Koffie);
        const std::size_t voor = meldingen.boxen().size();
        if (g.melding) meldingen.verwacht();
        QMimeData data;
        data.setText(g.tekst);
        const Qt::DropActions beide = Qt::CopyAction | Qt::MoveAction;

        QDragEnterEvent binnen(plek, beide, &data, Qt::LeftButton, Qt::ShiftModifier);
        ASSERT_EQ(binnen.proposedAction(), Qt::MoveAction);
        QApplication::sendEvent(doel, &binnen);
        EXPECT_TRUE(binnen.isAccepted());
        EXPECT_EQ(binnen.dropAction(), Qt::CopyAction);

        QDragMoveEvent over(plek, beide, &data, Qt::LeftButton, Qt::ShiftModifier);
        ASSERT_EQ(over.proposedAction(), Qt::MoveAction);
        QApplication::sendEvent(doel, &over);
        EXPECT_TRUE(over.isAccepted());
        EXPECT_EQ(over.dropAction(), Qt::CopyAction);

        QDropEvent drop(QPointF(plek), beide, &data, Qt::LeftButton, Qt::ShiftModifier);
        ASSERT_EQ(drop.proposedAction(), Qt::MoveAction);
        QApplication::sendEvent(doel, &drop);
        EXPECT_EQ(drop.isAccepted(), g.genomen);
        // The source hears "copied" of a drop taken, "nothing done" of one refused.
        EXPECT_EQ(drop.dropAction(), g.genomen ? Qt::CopyAction : Qt::IgnoreAction);
        EXPECT_EQ(DV_data.L_ochtend.size(), g.regels + (g.genomen ? 1 : 0));
        EXPECT_EQ(meldingen.boxen().size(), voor + (g.melding ? 1 : 0));
    }

    // A drag that may only be moved is not taken.
    QMimeData data;
    data.setText(QStringLiteral("add-") + Brood + QStringLiteral("\u00BE"));
    QDragEnterEvent alleenVerplaatsen(plek, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(doel, &alleenVerplaatsen);
    EXPECT_FALSE(alleenVerplaatsen.isAccepted());
}


TEST_F(MaaltijdTest, EachDroppedTextIsHandledByTheOnePrefixItBeginsWith)
{
    const QString E = QStringLiteral("\u00BE");
    const QString pm = Regel({"PMITEM-Cake", "piece", "80", "1200", "286", "4", "6", "8", "35", "0.3", "3", ""});
    struct Geval {
        const char* wat;
        QString tekst;
        bool vanBuiten;
        QStringList erbij;
        bool geweigerd = false; // refused with a box
    };
    const Geval gevallen[] = {
        {"two records, a rest without its end", QStringLiteral("add-") + Brood + E + Boter + E + Koffie, false,
         {Brood, Boter}},
        {"a record named like a calorie program item", QStringLiteral("add-") + pm + E, false, {pm}},
        {"a record named like a move", QStringLiteral("add-kill-") + Koffie + E, false,
         {QStringLiteral("kill-") + Koffie}},
        {"an outside record list with one bad record", QStringLiteral("add-") + Brood + E + QStringLiteral("Bad\r\n\u00BD") + E,
         true, {}, true},
        {"good outside records", QStringLiteral("add-") + Brood + E + Boter + E, true, {Brood, Boter}},
        {"a calorie program item", QStringLiteral("PMITEM-") + Koffie, true,
         {Koffie + QStringLiteral("Pondimo.exe\u00BD")}},
        {"a calorie program item that is no record", QStringLiteral("PMITEM-Cake") + E + QStringLiteral("\u00BD"), true, {},
         true},
        {"a move from another program", QStringLiteral("kill-Coffee\u00BD") + E, true, {}},
        {"no known kind", QStringLiteral("Add-") + Brood + E, false, {}},
    };
    DV_tb_maaltijd* w = Open(VensterId::Vochtend);
    Sleep_Dagdeel = 2;
    DV_data.L_middag = {Koffie};
    for (const Geval& g : gevallen) {
        DV_data.L_ochtend = {Koffie};
        Dag_Gewijzigd = 0;
        if (g.geweigerd) meldingen.verwacht();
        w->LV_consumpties_OLEDragDrop(g.tekst, g.vanBuiten);
        EXPECT_EQ(DV_data.L_ochtend, QStringList{Koffie} + g.erbij) << g.wat;
        EXPECT_EQ(DV_data.L_middag, QStringList{Koffie}) << g.wat;
        // Only a drop that adds something changes the day.
        EXPECT_EQ(Dag_Gewijzigd, g.erbij.isEmpty() ? 0 : 1) << g.wat;
        // The last row is selected after every drop that adds.
        QTreeWidget* lv = Lijst(w);
        if (!g.erbij.isEmpty()) {
            EXPECT_TRUE(lv->topLevelItem(lv->topLevelItemCount() - 1)->isSelected()) << g.wat;
        }
    }
}

// Texts dropped from another program, through the list's real drop events: a
// text of no kind, a record list with one bad record and a calorie program
// item that is no record add nothing and leave everything as it was (the day
// unchanged, Save off, the rows and the selection); a good record is taken and
// marks the day changed. A move of rows that moves no line is refused the same.
TEST_F(MaaltijdTest, OnlyADropThatAddsSomethingChangesTheDay)
{
    DV_data.L_ochtend = {Koffie, Brood};
    DV_data.L_middag = {Boter};
    Selectie_Ochtend = QStringLiteral("Coffee");
    DV_tb_maaltijd* w = Open(VensterId::Vochtend);
    QTreeWidget* lv = Lijst(w);
    const QStringList rijen = Rijen(w);
    const QString E = QStringLiteral("\u00BE");
    struct Geval {
        const char* wat;
        QString tekst;
        bool neemt;
        bool geweigerd = false; // refused with a box
    };
    const Geval gevallen[] = {
        {"garbage", QStringLiteral("\u00BD\u00BE#!\tMZ\x01garbage\u00BE"), false},
        {"a good record and a bad one", QStringLiteral("add-") + Boter + E + QStringLiteral("Bad\r\n\u00BD") + E, false,
         true},
        {"a calorie program item that is no record", QStringLiteral("PMITEM-Cake"), false, true},
        {"a good record", QStringLiteral("add-") + Boter + E, true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        Dag_Gewijzigd = 0;
        core.knoppen.clear();
        if (g.geweigerd) meldingen.verwacht();
        QMimeData data;
        data.setText(g.tekst);
        QDragEnterEvent binnen(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(lv->viewport(), &binnen);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(lv->viewport(), &drop);
        EXPECT_EQ(drop.isAccepted(), g.neemt);
        EXPECT_EQ(Dag_Gewijzigd, g.neemt ? 1 : 0);
        EXPECT_EQ(core.knoppen.count(4) > 0 && core.knoppen[4], g.neemt) << "Save";
        if (g.neemt) {
            EXPECT_EQ(DV_data.L_ochtend, (QStringList{Koffie, Brood, Boter}));
            EXPECT_TRUE(lv->topLevelItem(2)->isSelected());
            continue;
        }
        EXPECT_EQ(DV_data.L_ochtend, (QStringList{Koffie, Brood}));
        EXPECT_EQ(Rijen(w), rijen);
        EXPECT_EQ(Selectie_Ochtend, QStringLiteral("Coffee"));
        EXPECT_TRUE(lv->topLevelItem(0)->isSelected());
        EXPECT_FALSE(lv->topLevelItem(1)->isSelected());
    }

    // Rows of the afternoon whose names the afternoon no longer holds.
    DV_data.L_ochtend = {Koffie, Brood};
    Selectie_Ochtend = QStringLiteral("Coffee");
    w->Refresh_Consumpties();
    Sleep_Dagdeel = 2;
    Dag_Gewijzigd = 0;
    core.knoppen.clear();
    EXPECT_FALSE(w->LV_consumpties_OLEDragDrop(QStringLiteral("kill-Tea\u00BD") + E, false));
    EXPECT_EQ(DV_data.L_ochtend, (QStringList{Koffie, Brood}));
    EXPECT_EQ(DV_data.L_middag, QStringList{Boter});
    EXPECT_EQ(Dag_Gewijzigd, 0);
    EXPECT_TRUE(core.knoppen.empty());
    EXPECT_TRUE(lv->topLevelItem(0)->isSelected());
}

TEST_F(MaaltijdTest, ATextDroppedFromAnotherProgramReachesTheWindowAsOutsideInput)
{
    DV_tb_maaltijd* w = Open(VensterId::Vochtend);
    // A drag with no source in this program, as another program's is.
    auto laat_vallen = [&](const QString& tekst) {
        QMimeData data;
        data.setText(tekst);
        QDragEnterEvent binnen(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Lijst(w)->viewport(), &binnen);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Lijst(w)->viewport(), &drop);
    };
    meldingen.verwacht();
    laat_vallen(QStringLiteral("add-") + Brood + QStringLiteral("\u00BE") + QStringLiteral("Name\u00BE\u00BD\u00BE"));
    EXPECT_TRUE(DV_data.L_ochtend.isEmpty());
    laat_vallen(QStringLiteral("add-") + Brood + QStringLiteral("\u00BE"));
    EXPECT_EQ(DV_data.L_ochtend, QStringList{Brood});
}

// What another program drops through the list's real drag and drop events: a
// record that is not whole, or whose values no day can total (the totals add
// each meal's lines in single precision and report "Overflow" past it, and a
// row reaches 59 portions in each meal), is refused with the meal's box, and
// nothing is added or marked changed; the source hears that nothing was done.
// The records the program itself drags, and a calorie program's item, are
// taken, and their totals are made without an error report.
TEST_F(MaaltijdTest, ARecordFromAnotherProgramIsTakenOnlyWhenADayCanTotalIt)
{
    const QString E = QStringLiteral("\u00BE");
    // A record of twelve fields whose field `veld` is `waarde`.
    const auto met = [](int veld, const QString& waarde) {
        QStringList velden = Velden(Koffie);
        velden[veld] = waarde;
        return velden.join(QStringLiteral("\u00BD")) + QStringLiteral("\u00BD");
    };
    const QString lang = met(Veld::Opmerkingen, QString(901 - Koffie.size(), QLatin1Char('r')));
    struct Geval {
        const char* wat;
        QString tekst;
    };
    const Geval slecht[] = {
        {"the example of the fault", QStringLiteral("add-") +
                                         Regel({"Evil", "1e309", "1e309", "1e309", "1e309", "1e309", "1e309", "1e309",
                                                "1e309", "1e309", "1", ""}) +
                                         E},
        {"fields missing", QStringLiteral("add-") + Regel({"Tea", "cup", "150", "4"}) + E},
        {"eleven fields", QStringLiteral("add-") + Regel({"Tea", "cup", "150", "4", "1", "0", "0", "0", "0", "0", "4"}) + E},
        {"a field too many", QStringLiteral("add-") + Brood_DB + QStringLiteral("more\u00BD") + E},
        {"a calorie program item with a source of its own", QStringLiteral("PMITEM-") + Brood_DB},
        {"1e309 kJ", QStringLiteral("add-") + met(Veld::Kj, QStringLiteral("1e309")) + E},
        {"inf grams", QStringLiteral("add-") + met(Veld::Gram, QStringLiteral("inf")) + E},
        {"nan sodium", QStringLiteral("PMITEM-") + met(Veld::Sodium, QStringLiteral("nan"))},
        {"a 20-digit number", QStringLiteral("add-") + met(Veld::Kcal, QStringLiteral("12345678901234567890")) + E},
        {"a negative no day totals", QStringLiteral("add-") + met(Veld::Protein, QStringLiteral("-3e37")) + E},
        {"a number the lenient reader takes but no day totals",
         QStringLiteral("add-") + met(Veld::FatU, QStringLiteral("3e38")) + E},
        {"a number with a word after it", QStringLiteral("add-") + met(Veld::Carbs, QStringLiteral("15 g")) + E},
        {"a record separator inside", QStringLiteral("PMITEM-") + met(Veld::Product, QStringLiteral("Cof\u00BEfee"))},
        {"a line break in the name", QStringLiteral("add-") + met(Veld::Product, QStringLiteral("Cof\r\nfee")) + E},
        {"too long", QStringLiteral("add-") + lang + E},
        {"a good record and a bad one", QStringLiteral("add-") + Brood + E + met(Veld::Kj, QStringLiteral("inf")) + E},
    };
    const QString melding = QStringLiteral("The dropped food item can not be added: its data is incomplete or not valid.");
    DV_data.L_ochtend = {Koffie, Brood};
    Selectie_Ochtend = QStringLiteral("Coffee");
    DV_tb_maaltijd* w = Open(VensterId::Vochtend);
    QTreeWidget* lv = Lijst(w);
    const QStringList rijen = Rijen(w);
    for (const Geval& g : slecht) {
        SCOPED_TRACE(g.wat);
        Dag_Gewijzigd = 0;
        core.knoppen.clear();
        const std::size_t voor = meldingen.boxen().size();
        meldingen.verwacht();
        const auto [genomen, actie] = Laat_Vallen(w, g.tekst);
        EXPECT_FALSE(genomen);
        EXPECT_EQ(actie, Qt::IgnoreAction);
        ASSERT_EQ(meldingen.boxen().size(), voor + 1);
        EXPECT_EQ(meldingen.boxen().back().tekst, melding);
        EXPECT_EQ(meldingen.boxen().back().icoon, Icoon::Kritiek);
        EXPECT_EQ(DV_data.L_ochtend, (QStringList{Koffie, Brood}));
        EXPECT_EQ(Dag_Gewijzigd, 0);
        EXPECT_TRUE(core.knoppen.empty()) << "Save";
        EXPECT_EQ(Rijen(w), rijen);
        EXPECT_TRUE(lv->topLevelItem(0)->isSelected());
        EXPECT_FALSE(lv->topLevelItem(1)->isSelected());
    }

    // What the food lists drag (a standard item with its database, an own
    // item, a combined meal whose remarks list its items a line each, ten at
    // once) and a calorie program's item are taken, with any value a day can
    // total; no total reports an error (any box fails the test).
    const QString samengesteld = Regel({"Lunch", "plate", "589941", "5899404000", "5899404000", "5899404000",
                                        "5899404000", "5899404000", "5899404000", "5899404.000", "0",
                                        "2x Bread\r\n1x Butter\r\n"});
    const QString groot = met(Veld::Kj, QStringLiteral("1e10"));
    QString tien = QStringLiteral("add-");
    for (int i = 0; i < 10; ++i) tien += Boter + E;
    const struct {
        const char* wat;
        QString tekst;
        QStringList erbij;
    } goed[] = {
        {"a standard item", QStringLiteral("add-") + Brood_DB + E, {Brood_DB}},
        {"an own item", QStringLiteral("add-") + Boter + E, {Boter}},
        {"a combined meal", QStringLiteral("add-") + samengesteld + E, {samengesteld}},
        {"ten at once", tien, QStringList(10, Boter)},
        {"a calorie program item", QStringLiteral("PMITEM-") + Koffie, {Koffie + QStringLiteral("Pondimo.exe\u00BD")}},
        {"values a day can total", QStringLiteral("add-") + groot + E, {groot}},
    };
    for (const auto& g : goed) {
        SCOPED_TRACE(g.wat);
        DV_data.L_ochtend = {Koffie};
        Dag_Gewijzigd = 0;
        const auto [genomen, actie] = Laat_Vallen(w, g.tekst);
        EXPECT_TRUE(genomen);
        EXPECT_EQ(actie, Qt::CopyAction);
        EXPECT_EQ(DV_data.L_ochtend, QStringList{Koffie} + g.erbij);
        EXPECT_EQ(Dag_Gewijzigd, 1);
    }
    // The largest of them on every line of the day: its totals are made.
    DV_data.L_ochtend = DV_data.L_middag = DV_data.L_avond = QStringList(59, groot);
    Bereken_Totalen();
    EXPECT_FALSE(Kind<QLineEdit>(w, QStringLiteral("var(0)"))->text().isEmpty());

    // Rows of another meal window still move.
    DV_data.L_ochtend = {Koffie};
    DV_data.L_middag = {Boter};
    DV_tb_maaltijd* middag = Open(VensterId::Vmiddag);
    Kies_Rij(middag, 0);
    EXPECT_TRUE(w->LV_consumpties_OLEDragDrop(middag->LV_consumpties_OLEStartDrag(), false));
    EXPECT_EQ(DV_data.L_ochtend, (QStringList{Koffie, Boter}));
    EXPECT_TRUE(DV_data.L_middag.isEmpty());
}

TEST_F(MaaltijdTest, RowsDraggedToAnotherMealMoveOnePortionEach)
{
    DV_data.L_ochtend = {Brood, Boter, Brood, Koffie};
    DV_data.L_middag = {Koffie};
    DV_tb_maaltijd* ochtend = Open(VensterId::Vochtend);
    DV_tb_maaltijd* middag = Open(VensterId::Vmiddag);

    Kies_Rij(ochtend, 0);
    Lijst(ochtend)->topLevelItem(1)->setSelected(true);
    const QString tekst = ochtend->LV_consumpties_OLEStartDrag();
    EXPECT_EQ(tekst, QStringLiteral("kill-Bread\u00BD\u00BEButter\u00BD\u00BE"));
    EXPECT_EQ(Sleep_Dagdeel, 1);

    middag->LV_consumpties_OLEDragDrop(tekst, false);
    EXPECT_EQ(DV_data.L_ochtend, (QStringList{Brood, Koffie}));
    EXPECT_EQ(DV_data.L_middag, (QStringList{Koffie, Brood, Boter}));
    EXPECT_EQ(Rijen(ochtend), (QStringList{"1|1|Bread|slice|35|84", "2|1|Coffee|cup|150|2"}));
    QTreeWidget* lv = Lijst(middag);
    EXPECT_TRUE(lv->topLevelItem(2)->isSelected());
    EXPECT_EQ(lv->currentItem(), lv->topLevelItem(2));
    EXPECT_EQ(Kind<QLineEdit>(ochtend, QStringLiteral("var(7)"))->text(), QStringLiteral("185"));

    // Dropped on its own window a row moves to the end of its list.
    Kies_Rij(ochtend, 0);
    ochtend->LV_consumpties_OLEDragDrop(ochtend->LV_consumpties_OLEStartDrag(), false);
    EXPECT_EQ(DV_data.L_ochtend, (QStringList{Koffie, Brood}));

    // Once no meal drag is on, a "kill-" text moves nothing.
    Sleep_Dagdeel = 0;
    middag->LV_consumpties_OLEDragDrop(tekst, false);
    EXPECT_EQ(DV_data.L_ochtend, (QStringList{Koffie, Brood}));
}

// ---- Combining a meal -----------------------------------------------------------

class SamenstellenTest : public MaaltijdTest {
protected:
    void SetUp() override
    {
        MaaltijdTest::SetUp();
        Gebruikers_Map = QDir::homePath() + QStringLiteral("/My Users/");
        Gebruiker = QStringLiteral("Anna");
        Maak_Map(Gebruikers_Map + QStringLiteral("Anna/Databases/"));
    }
    static void Typ(QLineEdit* box, const QString& tekst)
    {
        box->setFocus();
        for (QChar c : tekst) {
            QKeyEvent druk(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &druk);
        }
    }
    static void Samenstellen(DV_tb_maaltijd* w, const QString& naam, const QString& eenheid = {})
    {
        Kind<QLineEdit>(w, QStringLiteral("txt_nfo_8"))->setText(naam);
        Kind<QLineEdit>(w, QStringLiteral("txt_nfo_7"))->setText(eenheid);
        Kind<QPushButton>(w, QStringLiteral("cmd_opslaan"))->click();
    }
    test::FakeLijsten lijsten;
};

TEST_F(SamenstellenTest, TheMealBecomesOneItemOfTheOwnList)
{
    DV_data.Custom_list = {Koffie};
    DV_data.L_ochtend = {Brood, Boter, Brood};
    DV_tb_maaltijd* w = Open(VensterId::Vochtend);
    Klik(w, "Toolbar_2");
    EXPECT_FALSE(Lijst(w)->isEnabled());

    meldingen.verwacht();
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
    EXPECT_EQ(Rijen(w), QStringList{"1|1|Breakfast|plate|80|240"});
    EXPECT_EQ(Dag_Gewijzigd, 0);
    EXPECT_TRUE(Kind<QLineEdit>(w, QStringLiteral("txt_nfo_8"))->text().isEmpty());
    EXPECT_TRUE(Lijst(w)->isEnabled());
    EXPECT_TRUE(Kind<QWidget>(w, QStringLiteral("Pic_SP"))->isHidden());

    // The file holds what the list holds.
    DV_data.Custom_list.clear();
    Laad_Custom_List(Gebruikers_Map + QStringLiteral("Anna/Databases/Custom.dat"));
    EXPECT_EQ(DV_data.Custom_list, (QStringList{Koffie, record}));
}

TEST_F(SamenstellenTest, RefusalsChangeNothing)
{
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
        vensters().sluit(g.venster);
    }
    // Another case is another name.
    DV_data.L_ochtend = {Brood, Boter};
    DV_tb_maaltijd* w = Open(VensterId::Vochtend);
    meldingen.verwacht();
    Samenstellen(w, QStringLiteral("lunch"));
    EXPECT_EQ(DV_data.Custom_list.size(), 2);
}

TEST_F(SamenstellenTest, AnOwnListThatCannotBeWrittenLeavesTheMealAsItWas)
{
    Gebruiker = QStringLiteral("Nobody"); // no Databases folder
    DV_data.Custom_list = {Koffie};
    DV_data.L_ochtend = {Brood, Boter};
    DV_tb_maaltijd* w = Open(VensterId::Vochtend);
    meldingen.verwacht();
    Samenstellen(w, QStringLiteral("Breakfast"));
    ASSERT_EQ(meldingen.boxen().size(), 1u) << "the write's own report, no success";
    EXPECT_TRUE(meldingen.boxen()[0].tekst.endsWith(QStringLiteral("Tessvik CODE:#FF1-5")));
    EXPECT_EQ(DV_data.Custom_list, QStringList{Koffie});
    EXPECT_EQ(DV_data.L_ochtend, (QStringList{Brood, Boter}));
    EXPECT_EQ(lijsten.populate_custom, 0);
    EXPECT_EQ(Kind<QLineEdit>(w, QStringLiteral("txt_nfo_8"))->text(), QStringLiteral("Breakfast"));
}

TEST_F(SamenstellenTest, NameAndUnitTakeOnlyCharactersTheFileCanHold)
{
    DV_tb_maaltijd* w = Open(VensterId::Vochtend);
    for (const char* naam : {"txt_nfo_8", "txt_nfo_7"}) {
        QLineEdit* box = Kind<QLineEdit>(w, QString::fromLatin1(naam));
        Typ(box, QStringLiteral("Caf\u00E9 \u20AC\u03A9\u4E2D1"));
        EXPECT_EQ(box->text(), QStringLiteral("Caf\u00E9 \u20AC1")) << naam;
    }
}

// ---- Panels and size ------------------------------------------------------------

// The portion buttons' toolbar has its designed size, 1155 x 330, at the top
// right, and shows all its buttons whole.
TEST_F(MaaltijdTest, ThePortionToolbarHasItsDesignedSizeAndShowsEveryButton)
{
    Indeling(Scherm::Vochtend) = {5000, 3000, 0, 0};
    DV_tb_maaltijd* w = Open(VensterId::Vochtend);
    QCoreApplication::processEvents();
    auto* balk = Kind<QToolBar>(w, QStringLiteral("Toolbar_control"));
    ASSERT_NE(balk, nullptr);
    EXPECT_EQ(balk->geometry().size(), QSize(platform::naarPixels(1155), platform::naarPixels(330)));
    EXPECT_EQ(balk->x(), platform::naarPixels(platform::naarTwips(w->width()) - 1155 - 160));
    for (int i : {1, 2, 4}) {
        auto* knop = Kind<QToolButton>(w, QStringLiteral("Toolbar_control_%1").arg(i));
        EXPECT_TRUE(knop->isVisible()) << i;
        EXPECT_TRUE(balk->rect().contains(knop->geometry())) << i;
        EXPECT_GE(knop->width(), knop->iconSize().width() + 4) << i;
    }
}

TEST_F(MaaltijdTest, ThePanelsHaveFourStatesAndTheInfoFlagOutlivesTheWindow)
{
    Indeling(Scherm::Vmiddag) = {3000, 2000, 0, 0};
    DV_data.L_middag = {Koffie};
    Selectie_Middag = QStringLiteral("Coffee");
    DV_tb_maaltijd* w = Open(VensterId::Vmiddag);
    EXPECT_GE(w->width() * 15, 5000);
    EXPECT_GE(w->height() * 15, 2800);
    QWidget* info = Kind<QWidget>(w, QStringLiteral("Info_bar"));
    QWidget* samen = Kind<QWidget>(w, QStringLiteral("Pic_SP"));
    QTreeWidget* lv = Lijst(w);

    struct Stap {
        const char* knop;
        bool info, samen, lijst;
    };
    const Stap stappen[] = {
        {"Toolbar_2", true, true, false},  // both
        {"Toolbar_1", false, true, false}, // compose below an empty band
        {"Toolbar_2", false, false, true}, // both closed
        {"Toolbar_1", true, false, true},  // info alone
    };
    int hoogte = lv->height();
    for (const Stap& s : stappen) {
        Klik(w, s.knop);
        EXPECT_EQ(info->isVisible(), s.info) << s.knop;
        EXPECT_EQ(samen->isVisible(), s.samen) << s.knop;
        EXPECT_EQ(lv->isEnabled(), s.lijst) << s.knop;
        if (s.info && !s.samen) {
            EXPECT_GT(info->y(), lv->geometry().bottom());
        }
        if (s.samen) {
            EXPECT_GT(samen->y(), lv->geometry().bottom() + info->height() - 2);
        }
        if (!s.info && s.samen) {
            EXPECT_EQ(lv->height(), hoogte) << "the list keeps its height";
        }
        // The portion buttons act on the current row in every state.
        Klik(w, "Toolbar_control_1");
        EXPECT_EQ(DV_data.L_middag.size(), 2) << s.knop;
        Klik(w, "Toolbar_control_2");
        EXPECT_EQ(DV_data.L_middag.size(), 1) << s.knop;
        hoogte = lv->height();
    }
    vensters().sluit(VensterId::Vmiddag);
    EXPECT_EQ(Info_Middag, 1);
    w = Open(VensterId::Vmiddag);
    EXPECT_TRUE(Kind<QWidget>(w, QStringLiteral("Info_bar"))->isVisible());
}

// ---- Texts ---------------------------------------------------------------------

// A status panel's text written after the window was laid out stays whole
// whenever the window is laid out again: the window made narrower sets it
// smaller where its panel no longer holds it, and made wider again shows it
// in the panel's own size.
TEST_F(MaaltijdTest, AStatusPanelsTextIsFittedAgainWhenTheWindowIsResized)
{
    Indeling(Scherm::Vochtend) = {9000, 3000, 0, 0};
    DV_data.L_ochtend = {Koffie};
    DV_tb_maaltijd* w = Open(VensterId::Vochtend);
    QCoreApplication::processEvents();
    const QString tekst = QStringLiteral("Morning contains: 348064836000 Kj");
    for (int p = 1; p <= 3; ++p) w->Zet_Statuspaneel(p, p == 1 ? QStringLiteral("Morning") : tekst);
    QLabel* paneel = Kind<QLabel>(w, QStringLiteral("StatusBar_3"));
    const int eigen = paneel->font().pixelSize();
    const auto whole = [&](const char* wanneer) {
        SCOPED_TRACE(wanneer);
        QCoreApplication::processEvents();
        for (int p = 1; p <= 3; ++p) {
            QLabel* l = Kind<QLabel>(w, QStringLiteral("StatusBar_%1").arg(p));
            EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->contentsRect().width())
                << "panel " << p << " at " << l->font().pixelSize() << " px";
        }
    };
    whole("wide");
    ASSERT_EQ(paneel->font().pixelSize(), eigen) << "the text fits the wide panel in its own size";

    w->resize(0, w->height()); // springs back to the narrowest
    whole("narrowest");
    EXPECT_LT(paneel->font().pixelSize(), eigen);

    w->resize(platform::naarPixels(9000), w->height());
    whole("wide again");
    EXPECT_EQ(paneel->font().pixelSize(), eigen);
}

// Every text of each meal window whole, in English and Dutch, in each of the
// four panel states, with totals of a full meal in the info panel, at the
// design's size and at the smallest; the status bar with each priority
// nutrient of the profile.
class MaaltijdTekstpassing : public MaaltijdTest, public testing::WithParamInterface<bool> {};

TEST_P(MaaltijdTekstpassing, EveryTextFitsInEveryPanelState)
{
    if (GetParam()) Vul_Nederlandse_Teksten();
    const QStringList vol = QStringList(25, Brood) + QStringList(25, Boter);
    DV_data.L_gegevens = QStringList(Daggegevens::Aantal, QString());
    DV_data.L_gegevens[Daggegevens::Weekdag] = QStringLiteral("Wednesday");
    DV_data.L_ochtend = DV_data.L_middag = DV_data.L_avond = vol;
    for (const int breedte : {7500, 0}) {
        for (Scherm s : {Scherm::Vochtend, Scherm::Vmiddag, Scherm::Vavond}) Indeling(s) = {breedte, breedte, 0, 0};
        for (VensterId id : {VensterId::Vochtend, VensterId::Vmiddag, VensterId::Vavond}) {
            DV_tb_maaltijd* w = Open(id);
            ASSERT_NE(w, nullptr);
            const std::string waar = w->windowTitle().toStdString() + ", " + std::to_string(w->width()) + " px wide";
            // From its first state through info alone, both, compose alone, none.
            for (const char* knop : {"", "Toolbar_1", "Toolbar_2", "Toolbar_1", "Toolbar_2"}) {
                if (*knop) Klik(w, knop);
                QCoreApplication::processEvents();
                const QStringList cut = test::Afgesneden_Teksten(*w);
                EXPECT_TRUE(cut.isEmpty()) << waar << " after '" << knop << "': " << cut.join(u'\n').toStdString();
            }
            for (const char* prioriteit : {"0", "1", "2", "3", "4", "5"}) {
                Profiel[ProfielLid::Priority] = QString::fromLatin1(prioriteit);
                Bereken_Totalen();
                QCoreApplication::processEvents();
                const QStringList cut = test::Afgesneden_Teksten(*w);
                EXPECT_TRUE(cut.isEmpty()) << waar << ", priority " << prioriteit << ": " << cut.join(u'\n').toStdString();
            }
            vensters().sluit(id);
        }
    }
}

// The largest values a row can hold. The details window takes at most 9999
// grams a unit and six digits a value per 100 grams, so one unit holds at most
// 99,989,898 kJ (as many kcal, and grams of each nutrient); a row reaches 59
// portions by a drop of ten on a meal of 49 lines. Combined, 59 such units
// make an own item of 589,941 grams with 5,899,404,000 of each value, and 59
// portions of that item show 34,806,519 grams (1,227,766.4 oz) and
// 348,064,836,000 in the nutrient column. In both weight units and with each
// priority nutrient, at the layout's size and at the smallest, and after a
// resize: no number is cut, a name that is cut is its row's tooltip, and a
// name that fits has none.
TEST_P(MaaltijdTekstpassing, NumbersAreNeverCutAndACutNameIsItsRowsTooltip)
{
    if (GetParam()) Vul_Nederlandse_Teksten();
    const QString zalm = QStringLiteral("Fish, salmon, Atlantic, farmed, cooked, dry heat");
    const QString maal = QStringLiteral("Fish, salmon, Atlantic, wild, raw, for a week");
    const QString eenheid = Regel({"Fish, salmon, Atlantic, farmed, cooked, dry heat", "fillet", "9999", "99989898",
                                   "99989898", "99989898", "99989898", "99989898", "99989898", "99989.898", "0", ""});
    const QString samengesteld =
        Regel({"Fish, salmon, Atlantic, wild, raw, for a week", "week", "589941", "5899404000", "5899404000",
               "5899404000", "5899404000", "5899404000", "5899404000", "5899404.000", "0", ""});
    DV_data.L_ochtend = QStringList(59, eenheid) + QStringList(59, samengesteld) << Koffie;
    Info_Ochtend = 1; // the info panel with the meal's totals
    for (const char* gewicht : {"0", "1"}) {
        Settings[SettingsLid::Gewichtseenheid] = QString::fromLatin1(gewicht);
        for (const char* prioriteit : {"0", "1", "2", "3", "4", "5"}) {
            Profiel[ProfielLid::Priority] = QString::fromLatin1(prioriteit);
            for (const int breedte : {5600, 0}) {
                Indeling(Scherm::Vochtend) = {breedte, 2900, 0, 0};
                DV_tb_maaltijd* w = Open(VensterId::Vochtend);
                QCoreApplication::processEvents();
                QTreeWidget* lv = Lijst(w);
                const auto controleer = [&](const char* wanneer) {
                    SCOPED_TRACE(std::string(wanneer) + ", " + std::to_string(w->width()) + " px wide, weight unit " +
                                 gewicht + ", priority " + prioriteit);
                    ASSERT_EQ(lv->columnCount(), 6);
                    const QStringList afgekapt = test::Afgekapte_Cellen(lv, {1, 4, 5});
                    EXPECT_TRUE(afgekapt.isEmpty()) << afgekapt.join(u'\n').toStdString();
                    EXPECT_TRUE(test::Naam_Afgekapt(lv, 2));
                    EXPECT_EQ(platform::Tiptekst(lv->topLevelItem(0)->toolTip(5)), zalm);
                    EXPECT_EQ(platform::Tiptekst(lv->topLevelItem(1)->toolTip(2)), maal);
                    EXPECT_EQ(lv->topLevelItem(2)->toolTip(2), QString());
                    const QStringList tips = test::Verkeerde_Naamtips(lv, 2);
                    EXPECT_TRUE(tips.isEmpty()) << tips.join(u'\n').toStdString();
                    // The rows' widths stay within the list: no column is pushed out of sight.
                    EXPECT_LE(lv->header()->length(), lv->viewport()->width());
                    // The meal's totals in the info panel are whole too, and
                    // nothing covers them.
                    ASSERT_TRUE(Kind<QWidget>(w, QStringLiteral("Info_bar"))->isVisible());
                    for (int n = 1; n <= 6; ++n) {
                        const QRect waarde = Kind<QLabel>(w, QStringLiteral("lbl_nfo_%1").arg(n))->geometry();
                        for (int k = 0; k < 6; ++k)
                            EXPECT_FALSE(waarde.intersects(
                                Kind<QLabel>(w, QStringLiteral("Bar_kleur(%1)").arg(k))->geometry()))
                                << "lbl_nfo_" << n << " under Bar_kleur(" << k << ")";
                    }
                    const QStringList cut = test::Afgesneden_Teksten(*w);
                    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
                };
                EXPECT_EQ(lv->topLevelItem(1)->text(4), *gewicht == '0' ? "34806519" : "1227766.4");
                if (*prioriteit == '1') {
                    EXPECT_EQ(lv->topLevelItem(1)->text(5), "348064836000");
                }
                controleer("opened");
                w->resize(w->width() + 40, w->height());
                QCoreApplication::processEvents();
                controleer("wider");
                w->resize(0, 0); // springs back to the smallest size
                QCoreApplication::processEvents();
                controleer("smallest");
                vensters().sluit(VensterId::Vochtend);
            }
        }
    }
}

// A unit that its column cuts shows whole as the tooltip of its cell, as the
// list shows it when the pointer rests on the cell; a unit that fits has
// none, and the other cells keep what the name asks (none, for a name that
// fits). Widened until the unit fits, the window drops its tooltip.
TEST_P(MaaltijdTekstpassing, ACutUnitIsItsCellsTooltip)
{
    if (GetParam()) Vul_Nederlandse_Teksten();
    const QString eenheid = QStringLiteral("bowl of about three hundred and fifty grams, <b>cooked</b>");
    const QString soep = Regel({"Soup", "", "350", "400", "95", "4", "2", "1", "12", "0.8", "4", ""});
    DV_data.L_ochtend = {soep.left(5) + eenheid + soep.mid(5), Koffie};
    Indeling(Scherm::Vochtend) = {7500, 4000, 0, 0};
    DV_tb_maaltijd* w = Open(VensterId::Vochtend);
    QCoreApplication::processEvents();
    QTreeWidget* lv = Lijst(w);
    ASSERT_EQ(lv->topLevelItem(0)->text(3), eenheid);
    // The tooltip the list shows for cell (rij, 3) when the pointer rests on
    // it; empty when it shows none.
    const auto tip = [&](int rij) {
        const QRect vak = lv->visualItemRect(lv->topLevelItem(rij));
        const QPoint plek(lv->header()->sectionViewportPosition(3) + 5, vak.center().y());
        QHelpEvent vraag(QEvent::ToolTip, plek, lv->viewport()->mapToGlobal(plek));
        QApplication::sendEvent(lv->viewport(), &vraag);
        return vraag.isAccepted() ? platform::Tiptekst(QToolTip::text()) : QString();
    };
    ASSERT_GT(test::Celbreedte(lv, eenheid), lv->columnWidth(3)) << "the unit is cut";
    EXPECT_EQ(tip(0), eenheid);
    EXPECT_EQ(tip(1), QString()) << "a unit that fits";
    const QStringList naamtips = test::Verkeerde_Naamtips(lv, 2);
    EXPECT_EQ(naamtips.size(), 1) << naamtips.join(u'\n').toStdString(); // the cut unit's own cell

    w->resize(platform::naarPixels(30000), w->height());
    QCoreApplication::processEvents();
    ASSERT_LE(test::Celbreedte(lv, eenheid), lv->columnWidth(3)) << "the unit fits";
    EXPECT_EQ(tip(0), QString());
    QToolTip::hideText();
}

// On a screen of 1024 x 768, whole or less a panel, the main window arranges
// the three meal windows one above the other. The compose panel (with the
// info panel) of each leaves at least three rows of its list in sight: the
// window grows within the work area, moving up where it would pass the area's
// bottom, and keeps that height when it is made smaller. Closing the panel
// gives the window back its place.
TEST_P(MaaltijdTekstpassing, TheComposePanelLeavesThreeRowsOfTheListInSight)
{
    if (GetParam()) Vul_Nederlandse_Teksten();
    DV_data.L_ochtend = DV_data.L_middag = DV_data.L_avond = {Brood, Boter, Koffie, Brood_DB};
    for (const QRect scherm : {QRect(0, 0, 1024, 768), QRect(0, 28, 1024, 740)}) {
        platform::systeem().beschikbaarGebied = [scherm] { return scherm; };
        DV_Core hoofd;
        hoofd.show();
        QCoreApplication::processEvents();
        Bereken_Schermindeling();
        const QRect werkgebied = Kindvenster::Werkgebied()->viewport()->rect();
        for (VensterId id : {VensterId::Vochtend, VensterId::Vmiddag, VensterId::Vavond}) {
            DV_tb_maaltijd* w = Open(id);
            ASSERT_EQ(w->parentWidget(), Kindvenster::Werkgebied()->viewport());
            SCOPED_TRACE(w->objectName().toStdString() + ", screen " + std::to_string(scherm.height()) + " px high");
            const QRect plaats = w->geometry();
            QTreeWidget* lv = Lijst(w);
            const auto drie_rijen = [&](const char* wanneer) {
                SCOPED_TRACE(wanneer);
                QCoreApplication::processEvents();
                EXPECT_TRUE(Kind<QWidget>(w, QStringLiteral("Pic_SP"))->isVisible());
                EXPECT_TRUE(Kind<QWidget>(w, QStringLiteral("Info_bar"))->isVisible());
                ASSERT_EQ(lv->topLevelItemCount(), 4);
                EXPECT_LE(lv->visualItemRect(lv->topLevelItem(2)).bottom(), lv->viewport()->height() - 1)
                    << "the list is " << lv->height() << " px high";
                EXPECT_TRUE(werkgebied.contains(w->geometry())) << "the window stays in the work area";
                // The compose panel's boxes and button stand above the status bar.
                const int balk = Kind<QWidget>(w, QStringLiteral("StatusBar"))->mapTo(w, QPoint()).y();
                for (const char* naam : {"txt_nfo_8", "cmd_opslaan"}) {
                    const QWidget* deel = Kind<QWidget>(w, QString::fromLatin1(naam));
                    EXPECT_LT(deel->mapTo(w, QPoint(0, deel->height() - 1)).y(), balk) << naam;
                }
                const QStringList cut = test::Afgesneden_Teksten(*w);
                EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
            };
            Klik(w, "Toolbar_2");
            drie_rijen("opened");
            w->resize(w->width(), 0);
            drie_rijen("made smaller");
            Klik(w, "Toolbar_2");
            QCoreApplication::processEvents();
            EXPECT_EQ(w->geometry(), plaats) << "the panel closed";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BeideTalen, MaaltijdTekstpassing, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Dutch" : "English"; });

} // namespace
} // namespace dv
