// The version check: the request and reply shared with the updater, the HTTP
// client, and the check window against a local test server (newer, equal and
// older versions, empty and malformed replies, error statuses, a server that
// never answers, a refused connection, a reply cut short or a tunnel refused
// behind a proxy, with the real message box), and the check's place in the
// program: one check at a time, the main window usable and closable while it
// waits, and the dialogs it closes.

#include "shell/DV_tb_internet_update.h"
#include "shell/Dialogen.h"
#include "shell/Kindvenster.h"
#include "HoofdvensterTest.h"
#include "ShellTest.h"

#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Gebruikersbestanden.h"
#include "core/Menustatus.h"
#include "core/Serveradressen.h"
#include "meals/Registreer.h"
#include "summary/DV_tb_notities.h"
#include "summary/Registreer.h"
#include "platform/Http.h"
#include "platform/Versiecontrole.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/ScriptedMeldingen.h"
#include "tests/support/Testproxy.h"
#include "tests/support/Toetsenbord.h"
#include "tests/users/UsersTest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QNetworkProxy>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <vector>

namespace dv {
namespace {

using platform::HttpClient;
using platform::HttpStaat;
using platform::Icoon;

// ---- The request and the reply --------------------------------------------

TEST(Versie_Verzoek, CarriesTheVersionUnderAppver)
{
    EXPECT_EQ(platform::Versie_Verzoek(QStringLiteral("http://h.example/v/check.php"), QStringLiteral("2.24")),
              QUrl(QStringLiteral("http://h.example/v/check.php?appver=2.24")));
    EXPECT_EQ(platform::Versie_Verzoek(QStringLiteral("http://h.example/c?p=dv&appver=1.0"), QStringLiteral("2.24")),
              QUrl(QStringLiteral("http://h.example/c?p=dv&appver=2.24")));
}

TEST(Versie_Antwoord, SplitsAtEveryFieldEnd)
{
    // One reply and the items it must give.
    struct Geval {
        QString antwoord;
        QStringList items;
    };
    // Every case is built from this one character, so each field end in a case is visible as `h`
    // and is never confused with the look-alike U+00BE used as ordinary text.
    const QString h = QStringLiteral("\u00BD");
    const Geval gevallen[] = {
        {QStringLiteral("2.30") + h + QStringLiteral("http://dl.example/df.exe") + h,
         {"2.30", "http://dl.example/df.exe"}},
        {QStringLiteral("2.30") + h + QStringLiteral("http://dl.example/") + h + QStringLiteral("rest zonder einde"),
         {"2.30", "http://dl.example/"}},
        {h + h + QStringLiteral("x") + h, {"", "", "x"}},
        {QStringLiteral("2.30"), {}},
        {QString(), {}},
        // Blanks and line breaks around an item are not part of it; a list
        // separator is only a character.
        {QStringLiteral("2.30\r\n") + h + QStringLiteral(" http://dl.example/df.exe\t") + h,
         {"2.30", "http://dl.example/df.exe"}},
        {QStringLiteral("\t2.30 ") + h, {"2.30"}},
        {QStringLiteral("2.30\u00BE") + h, {"2.30\u00BE"}},
        {QStringLiteral("2.30") + h + QStringLiteral("http://dl.example/df.exe") + h + QStringLiteral("vrij\r\n\u00BE") + h,
         {"2.30", "http://dl.example/df.exe", "vrij\r\n\u00BE"}},
        {QStringLiteral("2.30") + h + h, {"2.30", ""}},
        // An unsafe download address refuses the whole reply.
        {QStringLiteral("2.30") + h + QStringLiteral("http://dl.exa\nmple/df.exe") + h, {}},
        {QStringLiteral("2.30") + h + QStringLiteral("http://dl.example/d\u0001f.exe") + h, {}},
        {QStringLiteral("2.30") + h + QStringLiteral("file:///usr/bin/df") + h, {}},
        {QStringLiteral("2.30") + h + QStringLiteral("ftp://dl.example/df.exe") + h, {}},
        {QStringLiteral("2.30") + h + QStringLiteral("http:///df.exe") + h, {}},
        {QStringLiteral("2.30") + h + QStringLiteral("dl.example/df.exe") + h, {}},
        {QStringLiteral("2.30") + h + QStringLiteral("HTTPS://dl.example/df.exe") + h,
         {"2.30", "HTTPS://dl.example/df.exe"}},
    };
    // The reply is streamed with the failure so a failing case can be told apart from the others.
    for (const Geval& g : gevallen)
        EXPECT_EQ(platform::Versie_Antwoord(g.antwoord), g.items) << g.antwoord.toStdString();
}

TEST(Is_Nieuwere_Versie, ComparesMajorAndMinorNumbers)
{
    struct Geval {
        const char* server;
        const char* eigen;
        bool nieuwer;
    };
    // Worked numbers: "3.0" against "2.24" is newer because 3 > 2 on the major number; "2.24"
    // against "2.3" is newer because the minor 24 > 3; "2.024" against "2.24" is not, because both
    // minors are 24. The twenty-digit case requires numbers larger than 64 bits to still compare.
    const Geval gevallen[] = {
        {"2.30", "2.24", true},  {"2.24", "2.24", false}, {"2.24", "2.30", false},
        {"3.0", "2.24", true},   // as one number 30 would lose against 224
        {"2.24", "2.3", true},   {"2.3", "2.24", false},  {"2.25", "2.24", true},
        {"10.0", "9.99", true},  {"2.024", "2.24", false},
        {"99999999999999999999.1", "99999999999999999999.0", true},
        // Other forms: the dots removed, the leading number compared.
        {"2.30b", "2.24", true}, {"", "2.24", false},     {"2.30", "", true},
        {"abc", "", false},      {"2", "2.24", false},    {"1.2.3", "1.2.2", true},
    };
    // The server's version comes first and the program's own version second; the message names
    // both.
    for (const Geval& g : gevallen)
        EXPECT_EQ(platform::Is_Nieuwere_Versie(QString::fromLatin1(g.server), QString::fromLatin1(g.eigen)),
                  g.nieuwer)
            << g.server << " against " << g.eigen;
}

// ---- A local HTTP server ----------------------------------------------------

QByteArray Http_Antwoord(int status, const QByteArray& lichaam, const QByteArray& extra = {})
{
    // Builds a complete HTTP/1.1 reply whose Content-Length is the body's size: a 2-byte body
    // gives "Content-Length: 2". `extra` goes between that line and "Connection: close", so it
    // must end in its own "\r\n", as "X-Proef: ja\r\n" does.
    return "HTTP/1.1 " + QByteArray::number(status) + (status < 400 ? " OK" : " Not Found") +
           "\r\nContent-Type: text/plain; charset=windows-1252\r\nContent-Length: " +
           QByteArray::number(lichaam.size()) + "\r\n" + extra + "Connection: close\r\n\r\n" + lichaam;
}

// Answers every request with `antwoord`, after `vertraging` milliseconds;
// `stil` never answers. Records the request lines.
class TestServer {
public:
    TestServer()
    {
        // Port 0 lets the system pick a free port, which adres() reads back.
        server_.listen(QHostAddress::LocalHost, 0);
        // One newConnection signal can stand for several pending connections, so the loop takes
        // all of them.
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                // Counted as soon as a connection is accepted, even if no request follows; the
                // refused and offline cases require this count to be 0.
                ++verbindingen;
                // Each connection has its own buffer, and the readyRead handler shares ownership
                // of it, so partial requests survive between reads.
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
                    *buffer += s->readAll();
                    // A request is complete only at its blank line; until then the bytes stay in
                    // the buffer and the handler waits for more. Request bodies are never read.
                    const qsizetype kop = buffer->indexOf("\r\n\r\n");
                    if (kop < 0) return;
                    // Only the request line is kept, e.g. "GET /dorvane/versie.php HTTP/1.1".
                    verzoeken.push_back(buffer->left(buffer->indexOf("\r\n")));
                    buffer->clear();
                    // A silent server records the request but never writes or closes, so only the
                    // client's time-out or Cancel can end the exchange.
                    if (stil) return;
                    // The reply is copied when the request completes, so changing `antwoord` later
                    // does not alter a delayed reply. Closing after the write is what ends a body
                    // that has no length.
                    auto stuur = [s, a = antwoord] {
                        s->write(a);
                        s->disconnectFromHost();
                    };
                    // With the socket as the timer's context, a delayed reply is dropped if the
                    // socket is destroyed first.
                    if (vertraging > 0) QTimer::singleShot(vertraging, s, stuur);
                    else stuur();
                });
            }
        });
    }
    QString adres() const
    {
        // The path is fixed, and the request-line checks below expect exactly
        // "/dorvane/versie.php".
        return QStringLiteral("http://127.0.0.1:%1/dorvane/versie.php").arg(server_.serverPort());
    }

    // Raw bytes written as they are; when empty, the server only closes the connection after the
    // request.
    QByteArray antwoord;
    bool stil = false;
    int vertraging = 0;
    int verbindingen = 0;
    std::vector<QByteArray> verzoeken;

