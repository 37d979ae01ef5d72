// A save into an own list or favourites file that is a few bytes under its
// limit: every command that adds to the list fails with the writer's report,
// and that report is all the user sees. The file stays byte for byte, the
// list in memory (and the window's view of it) is what the file holds, no box
// says saved, nothing goes to the food item service, and a dialog keeps what
// the user typed. Through the real windows: the lists window, the new food
// item dialog and the details window.

#include "tests/shell/ShellTest.h"
#include "tests/support/Lijstenomgeving.h"

#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Fout.h"
#include "core/Gebruikersbestanden.h"
#include "core/Mappen.h"
#include "core/Schermindeling.h"
#include "core/Settings.h"
#include "foods/DV_foodpopup.h"
#include "foods/DV_tb_lijsten.h"
#include "foods/Registreer.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/Invoerroutes.h"
#include "tests/support/ScriptedMeldingen.h"
#include "tests/support/Toevoegserver.h"
#include "tests/support/Vollelijst.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <functional>
#include <map>

namespace dv {
namespace {

using test::Regel;

const QString Standaard = Regel({"Pear", "1 piece", "180", "200", "48", "1", "1", "1", "10", "0", "1", ""}) +
                          QStringLiteral("Fruit.dat") + Veld_Einde;

class VolleLijstTest : public testing::Test {
public:
    void SetUp() override
    {
        test::Lijsten_Omgeving(gebied);
        test::Lijsten_Van_Jan(server.basis(), Standaard);
    }

    void TearDown() override
    {
        vensters().sluit(VensterId::Lijsten);
        Kindvenster::Zet_Werkgebied(nullptr);
        Schermindeling_Herstellen();
        Gebruiker.clear();
    }

    static QString map() { return Gebruikers_Map + QStringLiteral("Jan/Databases/"); }

    // Every file of the user's lists folder with its bytes.
    static std::map<QString, QByteArray> Bestanden()
    {
        std::map<QString, QByteArray> uit;
        for (const QString& naam : QDir(map()).entryList(QDir::Files | QDir::Hidden)) {
            QFile f(map() + naam);
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << naam.toStdString();
            uit[naam] = f.readAll();
        }
        return uit;
    }

    static DV_tb_lijsten& Lijsten(int weergave) { return test::Toon_Lijsten(weergave); }
    static void Kies(QTreeWidget* view, const QString& naam) { test::Kies_Rij(view, naam); }

    template <class T = QLineEdit>
    static T* K(QWidget& v, const QString& naam)
    {
        T* w = v.findChild<T*>(naam);
        EXPECT_NE(w, nullptr) << naam.toStdString();
        return w;
    }

    // The new food item dialog: a new item typed in and added.
    static void Nieuw_Item(QWidget& v)
    {
        test::Vul_Nieuw_Item(v);
        K<QPushButton>(v, QStringLiteral("cmd_opslaan"))->click();
        EXPECT_TRUE(v.isVisible());
        EXPECT_EQ(K(v, QStringLiteral("txt_dNaam"))->text(), QStringLiteral("Appeltaart")) << "the typing stays";
        EXPECT_EQ(K(v, QStringLiteral("txt_s(0)"))->text(), QStringLiteral("400"));
    }

