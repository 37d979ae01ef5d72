// The item commands of the food lists window through its real views: select
// all, the Delete key, the double-click and Enter into the details window, the click
// that remembers an own item, and the public commands of the options menu.

#include "tests/shell/ShellTest.h"
#include "tests/support/Lijstenomgeving.h"

#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Gebruikersbestanden.h"
#include "core/Mappen.h"
#include "core/Schermindeling.h"
#include "core/Settings.h"
#include "foods/DV_foodpopup.h"
#include "foods/DV_tb_lijsten.h"
#include "foods/Registreer.h"
#include "core/RecordBestand.h"
#include "tests/support/Bestandsgrens.h"
#include "tests/support/Bytes.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/ScriptedMeldingen.h"
#include "tests/support/Daglijsttoetsen.h"
#include "tests/support/Toetsenbord.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QtTest/QTest>
#include <QToolButton>

namespace dv {
namespace {

using platform::Icoon;
using test::Regel;

// Records every item the details window is opened for.
struct FakeFoodpopup {
    FakeFoodpopup()
    {
        vensters().zet_opener(VensterId::Foodpopup,
                              [this](Toon) { getoond.push_back({Foodpopup_Regel, Foodpopup_Bron}); });
    }
    ~FakeFoodpopup() { vensters().zet_opener(VensterId::Foodpopup, {}); }
    std::vector<std::pair<QString, QString>> getoond;
};

std::string Toetsnaam(Qt::Key toets)
{
    return toets == Qt::Key_Down ? "Down" : toets == Qt::Key_Up ? "Up" : toets == Qt::Key_Space ? "Space" : "another key";
}

QString Eigen(const char* naam) { return Regel({naam, "1 cup", "200", "10", "2", "0", "0", "0", "0", "0", "0", ""}); }

class OpdrachtenTest : public testing::Test {
protected:
    void SetUp() override
    {
        test::Lijsten_Omgeving(gebied);
        Gebruiker = QStringLiteral("Jan");
        Maak_Map(Gebruikers_Map + QStringLiteral("Jan/Databases/"));
        QFile::remove(Bestand("Custom.dat"));
        QFile::remove(Bestand("Favorites.dat"));
        Selectie_Eigen.clear();
        DV_data.lst_categorien = {QStringLiteral("Fruit.dat")};
        DV_data.Default_list = {Regel({"Pear", "1 piece", "180", "200", "48", "1", "1", "1", "10", "0", "1", ""}) +
                                    QStringLiteral("Fruit.dat") + Veld_Einde,
                                Regel({"Apple", "1 piece", "120", "200", "48", "1", "1", "1", "10", "0", "1", ""}) +
                                    QStringLiteral("Fruit.dat") + Veld_Einde};
        DV_data.Custom_list = {Eigen("Thee"), Eigen("Appeltaart"), Eigen("Koffie"), Eigen("Melk")};
        DV_data.Favorites_list = {Eigen("Thee"), Eigen("Koffie"), DV_data.Default_list[1]};
    }

    void TearDown() override
    {
        vensters().sluit(VensterId::Lijsten);
        Kindvenster::Zet_Werkgebied(nullptr);
        Schermindeling_Herstellen();
        Gebruiker.clear();
    }

    static QString Bestand(const char* naam)
    {
        return Gebruikers_Map + QStringLiteral("Jan/Databases/") + QString::fromLatin1(naam);
    }
    // The lines of the own list or favourites file as the program reads them back.
    static QStringList Uit_Bestand(const char* naam)
    {
        const QStringList eigen = DV_data.Custom_list, favo = DV_data.Favorites_list;
        DV_data.Custom_list.clear();
        DV_data.Favorites_list.clear();
        const float open = Open_Lijsten;
        Open_Lijsten = 0;
        if (QString::fromLatin1(naam) == u"Custom.dat") Laad_Custom_List(Bestand(naam));
        else Laad_Favo_List(Bestand(naam));
        Open_Lijsten = open;
        const QStringList gelezen = QString::fromLatin1(naam) == u"Custom.dat" ? DV_data.Custom_list : DV_data.Favorites_list;
        DV_data.Custom_list = eigen;
        DV_data.Favorites_list = favo;
        return gelezen;
    }

