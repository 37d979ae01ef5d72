// The multi-day summary of saved days at the bound of what a drop from
// another program may bring (tests/support/Grensdag.h): the chart, the bars
// against the average with their value boxes, the top five and the list show
// them whole and without an error box, in English and in Dutch. And days that
// an earlier build stored, or that were written by hand, with totals past that
// bound: the averages and the chart show no error box at any redraw.

#include "tests/support/Toolvensterhouder.h"
#include "trends/DV_tb_meerdaags.h"

#include "Meerdaags_Omgeving.h"
#include "core/RecordBestand.h"
#include "core/Totalen.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/Grensdag.h"
#include "tests/support/Lijstcellen.h"
#include "tests/support/ScriptedMeldingen.h"
#include "tests/support/Tekstpassing.h"
#include "tests/support/Waardevelden.h"

#include <QCheckBox>
#include <QMdiArea>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace dv {
namespace {

enum class Taal { Engels, Nederlands };

class GrensdagMeerdaags : public testing::TestWithParam<Taal>, public test::Toolvensterhouder<DV_tb_meerdaags, VensterId::Meerdaags> {
protected:
    void SetUp() override { test::Zet_Meerdaagse_Omgeving(gebied, map.path(), GetParam() == Taal::Nederlands); }
    void TearDown() override
    {
        vensters().sluit(VensterId::Meerdaags);
        test::Herstel_Meerdaagse_Omgeving();
        DV_data.L_ochtend.clear();
        DV_data.L_middag.clear();
        DV_data.L_avond.clear();
    }

    // Day `d` of January 2007 with `totalen` as its totals member and the open
    // day's meals.
    void Dag(int d, const QString& totalen)
    {
        QStringList details(15);
        details[9] = QStringLiteral("%1-01-07").arg(d, 2, 10, QChar(u'0'));
        Schrijf_Record(map.filePath(QStringLiteral("%1.dvf").arg(d)),
                       {totalen, QString(), Lijst_Tekst(details), Lijst_Tekst(DV_data.L_ochtend),
                        Lijst_Tekst(DV_data.L_middag), Lijst_Tekst(DV_data.L_avond)});
    }
    // Day `d` with the meals of the open day and their totals as the program
    // saves them.
    void Dag(int d)
    {
        Bereken_Totalen();
        Dag(d, DV_data.txt_trenddata);
    }
    QString Gebruikt(int rij) const
    {
        return static_cast<uittreksel::Tekstveld*>(Kind(QStringLiteral("Pic_gt(%1)").arg(rij)))->Tekst();
    }
    // The chart's lines; with `eindig`, every end a number.
    std::size_t Grafieklijnen(bool eindig = true) const
    {
        const auto* vlak = dynamic_cast<const meerdaags::Tekenvlak*>(Kind(QStringLiteral("Pic_Grafiek")));
        EXPECT_NE(vlak, nullptr);
        if (!vlak) return 0;
        for (const meerdaags::Lijn& l : vlak->Lijnen()) {
            if (eindig) {
                EXPECT_TRUE(std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) && std::isfinite(l.y2));
            }
        }
        return vlak->Lijnen().size();
    }

    QTemporaryDir map;
    QMdiArea gebied;
    test::FakeCore core;
};

