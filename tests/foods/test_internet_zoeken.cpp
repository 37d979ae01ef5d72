// The internet food search of the food lists window against a scripted HTTP
// server on 127.0.0.1: the exact request, the records of the reply, the
// messages of a failed or empty search (also a reply cut short or a tunnel
// refused behind a proxy, with the real message boxes), the search counter,
// and closing the window or the program while the search waits.

#include "tests/shell/ShellTest.h"
#include "tests/support/Lijstenomgeving.h"

#include "core/DV_data.h"
#include "core/Mappen.h"
#include "core/Schermindeling.h"
#include "core/Settings.h"
#include "core/Sleeptekst.h"
#include "foods/DV_tb_lijsten.h"
#include "foods/Registreer.h"
#include "platform/Codec1252.h"
#include "tests/support/Druppel.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/ScriptedMeldingen.h"
#include "tests/support/Testproxy.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest/QTest>
#include <QTimer>

#include <functional>

namespace dv {
namespace {

using platform::Icoon;
using test::Regel;

// Records the target of every request and answers it as the test says.
class Testserver {
public:
    Testserver()
    {
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                auto verzoek = std::make_shared<QByteArray>();
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, verzoek] {
                    *verzoek += s->readAll();
                    const qsizetype einde = verzoek->indexOf("\r\n\r\n");
                    if (einde < 0 || verzoek->isEmpty()) return;
                    doelen.push_back(verzoek->left(verzoek->indexOf("\r\n")).split(' ').value(1));
                    verzoek->clear();
                    if (antwoord) antwoord(*s);
                });
            }
        });
    }
    QString Zoek_Adres() const
    {
        return QStringLiteral("http://127.0.0.1:") + QString::number(server_.serverPort()) +
               QStringLiteral("/modules/dvzoek.php");
    }

    // Answers with `lichaam` and closes the connection.
    void Geef(const QByteArray& lichaam, const QByteArray& status = "200 OK")
    {
        antwoord = [=](QTcpSocket& s) {
            s.write("HTTP/1.1 " + status + "\r\nContent-Type: text/html\r\nContent-Length: " +
                    QByteArray::number(lichaam.size()) + "\r\nConnection: close\r\n\r\n" + lichaam);
            s.disconnectFromHost();
        };
    }

    std::vector<QByteArray> doelen;
    std::function<void(QTcpSocket&)> antwoord;

private:
    QTcpServer server_;
};

QByteArray R(const char* naam) { return platform::naar1252(Regel({naam, "1 cup", "200", "10", "2", "1", "1", "1", "1", "0", "0", ""})); }
const QByteArray Einde = "\xBC";

class ZoekTest : public testing::Test {
protected:
    void SetUp() override
    {
        test::Lijsten_Omgeving(gebied);
        DV_data.Default_list.clear();
        DV_data.Custom_list.clear();
        DV_data.Favorites_list.clear();
        Settings[SettingsLid::Internet_Zoeken] = QStringLiteral("1");
        Settings[SettingsLid::Opdrachten] = QStringLiteral("41");
        Zoek_URL = server.Zoek_Adres();
        Zoek_Timeout_Ms = 60 * 1000;
        vensters().toon(VensterId::Lijsten);
        v = dynamic_cast<DV_tb_lijsten*>(vensters().lijsten());
        ASSERT_NE(v, nullptr);
        v->Toolbar_ButtonClick(DV_tb_lijsten::Internet);
        box = v->findChild<QLineEdit*>(QStringLiteral("txt_internet"));
        view = v->View(DV_tb_lijsten::Internet);
    }

    void TearDown() override
    {
        vensters().sluit(VensterId::Lijsten);
        Kindvenster::Zet_Werkgebied(nullptr);
        Schermindeling_Herstellen();
        Zoek_Timeout_Ms = 60 * 1000;
    }