    DV_tb_lijsten& Open(int weergave)
    {
        vensters().toon(VensterId::Lijsten);
        auto* v = dynamic_cast<DV_tb_lijsten*>(vensters().lijsten());
        EXPECT_NE(v, nullptr);
        v->Toolbar_ButtonClick(weergave);
        return *v;
    }
    QTreeWidget* View(DV_tb_lijsten& v, int weergave) { return v.View(weergave); }
    // Selects the rows whose name is one of `namen`; the first becomes the current row.
    static void Kies(QTreeWidget* view, QStringList namen)
    {
        view->clearSelection();
        for (int r = 0; r < view->topLevelItemCount(); ++r)
            if (QTreeWidgetItem* rij = view->topLevelItem(r); namen.contains(rij->text(1))) {
                if (rij->text(1) == namen.first()) view->setCurrentItem(rij, 0, QItemSelectionModel::NoUpdate);
                rij->setSelected(true);
            }
    }
    QString Paneel2(DV_tb_lijsten& v) { return v.findChild<QLabel*>(QStringLiteral("StatusBar_2"))->text(); }
    static QStringList Namen(const QStringList& lijst)
    {
        QStringList namen;
        for (const QString& regel : lijst) namen << regel.section(Veld_Einde, 0, 0);
        return namen;
    }

