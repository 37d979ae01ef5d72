#include "Http.h"

#include "Codec1252.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace dv::platform {

namespace {
QString geheel(qint64 waarde)
{
    char buffer[24];
    const auto [einde, ec] = std::to_chars(buffer, buffer + sizeof buffer, waarde);
    return ec == std::errc() ? QString::fromLatin1(buffer, einde - buffer) : QString();
}

QString teGroot(qint64 max)
{
    return QStringLiteral("The reply is larger than ") + geheel(max) + QStringLiteral(" bytes");
}
} // namespace

namespace {

// A plain HTTP/1.1 exchange over one TCP connection, in this thread, behind
// the QNetworkReply interface. Qt's own HTTP engine runs in a thread of its
// own and keeps reading a reply whose headers never end, without a limit and
// without noticing an abort, so plain http requests go through here: the
// headers have a limit, and abort() stops the exchange at once.
//
// The exchange may end inside one of the socket's own signals (the peer or a
// proxy closed or reset the connection, a bad reply). The socket is then no
// longer heard at once, so nothing it still brings reaches the reply, and it
// is aborted from the event loop once that signal has returned. The queued
// abort is a precaution, not the mend of a crash seen: abort() deletes the
// socket's engine and emits the socket's own signals at once, under Qt's code
// that is still running for the signal. Qt 6.4's engines touch nothing of
// themselves after they notify (a proxy's tunnel notifies from queued calls),
// so an abort right there works today; Qt does not promise it.
class Eenvoudig_Antwoord final : public QNetworkReply {
public:
    static constexpr qsizetype Max_Kop = 64 * 1024;

    Eenvoudig_Antwoord(const QNetworkRequest& verzoek, HttpMethode methode, QObject* ouder)
        : QNetworkReply(ouder), head_(methode == HttpMethode::Head), socket_(new QTcpSocket(this))
    {
        setRequest(verzoek);
        setUrl(verzoek.url());
        setOperation(head_ ? QNetworkAccessManager::HeadOperation : QNetworkAccessManager::GetOperation);
        QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        // Like Qt's transfer time-out: the request fails when nothing moves
        // for that long, connecting included.
        if (const int ms = verzoek.transferTimeout(); ms > 0) {
            stilte_ = new QTimer(this);
            stilte_->setSingleShot(true);
            stilte_->setTimerType(Qt::PreciseTimer);
            stilte_->setInterval(ms);
            connect(stilte_, &QTimer::timeout, this,
                    [this] { mislukt(TimeoutError, QStringLiteral("Operation timed out")); });
            stilte_->start();
        }
        connect(socket_, &QTcpSocket::connected, this, [this] {
            beweging();
            stuurVerzoek();
        });
        connect(socket_, &QTcpSocket::readyRead, this, [this] {
            beweging();
            ontvang();
        });
        connect(socket_, &QTcpSocket::disconnected, this, [this] { gesloten(); });
        connect(socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError fout) {
            if (fout == QAbstractSocket::RemoteHostClosedError) gesloten();
            else socketFout(fout);
        });
        const QUrl& adres = verzoek.url();
        // Started from the event loop, so that every signal reaches the
        // caller's connections.
        QMetaObject::invokeMethod(
            this,
            [this, host = adres.host(), poort = adres.port(80)] {
                if (!klaar_) socket_->connectToHost(host, quint16(poort));
            },
            Qt::QueuedConnection);
    }

    void abort() override
    {
        if (klaar_) return;
        mislukt(OperationCanceledError, QStringLiteral("Operation canceled"));
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return lichaam_.size() + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 max) override
    {
        const qint64 n = std::min<qint64>(max, lichaam_.size());
        std::memcpy(data, lichaam_.constData(), size_t(n));
        lichaam_.remove(0, n);
        if (n == 0 && klaar_) return -1;
        return n;
    }

private:
    enum class Fase { Kop, Lichaam, Klaar };