    void Zoek(const QString& tekst)
    {
        box->setText(tekst);
        v->Zoek_Op_Internet();
    }
    QString Paneel2() const { return v->findChild<QLabel*>(QStringLiteral("StatusBar_2"))->text(); }
    QStringList Kolom(int kolom) const
    {
        QStringList cellen;
        for (int r = 0; r < view->topLevelItemCount(); ++r) cellen << view->topLevelItem(r)->text(kolom);
        return cellen;
    }
    // The search box is empty, enabled and in an entry box's colour again,
    // not the grey of the window.
    void Zoekvak_Vrij() const
    {
        EXPECT_TRUE(box->text().isEmpty());
        EXPECT_TRUE(box->isEnabled());
        EXPECT_EQ(box->palette().color(QPalette::Base), QApplication::palette(box).color(QPalette::Base));
        EXPECT_NE(box->palette().color(QPalette::Base), v->palette().color(QPalette::Window));
    }

    QMdiArea gebied;
    test::FakeCore core;
    Testserver server;
    DV_tb_lijsten* v = nullptr;
    QLineEdit* box = nullptr;
    QTreeWidget* view = nullptr;
};

TEST_F(ZoekTest, RecordsOfTheReplyBecomeRowsAndTheSearchIsCounted)
{
    server.Geef(R("Soep") + Einde + R("Brood") + Einde + R("Half"));
    Zoek(QStringLiteral("soep"));
    ASSERT_EQ(server.doelen.size(), 1u);
    EXPECT_EQ(server.doelen[0], "/modules/dvzoek.php?item=soep");
    EXPECT_EQ(v->temp_internet, (QStringList{platform::van1252(R("Soep")), platform::van1252(R("Brood"))}));
    EXPECT_EQ(Kolom(0), (QStringList{"2", "1"})); // sorted by name
    EXPECT_EQ(Kolom(1), (QStringList{"Brood", "Soep"}));
    EXPECT_EQ(Paneel2(), QStringLiteral("2 Food items found on internet"));
    EXPECT_EQ(Settings[SettingsLid::Opdrachten], QStringLiteral("42"));
    Zoekvak_Vrij();
}

TEST_F(ZoekTest, TheSearchTextIsPercentEncodedFromItsWindows1252Bytes)
{
    server.Geef(Einde);
    const struct {
        const char* tekst;
        const char* doel;
    } gevallen[] = {
        {"Appel123", "/modules/dvzoek.php?item=Appel123"},
        {"mac & cheese", "/modules/dvzoek.php?item=mac%20%26%20cheese"},
        {"crème brûlée", "/modules/dvzoek.php?item=cr%E8me%20br%FBl%E9e"},
        {"a=b?c/d+e%f#g", "/modules/dvzoek.php?item=a%3Db%3Fc%2Fd%2Be%25f%23g"},
        {"-_.~", "/modules/dvzoek.php?item=-_.~"},
        {"", "/modules/dvzoek.php?item="},
    };
    for (const auto& g : gevallen) {
        server.doelen.clear();
        Zoek(QString::fromUtf8(g.tekst));
        ASSERT_EQ(server.doelen.size(), 1u) << g.tekst;
        EXPECT_EQ(server.doelen[0], QByteArray(g.doel));
    }
}