    QMdiArea gebied;
    test::FakeCore core;
};

TEST_F(OpdrachtenTest, CtrlASelectsEveryRowOfEachViewAndOtherKeysSelectNothing)
{
    DV_tb_lijsten& v = Open(DV_tb_lijsten::Eigen);
    for (int weergave : {DV_tb_lijsten::Zoeken, DV_tb_lijsten::Eigen, DV_tb_lijsten::Favo}) {
        v.Toolbar_ButtonClick(weergave);
        QTreeWidget* view = View(v, weergave);
        view->clearSelection();
        QTest::keyClick(view, Qt::Key_B);
        EXPECT_TRUE(view->selectedItems().isEmpty()) << weergave;
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(view->selectedItems().size(), view->topLevelItemCount()) << weergave;
        EXPECT_GT(view->topLevelItemCount(), 0);
    }
}

TEST_F(OpdrachtenTest, DeleteInTheOwnViewRemovesTheSelectedItemsAndTheirFavourites)
{
    DV_tb_lijsten& v = Open(DV_tb_lijsten::Eigen);
    QTreeWidget* view = View(v, DV_tb_lijsten::Eigen);
    view->sortItems(1, Qt::DescendingOrder);
    Kies(view, {"Thee", "Koffie", "Melk"});
    QTest::keyClick(view, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(DV_data.Custom_list, QStringList{Eigen("Appeltaart")});
    EXPECT_EQ(Namen(DV_data.Favorites_list), QStringList{"Apple"});
    EXPECT_EQ(Uit_Bestand("Custom.dat"), DV_data.Custom_list);
    EXPECT_EQ(Uit_Bestand("Favorites.dat"), DV_data.Favorites_list);
    EXPECT_EQ(Paneel2(v), QStringLiteral("1 food items available"));
    EXPECT_EQ(view->topLevelItemCount(), 1);
    EXPECT_EQ(View(v, DV_tb_lijsten::Favo)->topLevelItemCount(), 1);
}

TEST_F(OpdrachtenTest, DeleteInTheFavouritesLeavesTheOwnListAlone)
{
    DV_tb_lijsten& v = Open(DV_tb_lijsten::Favo);
    QTreeWidget* view = View(v, DV_tb_lijsten::Favo);
    Kies(view, {"Koffie", "Apple"});
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(Namen(DV_data.Favorites_list), QStringList{"Thee"});
    EXPECT_EQ(DV_data.Custom_list.size(), 4);
    EXPECT_FALSE(QFileInfo::exists(Bestand("Custom.dat")));
    EXPECT_EQ(Uit_Bestand("Favorites.dat"), DV_data.Favorites_list);
    EXPECT_EQ(Paneel2(v), QStringLiteral("1 food items available"));
}

// A write that fails (a full disk) ends a delete of several rows at its
// first row: the writer's report is the one box, both files stay byte for
// byte, and so do the lists and their views. An own item whose own list
// could not be written stays a favourite, although the favourites could be.
TEST_F(OpdrachtenTest, AFailedWriteEndsADeleteOfSeveralRowsAtItsFirstRow)
{
    // The own list far larger than the favourites: a file size limit
    // between the two refuses only the own list.
    for (int i = 0; i < 30; ++i) DV_data.Custom_list << Eigen("Extra");
    Schrijf_Record(Bestand("Custom.dat"), {Lijst_Tekst(DV_data.Custom_list)});
    Schrijf_Record(Bestand("Favorites.dat"), {Lijst_Tekst(DV_data.Favorites_list)});
    Laad_Custom_List(Bestand("Custom.dat"));
    Laad_Favo_List(Bestand("Favorites.dat"));
    const rlim_t grens = rlim_t(QFileInfo(Bestand("Custom.dat")).size() / 2);
    ASSERT_GT(grens, QFileInfo(Bestand("Favorites.dat")).size());
    struct Geval {
        const char* naam;
        int weergave;
        QStringList rijen;
        rlim_t grens;
        const char* code;
    };
    const Geval gevallen[] = {
        {"the own view", DV_tb_lijsten::Eigen, {"Thee", "Koffie", "Melk"}, grens, "#FF1-5"},
        {"the favourites", DV_tb_lijsten::Favo, {"Koffie", "Apple"}, 0, "#FF1-4"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        DV_tb_lijsten& v = Open(g.weergave);
        const QStringList eigen = DV_data.Custom_list, favo = DV_data.Favorites_list;
        const QByteArray eigenBytes = test::leesBytes(Bestand("Custom.dat"));
        const QByteArray favoBytes = test::leesBytes(Bestand("Favorites.dat"));
        QTreeWidget* view = View(v, g.weergave);
        Kies(view, g.rijen);
        ASSERT_EQ(view->selectedItems().size(), g.rijen.size());
        test::ScriptedMeldingen meldingen;
        meldingen.antwoordAltijd(platform::Antwoord::Ok);
        {
            const test::Bestandsgrens vol(g.grens);
            QTest::keyClick(view, Qt::Key_Delete);
        }
        EXPECT_EQ(meldingen.boxen().size(), 1u) << "one report, then no other row";
        if (!meldingen.boxen().empty()) {
            EXPECT_TRUE(meldingen.boxen()[0].tekst.endsWith(QStringLiteral("Tessvik CODE:") + QLatin1String(g.code)));
        }
        EXPECT_EQ(test::leesBytes(Bestand("Custom.dat")), eigenBytes);
        EXPECT_EQ(test::leesBytes(Bestand("Favorites.dat")), favoBytes) << "Thee stays a favourite";
        EXPECT_EQ(DV_data.Custom_list, eigen);
        EXPECT_EQ(DV_data.Favorites_list, favo);
        EXPECT_EQ(View(v, DV_tb_lijsten::Eigen)->topLevelItemCount(), eigen.size());
        EXPECT_EQ(View(v, DV_tb_lijsten::Favo)->topLevelItemCount(), favo.size());
    }
}

TEST_F(OpdrachtenTest, DeleteWithoutASelectionWritesNothingButShowsTheCount)
{
    DV_tb_lijsten& v = Open(DV_tb_lijsten::Eigen);
    QTreeWidget* view = View(v, DV_tb_lijsten::Eigen);
    view->clearSelection();
    v.KeyDown(DV_tb_lijsten::Eigen, 46);
    EXPECT_EQ(DV_data.Custom_list.size(), 4);
    EXPECT_FALSE(QFileInfo::exists(Bestand("Custom.dat")));
    EXPECT_EQ(Paneel2(v), QStringLiteral("4 food items available"));
    v.KeyDown(DV_tb_lijsten::Eigen, 45); // another key
    EXPECT_EQ(DV_data.Custom_list.size(), 4);
}

// Status panel 2 counts the lines of the own list after every change to it
// while that view is in front, from an empty list on: an item added with the
// new food item dialog, one saved from the details window under a new name,
// one dropped from another program, removals by Delete and by the options
// menu, and the list read again from its file. The favourites alike.
TEST_F(OpdrachtenTest, TheCountFollowsEveryChangeOfTheListInFront)
{
    DV_data.Custom_list.clear();
    DV_data.Favorites_list.clear();
    Settings[SettingsLid::Internet_Toevoegen] = QStringLiteral("0");
    DV_tb_lijsten& v = Open(DV_tb_lijsten::Eigen);
    QTreeWidget* eigen = View(v, DV_tb_lijsten::Eigen);
    const auto telt = [&](const char* na, const QStringList& lijst, qsizetype aantal) {
        EXPECT_EQ(lijst.size(), aantal) << na;
        EXPECT_EQ(Paneel2(v).toStdString(), (QStringLiteral("%1 ").arg(aantal) + Taal_Lijsten[23]).toStdString()) << na;
    };
    telt("opening", DV_data.Custom_list, 0);
    test::ScriptedMeldingen meldingen;

    meldingen.verwacht(); // added
    ASSERT_TRUE(test::Modaal(VensterId::Add_Voedingsmiddel, [](QWidget& d) {
        const auto vak = [&](const QString& naam) { return d.findChild<QLineEdit*>(naam); };
        QTest::keyClicks(vak(QStringLiteral("txt_dNaam")), QStringLiteral("Soup"));
        d.findChild<QComboBox*>(QStringLiteral("combo_dEenheid"))->setEditText(QStringLiteral("1 bowl"));
        for (const auto& [k, waarde] : {std::pair{0, "400"}, {1, "95"}, {2, "1.5"}, {6, "0.2"}})
            QTest::keyClicks(vak(QStringLiteral("txt_s(%1)").arg(k)), QString::fromLatin1(waarde));
        d.findChild<QPushButton*>(QStringLiteral("cmd_opslaan"))->click();
    }));
    telt("the new food item dialog", DV_data.Custom_list, 1);

    ASSERT_TRUE(test::Modaal(
        VensterId::Foodpopup,
        [](QWidget& d) {
            d.findChild<QLineEdit*>(QStringLiteral("bVar(0)"))->setText(QStringLiteral("Stew"));
            d.findChild<QPushButton*>(QStringLiteral("cmd_opslaan"))->click();
        },
        [] { DV_foodpopup::ShowItem(DV_data.Custom_list[0], QStringLiteral("custom")); }));
    telt("the details window", DV_data.Custom_list, 2);

    EXPECT_TRUE(v.Drop(DV_tb_lijsten::Eigen, QStringLiteral("PMITEM-") + Eigen("Thee"), false));
    telt("a drop", DV_data.Custom_list, 3);
    Kies(eigen, {"Thee"});
    QTest::keyClick(eigen, Qt::Key_Delete);
    telt("Delete", DV_data.Custom_list, 2);
    Kies(eigen, {"Stew"});
    v.CORE_Del_Item();
    telt("the options menu", DV_data.Custom_list, 1);
    ASSERT_TRUE(Bewaar_Custom_List(Bestand("Custom.dat")));
    DV_data.Custom_list.clear();
    Laad_Custom_List(Bestand("Custom.dat"));
    telt("a refill", DV_data.Custom_list, 1);

    // The favourites in front: the options menu's removal, and a favourite
    // added from the details window.
    DV_data.Favorites_list = {Eigen("Thee"), Eigen("Koffie")};
    v.Populate_Food_List_Favo();
    v.Toolbar_ButtonClick(DV_tb_lijsten::Favo);
    telt("favourites", DV_data.Favorites_list, 2);
    Kies(View(v, DV_tb_lijsten::Favo), {"Koffie"});
    v.CORE_Del_Item();
    telt("the options menu (favourites)", DV_data.Favorites_list, 1);
    ASSERT_TRUE(test::Modaal(
        VensterId::Foodpopup,
        [](QWidget& d) {
            d.findChild<QCheckBox*>(QStringLiteral("chk_favo"))->setChecked(true);
            d.findChild<QPushButton*>(QStringLiteral("cmd_opslaan"))->click();
        },
        [] { DV_foodpopup::ShowItem(DV_data.Custom_list[0], QStringLiteral("custom")); }));
    telt("the details window (favourites)", DV_data.Favorites_list, 2);
}

TEST_F(OpdrachtenTest, RemovingALineTakesTheLaterOfTwoEqualLinesOnly)
{
    DV_data.Custom_list = {Eigen("Thee"), Eigen("Melk"), Eigen("Thee") + QStringLiteral("x")};
    DV_tb_lijsten& v = Open(DV_tb_lijsten::Eigen);
    v.Verwijder_Uit_Custom({Eigen("Thee")});
    EXPECT_EQ(DV_data.Custom_list, (QStringList{Eigen("Thee"), Eigen("Melk")}));
    EXPECT_EQ(Namen(DV_data.Favorites_list), (QStringList{"Koffie", "Apple"}));
    v.Verwijder_Uit_Favo({Eigen("Onbekend")});
    EXPECT_EQ(DV_data.Favorites_list.size(), 2);
    EXPECT_TRUE(QFileInfo::exists(Bestand("Favorites.dat"))); // written also when nothing matched
}

TEST_F(OpdrachtenTest, DelItemRemovesTheOneSelectedItemOfTheViewInFront)
{
    DV_tb_lijsten& v = Open(DV_tb_lijsten::Eigen);
    Kies(View(v, DV_tb_lijsten::Eigen), {"Koffie", "Thee"});
    v.CORE_Del_Item();
    EXPECT_EQ(Namen(DV_data.Custom_list), (QStringList{"Thee", "Appeltaart", "Melk"}));
    EXPECT_EQ(Namen(DV_data.Favorites_list), (QStringList{"Thee", "Apple"}));
    EXPECT_EQ(View(v, DV_tb_lijsten::Eigen)->topLevelItemCount(), 3);

    v.Toolbar_ButtonClick(DV_tb_lijsten::Favo);
    Kies(View(v, DV_tb_lijsten::Favo), {"Apple"});
    v.CORE_Del_Item();
    EXPECT_EQ(Namen(DV_data.Favorites_list), QStringList{"Thee"});
    EXPECT_EQ(DV_data.Custom_list.size(), 3);

    for (int weergave : {DV_tb_lijsten::Zoeken, DV_tb_lijsten::Internet}) {
        v.Toolbar_ButtonClick(weergave);
        View(v, weergave)->selectAll();
        v.CORE_Del_Item();
    }
    EXPECT_EQ(DV_data.Custom_list.size(), 3);
    EXPECT_EQ(DV_data.Favorites_list.size(), 1);
}

TEST_F(OpdrachtenTest, ACommandWithoutASelectedRowReportsItsCodeAndChangesNothing)
{
    DV_tb_lijsten& v = Open(DV_tb_lijsten::Eigen);
    View(v, DV_tb_lijsten::Eigen)->clearSelection();
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht().verwacht();
    v.CORE_Del_Item();
    v.CORE_Add_To_Favo();
    ASSERT_EQ(meldingen.boxen().size(), 2u);
    EXPECT_TRUE(meldingen.boxen()[0].tekst.endsWith(QStringLiteral("#F11-50")));
    EXPECT_TRUE(meldingen.boxen()[1].tekst.endsWith(QStringLiteral("#F11-48")));
    EXPECT_EQ(DV_data.Custom_list.size(), 4);
    EXPECT_EQ(DV_data.Favorites_list.size(), 3);
}

// The menu's details with rows in view but none selected show nothing, and
// no report, in every view.
TEST_F(OpdrachtenTest, DetailsFromTheMenuWithoutASelectedRowShowNothing)
{
    FakeFoodpopup details;
    DV_tb_lijsten& v = Open(DV_tb_lijsten::Eigen);
    v.temp_internet = {Eigen("Soep")};
    v.Populate_Food_List_Internet();
    for (int weergave : {DV_tb_lijsten::Zoeken, DV_tb_lijsten::Eigen, DV_tb_lijsten::Favo, DV_tb_lijsten::Internet}) {
        SCOPED_TRACE(weergave);
        v.Toolbar_ButtonClick(weergave);
        QTreeWidget* view = View(v, weergave);
        ASSERT_GT(view->topLevelItemCount(), 0);
        view->clearSelection();
        test::ScriptedMeldingen meldingen; // any box fails the test
        v.CORE_show_info_mnu();
        EXPECT_TRUE(details.getoond.empty());
    }
}

TEST_F(OpdrachtenTest, DoubleClickAndInfoShowTheRecordWithTheWordOfTheView)
{
    FakeFoodpopup details;
    DV_tb_lijsten& v = Open(DV_tb_lijsten::Eigen);
    v.temp_internet = {Eigen("Soep")};
    v.Populate_Food_List_Internet();
    const struct {
        int weergave;
        const char* naam;
        QString record;
        const char* bron;
    } gevallen[] = {
        {DV_tb_lijsten::Zoeken, "Apple", DV_data.Default_list[1], "zoeken"},
        {DV_tb_lijsten::Eigen, "Koffie", Eigen("Koffie"), "custom"},
        {DV_tb_lijsten::Favo, "Thee", Eigen("Thee"), "favo"},
        {DV_tb_lijsten::Internet, "Soep", Eigen("Soep"), "internet"},
    };
    for (const auto& g : gevallen) {
        v.Toolbar_ButtonClick(g.weergave);
        QTreeWidget* view = View(v, g.weergave);
        Kies(view, {g.naam});
        details.getoond.clear();
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->currentItem()).center());
        v.CORE_show_info_mnu();
        const std::pair<QString, QString> verwacht{g.record, QString::fromLatin1(g.bron)};
        EXPECT_EQ(details.getoond, (std::vector{verwacht, verwacht})) << g.bron;
    }
    // An empty list shows nothing.
    DV_data.Custom_list.clear();
    v.Populate_Food_List_Custom();
    v.Toolbar_ButtonClick(DV_tb_lijsten::Eigen);
    details.getoond.clear();
    v.DblClick(DV_tb_lijsten::Eigen);
    v.CORE_show_info_mnu();
    EXPECT_TRUE(details.getoond.empty());
}

// Enter held on a row opens its details once; Delete held in the own list
// removes the one item the keys stood on, not the item clicked before, which
// the refill after the removal selects again. As each window system repeats
// a held key, through the program's real key path.
TEST_F(OpdrachtenTest, AHeldEnterOrDeleteOnARowActsOnce)
{
    FakeFoodpopup details;
    DV_tb_lijsten& v = Open(DV_tb_lijsten::Eigen);
    QTreeWidget* view = View(v, DV_tb_lijsten::Eigen);
    gebied.show();
    QApplication::setActiveWindow(&gebied);
    for (const test::Herhaling hoe : test::Alle_Herhalingen) {
        SCOPED_TRACE(test::Naam(hoe));
        DV_data.Custom_list = {Eigen("Thee"), Eigen("Appeltaart"), Eigen("Koffie"), Eigen("Melk")};
        Selectie_Eigen = QStringLiteral("Melk"); // clicked before
        v.Populate_Food_List_Custom();
        view->setFocus(Qt::TabFocusReason);
        Kies(view, {"Appeltaart"});
        details.getoond.clear();
        test::Toetsenbord()
            .Houd(Qt::Key_Return, test::Twee_Seconden, hoe)
            .Dan([&] { EXPECT_EQ(details.getoond.size(), 1u); })
            .Houd(Qt::Key_Delete, test::Twee_Seconden, hoe)
            .Speel();
        EXPECT_EQ(details.getoond, (std::vector<std::pair<QString, QString>>{{Eigen("Appeltaart"), "custom"}}));
        EXPECT_EQ(Namen(DV_data.Custom_list), (QStringList{"Thee", "Koffie", "Melk"}));
    }
}

// Enter on a row does what a double-click does, in every view the window
// shows: real keys on the list that has the focus. The row the keyboard is on
// becomes the selection and its details open; an own item selected again by
// a refill is where the keyboard starts; a list without rows opens nothing.
TEST_F(OpdrachtenTest, EnterOnARowOpensItsDetailsInEveryView)
{
    FakeFoodpopup details;
    Selectie_Eigen = QStringLiteral("Koffie");
    DV_tb_lijsten& v = Open(DV_tb_lijsten::Zoeken);
    v.temp_internet = {Eigen("Soep"), Eigen("Bouillon")};
    v.Populate_Food_List_Internet();
    gebied.show();
    QApplication::setActiveWindow(&gebied);
    const auto enter = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); };
    const struct {
        int weergave;
        const char* bron;
        QString eerste, tweede; // the record of the row the keyboard starts on, and of the row below it
    } gevallen[] = {
        {DV_tb_lijsten::Zoeken, "zoeken", DV_data.Default_list[1], DV_data.Default_list[0]},
        {DV_tb_lijsten::Eigen, "custom", Eigen("Koffie"), Eigen("Melk")},
        {DV_tb_lijsten::Favo, "favo", DV_data.Default_list[1], Eigen("Koffie")},
        {DV_tb_lijsten::Internet, "internet", Eigen("Bouillon"), Eigen("Soep")},
    };
    for (const auto& g : gevallen) {
        v.Toolbar_ButtonClick(g.weergave);
        QTreeWidget* view = View(v, g.weergave);
        view->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), view) << g.bron;
        details.getoond.clear();
        enter();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        const QString bron = QString::fromLatin1(g.bron);
        EXPECT_EQ(details.getoond, (std::vector<std::pair<QString, QString>>{{g.eerste, bron}, {g.tweede, bron}}))
            << g.bron;
        EXPECT_EQ(view->selectedItems(), QList<QTreeWidgetItem*>{view->currentItem()}) << g.bron;
    }
    DV_data.Custom_list.clear();
    v.Populate_Food_List_Custom();
    v.Toolbar_ButtonClick(DV_tb_lijsten::Eigen);
    View(v, DV_tb_lijsten::Eigen)->setFocus(Qt::TabFocusReason);
    details.getoond.clear();
    enter();
    EXPECT_TRUE(details.getoond.empty());
}

