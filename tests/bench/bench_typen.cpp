// Typing in Address 1 of the profile dialog (a box of one line with a rule
// and a limit of 30), key by key as the window system gives the keys to the
// dialog: a letter, then Backspace, again and again, each with the paint
// that shows it. The time is the CPU time of a key (press and release) with
// its paint; the counters split it into the key's handling (`key_ms`) and
// the paint that follows (`paint_ms`).
//
// On an X server (DV_BENCH_QPA=xcb, with xdotool), `BM_Toets_Adres_1_X11`
// has the server type the same keys, 10 ms apart, into the dialog: its time
// is the CPU time of this program's thread from the first key to the paint
// of the last, a key.

#include "tests/bench/Omgeving.h"
#include "platform/ui/Lettertypen.h"
#include "users/DV_bestand.h"

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTabBar>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

// The CPU time of this thread, in seconds.
double Cpu()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The profile dialog shown on its address page, Address 1 holding "Main
// street" with the focus and the cursor at its end; none when it could not
// be shown.
QLineEdit* Toon_Adres_1(dv::DV_bestand& dialoog, benchmark::State& state)
{
    auto* adres = dialoog.findChild<QLineEdit*>(QStringLiteral("pg_1"));
    auto* tabs = dialoog.findChild<QTabBar*>(QStringLiteral("TabStrip1"));
    if (!adres || !tabs) {
        state.SkipWithError("no Address 1");
        return nullptr;
    }
    dialoog.show();
    tabs->setCurrentIndex(1);
    dialoog.activateWindow();
    QApplication::setActiveWindow(&dialoog);
    if (!QTest::qWaitForWindowActive(&dialoog)) {
        state.SkipWithError("the profile dialog did not become active");
        return nullptr;
    }
    adres->setText(QStringLiteral("Main street"));
    adres->setFocus(Qt::TabFocusReason);
    adres->end(false);
    QCoreApplication::processEvents();
    return adres;
}

bool Getypt(const QLineEdit* adres)
{
    return adres->text().startsWith(QStringLiteral("Main street")) && adres->text().size() <= 12;
}

void BM_Toets_Adres_1(benchmark::State& state)
{
    dv::DV_bestand dialoog;
    QLineEdit* adres = Toon_Adres_1(dialoog, state);
    if (!adres) return;
    QWindow* venster = dialoog.windowHandle();
    double toets = 0, verf = 0;
    bool letter = true;
    for (auto _ : state) {
        const Qt::Key k = letter ? Qt::Key_X : Qt::Key_Backspace;
        const QString tekst = letter ? QStringLiteral("x") : QStringLiteral("\b");
        letter = !letter;
        const double t0 = Cpu();
        // Qt's entry for a key from the window system (QtGui, declared with
        // QtTest's keys): the shortcut override first, then the key.
        qt_handleKeyEvent(venster, QEvent::KeyPress, k, Qt::NoModifier, tekst);
        qt_handleKeyEvent(venster, QEvent::KeyRelease, k, Qt::NoModifier, tekst);
        const double t1 = Cpu();
        QCoreApplication::processEvents();
        const double t2 = Cpu();
        toets += t1 - t0;
        verf += t2 - t1;
    }
    if (!Getypt(adres)) state.SkipWithError("the keys did not type in Address 1");
    const auto n = static_cast<double>(state.iterations());
    state.counters["key_ms"] = toets / n * 1e3;
    state.counters["paint_ms"] = verf / n * 1e3;
}
BENCHMARK(BM_Toets_Adres_1)->Unit(benchmark::kMillisecond)->Iterations(4000);

// Counts the key releases that reach `box`: the CPU time at the first, and
// the end of `lus` at the `laatste`.
class Losgelaten final : public QObject {
public:
    Losgelaten(QWidget* box, QEventLoop& lus, int laatste) : box_(box), lus_(lus), laatste_(laatste)
    {
        box->installEventFilter(this);
    }
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object == box_ && event->type() == QEvent::KeyRelease) {
            if (++aantal == 1) begin = Cpu();
            if (aantal == laatste_) lus_.quit();
        }
        return false;
    }
    int aantal = 0;
    double begin = 0;

private:
    QWidget* box_;
    QEventLoop& lus_;
    int laatste_;
};

void BM_Toets_Adres_1_X11(benchmark::State& state)
{
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (QGuiApplication::platformName() != u"xcb" || xdotool.isEmpty()) {
        state.SkipWithError("needs an X server (DV_BENCH_QPA=xcb) and xdotool");
        return;
    }
    dv::DV_bestand dialoog;
    QLineEdit* adres = Toon_Adres_1(dialoog, state);
    if (!adres) return;
    constexpr int Toetsen = 400;
    QStringList woorden{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("10")};
    for (int i = 0; i < Toetsen; ++i) woorden << (i % 2 == 0 ? QStringLiteral("x") : QStringLiteral("BackSpace"));
    for (auto _ : state) {
        QEventLoop lus;
        Losgelaten los(adres, lus, Toetsen);
        QProcess x;
        QObject::connect(&x, &QProcess::finished, &lus, [&lus] { QTimer::singleShot(2000, &lus, &QEventLoop::quit); });
        x.start(xdotool, woorden);
        // The CPU time from the first key's release to the last one's paint.
        lus.exec();
        QCoreApplication::processEvents();
        const double cpu = Cpu() - los.begin;
        x.waitForFinished(-1);
        if (los.aantal != Toetsen || !Getypt(adres)) {
            state.SkipWithError("the server's keys did not all type in Address 1");
            return;
        }
        state.SetIterationTime(cpu / (Toetsen - 1));
    }
}
BENCHMARK(BM_Toets_Adres_1_X11)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(4);

} // namespace

int main(int argc, char** argv)
{
    dv::bench::Thuis thuis;
    QApplication app(argc, argv);
    dv::bench::Stil stil;
    dv::bench::Engelse_Sessie(stil);
    dv::platform::Zet_Lettertypen();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
