// The HTTP client when a peer or a proxy ends the connection before a whole
// reply, or answers with a redirection the client does not follow: through a
// local proxy's CONNECT tunnel and directly, each way ends in one failure,
// whose handler opens the program's real message box (its wait runs the
// events that are still on their way), and the process runs on. A Cancel
// before the end is reported ends the request without a state. Redirections
// that are followed keep their method and count against the ten over plain
// http and https together; a reply that drips ends at the request's deadline.

#include "platform/Http.h"
#include "platform/Meldingen.h"
#include "tests/support/Druppel.h"
#include "tests/support/Echte_Boxen.h"
#include "tests/support/Httpsserver.h"
#include "tests/support/Testproxy.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkProxy>
#include <QPointer>
#include <QTcpServer>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace dv {
namespace {

using platform::HttpClient;
using platform::HttpMethode;
using platform::HttpStaat;

// An address where nobody listens.
quint16 Vrije_Poort()
{
    QTcpServer leeg;
    leeg.listen(QHostAddress::LocalHost, 0);
    return leeg.serverPort();
}

// Lets the events that are still on their way run.
void Laat_Lopen()
{
    QElapsedTimer klok;
    klok.start();
    while (klok.elapsed() < 100) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs a request to `adres` and waits for its end, within a bound far above
// any of the cases: a request that never ends fails the test rather than
// hanging it.
void Voer_Uit(HttpClient& client, const QUrl& adres, HttpMethode methode = HttpMethode::Get)
{
    QTimer grens;
    grens.setSingleShot(true);
    QObject::connect(&grens, &QTimer::timeout, &client, [&] {
        ADD_FAILURE() << "the request did not end";
        client.Cancel();
    });
    grens.start(60000);
    client.Execute(adres, methode);
    EXPECT_TRUE(client.Wacht());
}

struct Uitkomst {
    std::vector<HttpStaat> staten;
    int einden = 0;
    QStringList boxen;
    QString fout;
    QByteArray lichaam;
};

// One request to `adres`; a failure shows its box as the program's callers
// do, from the handler of the state.
Uitkomst Vraag(const QUrl& adres, int timeoutMs = 60000, int termijnMs = 0, HttpMethode methode = HttpMethode::Get)
{
    test::Echte_Boxen boxen;
    test::Boxsluiter sluiter;
    Uitkomst uit;
    {
        HttpClient client;
        client.zetTimeout(timeoutMs);
        client.zetTermijn(termijnMs);
        QObject::connect(&client, &HttpClient::staatGewijzigd, [&](HttpStaat staat) {
            uit.staten.push_back(staat);
            if (staat == HttpStaat::Fout)
                platform::Melding(QStringLiteral("No connection:\r\n\r\n") + client.ResponseInfo(),
                                  platform::Knoppen::Ok, platform::Icoon::Kritiek);
        });
        QObject::connect(&client, &HttpClient::beeindigd, [&] { ++uit.einden; });
        Voer_Uit(client, adres, methode);
        EXPECT_FALSE(client.StillExecuting());
        uit.fout = client.ResponseInfo();
        uit.lichaam = client.GetChunkBytes(1 << 20);
        Laat_Lopen();
    }
    Laat_Lopen();
    uit.boxen = boxen.teksten;
    return uit;
}

void Een_Fout_Met_Box(const Uitkomst& uit, const char* reden = nullptr)
{
    EXPECT_EQ(std::count(uit.staten.begin(), uit.staten.end(), HttpStaat::Fout), 1);
    EXPECT_EQ(std::count(uit.staten.begin(), uit.staten.end(), HttpStaat::Antwoord_Compleet), 0);
    EXPECT_EQ(uit.einden, 1);
    ASSERT_EQ(uit.boxen.size(), 1);
    EXPECT_TRUE(uit.boxen[0].startsWith(QStringLiteral("No connection:"))) << uit.boxen[0].toStdString();
    EXPECT_FALSE(uit.fout.isEmpty());
    if (reden) {
        EXPECT_TRUE(uit.fout.startsWith(QString::fromUtf8(reden))) << uit.fout.toStdString();
    }
    if (qEnvironmentVariableIsSet("DV_TOON_FOUTEN")) std::cout << "    " << uit.fout.toStdString() << "\n";
}

class HttpVerloop : public testing::TestWithParam<test::Verloop> {
protected:
    void SetUp() override { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }
    void TearDown() override { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }

    void Door_De_Proxy()
    {
        test::Testproxy proxy;
        proxy.verloop = GetParam();
        proxy.Gebruik();
        Een_Fout_Met_Box(Vraag(QUrl(QStringLiteral("http://versie.example:8080/dorvane/versie.php?appver=2.24"))),
                         GetParam().reden);
        ASSERT_EQ(proxy.tunnels.size(), size_t(GetParam().verzoeken));
        for (const QByteArray& tunnel : proxy.tunnels) EXPECT_EQ(tunnel, "CONNECT versie.example:8080 HTTP/1.1");
    }

    void Direct()
    {
        test::Testproxy server; // answers a plain request itself
        server.verloop = GetParam();
        Een_Fout_Met_Box(Vraag(QUrl(QStringLiteral("http://127.0.0.1:%1/dorvane/versie.php").arg(server.poort()))),
                         GetParam().reden);
        EXPECT_EQ(server.verzoeken.size(), size_t(GetParam().verzoeken));
    }
};

class HttpAfgebroken : public HttpVerloop {};
class HttpProxyWeigert : public HttpVerloop {};
class HttpOmleiding : public HttpVerloop {};

TEST_P(HttpAfgebroken, ThroughAProxyEndsInOneFailureAndItsBox) { Door_De_Proxy(); }
TEST_P(HttpProxyWeigert, EndsInOneFailureAndItsBox) { Door_De_Proxy(); }
TEST_P(HttpAfgebroken, DirectlyEndsInOneFailureAndItsBox) { Direct(); }
TEST_P(HttpOmleiding, ThroughAProxyEndsInOneFailureAndItsBox) { Door_De_Proxy(); }
TEST_P(HttpOmleiding, DirectlyEndsInOneFailureAndItsBox) { Direct(); }

// Over https, Qt's engine follows the redirections; what it does not follow
// ends the same way. The requests counted show that each got through, and
// that a loop stops at the tenth redirection (Qt's own limit is 50). Qt's
// engine sends a request again, once, when its connection closes as it
// starts, so a count may be higher, never more than twice as high.
TEST_P(HttpOmleiding, OverHttpsEndsInOneFailureAndItsBox)
{
    test::Httpsserver server;
    server.antwoord = GetParam().antwoord;
    Een_Fout_Met_Box(Vraag(QUrl(QStringLiteral("https://127.0.0.1:%1/dorvane/versie.php").arg(server.poort()))));
    EXPECT_GE(server.verzoeken.size(), size_t(GetParam().verzoeken));
    EXPECT_LE(server.verzoeken.size(), 2 * size_t(GetParam().verzoeken));
}

INSTANTIATE_TEST_SUITE_P(Http, HttpAfgebroken, testing::ValuesIn(test::Afgebroken_Verlopen()), test::Verloopnaam);
INSTANTIATE_TEST_SUITE_P(Http, HttpOmleiding, testing::ValuesIn(test::Omleidingen_Niet_Gevolgd()),
                         test::Verloopnaam);
INSTANTIATE_TEST_SUITE_P(Http, HttpProxyWeigert, testing::ValuesIn(test::Proxy_Weigeringen()), test::Verloopnaam);

TEST(HttpEinde, ARefusedConnectionOrASilentPeerEndsInOneFailureAndItsBox)
{
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    // Refused: by the far server, and by a proxy that is not there.
    Een_Fout_Met_Box(Vraag(QUrl(QStringLiteral("http://127.0.0.1:%1/v.php").arg(Vrije_Poort()))));
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), Vrije_Poort()));
    Een_Fout_Met_Box(Vraag(QUrl(QStringLiteral("http://versie.example/v.php"))));
    // Timed out: a tunnel whose far end never answers, and a proxy that
    // never answers the CONNECT.
    {
        test::Testproxy proxy;
        proxy.verloop = {"silent", {}, test::Einde::Open};
        proxy.Gebruik();
        Een_Fout_Met_Box(Vraag(QUrl(QStringLiteral("http://versie.example/v.php")), 300));
        EXPECT_EQ(proxy.tunnels.size(), 1u);
    }
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
}