// Tab into a view with rows and none selected: the first Down, Up or Space
// selects the current, first row (Qt moved past it to the second, and in a
// list of one row did nothing), so that Enter opens that row and a further
// Down goes on to the second; in every view. A favourites list of one row:
// its only favourite is then removed by Delete.
TEST_F(OpdrachtenTest, TheFirstKeyInAViewWithoutASelectionChoosesItsFirstRow)
{
    FakeFoodpopup details;
    gebied.show();
    const struct {
        int weergave;
        const char* bron;
        QString eerste; // the record of the first row
    } gevallen[] = {
        {DV_tb_lijsten::Zoeken, "zoeken", DV_data.Default_list[1]},
        {DV_tb_lijsten::Eigen, "custom", Eigen("Appeltaart")},
        {DV_tb_lijsten::Favo, "favo", DV_data.Default_list[1]},
        {DV_tb_lijsten::Internet, "internet", Eigen("Bouillon")},
    };
    // The window opened afresh, the view in front and Tab into it.
    const auto tab_in = [&](int weergave) -> QTreeWidget* {
        vensters().sluit(VensterId::Lijsten);
        DV_tb_lijsten& v = Open(DV_tb_lijsten::Zoeken);
        v.temp_internet = {Eigen("Soep"), Eigen("Bouillon")};
        v.Populate_Food_List_Internet();
        v.findChild<QToolButton*>(QStringLiteral("Toolbar_%1").arg(weergave))->click();
        QTreeWidget* view = View(v, weergave);
        EXPECT_TRUE(test::Tab_Naar(view));
        EXPECT_TRUE(view->selectedItems().isEmpty());
        return view;
    };
    for (const auto& g : gevallen)
        for (Qt::Key toets : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Space}) {
            SCOPED_TRACE(std::string(g.bron) + " " + Toetsnaam(toets));
            QTreeWidget* view = tab_in(g.weergave);
            ASSERT_GT(view->topLevelItemCount(), 1);
            QTest::keyClick(view, toets);
            EXPECT_EQ(test::Gekozen_Rijen(view), QList<int>{0});
            EXPECT_EQ(view->currentItem(), view->topLevelItem(0));
            details.getoond.clear();
            QTest::keyClick(view, Qt::Key_Return);
            EXPECT_EQ(details.getoond, (std::vector<std::pair<QString, QString>>{{g.eerste, QString::fromLatin1(g.bron)}}));
            QTest::keyClick(view, Qt::Key_Down);
            EXPECT_EQ(test::Gekozen_Rijen(view), QList<int>{1});
        }

    for (Qt::Key toets : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Space}) {
        SCOPED_TRACE(Toetsnaam(toets));
        DV_data.Favorites_list = {Eigen("Thee")};
        QFile::remove(Bestand("Favorites.dat"));
        QTreeWidget* view = tab_in(DV_tb_lijsten::Favo);
        QTest::keyClick(view, toets);
        EXPECT_EQ(test::Gekozen_Rijen(view), QList<int>{0});
        details.getoond.clear();
        QTest::keyClick(view, Qt::Key_Return);
        EXPECT_EQ(details.getoond, (std::vector<std::pair<QString, QString>>{{Eigen("Thee"), "favo"}}));
        QTest::keyClick(view, Qt::Key_Delete);
        EXPECT_TRUE(DV_data.Favorites_list.isEmpty());
        EXPECT_TRUE(Uit_Bestand("Favorites.dat").isEmpty());
        EXPECT_TRUE(QFileInfo::exists(Bestand("Favorites.dat")));
        EXPECT_EQ(view->topLevelItemCount(), 0);
        EXPECT_EQ(DV_data.Custom_list.size(), 4);
    }
}

