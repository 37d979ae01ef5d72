// What a meal window takes from a drop: at most ten records at once and the
// meal's limit, each meal's own refusals in both languages, another
// program's drop as a copy and a refused one as no action, the one prefix
// that handles a dropped text, the day changed only by a drop that adds, a
// record from outside taken only when a day can total it, and rows dragged to
// another meal.

#include "MaaltijdTest.h"

#include "../support/FakeVensters.h"
#include "../support/Lijstcellen.h"
#include "../support/ScriptedMeldingen.h"
#include "../support/Tekstpassing.h"

#include "core/DV_data.h"
#include "core/Declarations_language_creation.h"
#include "core/Declarations_language_vars.h"
#include "core/Schermindeling.h"
#include "core/Totalen.h"
#include "core/Variabelen.h"
#include "meals/DV_tb_maaltijd.h"
#include "platform/Systeem.h"
#include "shell/DV_Core.h"

#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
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

// ---- Drops -------------------------------------------------------------------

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
        {"fields missing after empty values", QStringLiteral("add-") + Regel({"Water", "glass", "250", "", ""}) + E},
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
    // An own item of 0 kJ as the details window saves it: its energy written
    // as nothing, which the totals read as 0.
    const QString water = Regel({"Water", "glass", "250", "", "", "0.00", "0.00", "0.00", "0.00", "0.000", "0", ""});
    QString tien = QStringLiteral("add-");
    for (int i = 0; i < 10; ++i) tien += Boter + E;
    const struct {
        const char* wat;
        QString tekst;
        QStringList erbij;
    } goed[] = {
        {"a standard item", QStringLiteral("add-") + Brood_DB + E, {Brood_DB}},
        {"an own item", QStringLiteral("add-") + Boter + E, {Boter}},
        {"an own item of 0 kJ from a second copy", QStringLiteral("add-") + water + E, {water}},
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

} // namespace
} // namespace dv