// Each record of a reply passes the check of a record dropped from another
// program, since from the internet view it goes on to the meals, their
// totals and the day file: the fields of a food record, a name, values that
// are strict numbers within the bound (an empty one reads 0, as the totals
// read it), nothing a food record does not hold. A record that fails is left
// out; the rest are listed in reply order and drag on to a meal whole.
TEST_F(ZoekTest, EachRecordOfTheReplyPassesTheCheckOfADropFromAnotherProgram)
{
    // A record of the good item whose field `veld` is `waarde`.
    const auto met = [](int veld, const char* waarde) {
        QStringList velden = Velden(platform::van1252(R("Apple")));
        velden[veld] = QString::fromLatin1(waarde);
        return platform::naar1252(velden.join(Veld_Einde) + Veld_Einde);
    };
    struct Geval {
        const char* wat;
        QByteArray record;
        bool getoond;
    };
    const Geval gevallen[] = {
        {"a food record", R("Apple"), true},
        {"a food record with its database file", R("Pear") + "Fruits.dat\xBD", true},
        {"empty kJ and kcal, 0 to the totals",
         platform::naar1252(Regel({"Water", "glass", "250", "", "", "0", "0", "0", "0", "0", "0", ""})), true},
        {"values at the bound, either separator",
         platform::naar1252(Regel({"Bound", "1 cup", "1e10", "-1e10", "0,000001", "1", "1", "1", "1", "0", "0", ""})),
         true},
        {"remarks of a line each", met(Veld::Opmerkingen, "2x Bread\r\n1x Butter\r\n"), true},
        {"hexadecimal grams", met(Veld::Gram, "0x10"), false},
        {"nan kJ", met(Veld::Kj, "nan"), false},
        {"inf kcal", met(Veld::Kcal, "inf"), false},
        {"a word for protein", met(Veld::Protein, "abc"), false},
        {"a number with a word after it", met(Veld::Carbs, "15 g"), false},
        {"a nameless record of one field", "\xBD", false},
        {"a nameless record of one value", "12\xBD", false},
        {"a name alone", "Apple\xBD", false},
        {"no name", met(Veld::Product, "  "), false},
        {"an empty piece", "", false},
        {"eleven fields", R("Apple").left(R("Apple").size() - 1), false},
        {"fourteen fields", R("Pear") + "Fruits.dat\xBDmore\xBD", false},
        {"a rest after the last field", R("Apple") + "rest", false},
        {"grams past the bound", met(Veld::Gram, "10000000001"), false},
        {"kJ past the bound", met(Veld::Kj, "-10000000001"), false},
        {"kcal past the bound", met(Veld::Kcal, "1.9e36"), false},
        {"protein past the bound", met(Veld::Protein, "3e38"), false},
        {"fat(u) past the bound", met(Veld::FatU, "10000000001"), false},
        {"fat(s) past the bound", met(Veld::FatS, "10000000001"), false},
        {"carbohydrates past the bound", met(Veld::Carbs, "10000000001"), false},
        {"sodium past the bound", met(Veld::Sodium, "10000000001"), false},
        {"grams below the smallest magnitude", met(Veld::Gram, "1e-320"), false},
        {"18 significant digits", met(Veld::Kj, "1234567890.12345678"), false},
        {"a control character in the name", met(Veld::Product, "Ap\x01ple"), false},
        {"a tab in the unit", met(Veld::Eenheid, "1\tcup"), false},
        {"a line break in the name", met(Veld::Product, "Ap\r\nple"), false},
        {"a record separator in the remarks", met(Veld::Opmerkingen, "a\xBE" "b"), false},
        {"901 characters", met(Veld::Opmerkingen, QByteArray(901 - R("Apple").size(), 'r').constData()), false},
    };
    QByteArray antwoord;
    QStringList verwacht;
    for (const Geval& g : gevallen) {
        antwoord += g.record + Einde;
        if (g.getoond) verwacht << platform::van1252(g.record);
    }
    server.Geef(antwoord);
    Zoek(QStringLiteral("x"));
    EXPECT_EQ(v->temp_internet.join(u'\n').toStdString(), verwacht.join(u'\n').toStdString());
    for (const Geval& g : gevallen)
        EXPECT_EQ(v->temp_internet.contains(platform::van1252(g.record)), g.getoond) << g.wat;
    EXPECT_EQ(view->topLevelItemCount(), verwacht.size());
    EXPECT_EQ(Paneel2(), QString::number(verwacht.size()) + QStringLiteral(" Food items found on internet"));

    // Dragged to a meal together, the records listed are taken whole, as a
    // drop from another program is.
    for (int r = 0; r < view->topLevelItemCount(); ++r) view->topLevelItem(r)->setSelected(true);
    const std::optional<QString> sleep = v->Sleep_Tekst_Maken(DV_tb_lijsten::Internet);
    ASSERT_TRUE(sleep && sleep->startsWith(QStringLiteral("add-")));
    const std::optional<QStringList> genomen = Sleepregels(QStringView(*sleep).mid(4));
    ASSERT_TRUE(genomen);
    EXPECT_EQ(genomen->size(), verwacht.size());

    // A reply of pieces none of which is a record: nothing is listed.
    server.Geef(Einde + Einde + met(Veld::Sodium, "nan") + Einde);
    Zoek(QStringLiteral("x"));
    EXPECT_TRUE(v->temp_internet.isEmpty());
    EXPECT_EQ(view->topLevelItemCount(), 0);
    EXPECT_EQ(Paneel2(), QStringLiteral("0 Food items found on internet"));
}