// Three days, each the largest a drop can make, of either sign: every view
// shows them whole, the averages (13 digits) in their value boxes without a
// percentage, which would be a hundred million percent or more; any error box
// fails the test.
TEST_P(GrensdagMeerdaags, EveryViewShowsDaysAtTheBoundWhole)
{
    test::Verwacht_Grens();
    for (const QString& waarde : {test::Grenswaarde, QStringLiteral("-1e10")}) {
        const std::string w = waarde.toStdString();
        test::Vul_Grensdag(waarde);
        for (int d = 1; d <= 3; ++d) Dag(d);
        Open();
        venster->Toolbar_ButtonClick(1);
        EXPECT_GT(Grafieklijnen(), 10u) << w;
        test::Verwacht_Alles_Past(*venster, w + ", the chart");
        venster->Toolbar_ButtonClick(2);
        // Only positive totals add to the averages: days below 0 average 0,
        // which the value box leaves empty.
        const QRegularExpression gemiddeld(waarde.startsWith(u'-') ? QStringLiteral("^\\D*$")
                                                                   : QStringLiteral(":1770\\d{9} "));
        for (int r = 0; r < 7; ++r) {
            EXPECT_TRUE(Kind(QStringLiteral("pic_g(%1)").arg(r))->isVisible()) << w << ", row " << r;
            EXPECT_TRUE(Gebruikt(r).contains(gemiddeld)) << w << ", row " << r << ": " << Gebruikt(r).toStdString();
            EXPECT_FALSE(Gebruikt(r).contains(u'%')) << w << ", row " << r;
        }
        const QStringList velden = test::Afgesneden_Waardevelden(*venster);
        EXPECT_TRUE(velden.isEmpty()) << w << ": " << velden.join(u'\n').toStdString();
        test::Verwacht_Alles_Past(*venster, w + ", the bars");
        venster->Toolbar_ButtonClick(3);
        EXPECT_TRUE(Kind(QStringLiteral("Graph_pie"))->isVisible()) << w;
        test::Verwacht_Alles_Past(*venster, w + ", the top five");
        venster->Toolbar_ButtonClick(4);
        auto* lijst = Kind<QTreeWidget>(QStringLiteral("LV_uittreksel"));
        ASSERT_EQ(lijst->topLevelItemCount(), 7) << w;
        // 81 lines of the first item in three days.
        EXPECT_EQ(lijst->topLevelItem(0)->text(5).remove(u'-'), QStringLiteral("810000000000")) << w;
        const QStringList cellen = test::Afgekapte_Cellen(lijst, {2, 4, 5, 6, 7, 8, 9, 10, 11});
        EXPECT_TRUE(cellen.isEmpty()) << w << ": " << cellen.join(u'\n').toStdString();
        test::Verwacht_Alles_Past(*venster, w + ", the list");
        vensters().sluit(VensterId::Meerdaags);
    }
}

// Days an earlier build took from another program, every line 1.9e36: each
// day's totals (3.4e38) are within single precision, and so is their
// average, which a sum in single precision passed ("Overflow" at every
// drawing of the bars). A day written by hand with totals past single
// precision, or past a double, adds nothing to the averages. The chart is
// drawn and drawn again, every series of it, without an error box.
TEST_P(GrensdagMeerdaags, DaysOfAnEarlierBuildAndByHandShowNoErrorBox)
{
    test::Vul_Grensdag(QStringLiteral("1.9e36"));
    for (int d = 1; d <= 3; ++d) Dag(d);
    ASSERT_TRUE(DV_data.txt_trenddata.startsWith(QStringLiteral("3362998"))) << DV_data.txt_trenddata.toStdString();
    DV_data.L_ochtend = DV_data.L_middag = DV_data.L_avond = {test::Grensrecord(0, QStringLiteral("1"))};
    QString hand;
    for (const char* totaal : {"3", "1e39", "3", "1e400", "3", "3", "3", "3", "80"})
        hand += QString::fromLatin1(totaal) + Veld_Einde;
    Dag(4, hand);
    Open();
    venster->Toolbar_ButtonClick(1);
    // Every series of the chart.
    for (QCheckBox* vakje : venster->findChildren<QCheckBox*>())
        if (!vakje->isChecked()) vakje->click();
    EXPECT_GT(Grafieklijnen(false), 10u);
    venster->Toolbar_ButtonClick(2);
    for (int r = 0; r < 7; ++r) EXPECT_TRUE(Kind(QStringLiteral("pic_g(%1)").arg(r))->isVisible()) << r;
    // The average of the three days of 3.4e38 kJ and the one by hand, whose
    // kJ past single precision add nothing.
    EXPECT_TRUE(Gebruikt(0).contains(QStringLiteral(":252224")) || Gebruikt(0).contains(QStringLiteral(":252225")))
        << Gebruikt(0).toStdString();
    venster->Toolbar_ButtonClick(3);
    venster->Toolbar_ButtonClick(4);
    venster->Toolbar_ButtonClick(2);
    venster->Toolbar_ButtonClick(1);
    EXPECT_GT(Grafieklijnen(false), 10u);
}

INSTANTIATE_TEST_SUITE_P(BeideTalen, GrensdagMeerdaags, testing::Values(Taal::Engels, Taal::Nederlands),
                         [](const testing::TestParamInfo<Taal>& info) {
                             return info.param == Taal::Engels ? "English" : "Dutch";
                         });

} // namespace
} // namespace dv
