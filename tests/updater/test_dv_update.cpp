// The updater's window against a local server: start-up without settings or
// program, and a signed newer version installed in one step and started, by
// its whole path in any folder; a running main program is asked to close and
// never started twice. Its fixture is in UpdateTest.h; refused and failed
// downloads, versions that are not newer, the window's texts and the close of
// a running main program have source files of their own.

#include "UpdateTest.h"

#include "platform/Sluitkanaal.h"
#include "tests/support/ScriptedMeldingen.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QProgressBar>
#include <QThread>
#include <QWindow>

#include <atomic>

namespace dv::update {
namespace {

using platform::Icoon;
using test::CRLF;
using test::Programma;
using test::Rechten_Van;
using test::UpdateTest;
using test::Wacht_Tot;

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

// A signed update of 300 KB behind a 303 of the download's host: the size
// request follows it as a HEAD (a GET would fetch the whole program, past the
// limit of a reply held in memory), and the download follows it as a GET.
TEST_F(UpdateTest, AnUpdateBehindA303IsMeasuredByAHeadAndInstalled)
{
    nieuw = Programma(u"2.30", QByteArray(150 * 1024, 'n'));
    ASSERT_GT(nieuw.size(), 300 * 1000);
    Antwoord_Van_Server({QStringLiteral("2.30"), server.basis() + QStringLiteral("/df303"), Handtekening(nieuw)});
    server.routes["/df"] = test::Inhoud(nieuw);
    server.routes["/df303"].status = 303;
    server.routes["/df303"].extra = "Location: /df\r\n";
    test::ScriptedMeldingen meldingen;
    DV_update venster;
    venster.Form_Load();
    venster.show();
    Update(venster);
    EXPECT_EQ(test::leesBytes(programma), nieuw);
    EXPECT_TRUE(meldingen.boxen().empty()) << meldingen.boxen()[0].tekst.toStdString();
    EXPECT_EQ(QByteArrayList(server.verzoeken.begin(), server.verzoeken.end()).join('\n').toStdString(),
              "GET /dorvane/versie.php?appver=2.24 HTTP/1.1\n"
              "HEAD /df303 HTTP/1.1\nHEAD /df HTTP/1.1\n"
              "GET /df303 HTTP/1.1\nGET /df HTTP/1.1");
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

} // namespace
} // namespace dv::update
