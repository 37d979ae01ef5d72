// Timings of the file layer: the standard food databases (100,000 food
// records) and a full day of 150 meal entries saved and opened again.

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

using dv::Veld_Einde;

QString Tekst(int n) { return dv::Geheel(n); }

constexpr int Aantal_Records = 100000;

// A food record of a realistic length: a name of a few words, a unit, the
// values with their decimals, a group code and now and then a remark.
QString Voedsel(int i)
{
    static const char* const Namen[] = {"Apple",  "Wholemeal bread", "Semi-skimmed milk", "Broccoli, boiled",
                                        "Banana", "Cheddar cheese",  "Rolled oats",       "Sweet potato, baked"};
    static const char* const Eenheden[] = {"1 medium", "1 slice", "1 glass", "1 cup", "100 grams"};
    QString r = QString::fromLatin1(Namen[i % 8]) + QStringLiteral(" variety ") + Tekst(i) + Veld_Einde;
    r += QString::fromLatin1(Eenheden[i % 5]) + Veld_Einde;
    for (const char* waarde : {"120", "218", "52", "0.3", "0.1", "0.03", "12.5", "0.001"})
        r += QString::fromLatin1(waarde) + Veld_Einde;
    r += Tekst(i % 5) + Veld_Einde;
    if (i % 7 == 0) r += QStringLiteral("Peeled");
    r += Veld_Einde;
    return r;
}

// Standard databases of `Aantal_Records` records in as many files as the
// 16-bit member length needs. Returns the number of files.
int Maak_Databases(const QString& map)
{
    QDir().mkpath(map);
    int bestanden = 0;
    QStringList records;
    qsizetype lengte = 0;
    auto schrijf = [&] {
        dv::Schrijf_Record(map + QStringLiteral("Cat") + Tekst(1000 + bestanden++) + QStringLiteral(".dat"),
                           {dv::Lijst_Tekst(records)});
        records.clear();
        lengte = 0;
    };
    for (int i = 0; i < Aantal_Records; ++i) {
        const QString r = Voedsel(i);
        if (lengte + r.size() + 1 > 65535) schrijf();
        records.append(r);
        lengte += r.size() + 1;
    }
    schrijf();
    return bestanden;
}

QTemporaryDir& Map()
{
    static QTemporaryDir map;
    return map;
}

void BM_Laad_Databases(benchmark::State& state)
{
    dv::Programma_Map = Map().path() + QStringLiteral("/prog/");
    const int bestanden = Maak_Databases(dv::Programma_Map + QStringLiteral("Databases/"));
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
    const QString pad = dv::Gebruikers_Map + QStringLiteral("Jan/Files/202403151230.dvf");

    dv::DV_data.L_gegevens = {QStringLiteral("Jan"), "Main Street 1", "", "Dorp", "1234 AB", "1.80", "80.5",
                              "Male", "41", "15-03-24", "75", "Friday", "NL", "", ""};
    dv::DV_data.L_ochtend.clear();
    dv::DV_data.L_middag.clear();
    dv::DV_data.L_avond.clear();
    for (int i = 0; i < 50; ++i) {
        dv::DV_data.L_ochtend.append(Voedsel(i));
        dv::DV_data.L_middag.append(Voedsel(1000 + i));
        dv::DV_data.L_avond.append(Voedsel(2000 + i));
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
