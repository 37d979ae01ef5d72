// A change of a meal of 50 rows with everything that follows it: the list
// rebuilt, the totals computed and every open window refreshed (the three
// meal windows and the day summary).

#include "tests/bench/Omgeving.h"
#include "tests/support/FakeVensters.h"
#include "core/DV_data.h"
#include "core/Declarations_language_creation.h"
#include "core/Getallen.h"
#include "core/Schermindeling.h"
#include "core/Variabelen.h"
#include "meals/DV_tb_maaltijd.h"
#include "meals/Registreer.h"
#include "platform/Meldingen.h"
#include "platform/Systeem.h"

#include <QApplication>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// One meal row from dv::test::Regel's thirteen fields, with the food item's name made distinct by
// its index: Record(3) names it "Food item 3".
QString Record(int i)
{
    return dv::test::Regel({"Food item", "portion", "125", "840", "200", "7.5", "3.25", "1.5", "22", "0.35", "2",
                            "remarks", "Bakery.dat"})
        .replace(QStringLiteral("Food item"), QStringLiteral("Food item %1").arg(i));
}

// Rows numbered 0 to regels - 1, so Maaltijd(49) gives 49 distinct rows and Maaltijd(0) an empty
// meal.
QStringList Maaltijd(int regels)
{
    QStringList lijst;
    for (int i = 0; i < regels; ++i) lijst << Record(i);
    return lijst;
}

// Null if the registered morning window is not a DV_tb_maaltijd, since dynamic_cast then yields
// null.
dv::DV_tb_maaltijd* Ochtend() { return dynamic_cast<dv::DV_tb_maaltijd*>(dv::vensters().venster(dv::VensterId::Vochtend)); }

void Kies_Rij(int rij)
{
    auto* lv = Ochtend()->findChild<QTreeWidget*>(QStringLiteral("LV_consumpties"));
    lv->setCurrentItem(lv->topLevelItem(rij));
}

// One portion more of a row of a meal of 49 rows, to 50 lines.
void BM_Portie_Meer(benchmark::State& state)
{
    for (auto _ : state) {
        // The reset is kept out of the timing: every iteration starts from the same meal, list and
        // selected row.
        state.PauseTiming();
        dv::DV_data.L_ochtend = Maaltijd(49);
        // The list is rebuilt from the reset data, so that row 10 exists before it is selected.
        Ochtend()->Refresh_Consumpties();
        Kies_Rij(10);
        state.ResumeTiming();
        // Only this click and what follows from it are timed, which the check below expects to add
        // one row.
        Ochtend()->Toolbar_control_ButtonClick(1);
    }
    // Checked only once, after the loop, on the last iteration's meal: 49 rows plus one is 50.
    if (dv::DV_data.L_ochtend.size() != 50) state.SkipWithError("no portion added");
}
BENCHMARK(BM_Portie_Meer)->Unit(benchmark::kMicrosecond);

// One portion less of a row of a meal of 50 rows.
void BM_Portie_Minder(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        dv::DV_data.L_ochtend = Maaltijd(50);
        Ochtend()->Refresh_Consumpties();
        Kies_Rij(10);
        state.ResumeTiming();
        Ochtend()->Toolbar_control_ButtonClick(2);
    }
    // 50 rows less one is 49.
    if (dv::DV_data.L_ochtend.size() != 49) state.SkipWithError("no portion taken");
}
BENCHMARK(BM_Portie_Minder)->Unit(benchmark::kMicrosecond);

// A food item dropped on a meal of 49 rows, making 50.
void BM_Drop(benchmark::State& state)
{
    // Built once, outside the timing: the prefix "add-", record 99 and a trailing U+00BE
    // character.
    const QString tekst = QStringLiteral("add-") + Record(99) + QStringLiteral("\u00BE");
    for (auto _ : state) {
        state.PauseTiming();
        dv::DV_data.L_ochtend = Maaltijd(49);
        Ochtend()->Refresh_Consumpties();
        state.ResumeTiming();
        Ochtend()->LV_consumpties_OLEDragDrop(tekst, false);
    }
    if (dv::DV_data.L_ochtend.size() != 50) state.SkipWithError("nothing dropped");
}
BENCHMARK(BM_Drop)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Must precede QApplication's construction, so that windows open without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    dv::bench::Stil stil;
    dv::bench::Engelse_Sessie(stil);
    // 50 is the size that BM_Portie_Meer and BM_Drop build up to.
    dv::Max_Consumpties = 50;
    // Grams to ounces: 100 g gives about 3.53 oz.
    dv::Gram_Oz_Factor = 0.035273962f;
    dv::Settings[dv::SettingsLid::Gewichtseenheid] = QStringLiteral("1");
    dv::Profiel[dv::ProfielLid::Priority] = QStringLiteral("1");
    for (dv::Scherm s : {dv::Scherm::Vochtend, dv::Scherm::Vmiddag, dv::Scherm::Vavond})
        dv::Indeling(s) = {7500, 5400, 0, 0};
    dv::Info_Ochtend = 1;

    dv::test::FakeCore core;
    dv::test::FakeDaguittreksel uittreksel;
    dv::Registreer_Meals();
    // 30 rows each, so the midday and evening windows also have lists to refresh on each change.
    dv::DV_data.L_middag = Maaltijd(30);
    dv::DV_data.L_avond = Maaltijd(30);
    for (dv::VensterId id : {dv::VensterId::Vochtend, dv::VensterId::Vmiddag, dv::VensterId::Vavond})
        dv::vensters().toon(id);
    // Lets the shown windows finish their pending events before any timing starts.
    QCoreApplication::processEvents();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Windows are closed and their events processed before wis(), while the fakes of main still
    // exist.
    for (dv::VensterId id : {dv::VensterId::Vochtend, dv::VensterId::Vmiddag, dv::VensterId::Vavond})
        dv::vensters().sluit(id);
    QCoreApplication::processEvents();
    dv::vensters().wis();
    return 0;
}