    // Ends the connection: its signals are no longer heard from now on, and
    // it is closed from the event loop (this may run inside one of them).
    void sluitVerbinding()
    {
        if (stilte_) stilte_->stop();
        socket_->disconnect(this);
        QMetaObject::invokeMethod(socket_, [s = socket_] { s->abort(); }, Qt::QueuedConnection);
    }

    void beweging()
    {
        if (stilte_) stilte_->start();
    }

    void stuurVerzoek()
    {
        const QUrl& adres = url();
        QByteArray pad = adres.path(QUrl::FullyEncoded).toLatin1();
        if (pad.isEmpty()) pad = "/";
        if (adres.hasQuery()) pad += '?' + adres.query(QUrl::FullyEncoded).toLatin1();
        QByteArray host = adres.host(QUrl::FullyEncoded).toLatin1();
        if (host.contains(':')) host = '[' + host + ']'; // an IPv6 address
        if (adres.port() != -1 && adres.port() != 80) host += ':' + QByteArray::number(adres.port());
        QByteArray tekst = (head_ ? "HEAD " : "GET ") + pad + " HTTP/1.1\r\nHost: " + host + "\r\n";
        const QByteArray agent = request().header(QNetworkRequest::UserAgentHeader).toString().toLatin1();
        if (!agent.isEmpty()) tekst += "User-Agent: " + agent + "\r\n";
        tekst += "Accept-Encoding: identity\r\nConnection: close\r\n\r\n";
        socket_->write(tekst);
    }

    void ontvang()
    {
        if (klaar_) return;
        binnen_ += socket_->readAll();
        verwerk();
    }

    void verwerk()
    {
        if (fase_ == Fase::Kop) {
            qsizetype einde = binnen_.indexOf("\r\n\r\n");
            qsizetype lengte = 4;
            const qsizetype lf = binnen_.indexOf("\n\n");
            if (lf >= 0 && (einde < 0 || lf < einde)) einde = lf, lengte = 2;
            if (einde < 0) {
                if (binnen_.size() > Max_Kop)
                    mislukt(ProtocolFailure, QStringLiteral("The reply's headers are larger than ") +
                                                 QString::number(Max_Kop) + QStringLiteral(" bytes"));
                return;
            }
            if (einde > Max_Kop) {
                mislukt(ProtocolFailure, QStringLiteral("The reply's headers are larger than ") +
                                             QString::number(Max_Kop) + QStringLiteral(" bytes"));
                return;
            }
            const QByteArray kop = binnen_.left(einde);
            binnen_.remove(0, einde + lengte);
            if (!leesKop(kop)) return;
            fase_ = Fase::Lichaam;
            QPointer<Eenvoudig_Antwoord> zelf(this);
            emit metaDataChanged();
            if (!zelf || klaar_) return;
            if (head_ || status_ == 204 || status_ == 304 || (status_ >= 100 && status_ < 200) || resterend_ == 0) {
                rond_af();
                return;
            }
        }
        if (fase_ != Fase::Lichaam) return;
        if (chunked_) {
            verwerkChunks();
            return;
        }
        QByteArray stuk = binnen_;
        binnen_.clear();
        if (resterend_ >= 0 && stuk.size() > resterend_) stuk.truncate(resterend_);
        if (resterend_ >= 0) resterend_ -= stuk.size();
        geef(stuk);
        if (!klaar_ && resterend_ == 0) rond_af();
    }

