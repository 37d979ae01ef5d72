#include "Sluitkanaal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>

#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace dv::platform {

namespace {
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

QString Sluitkanaal_Naam(const QString& titel, int nummer)
{
    QString basis;
    for (QChar c : titel)
        if (c.isLetterOrNumber() && c.unicode() < 0x80) basis += c;
    basis += QStringLiteral("-") + Gebruiker_Id();
    if (nummer > 0) basis += u'-' + QString::number(nummer);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir()) {
        const QString pad = QDir(runtime).filePath(basis + QStringLiteral(".sock"));
        // A socket path must fit the system's address (108 bytes on Linux).
        if (QFile::encodeName(pad).size() < 100) return pad;
    }
    return basis;
}

namespace {
// The lock file that guards the channel `naam`: beside the socket, or in the
// folder where the system puts a socket with a plain name.
QString Slotpad(const QString& naam)
{
    const QString pad = QDir::isAbsolutePath(naam) ? naam : QDir(QDir::tempPath()).filePath(naam);
    return pad + QStringLiteral(".lock");
}

bool Bereik(const QString& naam, int wachtMs)
{
    QLocalSocket socket;
    socket.connectToServer(naam);
    const bool verbonden = socket.waitForConnected(wachtMs);
    if (verbonden) socket.disconnectFromServer();
    return verbonden;
}

// 1: the program took the command; 0: it did not answer "ok"; -1: nobody
// listens at `naam`.
int Stuur_Sluiten_Naar(const QString& naam, int wachtMs)
{
    QLocalSocket socket;
    socket.connectToServer(naam);
    if (!socket.waitForConnected(wachtMs)) return -1;
    socket.write(Opdracht_Sluiten + '\n');
    if (!socket.waitForBytesWritten(wachtMs)) return 0;
    QByteArray antwoord;
    while (antwoord.size() < Antwoord_Ok.size()) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(wachtMs)) break;
        antwoord += socket.read(Antwoord_Ok.size() - antwoord.size());
    }
    socket.disconnectFromServer();
    return antwoord == Antwoord_Ok ? 1 : 0;
}
} // namespace

bool Sluitkanaal_Bereikbaar(int wachtMs, const QString& titel)
{
    for (int n = 0; n < Max_Kanalen; ++n)
        if (Bereik(Sluitkanaal_Naam(titel, n), wachtMs)) return true;
    return false;
}

Sluituitkomst Stuur_Sluiten_Naar_Alle(int wachtMs, const QString& titel)
{
    Sluituitkomst uitkomst;
    for (int n = 0; n < Max_Kanalen; ++n) {
        const int antwoord = Stuur_Sluiten_Naar(Sluitkanaal_Naam(titel, n), wachtMs);
        if (antwoord < 0) continue;
        ++uitkomst.bereikt;
        if (antwoord == 1) ++uitkomst.genomen;
    }
    return uitkomst;
}

bool Stuur_Sluiten(int wachtMs, const QString& titel)
{
    const Sluituitkomst uitkomst = Stuur_Sluiten_Naar_Alle(wachtMs, titel);
    return uitkomst.bereikt > 0 && uitkomst.genomen == uitkomst.bereikt;
}

Sluitkanaal::Sluitkanaal(QObject* parent) : QObject(parent), server_(new QLocalServer(this))
{
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &Sluitkanaal::nieuweVerbinding);
}

Sluitkanaal::~Sluitkanaal()
{
    // The socket goes before its lock: whoever takes the lock next finds no
    // live socket to remove.
    server_->close();
    slot_.reset();
}

bool Sluitkanaal::luister(const QString& titel)
{
    if (server_->isListening()) return true;
    // The first channel whose lock this program gets is its own. The lock is
    // held for as long as the program listens, so a live channel is never
    // taken; a lock of a program that has ended is stale and is taken over.
    for (int n = 0; n < Max_Kanalen; ++n) {
        const QString naam = Sluitkanaal_Naam(titel, n);
        auto slot = std::make_unique<QLockFile>(Slotpad(naam));
        slot->setStaleLockTime(0); // stale only when its program has ended
        if (!slot->tryLock(0)) continue;
        // Whatever lies at the name was left behind by a program that ended.
        QLocalServer::removeServer(naam);
        if (!server_->listen(naam)) return false;
        slot_ = std::move(slot);
        return true;
    }
    return false;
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

Opdracht Lees_Opdracht(const QByteArray& ontvangen)
{
    const qsizetype einde = ontvangen.indexOf('\n');
    if (einde < 0) return ontvangen.size() > Max_Opdracht ? Opdracht::Ongeldig : Opdracht::Onvolledig;
    if (einde > Max_Opdracht) return Opdracht::Ongeldig;
    QByteArray opdracht = ontvangen.left(einde);
    if (opdracht.endsWith('\r')) opdracht.chop(1);
    return opdracht == Opdracht_Sluiten ? Opdracht::Sluiten : Opdracht::Ongeldig;
}

void Sluitkanaal::lees(QLocalSocket* socket)
{
    // The bytes received so far are kept on the socket itself.
    static constexpr const char* Buffer = "dv_sluitkanaal_buffer";
    QByteArray ontvangen = socket->property(Buffer).toByteArray();
    ontvangen += socket->read(Max_Opdracht + 1 - ontvangen.size());
    switch (Lees_Opdracht(ontvangen)) {
    case Opdracht::Onvolledig: socket->setProperty(Buffer, ontvangen); return;
    case Opdracht::Ongeldig: socket->abort(); return;
    case Opdracht::Sluiten: break;
    }
    socket->write(Antwoord_Ok);
    socket->flush();
    socket->disconnectFromServer();
    // The close runs once this handler has returned, so that a question box
    // of the close does not hold up the answer.
    QTimer::singleShot(0, this, &Sluitkanaal::sluitGevraagd);
}

} // namespace dv::platform
