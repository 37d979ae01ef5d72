// A paste of 1 MB of text (1,048,576 characters of diary lines) into the
// boxes that take long texts: the diary of a day (limit 5,000, a line break
// counting two), to its paint; and, in the profile dialog, the notes (limit
// 500) and Address 1 (limit 30), to the box's paint. Each is timed again and
// again in one process; the diary's paste is measured once more in a fresh
// process for every iteration, for its peak memory: the process's peak
// (`peak_MB`) and what the paste adds to what the process held before it
// (`delta_MB`).

#include "tests/bench/Omgeving.h"
#include "tests/support/FakeVensters.h"
#include "core/DV_data.h"
#include "core/Declarations_language_creation.h"
#include "core/Schermindeling.h"
#include "core/Variabelen.h"
#include "platform/Meldingen.h"
#include "platform/Systeem.h"
#include "summary/DV_tb_notities.h"
#include "summary/Registreer.h"
#include "users/DV_bestand.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

constexpr char Kind_Vlag[] = "--plak-kind";

// 1 MB of diary lines, CR LF between them, an accented letter in each.
QString Megabyte()
{
    QString tekst;
    tekst.reserve(1 << 20);
    for (int dag = 1; tekst.size() < (1 << 20); ++dag)
        tekst += QStringLiteral("Day %1: ran 5 km, caf\u00e9 au lait and toast, slept well.\r\n").arg(dag);
    tekst.truncate(1 << 20);
    return tekst;
}

void Plak(QWidget* box)
{
    QKeyEvent in(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(box, &in);
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(box, &los);
}

// The diary of a day, open in a main window's work area.
struct Dagboek {
    QMdiArea gebied;
    dv::test::FakeCore core;
    QMdiSubWindow* venster = nullptr;
    QPlainTextEdit* vak = nullptr;

    Dagboek()
    {
        dv::Max_Notities = 5000;
        dv::Kindvenster::Zet_Werkgebied(&gebied);
        gebied.resize(1000, 700);
        gebied.show();
        dv::Indeling(dv::Scherm::Notities) = {7500, 6000, 300, 300};
        dv::Registreer_Summary();
        dv::DV_data.txt_notities.clear();
        dv::vensters().toon(dv::VensterId::Notities);
        venster = dynamic_cast<QMdiSubWindow*>(dv::vensters().venster(dv::VensterId::Notities));
        vak = venster ? venster->findChild<QPlainTextEdit*>(QStringLiteral("txt_notities")) : nullptr;
        QApplication::processEvents();
    }
    ~Dagboek() { dv::Kindvenster::Zet_Werkgebied(nullptr); }

    // The paste and the window's paint that shows it; the characters kept.
    qsizetype Plak_En_Teken()
    {
        Plak(vak);
        venster->repaint();
        return vak->toPlainText().size();
    }
};

void BM_Plak_Dagboek(benchmark::State& state)
{
    Dagboek dagboek;
    if (!dagboek.vak) {
        state.SkipWithError("no diary");
        return;
    }
    QApplication::clipboard()->setText(Megabyte());
    qsizetype gehouden = 0;
    for (auto _ : state) {
        state.PauseTiming();
        dagboek.vak->clear();
        QApplication::processEvents();
        state.ResumeTiming();
        gehouden = dagboek.Plak_En_Teken();
    }
    if (gehouden != 4909) state.SkipWithError("not what the diary keeps of the text");
    state.counters["kept"] = double(gehouden);
}
BENCHMARK(BM_Plak_Dagboek)->Unit(benchmark::kMillisecond);

// A box of the profile dialog found by name, on its page.
template <class Vak>
void Plak_In_Profiel(benchmark::State& state, const char* naam, qsizetype verwacht)
{
    dv::DV_bestand dialoog;
    auto* box = dialoog.findChild<Vak*>(QString::fromLatin1(naam));
    if (!box) {
        state.SkipWithError("no such box");
        return;
    }
    QApplication::clipboard()->setText(Megabyte());
    qsizetype gehouden = 0;
    for (auto _ : state) {
        state.PauseTiming();
        box->clear();
        state.ResumeTiming();
        Plak(box);
        (void)box->grab();
        if constexpr (std::is_same_v<Vak, QLineEdit>) gehouden = box->text().size();
        else gehouden = box->toPlainText().size();
    }
    if (gehouden != verwacht) state.SkipWithError("not what the box keeps of the text");
}

void BM_Plak_Profielnotities(benchmark::State& state) { Plak_In_Profiel<QPlainTextEdit>(state, "pg_14", 500); }
BENCHMARK(BM_Plak_Profielnotities)->Unit(benchmark::kMillisecond);

void BM_Plak_Adres_1(benchmark::State& state) { Plak_In_Profiel<QLineEdit>(state, "pg_1", 30); }
BENCHMARK(BM_Plak_Adres_1)->Unit(benchmark::kMillisecond);

long Status_Kb(const char* veld)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& regel : status.readAll().split('\n'))
        if (regel.startsWith(veld)) return regel.mid(qsizetype(std::strlen(veld))).trimmed().split(' ').value(0).toLong();
    return -1;
}

// In the child: the diary open, the text on the clipboard; then the paste
// to its paint, timed. Writes "<nanoseconds> <peak kB> <kB the peak rose by>".
int Kind()
{
    Dagboek dagboek;
    if (!dagboek.vak) return 1;
    QApplication::clipboard()->setText(Megabyte());
    QApplication::processEvents();
    // The peak starts again from what the process holds now.
    if (QFile wis(QStringLiteral("/proc/self/clear_refs")); wis.open(QIODevice::WriteOnly)) wis.write("5");
    const long voor = Status_Kb("VmRSS:");
    const auto begin = std::chrono::steady_clock::now();
    const qsizetype gehouden = dagboek.Plak_En_Teken();
    const auto tijd = std::chrono::steady_clock::now() - begin;
    const long piek = Status_Kb("VmHWM:");
    if (gehouden != 4909) return 2;
    std::printf("%lld %ld %ld\n", static_cast<long long>(std::chrono::nanoseconds(tijd).count()), piek, piek - voor);
    std::fflush(stdout);
    return 0;
}

void BM_Plak_Dagboek_Geheugen(benchmark::State& state)
{
    double piek = 0, erbij = 0;
    int n = 0;
    for (auto _ : state) {
        QProcess kind;
        kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        kind.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(Kind_Vlag)});
        if (!kind.waitForFinished(-1) || kind.exitStatus() != QProcess::NormalExit || kind.exitCode() != 0) {
            state.SkipWithError("the child process failed");
            return;
        }
        const QList<QByteArray> woorden = kind.readAllStandardOutput().trimmed().split(' ');
        state.SetIterationTime(woorden.value(0).toDouble() / 1e9);
        piek = std::max(piek, woorden.value(1).toDouble() / 1024.0);
        erbij += woorden.value(2).toDouble() / 1024.0;
        ++n;
    }
    state.counters["peak_MB"] = piek;
    if (n > 0) state.counters["delta_MB"] = erbij / n;
}
BENCHMARK(BM_Plak_Dagboek_Geheugen)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    const bool kind = argc > 1 && QByteArray(argv[1]) == Kind_Vlag;
    dv::bench::Thuis thuis;
    QApplication app(argc, argv);
    dv::bench::Stil stil;
    dv::bench::Engelse_Sessie(stil);
    if (kind) return Kind();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
