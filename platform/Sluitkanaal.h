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
//
// Every running main program has a channel of its own: the first takes
// channel 0, a second one started beside it channel 1, and so on. Each
// channel is guarded by a lock file beside its socket, held for as long as
// the program listens: taking a channel is one atomic step, and a channel is
// never taken from a live program.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

namespace dv::platform {

// The caption of the main window, after which the channel is named.
inline const QString Sluitkanaal_Titel = QStringLiteral("Dorvane FOOD");

// The most main programs of one user that each have a channel.
inline constexpr int Max_Kanalen = 16;

// The name of channel `nummer` of the main program captioned `titel`, for
// this user: a path inside the user's runtime folder when there is one, else
// a plain name (the system then puts the socket in its temporary folder).
QString Sluitkanaal_Naam(const QString& titel = Sluitkanaal_Titel, int nummer = 0);

// True when a main program of this user listens on a channel.
bool Sluitkanaal_Bereikbaar(int wachtMs = 1000, const QString& titel = Sluitkanaal_Titel);

// What the close command met: how many running main programs of this user
// listen (each was sent the command), and how many of them answered within
// `wachtMs` that they took it. A program that is busy answers later: it takes
// the command as soon as it gets to it.
struct Sluituitkomst {
    int bereikt = 0;
    int genomen = 0;
};

// Sends the close command to every running main program of this user.
// Whether each then closes is up to its user when there are unsaved changes.
Sluituitkomst Stuur_Sluiten_Naar_Alle(int wachtMs = 3000, const QString& titel = Sluitkanaal_Titel);
// The same; true when at least one listens and every one reached took it
// (answered "ok") within `wachtMs`.
bool Stuur_Sluiten(int wachtMs = 3000, const QString& titel = Sluitkanaal_Titel);

// The longest line that can be a command.
inline constexpr qsizetype Max_Opdracht = 64;

// What the bytes received so far on one connection make: no whole line yet,
// the close command ("close" and a line end, CR LF allowed), or anything else.
enum class Opdracht { Onvolledig, Sluiten, Ongeldig };
Opdracht Lees_Opdracht(const QByteArray& ontvangen);

// The main program's end of the channel.
class Sluitkanaal final : public QObject {
    Q_OBJECT
public:
    explicit Sluitkanaal(QObject* parent = nullptr);
    ~Sluitkanaal() override;

    // Starts listening on the first channel that no running main program of
    // this user holds; a socket left behind by a program that ended without
    // closing it is removed and taken over. False when every channel is held
    // or the channel cannot be opened.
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
    std::unique_ptr<QLockFile> slot_;
};

} // namespace dv::platform