// https goes through Qt's own engine: a connection the far end closes before
// the secure handshake, directly and through the proxy's tunnel, or a tunnel
// the proxy refuses, ends the same way.
TEST(HttpEinde, AnHttpsRequestCutShortEndsInOneFailureAndItsBox)
{
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    for (const test::Verloop& verloop : {test::Afgebroken_Verlopen()[3], test::Proxy_Weigeringen()[2]}) {
        SCOPED_TRACE(verloop.naam);
        test::Testproxy proxy;
        proxy.verloop = verloop;
        proxy.eersteBytes = true;
        if (!verloop.vanProxy)
            Een_Fout_Met_Box(Vraag(QUrl(QStringLiteral("https://127.0.0.1:%1/v.php").arg(proxy.poort()))));
        proxy.Gebruik();
        Een_Fout_Met_Box(Vraag(QUrl(QStringLiteral("https://versie.example/v.php"))));
        EXPECT_EQ(proxy.tunnels.back(), "CONNECT versie.example:443 HTTP/1.1");
    }
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
}

// The whole reply in one packet, then the close, and a Cancel from the event
// loop before the end is reported (directly and through the proxy): the
// Cancel is the one end, no state comes after it, and the client no longer
// executes.
TEST(HttpEinde, ACancelBeforeTheEndIsReportedEndsWithoutAState)
{
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    for (const bool viaProxy : {false, true}) {
        SCOPED_TRACE(viaProxy ? "through the proxy" : "directly");
        test::Testproxy server;
        server.verloop = {"whole_reply", "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\n2.30"};
        if (viaProxy) server.Gebruik();
        const QUrl adres(viaProxy ? QStringLiteral("http://versie.example/v.php")
                                  : QStringLiteral("http://127.0.0.1:%1/v.php").arg(server.poort()));
        std::vector<HttpStaat> staten;
        int einden = 0;
        bool gevraagd = false;
        std::optional<size_t> statenBijCancel;
        {
            HttpClient client;
            QObject::connect(&client, &HttpClient::staatGewijzigd, [&](HttpStaat staat) { staten.push_back(staat); });
            QObject::connect(&client, &HttpClient::beeindigd, [&] { ++einden; });
            // The receiver runs inside the connection's signal, as the body
            // arrives: the Cancel it asks for comes before anything the
            // reply brought is reported.
            client.zetOntvanger([&](QByteArrayView) {
                if (!std::exchange(gevraagd, true))
                    QMetaObject::invokeMethod(
                        &client,
                        [&] {
                            statenBijCancel = staten.size();
                            client.Cancel();
                            EXPECT_FALSE(client.StillExecuting());
                        },
                        Qt::QueuedConnection);
                return true;
            });
            Voer_Uit(client, adres);
            Laat_Lopen();
            EXPECT_FALSE(client.StillExecuting());
            EXPECT_TRUE(client.ResponseInfo().isEmpty());
        }
        Laat_Lopen();
        ASSERT_TRUE(statenBijCancel);
        EXPECT_EQ(staten.size(), *statenBijCancel) << "a state after the Cancel";
        EXPECT_EQ(std::count(staten.begin(), staten.end(), HttpStaat::Antwoord_Compleet), 0);
        EXPECT_EQ(einden, 1);
        EXPECT_EQ(server.verzoeken.size(), 1u);
    }
}

