#include "Sluitkanaal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace dv::platform {

namespace {
constexpr qsizetype Max_Opdracht = 64;  // longer input is not a command
constexpr int Stille_Verbinding_Ms = 5000; // a client that says nothing is dropped
const QByteArray Opdracht_Sluiten = QByteArrayLiteral("close");
const QByteArray Antwoord_Ok = QByteArrayLiteral("ok\n");

QString Gebruiker_Id()
{
#ifdef Q_OS_UNIX
    return QString::fromLatin1(QByteArray::number(static_cast<qulonglong>(::getuid())));
#else
    QString naam = qEnvironmentVariable("USERNAME");
    QString schoon;
    for (QChar c : naam)
        if (c.isLetterOrNumber()) schoon += c;
    return schoon;
#endif
}
} // namespace

QString Sluitkanaal_Naam(const QString& titel)
{
    QString basis;
    for (QChar c : titel)
        if (c.isLetterOrNumber() && c.unicode() < 0x80) basis += c;
    basis += QStringLiteral("-") + Gebruiker_Id();
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir()) {
        const QString pad = QDir(runtime).filePath(basis + QStringLiteral(".sock"));
        // A socket path must fit the system's address (108 bytes on Linux).
        if (QFile::encodeName(pad).size() < 100) return pad;
    }
    return basis;
}

bool Sluitkanaal_Bereikbaar(int wachtMs, const QString& titel)
{
    QLocalSocket socket;
    socket.connectToServer(Sluitkanaal_Naam(titel));
    const bool verbonden = socket.waitForConnected(wachtMs);
    if (verbonden) socket.disconnectFromServer();
    return verbonden;
}

bool Stuur_Sluiten(int wachtMs, const QString& titel)
{
    QLocalSocket socket;
    socket.connectToServer(Sluitkanaal_Naam(titel));
    if (!socket.waitForConnected(wachtMs)) return false;
    socket.write(Opdracht_Sluiten + '\n');
    if (!socket.waitForBytesWritten(wachtMs)) return false;
    QByteArray antwoord;
    while (antwoord.size() < Antwoord_Ok.size()) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(wachtMs)) break;
        antwoord += socket.read(Antwoord_Ok.size() - antwoord.size());
    }
    socket.disconnectFromServer();
    return antwoord == Antwoord_Ok;
}

Sluitkanaal::Sluitkanaal(QObject* parent) : QObject(parent), server_(new QLocalServer(this))
{
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &Sluitkanaal::nieuweVerbinding);
}

Sluitkanaal::~Sluitkanaal() { server_->close(); }

bool Sluitkanaal::luister(const QString& titel)
{
    const QString naam = Sluitkanaal_Naam(titel);
    // Someone answers: another main program of this user has the channel.
    // (Listening would move its socket aside, so ask first.)
    if (Sluitkanaal_Bereikbaar(200, titel)) return false;
    // Nobody answers: whatever lies at the name was left behind.
    QLocalServer::removeServer(naam);
    return server_->listen(naam);
}

bool Sluitkanaal::luistert() const { return server_->isListening(); }

QString Sluitkanaal::naam() const { return server_->fullServerName(); }

void Sluitkanaal::nieuweVerbinding()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { lees(socket); });
        QTimer::singleShot(Stille_Verbinding_Ms, socket, [socket] { socket->abort(); });
        if (socket->bytesAvailable() > 0) lees(socket);
    }
}

void Sluitkanaal::lees(QLocalSocket* socket)
{
    // The bytes received so far are kept on the socket itself.
    static constexpr const char* Buffer = "dv_sluitkanaal_buffer";
    QByteArray ontvangen = socket->property(Buffer).toByteArray();
    ontvangen += socket->read(Max_Opdracht + 1 - ontvangen.size());
    const qsizetype einde = ontvangen.indexOf('\n');
    if (einde < 0) {
        if (ontvangen.size() > Max_Opdracht) socket->abort();
        else socket->setProperty(Buffer, ontvangen);
        return;
    }
    QByteArray opdracht = ontvangen.left(einde);
    if (opdracht.endsWith('\r')) opdracht.chop(1);
    if (opdracht != Opdracht_Sluiten) {
        socket->abort();
        return;
    }
    socket->write(Antwoord_Ok);
    socket->flush();
    socket->disconnectFromServer();
    // The close runs once this handler has returned, so that a question box
    // of the close does not hold up the answer.
    QTimer::singleShot(0, this, &Sluitkanaal::sluitGevraagd);
}

} // namespace dv::platform
