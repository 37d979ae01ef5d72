/*
 * Runs a small local HTTP server for tests. Each request's bytes are gathered until the blank line
 * that ends its head, and the request target is recorded in `doelen`. `gedrag` then picks the
 * reply: the scripted `status` and `lichaam` followed by a close, a bare disconnect, silence, or a
 * byte-at-a-time answer through Druppel, whose state is kept in `druppel`.
 */
#pragma once
// A food item service on 127.0.0.1: records the target of each request and
// answers with scripted bytes, drops the connection, never answers, or
// sends its answer a byte at a time.

#include "tests/support/Druppel.h"

#include <QHostAddress>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

namespace dv::test {

class Testserver final : public QObject {
public:
    enum class Gedrag { Antwoord, Verbreek, Zwijg, Druppel };

    Testserver()
    {
        // With no port given, the system picks a free one, which basis() reads back.
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, this, [this, s] {
                    buffer += s->readAll();
                    // Waits for the end of the request head; any request body after it is never
                    // read.
                    if (!buffer.contains("\r\n\r\n")) return;
                    // For "GET /a HTTP/1.1" the second word, "/a", is recorded; a head with no
                    // space records an empty string.
                    doelen << QString::fromLatin1(buffer.split(' ').value(1));
                    buffer.clear();
                    if (gedrag == Gedrag::Zwijg) return;
                    if (gedrag == Gedrag::Druppel) {
                        druppel = test::Druppel(*s, status + "\r\nContent-Length: " + QByteArray::number(lichaam.size()) +
                                                        "\r\n\r\n",
                                                lichaam);
                        return;
                    }
                    if (gedrag == Gedrag::Antwoord)
                        s->write(status + "\r\nContent-Length: " + QByteArray::number(lichaam.size()) +
                                 "\r\nConnection: close\r\n\r\n" + lichaam);
                    // Verbreek arrives here with nothing written, so the client sees the
                    // connection close without an answer.
                    s->disconnectFromHost();
                });
            }
        });
    }
    QString basis() const { return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()); }

    QTcpServer server;
    QByteArray buffer;
    QStringList doelen;
    Gedrag gedrag = Gedrag::Antwoord;
    QByteArray status = "HTTP/1.1 200 OK";
    QByteArray lichaam = "OK";
    std::shared_ptr<Druppelstand> druppel;
};

} // namespace dv::test
