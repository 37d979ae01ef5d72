// The searches of the food lists window over standard lists of 10,000 and
// 100,000 food items (the converted USDA foods, repeated): a one-letter and a
// three-letter prefix while typing and a substring on Enter, the matching
// alone and the matching with the view filled. And start-up to an idle main
// window with the whole converted USDA database.

#include "tests/bench/Omgeving.h"
#include "core/DV_data.h"
#include "core/Gebruikersbestanden.h"
#include "core/Getallen.h"
#include "core/Mappen.h"
#include "core/RecordBestand.h"
#include "core/Variabelen.h"
#include "core/Vensters.h"
#include "foods/DV_tb_lijsten.h"
#include "foods/Registreer.h"
#include "platform/Meldingen.h"
#include "platform/Systeem.h"
#include "shell/DV_Core.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

QStringList usda; // the converted USDA foods, each with its database field

// The standard list of `aantal` items: the USDA foods over and over.
void Vul_Standaardlijst(int aantal)
{
    dv::DV_data.Default_list.clear();
    for (int i = 0; i < aantal; ++i) dv::DV_data.Default_list.append(usda[i % usda.size()]);
}

const char* const Zoekteksten[] = {"b", "bro", "chicken"};

// Args: number of items, search (0 "b" prefix, 1 "bro" prefix, 2 "chicken" on Enter).
void BM_Zoeken_Matching(benchmark::State& state)
{
    Vul_Standaardlijst(int(state.range(0)));
    const QString tekst = QString::fromLatin1(Zoekteksten[state.range(1)]);
    const bool begin = state.range(1) < 2;
    qsizetype gevonden = 0;
    dv::Zoek_Regels(tekst, begin); // the list is filled here, not loaded: this search makes the lower-case copy
    for (auto _ : state) {
        const QStringList r = dv::Zoek_Regels(tekst, begin);
        gevonden = r.size();
        benchmark::DoNotOptimize(gevonden);
    }
    state.counters["found"] = double(gevonden);
}

void BM_Zoeken_Met_View(benchmark::State& state)
{
    Vul_Standaardlijst(int(state.range(0)));
    dv::vensters().toon(dv::VensterId::Lijsten);
    auto* venster = dynamic_cast<dv::DV_tb_lijsten*>(dv::vensters().lijsten());
    auto* box = venster->findChild<QLineEdit*>(QStringLiteral("txt_zoeken"));
    const QString tekst = QString::fromLatin1(Zoekteksten[state.range(1)]);
    const bool begin = state.range(1) < 2;
    dv::Zoek_Regels(tekst, begin);
    for (auto _ : state) {
        box->setText(tekst);
        venster->txt_zoeken_KeyUp(begin ? int(tekst.back().unicode()) : 13);
    }
    state.counters["found"] = double(venster->temp_zoeken.size());
    dv::vensters().sluit(dv::VensterId::Lijsten);
    QCoreApplication::processEvents();
}

void Argumenten(benchmark::internal::Benchmark* b)
{
    for (int aantal : {10000, 100000})
        for (int zoek : {0, 1, 2}) b->Args({aantal, zoek});
    b->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_Zoeken_Matching)->Apply(Argumenten);

// A search on a list changed since its lower-case copy was made (here
// filled directly; Laad_Databases makes the copy with the load) makes the
// copy first: the cost that a load carries instead of the first search.
void BM_Eerste_Zoeken(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Vul_Standaardlijst(int(state.range(0)));
        state.ResumeTiming();
        benchmark::DoNotOptimize(dv::Zoek_Regels(QStringLiteral("bro"), true).size());
    }
}
BENCHMARK(BM_Eerste_Zoeken)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Zoeken_Met_View)->Apply(Argumenten);

void BM_Start_Met_USDA(benchmark::State& state)
{
    for (auto _ : state) {
        dv::Variabelen_Herstellen();
        dv::DV_data_Leegmaken();
        auto core = std::make_unique<dv::DV_Core>();
        core->Form_Load();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(dv::DV_data.Default_list.size());
        state.PauseTiming();
        state.counters["items"] = double(dv::DV_data.Default_list.size());
        core.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Start_Met_USDA)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    const dv::bench::Thuis thuis;
    QApplication app(argc, argv);
    dv::bench::Stil stil;
    dv::platform::setMessageService(&stil);
    dv::platform::systeem().schermGrootte = [] { return QSize(1280, 1024); };

    // The program folder with the shipped databases.
    const QString programma = thuis.path() + QStringLiteral("/programma/");
    QDir().mkpath(programma + QStringLiteral("Databases"));
    const QDir bron(QStringLiteral(DV_USDA_DATABASES));
    for (const QString& naam : bron.entryList({QStringLiteral("*.dat")}, QDir::Files))
        QFile::copy(bron.filePath(naam), programma + QStringLiteral("Databases/") + naam);
    dv::Zet_Programmamap(programma);
    dv::Programma_Map = programma;
    dv::Laad_Databases();
    usda = dv::DV_data.Default_list;
    std::fprintf(stderr, "%d USDA foods\n", int(usda.size()));
    if (usda.isEmpty()) return 1;

    // Settings of an earlier start (no first-start dialog, no wizard).
    QStringList settings(dv::Settings_Leden, QString());
    settings[dv::SettingsLid::Taalbestand] = QStringLiteral("English.dvt");
    settings[dv::SettingsLid::Toon_Wizard] = QStringLiteral("0");
    const QString map = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Tessvik/");
    QDir().mkpath(map);
    dv::Schrijf_Record(map + QStringLiteral("dvfset.dat"), settings);
    dv::Registreer_Foods();
    {
        // The first start writes the language files; the runs measure later ones.
        dv::DV_Core core;
        core.Form_Load();
        QCoreApplication::processEvents();
    }
    // The searches run with the settings and texts that start-up left.
    dv::Profiel[dv::ProfielLid::Priority] = QStringLiteral("1");
    dv::Gram_Oz_Factor = 0.035273962f;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    dv::vensters().wis();
    return 0;
}
