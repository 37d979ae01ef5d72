// The updater's window and update sequence against a local server: a signed
// newer version is installed in one step and started; every refused, failed
// or cancelled download leaves the old program byte for byte; equal and older
// versions fetch nothing; start-up without settings or program; the texts
// fit; and a running main program is closed through its channel, asking
// first when its day has unsaved changes.

#include "UpdateServer.h"

#include "app/Versieblok.h"
#include "core/RecordBestand.h"
#include "core/Serveradressen.h"
#include "core/Settings.h"
#include "platform/Openen.h"
#include "platform/Sluitkanaal.h"
#include "platform/Systeem.h"
#include "platform/ui/QtMeldingen.h"
#include "tests/shell/HoofdvensterTest.h"
#include "tests/support/Bytes.h"
#include "tests/support/Echte_Boxen.h"
#include "tests/support/ScriptedMeldingen.h"
#include "tests/support/Schermteksten.h"
#include "tests/support/Tekstpassing.h"
#include "tests/support/Toetsenbord.h"
#include "updater/DV_update.h"
#include "updater/Declarations_functions.h"
#include "updater/Vervangen.h"
#include "updater/Vrijgave.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <sodium.h>

#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

namespace dv::update {
namespace {

using platform::Antwoord;
using platform::Icoon;
using test::Route;

const QString CRLF = QStringLiteral("\r\n");
const QString Niet_Bijgewerkt = QStringLiteral("Dorvane FOOD is not updated: the installed program is unchanged.");

// Lets events run until `klaar` holds or `ms` have passed.
bool Wacht_Tot(const std::function<bool()>& klaar, int ms = 10000)
{
    QElapsedTimer klok;
    klok.start();
    while (!klaar() && klok.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return klaar();
}

QByteArray Hex(const unsigned char* bytes, std::size_t n)
{
    return QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(n)).toHex();
}

// A program file: some bytes, its version block, some more.
QByteArray Programma(std::u16string_view versie, const QByteArray& vulling)
{
    const auto blok = versieblok::Maak(2, 0, versie, u"Dorvane Food");
    return QByteArray("\x7F" "ELF program ") + vulling +
           QByteArray(reinterpret_cast<const char*>(blok.data()), static_cast<qsizetype>(blok.size())) + vulling;
}

// The owner's, group's and others' permissions (not the running user's).
QFileDevice::Permissions Rechten_Van(const QString& pad)
{
    return QFile::permissions(pad) & QFileDevice::Permissions(0x7077);
}

struct Gestart {
    QString programma;
    QStringList argumenten;
    QString werkmap;
};

class UpdateTest : public testing::Test {
protected:
    void SetUp() override
    {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        ASSERT_GE(sodium_init(), 0);
        crypto_sign_keypair(pk_, sk_);
        Zet_Vrijgavesleutel(QString::fromLatin1(Hex(pk_, sizeof pk_)));

        map = QDir::homePath() + QStringLiteral("/Dorvane Food app"); // a blank in the folder, too
        QDir().mkpath(map);
        Zet_Eigen_Map(map);
        programma = map + QStringLiteral("/Dorvane Food");
        oud = Programma(u"2.24", QByteArray(3000, 'o'));
        test::schrijfBytes(programma, oud);
        QFile::setPermissions(programma, Rechten);
        nieuw = Programma(u"2.30", QByteArray(5000, 'n'));

        settingsPad = Settings_Bestand(QDir::homePath() + QStringLiteral("/.config"));
        QDir().mkpath(QFileInfo(settingsPad).path());
        QStringList settings(51, QString());
        settings[0] = QStringLiteral("English.dvt");
        Schrijf_Record(settingsPad, settings);
        settingsBytes = test::leesBytes(settingsPad);

        Zet_Versie_Adres(server.basis() + QStringLiteral("/dorvane/versie.php"));
        Netwerk_Timeout_Ms() = 3000;
        platform::openen().startProgramma = [this](const QString& p, const QStringList& a, const QString& w) {
            gestart.push_back({p, a, w});
            return true;
        };
    }

    void TearDown() override
    {
        Zet_Eigen_Map({});
        Serveradressen_Herstellen();
        Vrijgavesleutel_Herstellen();
        platform::herstelOpenen();
        Netwerk_Timeout_Ms() = 20000;
    }

    QString Handtekening(const QByteArray& bytes)
    {
        unsigned char sig[crypto_sign_BYTES];
        crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char*>(bytes.constData()),
                             static_cast<unsigned long long>(bytes.size()), sk_);
        return QString::fromLatin1(Hex(sig, sizeof sig));
    }

    // The version server's reply: items each followed by "½".
    void Antwoord_Van_Server(const QStringList& items)
    {
        QByteArray lichaam;
        for (const QString& item : items) lichaam += item.toLatin1() + '\xBD';
        server.routes["/dorvane/versie.php"] = test::Inhoud(lichaam);
    }

    // A newer version at /df, signed as given (by default over `nieuw`).
    void Nieuwere_Versie(const QString& handtekening = {})
    {
        Antwoord_Van_Server({QStringLiteral("2.30"), DownloadAdres(),
                             handtekening.isNull() ? Handtekening(nieuw) : handtekening});
        server.routes["/df"] = test::Inhoud(nieuw);
    }

    QString DownloadAdres() const { return server.basis() + QStringLiteral("/df"); }

    // Presses Update and lets events run until the sequence has ended.
    void Update(DV_update& venster)
    {
        bool klaar = false;
        auto verbinding = QObject::connect(&venster, &DV_update::Sequentie_Klaar, [&] { klaar = true; });
        venster.findChild<QPushButton*>(QStringLiteral("cmd_update"))->click();
        EXPECT_TRUE(Wacht_Tot([&] { return klaar; })) << "the update sequence did not end";
        QObject::disconnect(verbinding);
    }

    // Starts the window and presses Update without waiting; `klaar` turns
    // true when the sequence has ended.
    static void Start_Update(DV_update& venster, bool& klaar)
    {
        venster.Form_Load();
        venster.show();
        QObject::connect(&venster, &DV_update::Sequentie_Klaar, [&klaar] { klaar = true; });
        Knop(venster)->click();
    }

    static QString Tekst(const DV_update& v, const char* naam)
    {
        return v.findChild<QLabel*>(QString::fromLatin1(naam))->text();
    }
    static QPushButton* Knop(const DV_update& v) { return v.findChild<QPushButton*>(QStringLiteral("cmd_update")); }

