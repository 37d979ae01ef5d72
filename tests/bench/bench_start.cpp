// Start-up of the main program to an idle main window: folders, settings of
// an earlier start, language files, standard databases of 10,000 food
// records, layout, texts, checks and the settings written back. The splash
// is left out: it stays open 1700 ms by design, whatever the machine.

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

using dv::Veld_Einde;

constexpr int Aantal_Records = 10000;

QString Voedsel(int i)
{
    static const char* const Namen[] = {"Apple", "Wholemeal bread", "Semi-skimmed milk", "Broccoli, boiled",
                                        "Banana", "Cheddar cheese", "Rolled oats", "Sweet potato, baked"};
    QString r = QString::fromLatin1(Namen[i % 8]) + QStringLiteral(" variety ") + dv::Geheel(i) + Veld_Einde;
    r += QStringLiteral("1 portion") + Veld_Einde;
    for (const char* waarde : {"120", "218", "52", "0.3", "0.1", "0.03", "12.5", "0.001"})
        r += QString::fromLatin1(waarde) + Veld_Einde;
    r += dv::Geheel(i % 5) + Veld_Einde + Veld_Einde;
    return r;
}

// The standard databases: as many files as the 16-bit member length needs.
int Maak_Databases(const QString& map)
{
    QDir().mkpath(map);
    int bestanden = 0;
    QStringList records;
    qsizetype lengte = 0;
    auto schrijf = [&] {
        dv::Schrijf_Record(map + QStringLiteral("Categorie ") + dv::Geheel(++bestanden) + QStringLiteral(".dat"),
                           {dv::Lijst_Tekst(records)});
        records.clear();
        lengte = 0;
    };
    for (int i = 0; i < Aantal_Records; ++i) {
        const QString r = Voedsel(i);
        if (lengte + r.size() + 1 > 60000) schrijf();
        records.append(r);
        lengte += r.size() + 1;
    }
    schrijf();
    return bestanden;
}

class Stil final : public dv::platform::MessageService {
public:
    dv::platform::Antwoord toon(dv::platform::Icoon, dv::platform::Knoppen, const QString& titel,
                                const QString& tekst) override
    {
        std::fprintf(stderr, "unexpected message [%s] %s\n", qPrintable(titel), qPrintable(tekst));
        return dv::platform::Antwoord::Ok;
    }
};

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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir thuis;
    qputenv("HOME", thuis.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (thuis.path() + QStringLiteral("/.runtime")).toLocal8Bit());
    QDir(thuis.path()).mkpath(QStringLiteral(".runtime"));
    QFile::setPermissions(thuis.path() + QStringLiteral("/.runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (const char* naam : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) qunsetenv(naam);
    QApplication app(argc, argv);
    Stil stil;
    dv::platform::setMessageService(&stil);
    dv::platform::systeem().schermGrootte = [] { return QSize(1280, 1024); };

    const QString programma = thuis.path() + QStringLiteral("/programma/");
    std::fprintf(stderr, "%d database files\n", Maak_Databases(programma + QStringLiteral("Databases/")));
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
