// Start-up of the main program to an idle main window: folders, settings of
// an earlier start, language files, standard databases of 10,000 food
// records, layout, texts, checks and the settings written back. The splash
// is left out: it stays open 1700 ms by design, whatever the machine.

#include "tests/bench/Omgeving.h"
#include "tests/bench/Databases.h"
#include "core/DV_data.h"
#include "core/Getallen.h"
#include "core/RecordBestand.h"
#include "core/Variabelen.h"
#include "core/Vensters.h"
#include "platform/Meldingen.h"
#include "platform/Systeem.h"
#include "shell/DV_Core.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {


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

} // namespace

int main(int argc, char** argv)
{
    const dv::bench::Thuis thuis;
    QApplication app(argc, argv);
    dv::bench::Stil stil;
    dv::platform::setMessageService(&stil);
    dv::platform::systeem().schermGrootte = [] { return QSize(1280, 1024); };

    const QString programma = thuis.path() + QStringLiteral("/programma/");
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
