// The close channel: only the exact command is taken and answered, anything
// else is dropped; a socket left behind is taken over; a second listener
// leaves the channel to the first.

#include "platform/Sluitkanaal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include <atomic>
#include <functional>
#include <thread>

namespace dv::platform {
namespace {

// Runs `client` in another thread while this one runs the events.
template <class T>
T In_Draad(std::function<T()> client)
{
    std::atomic<bool> klaar{false};
    T resultaat{};
    std::thread draad([&] {
        resultaat = client();
        klaar = true;
    });
    QElapsedTimer klok;
    klok.start();
    while (!klaar && klok.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    draad.join();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return resultaat;
}

// Writes `bytes` and returns what came back before the channel closed.
QByteArray Stuur_Ruw(const QByteArray& bytes)
{
    QLocalSocket socket;
    socket.connectToServer(Sluitkanaal_Naam());
    if (!socket.waitForConnected(2000)) return "no connection";
    socket.write(bytes);
    socket.waitForBytesWritten(2000);
    QByteArray antwoord;
    while (socket.waitForReadyRead(1000)) antwoord += socket.readAll();
    return antwoord;
}

TEST(Sluitkanaal, NameComesFromTheCaptionAndTheUserAndLivesInTheRuntimeFolder)
{
    const QString naam = Sluitkanaal_Naam();
    EXPECT_TRUE(naam.startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/DorvaneFOOD-")));
    EXPECT_NE(Sluitkanaal_Naam(QStringLiteral("Other")), naam);
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_TRUE(Sluitkanaal_Naam().startsWith(QStringLiteral("DorvaneFOOD-")));
}

TEST(Sluitkanaal, TakesTheCloseCommandAndAnswersIt)
{
    Sluitkanaal kanaal;
    int gevraagd = 0;
    QObject::connect(&kanaal, &Sluitkanaal::sluitGevraagd, [&] { ++gevraagd; });
    EXPECT_FALSE(Sluitkanaal_Bereikbaar(100));
    ASSERT_TRUE(kanaal.luister());
    EXPECT_TRUE(In_Draad<bool>([] { return Stuur_Sluiten(); }));
    EXPECT_EQ(gevraagd, 1);
    EXPECT_EQ(In_Draad<QByteArray>([] { return Stuur_Ruw("close\r\n"); }), QByteArray("ok\n"));
    EXPECT_EQ(gevraagd, 2);
}

TEST(Sluitkanaal, DropsAnythingButTheCommand)
{
    Sluitkanaal kanaal;
    int gevraagd = 0;
    QObject::connect(&kanaal, &Sluitkanaal::sluitGevraagd, [&] { ++gevraagd; });
    ASSERT_TRUE(kanaal.luister());
    for (const QByteArray& bytes : {QByteArray("CLOSE\n"), QByteArray("close now\n"), QByteArray("quit\n"),
                                    QByteArray(200, 'x'), QByteArray("\n")})
        EXPECT_EQ(In_Draad<QByteArray>([&] { return Stuur_Ruw(bytes); }), QByteArray()) << bytes.left(20).constData();
    EXPECT_EQ(gevraagd, 0);
}

TEST(Sluitkanaal, TakesOverASocketLeftBehindButNotALiveOne)
{
    // The socket file of a program that ended without closing its channel:
    // bound, then closed without being removed.
    const QByteArray pad = QFile::encodeName(Sluitkanaal_Naam());
    ASSERT_TRUE(pad.startsWith('/'));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un adres{};
    adres.sun_family = AF_UNIX;
    ASSERT_LT(size_t(pad.size()), sizeof(adres.sun_path));
    std::memcpy(adres.sun_path, pad.constData(), size_t(pad.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&adres), sizeof(adres)), 0);
    ::close(fd);
    ASSERT_TRUE(QFile::exists(QString::fromLocal8Bit(pad)));

    Sluitkanaal eerste;
    EXPECT_TRUE(eerste.luister());
    Sluitkanaal tweede;
    EXPECT_FALSE(tweede.luister()) << "a live channel is never taken over";
    EXPECT_TRUE(eerste.luistert());
    EXPECT_TRUE(In_Draad<bool>([] { return Sluitkanaal_Bereikbaar(); }));
}

} // namespace
} // namespace dv::platform