    // Transfer-Encoding: chunked; trailers are skipped.
    void verwerkChunks()
    {
        for (;;) {
            if (chunkRest_ > 0) {
                const qsizetype n = std::min<qsizetype>(chunkRest_, binnen_.size());
                const QByteArray stuk = binnen_.left(n);
                binnen_.remove(0, n);
                chunkRest_ -= n;
                if (!geef(stuk)) return;
                if (chunkRest_ > 0) return;
                chunkRest_ = -2; // the CR LF after the data
            }
            const qsizetype regel = binnen_.indexOf('\n');
            if (regel < 0) {
                if (binnen_.size() > 1024) mislukt(ProtocolFailure, QStringLiteral("Bad chunk in the reply"));
                return;
            }
            const QByteArray tekst = binnen_.left(regel).trimmed();
            binnen_.remove(0, regel + 1);
            if (chunkRest_ == -2) {
                chunkRest_ = 0;
                if (!tekst.isEmpty()) {
                    mislukt(ProtocolFailure, QStringLiteral("Bad chunk in the reply"));
                    return;
                }
                continue;
            }
            if (chunkRest_ == -1) { // trailers up to an empty line
                if (tekst.isEmpty()) {
                    rond_af();
                    return;
                }
                continue;
            }
            bool ok = false;
            const qlonglong grootte = tekst.split(';').first().trimmed().toLongLong(&ok, 16);
            if (!ok || grootte < 0) {
                mislukt(ProtocolFailure, QStringLiteral("Bad chunk in the reply"));
                return;
            }
            chunkRest_ = grootte == 0 ? -1 : grootte;
        }
    }

    // Takes the status line and the headers; false after a failure.
    bool leesKop(const QByteArray& kop)
    {
        QList<QByteArray> regels = kop.split('\n');
        for (QByteArray& r : regels)
            if (r.endsWith('\r')) r.chop(1);
        const QByteArray statusregel = regels.value(0);
        const QList<QByteArray> delen = statusregel.split(' ');
        bool ok = false;
        const int status = delen.value(1).toInt(&ok);
        if (!statusregel.startsWith("HTTP/1.") || !ok || status < 100 || status > 999) {
            mislukt(ProtocolFailure, QStringLiteral("The server's reply is not HTTP"));
            return false;
        }
        status_ = status;
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
        const qsizetype reden = statusregel.indexOf(' ', statusregel.indexOf(' ') + 1);
        setAttribute(QNetworkRequest::HttpReasonPhraseAttribute,
                     reden < 0 ? QString() : QString::fromLatin1(statusregel.mid(reden + 1)));
        for (qsizetype i = 1; i < regels.size(); ++i) {
            const qsizetype dubbelepunt = regels[i].indexOf(':');
            if (dubbelepunt <= 0) continue;
            const QByteArray naam = regels[i].left(dubbelepunt).trimmed();
            const QByteArray waarde = regels[i].mid(dubbelepunt + 1).trimmed();
            setRawHeader(naam, waarde);
            if (naam.compare("Content-Length", Qt::CaseInsensitive) == 0) {
                const qlonglong lengte = waarde.toLongLong(&ok);
                if (ok && lengte >= 0) resterend_ = lengte;
            } else if (naam.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0 &&
                       waarde.toLower().contains("chunked")) {
                chunked_ = true;
            }
        }
        if (chunked_) resterend_ = -1;
        return true;
    }

    // Hands a piece of the body to the reader; false once the reply ended.
    bool geef(const QByteArray& stuk)
    {
        if (stuk.isEmpty()) return !klaar_;
        lichaam_ += stuk;
        QPointer<Eenvoudig_Antwoord> zelf(this);
        emit readyRead();
        return zelf && !klaar_;
    }

    void gesloten()
    {
        if (klaar_) return;
        if (fase_ == Fase::Lichaam && !chunked_ && resterend_ < 0) {
            rond_af(); // the body ends with the connection
            return;
        }
        mislukt(RemoteHostClosedError, QStringLiteral("Connection closed before the whole reply arrived"));
    }

    void socketFout(QAbstractSocket::SocketError fout)
    {
        if (klaar_) return;
        NetworkError code = UnknownNetworkError;
        switch (fout) {
        case QAbstractSocket::ConnectionRefusedError: code = ConnectionRefusedError; break;
        case QAbstractSocket::HostNotFoundError: code = HostNotFoundError; break;
        case QAbstractSocket::SocketTimeoutError: code = TimeoutError; break;
        default: break;
        }
        mislukt(code, socket_->errorString());
    }