TEST_F(ZoekTest, AReplyOfSeveralHundredRecordsGivesOneRowEach)
{
    QByteArray lichaam;
    for (int i = 0; i < 600; ++i) lichaam += R(("Item " + std::to_string(i)).c_str()) + Einde;
    ASSERT_GT(lichaam.size(), 20000);
    server.Geef(lichaam);
    Zoek(QStringLiteral("item"));
    EXPECT_EQ(view->topLevelItemCount(), 600);
}

TEST_F(ZoekTest, AReplyWithoutRecordsSaysSoAndLeavesTheViewEmpty)
{
    // First fill the view, so that the empty search is seen to clear it.
    server.Geef(R("Soep") + Einde);
    Zoek(QStringLiteral("soep"));
    ASSERT_EQ(view->topLevelItemCount(), 1);
    for (const QByteArray& lichaam : {QByteArray(), QByteArray("<html>Not here</html>")}) {
        server.Geef(lichaam);
        test::ScriptedMeldingen meldingen;
        meldingen.verwacht();
        Zoek(QStringLiteral("zuurkool"));
        ASSERT_EQ(meldingen.boxen().size(), 1u);
        EXPECT_EQ(meldingen.boxen()[0].icoon, Icoon::Informatie);
        EXPECT_EQ(meldingen.boxen()[0].tekst,
                  QStringLiteral("Dorvane FOOD did not find any results for your search 'zuurkool'\r\nPlease enter "
                                 "another search."));
        EXPECT_EQ(view->topLevelItemCount(), 0);
        EXPECT_EQ(view->columnCount(), 0);
        EXPECT_TRUE(v->temp_internet.isEmpty());
        EXPECT_EQ(Paneel2(), QStringLiteral("0 food items available"));
        Zoekvak_Vrij();
    }
    EXPECT_EQ(Settings[SettingsLid::Opdrachten], QStringLiteral("44"));
}

