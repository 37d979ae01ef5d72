// Timings of the file layer: the standard food databases (100,000 food
// records) and a full day of 150 meal entries saved and opened again.

#include "tests/bench/Databases.h"
#include "core/DV_data.h"
#include "core/Gebruikersbestanden.h"
#include "core/Getallen.h"
#include "core/RecordBestand.h"
#include "core/Variabelen.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>


namespace {


constexpr int Aantal_Records = 100000;

QTemporaryDir& Map()
{
    static QTemporaryDir map;
    return map;
}

void BM_Laad_Databases(benchmark::State& state)
{
    dv::Programma_Map = Map().path() + QStringLiteral("/prog/");
    const int bestanden = dv::bench::Maak_Databases(dv::Programma_Map + QStringLiteral("Databases/"), Aantal_Records);
    for (auto _ : state) {
        dv::Laad_Databases();
        benchmark::DoNotOptimize(dv::DV_data.Default_list.size());
    }
    if (dv::DV_data.Default_list.size() != Aantal_Records) state.SkipWithError("not every record was loaded");
    state.counters["files"] = bestanden;
    state.counters["records"] = double(dv::DV_data.Default_list.size());
}
BENCHMARK(BM_Laad_Databases)->Unit(benchmark::kMillisecond);

void BM_Dag_Bewaren_En_Openen(benchmark::State& state)
{
    dv::Gebruikers_Map = Map().path() + QStringLiteral("/users/");
    QDir().mkpath(dv::Gebruikers_Map + QStringLiteral("Jan/Files"));
    dv::Dag_Map = dv::Gebruikers_Map + QStringLiteral("Jan/Files/");
    const QString pad = dv::Gebruikers_Map + QStringLiteral("Jan/Files/202403151230.dvf");

    dv::DV_data.L_gegevens = {QStringLiteral("Jan"), "Main Street 1", "", "Dorp", "1234 AB", "1.80", "80.5",
                              "Male", "41", "15-03-24", "75", "Friday", "NL", "", ""};
    dv::DV_data.L_ochtend.clear();
    dv::DV_data.L_middag.clear();
    dv::DV_data.L_avond.clear();
    for (int i = 0; i < 50; ++i) {
        dv::DV_data.L_ochtend.append(dv::bench::Voedsel(i));
        dv::DV_data.L_middag.append(dv::bench::Voedsel(1000 + i));
        dv::DV_data.L_avond.append(dv::bench::Voedsel(2000 + i));
    }
    dv::DV_data.txt_notities = QString(2000, u'n');
    dv::DV_data.txt_trenddata = QStringLiteral("1360\u00BD9654\u00BD2298\u00BD40\u00BD20\u00BD280\u00BD90\u00BD2.3"
                                               "\u00BD80.5\u00BD");
    dv::DV_data.DV_bestand = QStringLiteral("202403151230.dvf");

    for (auto _ : state) {
        dv::Dag_Gewijzigd = 1;
        dv::Bewaar_Dag();
        dv::Laad_Dag(pad, QStringLiteral("202403151230.dvf"));
    }
    if (dv::DV_data.L_ochtend.size() + dv::DV_data.L_middag.size() + dv::DV_data.L_avond.size() != 150 ||
        dv::Dag_Gewijzigd != 0)
        state.SkipWithError("the day did not come back whole");
}
BENCHMARK(BM_Dag_Bewaren_En_Openen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