    // The old program is there, byte for byte, with its permissions, and no
    // download was left beside it.
    void Oud_Programma_Onaangeroerd(const char* geval = "")
    {
        EXPECT_EQ(test::leesBytes(programma), oud) << geval;
        EXPECT_EQ(Rechten_Van(programma), Rechten) << geval;
        EXPECT_FALSE(QFileInfo(map + QStringLiteral("/dvftmp.dat")).isFile()) << geval;
        EXPECT_TRUE(gestart.empty()) << geval;
    }

    static constexpr QFileDevice::Permissions Rechten = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                        QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                        QFileDevice::ExeGroup;

    test::UpdateServer server;
    QString map, programma, settingsPad;
    QByteArray oud, nieuw, settingsBytes;
    std::vector<Gestart> gestart;

    unsigned char pk_[crypto_sign_PUBLICKEYBYTES];
    unsigned char sk_[crypto_sign_SECRETKEYBYTES];
};

// ---- Start-up ----------------------------------------------------------------------

TEST_F(UpdateTest, StartUpShowsTheInstalledVersionAndReadsTheSettings)
{
    DV_update venster;
    venster.Form_Load();
    EXPECT_EQ(venster.windowTitle(), QStringLiteral("DorvUpdate for Dorvane FOOD"));
    EXPECT_EQ(venster.Programma_Bestand(), programma);
    EXPECT_EQ(venster.Tijdelijk_Bestand(), map + QStringLiteral("/dvftmp.dat"));
    EXPECT_EQ(venster.Settings_Pad(), QDir::homePath() + QStringLiteral("/.config/Tessvik/dvfset.dat"));
    EXPECT_EQ(Tekst(venster, "lbl_nfo_0"), QStringLiteral("Dorvane Food"));
    EXPECT_EQ(Tekst(venster, "lbl_nfo_1a"), QStringLiteral("2.24"));
    EXPECT_EQ(Tekst(venster, "lbl_nfo_1b"), QStringLiteral("?"));
    EXPECT_EQ(Tekst(venster, "lbl_info"), QStringLiteral(" - Press the 'Update' button to start."));
    EXPECT_TRUE(Knop(venster)->isEnabled());
    EXPECT_TRUE(venster.findChild<QCheckBox*>(QStringLiteral("chk_start"))->isChecked());
    EXPECT_TRUE(venster.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(venster.findChild<QAction*>(QStringLiteral("mnu_exit"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+X")));
    // A longer version is cut to four characters.
    test::schrijfBytes(programma, Programma(u"12.345", "x"));
    venster.Toon_Lokale_Versie();
    EXPECT_EQ(venster.Lokale_Versie(), QStringLiteral("12.3"));
}

TEST_F(UpdateTest, StartUpWithoutSettingsOrProgramSaysSoAndGoesOn)
{
    QFile::remove(settingsPad);
    QFile::remove(programma);
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht().verwacht();
    DV_update venster;
    venster.Form_Load();
    ASSERT_EQ(meldingen.boxen().size(), 2u);
    EXPECT_EQ(meldingen.boxen()[0].icoon, Icoon::Uitroep);
    EXPECT_EQ(meldingen.boxen()[0].tekst, QStringLiteral("DorvUpdate can't find the configuration file.") + CRLF +
                                              QStringLiteral("Please re-install Dorvane FOOD and try again."));
    EXPECT_EQ(meldingen.boxen()[0].titel, QStringLiteral("DorvUpdate"));
    EXPECT_EQ(meldingen.boxen()[1].icoon, Icoon::Kritiek);
    EXPECT_EQ(meldingen.boxen()[1].tekst, QStringLiteral("DorvUpdate can't find 'dorvane food'") + CRLF +
                                              QStringLiteral("Please copy 'DorvUpdate' in the same folder as 'dorvane food'"));
    EXPECT_EQ(Tekst(venster, "lbl_info"), QStringLiteral(" - DorvUpdate can't find configuration file."));
    EXPECT_EQ(Tekst(venster, "lbl_nfo_1a"), QString());
    EXPECT_FALSE(Knop(venster)->isEnabled());
    EXPECT_FALSE(QFile::exists(settingsPad)) << "the settings file is never written";

    // A file without a record is no settings file either.
    test::schrijfBytes(settingsPad, test::le32(0));
    meldingen.verwacht();
    EXPECT_FALSE(venster.laad_settings());
}

// ---- Installing a newer version ------------------------------------------------------

TEST_F(UpdateTest, SignedNewerVersionReplacesTheProgramAndStartsIt)
{
    Nieuwere_Versie();
    DV_update venster;
    venster.Form_Load();
    venster.show();
    Update(venster);

    EXPECT_EQ(test::leesBytes(programma), nieuw);
    EXPECT_EQ(Rechten_Van(programma), Rechten) << "the old program's permissions";
    EXPECT_FALSE(QFile::exists(map + QStringLiteral("/dvftmp.dat")));
    EXPECT_EQ(venster.Ontvangen_Bytes(), nieuw.size());
    EXPECT_EQ(venster.Lokale_Versie(), QStringLiteral("2.30"));
    EXPECT_EQ(Tekst(venster, "lbl_nfo_1b"), QStringLiteral("2.30"));
    EXPECT_EQ(Tekst(venster, "lbl_info"), QStringLiteral(" - Dorvane FOOD is updated."));
    // Started as exactly this file, in its folder; the updater closed.
    ASSERT_EQ(gestart.size(), 1u);
    EXPECT_EQ(gestart[0].programma, programma);
    EXPECT_TRUE(gestart[0].argumenten.isEmpty());
    EXPECT_EQ(gestart[0].werkmap, map);
    EXPECT_FALSE(venster.isVisible());

    // What went over the wire: the version with its dots, a size request and
    // an uncompressed download.
    ASSERT_EQ(server.verzoeken.size(), 3u);
    EXPECT_EQ(server.verzoeken[0], "GET /dorvane/versie.php?appver=2.24 HTTP/1.1");
    EXPECT_EQ(server.verzoeken[1], "HEAD /df HTTP/1.1");
    EXPECT_EQ(server.verzoeken[2], "GET /df HTTP/1.1");
    EXPECT_TRUE(server.koppen[2].contains("Accept-Encoding: identity\r\n")) << server.koppen[2].toStdString();
    EXPECT_EQ(test::leesBytes(settingsPad), settingsBytes) << "the settings file is only read";
}

// Program folders that a command line or a shell would cut or read: each
// awkward character on its own, then all of them in one name.
const QStringList Lastige_Mappen = {
    QStringLiteral("a\"b"),           QStringLiteral("it's"),          QStringLiteral("Prog Files"),
    QStringLiteral("$(touch pwned)"), QStringLiteral("a;touch pwned"), QStringLiteral("two\nlines"),
    QStringLiteral("back\\slash"),    QStringLiteral("\"a b\" 'c' $(touch pwned); `id` \\ x\ny"),
};

// The new main program is started by its whole path, whatever its folder holds.
TEST_F(UpdateTest, TheUpdatedProgramIsStartedByItsWholePathInAnyFolder)
{
    Nieuwere_Versie();
    for (const QString& naam : Lastige_Mappen) {
        const std::string geval = naam.toStdString();
        map = QDir::homePath() + u'/' + naam;
        ASSERT_TRUE(QDir().mkpath(map)) << geval;
        Zet_Eigen_Map(map);
        programma = map + QStringLiteral("/Dorvane Food");
        test::schrijfBytes(programma, oud);
        QFile::setPermissions(programma, Rechten);
        gestart.clear();

        DV_update venster;
        venster.Form_Load();
        venster.show();
        Update(venster);
        EXPECT_EQ(test::leesBytes(programma), nieuw) << geval;
        ASSERT_EQ(gestart.size(), 1u) << geval;
        EXPECT_EQ(gestart[0].programma, programma) << geval;
        EXPECT_TRUE(gestart[0].argumenten.isEmpty()) << gestart[0].argumenten.join(u'|').toStdString();
        EXPECT_EQ(gestart[0].werkmap, map) << geval;
        EXPECT_FALSE(venster.isVisible()) << geval;
    }
}

// What the system really starts after an update: the new program itself, in
// a folder holding every awkward character. The download is a script that
// leaves a mark, its version block after its last line.
TEST_F(UpdateTest, TheRealUpdatedProgramRunsAfterTheUpdate)
{
    platform::herstelOpenen();
    map = QDir::homePath() + u'/' + Lastige_Mappen.back();
    ASSERT_TRUE(QDir().mkpath(map));
    Zet_Eigen_Map(map);
    programma = map + QStringLiteral("/Dorvane Food");
    test::schrijfBytes(programma, oud);
    QFile::setPermissions(programma, Rechten);
    const auto blok = versieblok::Maak(2, 0, u"2.30", u"Dorvane Food");
    nieuw = QByteArray("#!/bin/sh\n{ pwd -P; printf '%s\\n' \"$0\" \"$#\"; } > mark.tmp && mv mark.tmp mark\nexit 0\n") +
            QByteArray(reinterpret_cast<const char*>(blok.data()), static_cast<qsizetype>(blok.size()));
    Nieuwere_Versie();

    DV_update venster;
    venster.Form_Load();
    venster.show();
    Update(venster);
    ASSERT_EQ(test::leesBytes(programma), nieuw);

    const QString merk = map + QStringLiteral("/mark");
    EXPECT_TRUE(Wacht_Tot([&] { return QFile::exists(merk); })) << "the new program did not run";
    EXPECT_EQ(QString::fromUtf8(test::leesBytes(merk)),
              QFileInfo(map).canonicalFilePath() + u'\n' + programma + QStringLiteral("\n0\n"));
    EXPECT_FALSE(QFile::exists(QDir::homePath() + QStringLiteral("/pwned")));
    EXPECT_FALSE(QFile::exists(map + QStringLiteral("/pwned")));
}

TEST_F(UpdateTest, WithoutTheStartBoxTheWindowStaysAndClosesWithoutACancel)
{
    Nieuwere_Versie();
    DV_update venster;
    venster.Form_Load();
    venster.show();
    venster.findChild<QCheckBox*>(QStringLiteral("chk_start"))->setChecked(false);
    Update(venster);
    EXPECT_EQ(test::leesBytes(programma), nieuw);
    EXPECT_TRUE(gestart.empty());
    EXPECT_TRUE(venster.isVisible());
    EXPECT_TRUE(Knop(venster)->isEnabled());
    EXPECT_FALSE(venster.findChild<QMenu*>(QStringLiteral("mnu_bestand"))->isEnabled());
    EXPECT_EQ(venster.findChild<QProgressBar*>(QStringLiteral("prgPercentDone"))->value(), 0);
    // The download has ended: closing now is no cancel (no box is expected).
    EXPECT_FALSE(venster.Download_Bezig());
    venster.close();
    EXPECT_FALSE(venster.isVisible());
}

TEST_F(UpdateTest, WithoutAProgramAnyVersionIsNewerAndTheUpdateInstallsOne)
{
    QFile::remove(programma);
    Nieuwere_Versie();
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht();
    DV_update venster;
    venster.Form_Load();
    ASSERT_EQ(meldingen.boxen().size(), 1u) << "the program is missing";
    EXPECT_TRUE(Knop(venster)->isEnabled());
    Update(venster);
    EXPECT_TRUE(server.verzoeken[0].startsWith("GET /dorvane/versie.php?appver")) << "with an empty version";
    EXPECT_EQ(test::leesBytes(programma), nieuw);
    EXPECT_EQ(Rechten_Van(programma), Rechten | QFileDevice::ReadOther | QFileDevice::ExeOther);
    EXPECT_EQ(gestart.size(), 1u);
}

// A main program that still runs, on a thread of its own, listening on its
// close channel.
class Hoofdprogramma_In_Draad {
public:
    Hoofdprogramma_In_Draad()
    {
        draad_.start();
        kanaal_ = new platform::Sluitkanaal;
        kanaal_->moveToThread(&draad_);
        QObject::connect(kanaal_, &platform::Sluitkanaal::sluitGevraagd, kanaal_, [this] { ++gevraagd; });
        bool luistert = false;
        QMetaObject::invokeMethod(kanaal_, [&] { luistert = kanaal_->luister(); }, Qt::BlockingQueuedConnection);
        EXPECT_TRUE(luistert);
    }
    ~Hoofdprogramma_In_Draad()
    {
        Einde();
        draad_.quit();
        draad_.wait();
    }
    // The program ends: its channel goes.
    void Einde()
    {
        if (!kanaal_) return;
        QMetaObject::invokeMethod(kanaal_, [this] { delete kanaal_; }, Qt::BlockingQueuedConnection);
        kanaal_ = nullptr;
    }
    // Busy for `ms`: it answers nothing until then.
    void Bezig(int ms)
    {
        QMetaObject::invokeMethod(kanaal_, [ms] { QThread::msleep(ms); });
    }

    std::atomic<int> gevraagd{0};

private:
    QThread draad_;
    platform::Sluitkanaal* kanaal_ = nullptr;
};

// A running main program is asked to close at start-up and again before the
// restart, and is never started a second time: also when it is too busy to
// answer within the updater's wait (it takes the close once it gets to it).
TEST_F(UpdateTest, ARunningMainProgramIsAskedToCloseAndNotStartedTwice)
{
    const struct {
        const char* naam;
        int bezigMs; // how long it answers nothing before the restart
    } gevallen[] = {{"it answers", 0}, {"too busy to answer in time", 5000}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        test::schrijfBytes(programma, oud);
        gestart.clear();
        Hoofdprogramma_In_Draad hoofdprogramma;
        Nieuwere_Versie();
        test::ScriptedMeldingen meldingen;
        meldingen.verwacht();
        DV_update venster;
        venster.Form_Load();
        EXPECT_TRUE(Wacht_Tot([&] { return hoofdprogramma.gevraagd == 1; })) << "start-up asks it to close";
        venster.show();
        if (g.bezigMs > 0) hoofdprogramma.Bezig(g.bezigMs); // longer than the updater waits for an answer
        Update(venster);
        EXPECT_EQ(test::leesBytes(programma), nieuw);
        EXPECT_TRUE(gestart.empty()) << "a second main program is never started";
        ASSERT_EQ(meldingen.boxen().size(), 1u);
        EXPECT_EQ(meldingen.boxen()[0].tekst,
                  QStringLiteral("Dorvane FOOD is still running and has been asked to close.") + CRLF +
                      QStringLiteral("Start it again once it has closed."));
        EXPECT_TRUE(Wacht_Tot([&] { return hoofdprogramma.gevraagd == 2; }, 60000)) << "it took the close";
    }
}

// The main program's question about an unsaved day stays on top: while a
// main program that was asked to close still runs, the updater does not stay
// above the other windows, so that it never covers that question. It is on
// top again once the main program has ended.
TEST_F(UpdateTest, WhileAMainProgramItAskedToCloseRunsTheUpdaterDoesNotStayOnTop)
{
    const auto bovenop = [](const DV_update& v) {
        return v.windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
               v.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
    };
    Hoofdprogramma_In_Draad hoofdprogramma;
    DV_update venster;
    venster.Form_Load();
    venster.show();
    const QPoint plaats = venster.pos();
    ASSERT_TRUE(Wacht_Tot([&] { return hoofdprogramma.gevraagd == 1; }));
    EXPECT_TRUE(Wacht_Tot([&] { return !venster.windowFlags().testFlag(Qt::WindowStaysOnTopHint); }));
    EXPECT_FALSE(venster.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint)) << "the window system is told";
    EXPECT_TRUE(venster.isVisible());
    EXPECT_EQ(venster.pos(), plaats);
    // Still running a while later (its user was asked, and may answer No).
    Wacht_Tot([] { return false; }, 1500);
    EXPECT_FALSE(bovenop(venster));

    hoofdprogramma.Einde();
    EXPECT_TRUE(Wacht_Tot([&] { return bovenop(venster); }, 60000)) << "on top again once it has ended";
    EXPECT_TRUE(venster.isVisible());
    EXPECT_EQ(venster.pos(), plaats);
}

// ---- Refused, failed and cancelled downloads ---------------------------------------------

TEST_F(UpdateTest, RefusedOrFailedDownloadsLeaveTheOldProgramByteForByte)
{
    const QString anderHost = QStringLiteral("http://127.0.0.2:%1/df").arg(server.poort());
    struct Geval {
        const char* naam;
        std::function<void()> opzet;
        QString box;     // the start of the box's text
        Icoon icoon;
        QString status;
        int downloads;   // GET requests of /df
    };
    const QString fout = QStringLiteral(" - Error during download, try again.");
    const QString geweigerd = QStringLiteral(" - Dorvane FOOD is not updated.");
    const Geval gevallen[] = {
        {"signature of other bytes", [&] { Nieuwere_Versie(Handtekening(oud)); },
         QStringLiteral("The download is not signed with the release key of Dorvane FOOD.") + CRLF + Niet_Bijgewerkt,
         Icoon::Kritiek, fout, 1},
        {"no signature",
         [&] {
             Antwoord_Van_Server({QStringLiteral("2.30"), DownloadAdres()});
             server.routes["/df"] = test::Inhoud(nieuw);
         },
         QStringLiteral("The version server sent no valid signature for the download.") + CRLF + Niet_Bijgewerkt,
         Icoon::Kritiek, geweigerd, 0},
        {"no release key in the build",
         [&] {
             Nieuwere_Versie();
             Zet_Vrijgavesleutel(QString());
         },
         QStringLiteral("This DorvUpdate was built without the release key, so it cannot check a download.") + CRLF +
             Niet_Bijgewerkt,
         Icoon::Uitroep, geweigerd, 0},
        {"shorter than announced",
         [&] {
             Nieuwere_Versie();
             server.routes["/df"].headLengte = nieuw.size() + 10;
         },
         QStringLiteral("The download did not arrive whole.") + CRLF + Niet_Bijgewerkt, Icoon::Kritiek, fout, 1},
        {"connection cut off",
         [&] {
             Nieuwere_Versie();
             server.routes["/df"].afbreken = 100;
         },
         QStringLiteral("The download failed: "), Icoon::Kritiek, fout, 1},
        {"longer than announced",
         [&] {
             Nieuwere_Versie();
             server.routes["/df"].headLengte = nieuw.size() - 10;
         },
         QStringLiteral("The download failed: The reply is larger than"), Icoon::Kritiek, fout, 1},
        {"foreign host over http",
         [&] { Antwoord_Van_Server({QStringLiteral("2.30"), anderHost, Handtekening(nieuw)}); },
         QStringLiteral("DorvUpdate does not download from this address:") + CRLF + anderHost, Icoon::Kritiek,
         geweigerd, 0},
        // The version reply itself is refused: its download address is not http or https.
        {"file address",
         [&] { Antwoord_Van_Server({QStringLiteral("2.30"), QStringLiteral("file:///bin/sh"), Handtekening(nieuw)}); },
         QStringLiteral("Error during DorvUpdate while sConnected.") + CRLF +
             QStringLiteral("Please contact Tessvik. (DorvUpdate #90)"),
         Icoon::Kritiek, QStringLiteral(" - No newer version on server."), 0},
        {"not found",
         [&] { Antwoord_Van_Server({QStringLiteral("2.30"), DownloadAdres() + u'x', Handtekening(nieuw)}); },
         QStringLiteral("Error getting file information."), Icoon::Geen,
         QStringLiteral(" - Error during filesize calculation."), 0},
        // A server that refuses the size request or announces no usable
        // size: the box, and the user may try again.
        {"size request refused",
         [&] {
             Nieuwere_Versie();
             server.routes["/df"].status = 405;
         },
         QStringLiteral("Error getting file information."), Icoon::Geen,
         QStringLiteral(" - Error during filesize calculation."), 0},
        {"no size announced",
         [&] {
             Nieuwere_Versie();
             server.routes["/df"].headLengte = -2;
         },
         QStringLiteral("Error getting file information."), Icoon::Geen,
         QStringLiteral(" - Downloading new version (2.30)."), 0},
        {"a size that is no number",
         [&] {
             Nieuwere_Versie();
             server.routes["/df"].headLengte = -2;
             server.routes["/df"].extra = "Content-Length: many\r\n";
         },
         QStringLiteral("Error getting file information."), Icoon::Geen,
         QStringLiteral(" - Downloading new version (2.30)."), 0},
        {"a size of 0",
         [&] {
             Nieuwere_Versie();
             server.routes["/df"].headLengte = 0;
         },
         QStringLiteral("Error getting file information."), Icoon::Geen,
         QStringLiteral(" - Downloading new version (2.30)."), 0},
        // The download's host may not be left through a redirection either.
        {"redirected to a foreign host",
         [&] {
             Nieuwere_Versie();
             server.routes["/df2"] = server.routes["/df"];
             server.routes["/df"] = test::Inhoud("");
             server.routes["/df"].status = 302;
             server.routes["/df"].extra = "Location: http://localhost:" + QByteArray::number(server.poort()) + "/df2\r\n";
         },
         QStringLiteral("Error getting file information."), Icoon::Geen,
         QStringLiteral(" - Error during filesize calculation."), 0},
        {"temporary file cannot be made",
         [&] {
             Nieuwere_Versie();
             QDir().mkpath(map + QStringLiteral("/dvftmp.dat/in de weg"));
         },
         QStringLiteral("The download could not be written to ") + map + QStringLiteral("/dvftmp.dat."), Icoon::Kritiek,
         fout, 0},
        // The signature covers the bytes only, and the reply comes over
        // plain http: the download's own version must be the announced one.
        {"an older signed build announced as newer",
         [&] {
             const QByteArray ouder = Programma(u"2.10", QByteArray(4000, 'p'));
             Antwoord_Van_Server({QStringLiteral("9.99"), DownloadAdres(), Handtekening(ouder)});
             server.routes["/df"] = test::Inhoud(ouder);
         },
         QStringLiteral("The download is version 2.10, not the version that the server announced (9.99).") + CRLF +
             Niet_Bijgewerkt,
         Icoon::Kritiek, fout, 1},
        {"a signed download without a version",
         [&] {
             const QByteArray zonder = QByteArray("\x7F" "ELF program ") + QByteArray(4000, 'z');
             Antwoord_Van_Server({QStringLiteral("2.30"), DownloadAdres(), Handtekening(zonder)});
             server.routes["/df"] = test::Inhoud(zonder);
         },
         QStringLiteral("The download holds no version of Dorvane FOOD.") + CRLF + Niet_Bijgewerkt, Icoon::Kritiek,
         fout, 1},
    };
    for (const Geval& g : gevallen) {
        server.routes.clear();
        server.verzoeken.clear();
        Zet_Vrijgavesleutel(QString::fromLatin1(Hex(pk_, sizeof pk_)));
        g.opzet();
        test::ScriptedMeldingen meldingen;
        meldingen.verwacht();
        DV_update venster;
        venster.Form_Load();
        venster.show();
        Update(venster);
        ASSERT_EQ(meldingen.boxen().size(), 1u) << g.naam;
        EXPECT_TRUE(meldingen.boxen()[0].tekst.startsWith(g.box)) << g.naam << ": " << meldingen.boxen()[0].tekst.toStdString();
        EXPECT_EQ(meldingen.boxen()[0].icoon, g.icoon) << g.naam;
        EXPECT_EQ(Tekst(venster, "lbl_info"), g.status) << g.naam;
        EXPECT_EQ(server.aantal("GET /df"), g.downloads) << g.naam;
        EXPECT_EQ(server.aantal("HEAD /df2") + server.aantal("GET /df2"), 0) << g.naam;
        EXPECT_EQ(venster.findChild<QProgressBar*>(QStringLiteral("prgPercentDone"))->value(), 0) << g.naam;
        QDir(map + QStringLiteral("/dvftmp.dat")).removeRecursively();
        Oud_Programma_Onaangeroerd(g.naam);
        EXPECT_TRUE(venster.isVisible()) << g.naam;
        EXPECT_TRUE(Knop(venster)->isEnabled()) << g.naam << ": the user may try again";
    }
}

TEST_F(UpdateTest, TheDownloadIsWrittenToItsFileAsItArrives)
{
    Nieuwere_Versie();
    server.routes["/df"].pauzeNa = 2000;
    DV_update venster;
    bool klaar = false;
    Start_Update(venster, klaar);
    const QString tijdelijk = map + QStringLiteral("/dvftmp.dat");
    ASSERT_TRUE(Wacht_Tot([&] { return QFileInfo(tijdelijk).size() == 2000; }, 60000))
        << "the first part lies in the file before the rest has arrived";
    EXPECT_FALSE(klaar);
    EXPECT_EQ(venster.Ontvangen_Bytes(), 2000);
    EXPECT_EQ(Tekst(venster, "lbl_info"), QStringLiteral(" - Download progress: ") + Kilobytes_Tekst(2000) +
                                              QStringLiteral("Kb / ") + Kilobytes_Tekst(nieuw.size()) +
                                              QStringLiteral("Kb"));
    EXPECT_EQ(test::leesBytes(programma), oud);
    server.Stuur_Rest();
    ASSERT_TRUE(Wacht_Tot([&] { return klaar; }));
    EXPECT_EQ(test::leesBytes(programma), nieuw);
    EXPECT_FALSE(QFileInfo::exists(tijdelijk));
}

// A download past a real file size limit (ulimit -f), in a process of its own
// that treats SIGXFSZ as both programs do from their start: the write fails
// with its report, no temporary file is left and the old program stays. Had
// the signal not been ignored, it would have ended the process.
TEST_F(UpdateTest, ADownloadPastAFileSizeLimitFailsWithItsReport)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Nieuwere_Versie();
    constexpr rlim_t grens = 4096;
    ASSERT_GT(nieuw.size(), qsizetype(grens));
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_DFL);
            platform::Bestandsgrens_Als_Fout();
            rlimit limiet{};
            getrlimit(RLIMIT_FSIZE, &limiet);
            limiet.rlim_cur = grens;
            setrlimit(RLIMIT_FSIZE, &limiet);
            test::ScriptedMeldingen meldingen;
            meldingen.verwacht();
            DV_update venster;
            venster.Form_Load();
            venster.show();
            Update(venster);
            const QString tijdelijk = map + QStringLiteral("/dvftmp.dat");
            const bool gemeld = meldingen.boxen().size() == 1 &&
                                meldingen.boxen()[0].tekst == QStringLiteral("The download could not be written to ") +
                                                                  tijdelijk + u'.' + CRLF + Niet_Bijgewerkt;
            const bool heel = test::leesBytes(programma) == oud && !QFileInfo::exists(tijdelijk);
            std::fprintf(stderr, "reported %d, old program whole %d\n", int(gemeld), int(heel));
            std::_Exit(gemeld && heel && Knop(venster)->isEnabled() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(UpdateTest, OnlyTheAnnouncedVersionNewerThanTheInstalledOneIsInstalled)
{
    // Called directly: the window never downloads a version that is not
    // newer, but the check does not rely on that.
    const QString tijdelijk = map + QStringLiteral("/dvftmp.dat");
    const QByteArray handtekening = QByteArray::fromHex(Handtekening(nieuw).toLatin1());
    struct Geval {
        const char* aangekondigd;
        const char* geinstalleerd;
        QString fout;
    };
    const Geval gevallen[] = {
        {"2.30", "2.24", QString()},
        {"2.30", "2.30", QStringLiteral("The download is version 2.30, which is not newer than the installed version 2.30.")},
        {"2.30", "3.0", QStringLiteral("The download is version 2.30, which is not newer than the installed version 3.0.")},
        {"2.3", "2.24", QStringLiteral("The download is version 2.30, not the version that the server announced (2.3).")},
    };
    // The rename lasts: the folder is synced once the new program is in place.
    std::vector<QByteArray> syncs;
    platform::systeem().mapVastleggen = [&](const QString& m) {
        if (QDir(m) == QDir(map)) syncs.push_back(test::leesBytes(programma));
    };
    for (const Geval& g : gevallen) {
        test::schrijfBytes(programma, oud);
        test::schrijfBytes(tijdelijk, nieuw);
        syncs.clear();
        EXPECT_EQ(Installeer(tijdelijk, programma, nieuw.size(), handtekening, QString::fromLatin1(g.aangekondigd),
                             QString::fromLatin1(g.geinstalleerd)),
                  g.fout)
            << g.aangekondigd << " over " << g.geinstalleerd;
        EXPECT_EQ(test::leesBytes(programma), g.fout.isEmpty() ? nieuw : oud) << g.aangekondigd << " over " << g.geinstalleerd;
        EXPECT_FALSE(QFileInfo::exists(tijdelijk));
        EXPECT_EQ(syncs, g.fout.isEmpty() ? std::vector<QByteArray>{nieuw} : std::vector<QByteArray>{})
            << g.aangekondigd << " over " << g.geinstalleerd;
    }
}

TEST_F(UpdateTest, ClosingTheWindowDuringTheDownloadCancelsIt)
{
    Nieuwere_Versie();
    // The download stands still until the window has closed, however long
    // a busy machine takes to get there.
    server.routes["/df"].vertraging = 120000;
    Netwerk_Timeout_Ms() = 120000;
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht();
    DV_update venster;
    bool klaar = false;
    Start_Update(venster, klaar);
    ASSERT_TRUE(Wacht_Tot([&] { return server.aantal("GET /df") == 1; }));
    EXPECT_TRUE(venster.Download_Bezig());
    venster.close();
    EXPECT_TRUE(klaar);
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_EQ(meldingen.boxen()[0].tekst, QStringLiteral("DorvUpdate is canceled.") + CRLF + QStringLiteral("Dorvane is not updated!"));
    EXPECT_EQ(meldingen.boxen()[0].icoon, Icoon::Kritiek);
    EXPECT_EQ(Tekst(venster, "lbl_info"), QStringLiteral(" - DorvUpdate is canceled!"));
    Wacht_Tot([] { return false; }, 200);
    Oud_Programma_Onaangeroerd();
}

// ---- Versions that are not newer, and no server ---------------------------------------------

TEST_F(UpdateTest, EqualOlderOrMissingVersionsDownloadNothing)
{
    // (The server's text is shown as written, never as markup.)
    const char* versies[] = {"2.24", "2.3", "2.2", "1.99", "", "<b>9.9</b>"};
    for (const char* versie : versies) {
        Antwoord_Van_Server({QString::fromLatin1(versie), DownloadAdres(), Handtekening(nieuw)});
        server.routes["/df"] = test::Inhoud(nieuw);
        DV_update venster;
        venster.Form_Load();
        Update(venster);
        EXPECT_EQ(Tekst(venster, "lbl_info"), QStringLiteral(" - No newer version on server.")) << versie;
        EXPECT_EQ(Tekst(venster, "lbl_nfo_1b"), QString::fromLatin1(versie));
        EXPECT_TRUE(test::Opmaaklabels(venster).isEmpty()) << versie;
        EXPECT_TRUE(Knop(venster)->isEnabled());
        // Again: the same request, the version with its dots.
        Update(venster);
        EXPECT_EQ(server.verzoeken.back(), "GET /dorvane/versie.php?appver=2.24 HTTP/1.1");
    }
    // A reply without any item.
    server.routes["/dorvane/versie.php"] = test::Inhoud("2.30 without an end");
    DV_update venster;
    venster.Form_Load();
    Update(venster);
    EXPECT_EQ(Tekst(venster, "lbl_nfo_1b"), QString());
    EXPECT_EQ(Tekst(venster, "lbl_info"), QStringLiteral(" - No newer version on server."));
    EXPECT_EQ(server.aantal("HEAD"), 0);
    EXPECT_EQ(server.aantal("GET /df"), 0);
    Oud_Programma_Onaangeroerd();
}

TEST_F(UpdateTest, AReplyThatIsNoDataIsAnErrorAndInstallsNothing)
{
    // A control character in the download address.
    server.routes["/dorvane/versie.php"] = test::Inhoud("2.30\xBD" "http://x\x01y\xBD");
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht();
    DV_update venster;
    venster.Form_Load();
    Update(venster);
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_EQ(meldingen.boxen()[0].tekst, QStringLiteral("Error during DorvUpdate while sConnected.") + CRLF +
                                              QStringLiteral("Please contact Tessvik. (DorvUpdate #90)"));
    EXPECT_EQ(Tekst(venster, "lbl_info"), QStringLiteral(" - No newer version on server."));
    Oud_Programma_Onaangeroerd();
}

TEST_F(UpdateTest, NoServerOrASilentOneEndsInNoConnection)
{
    Netwerk_Timeout_Ms() = 300;
    server.routes["/dorvane/versie.php"] = test::Stil();
    for (const QString& adres : {test::Geweigerd_Adres(), server.basis() + QStringLiteral("/dorvane/versie.php")}) {
        Zet_Versie_Adres(adres);
        test::ScriptedMeldingen meldingen;
        meldingen.verwacht();
        DV_update venster;
        venster.Form_Load();
        Update(venster);
        ASSERT_EQ(meldingen.boxen().size(), 1u);
        EXPECT_TRUE(meldingen.boxen()[0].tekst.startsWith(QStringLiteral("DorvUpdate can't connect to the Tessvik server.") + CRLF +
                                                          QStringLiteral("Please check your internet connection.") + CRLF + CRLF));
        EXPECT_GT(meldingen.boxen()[0].tekst.size(), 95) << "the reason is shown";
        EXPECT_EQ(Tekst(venster, "lbl_info"), QStringLiteral(" - No connection."));
        EXPECT_TRUE(Knop(venster)->isEnabled());
    }
    Oud_Programma_Onaangeroerd();
}

// Enter held on Update asks the server once; the box that says it cannot be
// reached takes none of the hold and goes at a new press.
TEST_F(UpdateTest, AHeldEnterOnUpdateAsksOnceAndItsBoxStaysUntilANewPress)
{
    Zet_Versie_Adres(test::Geweigerd_Adres());
    for (const test::Herhaling hoe : {test::Herhaling::Gemarkeerd, test::Herhaling::Ongemarkeerd,
                                      test::Herhaling::Alleen_Druk}) {
        SCOPED_TRACE(test::Naam(hoe));
        test::Echte_Boxen boxen;
        DV_update venster;
        venster.Form_Load();
        venster.show();
        QApplication::setActiveWindow(&venster);
        int klaar = 0;
        QObject::connect(&venster, &DV_update::Sequentie_Klaar, [&klaar] { ++klaar; });
        Knop(venster)->setFocus(Qt::TabFocusReason);
        test::Toetsenbord()
            .Houd(Qt::Key_Return, 60, hoe)
            .Dan([] { EXPECT_NE(test::Echte_Boxen::Open(), nullptr) << "the box stays"; })
            .Tik(Qt::Key_Return)
            .Wacht_Tot([&klaar] { return klaar > 0; })
            .Speel();
        EXPECT_EQ(klaar, 1);
        ASSERT_EQ(boxen.teksten.size(), 1);
        EXPECT_TRUE(boxen.teksten[0].startsWith(QStringLiteral("DorvUpdate can't connect to the Tessvik server.")));
    }
    Oud_Programma_Onaangeroerd();
}

// ---- Progress ---------------------------------------------------------------------------

TEST(Kilobytes_Tekst, CutsRatherThanRoundsAndKeepsTheWholeKilobytes)
{
    platform::systeem().decimaalTeken = [] { return QStringLiteral("."); };
    struct Geval {
        qint64 bytes;
        const char* tekst;
    };
    const Geval gevallen[] = {
        {0, "0"},          {512, "0.5"},        {1025, "1"},        {1234565, "1205"}, // 1205.63 Kb
        {10 * 1024 + 900, "10.87"}, {102399999, "99999"}, {126419149, "123456"},  // 123456.2 Kb: no digit lost
    };
    for (const Geval& g : gevallen) EXPECT_EQ(Kilobytes_Tekst(g.bytes), QString::fromLatin1(g.tekst)) << g.bytes;
    // Shown with the locale's separator.
    platform::systeem().decimaalTeken = [] { return QStringLiteral(","); };
    EXPECT_EQ(Kilobytes_Tekst(10 * 1024 + 900), QStringLiteral("10,87"));
}

// ---- The window's texts fit ---------------------------------------------------------------

TEST_F(UpdateTest, EveryTextFitsItsControl)
{
    DV_update venster;
    QFont lettertype(QStringLiteral("Liberation Sans"));
    lettertype.setPointSizeF(8.25);
    venster.setFont(lettertype);
    venster.Form_Load();
    venster.show();
    QLabel* status = venster.findChild<QLabel*>(QStringLiteral("lbl_info"));
    const QFontMetrics maat(status->font());
    const char* statussen[] = {" - Press the 'Update' button to start.", " - DorvUpdate can't find configuration file.",
                               " - Newer version on server (12.34).", " - Downloading new version (12.34).",
                               " - Error during filesize calculation.", " - Download progress: 123456Kb / 123456Kb",
                               " - Error during download, try again.", " - Dorvane FOOD is not updated.",
                               " - sConnected, version on server: 12.34"};
    for (const char* tekst : statussen)
        EXPECT_LE(maat.horizontalAdvance(QString::fromLatin1(tekst)), status->width()) << tekst;
    for (QLabel* label : venster.findChildren<QLabel*>()) {
        if (label->text().isEmpty()) continue;
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
            << label->objectName().toStdString();
        EXPECT_LE(QFontMetrics(label->font()).height(), label->height()) << label->objectName().toStdString();
    }
    auto* start = venster.findChild<QCheckBox*>(QStringLiteral("chk_start"));
    EXPECT_LE(start->sizeHint().width(), start->width());
    auto* knop = Knop(venster);
    EXPECT_LE(knop->sizeHint().width(), knop->width());
    for (QGroupBox* frame : venster.findChildren<QGroupBox*>())
        EXPECT_LE(QFontMetrics(frame->font()).horizontalAdvance(frame->title()) + 16, frame->width());
    // The controls lie inside the window.
    for (QWidget* w : {static_cast<QWidget*>(knop), static_cast<QWidget*>(start)})
        EXPECT_TRUE(venster.centralWidget()->rect().contains(w->geometry())) << w->objectName().toStdString();
}

// The shared fit check over the whole window, menus included, with each status
// it shows and the versions filled in.
TEST_F(UpdateTest, TheFitCheckFindsNoCutTextInAnyStatus)
{
    DV_update venster;
    venster.Form_Load();
    venster.show();
    venster.findChild<QLabel*>(QStringLiteral("lbl_nfo_1a"))->setText(QStringLiteral("12.34"));
    venster.findChild<QLabel*>(QStringLiteral("lbl_nfo_1b"))->setText(QStringLiteral("12.34"));
    QLabel* status = venster.findChild<QLabel*>(QStringLiteral("lbl_info"));
    for (const char* tekst :
         {" - Press the 'Update' button to start.", " - DorvUpdate can't find configuration file.",
          " - No newer version on server.", " - Newer version on server (12.34).", " - Dorvane FOOD is not updated.",
          " - Downloading new version (12.34).", " - Connecting", " - No connection.", " - Recieving data.",
          " - sConnected, waiting ....", " - sConnected, version on server: 12.34",
          " - Error during filesize calculation.", " - Error during download, try again.",
          " - Download progress: 123456Kb / 123456Kb", " - Dorvane FOOD is updated.", " - DorvUpdate is canceled!"}) {
        status->setText(QString::fromLatin1(tekst));
        const QStringList cut = test::Afgesneden_Teksten(venster);
        EXPECT_TRUE(cut.isEmpty()) << tekst << ": " << cut.join(u'\n').toStdString();
    }
}

// ---- Closing a running main program ----------------------------------------------------------

class HoofdprogrammaTest : public test::HoofdvensterTest {
protected:
    // The main program, started and listening on its channel.
    void Start(DV_Core& core)
    {
        QStringList settings(Settings_Leden, QString());
        settings[SettingsLid::Taalbestand] = QStringLiteral("English.dvt");
        settings[SettingsLid::Toon_Wizard] = QStringLiteral("0");
        settings[SettingsLid::Startups] = QStringLiteral("41");
        settings[SettingsLid::Toon_Help] = QStringLiteral("1");
        const QString pad = Settings_Bestand(QDir::homePath() + QStringLiteral("/.config"));
        QDir().mkpath(QFileInfo(pad).path());
        Schrijf_Record(pad, settings);
        core.Form_Load();
        ASSERT_TRUE(core.Luistert_Naar_Updater());
    }

    // The updater sends the command from its own process: here another
    // thread. True when the main program took it.
    static bool Sluit()
    {
        std::atomic<int> genomen{-1};
        std::thread draad([&] { genomen = Sluit_Hoofdprogramma(60000) ? 1 : 0; });
        Wacht_Tot([&] { return genomen != -1; }, 120000);
        draad.join();
        Wacht_Tot([] { return false; }, 50);
        return genomen == 1;
    }

    test::Modaalwachter wachter; // closes the splash at once
};

TEST_F(HoofdprogrammaTest, TheChannelClosesTheMainProgramAsAUserWould)
{
    test::ScriptedMeldingen meldingen;
    {
        DV_Core core;
        Start(core);
        // An unsaved day: the main program asks; No keeps it running.
        Dag_Gewijzigd = 1;
        meldingen.verwacht(Antwoord::Nee);
        EXPECT_TRUE(Sluit());
        EXPECT_TRUE(Wacht_Tot([&] { return meldingen.boxen().size() == 1u; }));
        EXPECT_TRUE(core.isVisible());
        // Nothing unsaved: it closes without a question.
        Dag_Gewijzigd = 0;
        EXPECT_TRUE(Sluit());
        EXPECT_TRUE(Wacht_Tot([&] { return !core.isVisible(); }));
        EXPECT_EQ(meldingen.boxen().size(), 1u);
    }
    // The program has ended: nobody listens any more.
    EXPECT_FALSE(Sluit_Hoofdprogramma(200));
}

TEST_F(HoofdprogrammaTest, TheQuestionOfTheChannelComesToTheFrontAndEnterKeepsTheDay)
{
    DV_Core core;
    Start(core);
    core.showMinimized();
    // The real box, looked at once it shows; then one Enter is pressed.
    platform::QtMeldingen echte;
    platform::setMessageService(&echte);
    struct {
        bool gezien = false, bovenop = false, actief = false, kernMinimaal = true, standaardNee = false;
        QWidget* ouder = nullptr;
        QString tekst;
    } box;
    wachter.bij("", [&](QWidget& w) {
        auto* vraag = qobject_cast<QMessageBox*>(&w);
        ASSERT_NE(vraag, nullptr);
        QTimer::singleShot(200, vraag, [&, vraag] {
            box.gezien = true;
            box.ouder = vraag->parentWidget();
            box.bovenop = vraag->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            box.actief = vraag->isActiveWindow();
            box.kernMinimaal = core.isMinimized();
            box.standaardNee = vraag->defaultButton() && vraag->defaultButton() == vraag->button(QMessageBox::No);
            box.tekst = vraag->text();
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(vraag, &enter);
        });
    });
    Dag_Gewijzigd = 1;
    EXPECT_TRUE(Sluit());
    EXPECT_TRUE(Wacht_Tot([&] { return box.gezien && !QApplication::activeModalWidget(); }));
    platform::setMessageService(&test::geenBoxVerwacht());

    EXPECT_EQ(box.tekst, QStringLiteral("The current file has not been saved yet.\n"
                                        "Are you sure that you want to exit Dorvane FOOD?"));
    EXPECT_EQ(box.ouder, &core) << "over the main window";
    EXPECT_FALSE(box.kernMinimaal) << "the main window came back from the task bar";
    EXPECT_TRUE(box.bovenop) << "above the updater, which stays on top";
    EXPECT_TRUE(box.actief);
    EXPECT_TRUE(box.standaardNee) << "Enter keeps the day";
    // Enter answered No: the program and its day stay.
    EXPECT_TRUE(core.isVisible());
    EXPECT_EQ(Dag_Gewijzigd, 1);
}

} // namespace
} // namespace dv::update