// A long paste into the search box keeps what the box takes, and the box
// without results quotes a text too wide for its line cut with "...".
TEST_F(ZoekTest, ALongPasteIsCutToTheBoxAndItsQuoteToALine)
{
    server.Geef(QByteArray());
    QApplication::clipboard()->setText(QString(1 << 20, u'W'));
    box->setFocus();
    QKeyEvent plak(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(box, &plak);
    EXPECT_EQ(box->text(), QString(50, u'W'));
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht();
    v->Zoek_Op_Internet();
    ASSERT_EQ(server.doelen.size(), 1u);
    EXPECT_EQ(server.doelen[0], "/modules/dvzoek.php?item=" + QByteArray(50, 'W'));
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    const QString tekst = meldingen.boxen()[0].tekst;
    const QString voor = QStringLiteral("Dorvane FOOD did not find any results for your search '");
    ASSERT_TRUE(tekst.startsWith(voor)) << tekst.toStdString();
    const QString aanhaling = tekst.mid(voor.size()).section(u'\'', 0, 0);
    EXPECT_TRUE(aanhaling.startsWith(u"WWW") && aanhaling.endsWith(u"W...")) << aanhaling.toStdString();
    EXPECT_LE(QFontMetrics(QApplication::font()).horizontalAdvance(aanhaling), 400);
    EXPECT_TRUE(tekst.endsWith(QStringLiteral("'\r\nPlease enter another search.")));
}

TEST_F(ZoekTest, AFailedRequestShowsTheErrorThenNoResultsAndIsCounted)
{
    const QByteArray groot(int(Max_Zoekantwoord) + 1, 'a');
    // A reply that drips, a byte every 50 ms, ends at the request's deadline
    // while the server still has bytes to send.
    std::vector<std::shared_ptr<test::Druppelstand>> druppels;
    const std::function<void(QTcpSocket&)> fouten[] = {
        [](QTcpSocket& s) { s.write("HTTP/1.1 500 Internal Server Error\r\nContent-Length: 5\r\n\r\n\xBC\xBC\xBC\xBC\xBC"); },
        [](QTcpSocket& s) { s.abort(); },                          // dropped connection
        [](QTcpSocket&) {},                                        // no answer
        [&](QTcpSocket& s) {                                       // larger than allowed, length unannounced
            s.write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + groot);
            s.disconnectFromHost();
        },
        [](QTcpSocket& s) { s.write("HTTP/1.1 200 OK\r\nContent-Length: 5000000\r\n\r\n\xBC"); }, // announced too large
        [](QTcpSocket& s) { // a redirection to itself, every time
            s.write("HTTP/1.1 301 Moved Permanently\r\nLocation: /modules/dvzoek.php\r\nContent-Length: 0\r\n\r\n");
        },
        [&](QTcpSocket& s) { // a record that drips
            const QByteArray lichaam = R("Soep") + Einde;
            druppels.push_back(test::Druppel(
                s, "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(lichaam.size()) + "\r\n\r\n", lichaam));
        },
        [&](QTcpSocket& s) { // a redirection whose body drips
            druppels.push_back(test::Druppel(
                s, "HTTP/1.1 302 Found\r\nLocation: /modules/dvzoek.php\r\nContent-Length: 60\r\n\r\n",
                QByteArray(60, 'x')));
        },
    };
    Zoek_Timeout_Ms = 1000;
    Settings[SettingsLid::Opdrachten].clear();
    int geval = 0;
    for (const auto& fout : fouten) {
        server.antwoord = fout;
        test::ScriptedMeldingen meldingen;
        meldingen.verwacht().verwacht();
        Zoek(QStringLiteral("soep"));
        ASSERT_EQ(meldingen.boxen().size(), 2u) << geval;
        EXPECT_EQ(meldingen.boxen()[0].icoon, Icoon::Kritiek);
        EXPECT_EQ(meldingen.boxen()[0].titel, QStringLiteral("Error #F11-4"));
        EXPECT_EQ(meldingen.boxen()[0].tekst,
                  QStringLiteral("An error occured while searching the internet.\r\nPlease check your internet "
                                 "connection and try again."));
        EXPECT_EQ(meldingen.boxen()[1].icoon, Icoon::Informatie);
        EXPECT_TRUE(v->temp_internet.isEmpty()) << geval;
        EXPECT_TRUE(DV_data.txt_internetzoekdata.isEmpty());
        Zoekvak_Vrij();
        ++geval;
        EXPECT_EQ(Settings[SettingsLid::Opdrachten], QString::number(geval));
    }
    ASSERT_EQ(druppels.size(), 2u);
    for (const auto& druppel : druppels) EXPECT_TRUE(test::Afgebroken(*druppel)) << "the drip ended by itself";
}

// Behind a proxy, a connection that ends before the whole reply, or a tunnel
// the proxy refuses: the real error box opens once (its wait runs whatever
// the connection still had on its way), then the box of no results, and the
// window is as after any failed search.
class Afgebroken : public ZoekTest, public testing::WithParamInterface<test::Verloop> {};

TEST_P(Afgebroken, ThroughAProxyShowsTheErrorBoxOnce)
{
    test::Testproxy proxy;
    proxy.verloop = GetParam();
    proxy.Gebruik();
    Zoek_URL = QStringLiteral("http://zoek.example/modules/dvzoek.php");
    test::Echte_Boxen boxen;
    test::Boxsluiter sluiter;
    Zoek(QStringLiteral("soep"));
    ASSERT_EQ(boxen.teksten.size(), 2);
    EXPECT_EQ(boxen.teksten[0], QStringLiteral("An error occured while searching the internet.\r\nPlease check your "
                                               "internet connection and try again."));
    EXPECT_TRUE(
        boxen.teksten[1].startsWith(QStringLiteral("Dorvane FOOD did not find any results for your search 'soep'")));
    EXPECT_EQ(proxy.tunnels, std::vector<QByteArray>{"CONNECT zoek.example:80 HTTP/1.1"});
    EXPECT_TRUE(v->temp_internet.isEmpty());
    EXPECT_EQ(Settings[SettingsLid::Opdrachten], QStringLiteral("42"));
    Zoekvak_Vrij();
}

INSTANTIATE_TEST_SUITE_P(Zoeken, Afgebroken, testing::ValuesIn(test::Alle_Verlopen()),
                         test::Verloopnaam);

TEST_F(ZoekTest, EnterSearchesWhileTheBoxIsGreyAndTheWindowStaysUsable)
{
    bool bekeken = false;
    server.antwoord = [&](QTcpSocket& s) {
        // Inside the wait: the box is locked and grey, the status says so,
        // and the rest of the window still answers.
        EXPECT_TRUE(v->Zoekt_Op_Internet());
        EXPECT_FALSE(box->isEnabled());
        EXPECT_EQ(box->palette().color(QPalette::Disabled, QPalette::Base), QColor(224, 224, 224));
        EXPECT_EQ(Paneel2(), QStringLiteral("Searching on internet ..."));
        v->Toolbar_ButtonClick(DV_tb_lijsten::Eigen);
        v->Toolbar_ButtonClick(DV_tb_lijsten::Internet);
        bekeken = true;
        s.write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(R("Soep").size() + 1) + "\r\n\r\n" +
                R("Soep") + Einde);
    };
    box->setText(QStringLiteral("soep"));
    QTest::keyClick(box, Qt::Key_Return);
    QDeadlineTimer grens(10000);
    while (!(bekeken && !v->Zoekt_Op_Internet()) && !grens.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(bekeken);
    EXPECT_EQ(view->topLevelItemCount(), 1);
    Zoekvak_Vrij();
}

TEST_F(ZoekTest, ClosingTheWindowOrTheProgramDuringTheWaitStoresNothing)
{
    Zoek_Timeout_Ms = 0;
    // The window closed while the server holds its answer back.
    server.antwoord = [&](QTcpSocket&) { QTimer::singleShot(0, [] { vensters().sluit(VensterId::Lijsten); }); };
    QPointer<DV_tb_lijsten> venster(v);
    Zoek(QStringLiteral("soep"));
    EXPECT_EQ(vensters().lijsten(), nullptr);
    EXPECT_TRUE(DV_data.txt_internetzoekdata.isEmpty());
    EXPECT_EQ(Settings[SettingsLid::Opdrachten], QStringLiteral("41"));
    if (venster) {
        EXPECT_FALSE(venster->Zoekt_Op_Internet());
    }

    // The program ending while the search waits.
    vensters().toon(VensterId::Lijsten);
    v = dynamic_cast<DV_tb_lijsten*>(vensters().lijsten());
    ASSERT_NE(v, nullptr);
    box = v->findChild<QLineEdit*>(QStringLiteral("txt_internet"));
    server.antwoord = [&](QTcpSocket&) { QTimer::singleShot(0, [] { QCoreApplication::exit(0); }); };
    Zoek(QStringLiteral("soep"));
    EXPECT_FALSE(v->Zoekt_Op_Internet());
    EXPECT_TRUE(v->temp_internet.isEmpty());
    EXPECT_EQ(Settings[SettingsLid::Opdrachten], QStringLiteral("41"));

    // The program's end leaves every later wait of this test program ending
    // at once; a main loop run to its end clears it for the tests after.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

} // namespace
} // namespace dv
