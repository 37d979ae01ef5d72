// The HTML report of a year: 365 days of 18 meal entries each (some eaten
// twice), with notes and the six bar graphs, built as the export dialog
// builds it and turned into the bytes of the file.

#include "core/DV_data.h"
#include "core/Declarations_language_creation.h"
#include "core/Variabelen.h"
#include "export/Rapport.h"
#include "platform/Codec1252.h"
#include "platform/Systeem.h"

#include <QDate>

#include <benchmark/benchmark.h>

namespace {

QString Voedsel(int i)
{
    const QString n = QString::number(i);
    return QStringLiteral("Food item ") + n + QStringLiteral("\u00BDportion\u00BD1") + n + QStringLiteral("\u00BD3") + n
           + QStringLiteral("0\u00BD8") + n + QStringLiteral("\u00BD2,5\u00BD1.5\u00BD0.5\u00BD1") + n
           + QStringLiteral("\u00BD0.12\u00BD1\u00BD\u00BD")
           + (i % 2 ? QStringLiteral("Fruit.dat\u00BD") : QString());
}

std::vector<dv::rapport::Gekozen_Dag> Jaar()
{
    std::vector<dv::rapport::Gekozen_Dag> dagen;
    const QDate eind(2026, 12, 31);
    for (int d = 0; d < 365; ++d) {
        const QDate datum = eind.addDays(-d);
        QStringList details(dv::Daggegevens::Aantal);
        details[dv::Daggegevens::WeightKG] = QStringLiteral("75,5");
        details[dv::Daggegevens::Date] = datum.toString(QStringLiteral("dd-MM-yy"));
        details[dv::Daggegevens::Weekdag] = QStringLiteral("Monday");
        QStringList maaltijd[3];
        for (int i = 0; i < 18; ++i) maaltijd[i % 3].append(Voedsel((i * 7 + d) % 12));
        dagen.push_back({{QStringLiteral("1200\u00BD8400\u00BD2000\u00BD60\u00BD20\u00BD250\u00BD80\u00BD2.4\u00BD75,5\u00BD"),
                          QStringLiteral("Ran 5 km.\r\nFelt good & strong."), dv::Lijst_Tekst(details),
                          dv::Lijst_Tekst(maaltijd[0]), dv::Lijst_Tekst(maaltijd[1]), dv::Lijst_Tekst(maaltijd[2])},
                         datum.toString(QStringLiteral("dd-MM-yy"))});
    }
    return dagen;
}

void BM_Html_Rapport_365_Dagen(benchmark::State& state)
{
    dv::Vul_Engelse_Teksten();
    dv::Settings[dv::SettingsLid::Maatsysteem] = QStringLiteral("0");
    dv::Settings[dv::SettingsLid::Gewichtseenheid] = QStringLiteral("0");
    dv::Kg_Pond_Factor = 2.2046225f;
    dv::platform::systeem().decimaalTeken = [] { return QStringLiteral("."); };
    const std::vector<dv::rapport::Gekozen_Dag> jaar = Jaar();
    qsizetype bytes = 0;
    for (auto _ : state) {
        std::vector<dv::rapport::Gekozen_Dag> dagen = jaar;
        const QString tekst = dv::rapport::Maak_Rapport(dv::rapport::Soort::Html, dagen, true, true, QStringLiteral("Runner"));
        bytes = dv::platform::naar1252(tekst).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_Html_Rapport_365_Dagen)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