private:
    QTcpServer server_;
};

// An address where nobody listens.
QString Geweigerd_Adres()
{
    // Binds a free port and closes it at once; from then on nothing listens there, so a connection
    // is refused unless another program takes the port in between.
    QTcpServer leeg;
    leeg.listen(QHostAddress::LocalHost, 0);
    const quint16 poort = leeg.serverPort();
    leeg.close();
    return QStringLiteral("http://127.0.0.1:%1/versie.php").arg(poort);
}

// ---- The HTTP client ----------------------------------------------------------

class HttpTest : public testing::Test {
protected:
    // With no proxy, the client connects straight to the local test server whatever proxy the
    // system has set.
    void SetUp() override { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }

    // Runs one request to its end; the states in order.
    std::vector<HttpStaat> Vraag(HttpClient& client, const QString& adres,
                                 platform::HttpMethode methode = platform::HttpMethode::Get)
    {
        std::vector<HttpStaat> staten;
        // The collector is connected before Execute, so no state emitted during the request is
        // missed.
        QObject::connect(&client, &HttpClient::staatGewijzigd, [&](HttpStaat s) { staten.push_back(s); });
        client.Execute(QUrl(adres), methode);
        // Execute returns while the request still runs; Wacht is then expected to run until the
        // request ends and report true.
        EXPECT_TRUE(client.StillExecuting());
        EXPECT_TRUE(client.Wacht());
        EXPECT_FALSE(client.StillExecuting());
        // Drops every connection to the client's signals, including the collector that refers to
        // this call's `staten`. The same client can then be reused by later Vraag calls, as the
        // redirection test does.
        client.disconnect();
        return staten;
    }

    TestServer server;
};

TEST_F(HttpTest, ReadsTheBodyInPiecesAsWindows1252)
{
    // The body is 30 bytes: 4 for "2.30", 1 for 0xBD, 24 for the address and 1 for the last 0xBD,
    // which is the Content-Length the check below expects. Read as windows-1252, byte 0xBD becomes
    // U+00BD.
    QByteArray lichaam = "2.30\xBDhttp://dl.example/df.exe\xBD";
    server.antwoord = Http_Antwoord(200, lichaam, "X-Proef: ja\r\n");
    HttpClient client;
    const auto staten = Vraag(client, server.adres());
    ASSERT_FALSE(staten.empty());
    EXPECT_EQ(staten.back(), HttpStaat::Antwoord_Compleet);
    // A successful request leaves no description.
    EXPECT_EQ(client.ResponseInfo(), QString());
    EXPECT_EQ(client.HttpStatus(), 200);
    // Header lookup ignores letter case: "x-proef" finds "X-Proef".
    EXPECT_EQ(client.GetHeader("x-proef"), QStringLiteral("ja"));
    EXPECT_EQ(client.GetHeader("Content-Length"), QStringLiteral("30"));
    QStringList stukken;
    for (QString stuk = client.GetChunk(24); !stuk.isEmpty(); stuk = client.GetChunk(24)) stukken << stuk;
    EXPECT_EQ(stukken, (QStringList{QStringLiteral("2.30\u00BDhttp://dl.example/d"), QStringLiteral("f.exe\u00BD")}));
    ASSERT_EQ(server.verzoeken.size(), 1u);
    EXPECT_EQ(server.verzoeken[0], "GET /dorvane/versie.php HTTP/1.1");
}

TEST_F(HttpTest, HeadAsksForTheHeadersOnly)
{
    // The size of a download larger than any reply the client takes.
    server.antwoord = "HTTP/1.1 200 OK\r\nContent-Length: 2500000\r\nConnection: close\r\n\r\n";
    HttpClient client;
    const auto staten = Vraag(client, server.adres(), platform::HttpMethode::Head);
    ASSERT_FALSE(staten.empty());
    EXPECT_EQ(staten.back(), HttpStaat::Antwoord_Compleet);
    EXPECT_EQ(client.GetHeader("content-length"), QStringLiteral("2500000"));
    // A HEAD reply leaves nothing to read.
    EXPECT_EQ(client.GetChunk(24), QString());
    ASSERT_EQ(server.verzoeken.size(), 1u);
    EXPECT_TRUE(server.verzoeken[0].startsWith("HEAD "));
}

