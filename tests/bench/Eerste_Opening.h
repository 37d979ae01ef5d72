#pragma once
// The first opening of a list in a session, the one a user meets: a
// benchmark that starts this benchmark program again as a fresh child
// process for every iteration. The child sets the program up as a user's
// session would (application, fonts, language, user, day folder, a main
// window shown), times exactly the one opening and writes the time and its
// peak memory to its output; the parent takes that as the iteration's time
// (`UseManualTime`). The day files are made once by the parent, outside
// any timing, and kept between runs (below), so the page cache is warm, as
// for a user who opens the list twice a day.

#include "core/RecordBestand.h"
#include "tests/bench/Omgeving.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>

namespace dv::bench {

// The first argument that makes this program a child.
inline constexpr char Kind_Vlag[] = "--eerste-opening";
// The child's exit code when its opening showed a message box.
inline constexpr int Box_Getoond = 3;

// The child's task, when this process is a child: the words after the flag.
inline std::optional<QStringList> Kindtaak(int argc, char** argv)
{
    if (argc < 2 || QByteArray(argv[1]) != Kind_Vlag) return std::nullopt;
    QStringList taak;
    for (int i = 2; i < argc; ++i) taak.append(QString::fromLocal8Bit(argv[i]));
    return taak;
}

// What a user's session has on the screen before any list opens: a main
// window, shown and painted, its font loaded. Made in the child before the
// timing.
class Sessievenster {
public:
    Sessievenster()
    {
        venster_.resize(800, 600);
        auto* tekst = new QLabel(QStringLiteral("Dorvane Food"), &venster_);
        tekst->move(20, 20);
        venster_.show();
        QCoreApplication::processEvents();
        (void)QFontMetrics(tekst->font()).horizontalAdvance(tekst->text());
    }

private:
    QWidget venster_;
};

// In the child: times `opening` once and writes "<nanoseconds> <peak
// resident kilobytes of this process>" to the output; returns the exit code.
inline int Meet_Opening(const std::function<void()>& opening)
{
    const auto begin = std::chrono::steady_clock::now();
    opening();
    const auto tijd = std::chrono::steady_clock::now() - begin;
    // The peak of this program image: getrusage's ru_maxrss would still
    // hold the parent's peak, which the fork before the exec took along.
    long piek_kb = -1;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& regel : status.readAll().split('\n'))
            if (regel.startsWith("VmHWM:")) piek_kb = regel.mid(6).trimmed().split(' ').value(0).toLong();
    std::printf("%lld %ld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(tijd).count()),
                piek_kb);
    std::fflush(stdout);
    return 0;
}

// In the child: times `opening`, which fills a list and gives its rows,
// once after a main window stands ready (Meet_Opening); a list that does not
// hold `rijen` rows fails the run, and so does an opening that shows a
// message box (the message service `Stil` counts them), with `Box_Getoond`.
inline int Meet_Lijst(const std::function<int()>& opening, int rijen, const char* lijst)
{
    const Sessievenster hoofd;
    int gevuld = 0;
    const int boxen = Getoonde_Boxen;
    const int code = Meet_Opening([&] { gevuld = opening(); });
    if (Getoonde_Boxen != boxen) {
        std::fprintf(stderr, "a message box was shown while %s was opened\n", lijst);
        return Box_Getoond;
    }
    if (gevuld != rijen) {
        std::fprintf(stderr, "%s is not complete\n", lijst);
        return 1;
    }
    return code;
}

// In the parent: every iteration runs this program as a child with the task
// `taak` and takes the time the child measured. Counters: the child's peak
// resident memory (the whole process, in MB, the largest of the
// iterations) and the fastest and slowest opening.
inline void Eerste_Opening(benchmark::State& state, const QStringList& taak)
{
    double piek_mb = 0, snelst = 0, traagst = 0;
    bool eerste = true;
    for (auto _ : state) {
        QProcess kind;
        kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        kind.start(QCoreApplication::applicationFilePath(), QStringList{QString::fromLatin1(Kind_Vlag)} + taak);
        const bool geeindigd = kind.waitForFinished(-1) && kind.exitStatus() == QProcess::NormalExit;
        if (geeindigd && kind.exitCode() == Box_Getoond) {
            state.SkipWithError("a message box was shown during the opening");
            return;
        }
        if (!geeindigd || kind.exitCode() != 0) {
            state.SkipWithError("the child process failed");
            return;
        }
        const QList<QByteArray> woorden = kind.readAllStandardOutput().trimmed().split(' ');
        bool ok1 = false, ok2 = false;
        const double ns = woorden.value(0).toDouble(&ok1);
        const double kb = woorden.value(1).toDouble(&ok2);
        if (!ok1 || !ok2) {
            state.SkipWithError("the child reported no time");
            return;
        }
        const double s = ns / 1e9;
        state.SetIterationTime(s);
        piek_mb = std::max(piek_mb, kb / 1024.0);
        snelst = eerste ? s : std::min(snelst, s);
        traagst = std::max(traagst, s);
        eerste = false;
    }
    state.counters["peak_MB"] = piek_mb;
    state.counters["min_ms"] = snelst * 1e3;
    state.counters["max_ms"] = traagst * 1e3;
}

// The user's real cache folder, taken before a benchmark gives itself a
// temporary home.
inline const QString Echte_Cache = [] {
    const QByteArray cache = qgetenv("XDG_CACHE_HOME");
    if (!cache.isEmpty()) return QString::fromLocal8Bit(cache);
    return QString::fromLocal8Bit(qgetenv("HOME")) + QStringLiteral("/.cache");
}();

// A folder of day files kept between runs: DV_BENCH_DAGEN or the user's
// cache, then "dorvane-food/bench/<naam>/". `maak` fills it the first time
// (an empty folder it is given); a folder that was filled whole holds the
// file ".klaar", so a run broken off while filling fills it again.
inline QString Vaste_Dagenmap(const QString& naam, const std::function<void(const QString&)>& maak)
{
    const QByteArray eigen = qgetenv("DV_BENCH_DAGEN");
    const QString basis = !eigen.isEmpty() ? QString::fromLocal8Bit(eigen) : Echte_Cache + QStringLiteral("/dorvane-food/bench");
    const QString map = basis + u'/' + naam + u'/';
    if (QFile::exists(map + QStringLiteral(".klaar"))) return map;
    QDir(map).removeRecursively();
    QDir().mkpath(map);
    std::fprintf(stderr, "making the day files of %s (once)\n", qPrintable(map));
    maak(map);
    Schrijf_Bestand(map + QStringLiteral(".klaar"), {});
    return map;
}

} // namespace dv::bench
