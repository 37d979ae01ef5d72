#pragma once
// A local https server on 127.0.0.1 with a certificate made for these tests
// (valid from 2000 to 2119), which the process trusts while the server
// lives. The first request of each connection gets the same scripted reply
// with "Connection: close", and the client closes the connection; the
// request lines are recorded.

#include <QByteArray>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>

#include <functional>
#include <memory>
#include <vector>

namespace dv::test {

class Httpsserver final : public QTcpServer {
public:
    Httpsserver()
    {
        QSslConfiguration vertrouwd = vorige_;
        vertrouwd.addCaCertificate(certificaat());
        QSslConfiguration::setDefaultConfiguration(vertrouwd);
        listen(QHostAddress::LocalHost, 0);
    }
    ~Httpsserver() override { QSslConfiguration::setDefaultConfiguration(vorige_); }

    quint16 poort() const { return serverPort(); }

    QByteArray antwoord;
    // When set, each request is answered through this, given its request
    // line, in place of `antwoord`; its reply says "Connection: close" itself.
    std::function<void(QTcpSocket&, const QByteArray& regel)> beantwoord;
    std::vector<QByteArray> verzoeken;

protected:
    void incomingConnection(qintptr handle) override
    {
        auto* s = new QSslSocket(this);
        if (!s->setSocketDescriptor(handle)) {
            delete s;
            return;
        }
        auto binnen = std::make_shared<QByteArray>();
        QObject::connect(s, &QSslSocket::disconnected, s, &QObject::deleteLater);
        QObject::connect(s, &QSslSocket::readyRead, s, [this, s, binnen] {
            *binnen += s->readAll();
            const qsizetype kop = binnen->indexOf("\r\n\r\n");
            if (kop < 0) return;
            const QByteArray regel = binnen->left(binnen->indexOf("\r\n"));
            verzoeken.push_back(regel);
            // One request a connection, and the reply says so; the client
            // closes it. (Closed by the server, a connection may end before
            // the client has read the reply, and the client sends the
            // request again on a new one, where it would count twice.)
            QObject::disconnect(s, &QSslSocket::readyRead, nullptr, nullptr);
            QObject::connect(s, &QSslSocket::readyRead, s, [s] { s->readAll(); });
            if (beantwoord) return beantwoord(*s, regel);
            QByteArray a = antwoord;
            a.insert(a.indexOf("\r\n") + 2, "Connection: close\r\n");
            s->write(a);
        });
        s->setLocalCertificate(certificaat());
        s->setPrivateKey(QSslKey(QByteArrayLiteral("-----BEGIN PRIVATE KEY-----\n"
                                                   "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgglFycgOZk+sCupC7\n"
                                                   "D5sXDecx5l3NPms6Fpkhx/0f/pOhRANCAATq4h1kmcDt/zo8bQ1TTwyfv77B6z1K\n"
                                                   "pKlgvDJeDzss+V0GrPjG4r+1uEy/BfnfQOQBfrnuynf9E3ENzfpXsX1W\n"
                                                   "-----END PRIVATE KEY-----\n"),
                                 QSsl::Ec));
        s->startServerEncryption();
    }

private:
    static QSslCertificate certificaat()
    {
        return QSslCertificate(QByteArrayLiteral("-----BEGIN CERTIFICATE-----\n"
                                                 "MIIBijCCATCgAwIBAgICEAAwCgYIKoZIzj0EAwIwFDESMBAGA1UEAwwJMTI3LjAu\n"
                                                 "MC4xMCAXDTAwMDEwMTAwMDAwMFoYDzIxMTkxMjMxMjM1OTU5WjAUMRIwEAYDVQQD\n"
                                                 "DAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjOPQMBBwNCAATq4h1kmcDt/zo8\n"
                                                 "bQ1TTwyfv77B6z1KpKlgvDJeDzss+V0GrPjG4r+1uEy/BfnfQOQBfrnuynf9E3EN\n"
                                                 "zfpXsX1Wo3AwbjAPBgNVHRMBAf8EBTADAQH/MBoGA1UdEQQTMBGHBH8AAAGCCWxv\n"
                                                 "Y2FsaG9zdDALBgNVHQ8EBAMCAoQwEwYDVR0lBAwwCgYIKwYBBQUHAwEwHQYDVR0O\n"
                                                 "BBYEFLYxIHvK8mJosK+8EFw0l/seKJVbMAoGCCqGSM49BAMCA0gAMEUCIQCaramH\n"
                                                 "DF9GLsnFKIxrM6Y0sSN7BTelCXMZixUoewHvJgIgJktdrl/jKBQsOq7rl5NNUq/B\n"
                                                 "9YmR9+vUQbd8c1q8oF8=\n"
                                                 "-----END CERTIFICATE-----\n"));
    }

    QSslConfiguration vorige_ = QSslConfiguration::defaultConfiguration();
};

} // namespace dv::test
