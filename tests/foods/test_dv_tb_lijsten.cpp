// The food lists window through its real widgets: opening, the categories
// and both searches of the standard view, the columns in grams and ounces and
// their sorts, the tooltips of cut names and units, the drag text, the drops of meal
// rows and of outside records, the options menu, the choice of food service
// and copying the own list.

#include "tests/shell/ShellTest.h"
#include "tests/support/Lijstenomgeving.h"

#include "core/DV_data.h"
#include "core/Declarations_language_creation.h"
#include "core/Declarations_language_vars.h"
#include "core/Gebruikersbestanden.h"
#include "core/Getallen.h"
#include "core/Mappen.h"
#include "core/RecordBestand.h"
#include "core/Schermindeling.h"
#include "core/Settings.h"
#include "foods/DV_tb_lijsten.h"
#include "foods/Registreer.h"
#include "tests/support/Bestandsgrens.h"
#include "tests/support/Bytes.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/Invoerroutes.h"
#include "tests/support/Kopklik.h"
#include "tests/support/Lijstcellen.h"
#include "tests/support/Schermteksten.h"
#include "tests/support/ScriptedMeldingen.h"
#include "tests/support/Tipvraag.h"
#include "platform/Twips.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QMimeData>
#include <QApplication>
#include <QKeyEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QToolButton>
#include <QToolTip>

#include <random>

namespace dv {
namespace {

using platform::Antwoord;
using platform::Icoon;
using test::Regel;

// A standard record as Laad_Databases leaves it: twelve fields and the file.
QString Standaard(const char* naam, const char* gram, const char* fatS, const char* db)
{
    return Regel({naam, "1 piece", gram, "200", "48", "2.5", "1.5", fatS, "10", "0.01", "1", ""}) +
           QString::fromLatin1(db) + Veld_Einde;
}

// What the user reads when the pointer rests on cell `kolom` of `rij`; empty
// when no tip comes up.
QString Rijtip(QTreeWidget* view, const QTreeWidgetItem* rij, int kolom)
{
    const QPoint plek(view->header()->sectionViewportPosition(kolom) + 3, view->visualItemRect(rij).center().y());
    return test::Tip_Op(view->viewport(), plek);
}

class LijstenTest : public testing::Test {
protected:
    void SetUp() override
    {
        test::Lijsten_Omgeving(gebied);
        // The sort state lives as long as the program: every test starts
        // as the program does.
        Sorteer_Omgekeerd = false;
        Sorteer_Kolom = {};
        Profiel[ProfielLid::Priority] = QStringLiteral("1");
        Gram_Oz_Factor = 0.035273962f;
        DV_data.lst_categorien = {QStringLiteral("Fruit.dat"), QStringLiteral("Vis.dat"), QStringLiteral("Zeevis.dat")};
        DV_data.Default_list = {
            Standaard("Pear", "180", "0.4", "Fruit.dat"),  Standaard("Apple", "120", "2.6", "Fruit.dat"),
            Standaard("Grape", "5", "0", "Fruit.dat"),     Standaard("APPELMOES", "283.5", "1", "Fruit.dat"),
            Standaard("Haring", "100", "3", "Vis.dat"),    Standaard("Kabeljauw", "150", "1", "Zeevis.dat"),
            Standaard("Apple pie", "90", "5", "Fruit.dat"),
        };
        DV_data.Custom_list = {Regel({"Appeltaart", "1 slice", "12,5", "900", "215", "3", "8", "4", "30", "0.2", "0", ""}),
                               Regel({"Thee", "1 cup", "200", "0", "0", "0", "0", "0", "0", "0", "0", ""})};
    }

    void TearDown() override
    {
        vensters().sluit(VensterId::Lijsten);
        Kindvenster::Zet_Werkgebied(nullptr);
        Schermindeling_Herstellen();
    }

    DV_tb_lijsten& Open()
    {
        vensters().toon(VensterId::Lijsten);
        auto* v = dynamic_cast<DV_tb_lijsten*>(vensters().lijsten());
        EXPECT_NE(v, nullptr);
        return *v;
    }

    template <class T>
    T* Kind(const char* naam)
    {
        return dynamic_cast<QWidget*>(vensters().lijsten())->findChild<T*>(QString::fromLatin1(naam));
    }
    QString Paneel(int p) { return Kind<QLabel>(p == 1 ? "StatusBar_1" : p == 2 ? "StatusBar_2" : "StatusBar_3")->text(); }

    // A column of the rows as they stand in a view.
    static QStringList Kolom(QTreeWidget* view, int kolom)
    {
        QStringList cellen;
        for (int r = 0; r < view->topLevelItemCount(); ++r) cellen << view->topLevelItem(r)->text(kolom);
        return cellen;
    }
    static QStringList Koppen(QTreeWidget* view)
    {
        QStringList koppen;
        for (int k = 0; k < view->columnCount(); ++k) koppen << view->headerItem()->text(k);
        return koppen;
    }
    static void Kies(QTreeWidget* view, std::initializer_list<int> rijen)
    {
        view->clearSelection();
        for (int r : rijen) view->topLevelItem(r)->setSelected(true);
    }

    // Types `tekst` into the search box key by key, as the user does.
    void Typ(DV_tb_lijsten& v, const QString& tekst)
    {
        auto* box = Kind<QLineEdit>("txt_zoeken");
        for (QChar c : tekst) {
            box->setText(box->text() + c);
            v.txt_zoeken_KeyUp(c.unicode());
        }
    }

