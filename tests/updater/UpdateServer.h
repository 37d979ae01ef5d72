#pragma once
// A local HTTP server on 127.0.0.1 for the updater's tests: answers GET and
// HEAD by path (the query is ignored) from a table of routes, and records
// every request line.

#include "tests/support/Druppel.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace dv::test {

struct Route {
    int status = 200;
    QByteArray lichaam;
    // The "Content-Length" sent (HEAD and GET); -1 is the body's size, -2 none.
    qint64 lengte = -1;
    // The "Content-Length" of a HEAD request when it differs from that of GET.
    qint64 headLengte = -3;
    QByteArray extra;     // further header lines, each ending in CR LF
    int vertraging = 0;   // milliseconds before the answer to a GET
    bool stil = false;    // never answers
    qint64 afbreken = -1; // sends only this many bytes of the body, then closes
    qint64 pauzeNa = -1;  // sends this many bytes of the body, then the rest when the test lets it go (Stuur_Rest)
    int druppel = 0;      // the first this many bytes of the answer to a GET (head included) go one every 50 ms
    int headDruppel = 0;  // the same for the answer to a HEAD
};

// A route that answers with `lichaam`, and one that never answers.
inline Route Inhoud(const QByteArray& lichaam)
{
    Route r;
    r.lichaam = lichaam;
    return r;
}
inline Route Stil()
{
    Route r;
    r.stil = true;
    return r;
}

class UpdateServer {
public:
    UpdateServer()
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
                    *buffer += s->readAll();
                    if (buffer->indexOf("\r\n\r\n") < 0) return;
                    const QByteArray regel = buffer->left(buffer->indexOf("\r\n"));
                    koppen.push_back(*buffer);
                    buffer->clear();
                    verzoeken.push_back(regel);
                    beantwoord(s, regel);
                });
            }
        });
    }

    QString basis() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
    quint16 poort() const { return server_.serverPort(); }

    // The requests whose line starts with `begin` ("HEAD /df", "GET /versie").
    int aantal(const QByteArray& begin) const
    {
        int n = 0;
        for (const QByteArray& r : verzoeken) n += r.startsWith(begin) ? 1 : 0;
        return n;
    }

    // Sends the rest of every body held back after `pauzeNa` bytes.
    void Stuur_Rest()
    {
        for (auto& [s, rest] : resten_)
            if (s) {
                s->write(rest);
                s->disconnectFromHost();
            }
        resten_.clear();
    }

    std::map<QByteArray, Route> routes;
    std::vector<QByteArray> verzoeken;
    std::vector<QByteArray> koppen; // each request's whole head
    std::vector<std::shared_ptr<Druppelstand>> druppels; // the answers that dripped

private:
    std::vector<std::pair<QPointer<QTcpSocket>, QByteArray>> resten_;

    void beantwoord(QTcpSocket* s, const QByteArray& regel)
    {
        const QList<QByteArray> delen = regel.split(' ');
        const bool head = !delen.isEmpty() && delen[0] == "HEAD";
        QByteArray pad = delen.size() > 1 ? delen[1] : QByteArray();
        if (const qsizetype vraag = pad.indexOf('?'); vraag >= 0) pad.truncate(vraag);
        Route route;
        if (const auto r = routes.find(pad); r != routes.end()) route = r->second;
        else route.status = 404, route.lichaam = "not found";
        if (route.stil) return;

        qint64 lengte = route.lengte == -1 ? route.lichaam.size() : route.lengte;
        if (head && route.headLengte != -3) lengte = route.headLengte;
        QByteArray antwoord = "HTTP/1.1 " + QByteArray::number(route.status) +
                              (route.status < 400 ? " OK" : " Not Found") + "\r\n";
        if (lengte >= 0) antwoord += "Content-Length: " + QByteArray::number(lengte) + "\r\n";
        antwoord += route.extra + "Connection: close\r\n\r\n";
        if (!head && route.pauzeNa >= 0) {
            s->write(antwoord + route.lichaam.left(route.pauzeNa));
            resten_.push_back({s, route.lichaam.mid(route.pauzeNa)});
            return;
        }
        if (!head) antwoord += route.afbreken >= 0 ? route.lichaam.left(route.afbreken) : route.lichaam;
        if (const int n = head ? route.headDruppel : route.druppel; n > 0) {
            druppels.push_back(Druppel(*s, {}, antwoord, n));
            return;
        }
        auto stuur = [s, antwoord] {
            s->write(antwoord);
            s->disconnectFromHost();
        };
        if (route.vertraging > 0 && !head) QTimer::singleShot(route.vertraging, s, stuur);
        else stuur();
    }

    QTcpServer server_;
};

// An address where nobody listens.
inline QString Geweigerd_Adres()
{
    QTcpServer leeg;
    leeg.listen(QHostAddress::LocalHost, 0);
    const quint16 poort = leeg.serverPort();
    leeg.close();
    return QStringLiteral("http://127.0.0.1:%1/versie.php").arg(poort);
}

} // namespace dv::test