    void rond_af()
    {
        if (klaar_) return;
        klaar_ = true;
        fase_ = Fase::Klaar;
        sluitVerbinding();
        setFinished(true);
        emit finished();
    }

    void mislukt(NetworkError code, const QString& omschrijving)
    {
        if (klaar_) return;
        klaar_ = true;
        fase_ = Fase::Klaar;
        sluitVerbinding();
        setError(code, omschrijving);
        setFinished(true);
        QPointer<Eenvoudig_Antwoord> zelf(this);
        emit errorOccurred(code);
        if (zelf) emit finished();
    }

    bool head_;
    QTcpSocket* socket_;
    QTimer* stilte_ = nullptr;
    QByteArray binnen_;  // received, not yet taken
    QByteArray lichaam_; // body not yet read by the caller
    Fase fase_ = Fase::Kop;
    int status_ = 0;
    qint64 resterend_ = -1; // body bytes still to come; -1: up to the end of the connection
    bool chunked_ = false;
    qint64 chunkRest_ = 0;  // data bytes left of the current chunk; -1 trailers; -2 the CR LF after the data
    bool klaar_ = false;
};

} // namespace

HttpClient::HttpClient(QObject* ouder)
    : QObject(ouder), net_(new QNetworkAccessManager(this)), termijn_(new QTimer(this))
{
    termijn_->setSingleShot(true);
    termijn_->setTimerType(Qt::PreciseTimer);
    connect(termijn_, &QTimer::timeout, this, &HttpClient::termijnVerstreken);
}

HttpClient::~HttpClient()
{
    losmaken();
    // A reply that is still there may be in the middle of a signal of its
    // own (a handler of this client's signals deletes the client): the
    // manager and its replies go later, from the event loop.
    if (!net_->findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly).isEmpty()) {
        net_->setParent(nullptr);
        net_->deleteLater();
    }
}

void HttpClient::Execute(const QUrl& adres, HttpMethode methode)
{
    Cancel();
    ++verzoek_;
    sprongen_ = 0;
    // The deadline holds for the whole request, its redirections included.
    if (termijnMs_ > 0) termijn_->start(termijnMs_);
    else termijn_->stop();
    Begin(adres, methode);
}

void HttpClient::Begin(const QUrl& adres, HttpMethode methode)
{
    lichaam_.clear();
    ontvangen_ = 0;
    leesPositie_ = 0;
    fout_.clear();
    status_ = 0;
    koppen_.clear();
    ontvangenGemeld_ = false;
    methode_ = methode;

    QNetworkRequest verzoek(adres);
    verzoek.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Dorvane FOOD"));
    if (timeoutMs_ > 0) verzoek.setTransferTimeout(timeoutMs_);
    if (ongecomprimeerd_) verzoek.setRawHeader("Accept-Encoding", "identity");
    // Every reply belongs to the manager, as Qt's own replies do, and never
    // to the client: a client ended by a handler of its own request must not
    // take the reply and its socket with it while they are still emitting.
    if (adres.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0) {
        reply_ = new Eenvoudig_Antwoord(verzoek, methode, net_);
    } else {
        if (omleidingToets_)
            verzoek.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
        // Qt's engine follows the redirections left of our own limit; past
        // them the request fails.
        verzoek.setMaximumRedirectsAllowed(Max_Sprongen - sprongen_);
        reply_ = methode == HttpMethode::Head ? net_->head(verzoek) : net_->get(verzoek);
    }
    reply_->setReadBufferSize(0);
    if (omleidingToets_) {
        connect(reply_, &QNetworkReply::redirected, this, [this](const QUrl& naar) {
            if (!reply_) return;
            if (omleidingToets_(reply_->url().resolved(naar))) emit reply_->redirectAllowed();
            else mislukt(QStringLiteral("Redirection refused: ") + naar.toDisplayString());
        });
    }
    connect(reply_, &QNetworkReply::metaDataChanged, this, &HttpClient::koppenBinnen);
    connect(reply_, &QNetworkReply::readyRead, this, &HttpClient::ontvang);
    connect(reply_, &QNetworkReply::finished, this, &HttpClient::klaar);
}

