// Both print jobs through a real print queue: a CUPS scheduler of the test's
// own whose queue writes PDF files, read back with pdftotext; the scheduler
// and its folder go when the test process dies.

#include "PrintenTest.h"

#include "summary/Pagina.h"
#include "summary/Printen.h"

#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Settings.h"
#include "core/Variabelen.h"
#include "platform/Dialogen.h"
#include "platform/Systeem.h"
#include "platform/ui/QtDialogen.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/ScriptedDialogen.h"
#include "tests/support/ScriptedMeldingen.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <cstdlib>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dv {
namespace {

using Stuk = Opnamepagina::Stuk;
using Soort = Opnamepagina::Soort;
using test::Appel;
using test::Brood;
using test::Kip;
using test::Niets_Overlapt;
using test::Pdftotext;
using test::PrintenTest;

// Run in the scheduler's process before it becomes the scheduler (only calls
// that are safe between fork and exec): the scheduler is killed when the test
// process ends, however it ends (a crash, a sanitizer's abort, a time-out),
// and a cleaner process of its own removes `map` once it has gone.
void Bind_Aan_Test(pid_t test, const char* rm, const char* map)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != test) ::_exit(127); // the test has already gone
    const pid_t planner = ::getpid();
    if (::fork() != 0) return; // the scheduler (without a cleaner when the fork failed)

    // The cleaner holds none of the test's files open, so that nobody waits
    // for it to close them.
    const int leeg = ::open("/dev/null", O_RDWR);
    if (leeg >= 0)
        for (int fd = 0; fd <= 2; ++fd) ::dup2(leeg, fd);
    if (::close_range(3, ~0U, 0) != 0)
        for (int fd = 3; fd < 4096; ++fd) ::close(fd);
    sigset_t signaal;
    ::sigemptyset(&signaal);
    ::sigaddset(&signaal, SIGUSR1);
    ::sigprocmask(SIG_BLOCK, &signaal, nullptr);
    ::prctl(PR_SET_PDEATHSIG, SIGUSR1);
    int ontvangen = 0;
    if (::getppid() == planner) ::sigwait(&signaal, &ontvangen);
    const char* const argumenten[] = {"rm", "-rf", "--", map, nullptr};
    ::execv(rm, const_cast<char* const*>(argumenten));
    ::_exit(127);
}

// Sets an environment variable for as long as it lives, then puts back what
// was there before.
class Omgevingswaarde {
public:
    Omgevingswaarde(const char* naam, const QByteArray& waarde)
        : naam_(naam), was_gezet_(qEnvironmentVariableIsSet(naam)), oud_(qgetenv(naam))
    {
        qputenv(naam_, waarde);
    }
    ~Omgevingswaarde()
    {
        if (was_gezet_) qputenv(naam_, oud_);
        else qunsetenv(naam_);
    }
    Omgevingswaarde(const Omgevingswaarde&) = delete;
    Omgevingswaarde& operator=(const Omgevingswaarde&) = delete;

private:
    const char* naam_;
    bool was_gezet_;
    QByteArray oud_;
};

// A CUPS scheduler of the test's own, on a socket in a temporary folder, with
// one print queue "TestPdf" that writes each job as a PDF file. The program
// finds it through CUPS_SERVER. Stopped when it goes out of scope, and killed
// with its folder removed when the test process dies first.
class Cupsplanner {
public:
    static QString Programma(const char* naam)
    {
        return QStandardPaths::findExecutable(QString::fromLatin1(naam),
                                              {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"),
                                               QStringLiteral("/sbin"), QStringLiteral("/bin")});
    }

