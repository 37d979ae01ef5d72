#include "Http.h"

#include "Codec1252.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <charconv>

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

HttpClient::HttpClient(QObject* ouder) : QObject(ouder), net_(new QNetworkAccessManager(this)) {}

HttpClient::~HttpClient() { losmaken(); }

void HttpClient::Execute(const QUrl& adres, HttpMethode methode)
{
    Cancel();
    lichaam_.clear();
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
    if (omleidingToets_)
        verzoek.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    reply_ = methode == HttpMethode::Head ? net_->head(verzoek) : net_->get(verzoek);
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
    if (!reply_) return;
    losmaken();
    emit beeindigd();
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
    const qint64 beschikbaar = reply_->bytesAvailable();
    if (lichaam_.size() + beschikbaar > maxGrootte_) {
        mislukt(teGroot(maxGrootte_));
        return;
    }
    lichaam_ += reply_->readAll();
    if (!ontvangenGemeld_) {
        ontvangenGemeld_ = true;
        emit staatGewijzigd(HttpStaat::Antwoord_Ontvangen);
    }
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
    if (status_ >= 400) {
        const QString reden = reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        mislukt(QStringLiteral("HTTP ") + geheel(status_) + (reden.isEmpty() ? QString() : u' ' + reden));
        return;
    }
    if (lichaam_.size() + reply_->bytesAvailable() > maxGrootte_) {
        mislukt(teGroot(maxGrootte_));
        return;
    }
    lichaam_ += reply_->readAll();
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    reply->disconnect(this);
    reply->deleteLater();

    QPointer<HttpClient> zelf(this);
    emit staatGewijzigd(HttpStaat::Antwoord_Compleet);
    if (zelf) emit beeindigd();
}

void HttpClient::mislukt(const QString& omschrijving)
{
    fout_ = omschrijving.isEmpty() ? QStringLiteral("Unknown error") : omschrijving;
    losmaken();
    QPointer<HttpClient> zelf(this);
    emit staatGewijzigd(HttpStaat::Fout);
    if (zelf) emit beeindigd();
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