    QMdiArea gebied;
    test::FakeCore core;
};

TEST_F(LijstenTest, OpensOnTheFirstCategorySortedByNameWithTheCountOfAllItems)
{
    DV_tb_lijsten& v = Open();
    EXPECT_EQ(Open_Lijsten, 1);
    EXPECT_TRUE(core.knoppen_ingedrukt[8]);
    auto* combo = Kind<QComboBox>("combo_cat");
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(1), QStringLiteral("Vis"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Fruit"));
    EXPECT_TRUE(Kind<QLineEdit>("txt_zoeken")->text().isEmpty());
    QTreeWidget* view = v.View(DV_tb_lijsten::Zoeken);
    EXPECT_EQ(Kolom(view, 1), (QStringList{"APPELMOES", "Apple", "Apple pie", "Grape", "Pear"}));
    // Every row's hidden "#" names its line of the result list.
    for (int r = 0; r < view->topLevelItemCount(); ++r)
        EXPECT_TRUE(v.temp_zoeken[view->topLevelItem(r)->text(0).toInt() - 1].startsWith(view->topLevelItem(r)->text(1)));
    EXPECT_EQ(view->columnWidth(0), 0);
    EXPECT_EQ(Paneel(1), QStringLiteral("Standard list"));
    EXPECT_EQ(Paneel(2), QStringLiteral("7 food items available"));
    EXPECT_EQ(Kind<QLabel>("txt_server")->text(), QStringLiteral("[Dutch Database]"));
    EXPECT_TRUE(Kind<QToolButton>("Toolbar_1")->isChecked());
    EXPECT_TRUE(Kind<QToolButton>("Toolbar_4")->isVisibleTo(&v));
}

TEST_F(LijstenTest, InternetSearchOffIsDecidedAtOpening)
{
    Settings[SettingsLid::Internet_Zoeken] = QStringLiteral("0");
    DV_tb_lijsten& v = Open();
    EXPECT_FALSE(Kind<QToolButton>("Toolbar_4")->isVisibleTo(&v));
    EXPECT_TRUE(Kind<QToolButton>("Toolbar_3")->isVisibleTo(&v));
}

TEST_F(LijstenTest, CategoryPickIsASubstringSearchOnTheFileName)
{
    DV_tb_lijsten& v = Open();
    auto* combo = Kind<QComboBox>("combo_cat");
    const struct {
        int index;
        QStringList namen;
    } gevallen[] = {{1, {"Haring", "Kabeljauw"}}, {2, {"Kabeljauw"}}};
    for (const auto& g : gevallen) {
        combo->setCurrentIndex(g.index);
        v.combo_cat_Click();
        EXPECT_EQ(Kolom(v.View(DV_tb_lijsten::Zoeken), 1), g.namen) << g.index;
        EXPECT_EQ(combo->currentText(), combo->itemText(g.index));
        EXPECT_TRUE(Kind<QLineEdit>("txt_zoeken")->text().isEmpty());
        EXPECT_EQ(Paneel(2), Geheel(g.namen.size()) + QStringLiteral(" results found"));
    }
}

// A database file whose name looks like markup: the category box's tooltip
// shows the name as written.
TEST_F(LijstenTest, TheCategoryTooltipShowsADatabaseNameAsWritten)
{
    const QString naam = QStringLiteral("<b>Cat<i>X <img src=\"/tmp/x.png\">");
    DV_data.lst_categorien = {naam + QStringLiteral(".dat"), QStringLiteral("Vis.dat")};
    DV_tb_lijsten& v = Open();
    auto* combo = Kind<QComboBox>("combo_cat");
    combo->setCurrentIndex(0);
    v.combo_cat_Click();
    ASSERT_EQ(combo->currentText(), naam);
    EXPECT_EQ(test::Getoonde_Tip(combo, combo->toolTip()), naam);
}

TEST_F(LijstenTest, TypingFindsNameBeginningsAndEnterFindsAnythingInTheLine)
{
    DV_tb_lijsten& v = Open();
    QTreeWidget* view = v.View(DV_tb_lijsten::Zoeken);
    Typ(v, QStringLiteral("ap"));
    // Standard items first, then own items; the case of a line is kept.
    EXPECT_EQ(v.temp_zoeken.size(), 4);
    EXPECT_TRUE(v.temp_zoeken[3].startsWith(QStringLiteral("Appeltaart")));
    EXPECT_EQ(Kolom(view, 1), (QStringList{"APPELMOES", "Appeltaart", "Apple", "Apple pie"}));
    EXPECT_TRUE(Kind<QComboBox>("combo_cat")->currentText().isEmpty());
    EXPECT_EQ(Kind<QComboBox>("combo_cat")->count(), 3);
    EXPECT_EQ(Paneel(2), QStringLiteral("4 results found"));
    EXPECT_EQ(Kind<QLineEdit>("txt_zoeken")->text(), QStringLiteral("ap"));

    v.txt_zoeken_KeyUp(13);
    EXPECT_EQ(Kolom(view, 1), (QStringList{"APPELMOES", "Appeltaart", "Apple", "Apple pie", "Grape"}));
    EXPECT_TRUE(Kind<QLineEdit>("txt_zoeken")->text().isEmpty());

    // Enter in the empty box changes nothing.
    v.txt_zoeken_KeyUp(13);
    EXPECT_EQ(view->topLevelItemCount(), 5);

    const struct {
        const char* tekst;
        QStringList namen;
    } prefix[] = {{"apple ", {"Apple pie"}}, {"grape\u00BD1", {"Grape"}}, {"xyz", {}}};
    for (const auto& g : prefix) {
        Kind<QLineEdit>("txt_zoeken")->clear();
        Typ(v, QString::fromUtf8(g.tekst));
        EXPECT_EQ(Kolom(view, 1), g.namen) << g.tekst;
        EXPECT_EQ(view->columnCount(), 5);
    }
    EXPECT_EQ(Paneel(2), QStringLiteral("0 results found"));

    // A key released in an empty box shows the first category again.
    Kind<QLineEdit>("txt_zoeken")->clear();
    v.txt_zoeken_KeyUp(Qt::Key_Backspace);
    EXPECT_EQ(Kind<QComboBox>("combo_cat")->currentText(), QStringLiteral("Fruit"));
    EXPECT_EQ(Paneel(2), QStringLiteral("7 food items available"));
    EXPECT_EQ(Kind<QLineEdit>("txt_zoeken")->maxLength(), 25);
}

TEST_F(LijstenTest, KeyReleasesInTheBoxSearchAsTheBoxStands)
{
    DV_tb_lijsten& v = Open();
    auto* box = Kind<QLineEdit>("txt_zoeken");
    auto loslaten = [box](int toets) {
        QKeyEvent los(QEvent::KeyRelease, toets, Qt::NoModifier);
        QApplication::sendEvent(box, &los);
    };
    // Releases that arrive together give the search of the last text.
    box->setText(QStringLiteral("a"));
    loslaten(Qt::Key_A);
    box->setText(QStringLiteral("ap"));
    loslaten(Qt::Key_P);
    QCoreApplication::processEvents();
    EXPECT_EQ(v.temp_zoeken.size(), 4);
    EXPECT_EQ(Paneel(2), QStringLiteral("4 results found"));
    // Enter searches at once; a prefix search still waiting does not follow it.
    box->setText(QStringLiteral("gra"));
    loslaten(Qt::Key_A);
    loslaten(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(Kolom(v.View(DV_tb_lijsten::Zoeken), 1), QStringList{"Grape"});
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_EQ(Kind<QComboBox>("combo_cat")->currentText(), QString());
}

// The search box gives back what it held after an undo and a redo, and the
// next key goes where its cursor is shown: "grapes" with its last letter
// selected leftwards and deleted, undone, redone by Ctrl+Shift+Z as X11
// sends it, then "x" is "grapex", and the search is of that text.
TEST_F(LijstenTest, TheSearchBoxAfterARedoSearchesTheTextItShows)
{
    DV_tb_lijsten& v = Open();
    auto* box = Kind<QLineEdit>("txt_zoeken");
    box->setText(QStringLiteral("grapes"));
    test::Druk(box, Qt::Key_End);
    test::Druk(box, Qt::Key_Left, Qt::ShiftModifier);
    test::Druk(box, Qt::Key_Delete);
    test::Ongedaan(box);
    test::Doe_Opnieuw(box, test::Herroep::X11_Ctrl_Shift_Z);
    EXPECT_TRUE(test::Binnen_De_Tekst(box));
    test::Breng(box, test::Route::Toetsen, QStringLiteral("x"));
    EXPECT_EQ(box->text(), u"grapex");
    QCoreApplication::processEvents();
    EXPECT_EQ(v.temp_zoeken.size(), 0);
    test::Druk(box, Qt::Key_Backspace);
    QCoreApplication::processEvents();
    EXPECT_EQ(Kolom(v.View(DV_tb_lijsten::Zoeken), 1), QStringList{"Grape"});
}

// The search box takes what typing gives: a pasted tab and CR LF are a
// blank, U+FFFF and a right-to-left mark go. An undo that empties it leaves
// its redo, though the list refills on the empty box; a category picked
// empties it in a step that Ctrl+Z takes back.
TEST_F(LijstenTest, TheSearchBoxKeepsWhatTypingGivesAndItsUndoHistory)
{
    DV_tb_lijsten& v = Open();
    auto* box = Kind<QLineEdit>("txt_zoeken");
    test::Breng(box, test::Route::Ctrl_V, QStringLiteral("a\tb\r\nc\uFFFF\u200Fd"));
    EXPECT_EQ(box->text(), u"a b cd");

    box->clear();
    QCoreApplication::processEvents();
    test::Breng(box, test::Route::Toetsen, QStringLiteral("ap"));
    QCoreApplication::processEvents();
    test::Ongedaan(box);
    QCoreApplication::processEvents();
    ASSERT_EQ(box->text(), QString());
    EXPECT_EQ(Kind<QComboBox>("combo_cat")->currentText(), QStringLiteral("Fruit"));
    test::Doe_Opnieuw(box, test::Herroep::X11_Ctrl_Shift_Z);
    EXPECT_EQ(box->text(), u"ap");
    QCoreApplication::processEvents();
    EXPECT_EQ(v.temp_zoeken.size(), 4);

    v.combo_cat_Click();
    EXPECT_EQ(box->text(), QString());
    test::Ongedaan(box);
    EXPECT_EQ(box->text(), u"ap");
}

TEST_F(LijstenTest, WithoutStandardDatabasesTypingStillFindsOwnItems)
{
    DV_data.Default_list.clear();
    DV_data.lst_categorien.clear();
    DV_tb_lijsten& v = Open();
    EXPECT_EQ(Kind<QComboBox>("combo_cat")->count(), 0);
    EXPECT_EQ(v.View(DV_tb_lijsten::Zoeken)->columnCount(), 5);
    EXPECT_EQ(v.View(DV_tb_lijsten::Zoeken)->topLevelItemCount(), 0);
    Typ(v, QStringLiteral("th"));
    EXPECT_EQ(Kolom(v.View(DV_tb_lijsten::Zoeken), 1), QStringList{"Thee"});
}

TEST_F(LijstenTest, ColumnsFollowTheWeightUnitAndThePriority)
{
    Profiel[ProfielLid::Priority] = QStringLiteral("3");
    DV_tb_lijsten& v = Open();
    QTreeWidget* eigen = v.View(DV_tb_lijsten::Eigen);
    EXPECT_EQ(Koppen(eigen), (QStringList{"#", "Food item:", "Unit:", "Gram:", "Fat (s).:"}));
    EXPECT_EQ(Kolom(eigen, 3), (QStringList{"12,5", "200"}));
    Typ(v, QStringLiteral("p"));
    // Saturated fat 0.4 shows 0, 2.6 shows 3.
    EXPECT_EQ(Kolom(v.View(DV_tb_lijsten::Zoeken), 4), (QStringList{"0"}));

    Settings[SettingsLid::Gewichtseenheid] = QStringLiteral("1");
    Profiel[ProfielLid::Priority] = QStringLiteral("5");
    Kind<QLineEdit>("txt_zoeken")->setText(QStringLiteral("Fruit.dat"));
    v.txt_zoeken_KeyUp(13);
    QTreeWidget* zoeken = v.View(DV_tb_lijsten::Zoeken);
    EXPECT_EQ(Koppen(zoeken), (QStringList{"#", "Food item:", "Unit:", "oz:", "Prot.:"}));
    // APPELMOES 283.5 g, Apple 120 g, ..., sorted by name.
    EXPECT_EQ(Kolom(zoeken, 3).first(), QStringLiteral("10"));
    EXPECT_EQ(Kolom(zoeken, 4).first(), QStringLiteral("3")); // protein 2.5 rounds away from zero
    EXPECT_EQ(zoeken->headerItem()->textAlignment(3) & Qt::AlignRight, Qt::AlignRight);
    // The own view keeps its columns until it is filled again.
    EXPECT_EQ(Koppen(eigen)[3], QStringLiteral("Gram:"));
    v.Populate_Food_List_Custom();
    EXPECT_EQ(Kolom(eigen, 3), (QStringList{"0.4", "7.1"}));
}

// Mouse clicks on a view's header: it keeps taking clicks after a numeric
// sort, and a second click turns the order round.
TEST_F(LijstenTest, HeaderClicksSortAfterANumericSortToo)
{
    DV_data.Custom_list[0].replace(QStringLiteral("12,5"), QStringLiteral("12.5"));
    DV_tb_lijsten& v = Open();
    gebied.show();
    v.Toolbar_ButtonClick(DV_tb_lijsten::Eigen);
    QCoreApplication::processEvents();
    QTreeWidget* eigen = v.View(DV_tb_lijsten::Eigen);
    ASSERT_TRUE(eigen->isVisible());
    const QStringList licht_zwaar{"Appeltaart", "Thee"}, zwaar_licht{"Thee", "Appeltaart"};
    test::Klik_Kop(eigen, 3); // grams: the heaviest first
    EXPECT_EQ(Kolom(eigen, 1), zwaar_licht);
    test::Klik_Kop(eigen, 3);
    EXPECT_EQ(Kolom(eigen, 1), licht_zwaar);
    test::Klik_Kop(eigen, 1); // the name: Z to A, then A to Z
    EXPECT_EQ(Kolom(eigen, 1), zwaar_licht);
    test::Klik_Kop(eigen, 1);
    EXPECT_EQ(Kolom(eigen, 1), licht_zwaar);
    test::Klik_Kop(eigen, 3);
    EXPECT_EQ(Kolom(eigen, 1), zwaar_licht);
}

TEST_F(LijstenTest, TextSortsToggleAndTheNumericSortSharesOneToggle)
{
    DV_data.Custom_list[0].replace(QStringLiteral("12,5"), QStringLiteral("12.5"));
    DV_tb_lijsten& v = Open();
    QTreeWidget* zoeken = v.View(DV_tb_lijsten::Zoeken);
    const QStringList oplopend{"APPELMOES", "Apple", "Apple pie", "Grape", "Pear"};
    QStringList aflopend = oplopend;
    std::reverse(aflopend.begin(), aflopend.end());

    v.ColumnClick(DV_tb_lijsten::Zoeken, 1); // "#": nothing
    EXPECT_EQ(Kolom(zoeken, 1), oplopend);
    v.ColumnClick(DV_tb_lijsten::Zoeken, 2);
    EXPECT_EQ(Kolom(zoeken, 1), aflopend);
    v.ColumnClick(DV_tb_lijsten::Zoeken, 2);
    EXPECT_EQ(Kolom(zoeken, 1), oplopend);
    // The sort stays in force for a refill, and "#" keeps the list's order.
    v.ColumnClick(DV_tb_lijsten::Zoeken, 2);
    Kind<QLineEdit>("txt_zoeken")->setText(QStringLiteral("Fruit.dat"));
    v.txt_zoeken_KeyUp(13);
    EXPECT_EQ(Kolom(zoeken, 1), aflopend);
    EXPECT_EQ(Kolom(zoeken, 0), (QStringList{"1", "3", "5", "2", "4"}));

    // Numeric: the first puts the heaviest first, the next one (another view,
    // another column) the smallest first.
    v.ColumnClick(DV_tb_lijsten::Eigen, 4);
    EXPECT_EQ(Kolom(v.View(DV_tb_lijsten::Eigen), 1), (QStringList{"Thee", "Appeltaart"}));
    v.ColumnClick(DV_tb_lijsten::Zoeken, 5);
    EXPECT_EQ(Kolom(zoeken, 4).first(), QStringLiteral("48"));
    EXPECT_TRUE(Sorteer_Omgekeerd == false);
    // After a numeric sort a refill comes in the list's order.
    v.Populate_Food_List_Custom();
    EXPECT_EQ(Kolom(v.View(DV_tb_lijsten::Eigen), 1), (QStringList{"Appeltaart", "Thee"}));
}

// A fill puts its rows where the view's own sort puts them, rows of equal
// text in the order of their list; so does the view's sort on a header click.
// Compared with Qt's sort of the same rows, on many random lists of a few
// names and units that differ in case and accents, by name and by unit, both
// ways.
TEST_F(LijstenTest, RowsStandAsTheViewsOwnSortPutsThem)
{
    DV_tb_lijsten& v = Open();
    QTreeWidget* eigen = v.View(DV_tb_lijsten::Eigen);
    const char* const teksten[] = {"", "a", "A", "ab", "Ab", "b", "a b", "a,b", "Z", "\u00E9", "\u00C9", "e\u0301"};
    std::mt19937 toeval(20240611);
    std::uniform_int_distribution<std::size_t> kies(0, std::size(teksten) - 1);
    // The rows of the own list in the order of their "#" numbers `voor`,
    // sorted by Qt: their "#".
    auto qt_volgorde = [](const QStringList& voor, int kolom, Qt::SortOrder richting) {
        QTreeWidget qt;
        qt.setColumnCount(3);
        for (const QString& nummer : voor) {
            const QStringList velden = DV_data.Custom_list[nummer.toInt() - 1].split(Veld_Einde);
            qt.addTopLevelItem(new QTreeWidgetItem(
                {nummer, velden.size() > 1 ? velden[0] : QString(), velden.size() > 2 ? velden[1] : QString()}));
        }
        qt.sortItems(kolom, richting);
        return Kolom(&qt, 0);
    };
    // Each click turns to the next sort: name descending, ascending, unit
    // descending, ascending.
    const std::pair<int, Qt::SortOrder> sorten[] = {{1, Qt::DescendingOrder},
                                                    {1, Qt::AscendingOrder},
                                                    {2, Qt::DescendingOrder},
                                                    {2, Qt::AscendingOrder}};
    std::pair<int, Qt::SortOrder> nu{1, Qt::AscendingOrder};
    for (int lijst = 0; lijst < 40; ++lijst) {
        DV_data.Custom_list.clear();
        for (int r = 0; r < 30; ++r) {
            const QString naam = QString::fromUtf8(teksten[kies(toeval)]);
            const QString eenheid = QString::fromUtf8(teksten[kies(toeval)]);
            // Now and then a line without its unit.
            DV_data.Custom_list << (r % 11 == 5 ? naam + Veld_Einde
                                                : naam + Veld_Einde + eenheid + Veld_Einde + QStringLiteral("100") + Veld_Einde);
        }
        // A fill sorts the rows of the list; a click the rows as they stand.
        QStringList lijstvolgorde;
        for (qsizetype i = 1; i <= DV_data.Custom_list.size(); ++i) lijstvolgorde << Geheel(i);
        v.Populate_Food_List_Custom();
        ASSERT_EQ(Kolom(eigen, 0), qt_volgorde(lijstvolgorde, nu.first, nu.second)) << "list " << lijst;
        for (const auto& sort : sorten) {
            const QStringList voor = Kolom(eigen, 0);
            v.ColumnClick(DV_tb_lijsten::Eigen, sort.first + 1);
            nu = sort;
            ASSERT_EQ(Kolom(eigen, 0), qt_volgorde(voor, nu.first, nu.second)) << "list " << lijst << ", click";
            v.Populate_Food_List_Custom();
            ASSERT_EQ(Kolom(eigen, 0), qt_volgorde(lijstvolgorde, nu.first, nu.second)) << "list " << lijst << ", fill";
        }
    }
}

// A name that its column cuts shows whole as the tooltip of its row, in every
// cell of the row, as the column stands when the pointer rests there; a name
// that fits has none. A name is shown as written, markup and all.
TEST_F(LijstenTest, ACutNameShowsWholeAsTheTooltipOfItsRow)
{
    const QString lang = QStringLiteral("Fish, salmon, Atlantic, farmed, cooked <b>dry heat</b> & skin, with bones");
    DV_data.Default_list.append(Regel({"Fish, salmon, Atlantic, farmed, cooked <b>dry heat</b> & skin, with bones",
                                       "3 oz", "85", "750", "179", "19", "8", "2", "0", "0.05", "1", ""}) +
                                QStringLiteral("Vis.dat") + Veld_Einde);
    DV_data.Default_list.append(Standaard("Fig", "50", "0", "Fruit.dat"));
    gebied.show();
    for (void (*taal)() : {&Vul_Engelse_Teksten, &Vul_Nederlandse_Teksten}) {
        taal();
        DV_tb_lijsten& v = Open();
        QTreeWidget* zoeken = v.View(DV_tb_lijsten::Zoeken);
        Typ(v, QStringLiteral("f"));
        QCoreApplication::processEvents();
        ASSERT_EQ(Kolom(zoeken, 1), (QStringList{"Fig", lang}));
        const QTreeWidgetItem* kort = zoeken->topLevelItem(0);
        const QTreeWidgetItem* afgekapt = zoeken->topLevelItem(1);
        ASSERT_GT(test::Celbreedte(zoeken, lang), zoeken->columnWidth(1)) << "the window shows the name cut";
        for (int kolom = 1; kolom < zoeken->columnCount(); ++kolom) {
            EXPECT_EQ(Rijtip(zoeken, afgekapt, kolom), lang) << kolom;
            EXPECT_EQ(Rijtip(zoeken, kort, kolom), QString()) << kolom;
        }
        // The column made just wide enough, and then just too narrow; and so
        // narrow that the short name is cut too.
        zoeken->header()->resizeSection(1, test::Celbreedte(zoeken, lang));
        EXPECT_EQ(Rijtip(zoeken, afgekapt, 1), QString());
        zoeken->header()->resizeSection(1, test::Celbreedte(zoeken, lang) - 1);
        EXPECT_EQ(Rijtip(zoeken, afgekapt, 2), lang);
        zoeken->header()->resizeSection(1, test::Celbreedte(zoeken, QStringLiteral("Fig")) - 1);
        EXPECT_EQ(Rijtip(zoeken, kort, 3), QStringLiteral("Fig"));
        vensters().sluit(VensterId::Lijsten);
    }
}

// A unit that its column cuts shows whole as the tooltip of its cell, as the
// column stands when the pointer rests there, the same way as a name: none
// when the unit fits exactly, the whole unit, as written, when the column is
// a pixel too narrow. The other cells of a row whose name fits have none.
TEST_F(LijstenTest, ACutUnitShowsWholeAsTheTooltipOfItsCell)
{
    const QString eenheid = QStringLiteral("1 cup, <i>chopped</i> & sliced (about 2 medium fruits)");
    DV_data.Default_list.append(Regel({"Fig", "1 cup, <i>chopped</i> & sliced (about 2 medium fruits)", "150", "450",
                                       "107", "1", "0", "0", "28", "0", "1", ""}) +
                                QStringLiteral("Fruit.dat") + Veld_Einde);
    gebied.show();
    for (void (*taal)() : {&Vul_Engelse_Teksten, &Vul_Nederlandse_Teksten}) {
        taal();
        DV_tb_lijsten& v = Open();
        QTreeWidget* zoeken = v.View(DV_tb_lijsten::Zoeken);
        Typ(v, QStringLiteral("fi"));
        QCoreApplication::processEvents();
        ASSERT_EQ(zoeken->topLevelItemCount(), 1);
        const QTreeWidgetItem* rij = zoeken->topLevelItem(0);
        ASSERT_EQ(rij->text(2), eenheid);
        ASSERT_GT(test::Celbreedte(zoeken, eenheid), zoeken->columnWidth(2)) << "the window shows the unit cut";
        EXPECT_EQ(Rijtip(zoeken, rij, 2), eenheid);
        for (int kolom : {1, 3, 4}) EXPECT_EQ(Rijtip(zoeken, rij, kolom), QString()) << kolom;
        zoeken->header()->resizeSection(2, test::Celbreedte(zoeken, eenheid));
        EXPECT_EQ(Rijtip(zoeken, rij, 2), QString());
        zoeken->header()->resizeSection(2, test::Celbreedte(zoeken, eenheid) - 1);
        EXPECT_EQ(Rijtip(zoeken, rij, 2), eenheid);
        vensters().sluit(VensterId::Lijsten);
    }
}

// A record whose nutrient overflows stops the fill with its error report, and
// the view keeps no rows.
TEST_F(LijstenTest, AFillThatFailsLeavesNoRows)
{
    DV_tb_lijsten& v = Open();
    DV_data.Custom_list.append(Regel({"Zout", "1 g", "1", "0", "1e39", "0", "0", "0", "0", "0", "0", ""}));
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht();
    v.Populate_Food_List_Custom();
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_TRUE(meldingen.boxen()[0].tekst.endsWith(QStringLiteral("Tessvik CODE:#F11-23")));
    EXPECT_EQ(v.View(DV_tb_lijsten::Eigen)->topLevelItemCount(), 0);
}

TEST_F(LijstenTest, OwnListReselectsTheRememberedItem)
{
    DV_data.Custom_list.append(Regel({"Banaan", "1", "100", "", "", "", "", "", "", "", "0", ""}));
    Selectie_Eigen = QStringLiteral("Banaan");
    DV_tb_lijsten& v = Open();
    QTreeWidget* eigen = v.View(DV_tb_lijsten::Eigen);
    ASSERT_EQ(eigen->selectedItems().size(), 1);
    EXPECT_EQ(eigen->selectedItems()[0]->text(0), QStringLiteral("3"));
    EXPECT_EQ(eigen->selectedItems()[0]->text(4), QStringLiteral("0"));
}

TEST_F(LijstenTest, DragTextCarriesTheBackingLinesInViewOrderAndAtMostTen)
{
    DV_tb_lijsten& v = Open();
    Typ(v, QStringLiteral("ap"));
    QTreeWidget* zoeken = v.View(DV_tb_lijsten::Zoeken);
    Kies(zoeken, {1, 2}); // Appeltaart (own), Apple (standard)
    EXPECT_EQ(v.Sleep_Tekst_Maken(DV_tb_lijsten::Zoeken),
              QStringLiteral("add-") + DV_data.Custom_list[0] + Item_Einde + DV_data.Default_list[1] + Item_Einde);
    zoeken->clearSelection();
    EXPECT_EQ(v.Sleep_Tekst_Maken(DV_tb_lijsten::Zoeken), QStringLiteral("add-"));

    // Ten rows go; the eleventh gives the message and no text.
    for (int i = 0; i < 9; ++i)
        DV_data.Favorites_list.append(Regel({"Fav", "1", "1", "1", "1", "1", "1", "1", "1", "1", "0", ""}));
    DV_data.Favorites_list.append(DV_data.Default_list[0]);
    v.Populate_Food_List_Favo();
    QTreeWidget* favo = v.View(DV_tb_lijsten::Favo);
    favo->selectAll();
    const std::optional<QString> tien = v.Sleep_Tekst_Maken(DV_tb_lijsten::Favo);
    ASSERT_TRUE(tien);
    EXPECT_EQ(tien->count(Item_Einde), 10);
    EXPECT_TRUE(tien->contains(QStringLiteral("Fruit.dat")));
    DV_data.Favorites_list.append(DV_data.Default_list[1]);
    v.Populate_Food_List_Favo();
    favo->selectAll();
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht();
    EXPECT_FALSE(v.Sleep_Tekst_Maken(DV_tb_lijsten::Favo));
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_EQ(meldingen.boxen()[0].icoon, Icoon::Uitroep);
    EXPECT_EQ(meldingen.boxen()[0].tekst,
              QStringLiteral("You can not drag more then 10 food items at the same time.\r\nPlease select the food "
                             "item(s) again."));
}

class DropTest : public LijstenTest {
protected:
    void SetUp() override
    {
        LijstenTest::SetUp();
        Gebruiker = QStringLiteral("Jan");
        Maak_Map(Gebruikers_Map + QStringLiteral("Jan/Databases/"));
        DV_data.L_avond = {Regel({"Apple", "1"}), Regel({"Apple", "1"}), Regel({"Apple", "1"}), Regel({"Kaas", "1"})};
        Sleep_Dagdeel = 3;
    }
    QString Eigen_Bestand() const { return Gebruikers_Map + QStringLiteral("Jan/Databases/Custom.dat"); }
};

TEST_F(DropTest, MealRowsDroppedOnTheListsTakeOnePortionEachAndMarkTheDay)
{
    test::FakeMaaltijd avond(VensterId::Vavond);
    DV_tb_lijsten& v = Open();
    for (int weergave : {DV_tb_lijsten::Zoeken, DV_tb_lijsten::Internet, DV_tb_lijsten::Eigen}) {
        DV_data.L_avond = {Regel({"Apple", "1"}), Regel({"Apple", "1"}), Regel({"Apple", "1"}), Regel({"Kaas", "1"})};
        Dag_Gewijzigd = 0;
        core.knoppen[4] = false;
        const int voor = avond.refreshes;
        v.Drop(weergave, QStringLiteral("kill-Apple\u00BD\u00BEKaas\u00BD\u00BEOnbekend\u00BD\u00BE"), true);
        EXPECT_EQ(DV_data.L_avond, (QStringList{Regel({"Apple", "1"}), Regel({"Apple", "1"})})) << weergave;
        EXPECT_EQ(Dag_Gewijzigd, 1);
        EXPECT_TRUE(core.knoppen[4]);
        EXPECT_EQ(avond.refreshes, voor + 1);
    }
}

TEST_F(DropTest, KillTextsFromOutsideTheMealListsAndOtherTextsTakeNothing)
{
    test::FakeMaaltijd avond(VensterId::Vavond);
    DV_tb_lijsten& v = Open();
    const QStringList voor = DV_data.L_avond;
    const struct {
        const char* tekst;
        bool uitMaaltijd;
    } gevallen[] = {
        {"kill-Apple\u00BD\u00BE", false}, // dropped by another program
        {"add-Apple\u00BD1\u00BD\u00BE", true},
        {"KILL-Apple\u00BD\u00BE", true},
        {"kill-", true},
        {"", true},
    };
    for (const auto& g : gevallen) {
        v.Drop(DV_tb_lijsten::Zoeken, QString::fromUtf8(g.tekst), g.uitMaaltijd);
        EXPECT_EQ(DV_data.L_avond, voor) << g.tekst;
    }
    EXPECT_EQ(Dag_Gewijzigd, 1); // only the empty "kill-" of a meal list marks it
    Sleep_Dagdeel = 0;
    Dag_Gewijzigd = 0;
    v.Drop(DV_tb_lijsten::Zoeken, QStringLiteral("kill-Apple\u00BD\u00BE"), true);
    EXPECT_EQ(DV_data.L_avond, voor);
    EXPECT_EQ(Dag_Gewijzigd, 0);
}

// A real drop on a view: the program cannot name a source for it, as for
// any drop from another program, so its "kill-" text takes nothing while a
// sound "PMITEM-" record is taken. The other program offers Copy and Move and
// proposes Move: it is told Copy, so it never deletes what was dragged; a drop
// that takes nothing tells it that nothing was done.
TEST_F(DropTest, ADropFromOutsideTheProgramCannotTakeMealEntries)
{
    DV_tb_lijsten& v = Open();
    auto laat_vallen = [&](int weergave, const QString& tekst) {
        QMimeData data;
        data.setText(tekst);
        QWidget* vlak = static_cast<QAbstractScrollArea*>(v.View(weergave))->viewport();
        const Qt::DropActions beide = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent binnen(QPoint(5, 5), beide, &data, Qt::LeftButton, Qt::ShiftModifier);
        EXPECT_EQ(binnen.proposedAction(), Qt::MoveAction);
        QApplication::sendEvent(vlak, &binnen);
        EXPECT_TRUE(binnen.isAccepted());
        EXPECT_EQ(binnen.dropAction(), Qt::CopyAction);
        QDragMoveEvent over(QPoint(5, 5), beide, &data, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(vlak, &over);
        EXPECT_EQ(over.dropAction(), Qt::CopyAction);
        QDropEvent drop(QPointF(5, 5), beide, &data, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(vlak, &drop);
        return std::pair(drop.isAccepted(), drop.dropAction());
    };
    const QStringList voor = DV_data.L_avond;
    EXPECT_EQ(laat_vallen(DV_tb_lijsten::Zoeken, QStringLiteral("kill-Apple\u00BD\u00BE")),
              std::pair(false, Qt::IgnoreAction));
    EXPECT_EQ(DV_data.L_avond, voor);
    EXPECT_EQ(Dag_Gewijzigd, 0);
    const QString bar = Regel({"Pondimo bar", "1", "40", "670", "160", "2", "6", "3", "24", "0.1", "0", ""});
    EXPECT_EQ(laat_vallen(DV_tb_lijsten::Eigen, QStringLiteral("PMITEM-") + bar), std::pair(true, Qt::CopyAction));
    EXPECT_EQ(DV_data.Custom_list.last(), bar);
    const qsizetype eigen = DV_data.Custom_list.size();
    EXPECT_EQ(laat_vallen(DV_tb_lijsten::Eigen, QStringLiteral("PMITEM-Pondimo bar\u00BD1\u00BD40\u00BD")),
              std::pair(false, Qt::IgnoreAction));
    EXPECT_EQ(DV_data.Custom_list.size(), eigen);
}

TEST_F(DropTest, CalorieProgramRecordsJoinTheOwnListOnlyWhenSound)
{
    DV_tb_lijsten& v = Open();
    const QString goed = Regel({"Appeltaart", "1 slice", "100", "900", "215", "3", "8", "4", "30", "0.2", "0", ""});
    // The same name again is taken as it comes; the file is written.
    v.Drop(DV_tb_lijsten::Eigen, QStringLiteral("PMITEM-") + goed, false);
    ASSERT_EQ(DV_data.Custom_list.size(), 3);
    EXPECT_EQ(DV_data.Custom_list[2], goed);
    const RecordLezing lezing = Lees_Record(Eigen_Bestand(), 1);
    ASSERT_EQ(lezing.status, LeesStatus::Ok);
    EXPECT_EQ(lezing.leden[0], Lijst_Tekst(DV_data.Custom_list));
    EXPECT_EQ(v.View(DV_tb_lijsten::Eigen)->topLevelItemCount(), 3);

    const QString vijandig[] = {
        goed + Item_Einde + goed,                    // two records
        goed + QStringLiteral("x"),                  // not ended by "½"
        QStringLiteral("\u00BDx\u00BD"),             // no name
        QStringLiteral("A\nB\u00BD"),                // a line break
        QString(901, u'a') + Veld_Einde,             // too long
        QStringLiteral("Pondimo bar\u00BD1\u00BD40\u00BD"), // fields missing
        // Values that no day can total: an own item goes on to the meals.
        Regel({"Evil", "1", "1e309", "0", "0", "0", "0", "0", "0", "0", "0", ""}),
        Regel({"Evil", "1", "100", "12345678901234567890", "0", "0", "0", "0", "0", "0", "0", ""}),
        Regel({"Evil", "1", "100", "900", "nan", "0", "0", "0", "0", "0", "0", ""}),
        // Values no food has, which no view of a day shows whole.
        Regel({"Evil", "1", "100", "1.9e36", "0", "0", "0", "0", "0", "0", "0", ""}),
        Regel({"Evil", "1", "1e-320", "900", "0", "0", "0", "0", "0", "0", "0", ""}),
        // A name the own list's file would store as "Ap?ple??".
        Regel({"Ap\u200Fple\u200F\u200F", "1", "100", "900", "215", "3", "8", "4", "30", "0.2", "0", ""}),
    };
    for (const QString& tekst : vijandig) {
        v.Drop(DV_tb_lijsten::Eigen, QStringLiteral("PMITEM-") + tekst, false);
        EXPECT_EQ(DV_data.Custom_list.size(), 3) << tekst.left(40).toStdString();
    }
    // An item of 17 significant digits and a name in Windows-1252 are taken,
    // and the file keeps them as they came.
    const QString creme = Regel({"Cr\u00E8me br\u00FBl\u00E9e \u20AC", "1 pot", "125", "1234567890.1234567",
                                 "0.30000000000000004", "3", "8", "4", "30", "0.2", "0", ""});
    v.Drop(DV_tb_lijsten::Eigen, QStringLiteral("PMITEM-") + creme, false);
    ASSERT_EQ(DV_data.Custom_list.size(), 4);
    EXPECT_EQ(Lees_Record(Eigen_Bestand(), 1).leden[0], Lijst_Tekst(QStringList{DV_data.Custom_list}));
    EXPECT_EQ(DV_data.Custom_list[3], creme);
    DV_data.Custom_list.removeLast();

    // On another view, or without a user, nothing either.
    v.Drop(DV_tb_lijsten::Zoeken, QStringLiteral("PMITEM-") + goed, false);
    Gebruiker.clear();
    v.Drop(DV_tb_lijsten::Eigen, QStringLiteral("PMITEM-") + goed, false);
    EXPECT_EQ(DV_data.Custom_list.size(), 3);
}

TEST_F(DropTest, MealRowsOnTheFavouritesAreLookedUpAndAdded)
{
    DV_tb_lijsten& v = Open();
    test::ScriptedMeldingen meldingen;
    // "Thee" (4 characters) is passed over; an unknown name shows nothing.
    v.Drop(DV_tb_lijsten::Favo, QStringLiteral("kill-Thee\u00BD\u00BE"), true);
    v.Drop(DV_tb_lijsten::Favo, QStringLiteral("kill-Onbekend\u00BD\u00BE"), true);
    EXPECT_TRUE(DV_data.Favorites_list.isEmpty());
    meldingen.verwacht().verwacht().verwacht();
    v.Drop(DV_tb_lijsten::Favo, QStringLiteral("kill-Apple\u00BD\u00BEAppeltaart\u00BD\u00BE"), true);
    v.Drop(DV_tb_lijsten::Favo, QStringLiteral("kill-Apple\u00BD\u00BE"), true);
    EXPECT_EQ(DV_data.Favorites_list, (QStringList{DV_data.Default_list[1], DV_data.Custom_list[0]}));
    ASSERT_EQ(meldingen.boxen().size(), 3u);
    EXPECT_EQ(meldingen.boxen()[0].icoon, Icoon::Informatie);
    EXPECT_EQ(meldingen.boxen()[2].icoon, Icoon::Uitroep);
    EXPECT_EQ(v.View(DV_tb_lijsten::Favo)->topLevelItemCount(), 2);
    EXPECT_EQ(DV_data.L_avond.size(), 4); // the meal keeps its entries

    // Not from a meal list, or without a user: nothing is written.
    v.Drop(DV_tb_lijsten::Favo, QStringLiteral("kill-Grape\u00BD\u00BE"), false);
    Gebruiker.clear();
    v.Drop(DV_tb_lijsten::Favo, QStringLiteral("kill-Grape\u00BD\u00BE"), true);
    EXPECT_EQ(DV_data.Favorites_list.size(), 2);
}

TEST_F(LijstenTest, OptionsMenuFollowsTheViewAndTheSelection)
{
    DV_tb_lijsten& v = Open();
    const QString namen[] = {"mnu_item_info", "mnu_item_voegtoe", "mnu_item_del", "mnu_item_favo"};
    auto staat = [&] {
        QString s;
        for (const QString& n : namen) s += core.menus[n] ? u'1' : u'0';
        return s;
    };
    v.MouseDown(DV_tb_lijsten::Eigen, Qt::RightButton, {});
    EXPECT_EQ(staat(), QStringLiteral("0100"));
    Kies(v.View(DV_tb_lijsten::Eigen), {0});
    v.MouseDown(DV_tb_lijsten::Eigen, Qt::RightButton, {});
    EXPECT_EQ(staat(), QStringLiteral("1111"));
    Kies(v.View(DV_tb_lijsten::Zoeken), {0});
    v.MouseDown(DV_tb_lijsten::Zoeken, Qt::RightButton, {});
    EXPECT_EQ(staat(), QStringLiteral("1001"));
    v.MouseDown(DV_tb_lijsten::Favo, Qt::RightButton, {});
    EXPECT_EQ(staat(), QStringLiteral("0000"));

    core.menus.clear();
    v.MouseDown(DV_tb_lijsten::Zoeken, Qt::LeftButton, {});
    EXPECT_TRUE(core.menus.empty());
    Kies(v.View(DV_tb_lijsten::Zoeken), {0, 1});
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht();
    v.MouseDown(DV_tb_lijsten::Zoeken, Qt::RightButton, {});
    EXPECT_TRUE(core.menus.empty());
    EXPECT_EQ(meldingen.boxen().at(0).tekst,
              QStringLiteral("You selected to many food items.\r\nSelect 1 food item and try again."));

    // The menu key opens the same menu from the keyboard; the right mouse
    // button's own context event adds nothing to its press.
    core.menus.clear();
    Kies(v.View(DV_tb_lijsten::Eigen), {0});
    QContextMenuEvent muis(QContextMenuEvent::Mouse, {}, {});
    QApplication::sendEvent(v.View(DV_tb_lijsten::Eigen)->viewport(), &muis);
    EXPECT_TRUE(core.menus.empty());
    QContextMenuEvent toets(QContextMenuEvent::Keyboard, {}, {});
    QApplication::sendEvent(v.View(DV_tb_lijsten::Eigen), &toets);
    EXPECT_EQ(staat(), QStringLiteral("1111"));
}

TEST_F(LijstenTest, ToolbarChoosesTheViewPanelsAndMenuEntries)
{
    DV_tb_lijsten& v = Open();
    auto* copy = Kind<QMenu>("Toolbar_2_menu")->findChild<QAction*>(QStringLiteral("COPY"));
    EXPECT_FALSE(copy->isEnabled());
    v.Toolbar_ButtonClick(2);
    EXPECT_TRUE(v.View(DV_tb_lijsten::Eigen)->isVisibleTo(&v));
    EXPECT_FALSE(v.View(DV_tb_lijsten::Zoeken)->isVisibleTo(&v));
    EXPECT_TRUE(Kind<QToolButton>("Pic_toevoegen")->isVisibleTo(&v));
    EXPECT_TRUE(copy->isEnabled());
    EXPECT_EQ(Paneel(1), QStringLiteral("My own list"));
    EXPECT_EQ(Paneel(2), QStringLiteral("2 food items available"));
    v.Toolbar_ButtonClick(4);
    EXPECT_TRUE(Kind<QWidget>("Pic_internet")->isVisibleTo(&v));
    EXPECT_FALSE(copy->isEnabled());
    EXPECT_EQ(Paneel(2), QStringLiteral("0 Food items found on internet"));
    v.Toolbar_ButtonClick(1);
    EXPECT_EQ(Paneel(2), QStringLiteral("7 food items available"));
    EXPECT_TRUE(Kind<QToolButton>("Toolbar_1")->isChecked());
    EXPECT_FALSE(Kind<QToolButton>("Toolbar_2")->isChecked());
}

TEST_F(LijstenTest, ChoosingTheEnglishServiceIsStoredAtOnce)
{
    DV_tb_lijsten& v = Open();
    auto* menu = Kind<QMenu>("Toolbar_4_menu");
    EXPECT_FALSE(menu->findChild<QAction*>(QStringLiteral("NL"))->isEnabled());
    menu->findChild<QAction*>(QStringLiteral("UK"))->trigger();
    EXPECT_EQ(Settings[SettingsLid::Voedingsserver], QStringLiteral("1"));
    EXPECT_TRUE(menu->findChild<QAction*>(QStringLiteral("NL"))->isEnabled());
    EXPECT_FALSE(menu->findChild<QAction*>(QStringLiteral("UK"))->isEnabled());
    EXPECT_EQ(Kind<QLabel>("txt_server")->text(), QStringLiteral("[English Database]"));
    ASSERT_EQ(Lees_Record(Settings_Pad, Settings_Leden).status, LeesStatus::Ok);
    EXPECT_EQ(Lees_Record(Settings_Pad, Settings_Leden).leden[SettingsLid::Voedingsserver], QStringLiteral("1"));
    (void)v;
}

// A choice that cannot be stored (a full disk) is not taken: the writer's
// report is the one box, and the menu, the label, the service addresses and
// the settings file stay with the service chosen before.
TEST_F(LijstenTest, AServiceChoiceThatCannotBeStoredIsNotTaken)
{
    Open();
    auto* menu = Kind<QMenu>("Toolbar_4_menu");
    const QString label = Kind<QLabel>("txt_server")->text();
    const QString zoeken = Zoek_URL, toevoegen = Toevoeg_URL;
    const QByteArray bestand = test::leesBytes(Settings_Pad);
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht();
    {
        const test::Bestandsgrens vol(0);
        menu->findChild<QAction*>(QStringLiteral("UK"))->trigger();
    }
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_TRUE(meldingen.boxen()[0].tekst.endsWith(QStringLiteral("Tessvik CODE:#FF1-0")));
    EXPECT_EQ(Settings[SettingsLid::Voedingsserver], QStringLiteral("0"));
    EXPECT_FALSE(menu->findChild<QAction*>(QStringLiteral("NL"))->isEnabled());
    EXPECT_TRUE(menu->findChild<QAction*>(QStringLiteral("UK"))->isEnabled());
    EXPECT_EQ(Kind<QLabel>("txt_server")->text(), label);
    EXPECT_EQ(Zoek_URL, zoeken);
    EXPECT_EQ(Toevoeg_URL, toevoegen);
    EXPECT_EQ(test::leesBytes(Settings_Pad), bestand);
}

TEST_F(LijstenTest, TheWindowKeepsItsSmallestSize)
{
    DV_tb_lijsten& v = Open();
    v.resize(100, 50);
    EXPECT_GE(platform::naarTwips(v.width()), 7400 - 15);
    EXPECT_GE(platform::naarTwips(v.height()), 1500 - 15);
}

class CopyTest : public DropTest {
protected:
    void SetUp() override
    {
        DropTest::SetUp();
        Schrijf_Record(Eigen_Bestand(), {Lijst_Tekst(DV_data.Custom_list)});
    }
    QString Doel() const { return Programma_Map + QStringLiteral("Databases/Jan.dat"); }
};

TEST_F(CopyTest, CopiesTheOwnListAsACategoryNamedAfterTheUser)
{
    DV_tb_lijsten& v = Open();
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht(Antwoord::Nee).verwacht(Antwoord::Annuleren);
    for (int i = 0; i < 2; ++i) v.Toolbar_ButtonMenuClick(2, 3, QStringLiteral("COPY"));
    EXPECT_FALSE(QFile::exists(Doel()));
    EXPECT_EQ(meldingen.boxen()[0].titel, QStringLiteral("Copy 'my own list'?"));
    EXPECT_EQ(meldingen.boxen()[0].icoon, Icoon::Vraag);

    meldingen.verwacht(Antwoord::Ja).verwacht(Antwoord::Ja);
    v.Toolbar_ButtonMenuClick(2, 3, QStringLiteral("COPY"));
    v.Toolbar_ButtonMenuClick(2, 3, QStringLiteral("COPY"));
    QFile bron(Eigen_Bestand()), doel(Doel());
    ASSERT_TRUE(bron.open(QIODevice::ReadOnly) && doel.open(QIODevice::ReadOnly));
    EXPECT_EQ(bron.readAll(), doel.readAll());
    auto* combo = Kind<QComboBox>("combo_cat");
    EXPECT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->itemText(3), QStringLiteral("Jan"));
    EXPECT_EQ(DV_data.Default_list.size(), 2);
}

TEST_F(CopyTest, AFailedCopyIsReportedAndAnUnsafeNameWritesNothing)
{
    DV_tb_lijsten& v = Open();
    QDir().mkpath(Doel()); // a folder in the way: the write fails
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht(Antwoord::Ja).verwacht();
    v.Toolbar_ButtonMenuClick(2, 3, QStringLiteral("COPY"));
    ASSERT_EQ(meldingen.boxen().size(), 2u);
    EXPECT_TRUE(meldingen.boxen()[1].tekst.endsWith(QStringLiteral("Tessvik CODE:#F11-21")));
    EXPECT_EQ(Kind<QComboBox>("combo_cat")->count(), 3);

    Gebruiker = QStringLiteral("../Jan");
    meldingen.verwacht(Antwoord::Ja).verwacht();
    v.Toolbar_ButtonMenuClick(2, 3, QStringLiteral("COPY"));
    EXPECT_TRUE(meldingen.boxen()[3].tekst.endsWith(QStringLiteral("Tessvik CODE:#F11-21")));
    EXPECT_FALSE(QFile::exists(Programma_Map + QStringLiteral("Jan.dat")));
}

TEST_F(CopyTest, ACopyCutShortByAFullDiskKeepsTheEarlierCopyAndIsReported)
{
    DV_tb_lijsten& v = Open();
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht(Antwoord::Ja);
    v.Toolbar_ButtonMenuClick(2, 3, QStringLiteral("COPY"));
    const QByteArray eerder = test::leesBytes(Doel());
    ASSERT_FALSE(eerder.isEmpty());
    const QStringList inhoud = test::Bestanden_Naast(Doel());
    const qsizetype categorien = Kind<QComboBox>("combo_cat")->count();

    // An own list of some kilobytes, copied under a file size limit of 1 KiB.
    Schrijf_Record(Eigen_Bestand(), {Lijst_Tekst(QStringList(40, DV_data.Custom_list[0]))});
    meldingen.verwacht(Antwoord::Ja).verwacht();
    {
        const test::Bestandsgrens grens(1024);
        v.Toolbar_ButtonMenuClick(2, 3, QStringLiteral("COPY"));
    }
    ASSERT_EQ(meldingen.boxen().size(), 3u);
    EXPECT_TRUE(meldingen.boxen()[2].tekst.endsWith(QStringLiteral("Tessvik CODE:#F11-21")));
    EXPECT_EQ(test::leesBytes(Doel()), eerder);
    EXPECT_EQ(test::Bestanden_Naast(Doel()), inhoud) << "no temporary file is left";
    EXPECT_EQ(Kind<QComboBox>("combo_cat")->count(), categorien);
}

TEST_F(CopyTest, AUserNamedAfterAShippedDatabaseCannotReplaceIt)
{
    const QString dranken = Programma_Map + QStringLiteral("Databases/Beverages.dat");
    Schrijf_Record(dranken, {Lijst_Tekst({Standaard("Cola", "330", "0", "Beverages.dat")})});
    const QByteArray bytes = test::leesBytes(dranken);
    DV_tb_lijsten& v = Open();
    const struct {
        void (*vul)();
        const char* tekst;
    } talen[] = {
        {&Vul_Engelse_Teksten, "Dorvane FOOD can not copy the 'my own list' to the 'standard list'.\r\nThe 'standard "
                               "list' of Dorvane FOOD already holds a list with your user name, which can not be "
                               "overwritten."},
        {&Vul_Nederlandse_Teksten, "Dorvane FOOD kan 'mijn eigen lijst' niet naar de 'standaardlijst' kopi\u00EBren.\r\n"
                                   "De 'standaardlijst' van Dorvane FOOD bevat al een lijst met uw gebruikersnaam, die "
                                   "niet mag worden overschreven."},
    };
    for (const auto& taal : talen) {
        taal.vul();
        // Case aside, as on a file system that ignores it.
        for (const char* naam : {"Beverages", "beverages"}) {
            SCOPED_TRACE(naam);
            Gebruiker = QString::fromLatin1(naam);
            Maak_Map(Gebruikers_Map + Gebruiker + QStringLiteral("/Databases/"));
            Schrijf_Record(Gebruikers_Map + Gebruiker + QStringLiteral("/Databases/Custom.dat"),
                           {Lijst_Tekst(DV_data.Custom_list)});
            test::ScriptedMeldingen meldingen;
            meldingen.verwacht();
            v.Toolbar_ButtonMenuClick(2, 3, QStringLiteral("COPY"));
            ASSERT_EQ(meldingen.boxen().size(), 1u) << "refused before the question";
            EXPECT_EQ(meldingen.boxen()[0].icoon, Icoon::Kritiek);
            EXPECT_EQ(meldingen.boxen()[0].tekst, QString::fromUtf8(taal.tekst));
            EXPECT_EQ(test::leesBytes(dranken), bytes);
            EXPECT_FALSE(QFile::exists(Programma_Map + QStringLiteral("Databases/beverages.dat")));
        }
    }
}

} // namespace
} // namespace dv
