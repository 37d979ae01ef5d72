// Every refused, failed or cancelled download leaves the old program byte
// for byte, with its report; equal, older or missing versions fetch nothing;
// no server or a silent one ends in no connection, and so does a reply cut
// short or a tunnel refused behind a proxy; a held Enter on Update asks once.

#include "UpdateTest.h"

#include "platform/Systeem.h"
#include "tests/support/Echte_Boxen.h"
#include "tests/support/Httpsserver.h"
#include "tests/support/Schermteksten.h"
#include "tests/support/ScriptedMeldingen.h"
#include "tests/support/Testproxy.h"
#include "tests/support/Toetsenbord.h"
#include "updater/Vervangen.h"

#include <QApplication>
#include <QProgressBar>

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace dv::update {
namespace {

using platform::Icoon;
using test::CRLF;
using test::Hex;
using test::Niet_Bijgewerkt;
using test::Programma;
using test::UpdateTest;
using test::Wacht_Tot;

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
    // The size request's box gives its reason under its sentence.
    const QString grootteFout = QStringLiteral("Error getting file information.") + CRLF + CRLF;
    const QString geenGrootte = QStringLiteral("The server announced no usable size for the download.");
    // An https server whose certificate this process does not trust.
    const QSslConfiguration gewoon = QSslConfiguration::defaultConfiguration();
    test::Httpsserver onbekend;
    QSslConfiguration::setDefaultConfiguration(gewoon);
    const QString veiligAdres = QStringLiteral("https://127.0.0.1:%1/df").arg(onbekend.poort());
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
         grootteFout + QStringLiteral("HTTP 404 Not Found"), Icoon::Geen,
         QStringLiteral(" - Error during filesize calculation."), 0},
        // A server that refuses the size request or announces no usable
        // size: the box with its reason, and the user may try again.
        {"size request refused",
         [&] {
             Nieuwere_Versie();
             server.routes["/df"].status = 405;
         },
         grootteFout + QStringLiteral("HTTP 405 Not Found"), Icoon::Geen,
         QStringLiteral(" - Error during filesize calculation."), 0},
        {"no size announced",
         [&] {
             Nieuwere_Versie();
             server.routes["/df"].headLengte = -2;
         },
         grootteFout + geenGrootte, Icoon::Geen, QStringLiteral(" - Downloading new version (2.30)."), 0},
        {"a size that is no number",
         [&] {
             Nieuwere_Versie();
             server.routes["/df"].headLengte = -2;
             server.routes["/df"].extra = "Content-Length: many\r\n";
         },
         grootteFout + geenGrootte, Icoon::Geen, QStringLiteral(" - Downloading new version (2.30)."), 0},
        {"a size of 0",
         [&] {
             Nieuwere_Versie();
             server.routes["/df"].headLengte = 0;
         },
         grootteFout + geenGrootte, Icoon::Geen, QStringLiteral(" - Downloading new version (2.30)."), 0},
        {"a redirection loop",
         [&] {
             Nieuwere_Versie();
             server.routes["/df"].status = 302;
             server.routes["/df"].extra = "Location: /df\r\n";
         },
         grootteFout + QStringLiteral("Too many redirections"), Icoon::Geen,
         QStringLiteral(" - Error during filesize calculation."), 0},
        {"a certificate that is not trusted",
         [&] { Antwoord_Van_Server({QStringLiteral("2.30"), veiligAdres, Handtekening(nieuw)}); },
         grootteFout + QStringLiteral("SSL handshake failed"), Icoon::Geen,
         QStringLiteral(" - Error during filesize calculation."), 0},
        // The download's host may not be left through a redirection either.
        {"redirected to a foreign host",
         [&] {
             Nieuwere_Versie();
             server.routes["/df2"] = server.routes["/df"];
             server.routes["/df"] = test::Inhoud("");
             server.routes["/df"].status = 302;
             server.routes["/df"].extra = "Location: http://localhost:" + QByteArray::number(server.poort()) + "/df2\r\n";
         },
         grootteFout + QStringLiteral("Redirection refused: http://localhost:%1/df2").arg(server.poort()), Icoon::Geen,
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

// Each file call of the download's file and of its rename over the program
// can fail as the system would (the platform's fault seam): the program
// stays byte for byte and no download is left beside it.
TEST_F(UpdateTest, AFailingFileCallOfTheReplacementLeavesTheOldProgramWhole)
{
    using platform::Bestandsaanroep;
    const QString tijdelijk = map + QStringLiteral("/dvftmp.dat");
    const QByteArray handtekening = QByteArray::fromHex(Handtekening(nieuw).toLatin1());
    auto& storing = platform::systeem().storing;
    const auto gezond = storing;
    for (const Bestandsaanroep soort : {Bestandsaanroep::Openen, Bestandsaanroep::Schrijven,
                                        Bestandsaanroep::Synchroniseren, Bestandsaanroep::Hernoemen}) {
        SCOPED_TRACE(static_cast<int>(soort));
        test::schrijfBytes(programma, oud);
        storing = [soort](Bestandsaanroep s, const QString&) { return s == soort ? EIO : 0; };
        Tijdelijk_Bestand download(tijdelijk);
        QString fout = QStringLiteral("not written");
        if (download.open() && download.schrijf(nieuw) && download.sluit())
            fout = Installeer(tijdelijk, programma, nieuw.size(), handtekening, QStringLiteral("2.30"),
                              QStringLiteral("2.24"));
        else
            download.verwijder();
        storing = gezond;
        EXPECT_FALSE(fout.isEmpty());
        EXPECT_EQ(test::leesBytes(programma), oud);
        EXPECT_FALSE(QFileInfo::exists(tijdelijk));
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

// A reply that drips, a byte every 50 ms, is never silent for long: the
// version reply, the head of the size request's reply, the download. Each
// request's deadline ends it, with its box and its reason, while the server
// still has bytes to send, and the user may try again.
TEST_F(UpdateTest, AReplyThatDripsEndsInItsBoxAtTheDeadline)
{
    struct Geval {
        const char* naam;
        std::function<void()> opzet;
        QString box; // the start of the box's text
        QString status;
    };
    const Geval gevallen[] = {
        {"the version reply",
         [&] {
             Netwerk_Timeout_Ms() = 1000;
             server.routes["/dorvane/versie.php"].druppel = 100;
         },
         QStringLiteral("DorvUpdate can't connect to the Tessvik server.") + CRLF +
             QStringLiteral("Please check your internet connection.") + CRLF + CRLF +
             QStringLiteral("The reply took longer than 1 second"),
         QStringLiteral(" - No connection.")},
        // The version reply must come whole within the deadline as well:
        // the deadline stays the fixture's, and the head takes longer.
        {"the head of the size request's reply",
         [&] {
             server.routes["/df"].extra = "X-Padding: " + QByteArray(200, 'p') + "\r\n";
             server.routes["/df"].headDruppel = 200;
         },
         QStringLiteral("Error getting file information.") + CRLF + CRLF +
             QStringLiteral("The reply took longer than 3 seconds"),
         QStringLiteral(" - Error during filesize calculation.")},
        {"the download",
         [&] {
             Download_Termijn() = {1000, 1 << 20};
             server.routes["/df"].druppel = 100;
         },
         QStringLiteral("The download failed: The reply took longer than %1 ms")
             .arg(Downloadtermijn{1000, 1 << 20}.ms(nieuw.size())),
         QStringLiteral(" - Error during download, try again.")},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        server.routes.clear();
        server.druppels.clear();
        test::schrijfBytes(programma, oud);
        Nieuwere_Versie();
        g.opzet();
        test::ScriptedMeldingen meldingen;
        meldingen.verwacht();
        DV_update venster;
        venster.Form_Load();
        venster.show();
        Update(venster);
        EXPECT_EQ(meldingen.boxen().size(), 1u);
        if (!meldingen.boxen().empty()) {
            EXPECT_TRUE(meldingen.boxen()[0].tekst.startsWith(g.box)) << meldingen.boxen()[0].tekst.toStdString();
        }
        EXPECT_EQ(Tekst(venster, "lbl_info").toStdString(), g.status.toStdString());
        EXPECT_TRUE(Knop(venster)->isEnabled());
        ASSERT_EQ(server.druppels.size(), 1u);
        EXPECT_TRUE(test::Afgebroken(*server.druppels[0])) << "the drip ended by itself";
        Oud_Programma_Onaangeroerd();
        Netwerk_Timeout_Ms() = 3000;
        Download_Termijn() = {};
    }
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

TEST_F(UpdateTest, NoServerASilentOneOrARedirectionNotFollowedEndsInNoConnection)
{
    Netwerk_Timeout_Ms() = 300;
    server.routes["/dorvane/versie.php"] = test::Stil();
    server.routes["/elders"].status = 302;
    server.routes["/elders"].extra = "Location: file:///etc/passwd\r\n";
    for (const QString& adres : {test::Geweigerd_Adres(), server.basis() + QStringLiteral("/dorvane/versie.php"),
                                 server.basis() + QStringLiteral("/elders")}) {
        SCOPED_TRACE(adres.toStdString());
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

// Behind a proxy, a version request whose connection ends before the whole
// reply, or whose tunnel the proxy refuses: the real box of no connection
// opens once (its wait runs whatever the connection still had on its way),
// and the user may try again.
class Afgebroken : public UpdateTest, public testing::WithParamInterface<test::Verloop> {};

TEST_P(Afgebroken, TheVersionRequestThroughAProxyEndsInNoConnection)
{
    test::Testproxy proxy;
    proxy.verloop = GetParam();
    proxy.Gebruik();
    Zet_Versie_Adres(QStringLiteral("http://update.example/dorvane/versie.php"));
    test::Echte_Boxen boxen;
    test::Boxsluiter sluiter;
    DV_update venster;
    venster.Form_Load();
    venster.show();
    Update(venster);
    ASSERT_EQ(boxen.teksten.size(), 1);
    EXPECT_TRUE(boxen.teksten[0].startsWith(QStringLiteral("DorvUpdate can't connect to the Tessvik server.")))
        << boxen.teksten[0].toStdString();
    EXPECT_EQ(Tekst(venster, "lbl_info"), QStringLiteral(" - No connection."));
    EXPECT_TRUE(Knop(venster)->isEnabled());
    EXPECT_EQ(proxy.tunnels.size(), 1u);
    Oud_Programma_Onaangeroerd();
}

INSTANTIATE_TEST_SUITE_P(Update, Afgebroken, testing::ValuesIn(test::Alle_Verlopen()),
                         test::Verloopnaam);

// Behind a proxy, a download whose connection the server closes before the
// announced length: the real box of the failed download opens once, and the
// program stays as it was.
TEST_F(UpdateTest, ADownloadCutShortThroughAProxyEndsInItsBox)
{
    test::Testproxy proxy;
    proxy.doorgeven = server.poort();
    proxy.Gebruik();
    const QString host = QStringLiteral("http://update.example:%1").arg(server.poort());
    Zet_Versie_Adres(host + QStringLiteral("/dorvane/versie.php"));
    Antwoord_Van_Server({QStringLiteral("2.30"), host + QStringLiteral("/df"), Handtekening(nieuw)});
    server.routes["/df"] = test::Inhoud(nieuw);
    server.routes["/df"].afbreken = 100;
    test::Echte_Boxen boxen;
    test::Boxsluiter sluiter;
    DV_update venster;
    venster.Form_Load();
    venster.show();
    Update(venster);
    ASSERT_EQ(boxen.teksten.size(), 1);
    EXPECT_TRUE(boxen.teksten[0].startsWith(QStringLiteral("The download failed: "))) << boxen.teksten[0].toStdString();
    EXPECT_EQ(Tekst(venster, "lbl_info"), QStringLiteral(" - Error during download, try again."));
    EXPECT_EQ(server.aantal("GET /df"), 1) << "the download went through the proxy";
    EXPECT_EQ(proxy.tunnels.size(), 3u) << "the version, the size and the download";
    EXPECT_TRUE(Knop(venster)->isEnabled());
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

} // namespace
} // namespace dv::update
