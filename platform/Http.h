#pragma once
// The HTTP client of the program: one request at a time, with the state
// codes of the state-change notification, "still executing", cancel, the
// description of the last error, response headers and the body read in pieces.
// Plain http requests run over a socket of our own in this thread (headers of
// at most 64 KiB, chunked bodies, up to ten redirections; a cancel stops the
// exchange at once); https requests go through QNetworkAccessManager.
//
// A request ends in exactly one of three ways: the state Fout (11), the state
// Antwoord_Compleet (12), or Cancel (which reports no state). `beeindigd` is
// emitted after each of them, so that a wait can end on it. Every state is
// reported from the event loop, after the connection's own signal that
// brought it has returned, and an end once the connection is closed: never
// from inside a socket's or a network reply's signal, so that a handler may
// open a message box (a wait of its own) whatever the peer or a proxy did.
// The request counts as executing until its end is reported; a Cancel before
// that ends it without a state. An HTTP status of 400 and above is a failed
// request (Fout), not a reply, and so is a body larger than the limit (64 KiB
// unless set otherwise): the body is never held beyond it. So is a
// redirection that is not followed (past the tenth, to a scheme other than
// http or https, without a host, without an address, refused) and any other
// 3xx status. A redirection keeps the method: a HEAD stays a HEAD, on a 303
// too. A HEAD request has no body; its "Content-Length" may announce any size.
//
// A request may have two time limits: one for silence (nothing moves for that
// long) and a deadline for the whole request, redirections included, which
// also ends a reply that keeps arriving a byte at a time. Either ends the
// request as failed (Fout) with its reason.
//
// Waits are a local QEventLoop that lets window events run; there is no busy
// loop. Signals may be handled by code that destroys the client; the client
// touches nothing of itself after such an emit. Only a receiver set with
// `zetOntvanger` runs inside the connection's signals: it stores, it never
// opens a box or waits.

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace dv::platform {

// The states of the notification, numbered as the program's callers know them.
enum class HttpStaat : int {
    Geen = 0,
    Host_Zoeken = 1,
    Host_Gevonden = 2,
    Verbinden = 3,
    Verbonden = 4,
    Verzoek_Versturen = 5,
    Verzoek_Verstuurd = 6,
    Antwoord_Ontvangen = 7,  // the first bytes of the reply have arrived
    Antwoord_Binnen = 8,
    Verbreken = 9,
    Verbroken = 10,
    Fout = 11,               // the request failed; ResponseInfo() tells why
    Antwoord_Compleet = 12,  // the whole reply has arrived
};

enum class HttpMethode { Get, Head };

class HttpClient final : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 Standaard_Max_Grootte = 64 * 1024;

    explicit HttpClient(QObject* ouder = nullptr);
    ~HttpClient() override;

    // Starts a request and returns at once; a request that still runs is
    // cancelled first. The end is reported through `staatGewijzigd`.
    void Execute(const QUrl& adres, HttpMethode methode = HttpMethode::Get);
    // True from Execute until the request's end has been reported (failed or
    // completed) or it was cancelled.
    bool StillExecuting() const { return reply_ != nullptr || teMelden_; }
    // Ends a running request without a state; nothing happens when none runs.
    // What was received stays readable.
    void Cancel();
    // The description of the last failure; "" when the last request did not fail.
    QString ResponseInfo() const { return fout_; }
    // The HTTP status of the last reply (0 when there was none).
    int HttpStatus() const { return status_; }
    // A header of the last reply ("" when it has none); the name is matched
    // without regard to case.
    QString GetHeader(const QByteArray& naam) const;

    // The next piece of the body, from where the previous piece ended: at most
    // `tekens` characters read as Windows-1252 text (one byte a character),
    // or at most `bytes` bytes. An empty result means the body is used up.
    QString GetChunk(int tekens);
    QByteArray GetChunkBytes(int bytes);

    // The largest body accepted.
    void zetMaxGrootte(qint64 bytes) { maxGrootte_ = bytes; }
    // When set, the body of a successful reply (status 2xx) goes to
    // `ontvanger` piece by piece as it arrives and is not held (GetChunk
    // then reads nothing); the largest body still holds. A false return
    // fails the request. Unset, the body is held for GetChunk.
    void zetOntvanger(std::function<bool(QByteArrayView)> ontvanger) { ontvanger_ = std::move(ontvanger); }
    qint64 maxGrootte() const { return maxGrootte_; }

    // Settings of the requests that follow. A request fails when nothing
    // moves for `ms` milliseconds, connecting included (0: no time-out).
    void zetTimeout(int ms) { timeoutMs_ = ms; }
    // A request fails when it has not ended `ms` milliseconds after Execute,
    // however steadily its bytes arrive (0: no deadline).
    void zetTermijn(int ms) { termijnMs_ = ms; }
    // Asks for the body as it is stored ("Accept-Encoding: identity"): no
    // compressed transfer, so that the body's size is the announced size.
    void zetOngecomprimeerd(bool aan) { ongecomprimeerd_ = aan; }
    // When set, a redirection is followed only to an address it accepts; any
    // other fails the request. Unset, Qt's own rule holds (never from https
    // to http).
    void zetOmleidingToets(std::function<bool(const QUrl&)> toets) { omleidingToets_ = std::move(toets); }

    // Waits, letting window events run, until the request has ended. False
    // when the wait was broken off before that (the program is quitting).
    bool Wacht();

signals:
    void staatGewijzigd(dv::platform::HttpStaat staat);
    void beeindigd();

private:
    static constexpr int Max_Sprongen = 10; // redirections followed
    void Begin(const QUrl& adres, HttpMethode methode);
    void ontvang();
    // Takes the next bytes of the body: to the receiver or into the body
    // held; false when the request failed on them.
    bool neem(const QByteArray& bytes);
    void koppenBinnen();
    void klaar();
    // Follows the redirection of the reply that ended, or fails the request
    // when it is not followed.
    void volgOmleiding();
    // "HTTP", the reply's status and its reason.
    QString statusTekst() const;
    // Ends the running request as failed with `omschrijving`.
    void mislukt(const QString& omschrijving);
    // The deadline has passed.
    void termijnVerstreken();
    // Lets go of the connection and reports `staat` (11 or 12) from the event loop.
    void eindig(HttpStaat staat);
    // Reports `staat` of the running request from the event loop, unless
    // the request is cancelled or another has begun by then.
    void meldLater(HttpStaat staat);
    void losmaken();

    QNetworkAccessManager* net_ = nullptr;
    QNetworkReply* reply_ = nullptr;
    QByteArray lichaam_;
    qint64 ontvangen_ = 0; // body bytes received, held or handed on
    qsizetype leesPositie_ = 0;
    QString fout_;
    int status_ = 0;
    QList<QPair<QByteArray, QByteArray>> koppen_;
    qint64 maxGrootte_ = Standaard_Max_Grootte;
    HttpMethode methode_ = HttpMethode::Get;
    bool ontvangenGemeld_ = false;
    int timeoutMs_ = 0;
    int termijnMs_ = 0;
    QTimer* termijn_ = nullptr; // the running request's deadline
    bool ongecomprimeerd_ = false;
    std::function<bool(const QUrl&)> omleidingToets_;
    std::function<bool(QByteArrayView)> ontvanger_;
    int sprongen_ = 0;
    quint64 verzoek_ = 0;   // counts the requests and cancels
    bool teMelden_ = false; // ended, its end not reported yet
};

// Whether the computer has a network connection at all (the check before a
// request is sent). The default looks for a network interface other than the
// loopback that is up and running. Tests assign it.
std::function<bool()>& internetVerbinding();

} // namespace dv::platform