void HttpClient::losmaken()
{
    if (!reply_) return;
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void HttpClient::Cancel()
{
    if (!StillExecuting()) return;
    termijn_->stop();
    losmaken();
    teMelden_ = false;
    ++verzoek_; // what is still to be reported of it is not
    emit beeindigd();
}

void HttpClient::eindig(HttpStaat staat)
{
    termijn_->stop();
    losmaken();
    teMelden_ = true;
    meldLater(staat);
}

void HttpClient::meldLater(HttpStaat staat)
{
    // From the event loop: the connection's signal that brought the news has
    // returned by then, and the connection is closed, so a handler may open
    // a box (a wait of its own) or end the client.
    QMetaObject::invokeMethod(
        this,
        [this, nummer = verzoek_, staat] {
            if (nummer != verzoek_) return; // cancelled, or another request since
            const bool einde = staat == HttpStaat::Fout || staat == HttpStaat::Antwoord_Compleet;
            if (einde) {
                if (!teMelden_) return;
                teMelden_ = false;
            }
            QPointer<HttpClient> zelf(this);
            emit staatGewijzigd(staat);
            if (einde && zelf) emit beeindigd();
        },
        Qt::QueuedConnection);
}

QString HttpClient::GetHeader(const QByteArray& naam) const
{
    for (const auto& [sleutel, waarde] : koppen_)
        if (sleutel.compare(naam, Qt::CaseInsensitive) == 0) return QString::fromLatin1(waarde);
    return {};
}

QString HttpClient::GetChunk(int tekens) { return van1252(GetChunkBytes(tekens)); }

QByteArray HttpClient::GetChunkBytes(int bytes)
{
    if (bytes <= 0 || leesPositie_ >= lichaam_.size()) return {};
    const QByteArray stuk = lichaam_.mid(leesPositie_, bytes);
    leesPositie_ += stuk.size();
    return stuk;
}

void HttpClient::koppenBinnen()
{
    if (!reply_) return;
    koppen_ = reply_->rawHeaderPairs();
    status_ = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant lengte = reply_->header(QNetworkRequest::ContentLengthHeader);
    if (methode_ == HttpMethode::Get && lengte.isValid() && lengte.toLongLong() > maxGrootte_)
        mislukt(teGroot(maxGrootte_));
}

void HttpClient::ontvang()
{
    if (!reply_) return;
    if (!neem(reply_->readAll())) return;
    if (!ontvangenGemeld_) {
        ontvangenGemeld_ = true;
        meldLater(HttpStaat::Antwoord_Ontvangen);
    }
}

bool HttpClient::neem(const QByteArray& bytes)
{
    if (bytes.isEmpty()) return true;
    if (ontvangen_ + bytes.size() > maxGrootte_) {
        mislukt(teGroot(maxGrootte_));
        return false;
    }
    ontvangen_ += bytes.size();
    // Only the body of a successful reply is handed on; that of a
    // redirection or an error is held (and never read as the download).
    if (ontvanger_ && status_ >= 200 && status_ <= 299) {
        QPointer<HttpClient> zelf(this);
        const bool genomen = ontvanger_(bytes);
        if (!zelf || !reply_) return false;
        if (!genomen) {
            mislukt(QStringLiteral("The received data could not be stored"));
            return false;
        }
        return true;
    }
    lichaam_ += bytes;
    return true;
}

void HttpClient::klaar()
{
    if (!reply_) return;
    koppen_ = reply_->rawHeaderPairs();
    status_ = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply_->error() != QNetworkReply::NoError) {
        mislukt(reply_->errorString());
        return;
    }
    // A redirection that is not followed, and any other 3xx, is a failure,
    // never a reply.
    if (status_ >= 300 && status_ <= 399) {
        volgOmleiding();
        return;
    }
    if (status_ >= 400) {
        mislukt(statusTekst());
        return;
    }
    if (!neem(reply_->readAll())) return;
    eindig(HttpStaat::Antwoord_Compleet);
}

