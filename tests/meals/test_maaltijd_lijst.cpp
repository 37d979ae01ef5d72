// A meal window's list: equal lines folded into one row in the order they
// first came, the window's caption, totals and status bar, and the weight and
// priority nutrient columns by the settings.

#include "MaaltijdTest.h"

#include "../support/FakeVensters.h"
#include "../support/Lijstcellen.h"
#include "../support/Tekstpassing.h"

#include "core/DV_data.h"
#include "core/Mappen.h"
#include "core/Schermindeling.h"
#include "core/Totalen.h"
#include "core/Variabelen.h"
#include "meals/DV_tb_maaltijd.h"
#include "shell/DV_Core.h"

#include <QLabel>
#include <QLineEdit>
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

// ---- The list --------------------------------------------------------------------

TEST_F(MaaltijdTest, EqualLinesFoldIntoOneRowInTheOrderTheyFirstCame)
{
    // Day data is sized to its full field count before the weekday is set, so the caption below
    // can read Sunday from it.
    DV_data.L_gegevens = QStringList(Daggegevens::Aantal, QString());
    DV_data.L_gegevens[Daggegevens::Weekdag] = QStringLiteral("Sunday");
    // Brood and Brood_DB are different lines that share the name Bread, so they stay in separate
    // rows, while the three Brood lines fold into one row with count 3.
    DV_data.L_ochtend = {Brood, Boter, Brood, Brood, Brood_DB};
    Selectie_Ochtend = QStringLiteral("Bread");
    DV_tb_maaltijd* w = Open(VensterId::Vochtend);

    EXPECT_EQ(w->windowTitle(), QStringLiteral("Morning consumptions Sunday "));
    // The count-3 row holds three times one line: 105 = 3 × 35 and 252 = 3 × 84.
    EXPECT_EQ(Rijen(w), (QStringList{"1|3|Bread|slice|105|252", "2|1|Butter|knob|10|72", "3|1|Bread|slice|35|84"}));
    // Dupe_list keeps each distinct line once, in first-seen order, and Dupe_list_teller holds its
    // count at the same index.
    EXPECT_EQ(DV_data.Dupe_list, (QStringList{Brood, Boter, Brood_DB}));
    EXPECT_EQ(DV_data.Dupe_list_teller, (QStringList{"3", "1", "1"}));
    // Both rows of the remembered name are selected again.
    QTreeWidget* lv = Lijst(w);
    EXPECT_TRUE(lv->topLevelItem(0)->isSelected());
    // The Butter row stays unselected.
    EXPECT_FALSE(lv->topLevelItem(1)->isSelected());
    EXPECT_TRUE(lv->topLevelItem(2)->isSelected());
    // Column 1 holds the count, headed " X ".
    EXPECT_EQ(lv->headerItem()->text(1), QStringLiteral(" X "));
    // Column 0, which holds the row numbers 1 to 3 seen in Rijen, is kept out of sight at zero
    // width.
    EXPECT_EQ(lv->columnWidth(0), 0);
    EXPECT_GT(lv->columnWidth(2), lv->columnWidth(1));
    // The totals of the meal fill the info panel and the status bar.
    EXPECT_EQ(Kind<QLabel>(w, QStringLiteral("lbl_nfo_1"))->text(), QStringLiteral(": 1700 Kj/408 Kcal"));
    // 150 is 105 + 10 + 35, the rows' fifth column, just as 408 Kcal above is 252 + 72 + 84 of the
    // sixth.
    EXPECT_EQ(Kind<QLineEdit>(w, QStringLiteral("var(7)"))->text(), QStringLiteral("150"));
    EXPECT_EQ(Kind<QLabel>(w, QStringLiteral("StatusBar_1"))->text(), QStringLiteral("Morning"));
}

TEST_F(MaaltijdTest, WeightAndPriorityColumnsFollowTheSettings)
{
    // One case: the window, the weight-unit and priority settings, the food line and its repeat
    // count, and the expected extra headers and first-row cells.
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
    // Cells scale with the count: 2 × 150 g = 300, 2 × 45.5 = 91 Kcal, 300 g ≈ 10.6 oz, and 3 ×
    // 12,5 = 37.5, so a comma decimal is read too.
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
        // The line is repeated into all three meals, so whichever window opens finds it folded
        // into one row.
        DV_data.L_ochtend = DV_data.L_middag = DV_data.L_avond = QStringList(g.portie, g.regel);
        DV_tb_maaltijd* w = Open(g.venster);
        QTreeWidget* lv = Lijst(w);
        // Four fixed columns, plus one per expected header.
        ASSERT_EQ(lv->columnCount(), 4 + g.koppen.size()) << g.eenheid << g.prioriteit;
        for (int k = 0; k < g.koppen.size(); ++k) {
            EXPECT_EQ(lv->headerItem()->text(4 + k), g.koppen[k]) << g.eenheid << g.prioriteit;
            // Column 4 holds the weight and column 5 the priority nutrient.
            EXPECT_EQ(lv->topLevelItem(0)->text(4 + k), k == 0 && g.eenheid != QLatin1String("7") ? g.gewicht : g.stof)
                << g.eenheid << g.prioriteit;
        }
        // Closed so that the next case opens a fresh window under its own settings.
        vensters().sluit(g.venster);
    }
}

} // namespace
} // namespace dv
