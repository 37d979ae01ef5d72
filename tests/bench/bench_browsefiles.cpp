// The day browser's day list for a user who kept a diary for ten years:
// 3,650 day files, each with its details, its day totals and fifteen meal
// entries, read, sorted newest first and listed.

#include "tests/bench/Omgeving.h"
#include "tests/bench/Databases.h"
#include "core/DV_data.h"
#include "core/Declarations_language_creation.h"
#include "core/Gebruikersbestanden.h"
#include "core/Getallen.h"
#include "core/RecordBestand.h"
#include "core/Variabelen.h"
#include "platform/Meldingen.h"
#include "users/DV_browsefiles.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int Aantal_Dagen = 3650;

// Ten years of days, one file a day, named as the dialog names new days.
void Maak_Dagen(const QString& map)
{
    using namespace dv;
    QDir().mkpath(map);
    QStringList maaltijd;
    for (int i = 0; i < 5; ++i) maaltijd << bench::Voedsel(i);
    const QString maaltijdTekst = Lijst_Tekst(maaltijd);
    const QDate begin(2015, 1, 1);
    for (int d = 0; d < Aantal_Dagen; ++d) {
        const QDate dag = begin.addDays(d);
        QStringList gegevens(Daggegevens::Aantal);
        gegevens[Daggegevens::Name] = QStringLiteral("Anna");
        gegevens[Daggegevens::HeightMeter] = QStringLiteral("1.80");
        gegevens[Daggegevens::WeightKG] = Algemeen(70.0f + static_cast<float>(d % 100) / 10.0f);
        gegevens[Daggegevens::Gender] = QStringLiteral("Female");
        gegevens[Daggegevens::Age] = QStringLiteral("40");
        gegevens[Daggegevens::Date] = dag.toString(QStringLiteral("dd-MM-yy"));
        gegevens[Daggegevens::GoalWeightKG] = QStringLiteral("68");
        gegevens[Daggegevens::Weekdag] = QStringLiteral("Wednesday");
        QString totalen;
        for (const char* item : {"850", "8400", "2000", "50", "20", "250", "70", "2.5", "71"})
            totalen += QString::fromLatin1(item) + Veld_Einde;
        Schrijf_Record(map + dag.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral("0800") + Geheel(d % 60) +
                           QStringLiteral(".dvf"),
                       {totalen, QStringLiteral("A good day."), Lijst_Tekst(gegevens), maaltijdTekst, maaltijdTekst,
                        maaltijdTekst});
    }
}

void BM_Daglijst_Tien_Jaar(benchmark::State& state)
{
    dv::DV_browsefiles browser;
    for (auto _ : state) {
        browser.Refresh_Files();
        benchmark::DoNotOptimize(browser.findChild<QTreeWidget*>(QStringLiteral("LV_browse_files"))->topLevelItemCount());
    }
    if (browser.findChild<QTreeWidget*>(QStringLiteral("LV_browse_files"))->topLevelItemCount() != Aantal_Dagen)
        std::fprintf(stderr, "the day list is not complete\n");
}
BENCHMARK(BM_Daglijst_Tien_Jaar)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    const dv::bench::Thuis thuis;
    QApplication app(argc, argv);
    dv::bench::Stil stil;
    dv::platform::setMessageService(&stil);

    dv::Vul_Engelse_Teksten();
    dv::Kg_Pond_Factor = 2.2046225f;
    dv::Pond_Stone_Factor = 0.0714285746f;
    dv::Meter_Voet_Factor = 3.2808399f;
    dv::Voet_Inch_Factor = 12;
    dv::Settings[dv::SettingsLid::Maatsysteem] = QStringLiteral("0");
    dv::Profiel[dv::ProfielLid::Priority] = QStringLiteral("1");
    dv::Gebruikers_Map = thuis.path() + QStringLiteral("/My Users/");
    dv::Gebruiker = QStringLiteral("Anna");
    dv::Dag_Map = dv::Gebruikers_Map + QStringLiteral("Anna/Files/");
    Maak_Dagen(dv::Dag_Map);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
