#include "Systeem.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLocale>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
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
    s.storing = [](Bestandsaanroep, const QString&) { return 0; };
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

QString Systeemfout(int fout) { return QString::fromLocal8Bit(std::strerror(fout)); }

namespace {
// True for a call that did not fail; else false, with the system's reason.
bool Gelukt(int fout, QString* reden)
{
    if (fout == 0) return true;
    if (reden) *reden = Systeemfout(fout);
    return false;
}
} // namespace

bool Verwijder_Bestand(const QString& pad, QString* reden)
{
    const QByteArray naam = QFile::encodeName(pad);
    int fout = Storing(Bestandsaanroep::Verwijderen, pad);
    if (fout == 0 && ::unlink(naam.constData()) != 0 && errno != ENOENT) fout = errno;
    return Gelukt(fout, reden);
}

bool Maak_Map(const QString& pad, QString* reden)
{
    if (QFileInfo(pad).isDir()) return true;
    int fout = Storing(Bestandsaanroep::MapMaken, pad);
    if (fout == 0) {
        errno = 0;
        if (!(QDir().mkpath(pad) && QFileInfo(pad).isDir())) fout = errno != 0 ? errno : EACCES;
    }
    return Gelukt(fout, reden);
}

bool Hernoem(const QString& van, const QString& naar, QString* reden)
{
    const QByteArray bron = QFile::encodeName(van), doel = QFile::encodeName(naar);
    int fout = Storing(Bestandsaanroep::Hernoemen, van);
    // rename(2) would put a folder over an empty one of the new name.
    struct stat staat {};
    if (fout == 0 && ::lstat(doel.constData(), &staat) == 0) fout = EEXIST;
    if (fout == 0 && ::rename(bron.constData(), doel.constData()) != 0) fout = errno;
    return Gelukt(fout, reden);
}

bool Verwijder_Lege_Map(const QString& pad, QString* reden)
{
    int fout = Storing(Bestandsaanroep::MapVerwijderen, pad);
    if (fout == 0 && ::rmdir(QFile::encodeName(pad).constData()) != 0 && errno != ENOENT) fout = errno;
    return Gelukt(fout, reden);
}

void Bestandsgrens_Als_Fout() { std::signal(SIGXFSZ, SIG_IGN); }

} // namespace dv::platform