    // Starts the scheduler and adds the queue; "" or why not.
    QString Start()
    {
        if (!map_.isValid()) return QStringLiteral("no temporary folder");
        map_.setAutoRemove(false); // the destructor removes it
        const QString m = map_.path();
        // The filters run as another user: they read the queue's settings
        // and write temporary files here.
        QFile::setPermissions(m, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                     QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        for (const char* sub : {"root", "spool", "cache", "state", "log"}) QDir(m).mkdir(QString::fromLatin1(sub));
        QDir(m).mkdir(QStringLiteral("tmp"));
        ::chmod(QFile::encodeName(m + QStringLiteral("/tmp")).constData(), 01777);
        const auto schrijf = [&](const QString& naam, const QString& tekst) {
            QFile f(m + u'/' + naam);
            return f.open(QIODevice::WriteOnly) && f.write(tekst.toUtf8()) == tekst.toUtf8().size();
        };
        if (!schrijf(QStringLiteral("cupsd.conf"),
                     QStringLiteral("Listen %1\nBrowsing No\nLogLevel warn\n<Location />\n  Order allow,deny\n"
                                    "  Allow all\n</Location>\n")
                         .arg(Socket())) ||
            !schrijf(QStringLiteral("cups-files.conf"),
                     QStringLiteral("FileDevice Yes\nServerRoot %1/root\nRequestRoot %1/spool\nTempDir %1/tmp\n"
                                    "CacheDir %1/cache\nStateDir %1/state\nAccessLog %1/log/access_log\n"
                                    "ErrorLog %1/log/error_log\nPageLog %1/log/page_log\nPrintcap %1/printcap\n")
                         .arg(m)))
            return QStringLiteral("the configuration could not be written");
        cupsd_.setProcessChannelMode(QProcess::ForwardedChannels);
        cupsd_.setChildProcessModifier(
            [test = ::getpid(), rm = QFile::encodeName(Programma("rm")), map = QFile::encodeName(m)] {
                Bind_Aan_Test(test, rm.constData(), map.constData());
            });
        cupsd_.start(Programma("cupsd"), {QStringLiteral("-f"), QStringLiteral("-c"), m + QStringLiteral("/cupsd.conf"),
                                          QStringLiteral("-s"), m + QStringLiteral("/cups-files.conf")});
        if (!cupsd_.waitForStarted(10000)) return QStringLiteral("cupsd did not start");
        gestart_ = true;
        const QDeadlineTimer klaar(10000);
        while (!QFileInfo(Socket()).exists()) {
            if (klaar.hasExpired() || cupsd_.state() != QProcess::Running) return QStringLiteral("cupsd does not listen");
            QThread::msleep(20);
        }
        QString uit;
        if (Draai("lpadmin", {QStringLiteral("-h"), Socket(), QStringLiteral("-p"), QStringLiteral("TestPdf"),
                              QStringLiteral("-v"), QStringLiteral("file:") + Uitvoer(), QStringLiteral("-P"),
                              QStringLiteral("/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd"),
                              QStringLiteral("-E")},
                  uit) != 0)
            return QStringLiteral("lpadmin failed: ") + uit;
        return {};
    }

    ~Cupsplanner()
    {
        if (cupsd_.state() != QProcess::NotRunning) {
            cupsd_.terminate();
            if (!cupsd_.waitForFinished(10000)) {
                cupsd_.kill();
                cupsd_.waitForFinished(5000);
            }
        }
        // The scheduler's cleaner removes the folder once it has gone; what
        // it leaves goes here.
        const QDeadlineTimer klaar(gestart_ ? 10000 : 0);
        while (QFileInfo::exists(map_.path()) && !klaar.hasExpired()) QThread::msleep(10);
        if (QFileInfo::exists(map_.path())) QDir(map_.path()).removeRecursively();
    }

    qint64 Pid() const { return cupsd_.processId(); }
    QString Map() const { return map_.path(); }
    QString Socket() const { return map_.path() + QStringLiteral("/cups.sock"); }
    QString Uitvoer() const { return map_.path() + QStringLiteral("/uit.pdf"); }

    // Waits until the queue has done its jobs; the error log when it fails.
    QString Wacht_Tot_Gedaan()
    {
        const QDeadlineTimer klaar(30000);
        QString uit;
        while (!klaar.hasExpired()) {
            if (Draai("lpstat", {QStringLiteral("-h"), Socket(), QStringLiteral("-o"), QStringLiteral("TestPdf")},
                      uit) == 0 &&
                uit.trimmed().isEmpty() && QFileInfo(Uitvoer()).size() > 0)
                return {};
            QThread::msleep(50);
        }
        QFile log(map_.path() + QStringLiteral("/log/error_log"));
        log.open(QIODevice::ReadOnly);
        return QStringLiteral("the job was not done: ") + uit + u'\n' + QString::fromUtf8(log.readAll());
    }

private:
    int Draai(const char* programma, const QStringList& argumenten, QString& uit)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(Programma(programma), argumenten);
        if (!p.waitForFinished(10000)) return -1;
        uit = QString::fromUtf8(p.readAll());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    QTemporaryDir map_{QStringLiteral("/tmp/dvcups-XXXXXX")};
    QProcess cupsd_;
    bool gestart_ = false;
};

void Print_Door_De_Wachtrij(Cupsplanner& cups);

// The settings choose the scheduler's queue by its name, and both jobs print
// through it: Qt hands the pages to CUPS, whose queue writes them as a PDF.
// CUPS_SERVER is set back afterwards.
TEST_F(PrintenTest, ThroughARealPrintQueue)
{
    if (Cupsplanner::Programma("cupsd").isEmpty()) {
        if (qEnvironmentVariableIsSet("CI")) FAIL() << "cupsd is not installed (tools/test.sh installs it)";
        GTEST_SKIP() << "cupsd is not installed";
    }
    const bool was_gezet = qEnvironmentVariableIsSet("CUPS_SERVER");
    const QByteArray was = qgetenv("CUPS_SERVER");
    {
        Cupsplanner cups;
        const QString fout = cups.Start();
        ASSERT_TRUE(fout.isEmpty()) << fout.toStdString();
        const Omgevingswaarde server("CUPS_SERVER", QFile::encodeName(cups.Socket()));
        Print_Door_De_Wachtrij(cups);
    }
    // The scheduler's address is gone with it.
    EXPECT_EQ(qEnvironmentVariableIsSet("CUPS_SERVER"), was_gezet);
    EXPECT_EQ(qgetenv("CUPS_SERVER"), was);
}

void Print_Door_De_Wachtrij(Cupsplanner& cups)
{
    // The program's own list of installed printers, as the settings show it.
    platform::installeerWidgetDialogen();
    platform::setDialogService(nullptr);
    ASSERT_TRUE(platform::geinstalleerdePrinters()().contains(QStringLiteral("TestPdf")))
        << platform::geinstalleerdePrinters()().join(u',').toStdString();
    Settings[SettingsLid::Printer] = QStringLiteral("TestPdf");
    Paginamaker() = &Maak_Printerpagina;
    DV_data.L_ochtend = {Appel, Kip};
    DV_data.L_middag = {Brood};

    Print_Daguittreksel();
    QString wacht = cups.Wacht_Tot_Gedaan();
    ASSERT_TRUE(wacht.isEmpty()) << wacht.toStdString();
    const QString dag = Pdftotext(cups.Uitvoer());
    for (const char* verwacht : {"Dorvane FOOD Summary of this day", "Anna Jansen", "Bread, brown", "Chicken breast",
                                 "Total nutritional values:", "Printed on:"})
        EXPECT_TRUE(dag.contains(QString::fromUtf8(verwacht))) << verwacht << "\n" << dag.toStdString();
    Niets_Overlapt(cups.Uitvoer());

    ASSERT_TRUE(QFile::remove(cups.Uitvoer()));
    Print_Reisformulier();
    wacht = cups.Wacht_Tot_Gedaan();
    ASSERT_TRUE(wacht.isEmpty()) << wacht.toStdString();
    const QString reis = Pdftotext(cups.Uitvoer());
    for (const char* verwacht : {"Dorvane travel form", "Reference ID: R-17", "Morning:", "Evening:"})
        EXPECT_TRUE(reis.contains(QString::fromUtf8(verwacht))) << verwacht << "\n" << reis.toStdString();
    Niets_Overlapt(cups.Uitvoer());
}

// Whether the process `pid` has ended (a zombie that nobody reaped has).
bool Is_Beeindigd(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return true;
    const QByteArray regel = stat.readAll();
    const qsizetype na_naam = regel.lastIndexOf(") ");
    return na_naam < 0 || regel.mid(na_naam + 2, 1) == "Z";
}

// A test process that started a scheduler and is killed takes the scheduler
// and its folder with it. The test runs itself as that process: with
// DV_CUPS_KIND set it starts the scheduler, writes its process id and folder
// to the file named there, and kills itself.
TEST_F(PrintenTest, TheSchedulerEndsWhenItsTestProcessIsKilled)
{
    if (qEnvironmentVariableIsSet("DV_CUPS_KIND")) {
        Cupsplanner cups;
        const QString fout = cups.Start();
        QFile uit(qEnvironmentVariable("DV_CUPS_KIND"));
        if (uit.open(QIODevice::WriteOnly)) {
            uit.write(fout.isEmpty() ? QStringLiteral("%1\n%2\n").arg(cups.Pid()).arg(cups.Map()).toUtf8()
                                     : fout.toUtf8());
            uit.close();
        }
        ::raise(SIGKILL);
    }
    if (Cupsplanner::Programma("cupsd").isEmpty()) {
        if (qEnvironmentVariableIsSet("CI")) FAIL() << "cupsd is not installed (tools/test.sh installs it)";
        GTEST_SKIP() << "cupsd is not installed";
    }
    const QString bestand = QDir::homePath() + QStringLiteral("/kind.txt");
    QProcess kind;
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    omgeving.insert(QStringLiteral("DV_CUPS_KIND"), bestand);
    kind.setProcessEnvironment(omgeving);
    kind.setProcessChannelMode(QProcess::ForwardedChannels);
    kind.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=PrintenTest.TheSchedulerEndsWhenItsTestProcessIsKilled")});
    ASSERT_TRUE(kind.waitForFinished(60000));
    EXPECT_EQ(kind.exitStatus(), QProcess::CrashExit);

    QFile in(bestand);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QStringList regels = QString::fromUtf8(in.readAll()).split(u'\n');
    const qint64 pid = regels.value(0).toLongLong();
    const QString map = regels.value(1);
    ASSERT_GT(pid, 0) << regels.join(u'\n').toStdString();
    ASSERT_TRUE(map.startsWith(QStringLiteral("/tmp/dvcups-"))) << map.toStdString();

    // It goes at once; the deadline only bounds the wait when it does not.
    const QDeadlineTimer klaar(20000);
    while (!(Is_Beeindigd(pid) && !QFileInfo::exists(map)) && !klaar.hasExpired()) QThread::msleep(20);
    EXPECT_TRUE(Is_Beeindigd(pid)) << "cupsd " << pid << " still runs";
    EXPECT_FALSE(QFileInfo::exists(map)) << map.toStdString();
    if (!Is_Beeindigd(pid)) ::kill(static_cast<pid_t>(pid), SIGKILL);
    if (QFileInfo::exists(map)) QDir(map).removeRecursively();
}

} // namespace
} // namespace dv