TEST_F(OpdrachtenTest, AClickedOwnItemIsSelectedAgainAfterARefill)
{
    DV_tb_lijsten& v = Open(DV_tb_lijsten::Eigen);
    QTreeWidget* view = View(v, DV_tb_lijsten::Eigen);
    QTreeWidgetItem* koffie = view->findItems(QStringLiteral("Koffie"), Qt::MatchExactly, 1).value(0);
    ASSERT_TRUE(koffie);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(koffie).center());
    EXPECT_EQ(Selectie_Eigen, QStringLiteral("Koffie"));
    DV_data.Custom_list.prepend(Eigen("Brood"));
    v.Populate_Food_List_Custom();
    const auto gekozen = view->selectedItems();
    ASSERT_EQ(gekozen.size(), 1);
    EXPECT_EQ(gekozen[0]->text(1), QStringLiteral("Koffie"));
}

TEST_F(OpdrachtenTest, AddToFavouritesTakesTheStandardOrOwnItemOnce)
{
    DV_tb_lijsten& v = Open(DV_tb_lijsten::Zoeken);
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht().verwacht();
    Kies(View(v, DV_tb_lijsten::Zoeken), {"Apple"}); // already a favourite
    v.CORE_Add_To_Favo();
    Kies(View(v, DV_tb_lijsten::Zoeken), {"Pear"});
    v.CORE_Add_To_Favo();
    ASSERT_EQ(meldingen.boxen().size(), 2u);
    EXPECT_EQ(meldingen.boxen()[0].icoon, Icoon::Uitroep);
    EXPECT_EQ(meldingen.boxen()[1].icoon, Icoon::Informatie);
    EXPECT_EQ(Namen(DV_data.Favorites_list), (QStringList{"Thee", "Koffie", "Apple", "Pear"}));

    meldingen.verwacht();
    v.Toolbar_ButtonClick(DV_tb_lijsten::Eigen);
    Kies(View(v, DV_tb_lijsten::Eigen), {"Melk"});
    v.CORE_Add_To_Favo();
    EXPECT_EQ(Namen(DV_data.Favorites_list).last(), QStringLiteral("Melk"));
    v.Toolbar_ButtonClick(DV_tb_lijsten::Favo); // nothing from the favourites themselves
    View(v, DV_tb_lijsten::Favo)->selectAll();
    v.CORE_Add_To_Favo();
    EXPECT_EQ(DV_data.Favorites_list.size(), 5);
}

TEST_F(OpdrachtenTest, NewItemOpensTheDialogOnlyFromTheOwnAndInternetViews)
{
    int geopend = 0;
    vensters().zet_opener(VensterId::Add_Voedingsmiddel, [&](Toon wijze) {
        EXPECT_EQ(wijze, Toon::Modaal);
        ++geopend;
    });
    DV_tb_lijsten& v = Open(DV_tb_lijsten::Zoeken);
    for (int weergave : {DV_tb_lijsten::Zoeken, DV_tb_lijsten::Favo, DV_tb_lijsten::Eigen, DV_tb_lijsten::Internet}) {
        v.Toolbar_ButtonClick(weergave);
        v.Toolbar_ButtonMenuClick(2, 1, QStringLiteral("ADD"));
    }
    EXPECT_EQ(geopend, 2);
}

} // namespace
} // namespace dv
