// The multi-day summary's opening: reading and modelling ten years of saved
// days (3,650 day files) and computing the trend chart; the reading of ten
// and of a hundred years of days whose dates repeat, and the consumption
// list folded from them.

#include "trends/Meerdaags_Reken.h"

#include "core/DV_data.h"
#include "core/Declarations_language_creation.h"
#include "core/RecordBestand.h"

#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>

#include <map>

#include <benchmark/benchmark.h>

namespace {

constexpr int Aantal_Dagen = 3650;

QTemporaryDir& Map()
{
    static QTemporaryDir map;
    static bool gevuld = false;
    if (!gevuld) {
        gevuld = true;
        const QString regel = QStringLiteral("Brood\u00BDsnee\u00BD35\u00BD350\u00BD84\u00BD3\u00BD1\u00BD0.3\u00BD15\u00BD0.2\u00BD\u00BD\u00BD");
        const QString maaltijd = dv::Lijst_Tekst(QStringList(8, regel));
        for (int i = 0; i < Aantal_Dagen; ++i) {
            const int jaar = 10 + i / 365, dag = i % 365;
            QStringList details(15);
            details[9] = QStringLiteral("%1-%2-%3")
                             .arg(dag % 28 + 1, 2, 10, QChar(u'0'))
                             .arg(dag / 28 % 12 + 1, 2, 10, QChar(u'0'))
                             .arg(jaar, 2, 10, QChar(u'0'));
            const QString trend = QStringLiteral("%1\u00BD9000\u00BD2150\u00BD60\u00BD20\u00BD250\u00BD80\u00BD2\u00BD%2\u00BD")
                                      .arg(1500 + i % 300)
                                      .arg(70 + i % 5);
            // Named in an order that is not the date order.
            dv::Schrijf_Record(map.filePath(QStringLiteral("%1.dvf").arg((i * 7919) % 100000, 5, 10, QChar(u'0'))),
                               {trend, QString(), dv::Lijst_Tekst(details), maaltijd, maaltijd, maaltijd});
        }
    }
    return map;
}

void BM_Periode_En_Grafiek(benchmark::State& state)
{
    dv::Vul_Engelse_Teksten();
    const QString pad = Map().path();
    const std::array<bool, 8> vakjes{true, true, true, false, false, false, false, false};
    for (auto _ : state) {
        dv::meerdaags::Lezing l = dv::meerdaags::Lees_Periode(pad);
        auto g = dv::meerdaags::Teken_Trendgrafiek(l.periode, 13000, 5000, 0, vakjes, true);
        benchmark::DoNotOptimize(g);
    }
}
// The files are read on several threads: the time that counts is the wall
// time; the CPU time is that of the whole process.
BENCHMARK(BM_Periode_En_Grafiek)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// `aantal` day files whose dates repeat: every date is saved on three days
// on average (a day saved anew under another name), named in an order that
// is not the date order; each day holds 24 meal entries of 60 food items.
QString Herhaalde_Dagen(int aantal)
{
    static std::map<int, QTemporaryDir> mappen;
    if (const auto it = mappen.find(aantal); it != mappen.end()) return it->second.path();
    QTemporaryDir& map = mappen[aantal];
    const QDate eind(2026, 12, 31);
    for (int i = 0; i < aantal; ++i) {
        const int stap = (i * 40503) % aantal;
        const QDate datum = eind.addDays(-(stap / 3 + (stap % 7 == 0 ? 1 : 0)));
        QStringList details(15);
        details[9] = datum.toString(QStringLiteral("dd-MM-yy"));
        QStringList maaltijd;
        for (int k = 0; k < 8; ++k)
            maaltijd.append(QStringLiteral("Food item %1\u00BDportion\u00BD35\u00BD350\u00BD84\u00BD3\u00BD1\u00BD0,3\u00BD15\u00BD0.2\u00BD\u00BD\u00BD")
                                .arg((i + k * 7) % 60));
        const QString trend = QStringLiteral("%1\u00BD9000\u00BD2150\u00BD60\u00BD20\u00BD250\u00BD80\u00BD2\u00BD%2\u00BD")
                                  .arg(1500 + i % 300)
                                  .arg(70 + i % 5);
        dv::Schrijf_Record(map.filePath(QStringLiteral("%1.dvf").arg(i, 6, 10, QChar(u'0'))),
                           {trend, QString(), dv::Lijst_Tekst(details), dv::Lijst_Tekst(maaltijd),
                            dv::Lijst_Tekst(maaltijd), dv::Lijst_Tekst(maaltijd)});
    }
    return map.path();
}

void BM_Periode_Herhaalde_Datums(benchmark::State& state)
{
    dv::Vul_Engelse_Teksten();
    const QString pad = Herhaalde_Dagen(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        dv::meerdaags::Lezing l = dv::meerdaags::Lees_Periode(pad);
        benchmark::DoNotOptimize(l.periode.lst_dates_sorted.size());
    }
}
BENCHMARK(BM_Periode_Herhaalde_Datums)
    ->Arg(3650)
    ->Arg(36500)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The fold of every meal entry of the period into the consumption list.
void BM_Consumptielijst(benchmark::State& state)
{
    dv::Vul_Engelse_Teksten();
    const dv::meerdaags::Lezing l = dv::meerdaags::Lees_Periode(Herhaalde_Dagen(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        const auto rijen = dv::meerdaags::Consumptielijst(l.periode.lst_totaal, false);
        benchmark::DoNotOptimize(rijen.size());
    }
    state.counters["entries"] = double(l.periode.lst_totaal.size());
}
BENCHMARK(BM_Consumptielijst)->Arg(3650)->Arg(36500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
