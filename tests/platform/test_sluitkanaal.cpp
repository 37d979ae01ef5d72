// The close channel: only the exact command is taken and answered, anything
// else is dropped; a socket or lock left behind is taken over; every running
// program has a channel of its own, also when two start together, and the
// updater reaches them all.

#include "platform/Sluitkanaal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSysInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include <array>
#include <atomic>
#include <latch>
#include <memory>
#include <functional>
#include <thread>

namespace dv::platform {
namespace {

// As long as a program on a busy machine may take to answer: waits end
// sooner, on the answer or the end of the connection.
constexpr int Lang_Ms = 60000;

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
    while (!klaar && klok.elapsed() < 120000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    draad.join();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return resultaat;
}

// Writes `bytes` and returns what came back before the channel closed.
QByteArray Stuur_Ruw(const QByteArray& bytes)
{
    QLocalSocket socket;
    socket.connectToServer(Sluitkanaal_Naam());
    if (!socket.waitForConnected(Lang_Ms)) return "no connection";
    socket.write(bytes);
    socket.waitForBytesWritten(Lang_Ms);
    QByteArray antwoord;
    // The program closes the channel after its answer, or at once.
    while (socket.waitForReadyRead(Lang_Ms)) antwoord += socket.readAll();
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
    EXPECT_TRUE(In_Draad<bool>([] { return Stuur_Sluiten(Lang_Ms); }));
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

    // And the lock file of a program that ended: its number is free.
    QProcess klaar;
    klaar.start(QStringLiteral("true"), {});
    ASSERT_TRUE(klaar.waitForFinished(Lang_Ms));
    const qint64 dood = klaar.processId() > 0 ? klaar.processId() : 999999;
    {
        QFile slot(Sluitkanaal_Naam() + QStringLiteral(".lock"));
        ASSERT_TRUE(slot.open(QIODevice::WriteOnly));
        slot.write(QByteArray::number(dood) + "\nDorvane Food\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }

    Sluitkanaal eerste;
    EXPECT_TRUE(eerste.luister());
    EXPECT_EQ(eerste.naam(), Sluitkanaal_Naam());
    Sluitkanaal tweede;
    EXPECT_TRUE(tweede.luister()) << "a second program has a channel of its own";
    EXPECT_EQ(tweede.naam(), Sluitkanaal_Naam(Sluitkanaal_Titel, 1));
    EXPECT_TRUE(eerste.luistert()) << "a live channel is never taken over";
    EXPECT_TRUE(In_Draad<bool>([] { return Sluitkanaal_Bereikbaar(); }));
}

TEST(Sluitkanaal, TheUpdaterReachesEveryRunningProgram)
{
    std::array<std::unique_ptr<Sluitkanaal>, 3> kanalen;
    std::array<int, 3> gevraagd{};
    for (int i = 0; i < 3; ++i) {
        kanalen[i] = std::make_unique<Sluitkanaal>();
        QObject::connect(kanalen[i].get(), &Sluitkanaal::sluitGevraagd, [&gevraagd, i] { ++gevraagd[i]; });
        ASSERT_TRUE(kanalen[i]->luister());
    }
    // The first one has ended: the others are still reached.
    kanalen[0].reset();
    EXPECT_TRUE(In_Draad<bool>([] { return Stuur_Sluiten(Lang_Ms); }));
    EXPECT_EQ(gevraagd[1], 1);
    EXPECT_EQ(gevraagd[2], 1);
    // A new program takes the free channel again.
    Sluitkanaal nieuw;
    ASSERT_TRUE(nieuw.luister());
    EXPECT_EQ(nieuw.naam(), Sluitkanaal_Naam());
}

TEST(Sluitkanaal, ProgramsStartedTogetherEachGetAChannelOfTheirOwn)
{
    for (int proef = 0; proef < 20; ++proef) {
        std::latch start(2);
        std::latch beide(2);
        std::array<bool, 2> luistert{};
        std::array<QString, 2> namen;
        std::array<std::unique_ptr<QThread>, 2> draden;
        for (int i = 0; i < 2; ++i) {
            draden[i].reset(QThread::create([&, i] {
                Sluitkanaal kanaal;
                start.arrive_and_wait();
                luistert[i] = kanaal.luister();
                namen[i] = kanaal.naam();
                beide.arrive_and_wait(); // both listen at the same time
            }));
            draden[i]->start();
        }
        for (auto& draad : draden) ASSERT_TRUE(draad->wait(10000));
        EXPECT_TRUE(luistert[0] && luistert[1]) << "trial " << proef;
        EXPECT_NE(namen[0], namen[1]) << "trial " << proef;
    }
}

TEST(Sluitkanaal, CommandIsOneShortLine)
{
    struct Geval {
        QByteArray ontvangen;
        Opdracht opdracht;
    };
    const Geval gevallen[] = {
        {"", Opdracht::Onvolledig},         {"clo", Opdracht::Onvolledig},
        {"close", Opdracht::Onvolledig},    {"close\n", Opdracht::Sluiten},
        {"close\r\n", Opdracht::Sluiten},   {"close\nrest", Opdracht::Sluiten},
        {"close\r\r\n", Opdracht::Ongeldig}, {"CLOSE\n", Opdracht::Ongeldig},
        {" close\n", Opdracht::Ongeldig},   {"\n", Opdracht::Ongeldig},
        {QByteArray(64, 'x'), Opdracht::Onvolledig}, {QByteArray(65, 'x'), Opdracht::Ongeldig},
        {QByteArray(70, 'x') + "\n", Opdracht::Ongeldig},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(Lees_Opdracht(g.ontvangen), g.opdracht) << g.ontvangen.constData();
}

} // namespace
} // namespace dv::platform
