// The day browser's day list for a user who kept a diary for ten and for a
// hundred years: 3,650 and 36,500 day files, each with its details, its day
// totals and fifteen meal entries, read, sorted newest first and listed,
// again and again in one process and the first time in a fresh one; and the
// first time with every day total a million times larger, so that every
// nutrient cell is wider than its designed column; and Down held on the
// list of ten years of days, key by key.

#include "tests/bench/Eerste_Opening.h"
#include "tests/bench/Omgeving.h"
#include "tests/bench/Databases.h"
#include "core/DV_data.h"
#include "core/Declarations_language_creation.h"
#include "core/Gebruikersbestanden.h"
#include "core/Getallen.h"
#include "core/RecordBestand.h"
#include "core/Variabelen.h"
#include "platform/Meldingen.h"
#include "platform/ui/Lettertypen.h"
#include "platform/ui/Toetsherhaling.h"
#include "users/DV_browsefiles.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QWindow>
#include <QtTest/QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>

namespace {

// `aantal` days, one file a day, named as the dialog names new days, their
// totals `factor` times an ordinary day's. Made once and kept.
QString Dagen(int aantal, int factor = 1)
{
    const QString naam = factor == 1 ? QStringLiteral("browser-%1").arg(aantal)
                                     : QStringLiteral("browser-%1-x%2").arg(aantal).arg(factor);
    return dv::bench::Vaste_Dagenmap(naam, [aantal, factor](const QString& map) {
        using namespace dv;
        QStringList maaltijd;
        for (int i = 0; i < 5; ++i) maaltijd << bench::Voedsel(i);
        const QString maaltijdTekst = Lijst_Tekst(maaltijd);
        const QDate begin(2015, 1, 1);
        for (int d = 0; d < aantal; ++d) {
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
            for (const double item : {850.0, 8400.0, 2000.0, 50.0, 20.0, 250.0, 70.0, 2.5, 71.0})
                totalen += Algemeen(item * factor) + Veld_Einde;
            Schrijf_Record(map + dag.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral("0800") + Geheel(d % 60) +
                               QStringLiteral(".dvf"),
                           {totalen, QStringLiteral("A good day."), Lijst_Tekst(gegevens), maaltijdTekst, maaltijdTekst,
                            maaltijdTekst});
        }
    });
}

int Rijen(const dv::DV_browsefiles& browser)
{
    return browser.findChild<QTreeWidget*>(QStringLiteral("LV_browse_files"))->topLevelItemCount();
}

void BM_Daglijst(benchmark::State& state)
{
    const int aantal = static_cast<int>(state.range(0));
    dv::Dag_Map = Dagen(aantal);
    dv::DV_browsefiles browser;
    for (auto _ : state) {
        browser.Refresh_Files();
        benchmark::DoNotOptimize(Rijen(browser));
    }
    if (Rijen(browser) != aantal) state.SkipWithError("the day list is not complete");
}
BENCHMARK(BM_Daglijst)->Arg(3650)->Arg(36500)->Unit(benchmark::kMillisecond);

// The raw read of the same day files: one thread opens, reads and closes
// each, in a fresh process (see Eerste_Opening.h).
void BM_Ruwe_Lezing_Eerste(benchmark::State& state)
{
    dv::bench::Ruwe_Lezing_Eerste(state, Dagen(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_Ruwe_Lezing_Eerste)->Arg(3650)->Arg(36500)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(8);

// The same, the first time in a fresh process (see Eerste_Opening.h), and
// against the raw read of its files.
void BM_Daglijst_Eerste(benchmark::State& state)
{
    const int aantal = static_cast<int>(state.range(0));
    dv::bench::Eerste_Opening(state, {Dagen(aantal), QString::number(aantal)}, Dagen(aantal));
}
BENCHMARK(BM_Daglijst_Eerste)->Arg(3650)->Arg(36500)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(8);

// The first opening with every day total a million times larger (within
// the bound of a dropped value): each day's kcal cell, "2000000000", needs
// more than its designed column.
void BM_Daglijst_Breed_Eerste(benchmark::State& state)
{
    const int aantal = static_cast<int>(state.range(0));
    dv::bench::Eerste_Opening(state, {Dagen(aantal, 1000000), QString::number(aantal)}, Dagen(aantal, 1000000));
}
BENCHMARK(BM_Daglijst_Breed_Eerste)->Arg(3650)->Arg(36500)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(8);

// The CPU time of this thread, in seconds.
double Cpu()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// A key event as the window system gives it to the window `venster`: a
// press first as a shortcut (unless the widget with the focus overrides it).
void Stuur(QWindow* venster, QEvent::Type soort, Qt::Key toets, bool herhaald, ulong tijd)
{
    if (soort == QEvent::KeyPress && qt_sendShortcutOverrideEvent(venster, tijd, toets, Qt::NoModifier, {}, herhaald))
        return;
    QKeyEvent event(soort, toets, Qt::NoModifier, QString(), herhaald);
    event.setTimestamp(tijd);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::sendEvent(venster, &event);
}

// Down held on the day browser's list of `aantal` days, shown with the
// first day chosen, as X11 repeats a held key (a marked release and a
// marked press, 33 ms apart), with the program's key rules in place: every
// iteration is one repeat, the list moved on a row and painted. The time
// is the CPU time of a key with its paint; the counters split it into the
// key's handling (`key_ms`) and the paint that follows (`paint_ms`). At the
// last day the list goes back to the first, untimed.
void BM_Daglijst_Down_Vast(benchmark::State& state)
{
    const int aantal = static_cast<int>(state.range(0));
    dv::Dag_Map = Dagen(aantal);
    dv::DV_browsefiles browser;
    browser.Refresh_Files();
    browser.show();
    QApplication::setActiveWindow(&browser);
    if (!QTest::qWaitForWindowActive(&browser)) {
        state.SkipWithError("the day browser did not become active");
        return;
    }
    auto* lijst = browser.findChild<QTreeWidget*>(QStringLiteral("LV_browse_files"));
    const auto eerste = [lijst] {
        lijst->setCurrentItem(lijst->topLevelItem(0));
        lijst->scrollToTop();
        QCoreApplication::processEvents();
    };
    lijst->setFocus();
    eerste();
    QWindow* venster = browser.windowHandle();
    ulong tijd = 10'000'000;
    Stuur(venster, QEvent::KeyPress, Qt::Key_Down, false, tijd);
    tijd += 500;
    QCoreApplication::processEvents();
    double toets = 0, verf = 0;
    for (auto _ : state) {
        if (lijst->currentIndex().row() >= aantal - 1) {
            state.PauseTiming();
            eerste();
            state.ResumeTiming();
        }
        tijd += 33;
        const double t0 = Cpu();
        Stuur(venster, QEvent::KeyRelease, Qt::Key_Down, true, tijd);
        Stuur(venster, QEvent::KeyPress, Qt::Key_Down, true, tijd);
        const double t1 = Cpu();
        QCoreApplication::processEvents();
        const double t2 = Cpu();
        toets += t1 - t0;
        verf += t2 - t1;
    }
    Stuur(venster, QEvent::KeyRelease, Qt::Key_Down, false, tijd + 80);
    if (lijst->topLevelItemCount() != aantal || lijst->currentIndex().row() <= 0)
        state.SkipWithError("Down did not move through the day list");
    const auto n = static_cast<double>(state.iterations());
    state.counters["key_ms"] = toets / n * 1e3;
    state.counters["paint_ms"] = verf / n * 1e3;
}
BENCHMARK(BM_Daglijst_Down_Vast)->Arg(3650)->Unit(benchmark::kMillisecond)->Iterations(2000);

// The program's state in a session: messages, fonts, language, units, the
// profile's priority and the user Anna.
void Sessie(const QString& thuis)
{
    static dv::bench::Stil stil;
    dv::platform::setMessageService(&stil);
    dv::platform::Zet_Lettertypen();
    dv::Vul_Engelse_Teksten();
    dv::Zet_Omrekenfactoren();
    dv::Settings[dv::SettingsLid::Maatsysteem] = QStringLiteral("0");
    dv::Profiel[dv::ProfielLid::Priority] = QStringLiteral("1");
    dv::Gebruikers_Map = thuis + QStringLiteral("/My Users/");
    dv::Gebruiker = QStringLiteral("Anna");
}

// The child: the day list of the folder of `taak` filled once in a browser
// that stands ready.
int Kind(const QStringList& taak)
{
    dv::Dag_Map = taak.value(0);
    dv::DV_browsefiles browser;
    return dv::bench::Meet_Lijst(
        [&] {
            browser.Refresh_Files();
            return Rijen(browser);
        },
        taak.value(1).toInt(), "the day list");
}

} // namespace

int main(int argc, char** argv)
{
    if (const auto code = dv::bench::Ruwe_Lezing_Kind(argc, argv)) return *code;
    const auto taak = dv::bench::Kindtaak(argc, argv);
    const dv::bench::Thuis thuis;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dorvane Food"));
    Sessie(thuis.path());
    if (taak) return Kind(*taak);
    // The program's key rules, as the program sets them up.
    dv::platform::Zet_Toetsherhaling();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
