#pragma once
// A local HTTP proxy on 127.0.0.1, as a user behind a proxy has one: it
// takes "CONNECT host:port", answers "HTTP/1.1 200 Connection established"
// and then plays the far server's scripted reply through the tunnel (or
// passes the tunnel on to a local server, whatever host it names), or it
// answers the CONNECT itself (407, 502) and makes no tunnel. A plain request
// that comes to it directly gets the same scripted reply, so that each way a
// peer ends a connection runs with and without a proxy. Also a box closer for
// the program's real message boxes.

#include "tests/support/Echte_Boxen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace dv::test {

// How a connection ends once its scripted bytes are written.
enum class Einde {
    Sluiten, // closed in order
    Reset,   // reset (TCP RST)
    Open,    // left open: nothing more comes
};

// One way a connection goes.
struct Verloop {
    const char* naam;
    QByteArray antwoord;   // the far server's reply, or with `vanProxy` the proxy's answer to CONNECT
    Einde einde = Einde::Sluiten;
    bool vanProxy = false; // the proxy answers the CONNECT itself and makes no tunnel
    int verzoeken = 1;     // the requests the client makes, redirections followed included
    const char* reden = nullptr; // how the client's reason begins, over plain http
};

// The ways the far server ends a connection before a whole reply.
inline std::vector<Verloop> Afgebroken_Verlopen()
{
    return {
        {"cut_short_with_a_length", "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n2.30\xBD"},
        {"reset_in_the_headers", "HTTP/1.1 200 OK\r\nContent-Le", Einde::Reset},
        {"closed_mid_chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10\r\n2.30\xBD"},
        {"closed_before_any_byte", {}},
        {"reset_before_any_byte", {}, Einde::Reset},
        {"reset_mid_body", "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n2.30\xBD", Einde::Reset},
    };
}

// The ways the proxy itself refuses or ends a tunnel.
inline std::vector<Verloop> Proxy_Weigeringen()
{
    return {
        {"proxy_407",
         "HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic realm=\"proxy\"\r\n"
         "Content-Length: 0\r\nConnection: close\r\n\r\n",
         Einde::Sluiten, true},
        {"proxy_407_kept_open",
         "HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic realm=\"proxy\"\r\n"
         "Content-Length: 0\r\n\r\n",
         Einde::Open, true},
        {"proxy_502", "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", Einde::Sluiten,
         true},
        {"proxy_closes_on_connect", {}, Einde::Sluiten, true},
        {"proxy_resets_on_connect", {}, Einde::Reset, true},
        {"proxy_answers_no_http", "SSH-2.0-OpenSSH_9.2\r\n\r\n", Einde::Sluiten, true},
    };
}

// Redirections the client does not follow, each answered to every request:
// one to the same address again (followed ten times, then no more), two to
// another scheme (one with a host), one to an http address without a host
// (each refused by one check alone), one without an address, and a status
// that is not followed.
inline std::vector<Verloop> Omleidingen_Niet_Gevolgd()
{
    const auto naar = [](const char* adres) {
        return "HTTP/1.1 302 Found\r\nLocation: " + QByteArray(adres) + "\r\nContent-Length: 0\r\n\r\n";
    };
    return {
        {"redirect_loop", "HTTP/1.1 301 Moved Permanently\r\nLocation: /dorvane/versie.php\r\nContent-Length: 0\r\n\r\n",
         Einde::Sluiten, false, 11, "Too many redirections"},
        {"redirect_to_ftp", naar("ftp://host/x"), Einde::Sluiten, false, 1,
         "Redirection to a scheme other than http or https: ftp://host/x"},
        {"redirect_to_a_file_on_localhost", naar("file://localhost/etc/passwd"), Einde::Sluiten, false, 1,
         "Redirection to a scheme other than http or https: file://localhost/etc/passwd"},
        {"redirect_to_no_host", naar("http:///etc/passwd"), Einde::Sluiten, false, 1,
         "Redirection to an address without a host: http:///etc/passwd"},
        {"redirect_without_location", "HTTP/1.1 302 Found\r\nContent-Length: 0\r\n\r\n", Einde::Sluiten, false, 1,
         "Redirection without an address (HTTP 302 Found)"},
        {"status_300", "HTTP/1.1 300 Multiple Choices\r\nLocation: /dorvane/versie.php\r\nContent-Length: 0\r\n\r\n",
         Einde::Sluiten, false, 1, "HTTP 300 Multiple Choices"},
    };
}

// A table's case by its name.
inline void PrintTo(const Verloop& verloop, std::ostream* uit) { *uit << verloop.naam; }
inline std::string Verloopnaam(const testing::TestParamInfo<Verloop>& info) { return info.param.naam; }

// Every way of both, for a caller's table through the proxy.
inline std::vector<Verloop> Alle_Verlopen()
{
    std::vector<Verloop> alle = Afgebroken_Verlopen();
    for (Verloop& v : Proxy_Weigeringen()) alle.push_back(std::move(v));
    return alle;
}

