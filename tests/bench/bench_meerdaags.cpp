// The multi-day summary's opening: reading and modelling ten years of saved
// days (3,650 day files) and computing the trend chart; the reading of ten
// and of a hundred years of days whose dates repeat, and the consumption
// list folded from them; and the window opened on those days as the main
// window opens it (read, chart, fold, list filled), again and again in one
// process and the first time in a fresh one.

#include "trends/Meerdaags_Reken.h"
#include "trends/Registreer.h"

#include "tests/bench/Eerste_Opening.h"
#include "tests/bench/Omgeving.h"
#include "core/DV_data.h"
#include "core/Declarations_language_creation.h"
#include "core/RecordBestand.h"
#include "core/Schermindeling.h"
#include "core/Variabelen.h"
#include "core/Vensters.h"
#include "platform/Systeem.h"
#include "platform/ui/Lettertypen.h"
#include "shell/Kindvenster.h"

#include <QApplication>
#include <QDate>
#include <QMdiArea>
#include <QTreeWidget>
#include <QWidget>

#include <cstdio>

#include <benchmark/benchmark.h>

namespace {

constexpr int Aantal_Dagen = 3650;

QString Map()
{
    return dv::bench::Vaste_Dagenmap(QStringLiteral("meerdaags-tien-jaar"), [](const QString& map) {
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
            dv::Schrijf_Record(map + QStringLiteral("%1.dvf").arg((i * 7919) % 100000, 5, 10, QChar(u'0')),
                               {trend, QString(), dv::Lijst_Tekst(details), maaltijd, maaltijd, maaltijd});
        }
    });
}

void BM_Periode_En_Grafiek(benchmark::State& state)
{
    dv::Vul_Engelse_Teksten();
    const QString pad = Map();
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
// The dates end in 2040, so that even the 36,500 days (33 years of dates)
// begin after 2000: a two-digit year is read as 20yy, and a period that
// seemed to span a century would draw no chart. (Folders of an older
// benchmark, whose dates began in 1993, had another name.)
QString Herhaalde_Dagen(int aantal)
{
    return dv::bench::Vaste_Dagenmap(QStringLiteral("meerdaags-tot-2040-%1").arg(aantal), [aantal](const QString& map) {
        const QDate eind(2040, 12, 31);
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
            dv::Schrijf_Record(map + QStringLiteral("%1.dvf").arg(i, 6, 10, QChar(u'0')),
                               {trend, QString(), dv::Lijst_Tekst(details), dv::Lijst_Tekst(maaltijd),
                                dv::Lijst_Tekst(maaltijd), dv::Lijst_Tekst(maaltijd)});
        }
    });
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

// The window opened on the days of Herhaalde_Dagen as the main window opens
// it: shown, the days read, the chart drawn, the consumptions folded and
// listed, the top five and the bars made. Returns the rows of the list.
int Open_Venster()
{
    dv::vensters().toon(dv::VensterId::Meerdaags);
    QWidget* venster = dynamic_cast<QWidget*>(dv::vensters().venster(dv::VensterId::Meerdaags));
    if (!venster) return -1;
    return venster->findChild<QTreeWidget*>(QStringLiteral("LV_uittreksel"))->topLevelItemCount();
}

void Sluit_Venster()
{
    if (auto* venster = dynamic_cast<QWidget*>(dv::vensters().venster(dv::VensterId::Meerdaags))) venster->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Food items 0 to 59 are eaten: one row each.
constexpr int Rijen = 60;

void BM_Meerdaags_Venster(benchmark::State& state)
{
    dv::Dag_Map = Herhaalde_Dagen(static_cast<int>(state.range(0)));
    int rijen = 0;
    const int boxen = dv::bench::Getoonde_Boxen;
    for (auto _ : state) {
        rijen = Open_Venster();
        state.PauseTiming();
        Sluit_Venster();
        state.ResumeTiming();
    }
    // An opening that shows a box (a period the chart cannot draw) times
    // something else than what a user waits for.
    if (dv::bench::Getoonde_Boxen != boxen) state.SkipWithError("a message box was shown during an opening");
    else if (rijen != Rijen) state.SkipWithError("the consumption list is not complete");
}
BENCHMARK(BM_Meerdaags_Venster)->Arg(3650)->Arg(36500)->Unit(benchmark::kMillisecond)->UseRealTime();

// The raw read of the same day files: one thread opens, reads and closes
// each, in a fresh process (see Eerste_Opening.h).
void BM_Ruwe_Lezing_Eerste(benchmark::State& state)
{
    dv::bench::Ruwe_Lezing_Eerste(state, Herhaalde_Dagen(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_Ruwe_Lezing_Eerste)->Arg(3650)->Arg(36500)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(8);

// The same, the first time in a fresh process (see Eerste_Opening.h), and
// against the raw read of its files; the counter peak_MB is the memory of
// that process at its peak.
void BM_Meerdaags_Venster_Eerste(benchmark::State& state)
{
    const QString map = Herhaalde_Dagen(static_cast<int>(state.range(0)));
    dv::bench::Eerste_Opening(state, {map}, map);
}
BENCHMARK(BM_Meerdaags_Venster_Eerste)
    ->Arg(3650)
    ->Arg(36500)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(8);

// The program's state in a session: fonts, language, numbers, the main
// window's work area, the window's place, the open day and the user.
void Sessie(QMdiArea& gebied)
{
    static dv::bench::Stil stil;
    dv::platform::setMessageService(&stil);
    dv::platform::Zet_Lettertypen();
    dv::Vul_Engelse_Teksten();
    dv::platform::systeem().decimaalTeken = [] { return QStringLiteral("."); };
    dv::Decimaal_Teken_Start = QStringLiteral(".");
    dv::Gram_Oz_Factor = 0.035273962f;
    dv::Settings[dv::SettingsLid::Gewichtseenheid] = QStringLiteral("0");
    dv::Kindvenster::Zet_Werkgebied(&gebied);
    gebied.resize(1000, 740);
    gebied.show();
    dv::Indeling(dv::Scherm::Meerdaags) = {9200, 6500, 300, 300};
    dv::DV_data.L_gegevens = QStringList(dv::Daggegevens::Aantal, QString());
    dv::DV_data.L_gegevens[dv::Daggegevens::Age] = QStringLiteral("40");
    dv::DV_data.L_gegevens[dv::Daggegevens::Gender] = QStringLiteral("Female");
    dv::Gebruiker = QStringLiteral("Anna");
    dv::Registreer_Trends();
}

// The child: the window opened once on the day folder of `taak`.
int Kind(const QStringList& taak)
{
    dv::Dag_Map = taak.value(0);
    return dv::bench::Meet_Lijst(Open_Venster, Rijen, "the consumption list");
}

} // namespace

int main(int argc, char** argv)
{
    if (const auto code = dv::bench::Ruwe_Lezing_Kind(argc, argv)) return *code;
    const auto taak = dv::bench::Kindtaak(argc, argv);
    const dv::bench::Thuis thuis;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dorvane Food"));
    QMdiArea gebied;
    Sessie(gebied);
    if (taak) return Kind(*taak);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