TEST_F(HttpTest, FailuresAreErrorsWithADescription)
{
    struct Geval {
        const char* naam;
        QByteArray antwoord;
        bool geweigerd;
    };
    // The 64 KiB cases are one byte over the limit with a declared length, and 70 KiB with no
    // length at all, which can only be caught while reading. The refused case never reaches the
    // server.
    const Geval gevallen[] = {
        {"status 404", Http_Antwoord(404, "2.30\xBD"), false},
        {"status 500", Http_Antwoord(500, ""), false},
        {"larger than 64 KiB", Http_Antwoord(200, QByteArray(64 * 1024 + 1, 'x')), false},
        {"larger than 64 KiB without a length",
         "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + QByteArray(70 * 1024, 'x'), false},
        {"refused connection", {}, true},
    };
    for (const Geval& g : gevallen) {
        server.antwoord = g.antwoord;
        HttpClient client;
        const auto staten = Vraag(client, g.geweigerd ? Geweigerd_Adres() : server.adres());
        ASSERT_FALSE(staten.empty()) << g.naam;
        EXPECT_EQ(staten.back(), HttpStaat::Fout) << g.naam;
        // A failed request never reports Antwoord_Compleet first, not even for a reply that was
        // fully received, such as the 404.
        EXPECT_EQ(std::count(staten.begin(), staten.end(), HttpStaat::Antwoord_Compleet), 0) << g.naam;
        EXPECT_FALSE(client.ResponseInfo().isEmpty()) << g.naam;
        // Whatever body a failed request keeps is capped at the 64 KiB limit.
        EXPECT_LE(client.GetChunkBytes(1 << 20).size(), 64 * 1024) << g.naam;
    }
}

TEST_F(HttpTest, ChunkedBodiesAndRedirectionsAreRead)
{
    // Two chunks of 4 and 1 bytes, the second with the extension ";x=y", which must be skipped,
    // then the closing 0 chunk with a trailer line. The body read is the 5 bytes "2.30\xBD".
    server.antwoord = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n"
                      "4\r\n2.30\r\n1;x=y\r\n\xBD\r\n0\r\nX-Na: 1\r\n\r\n";
    HttpClient client;
    EXPECT_EQ(Vraag(client, server.adres()).back(), HttpStaat::Antwoord_Compleet);
    EXPECT_EQ(client.GetChunkBytes(100), QByteArray("2.30\xBD"));

    // A redirection to another server, followed once.
    TestServer doel;
    // A second local server is the redirection target, so its own request count shows whether it
    // was reached.
    doel.antwoord = Http_Antwoord(200, "2.31\xBD");
    server.antwoord = "HTTP/1.1 302 Found\r\nLocation: " + doel.adres().toLatin1() +
                      "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    // The same client is reused; Vraag removed the earlier handlers.
    EXPECT_EQ(Vraag(client, server.adres()).back(), HttpStaat::Antwoord_Compleet);
    EXPECT_EQ(client.HttpStatus(), 200);
    EXPECT_EQ(client.GetChunkBytes(100), QByteArray("2.31\xBD"));
    // The target is asked exactly once.
    EXPECT_EQ(doel.verzoeken.size(), 1u);

    // A redirection to itself ends as a failure, not a loop.
    server.antwoord = "HTTP/1.1 302 Found\r\nLocation: " + server.adres().toLatin1() +
                      "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    // The server has already recorded this test's earlier requests, so only the difference is
    // checked.
    const std::size_t voor = server.verzoeken.size();
    EXPECT_EQ(Vraag(client, server.adres()).back(), HttpStaat::Fout);
    EXPECT_EQ(client.HttpStatus(), 302);
    // 11 = the first request plus 10 followed redirections, after which the client gives up with
    // the last reply's status, 302.
    EXPECT_EQ(server.verzoeken.size() - voor, 11u) << "the request and ten redirections";
}

TEST_F(HttpTest, ALargerLimitTakesALargerBody)
{
    server.antwoord = Http_Antwoord(200, QByteArray(100 * 1024, 'x'));
    HttpClient client;
    // Raising the limit to 200 KiB lets a 100 KiB body through, where the default 64 KiB would
    // refuse it.
    client.zetMaxGrootte(200 * 1024);
    EXPECT_EQ(Vraag(client, server.adres()).back(), HttpStaat::Antwoord_Compleet);
    EXPECT_EQ(client.GetChunkBytes(1024).size(), 1024);
}

TEST_F(HttpTest, CancelEndsTheRequestWithoutAState)
{
    // The server never answers, so the request is still running when Cancel comes 50 ms later.
    server.stil = true;
    HttpClient client;
    int staten = 0;
    int beeindigd = 0;
    QObject::connect(&client, &HttpClient::staatGewijzigd, [&] { ++staten; });
    QObject::connect(&client, &HttpClient::beeindigd, [&] { ++beeindigd; });
    client.Execute(QUrl(server.adres()));
    // With the client as context, the timer is dropped if the client is gone first.
    QTimer::singleShot(50, &client, [&] { client.Cancel(); });
    EXPECT_TRUE(client.Wacht());
    EXPECT_FALSE(client.StillExecuting());
    // A cancelled request emits no state at all, but beeindigd exactly once.
    EXPECT_EQ(staten, 0);
    EXPECT_EQ(beeindigd, 1);
    client.Cancel();
    EXPECT_EQ(beeindigd, 1) << "nothing runs, nothing to cancel";
}

TEST_F(HttpTest, AHandlerMayDestroyTheClient)
{
    // The handler runs inside the reply's and the socket's own signals; the
    // optimised build shows a fault here, the sanitizers do not.
    struct Geval {
        QByteArray antwoord;
        HttpStaat staat; // deleted at this state
    };
    const Geval gevallen[] = {
        {Http_Antwoord(404, ""), HttpStaat::Fout},
        {Http_Antwoord(200, "2.30\xBD"), HttpStaat::Antwoord_Ontvangen},
        {Http_Antwoord(200, "2.30\xBD"), HttpStaat::Antwoord_Compleet},
    };
    for (const Geval& g : gevallen) {
        server.antwoord = g.antwoord;
        // A QPointer becomes null when its object is deleted, so the check after the loop shows
        // whether the handler's delete took place.
        QPointer<HttpClient> client = new HttpClient;
        QEventLoop lus;
        // Only the chosen state deletes the client and ends the loop; earlier states pass through,
        // so the client runs on until that state.
        QObject::connect(client, &HttpClient::staatGewijzigd, [&](HttpStaat staat) {
            if (staat != g.staat) return;
            delete client.data();
            lus.quit();
        });
        client->Execute(QUrl(server.adres()));
        // If the chosen state never comes, this ends the loop after 5 s, and the isNull check
        // fails instead of the test hanging.
        QTimer::singleShot(5000, &lus, &QEventLoop::quit);
        lus.exec();
        EXPECT_TRUE(client.isNull()) << int(g.staat);
        // Runs any deferred deletions posted during this case, so objects left behind by the
        // deleted client are destroyed before the next case starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(HttpTest, AReceiverTakesTheBodyAsItArrives)
{
    server.antwoord = Http_Antwoord(200, QByteArray(100 * 1024, 'x'));
    HttpClient client;
    client.zetMaxGrootte(200 * 1024);
    QByteArray ontvangen;
    int stukken = 0;
    // The receiver gets each piece as it arrives; returning true accepts it.
    client.zetOntvanger([&](QByteArrayView stuk) {
        ontvangen += stuk;
        ++stukken;
        return true;
    });
    EXPECT_EQ(Vraag(client, server.adres()).back(), HttpStaat::Antwoord_Compleet);
    EXPECT_EQ(ontvangen, QByteArray(100 * 1024, 'x'));
    // At least one piece; how many depends on how the connection splits the 100 KiB.
    EXPECT_GE(stukken, 1);
    EXPECT_EQ(client.GetChunkBytes(1024), QByteArray()) << "the body is not held";

    // The largest body still holds; a receiver that cannot take a piece
    // fails the request; the body of an error is never handed on.
    client.zetMaxGrootte(50 * 1024);
    EXPECT_EQ(Vraag(client, server.adres()).back(), HttpStaat::Fout);
    client.zetMaxGrootte(200 * 1024);
    // A receiver that refuses a piece fails the request, with a description.
    client.zetOntvanger([](QByteArrayView) { return false; });
    EXPECT_EQ(Vraag(client, server.adres()).back(), HttpStaat::Fout);
    EXPECT_FALSE(client.ResponseInfo().isEmpty());
    server.antwoord = Http_Antwoord(404, "not found");
    // On a 404 the receiver must never be called.
    client.zetOntvanger([&](QByteArrayView) {
        ADD_FAILURE() << "an error's body";
        return true;
    });
    EXPECT_EQ(Vraag(client, server.adres()).back(), HttpStaat::Fout);
}

// ---- The check window ----------------------------------------------------------

class VersiecontroleTest : public testing::Test {
protected:
    void SetUp() override
    {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        test::Programma_Omgeving();
        Registreer_Shell_Dialogen();
        // Every check in this fixture goes to the local server unless a test sets another address;
        // TearDown restores the addresses.
        Zet_Versie_Adres(server.adres());
        // The real connectivity test is saved for TearDown and replaced by one that always reports
        // a connection.
        verbinding_ = platform::internetVerbinding();
        platform::internetVerbinding() = [] { return true; };
        // Tests lower or raise the time-out, so it is reset here and in TearDown.
        Versiecontrole_Timeout() = 3000;
        // The one-second pauses: recorded with the status they show, and
        // let the events run without waiting.
        platform::systeem().wacht = [this](int ms) {
            // Every pause the check makes is expected to be one second.
            EXPECT_EQ(ms, 1000);
            // When the window is not found, an empty string is recorded, so the list stays one
            // entry per pause.
            if (auto* status = test::Kind<QLabel>(VensterId::Internet_Update, "lbl_status"))
                pauzes.push_back(status->text());
            else
                pauzes.push_back(QString());
            // Instead of sleeping, the pending events run once, keeping the tests fast while the
            // window still repaints and receives its network events.
            QCoreApplication::processEvents();
        };
    }

    void TearDown() override
    {
        platform::internetVerbinding() = verbinding_;
        Versiecontrole_Timeout() = 3000;
        // Undoes every Zet_Versie_Adres of the test.
        Serveradressen_Herstellen();
    }

    // One check in a window of its own, which the test keeps to look at.
    struct Uitkomst {
        QString status;
        int voortgang;
        // Whether the window is still registered under Internet_Update after the check; every case
        // expects false, because the window closes itself.
        bool geregistreerd;
        bool zichtbaar;
    };
    Uitkomst Controleer()
    {
        // The window lives on this function's stack, so its label and bar can still be read after
        // it has closed itself.
        DV_tb_internet_update venster;
        venster.Laad();
        venster.show();
        EXPECT_EQ(vensters().venster(VensterId::Internet_Update), &venster);
        // Connect returns only when the check has ended, after any box.
        venster.Connect();
        // Both children are dereferenced without a check, so the window must have them under
        // exactly these object names.
        return {venster.findChild<QLabel*>(QStringLiteral("lbl_status"))->text(),
                venster.findChild<QProgressBar*>(QStringLiteral("ProgressBar"))->value(),
                vensters().venster(VensterId::Internet_Update) != nullptr, venster.isVisible()};
    }

    TestServer server;
    std::vector<QString> pauzes;

private:
    std::function<bool()> verbinding_;
};

const QString Verbinden = QStringLiteral(": Connecting to server ...");
const QString Geen_Verbinding = QStringLiteral(": Can't make a connection.");
const QString Ontvangen = QStringLiteral(": Busy with receiving ...");
const QString Analyseren = QStringLiteral(": Connected, analysing data ...");
// Followed by the server's version, e.g. Op_Server + "2.30"; alone when no version could be read.
const QString Op_Server = QStringLiteral(": Connected, version on server: ");
// The start of every error box; the client's description follows it.
const QString Foutkop = QStringLiteral("Dorvane FOOD can not make a connection with the Tessvik server.\r\n"
                                       "Windows error:\r\n\r\n");
const QString Nieuwer = QStringLiteral("There is a newer version of Dorvane FOOD available.\r\n"
                                       "You can download this version free of charge.\r\n\r\n"
                                       "Use DorvUpdate to download and install the new version.");

struct CheckGeval {
    const char* naam;
    QByteArray antwoord;
    // How the server side behaves: it answers with `antwoord`, stays silent, has nothing
    // listening, or the connectivity test reports no connection.
    enum Server { Antwoordt, Stil, Weigert, Geen_Internet } server = Antwoordt;
    QString status;              // the status at the end
    int voortgang;               // the progress bar at the end
    std::vector<QString> pauzes; // the status during each one-second pause
    // The box expected at the end, if any.
    enum Box { Geen, Nieuwere_Versie, Fout } box = Geen;
};

// Test names show the case by its name.
void PrintTo(const CheckGeval& g, std::ostream* uit) { *uit << g.naam; }

class Check : public VersiecontroleTest, public testing::WithParamInterface<CheckGeval> {};

TEST_P(Check, EndsAsTheServerAnswers)
{
    const CheckGeval& g = GetParam();
    test::ScriptedMeldingen meldingen;
    // A box is announced only for the cases that expect one.
    if (g.box != CheckGeval::Geen) meldingen.verwacht();
    server.antwoord = g.antwoord;
    server.stil = g.server == CheckGeval::Stil;
    // The refused case sends the check to a closed port, so the test server sees no connection.
    if (g.server == CheckGeval::Weigert) Zet_Versie_Adres(Geweigerd_Adres());
    if (g.server == CheckGeval::Geen_Internet) platform::internetVerbinding() = [] { return false; };
    // With a silent server, only the time-out ends the check; 300 ms keeps the case short.
    if (g.server == CheckGeval::Stil) Versiecontrole_Timeout() = 300;
    // Reset so that the check's own setting to 1 is the one the test sees.
    Versiecontrole_Gedaan = 0;

    const Uitkomst uit = Controleer();
    EXPECT_EQ(uit.status, g.status);
    EXPECT_EQ(uit.voortgang, g.voortgang);
    EXPECT_FALSE(uit.geregistreerd) << "the window closes itself";
    EXPECT_FALSE(uit.zichtbaar);
    EXPECT_EQ(pauzes, g.pauzes);
    // Every case, failures included, marks the check as done.
    EXPECT_EQ(Versiecontrole_Gedaan, 1);

    if (g.server == CheckGeval::Antwoordt || g.server == CheckGeval::Stil) {
        ASSERT_EQ(server.verzoeken.size(), 1u);
        // The request carries the program's own version under appver, as built by Versie_Verzoek.
        EXPECT_EQ(server.verzoeken[0], "GET /dorvane/versie.php?appver=2.24 HTTP/1.1");
    } else {
        // Neither the refused nor the offline case may reach the test server.
        EXPECT_EQ(server.verbindingen, 0);
    }
    if (!meldingen.boxen().empty()) {
        // Every box the check opens has only an Ok button.
        EXPECT_EQ(meldingen.boxen()[0].knoppen, platform::Knoppen::Ok);
    }
    switch (g.box) {
    case CheckGeval::Geen: EXPECT_TRUE(meldingen.boxen().empty()); break;
    case CheckGeval::Nieuwere_Versie:
        ASSERT_EQ(meldingen.boxen().size(), 1u);
        EXPECT_EQ(meldingen.boxen()[0].icoon, Icoon::Informatie);
        EXPECT_EQ(meldingen.boxen()[0].titel, QStringLiteral("There is a newer version of Dorvane FOOD available."));
        EXPECT_EQ(meldingen.boxen()[0].tekst, Nieuwer);
        break;
    case CheckGeval::Fout:
        ASSERT_EQ(meldingen.boxen().size(), 1u);
        EXPECT_EQ(meldingen.boxen()[0].icoon, Icoon::Kritiek);
        EXPECT_EQ(meldingen.boxen()[0].titel, platform::Standaard_Titel());
        EXPECT_TRUE(meldingen.boxen()[0].tekst.startsWith(Foutkop)) << meldingen.boxen()[0].tekst.toStdString();
        EXPECT_GT(meldingen.boxen()[0].tekst.size(), Foutkop.size()) << "the client's description follows";
        break;
    }
}

// Read each case as status, progress and pauses. A usable reply ends at progress 5 after three
// pauses, for example "2.30" giving Op_Server + "2.30". An empty reply, an error status, a refused
// connection or a redirection to a file stops at progress 2 after one pause, with the status left
// at Verbinden. A reply without a field end, or with an unsafe address, reaches 5 but shows no
// version.
INSTANTIATE_TEST_SUITE_P(
    Versiecontrole, Check,
    testing::Values(
        CheckGeval{"newer", Http_Antwoord(200, "2.30\xBDhttp://dl.example/df.exe\xBD"), CheckGeval::Antwoordt,
                   Op_Server + QStringLiteral("2.30"), 5, {Verbinden, Ontvangen, Analyseren},
                   CheckGeval::Nieuwere_Versie},
        CheckGeval{"newer_major", Http_Antwoord(200, "3.0\xBD"), CheckGeval::Antwoordt,
                   Op_Server + QStringLiteral("3.0"), 5, {Verbinden, Ontvangen, Analyseren},
                   CheckGeval::Nieuwere_Versie},
        CheckGeval{"equal", Http_Antwoord(200, "2.24\xBDhttp://dl.example/df.exe\xBD"), CheckGeval::Antwoordt,
                   Op_Server + QStringLiteral("2.24"), 5, {Verbinden, Ontvangen, Analyseren}, CheckGeval::Geen},
        CheckGeval{"older", Http_Antwoord(200, "2.3\xBD"), CheckGeval::Antwoordt,
                   Op_Server + QStringLiteral("2.3"), 5, {Verbinden, Ontvangen, Analyseren}, CheckGeval::Geen},
        CheckGeval{"empty_reply", Http_Antwoord(200, ""), CheckGeval::Antwoordt, Verbinden, 2, {Verbinden},
                   CheckGeval::Geen},
        CheckGeval{"reply_without_field_end", Http_Antwoord(200, "2.30"), CheckGeval::Antwoordt, Op_Server, 5,
                   {Verbinden, Ontvangen, Analyseren}, CheckGeval::Geen},
        CheckGeval{"reply_with_line_breaks", Http_Antwoord(200, "2.30\r\n\xBD http://dl.example/df.exe\r\n\xBD"),
                   CheckGeval::Antwoordt, Op_Server + QStringLiteral("2.30"), 5, {Verbinden, Ontvangen, Analyseren},
                   CheckGeval::Nieuwere_Versie},
        CheckGeval{"unsafe_download_address", Http_Antwoord(200, "2.30\xBD" "file:///bin/sh\xBD"),
                   CheckGeval::Antwoordt, Op_Server, 5, {Verbinden, Ontvangen, Analyseren}, CheckGeval::Geen},
        CheckGeval{"error_status", Http_Antwoord(404, "2.30\xBD"), CheckGeval::Antwoordt, Verbinden, 2,
                   {Verbinden}, CheckGeval::Fout},
        CheckGeval{"redirect_to_file",
                   "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n"
                   "Connection: close\r\n\r\n",
                   CheckGeval::Antwoordt, Verbinden, 2, {Verbinden}, CheckGeval::Fout},
        CheckGeval{"no_answer", {}, CheckGeval::Stil, Geen_Verbinding, 5, {Verbinden}, CheckGeval::Geen},
        CheckGeval{"refused_connection", {}, CheckGeval::Weigert, Verbinden, 2, {Verbinden}, CheckGeval::Fout},
        CheckGeval{"no_network", {}, CheckGeval::Geen_Internet, Geen_Verbinding, 2, {Verbinden, Geen_Verbinding},
                   CheckGeval::Geen}),
    [](const testing::TestParamInfo<CheckGeval>& info) { return std::string(info.param.naam); });

// A connection that ends before the whole reply, behind a proxy or not: the
// real error box opens once (its wait runs whatever the connection still
// had on its way), and the check ends as after any failure.
class Afgebroken : public VersiecontroleTest, public testing::WithParamInterface<test::Verloop> {
protected:
    // Shared checks for a cut connection: the status stays at Verbinden, the window has gone, and
    // exactly one real box opened, holding the error heading followed by a description.
    void Een_Foutbox(const Uitkomst& uit, const QStringList& boxen)
    {
        EXPECT_EQ(uit.status, Verbinden);
        EXPECT_FALSE(uit.geregistreerd);
        EXPECT_FALSE(uit.zichtbaar);
        ASSERT_EQ(boxen.size(), 1);
        EXPECT_TRUE(boxen[0].startsWith(Foutkop)) << boxen[0].toStdString();
        EXPECT_GT(boxen[0].size(), Foutkop.size()) << "the client's description follows";
    }
};

TEST_P(Afgebroken, ThroughAProxyEndsInTheErrorBox)
{
    test::Testproxy proxy;
    proxy.verloop = GetParam();
    // The request must go through the test proxy; the host versie.example is only ever named to
    // the proxy, as the tunnel check shows.
    proxy.Gebruik();
    Zet_Versie_Adres(QStringLiteral("http://versie.example/dorvane/versie.php"));
    test::Echte_Boxen boxen;
    test::Boxsluiter sluiter;
    // A minute-long time-out makes sure the check ends because of the cut connection, not because
    // of its timer.
    Versiecontrole_Timeout() = 60000;
    const Uitkomst uit = Controleer();
    Een_Foutbox(uit, boxen.teksten);
    // Even for an http address, the client asks the proxy for a tunnel to port 80, exactly once.
    EXPECT_EQ(proxy.tunnels, std::vector<QByteArray>{"CONNECT versie.example:80 HTTP/1.1"});
}

class Afgebroken_Direct : public Afgebroken {};

TEST_P(Afgebroken_Direct, EndsInTheErrorBox)
{
    // Here the test proxy is addressed directly as the version server and plays its course on the
    // one request.
    test::Testproxy server;
    server.verloop = GetParam();
    Zet_Versie_Adres(QStringLiteral("http://127.0.0.1:%1/dorvane/versie.php").arg(server.poort()));
    test::Echte_Boxen boxen;
    test::Boxsluiter sluiter;
    Versiecontrole_Timeout() = 60000;
    Een_Foutbox(Controleer(), boxen.teksten);
    EXPECT_EQ(server.verzoeken.size(), 1u);
}

// The proxy suite runs every course; the direct suite runs only the courses Afgebroken_Verlopen
// gives.
INSTANTIATE_TEST_SUITE_P(Versiecontrole, Afgebroken, testing::ValuesIn(test::Alle_Verlopen()), test::Verloopnaam);
INSTANTIATE_TEST_SUITE_P(Versiecontrole, Afgebroken_Direct, testing::ValuesIn(test::Afgebroken_Verlopen()),
                         test::Verloopnaam);

TEST_F(VersiecontroleTest, ALateAnswerIsIgnored)
{
    server.antwoord = Http_Antwoord(200, "2.30\xBD");
    // The reply comes 600 ms after the request, well after the 200 ms time-out.
    server.vertraging = 600;
    Versiecontrole_Timeout() = 200;
    const Uitkomst uit = Controleer();
    EXPECT_EQ(uit.status, Geen_Verbinding);
    EXPECT_FALSE(uit.geregistreerd);
    QEventLoop lus;
    // The 700 ms wait lets the delayed reply arrive after the window has gone, so anything still
    // attached to the request would run inside this test.
    QTimer::singleShot(700, &lus, &QEventLoop::quit);
    lus.exec(); // the late answer arrives at nobody; no box
}

// A main window with its work area, as the program has one.
class TestHoofdvenster final : public QMainWindow, public CoreVenster {
public:
    TestHoofdvenster()
    {
        // The work area becomes the one in which Kindvenster places child windows, so the check
        // window opens as a subwindow of this main window.
        setCentralWidget(gebied = new QMdiArea(this));
        resize(800, 600);
        vensters().registreer(VensterId::Core, this);
        Kindvenster::Zet_Werkgebied(gebied);
        show();
    }
    ~TestHoofdvenster() override
    {
        // The registration is cleared only if it is still this window, so a later main window is
        // not unregistered.
        if (vensters().venster(VensterId::Core) == this) vensters().registreer(VensterId::Core, nullptr);
    }
    void Unload() override { close(); }
    void Zet_Knop_Ingeschakeld(int, bool) override {}
    void Zet_Knop_Ingedrukt(int, bool) override {}
    void Zet_Snelknop_Ingeschakeld(int, bool) override {}
    void Zet_Menu_Ingeschakeld(const QString&, bool) override {}
    // These outer sizes feed the placement that RunsAsAChildOfTheMainWindowInItsPlace checks: the
    // test divides them by 15 to get pixels.
    int Buitenbreedte() const override { return 12000; }
    int Buitenhoogte() const override { return 9000; }
    int Snelbalk_Top() const override { return 0; }
    int Statusbar_Breedte() const override { return 12000; }
    void Zet_Statuspaneel_Breedte(int, int) override {}
    void Zet_Statuspaneel(int, const QString&) override {}

    QMdiArea* gebied;
};

TEST_F(VersiecontroleTest, TheTimeOutIsAPreciseTimer)
{
    // A coarse timer may fire up to 5% early: a reply after 2,950 ms would
    // be thrown away.
    DV_tb_internet_update venster;
    // The check's timer is found by its object name.
    auto* timer = venster.findChild<QTimer*>(QStringLiteral("Timeout_timer"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
}

TEST_F(VersiecontroleTest, RunsAsAChildOfTheMainWindowInItsPlace)
{
    TestHoofdvenster hoofd;
    server.antwoord = Http_Antwoord(200, "2.24\xBD");
    QRect plek;
    bool inWerkgebied = false;
    // The pause hook is the only point at which the check window exists during toon, so its place
    // is recorded there.
    platform::systeem().wacht = [&](int) {
        if (auto* venster = dynamic_cast<QMdiSubWindow*>(vensters().venster(VensterId::Internet_Update))) {
            plek = venster->geometry();
            inWerkgebied = hoofd.gebied->subWindowList().contains(venster);
        }
    };
    // toon returns only after the check has ended and its window has closed.
    vensters().toon(VensterId::Internet_Update);
    EXPECT_TRUE(inWerkgebied);
    // Worked numbers: x = (12000 - 4650) / 2 / 15 = 245, y = (9000 - 1215 - 1650) / 2 / 15 = 3067
    // / 15 = 204 in integer division, width 4650 / 15 = 310, height 1650 / 15 = 110.
    EXPECT_EQ(plek, QRect((12000 - 4650) / 2 / 15, (9000 - 1215 - 1650) / 2 / 15, 4650 / 15, 1650 / 15));
    EXPECT_TRUE(hoofd.gebied->subWindowList().isEmpty()) << "the window is gone when the check has ended";
}

TEST_F(VersiecontroleTest, ASecondUpdateDuringACheckStartsNoSecondCheck)
{
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht();
    TestHoofdvenster hoofd;
    server.antwoord = Http_Antwoord(200, "2.30\xBD");
    // The 300 ms delay keeps the first check waiting when the timer fires at 100 ms.
    server.vertraging = 300;
    bool tweedeKlaar = false;
    bool eersteLiepNog = false;
    // While the first check waits for the server, the main window takes a
    // second Update, as its command runs it: open the check, then close it.
    QTimer::singleShot(100, [&] {
        vensters().toon(VensterId::Internet_Update);
        vensters().sluit(VensterId::Internet_Update);
        tweedeKlaar = true;
        eersteLiepNog = vensters().venster(VensterId::Internet_Update) != nullptr;
    });
    vensters().toon(VensterId::Internet_Update);
    EXPECT_TRUE(tweedeKlaar) << "the main window stayed usable during the check";
    EXPECT_TRUE(eersteLiepNog) << "the second Update left the first check alone";
    EXPECT_EQ(server.verzoeken.size(), 1u);
    // The first check, left alone, still reads "2.30" and shows its one newer-version box.
    EXPECT_EQ(meldingen.boxen().size(), 1u) << "the first check ran to its end";
    EXPECT_EQ(vensters().venster(VensterId::Internet_Update), nullptr);

    // Once it has ended, Update checks again.
    meldingen.verwacht();
    vensters().toon(VensterId::Internet_Update);
    EXPECT_EQ(server.verzoeken.size(), 2u);
}

TEST_F(VersiecontroleTest, ClosingTheProgramDuringTheWaitEndsTheCheck)
{
    auto* hoofd = new TestHoofdvenster;
    server.stil = true;
    Versiecontrole_Timeout() = 60000;
    // The server never answers and the time-out is a minute, so only deleting the main window
    // after 100 ms can end the wait early.
    QTimer::singleShot(100, [&] { delete hoofd; });
    QElapsedTimer klok;
    klok.start();
    vensters().toon(VensterId::Internet_Update);
    EXPECT_LT(klok.elapsed(), 30000) << "the check ended with the window, not with its time-out";
    EXPECT_EQ(vensters().venster(VensterId::Internet_Update), nullptr);
    // The main window's destructor cleared its registration.
    EXPECT_EQ(vensters().venster(VensterId::Core), nullptr);
}

// Answers with a status line and then header lines without end: as fast as
// the connection takes them, or one line every 20 ms. Records when the
// client has closed the connection.
class EindelozeKoppen {
public:
    explicit EindelozeKoppen(bool traag)
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this, traag] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                // Only a status line is sent; the blank line that ends the headers never comes.
                s->write("HTTP/1.1 200 OK\r\n");
                // `gesloten` is started on disconnect, so isValid() tells whether the client
                // closed.
                QObject::connect(s, &QTcpSocket::disconnected, [this] { gesloten.start(); });
                if (traag) {
                    // The timer is a child of the socket, so it stops when the socket is
                    // destroyed.
                    auto* tik = new QTimer(s);
                    QObject::connect(tik, &QTimer::timeout, s, [s] { s->write("X-Vul: aaaa\r\n"); });
                    tik->start(20);
                    continue;
                }
                // In the fast mode, lines are written again whenever less than 256 KiB is queued,
                // so the client always has more headers waiting while the queue stays bounded.
                QObject::connect(s, &QTcpSocket::bytesWritten, s, [s] {
                    if (s->bytesToWrite() < 256 * 1024) s->write(Regels());
                });
                s->write(Regels());
            }
        });
    }
    QString adres() const { return QStringLiteral("http://127.0.0.1:%1/versie.php").arg(server_.serverPort()); }
    static QByteArray Regels()
    {
        // One block is 600 lines of 7 + 100 + 2 = 109 bytes, 65,400 bytes in all, built once.
        static const QByteArray regels = QByteArray("X-Vul: ").append(QByteArray(100, 'a')).append("\r\n").repeated(600);
        return regels;
    }
    QElapsedTimer gesloten; // started when the client closed the connection

private:
    QTcpServer server_;
};