// A reply to a request line: a redirection to `naar`, or with `naar` empty
// "2.30" (announced, and sent to a GET).
QByteArray Antwoord(const QByteArray& regel, int status, const QByteArray& naar)
{
    if (naar.isEmpty())
        return "HTTP/1.1 200 OK\r\nContent-Length: 4\r\nConnection: close\r\n\r\n" +
               QByteArray(regel.startsWith("HEAD ") ? "" : "2.30");
    return "HTTP/1.1 " + QByteArray::number(status) + " Moved\r\nLocation: " + naar +
           "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

// Every redirection status that is followed, over plain http and over https,
// for a GET and for a HEAD: the second request has the method of the first,
// a HEAD on a 303 too, and the reply of the second is the request's reply.
TEST(HttpOmleidingGevolgd, EveryRedirectionIsFollowedWithItsMethod)
{
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    for (const bool https : {false, true})
        for (const int status : {301, 302, 303, 307, 308})
            for (const HttpMethode methode : {HttpMethode::Get, HttpMethode::Head}) {
                const char* werkwoord = methode == HttpMethode::Head ? "HEAD" : "GET";
                SCOPED_TRACE(std::string(https ? "https " : "http ") + werkwoord + ' ' + std::to_string(status));
                const auto beantwoord = [status](QTcpSocket& s, const QByteArray& regel) {
                    s.write(Antwoord(regel, status, regel.contains(" /begin ") ? "/doel" : ""));
                    s.disconnectFromHost();
                };
                test::Testproxy gewoon;
                test::Httpsserver veilig;
                gewoon.beantwoord = veilig.beantwoord = beantwoord;
                const Uitkomst uit = Vraag(QUrl(QStringLiteral("%1://127.0.0.1:%2/begin")
                                                    .arg(https ? "https" : "http")
                                                    .arg(https ? veilig.poort() : gewoon.poort())),
                                           60000, 0, methode);
                EXPECT_EQ(uit.staten.back(), HttpStaat::Antwoord_Compleet) << uit.fout.toStdString();
                EXPECT_EQ(uit.lichaam, methode == HttpMethode::Head ? "" : "2.30");
                std::vector<QByteArray> verzoeken = https ? veilig.verzoeken : gewoon.verzoeken;
                verzoeken.erase(std::unique(verzoeken.begin(), verzoeken.end()), verzoeken.end());
                EXPECT_EQ(QByteArrayList(verzoeken.begin(), verzoeken.end()).join('\n').toStdString(),
                          std::string(werkwoord) + " /begin HTTP/1.1\n" + werkwoord + " /doel HTTP/1.1");
            }
}

// A chain of redirections, /h0 to /h1 and on, whose first hops are plain
// http and whose last hop goes on over https: ten are followed in all,
// whichever way they are shared, and the eleventh is not. Each address is
// counted once (Qt's engine may send one again).
TEST(HttpOmleidingGevolgd, AChainThatGoesOnOverHttpsCountsExactlyAgainstTheTen)
{
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    for (const int gewoonAantal : {5, 10, 11}) {
        SCOPED_TRACE(std::to_string(gewoonAantal) + " over plain http");
        test::Testproxy gewoon;
        test::Httpsserver veilig;
        const auto nummer = [](const QByteArray& regel) { return regel.split(' ').value(1).mid(2).toInt(); };
        gewoon.beantwoord = [&](QTcpSocket& s, const QByteArray& regel) {
            const int n = nummer(regel) + 1;
            s.write(Antwoord(regel, 302,
                             n < gewoonAantal ? "/h" + QByteArray::number(n)
                                              : "https://127.0.0.1:" + QByteArray::number(veilig.poort()) + "/h" +
                                                    QByteArray::number(n)));
            s.disconnectFromHost();
        };
        veilig.beantwoord = [&](QTcpSocket& s, const QByteArray& regel) {
            s.write(Antwoord(regel, 302, "/h" + QByteArray::number(nummer(regel) + 1)));
            s.disconnectFromHost();
        };
        const Uitkomst uit = Vraag(QUrl(QStringLiteral("http://127.0.0.1:%1/h0").arg(gewoon.poort())));
        Een_Fout_Met_Box(uit);
        std::set<int> gewoonGevraagd, veiligGevraagd, gewoonVerwacht, veiligVerwacht;
        for (const QByteArray& r : gewoon.verzoeken) gewoonGevraagd.insert(nummer(r));
        for (const QByteArray& r : veilig.verzoeken) veiligGevraagd.insert(nummer(r));
        for (int n = 0; n <= 10; ++n) (n < gewoonAantal ? gewoonVerwacht : veiligVerwacht).insert(n);
        EXPECT_EQ(gewoonGevraagd, gewoonVerwacht);
        EXPECT_EQ(veiligGevraagd, veiligVerwacht);
        EXPECT_EQ(gewoon.verzoeken.size(), gewoonVerwacht.size());
    }
}

// A reply that drips, a byte every 50 ms, on a 200 and on a redirection
// with a body, over plain http and over https: the silence never lasts, and
// the request's deadline ends it, with its reason and its box, while the
// server still has bytes to send (10 s of them). A secure handshake that a
// busy machine makes slower than the deadline is ended by it as well.
TEST(HttpEinde, AReplyThatDripsEndsAtTheDeadline)
{
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    struct Geval {
        const char* naam;
        QByteArray kop;
        bool https;
    };
    const Geval gevallen[] = {
        {"200 over http", "HTTP/1.1 200 OK\r\nContent-Length: 200\r\n\r\n", false},
        {"302 with a body over http", "HTTP/1.1 302 Found\r\nLocation: /elders\r\nContent-Length: 200\r\n\r\n", false},
        {"200 over https", "HTTP/1.1 200 OK\r\nContent-Length: 200\r\nConnection: close\r\n\r\n", true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        std::shared_ptr<test::Druppelstand> stand;
        const auto druppel = [&](QTcpSocket& s, const QByteArray&) { stand = test::Druppel(s, g.kop, QByteArray(200, 'x')); };
        test::Testproxy gewoon;
        test::Httpsserver veilig;
        gewoon.beantwoord = veilig.beantwoord = druppel;
        const Uitkomst uit = Vraag(QUrl(QStringLiteral("%1://127.0.0.1:%2/v.php")
                                            .arg(g.https ? "https" : "http")
                                            .arg(g.https ? veilig.poort() : gewoon.poort())),
                                   10000, 1000);
        Een_Fout_Met_Box(uit, "The reply took longer than 1 second");
        if (g.https && !stand) continue;
        ASSERT_TRUE(stand);
        EXPECT_TRUE(test::Afgebroken(*stand)) << "the drip ended by itself, " << stand->verstuurd << " bytes";
    }
}

} // namespace
} // namespace dv