void HttpClient::volgOmleiding()
{
    if (status_ != 301 && status_ != 302 && status_ != 303 && status_ != 307 && status_ != 308) {
        mislukt(statusTekst());
        return;
    }
    const QByteArray locatie = reply_->rawHeader("Location").trimmed();
    if (locatie.isEmpty()) {
        mislukt(QStringLiteral("Redirection without an address (") + statusTekst() + u')');
        return;
    }
    const QUrl volgende = reply_->url().resolved(QUrl::fromEncoded(locatie));
    const QString schema = volgende.scheme().toLower();
    // Qt's engine has followed every redirection it follows by the time
    // its reply ends; a plain http request follows one itself (to http or
    // https).
    if (!dynamic_cast<Eenvoudig_Antwoord*>(reply_) || !volgende.isValid()) {
        mislukt(QStringLiteral("Redirection not followed: ") + volgende.toDisplayString());
        return;
    }
    if (schema != u"http" && schema != u"https") {
        mislukt(QStringLiteral("Redirection to a scheme other than http or https: ") + volgende.toDisplayString());
        return;
    }
    if (volgende.host().isEmpty()) {
        mislukt(QStringLiteral("Redirection to an address without a host: ") + volgende.toDisplayString());
        return;
    }
    if (sprongen_ >= Max_Sprongen) {
        mislukt(QStringLiteral("Too many redirections"));
        return;
    }
    if (omleidingToets_ && !omleidingToets_(volgende)) {
        mislukt(QStringLiteral("Redirection refused: ") + volgende.toDisplayString());
        return;
    }
    // The method stays: a GET stays a GET, and a HEAD stays a HEAD, on a
    // 303 too (only a request with a body becomes a GET there, and this
    // client sends none).
    losmaken();
    ++sprongen_;
    Begin(volgende, methode_);
}

QString HttpClient::statusTekst() const
{
    const QString reden = reply_ ? reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString() : QString();
    return QStringLiteral("HTTP ") + geheel(status_) + (reden.isEmpty() ? QString() : u' ' + reden);
}

void HttpClient::termijnVerstreken()
{
    if (!reply_) return;
    const int ms = termijn_->interval();
    const QString tijd = ms % 1000 == 0 ? geheel(ms / 1000) + (ms == 1000 ? QStringLiteral(" second")
                                                                          : QStringLiteral(" seconds"))
                                        : geheel(ms) + QStringLiteral(" ms");
    mislukt(QStringLiteral("The reply took longer than ") + tijd);
}

void HttpClient::mislukt(const QString& omschrijving)
{
    if (!reply_) return;
    fout_ = omschrijving.isEmpty() ? QStringLiteral("Unknown error") : omschrijving;
    eindig(HttpStaat::Fout);
}

bool HttpClient::Wacht()
{
    if (!StillExecuting()) return true;
    if (!QCoreApplication::instance()) return false;
    QPointer<HttpClient> zelf(this);
    QEventLoop lus;
    connect(this, &HttpClient::beeindigd, &lus, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &lus, &QEventLoop::quit);
    lus.exec();
    return zelf && !zelf->StillExecuting();
}

std::function<bool()>& internetVerbinding()
{
    static std::function<bool()> functie = [] {
        const auto interfaces = QNetworkInterface::allInterfaces();
        for (const QNetworkInterface& i : interfaces) {
            const auto vlaggen = i.flags();
            if (vlaggen.testFlag(QNetworkInterface::IsUp) && vlaggen.testFlag(QNetworkInterface::IsRunning) &&
                !vlaggen.testFlag(QNetworkInterface::IsLoopBack))
                return true;
        }
        return false;
    };
    return functie;
}

} // namespace dv::platform