TEST_F(VersiecontroleTest, AServerThatNeverEndsItsHeadersIsCutOff)
{
    // Headers faster than anyone reads them are refused at their limit;
    // headers that trickle in are cut off by the time-out. Either way the
    // window waits no longer than its time-out and the connection is closed.
    for (const bool traag : {false, true}) {
        SCOPED_TRACE(traag ? "slow" : "fast");
        EindelozeKoppen koppen(traag);
        Zet_Versie_Adres(koppen.adres());
        Versiecontrole_Timeout() = 500;
        pauzes.clear();
        test::ScriptedMeldingen meldingen;
        // Only the fast server gets the box naming the header limit; the slow one ends by
        // time-out, which shows no box.
        if (!traag) meldingen.verwacht();
        QElapsedTimer klok;
        klok.start();
        const Uitkomst uit = Controleer();
        // Bounds far above the time-out: a loaded machine is slow, while a
        // wait that nothing ends would never return.
        EXPECT_LT(klok.elapsed(), 500 + 20000);
        // Refused at the limit, the status stays at Verbinden; cut off by the time-out, it shows
        // Geen_Verbinding.
        EXPECT_EQ(uit.status, traag ? Geen_Verbinding : Verbinden);
        EXPECT_FALSE(uit.geregistreerd);
        if (!traag) {
            ASSERT_EQ(meldingen.boxen().size(), 1u);
            EXPECT_EQ(meldingen.boxen()[0].tekst.toStdString(),
                      (Foutkop + QStringLiteral("The reply's headers are larger than 65536 bytes")).toStdString());
        }
        QElapsedTimer wacht;
        wacht.start();
        // Polls for up to 20 s until the server has seen the client close, without blocking the
        // event loop.
        while (!koppen.gesloten.isValid() && wacht.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_TRUE(koppen.gesloten.isValid()) << "the client closed the connection";
    }
}

TEST_F(VersiecontroleTest, TheCheckCanEndDuringAPause)
{
    auto* hoofd = new TestHoofdvenster;
    server.antwoord = Http_Antwoord(200, "2.30\xBD");
    int pauze = 0;
    platform::systeem().wacht = [&](int) {
        // Pauses come as Verbinden, Ontvangen, Analyseren, so the second pause is the one after
        // the reply arrived; the check must stop there and never reach a third pause.
        if (++pauze == 2) delete hoofd; // while the reply is being analysed
    };
    vensters().toon(VensterId::Internet_Update);
    EXPECT_EQ(pauze, 2);
    EXPECT_EQ(vensters().venster(VensterId::Internet_Update), nullptr);
}

// ---- The first Save of the settings -------------------------------------------------

TEST_F(VersiecontroleTest, FirstSaveChecksAndClosesTheSettingsDialog)
{
    server.antwoord = Http_Antwoord(200, "2.24\xBD");
    // Reset, so that this Save counts as the first.
    Versiecontrole_Gedaan = 0;
    const bool gedraaid = test::Modaal(VensterId::Properties, [&](QWidget&) {
        test::Kind<QPushButton>(VensterId::Properties, "cmd_opslaan")->click();
        // The settings dialog is gone as soon as click returns, because the check ran inside the
        // Save and closed it.
        EXPECT_EQ(test::Widget_Van(VensterId::Properties), nullptr);
    });
    EXPECT_TRUE(gedraaid);
    EXPECT_EQ(server.verzoeken.size(), 1u);
    EXPECT_EQ(Open_Properties, 0);
    EXPECT_EQ(Versiecontrole_Gedaan, 1);
    // The settings file is written as well.
    EXPECT_TRUE(QFile::exists(Settings_Pad));

    // Versiecontrole_Gedaan is now 1, so this Save makes no request.
    test::Modaal(VensterId::Properties, [&](QWidget&) {
        test::Kind<QPushButton>(VensterId::Properties, "cmd_opslaan")->click();
    });
    EXPECT_EQ(server.verzoeken.size(), 1u) << "a second Save asks nothing";
}

TEST_F(VersiecontroleTest, SaveOverTheWizardClosesBothDialogs)
{
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht();
    server.antwoord = Http_Antwoord(200, "2.30\xBD");
    Versiecontrole_Gedaan = 0;
    bool instellingenGezien = false;
    test::Modaal(VensterId::Wizzard, [&](QWidget&) {
        test::Kind<QRadioButton>(VensterId::Wizzard, "Option3")->click();
        // Queued before the wizard's Save is pressed, so it runs once an event loop turns inside
        // that Save. It records whether the settings dialog is open then and presses that dialog's
        // Save.
        QTimer::singleShot(0, [&] {
            instellingenGezien = test::Widget_Van(VensterId::Properties) != nullptr;
            EXPECT_EQ(Open_Wizzard, 1);
            if (auto* opslaan = test::Kind<QPushButton>(VensterId::Properties, "cmd_opslaan")) opslaan->click();
        });
        test::Kind<QPushButton>(VensterId::Wizzard, "cmd_opslaan")->click();
        EXPECT_EQ(test::Widget_Van(VensterId::Wizzard), nullptr) << "the check closed the wizard";
    });
    EXPECT_TRUE(instellingenGezien);
    EXPECT_EQ(Open_Properties, 0);
    EXPECT_EQ(Open_Wizzard, 0);
    EXPECT_EQ(server.verzoeken.size(), 1u);
    // The one box is the newer-version box for "2.30".
    EXPECT_EQ(meldingen.boxen().size(), 1u);
}

// ---- The focus after the check --------------------------------------------------

// Update (Ctrl+U) from the diary of the running main window, with the
// morning window open beside it: when the check has closed, after its box or
// without one, the diary has the focus again and takes the next key.
class Versiecontrole_Hoofdvenster : public test::HoofdvensterTest {
protected:
    void SetUp() override
    {
        HoofdvensterTest::SetUp();
        test::Programma_Omgeving();
        Zet_Omrekenfactoren();
        Registreer_Shell_Dialogen();
        Registreer_Users();
        Registreer_Meals();
        Registreer_Summary();
        test::Open_Dag_Van_Anna(QStringLiteral("15-03-24"));
        ASSERT_FALSE(HasFatalFailure());
        Max_Notities = 5000;
        verbinding_ = platform::internetVerbinding();
        platform::internetVerbinding() = [] { return true; };
        // Pauses take no time and record nothing.
        platform::systeem().wacht = [](int) {};
    }

    void TearDown() override
    {
        platform::internetVerbinding() = verbinding_;
        Serveradressen_Herstellen();
        HoofdvensterTest::TearDown();
    }

private:
    std::function<bool()> verbinding_;
};

TEST_F(Versiecontrole_Hoofdvenster, AfterTheCheckTheDiaryHasTheFocusAgain)
{
    // This fixture does not set the proxy itself, so the check reaches the local server directly
    // only after this.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    struct Geval {
        const char* naam;
        QByteArray antwoord; // none: the connection is refused
        bool box;
    };
    const Geval gevallen[] = {
        {"the box of no connection", {}, true},
        {"the box of a newer version", Http_Antwoord(200, "2.30\xBD"), true},
        {"no box", Http_Antwoord(200, "2.24\xBD"), false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        TestServer server;
        server.antwoord = g.antwoord;
        // A case without a reply uses a closed port, so the check ends with the box of no
        // connection.
        Zet_Versie_Adres(g.antwoord.isEmpty() ? Geweigerd_Adres() : server.adres());
        test::Echte_Boxen boxen;
        DV_Core core;
        core.show();
        Bereken_Schermindeling();
        Set_Menu_Status();
        QApplication::setActiveWindow(&core);

        Notitievak* dagboek = nullptr;
        QString tekst;
        bool klaar = false;
        test::Toetsenbord toetsen;
        // F2 must have opened the morning window, and F11 the diary, which must hold the focus
        // before Update.
        toetsen.Tik(Qt::Key_F2)
            .Tik(Qt::Key_F11)
            .Dan([&] {
                ASSERT_NE(test::Widget_Van(VensterId::Vochtend), nullptr);
                dagboek = test::Kind<Notitievak>(VensterId::Notities, "txt_notities");
                ASSERT_NE(dagboek, nullptr);
                ASSERT_EQ(QApplication::focusWidget(), dagboek);
                tekst = dagboek->toPlainText();
            })
            .Dan([&] {
                // trigger runs the whole check, its box included, before it returns; `klaar` marks
                // that point.
                test::Menu_Actie(core, "mnu_check_updates")->trigger();
                klaar = true;
            });
        // With a box, the player waits until a real box is open, then Return answers it while
        // trigger is still running.
        if (g.box) toetsen.Wacht_Tot([] { return test::Echte_Boxen::Open() != nullptr; }).Tik(Qt::Key_Return);
        toetsen.Wacht_Tot([&] { return klaar; })
            .Dan([&] {
                ASSERT_NE(dagboek, nullptr);
                const QWidget* focus = QApplication::focusWidget();
                EXPECT_EQ(focus, dagboek) << (focus ? focus->objectName().toStdString() : "nothing");
            })
            .Tik(Qt::Key_A)
            .Speel();
        EXPECT_EQ(boxen.teksten.size(), g.box ? 1 : 0);
        ASSERT_NE(dagboek, nullptr);
        // Exactly one character was added, and it is an 'a', so the key after the check reached
        // the diary.
        EXPECT_EQ(dagboek->toPlainText().size(), tekst.size() + 1) << "the next key went to the diary";
        EXPECT_EQ(dagboek->toPlainText().count(u'a'), tekst.count(u'a') + 1);
    }
}

} // namespace
} // namespace dv