class Testproxy {
public:
    Testproxy()
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) Neem(s);
        });
    }
    ~Testproxy() { QNetworkProxy::setApplicationProxy(vorige_); }
    Testproxy(const Testproxy&) = delete;
    Testproxy& operator=(const Testproxy&) = delete;

    quint16 poort() const { return server_.serverPort(); }
    // The sockets of this process go through the proxy from now on, as
    // Qt sends them when "http_proxy" names it; the proxy before comes back
    // with the end of this one.
    void Gebruik()
    {
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), poort()));
    }

    // How the next connections go.
    Verloop verloop;
    // When set, every tunnel goes on to this port of 127.0.0.1 and carries
    // what passes both ways; `verloop` is not played.
    quint16 doorgeven = 0;
    // When set, the far server plays `verloop` at the first bytes it gets,
    // whatever they are (a secure handshake), not at a request's head.
    bool eersteBytes = false;
    // When set, the far server answers each request through this, given its
    // request line, in place of `verloop`.
    std::function<void(QTcpSocket&, const QByteArray& regel)> beantwoord;
    std::vector<QByteArray> tunnels;   // the CONNECT lines
    std::vector<QByteArray> verzoeken; // the request lines to the far server

private:
    void Neem(QTcpSocket* s)
    {
        auto binnen = std::make_shared<QByteArray>();
        auto getunneld = std::make_shared<bool>(false);
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, binnen, getunneld] {
            *binnen += s->readAll();
            if (eersteBytes && (*getunneld || !binnen->startsWith("CONNECT "))) {
                verzoeken.push_back(binnen->left(16));
                return Speel(s, verloop.antwoord, verloop.einde);
            }
            const qsizetype kop = binnen->indexOf("\r\n\r\n");
            if (kop < 0) return;
            const QByteArray regel = binnen->left(binnen->indexOf("\r\n"));
            binnen->remove(0, kop + 4);
            if (regel.startsWith("CONNECT ") && !*getunneld) {
                tunnels.push_back(regel);
                if (doorgeven) return Geef_Door(s);
                if (verloop.vanProxy) return Speel(s, verloop.antwoord, verloop.einde);
                *getunneld = true;
                s->write("HTTP/1.1 200 Connection established\r\n\r\n");
                return;
            }
            verzoeken.push_back(regel);
            if (beantwoord) return beantwoord(*s, regel);
            Speel(s, verloop.antwoord, verloop.einde);
        });
    }

    // The tunnel to the local server: each side's bytes go to the other, and
    // each side's close closes the other.
    void Geef_Door(QTcpSocket* s)
    {
        QObject::disconnect(s, &QTcpSocket::readyRead, nullptr, nullptr);
        auto* verder = new QTcpSocket(s);
        QObject::connect(verder, &QTcpSocket::connected, s, [s] {
            s->write("HTTP/1.1 200 Connection established\r\n\r\n");
            s->readAll();
        });
        QObject::connect(verder, &QTcpSocket::readyRead, s, [s, verder] { s->write(verder->readAll()); });
        QObject::connect(s, &QTcpSocket::readyRead, verder, [s, verder] { verder->write(s->readAll()); });
        QObject::connect(verder, &QTcpSocket::disconnected, s, [s] { s->disconnectFromHost(); });
        QObject::connect(s, &QTcpSocket::disconnected, verder, [verder] { verder->disconnectFromHost(); });
        verder->connectToHost(QHostAddress::LocalHost, doorgeven);
    }

    // Writes `bytes`, then ends the connection as `einde` says.
    static void Speel(QTcpSocket* s, const QByteArray& bytes, Einde einde)
    {
        QObject::disconnect(s, &QTcpSocket::readyRead, nullptr, nullptr);
        QObject::connect(s, &QTcpSocket::readyRead, s, [s] { s->readAll(); });
        const auto eind = [s, einde] {
            if (einde == Einde::Sluiten) {
                s->disconnectFromHost();
            } else if (einde == Einde::Reset) {
                const linger nu{1, 0};
                ::setsockopt(int(s->socketDescriptor()), SOL_SOCKET, SO_LINGER, &nu, sizeof nu);
                s->abort();
                s->deleteLater();
            }
        };
        if (bytes.isEmpty()) {
            eind();
            return;
        }
        // A reset goes once the bytes are on their way, never in their place.
        if (einde == Einde::Reset)
            QObject::connect(s, &QTcpSocket::bytesWritten, s, [s, eind] {
                if (s->bytesToWrite() == 0) eind();
            });
        s->write(bytes);
        if (einde != Einde::Reset) eind();
    }

    QTcpServer server_;
    QNetworkProxy vorige_ = QNetworkProxy::applicationProxy();
};

// Closes each real message box as soon as it is open, by its default button;
// a box that opens inside another's wait is closed in turn. Counts nothing:
// Echte_Boxen records the texts.
class Boxsluiter {
public:
    Boxsluiter()
    {
        tik_.setInterval(20);
        QObject::connect(&tik_, &QTimer::timeout, [] {
            if (QMessageBox* box = Echte_Boxen::Open()) {
                if (QAbstractButton* knop = box->defaultButton() ? box->defaultButton() : box->buttons().value(0))
                    knop->click();
            }
        });
        tik_.start();
    }

private:
    QTimer tik_;
};

} // namespace dv::test
