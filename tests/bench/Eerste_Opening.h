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
//
// What an opening costs beyond reading its files is judged against the raw
// read of the same files, also in a fresh process: one thread that opens,
// reads whole and closes every day file of the folder, the names listed
// before the timing. Each iteration of a first opening runs that raw read
// too, right before the opening, so that the ratio of the two (`x_raw`)
// comes out of one run under one load.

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
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace dv::bench {

// The first argument that makes this program a child.
inline constexpr char Kind_Vlag[] = "--eerste-opening";
// The child's exit code when its opening showed a message box.
inline constexpr int Box_Getoond = 3;
// The task word of the raw read's child, followed by the folder.
inline constexpr char Ruwe_Taak[] = "ruwe-lezing";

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
// resident kilobytes of this process> <page faults of the opening>" to the
// output; returns the exit code. A page the process touches for the first
// time costs a fault, which is no small part of an opening that builds
// thousands of rows.
inline int Meet_Opening(const std::function<void()>& opening)
{
    const auto fouten = [] {
        struct rusage gebruik {};
        getrusage(RUSAGE_SELF, &gebruik);
        return static_cast<long long>(gebruik.ru_minflt + gebruik.ru_majflt);
    };
    const long long fouten_voor = fouten();
    const auto begin = std::chrono::steady_clock::now();
    opening();
    const auto tijd = std::chrono::steady_clock::now() - begin;
    const long long paginafouten = fouten() - fouten_voor;
    // The peak of this program image: getrusage's ru_maxrss would still
    // hold the parent's peak, which the fork before the exec took along.
    long piek_kb = -1;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& regel : status.readAll().split('\n'))
            if (regel.startsWith("VmHWM:")) piek_kb = regel.mid(6).trimmed().split(' ').value(0).toLong();
    std::printf("%lld %ld %lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(tijd).count()),
                piek_kb, paginafouten);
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

// The raw read's child, run first thing in main, before any of the
// program is set up: `argv` is "<program> --eerste-opening ruwe-lezing
// <folder>". Lists the folder's "*.dvf" (untimed), then times one thread
// that opens, reads whole and closes each of them (Meet_Opening). Nothing
// when this process is no raw read's child; else its exit code.
inline std::optional<int> Ruwe_Lezing_Kind(int argc, char** argv)
{
    if (argc != 4 || QByteArray(argv[1]) != Kind_Vlag || QByteArray(argv[2]) != Ruwe_Taak) return std::nullopt;
    std::string map = argv[3];
    if (!map.empty() && map.back() != '/') map += '/';
    std::vector<std::string> paden;
    if (DIR* d = ::opendir(map.c_str())) {
        while (const dirent* e = ::readdir(d)) {
            const std::string naam = e->d_name;
            if (naam.size() > 4 && naam.compare(naam.size() - 4, 4, ".dvf") == 0) paden.push_back(map + naam);
        }
        ::closedir(d);
    }
    if (paden.empty()) {
        std::fprintf(stderr, "no day files in %s\n", map.c_str());
        return 1;
    }
    bool gelukt = true;
    std::vector<char> buffer(1 << 16);
    const int code = Meet_Opening([&] {
        for (const std::string& pad : paden) {
            const int fd = ::open(pad.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) {
                gelukt = false;
                continue;
            }
            while (::read(fd, buffer.data(), buffer.size()) > 0) {
            }
            ::close(fd);
        }
    });
    if (!gelukt) {
        std::fprintf(stderr, "a day file of %s could not be opened\n", map.c_str());
        return 1;
    }
    return code;
}

// In the parent: runs this program as a child with the task `taak`; gives
// the time the child measured in seconds and its peak in kB, or an error.
struct Kinduitkomst {
    double s = 0, kb = 0, paginafouten = 0;
    const char* fout = nullptr;
};
inline Kinduitkomst Draai_Kind(const QStringList& taak)
{
    QProcess kind;
    kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    kind.start(QCoreApplication::applicationFilePath(), QStringList{QString::fromLatin1(Kind_Vlag)} + taak);
    const bool geeindigd = kind.waitForFinished(-1) && kind.exitStatus() == QProcess::NormalExit;
    if (geeindigd && kind.exitCode() == Box_Getoond) return {0, 0, 0, "a message box was shown during the opening"};
    if (!geeindigd || kind.exitCode() != 0) return {0, 0, 0, "the child process failed"};
    const QList<QByteArray> woorden = kind.readAllStandardOutput().trimmed().split(' ');
    bool ok1 = false, ok2 = false, ok3 = false;
    const double ns = woorden.value(0).toDouble(&ok1);
    const double kb = woorden.value(1).toDouble(&ok2);
    const double paginafouten = woorden.value(2).toDouble(&ok3);
    if (!ok1 || !ok2 || !ok3) return {0, 0, 0, "the child reported no time"};
    return {ns / 1e9, kb, paginafouten, nullptr};
}

// In the parent: every iteration runs this program as a child with the task
// `taak` and takes the time the child measured; with `ruwe_map`, each
// iteration first runs the raw read of that folder in a child of its own.
// Counters: the child's peak resident memory (the whole process, in MB, the
// largest of the iterations), the fastest and slowest opening, the page
// faults of an opening (`faults`, the mean), and with a raw read its mean
// (`raw_ms`) and the mean opening as a multiple of it (`x_raw`).
inline void Eerste_Opening(benchmark::State& state, const QStringList& taak, const QString& ruwe_map = {})
{
    double piek_mb = 0, snelst = 0, traagst = 0, som = 0, ruw = 0, paginafouten = 0;
    int n = 0;
    for (auto _ : state) {
        if (!ruwe_map.isEmpty()) {
            const Kinduitkomst r = Draai_Kind({QString::fromLatin1(Ruwe_Taak), ruwe_map});
            if (r.fout) {
                state.SkipWithError(r.fout);
                return;
            }
            ruw += r.s;
        }
        const Kinduitkomst k = Draai_Kind(taak);
        if (k.fout) {
            state.SkipWithError(k.fout);
            return;
        }
        state.SetIterationTime(k.s);
        piek_mb = std::max(piek_mb, k.kb / 1024.0);
        snelst = n == 0 ? k.s : std::min(snelst, k.s);
        traagst = std::max(traagst, k.s);
        som += k.s;
        paginafouten += k.paginafouten;
        ++n;
    }
    state.counters["peak_MB"] = piek_mb;
    if (n > 0) state.counters["faults"] = paginafouten / n;
    state.counters["min_ms"] = snelst * 1e3;
    state.counters["max_ms"] = traagst * 1e3;
    if (!ruwe_map.isEmpty() && n > 0 && ruw > 0) {
        state.counters["raw_ms"] = ruw / n * 1e3;
        state.counters["x_raw"] = som / ruw;
    }
}

// The raw read of `map` alone, in a fresh process for every iteration.
inline void Ruwe_Lezing_Eerste(benchmark::State& state, const QString& map)
{
    Eerste_Opening(state, {QString::fromLatin1(Ruwe_Taak), map});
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
