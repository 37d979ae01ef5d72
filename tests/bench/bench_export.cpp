// The HTML report of a year: 365 days of 18 meal entries each (some eaten
// twice), with notes and the six bar graphs, built as the export dialog
// builds it and turned into the bytes of the file. And the export dialog's
// day list for ten and for a hundred years of day files: read, ordered
// newest first and listed, again and again in one process and the first
// time in a fresh one.

#include "tests/bench/Eerste_Opening.h"
#include "tests/bench/Omgeving.h"
#include "core/DV_data.h"
#include "core/Declarations_language_creation.h"
#include "core/Getallen.h"
#include "core/RecordBestand.h"
#include "core/Variabelen.h"
#include "core/Vensters.h"
#include "export/Registreer.h"
#include "export/Rapport.h"
#include "platform/Codec1252.h"
#include "platform/Systeem.h"
#include "platform/ui/Lettertypen.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QTimer>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <cstdio>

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
    dv::Settings[dv::SettingsLid::Maatsysteem] = QStringLiteral("0");
    dv::Settings[dv::SettingsLid::Gewichtseenheid] = QStringLiteral("0");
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

// `aantal` day files in a folder of their own, one a day, named in an order
// unlike their dates; every tenth day saved twice. Made once and kept.
QString Dagenmap(int aantal)
{
    return dv::bench::Vaste_Dagenmap(QStringLiteral("export-%1").arg(aantal), [aantal](const QString& map) {
        const QDate eind(2026, 12, 31);
        const QString maaltijd = dv::Lijst_Tekst({Voedsel(1), Voedsel(2), Voedsel(3)});
        for (int i = 0; i < aantal; ++i) {
            const QDate datum = eind.addDays(-(i - i / 10));
            QStringList details(dv::Daggegevens::Aantal);
            details[dv::Daggegevens::WeightKG] = QStringLiteral("75,5");
            details[dv::Daggegevens::Date] = datum.toString(QStringLiteral("dd-MM-yy"));
            details[dv::Daggegevens::Weekdag] = QStringLiteral("Monday");
            dv::Schrijf_Record(map + QStringLiteral("%1.dvf").arg((i * 7919) % 1000003, 7, 10, QChar(u'0')),
                               {QStringLiteral("1200\u00BD8400\u00BD2000\u00BD60\u00BD20\u00BD250\u00BD80\u00BD2.4\u00BD75,5\u00BD"),
                                QString(), dv::Lijst_Tekst(details), maaltijd, maaltijd, maaltijd});
        }
    });
}

// The dialog's load: the day list filled, ordered newest first, every row
// selected; the dialog is opened as the main window opens it and closed at
// once. Returns the number of rows.
int Open_Exportdialoog()
{
    int rijen = -1;
    QTimer::singleShot(0, [&] {
        if (auto* dialoog = dynamic_cast<QDialog*>(dv::vensters().venster(dv::VensterId::Export_Html))) {
            rijen = dialoog->findChild<QTreeWidget*>(QStringLiteral("LV_user_files"))->topLevelItemCount();
            dialoog->reject();
        }
    });
    dv::vensters().toon(dv::VensterId::Export_Html, dv::Toon::Modaal);
    return rijen;
}

void BM_Exportlijst(benchmark::State& state)
{
    const int aantal = static_cast<int>(state.range(0));
    dv::Dag_Map = Dagenmap(aantal);
    int rijen = 0;
    for (auto _ : state) rijen = Open_Exportdialoog();
    if (rijen != aantal) state.SkipWithError("the day list is not complete");
}
BENCHMARK(BM_Exportlijst)->Arg(3650)->Arg(36500)->Unit(benchmark::kMillisecond);

// The same, the first time in a fresh process (see Eerste_Opening.h).
void BM_Exportlijst_Eerste(benchmark::State& state)
{
    const int aantal = static_cast<int>(state.range(0));
    dv::bench::Eerste_Opening(state, {Dagenmap(aantal), QString::number(aantal)});
}
BENCHMARK(BM_Exportlijst_Eerste)->Arg(3650)->Arg(36500)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(8);

// The program's state in a session: messages, language, units, fonts and the
// export dialog.
void Sessie()
{
    static dv::bench::Stil stil;
    dv::platform::setMessageService(&stil);
    dv::platform::Zet_Lettertypen();
    dv::Vul_Engelse_Teksten();
    dv::Kg_Pond_Factor = 2.2046225f;
    dv::platform::systeem().decimaalTeken = [] { return QStringLiteral("."); };
    dv::Settings[dv::SettingsLid::Maatsysteem] = QStringLiteral("0");
    dv::Registreer_Export();
}

// The child: the export dialog opened once on the day folder of `taak`.
int Kind(const QStringList& taak)
{
    dv::Gebruiker = QStringLiteral("Runner");
    dv::Dag_Map = taak.value(0);
    return dv::bench::Meet_Lijst(Open_Exportdialoog, taak.value(1).toInt(), "the day list");
}

} // namespace

int main(int argc, char** argv)
{
    const auto taak = dv::bench::Kindtaak(argc, argv);
    const dv::bench::Thuis thuis;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dorvane Food"));
    Sessie();
    if (taak) return Kind(*taak);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
