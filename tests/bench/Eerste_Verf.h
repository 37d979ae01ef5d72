#pragma once
// The first paint of a program's first window, seen from inside the program:
// for the start-up benchmark's children (bench_start's program child and
// bench_kaal_venster). Only Qt: the bare window's program links nothing else.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <sys/resource.h>

namespace dv::bench {

// The monotonic clock, the same in every process, in nanoseconds.
inline long long Monotoon_Ns()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

// Once the first window has painted (its paint handled, the event loop
// back), writes "<monotonic ns> <CPU ns of the process>" and ends the
// process there, before anything else of the start-up runs.
class Eerste_Verf final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !gezien_ && object->isWidgetType() &&
            static_cast<QWidget*>(object)->isWindow()) {
            gezien_ = true;
            QMetaObject::invokeMethod(
                this,
                [] {
                    const long long klaar = Monotoon_Ns();
                    struct rusage gebruik {};
                    getrusage(RUSAGE_SELF, &gebruik);
                    const long long cpu =
                        (gebruik.ru_utime.tv_sec + gebruik.ru_stime.tv_sec) * 1'000'000'000LL +
                        (gebruik.ru_utime.tv_usec + gebruik.ru_stime.tv_usec) * 1000LL;
                    std::printf("%lld %lld\n", klaar, cpu);
                    std::fflush(stdout);
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool gezien_ = false;
};

// Given to qAddPreRoutine: runs as the application is made.
inline void Let_Op_Eerste_Verf()
{
    QCoreApplication::instance()->installEventFilter(new Eerste_Verf(QCoreApplication::instance()));
}

} // namespace dv::bench
