// The two programs as they are built, started as child processes under a
// real file size limit (ulimit -f) with SIGXFSZ at its default: a write past
// the limit is a failed write with its report, never the end of the program.

#include "core/Declarations_language_creation.h"
#include "core/Declarations_language_vars.h"
#include "core/RecordBestand.h"
#include "core/Settings.h"
#include "core/Taalbestanden.h"
#include "core/Variabelen.h"
#include "platform/Sluitkanaal.h"
#include "tests/support/Bestandsgrens.h"
#include "tests/support/Bytes.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>

namespace dv {
namespace {

const QString Hoofdprogramma = QStringLiteral(DV_HOOFDPROGRAMMA);
const QString Updater = QStringLiteral(DV_UPDATER);

// Far below a language file, above nothing the programs must write.
constexpr rlim_t Grens = 4096;

// How a child ended: its exit code, or the signal that ended it.
std::string Einde(const QProcess& proces)
{
    if (proces.state() != QProcess::NotRunning) return "still running";
    return proces.exitStatus() == QProcess::NormalExit ? "exit code " + std::to_string(proces.exitCode())
                                                       : "signal " + std::to_string(proces.exitCode());
}

// Ends a child that is still running, and waits for it.
void Beeindig(QProcess& proces)
{
    if (proces.state() == QProcess::NotRunning) return;
    proces.kill();
    proces.waitForFinished(10000);
}

// The settings file of a user who has started the program before: no
// first-start sequence, no wizard, the English language file.
QString Settings_Van_Gebruiker()
{
    const QString pad = Settings_Bestand(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    QDir().mkpath(QFileInfo(pad).path());
    QStringList leden(Settings_Leden, QString());
    leden[SettingsLid::Taalbestand] = QStringLiteral("English.dvt");
    leden[SettingsLid::Toon_Wizard] = QStringLiteral("0");
    Schrijf_Record(pad, leden);
    return pad;
}

// Start-up writes the language files anew when they are of another version;
// the first of them goes past the limit. The program shows the failure's box
// and takes the updater's close from there (a close during start-up ends the
// program). Before the signal was ignored, it died of SIGXFSZ in that write.
TEST(Programmas, TheMainProgramSurvivesAWritePastAFileSizeLimitAndKeepsTheOldFile)
{
    const QString settings = Settings_Van_Gebruiker();
    const QString taalMap = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                            QStringLiteral("/Dorvane FOOD/My Language/");
    ASSERT_TRUE(QDir().mkpath(taalMap));
    const QString taalbestand = taalMap + QStringLiteral("English.dvt");
    Vul_Engelse_Teksten();
    Taal[25][1] = QStringLiteral("0.9"); // an older version than the program's
    Bewaar_Taalbestand(taalbestand);
    const QByteArray oudeTaal = test::leesBytes(taalbestand);
    const QByteArray oudeSettings = test::leesBytes(settings);
    ASSERT_GT(oudeTaal.size(), qsizetype(Grens)) << "the new language file must go past the limit";

    QProcess programma;
    test::Start_Met_Bestandsgrens(programma, Hoofdprogramma, Grens);
    ASSERT_TRUE(programma.waitForStarted(10000)) << programma.errorString().toStdString();
    // The close channel answers only from an event loop: the first after the
    // write is the failure's box. Once the program listens, its answer is
    // waited for as long as the program may take on a busy machine.
    bool gesloten = false;
    for (QDeadlineTimer tot(120000); !tot.hasExpired() && programma.state() != QProcess::NotRunning;) {
        if (platform::Stuur_Sluiten(int(std::max<qint64>(tot.remainingTime(), 1)))) {
            gesloten = true;
            break;
        }
        programma.waitForFinished(100);
    }
    const bool klaar = programma.state() == QProcess::NotRunning || programma.waitForFinished(30000);
    Beeindig(programma);
    ASSERT_TRUE(klaar) << "the program did not end: " << Einde(programma);
    EXPECT_EQ(programma.exitStatus(), QProcess::NormalExit) << Einde(programma);
    EXPECT_EQ(programma.exitCode(), 0) << Einde(programma);
    EXPECT_TRUE(gesloten) << "it ended before its close channel answered";
    EXPECT_EQ(test::leesBytes(taalbestand), oudeTaal) << "the old language file stays whole";
    EXPECT_EQ(test::Bestanden_Naast(taalbestand), QStringList{QStringLiteral("English.dvt")})
        << "no temporary file, no file cut short";
    EXPECT_EQ(test::leesBytes(settings), oudeSettings);
}

// The updater writes nothing but its download, which needs a release key and
// the user's Update (its download past a limit is tested with its window).
// The built program ignores the signal from its start: read from the system
// once it asks the main program to close.
TEST(Programmas, TheUpdaterIgnoresTheFileSizeSignalFromItsStart)
{
    Settings_Van_Gebruiker();
    platform::Sluitkanaal kanaal;
    ASSERT_TRUE(kanaal.luister());
    bool gevraagd = false;
    QObject::connect(&kanaal, &platform::Sluitkanaal::sluitGevraagd, [&gevraagd] { gevraagd = true; });

    QProcess updater;
    test::Start_Met_Bestandsgrens(updater, Updater, Grens);
    ASSERT_TRUE(updater.waitForStarted(10000)) << updater.errorString().toStdString();
    for (QDeadlineTimer tot(60000); !gevraagd && !tot.hasExpired() && updater.state() != QProcess::NotRunning;)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QByteArray genegeerd;
    if (gevraagd) {
        QFile status(QStringLiteral("/proc/%1/status").arg(updater.processId()));
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray& regel : status.readAll().split('\n'))
                if (regel.startsWith("SigIgn:")) genegeerd = regel.mid(7).trimmed();
    }
    Beeindig(updater);
    ASSERT_TRUE(gevraagd) << "the updater did not start: " << Einde(updater);
    ASSERT_FALSE(genegeerd.isEmpty());
    bool ok = false;
    const qulonglong masker = genegeerd.toULongLong(&ok, 16);
    ASSERT_TRUE(ok) << genegeerd.toStdString();
    EXPECT_TRUE(masker & (1ULL << (SIGXFSZ - 1))) << "ignored signals: " << genegeerd.toStdString();
}

} // namespace
} // namespace dv
