// The reports of a full day at the bound of what a drop from another program
// may bring (tests/support/Grensdag.h): HTML with its graphs, DTA and XML are
// made without an error box, every number of the day whole.

#include "Rapportfixture.h"

#include "core/Eenheden.h"
#include "core/Totalen.h"
#include "export/Rapport.h"
#include "tests/support/Grensdag.h"
#include "tests/support/ScriptedMeldingen.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace dv {
namespace {

// The day at the bound, of either sign, and the day before it, as the
// program saves them: any error box fails the test. Each meal folds the nine
// lines of its first item into one row; the day's totals add up 177 lines.
TEST(GrensdagRapporten, EveryReportOfADayAtTheBoundIsMadeWhole)
{
    test::Rapport_Omgeving();
    Decimaal_Teken_Start = QStringLiteral(".");
    test::Verwacht_Grens();
    for (const QString& waarde : {test::Grenswaarde, QStringLiteral("-1e10")}) {
        SCOPED_TRACE(waarde.toStdString());
        const QString teken = waarde.startsWith(u'-') ? QStringLiteral("-") : QString();
        test::Vul_Grensdag(waarde);
        Bereken_Totalen();
        const test::Dagrecord grens{DV_data.txt_trenddata,
                                    QStringLiteral("At the bound."),
                                    test::Details(QStringLiteral("75,5"), QStringLiteral("14-03-07"),
                                                  QStringLiteral("Wednesday")),
                                    test::Lijst(DV_data.L_ochtend),
                                    test::Lijst(DV_data.L_middag),
                                    test::Lijst(DV_data.L_avond)};
        const QRegularExpression rij(QStringLiteral("[>\"]") + teken + QStringLiteral("90000000000[<\" ]"));
        const QRegularExpression dag(QStringLiteral("[>\"]") + teken + QStringLiteral("1770\\d{9}[<\" ]"));
        for (const rapport::Soort soort : {rapport::Soort::Html, rapport::Soort::Dta, rapport::Soort::Xml}) {
            SCOPED_TRACE(static_cast<int>(soort));
            std::vector<rapport::Gekozen_Dag> dagen;
            for (const test::Dagrecord& d : {grens, test::Dag_Twee()})
                dagen.push_back({QStringList(d.begin(), d.end()), Maak_Datum(d[2].split(Item_Einde).value(9))});
            const QString rapport = rapport::Maak_Rapport(soort, dagen, true, true, QStringLiteral("Runner"));
            EXPECT_TRUE(rapport.contains(rij)) << rapport.left(4000).toStdString();
            EXPECT_TRUE(rapport.contains(dag)) << rapport.left(4000).toStdString();
            EXPECT_TRUE(rapport.contains(QStringLiteral("Bread, brown")) || rapport.contains(QStringLiteral("Bread. brown")));
        }
    }
}

} // namespace
} // namespace dv