    QMdiArea gebied;
    test::FakeCore core;
    test::Testserver server;
};

// {new item without and with the internet box, the details window's save of
// a standard item and of a renamed own item, a record dropped on the own
// list, the favourites' add} with the list file 5 bytes under its limit.
TEST_F(VolleLijstTest, AFailedSaveShowsOnlyTheReportAndChangesNothing)
{
    struct Geval {
        const char* wat;
        const char* code; // the writer that fails
        std::function<void(VolleLijstTest&)> actie;
    };
    const Geval gevallen[] = {
        {"new item without internet", "#FF1-5",
         [](VolleLijstTest& t) {
             Settings[SettingsLid::Internet_Toevoegen] = QStringLiteral("0");
             t.Lijsten(DV_tb_lijsten::Eigen);
             EXPECT_TRUE(test::Modaal(VensterId::Add_Voedingsmiddel, Nieuw_Item));
         }},
        {"new item with internet", "#FF1-5",
         [](VolleLijstTest& t) {
             Settings[SettingsLid::Internet_Toevoegen] = QStringLiteral("1");
             t.Lijsten(DV_tb_lijsten::Eigen);
             EXPECT_TRUE(test::Modaal(VensterId::Add_Voedingsmiddel, Nieuw_Item));
         }},
        {"details window, save of a standard item", "#FF1-5",
         [](VolleLijstTest& t) {
             t.Lijsten(DV_tb_lijsten::Zoeken);
             EXPECT_TRUE(test::Modaal(
                 VensterId::Foodpopup,
                 [](QWidget& v) {
                     K<QPushButton>(v, QStringLiteral("cmd_opslaan"))->click();
                     EXPECT_TRUE(v.isVisible()) << "the window stays open";
                 },
                 [] { DV_foodpopup::ShowItem(Standaard, QStringLiteral("zoeken")); }));
         }},
        {"details window, rename of an own item", "#FF1-5",
         [](VolleLijstTest& t) {
             t.Lijsten(DV_tb_lijsten::Eigen);
             const QString eigen = DV_data.Custom_list[3];
             EXPECT_TRUE(test::Modaal(
                 VensterId::Foodpopup,
                 [](QWidget& v) {
                     K<QTabBar>(v, QStringLiteral("TabStrip"))->setCurrentIndex(1);
                     auto* bewerk = K<QPushButton>(v, QStringLiteral("cmd_bewerk"));
                     bewerk->click();
                     K(v, QStringLiteral("bVar(0)"))->setText(QStringLiteral("Thee groen"));
                     bewerk->click();
                     EXPECT_TRUE(v.isVisible()) << "the window stays open";
                     EXPECT_EQ(K(v, QStringLiteral("bVar(0)"))->text(), QStringLiteral("Thee groen"));
                 },
                 [&] { DV_foodpopup::ShowItem(eigen, QStringLiteral("custom")); }));
         }},
        {"a record dropped on the own list", "#FF1-5",
         [](VolleLijstTest& t) {
             DV_tb_lijsten& v = t.Lijsten(DV_tb_lijsten::Eigen);
             const QString record = Regel({"Soep", "1 bowl", "250", "300", "70", "1", "1", "2", "8", "0.5", "0", ""});
             EXPECT_FALSE(v.Drop(DV_tb_lijsten::Eigen, QStringLiteral("PMITEM-") + record, false))
                 << "a drop that stores nothing is refused";
         }},
        {"the favourites' add", "#FF1-4",
         [](VolleLijstTest& t) {
             DV_tb_lijsten& v = t.Lijsten(DV_tb_lijsten::Zoeken);
             Kies(v.View(DV_tb_lijsten::Zoeken), QStringLiteral("Pear"));
             v.CORE_Add_To_Favo();
         }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        vensters().sluit(VensterId::Lijsten);
        const QStringList eigen = test::Schrijf_Bijna_Volle_Lijst(map() + QStringLiteral("Custom.dat"),
                                                                  QStringLiteral("Eigen"), 5);
        const QStringList favo = test::Schrijf_Bijna_Volle_Lijst(map() + QStringLiteral("Favorites.dat"),
                                                                 QStringLiteral("Favoriet"), 5);
        Laad_Custom_List(map() + QStringLiteral("Custom.dat"));
        Laad_Favo_List(map() + QStringLiteral("Favorites.dat"));
        ASSERT_EQ(DV_data.Custom_list, eigen);
        ASSERT_EQ(DV_data.Favorites_list, favo);
        const auto bestanden = Bestanden();
        server.doelen.clear();

        test::ScriptedMeldingen meldingen;
        meldingen.antwoordAltijd(platform::Antwoord::Ok);
        g.actie(*this);
        QCoreApplication::processEvents();

        EXPECT_TRUE(Bestanden() == bestanden) << "the files stay byte for byte";
        EXPECT_EQ(DV_data.Custom_list, eigen);
        EXPECT_EQ(DV_data.Favorites_list, favo);
        if (auto* v = dynamic_cast<DV_tb_lijsten*>(vensters().lijsten())) {
            EXPECT_EQ(v->View(DV_tb_lijsten::Eigen)->topLevelItemCount(), eigen.size());
            EXPECT_EQ(v->View(DV_tb_lijsten::Favo)->topLevelItemCount(), favo.size());
        }
        EXPECT_TRUE(server.doelen.isEmpty()) << "nothing is sent";
        // Every row goes on, so that each one shows what it got wrong.
        EXPECT_EQ(meldingen.boxen().size(), 1u) << "only the writer's report; then " <<
            (meldingen.boxen().size() > 1 ? meldingen.boxen()[1].tekst.toStdString() : std::string());
        if (meldingen.boxen().empty()) continue;
        EXPECT_TRUE(meldingen.boxen()[0].tekst.contains(Foutomschrijving::Tekst_Te_Lang));
        EXPECT_TRUE(meldingen.boxen()[0].tekst.endsWith(QStringLiteral("Tessvik CODE:") + QString::fromLatin1(g.code)));
    }
}

// A double-click on the empty area below the rows of the own list does
// nothing, as a click there does: no details, no report, with a row
// selected or none.
TEST_F(VolleLijstTest, ADoubleClickBelowTheOwnRowsDoesNothing)
{
    DV_data.Custom_list = {Regel({"Thee", "1 cup", "200", "10", "2", "0", "0", "0", "0", "0", "0", ""})};
    DV_tb_lijsten& v = Lijsten(DV_tb_lijsten::Eigen);
    v.Populate_Food_List_Custom();
    gebied.show();
    QTreeWidget* view = v.View(DV_tb_lijsten::Eigen);
    int getoond = 0;
    vensters().zet_opener(VensterId::Foodpopup, [&](Toon) { ++getoond; });
    const QPoint onder(20, view->viewport()->height() - 5);
    ASSERT_EQ(view->itemAt(onder), nullptr);
    for (const bool gekozen : {false, true}) {
        SCOPED_TRACE(gekozen ? "a row selected" : "no row selected");
        view->clearSelection();
        if (gekozen) Kies(view, QStringLiteral("Thee"));
        test::ScriptedMeldingen meldingen; // any box fails the test
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, onder);
        EXPECT_EQ(getoond, 0);
        EXPECT_TRUE(meldingen.boxen().empty());
    }
    // On the row it shows the details.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->topLevelItem(0)).center());
    EXPECT_EQ(getoond, 1);
    vensters().zet_opener(VensterId::Foodpopup, {});
}

} // namespace
} // namespace dv
