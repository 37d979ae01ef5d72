#pragma once
// A reply that drips: `kop` at once, then `lichaam` one byte at a time, each
// after a pause (the first `druppels` bytes only, when given: the rest then
// goes at once), and the connection closed after the last byte. The drip is
// bounded by what it is given; a client that ends the connection first ends
// it too, and the state says so.

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace dv::test {

struct Druppelstand {
    qsizetype verstuurd = 0; // bytes of `lichaam` sent
    bool afgebroken = false; // the client ended the connection before the last byte
};

inline std::shared_ptr<Druppelstand> Druppel(QTcpSocket& s, const QByteArray& kop, const QByteArray& lichaam,
                                             qsizetype druppels = -1, int pauzeMs = 50)
{
    auto stand = std::make_shared<Druppelstand>();
    if (druppels < 0 || druppels > lichaam.size()) druppels = lichaam.size();
    auto* tik = new QTimer(&s);
    tik->setInterval(pauzeMs);
    const auto afgebroken = [stand, tik] {
        tik->stop();
        stand->afgebroken = true;
    };
    QObject::connect(&s, &QTcpSocket::disconnected, tik, afgebroken);
    QObject::connect(&s, &QTcpSocket::errorOccurred, tik, afgebroken);
    const auto einde = [&s, stand, tik, lichaam] {
        // Sent whole: the close that follows is no longer the client's.
        tik->stop();
        s.disconnect(tik);
        s.write(lichaam.mid(stand->verstuurd));
        stand->verstuurd = lichaam.size();
        s.disconnectFromHost();
    };
    QObject::connect(tik, &QTimer::timeout, &s, [&s, stand, lichaam, druppels, einde] {
        s.write(lichaam.mid(stand->verstuurd, 1));
        if (++stand->verstuurd >= druppels) einde();
    });
    s.write(kop);
    if (druppels == 0) einde();
    else tik->start();
    return stand;
}

// Whether the client ended the drip: its close reaches the server from the
// event loop, so events run until it has (at most `ms`).
inline bool Afgebroken(const Druppelstand& stand, int ms = 10000)
{
    for (QDeadlineTimer grens(ms); !stand.afgebroken && !grens.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return stand.afgebroken;
}

} // namespace dv::test
