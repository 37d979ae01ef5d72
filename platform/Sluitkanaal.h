#pragma once
// The close channel between the updater and the running main program. The
// main program listens on a local socket whose name is made from its caption
// and the user's id; only the same user can reach it. The channel takes one
// command, "close", which the main program handles exactly as a user's close
// (asking first when the open day has unsaved changes).
//
// Protocol: the client connects and writes "close\n"; the main program
// answers "ok\n" once it has taken the command, then closes the connection
// and starts its close. Anything else is dropped without an answer.

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace dv::platform {

// The caption of the main window, after which the channel is named.
inline const QString Sluitkanaal_Titel = QStringLiteral("Dorvane FOOD");

// The name of the channel of the main program captioned `titel`, for this
// user: a path inside the user's runtime folder when there is one, else a
// plain name (the system then puts the socket in its temporary folder).
QString Sluitkanaal_Naam(const QString& titel = Sluitkanaal_Titel);

// True when a main program of this user listens on the channel.
bool Sluitkanaal_Bereikbaar(int wachtMs = 1000, const QString& titel = Sluitkanaal_Titel);

// Sends the close command; true when the main program took it (answered
// "ok"). Whether it then closes is up to its user when there are unsaved
// changes.
bool Stuur_Sluiten(int wachtMs = 3000, const QString& titel = Sluitkanaal_Titel);

// The main program's end of the channel.
class Sluitkanaal final : public QObject {
    Q_OBJECT
public:
    explicit Sluitkanaal(QObject* parent = nullptr);
    ~Sluitkanaal() override;

    // Starts listening. False when another main program of this user already
    // listens, or the channel cannot be opened; a socket left behind by a
    // program that ended without closing it is removed and taken over.
    bool luister(const QString& titel = Sluitkanaal_Titel);
    bool luistert() const;
    QString naam() const;

signals:
    // The close command arrived (emitted after the answer has been sent).
    void sluitGevraagd();

private:
    void nieuweVerbinding();
    void lees(QLocalSocket* socket);

    QLocalServer* server_;
};

} // namespace dv::platform
