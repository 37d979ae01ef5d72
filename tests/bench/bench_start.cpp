// Start-up of the main program to an idle main window: folders, settings of
// an earlier start, language files, standard databases of 10,000 food
// records, layout, texts, checks and the settings written back. The splash
// is left out: it stays open 1700 ms by design, whatever the machine.
//
// And start-up to the first window a user sees, as a user meets it: the
// program as its main runs it, in a fresh process for every iteration, from
// the start of the process to the end of the first paint of its first
// window (the splash), against a bare Qt window (bench_kaal_venster, a Qt
// program of its own that shows an empty main window) timed the same way
// right before it in the same iteration: `x_bare` is the mean
// of the one as a multiple of the mean of the other, `bare_ms` the bare
// window's mean, `cpu_ms` and `bare_cpu_ms` the CPU time of each process up
// to that paint. The children run on the platform the benchmark runs on
// (offscreen; `DV_BENCH_QPA=xcb` with a DISPLAY for an X server).

#include "tests/bench/Omgeving.h"
#include "tests/bench/Eerste_Verf.h"
#include "tests/bench/Databases.h"
#include "core/DV_data.h"
#include "core/Getallen.h"
#include "core/RecordBestand.h"
#include "core/Variabelen.h"
#include "core/Vensters.h"
#include "platform/Meldingen.h"
#include "platform/Systeem.h"
#include "shell/DV_Core.h"
#include "app/Programma.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <utility>

namespace {

// The first argument that makes this program the program's child, started
// to its first window; the program folder follows.
constexpr char Venster_Vlag[] = "--eerste-venster";

// The program's child: "<this program> --eerste-venster <program folder>".
int Venster_Kind(char** argv)
{
    qAddPreRoutine(dv::bench::Let_Op_Eerste_Verf);
    dv::Zet_Programmamap(QString::fromLocal8Bit(argv[2]));
    int n = 1;
    return dv::Dorvane_Food(n, argv);
}

// Starts `programma` with `argumenten` to its first window: the time from
// just before its start to its first paint, and its CPU time, in
// nanoseconds; none when it failed.
std::optional<std::pair<long long, long long>> Start_Kind(const QString& programma, const QStringList& argumenten)
{
    QProcess kind;
    kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const long long begin = dv::bench::Monotoon_Ns();
    kind.start(programma, argumenten);
    if (!kind.waitForFinished(-1) || kind.exitStatus() != QProcess::NormalExit || kind.exitCode() != 0)
        return std::nullopt;
    const QList<QByteArray> woorden = kind.readAllStandardOutput().trimmed().split(' ');
    if (woorden.size() != 2) return std::nullopt;
    return std::make_pair(woorden[0].toLongLong() - begin, woorden[1].toLongLong());
}

QString& Programma_Map()
{
    static QString map;
    return map;
}


constexpr int Aantal_Records = 10000;


void Een_Start()
{
    dv::Variabelen_Herstellen();
    dv::DV_data_Leegmaken();
    dv::DV_Core core;
    core.Form_Load();
    QCoreApplication::processEvents();
    if (dv::DV_data.Default_list.size() != Aantal_Records) std::fprintf(stderr, "the databases did not load\n");
}

void BM_Start_Tot_Hoofdvenster(benchmark::State& state)
{
    for (auto _ : state) {
        dv::Variabelen_Herstellen();
        dv::DV_data_Leegmaken();
        auto core = std::make_unique<dv::DV_Core>();
        core->Form_Load();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(dv::DV_data.Default_list.size());
        state.PauseTiming();
        core.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Start_Tot_Hoofdvenster)->Unit(benchmark::kMillisecond);

void BM_Eerste_Venster(benchmark::State& state)
{
    double kaal = 0, kaal_cpu = 0, programma = 0, programma_cpu = 0;
    for (auto _ : state) {
        const auto k = Start_Kind(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_kaal_venster"), {});
        const auto p = Start_Kind(QCoreApplication::applicationFilePath(),
                                  {QString::fromLatin1(Venster_Vlag), Programma_Map()});
        if (!k || !p) {
            state.SkipWithError("a child did not paint its first window");
            return;
        }
        state.SetIterationTime(static_cast<double>(p->first) / 1e9);
        kaal += static_cast<double>(k->first) / 1e6;
        kaal_cpu += static_cast<double>(k->second) / 1e6;
        programma += static_cast<double>(p->first) / 1e6;
        programma_cpu += static_cast<double>(p->second) / 1e6;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["bare_ms"] = kaal / n;
    state.counters["bare_cpu_ms"] = kaal_cpu / n;
    state.counters["cpu_ms"] = programma_cpu / n;
    state.counters["x_bare"] = programma / kaal;
}
BENCHMARK(BM_Eerste_Venster)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && QByteArray(argv[1]) == Venster_Vlag) return Venster_Kind(argv);
    const dv::bench::Thuis thuis;
    QApplication app(argc, argv);
    dv::bench::Stil stil;
    dv::platform::setMessageService(&stil);
    dv::platform::systeem().schermGrootte = [] { return QSize(1280, 1024); };

    const QString programma = thuis.path() + QStringLiteral("/programma/");
    Programma_Map() = programma;
    std::fprintf(stderr, "%d database files\n", dv::bench::Maak_Databases(programma + QStringLiteral("Databases/"), Aantal_Records));
    dv::Zet_Programmamap(programma);

    // Settings of an earlier start (no first-start dialog, no wizard).
    QStringList settings(dv::Settings_Leden, QString());
    settings[dv::SettingsLid::Taalbestand] = QStringLiteral("English.dvt");
    settings[dv::SettingsLid::Toon_Wizard] = QStringLiteral("0");
    const QString map = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Tessvik/");
    QDir().mkpath(map);
    dv::Schrijf_Record(map + QStringLiteral("dvfset.dat"), settings);
    // The first start after install writes the language files; measure the later ones.
    Een_Start();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    dv::vensters().wis();
    return 0;
}
