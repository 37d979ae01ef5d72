#include "Systeem.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLocale>
#include <QFile>
#include <QTimer>

#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace dv::platform {

namespace {
Systeem& instantie();

Systeem machine()
{
    Systeem s;
    s.decimaalTeken = [] {
        const QString punt = QLocale::system().decimalPoint();
        return punt.isEmpty() ? QStringLiteral(".") : punt.left(1);
    };
    s.langeDatumPatroon = [] { return QLocale::system().dateFormat(QLocale::LongFormat); };
    s.kortDatumPatroon = [] { return QLocale::system().dateFormat(QLocale::ShortFormat); };
    s.schermGrootte = [] { return QSize(1024, 768); };
    s.nu = [] { return QDateTime::currentDateTime(); };
    s.wacht = [](int ms) {
        if (!QCoreApplication::instance()) return;
        QEventLoop lus;
        QTimer::singleShot(ms, Qt::PreciseTimer, &lus, &QEventLoop::quit);
        lus.exec();
    };
    s.zandloper = [](bool) {};
    s.beschikbaarGebied = [] { return QRect(QPoint(0, 0), instantie().schermGrootte()); };
    s.normaleAanwijzer = [](bool) {};
    s.mapVastleggen = [](const QString& map) {
        const int fd = ::open(QFile::encodeName(map).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return;
        ::fsync(fd);
        ::close(fd);
    };
    return s;
}

Systeem& instantie()
{
    static Systeem s = machine();
    return s;
}
} // namespace

Systeem& systeem() { return instantie(); }

void herstelSysteem() { instantie() = machine(); }

void Bestandsgrens_Als_Fout() { std::signal(SIGXFSZ, SIG_IGN); }

} // namespace dv::platform
