// The food item details window through its real widgets: an item per unit
// and per 100 grams, the composition bars, rescaling by the weight of one
// unit, the field checks, the edit state and the save into the own list and
// the favourites.

#include "tests/shell/ShellTest.h"

#include "core/DV_data.h"
#include "core/Eenheden.h"
#include "core/Gebruikersbestanden.h"
#include "core/Declarations_language_creation.h"
#include "core/Declarations_language_vars.h"
#include "core/Settings.h"
#include "core/Sleeptekst.h"
#include "foods/DV_foodpopup.h"
#include "foods/Registreer.h"
#include "platform/ui/Opbouw.h"
#include "core/RecordBestand.h"
#include "tests/support/Bestandsgrens.h"
#include "tests/support/Bytes.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/Invoerroutes.h"
#include "tests/support/Schermteksten.h"
#include "tests/support/ScriptedMeldingen.h"
#include "tests/support/Tekstpassing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QtTest/QTest>

namespace dv {
namespace {

using platform::Antwoord;
using platform::Icoon;
using test::Regel;

const QString CRLF = QStringLiteral("\r\n");

// Apple: 120 grams a piece; fats 3 and 1, sodium 0, protein 4, carbohydrates 2.
const QString Appel = Regel({"Apple", "1 piece", "120", "200", "48", "4", "3", "1", "2", "0", "1", "Fresh"});

class FoodpopupTest : public testing::Test {
protected:
    void SetUp() override
    {
        test::Programma_Omgeving();
        Registreer_Foods();
        Gram_Oz_Factor = 0.035273962f;
        Settings[SettingsLid::Gewichtseenheid] = QStringLiteral("0");
        Gebruiker = QStringLiteral("Jan");
        QDir().mkpath(Gebruikers_Map + QStringLiteral("Jan/Databases"));
    }

    // Shows `regel` from view `bron` and runs `script` in the open window.
    bool Toon(const QString& regel, const QString& bron, const std::function<void(QWidget&)>& script)
    {
        return test::Modaal(VensterId::Foodpopup, script, [&] { DV_foodpopup::ShowItem(regel, bron); });
    }

    template <class T>
    static T* K(QWidget& v, const QString& naam)
    {
        T* w = v.findChild<T*>(naam);
        EXPECT_NE(w, nullptr) << naam.toStdString();
        return w;
    }
    static QString B(QWidget& v, int i)
    {
        if (i == 11) return K<QPlainTextEdit>(v, QStringLiteral("bVar(11)"))->toPlainText();
        return K<QLineEdit>(v, QStringLiteral("bVar(%1)").arg(i))->text();
    }
    static QString O(QWidget& v, int i) { return K<QLineEdit>(v, QStringLiteral("oVar(%1)").arg(i))->text(); }
    static QStringList Per_Eenheid(QWidget& v)
    {
        QStringList t;
        for (int i = 0; i <= 11; ++i) t << B(v, i);
        return t;
    }
    static QStringList Per_100(QWidget& v)
    {
        QStringList t;
        for (int i = 0; i <= 6; ++i) t << O(v, i);
        return t;
    }
    // Types `tekst` key by key (press and release) into `box`.
    static void Typ(QWidget* box, const QString& tekst)
    {
        for (QChar c : tekst) {
            const int toets = c == u'\b' ? int(Qt::Key_Backspace) : int(c.toUpper().unicode());
            QKeyEvent in(QEvent::KeyPress, toets, Qt::NoModifier, QString(c));
            QKeyEvent uit(QEvent::KeyRelease, toets, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &in);
            QApplication::sendEvent(box, &uit);
        }
    }
    static void Backspaces(QLineEdit* box)
    {
        while (!box->text().isEmpty()) Typ(box, QStringLiteral("\b"));
    }
    static void Klik(QWidget& v, const char* knop) { K<QPushButton>(v, QString::fromLatin1(knop))->click(); }

    static QString Eigen_Pad() { return Gebruikers_Map + QStringLiteral("Jan/Databases/Custom.dat"); }
    static QString Favo_Pad() { return Gebruikers_Map + QStringLiteral("Jan/Databases/Favorites.dat"); }

    test::ScriptedMeldingen meldingen;
    test::FakeLijsten lijsten;
};

TEST_F(FoodpopupTest, ShowsAnItemPerUnitAndPer100GramsWithBarsAndCaptions)
{
    // The standard database's 13th field changes nothing shown.
    for (const QString& regel : {Appel, Appel + QStringLiteral("Fruit.dat\u00BD")}) {
        EXPECT_TRUE(Toon(regel, QStringLiteral("zoeken"), [&](QWidget& v) {
            EXPECT_EQ(Open_Foodpopup, 1);
            EXPECT_EQ(Per_Eenheid(v), (QStringList{"Apple", "1 piece", "120", "200", "48", "3.00", "1.00", "0.000",
                                                   "4.00", "2.00", "1", "Fresh"}));
            EXPECT_EQ(Per_100(v), (QStringList{"167", "40", "2.50", "0.83", "0.000", "3.33", "1.67"}));
            EXPECT_EQ(K<QComboBox>(v, "oVar_groep")->currentText(), "1");
            EXPECT_EQ(K<QLineEdit>(v, "txt_gram")->text(), "120");
            EXPECT_EQ(K<QLineEdit>(v, "txt_oz")->text(), "4.2");
            EXPECT_EQ(K<QLineEdit>(v, "txt_item")->text(), regel);
            EXPECT_FALSE(K<QCheckBox>(v, "chk_favo")->isChecked());
            auto* tabs = K<QTabBar>(v, "TabStrip");
            EXPECT_EQ(tabs->tabText(0), "Per 1 piece");
            EXPECT_EQ(platform::Tiptekst(tabs->tabToolTip(0)), "Nutrition value per 1 piece");
            EXPECT_EQ(tabs->tabText(1), "Edit (Per 100 grams)");
            EXPECT_EQ(K<QGroupBox>(v, "Frame_a")->title(), "Nutrition value per 1 piece (of) 120 Gram:");
            EXPECT_EQ(K<QGroupBox>(v, "Frame_b")->title(), "Nutritional value per 100 grams:");
            // Fats 3 and 1, sodium 0, protein 4, carbohydrates 2: a total of 10.
            auto& popup = dynamic_cast<DV_foodpopup&>(v);
            EXPECT_EQ((std::array{popup.Bar_Hoogte(0), popup.Bar_Hoogte(1), popup.Bar_Hoogte(2), popup.Bar_Hoogte(3),
                                  popup.Bar_Hoogte(4)}),
                      (std::array{210, 70, 0, 280, 140}));
            EXPECT_EQ(platform::Tiptekst(K<QWidget>(v, "pBar(0)")->toolTip()), "Unsaturated fats: 3 [30.00%]");
            EXPECT_EQ(platform::Tiptekst(K<QWidget>(v, "pBar(2)")->toolTip()), "Sodium: 0 [0.000%]");
            // View state: Edit only on the tab per 100 grams.
            EXPECT_FALSE(K<QPushButton>(v, "cmd_bewerk")->isEnabled());
            EXPECT_TRUE(K<QPushButton>(v, "cmd_opslaan")->isEnabled());
            EXPECT_TRUE(K<QLineEdit>(v, "oVar(0)")->isReadOnly());
            tabs->setCurrentIndex(1);
            EXPECT_TRUE(K<QPushButton>(v, "cmd_bewerk")->isEnabled());
            EXPECT_TRUE(K<QGroupBox>(v, "Frame_b")->isVisibleTo(&v));
            EXPECT_FALSE(K<QGroupBox>(v, "Frame_a")->isVisibleTo(&v));
        }));
        EXPECT_EQ(Open_Foodpopup, 0);
    }
}

TEST_F(FoodpopupTest, ShortLinesZeroWeightsAndTheFavouriteMark)
{
    // Missing fields read "0", remarks stay empty; a weight of 0 computes
    // nothing per 100 grams; the mark needs the whole line to be equal.
    DV_data.Favorites_list = {Regel({"Tea", "1 cup", "0"}) + QStringLiteral("x"), Regel({"Tea", "1 cup", "0"})};
    EXPECT_TRUE(Toon(Regel({"Tea", "1 cup", "0"}), QStringLiteral("favo"), [&](QWidget& v) {
        EXPECT_EQ(Per_Eenheid(v),
                  (QStringList{"Tea", "1 cup", "0", "0", "0", "0.00", "0.00", "0.000", "0.00", "0.00", "0", ""}));
        EXPECT_EQ(Per_100(v), QStringList(7, QString()));
        EXPECT_TRUE(K<QCheckBox>(v, "chk_favo")->isChecked());
    }));
    DV_data.Favorites_list = {Regel({"Tea", "1 cup", "0.0"})};
    EXPECT_TRUE(Toon(Regel({"Tea", "1 cup", "0"}), QStringLiteral("favo"),
                     [&](QWidget& v) { EXPECT_FALSE(K<QCheckBox>(v, "chk_favo")->isChecked()); }));
}

TEST_F(FoodpopupTest, TheWeightInGramsOrOuncesRescalesTheValuesPerUnit)
{
    for (const char* teken : {".", ","}) {
        platform::systeem().decimaalTeken = [teken] { return QString::fromLatin1(teken); };
        Decimaal_Teken_Start = QString::fromLatin1(teken);
        EXPECT_TRUE(Toon(Appel, QStringLiteral("zoeken"), [&](QWidget& v) {
            auto* gram = K<QLineEdit>(v, "txt_gram");
            auto* oz = K<QLineEdit>(v, "txt_oz");
            gram->setText(QStringLiteral("5"));
            Typ(gram, QStringLiteral("\b"));
            // Cleared: the other box and the weight empty, nothing recomputed.
            EXPECT_EQ(oz->text(), "");
            EXPECT_EQ(B(v, 2), "");
            EXPECT_EQ(B(v, 3), "200");
            Typ(gram, QStringLiteral("2.8,3x"));
            EXPECT_EQ(gram->text(), "283");
            EXPECT_EQ(oz->text(), "10");
            EXPECT_EQ(B(v, 2), "283");
            EXPECT_EQ(B(v, 3), QStringLiteral("473"));
            Backspaces(oz);
            Typ(oz, QStringLiteral("3,5"));
            EXPECT_EQ(oz->text(), QStringLiteral("3") + teken + QStringLiteral("5"));
            EXPECT_EQ(gram->text(), "99");
            EXPECT_EQ(B(v, 2), "99");
            const QString s = QString::fromLatin1(teken);
            EXPECT_EQ(Per_Eenheid(v).mid(3, 7), (QStringList{"165", "40", "2" + s + "48", "0" + s + "82", "0" + s + "000",
                                                             "3" + s + "30", "1" + s + "65"}));
            EXPECT_EQ(K<QGroupBox>(v, "Frame_a")->title(), "Nutrition value per 1 piece (of) 99 Gram:");
            // The values per 100 grams stay.
            EXPECT_EQ(O(v, 0), "167");
        }));
    }
}

TEST_F(FoodpopupTest, ValuesBeyondSinglePrecisionAreReportedNeverShown)
{
    const QString groot = QStringLiteral("1") + QString(40, u'0');
    // Read from the line: the report of the fill, the window is not shown.
    meldingen.verwacht();
    DV_foodpopup::ShowItem(Regel({"Big", "1", "100", groot.toLatin1().constData(), "1", "1", "1", "1", "1", "1", "0", ""}),
                           QStringLiteral("custom"));
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_TRUE(meldingen.boxen()[0].tekst.contains(QStringLiteral("Overflow")));
    EXPECT_TRUE(meldingen.boxen()[0].tekst.endsWith(QStringLiteral("#F6-0")));
    EXPECT_EQ(Open_Foodpopup, 0);
    EXPECT_EQ(vensters().venster(VensterId::Foodpopup), nullptr);

    // Per 100 grams beyond the range: that calculation reports, no box says "inf".
    meldingen.verwacht();
    EXPECT_TRUE(Toon(Regel({"Big", "1", "1", "300000000000000000000000000000000000000", "1", "1", "1", "1", "1", "1",
                            "0", ""}),
                     QStringLiteral("custom"), [&](QWidget& v) {
                         for (const QString& t : Per_100(v)) EXPECT_FALSE(t.contains(QStringLiteral("inf")));
                     }));
    ASSERT_EQ(meldingen.boxen().size(), 2u);
    EXPECT_TRUE(meldingen.boxen()[1].tekst.endsWith(QStringLiteral("#F6-7")));
}

TEST_F(FoodpopupTest, SavingAStandardItemAddsItToTheOwnListAndTheFavourites)
{
    meldingen.verwacht();
    EXPECT_TRUE(Toon(Appel + QStringLiteral("Fruit.dat\u00BD"), QStringLiteral("zoeken"), [&](QWidget& v) {
        K<QLineEdit>(v, "bVar(0)")->setText(QStringLiteral("  Apple  "));
        K<QCheckBox>(v, "chk_favo")->setChecked(true);
        Klik(v, "cmd_opslaan");
        EXPECT_EQ(vensters().venster(VensterId::Foodpopup), nullptr); // unloaded by the save
    }));
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_EQ(meldingen.boxen()[0].icoon, Icoon::Informatie);
    EXPECT_EQ(meldingen.boxen()[0].tekst, "The food item   Apple   has been saved in 'my own list'.");
    // Stored exactly as displayed.
    const QString opgeslagen =
        Regel({"Apple", "1 piece", "120", "200", "48", "4.00", "3.00", "1.00", "2.00", "0.000", "1", "Fresh"});
    EXPECT_EQ(DV_data.Custom_list, QStringList{opgeslagen});
    EXPECT_EQ(DV_data.Favorites_list, QStringList{opgeslagen});
    EXPECT_TRUE(QFile::exists(Eigen_Pad()));
    EXPECT_TRUE(QFile::exists(Favo_Pad()));
    EXPECT_EQ(lijsten.populate_custom, 1);
    EXPECT_EQ(lijsten.populate_favo, 1);
}

TEST_F(FoodpopupTest, SavingAnUnchangedOwnItemOnlyHandlesTheFavourites)
{
    // Two favourite lines of the item: unticking removes only the last.
    const QString eigen =
        Regel({"Apple", "1 piece", "120", "200", "48", "4.00", "3.00", "1.00", "2.00", "0.000", "1", "Fresh"});
    const QString ander = Regel({"Apple", "slice", "20", "30", "7", "0.50", "0.50", "0.20", "0.30", "0.000", "1", ""});
    DV_data.Custom_list = {ander, eigen};
    DV_data.Favorites_list = {eigen, ander, eigen};
    EXPECT_TRUE(Toon(eigen, QStringLiteral("favo"), [&](QWidget& v) {
        K<QCheckBox>(v, "chk_favo")->setChecked(false);
        Klik(v, "cmd_opslaan");
    }));
    EXPECT_EQ(DV_data.Custom_list, (QStringList{ander, eigen}));
    EXPECT_FALSE(QFile::exists(Eigen_Pad()));
    EXPECT_EQ(lijsten.populate_custom, 0);
    EXPECT_EQ(DV_data.Favorites_list, (QStringList{eigen, ander}));
    EXPECT_TRUE(QFile::exists(Favo_Pad()));
    EXPECT_EQ(lijsten.populate_favo, 1);

    // Changed: the last own line of the same name is replaced, without a message.
    EXPECT_TRUE(Toon(ander, QStringLiteral("custom"), [&](QWidget& v) {
        K<QPlainTextEdit>(v, "bVar(11)")->setPlainText(QStringLiteral("Thin"));
        Klik(v, "cmd_opslaan");
    }));
    EXPECT_EQ(DV_data.Custom_list[0], ander);
    EXPECT_TRUE(DV_data.Custom_list[1].startsWith(QStringLiteral("Apple\u00BDslice\u00BD")));
    EXPECT_TRUE(DV_data.Custom_list[1].endsWith(QStringLiteral("\u00BDThin\u00BD")));
}

// The favourites file cannot be written (a full disk): the writer's report
// is the one box, the favourites stay as their file holds them and the
// window stays open with the user's choice.
TEST_F(FoodpopupTest, AFavouritesWriteThatFailsKeepsTheWindowOpen)
{
    const QString eigen =
        Regel({"Apple", "1 piece", "120", "200", "48", "4.00", "3.00", "1.00", "2.00", "0.000", "1", "Fresh"});
    DV_data.Custom_list = {eigen};
    Schrijf_Record(Favo_Pad(), {Lijst_Tekst({eigen})});
    Laad_Favo_List(Favo_Pad());
    const QByteArray bytes = test::leesBytes(Favo_Pad());
    meldingen.verwacht();
    EXPECT_TRUE(Toon(eigen, QStringLiteral("custom"), [&](QWidget& v) {
        K<QCheckBox>(v, QStringLiteral("chk_favo"))->setChecked(false);
        {
            const test::Bestandsgrens vol(0);
            Klik(v, "cmd_opslaan");
        }
        ASSERT_NE(vensters().venster(VensterId::Foodpopup), nullptr) << "the window stays open";
        EXPECT_TRUE(v.isVisible());
        EXPECT_FALSE(K<QCheckBox>(v, QStringLiteral("chk_favo"))->isChecked());
    }));
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_TRUE(meldingen.boxen()[0].tekst.endsWith(QStringLiteral("Tessvik CODE:#FF1-4")));
    EXPECT_EQ(DV_data.Favorites_list, QStringList{eigen});
    EXPECT_EQ(test::leesBytes(Favo_Pad()), bytes);
    EXPECT_FALSE(QFile::exists(Eigen_Pad())) << "the unchanged own item is not written";
}

TEST_F(FoodpopupTest, AnEmptiedWeightOrIllegalCharactersStopTheSave)
{
    const std::function<void(QWidget&)> fouten[] = {
        [](QWidget& v) { Backspaces(K<QLineEdit>(v, "txt_gram")); },
        [](QWidget& v) { K<QLineEdit>(v, "bVar(1)")->setText(QStringLiteral("1\u00BE")); },
    };
    const QString teksten[] = {
        "You didn't enter all the required fields." + CRLF + "Please fill in the missing fields and try again.",
        "Some fields contain 'illegal' characters." + CRLF + "The characters half and three-quarter are not allowed." +
            CRLF + "Remove the characters and try again.",
    };
    for (int i = 0; i < 2; ++i) {
        meldingen.verwacht();
        EXPECT_TRUE(Toon(Appel, QStringLiteral("zoeken"), [&](QWidget& v) {
            fouten[i](v);
            Klik(v, "cmd_opslaan");
            EXPECT_NE(vensters().venster(VensterId::Foodpopup), nullptr); // stays open
        }));
        EXPECT_EQ(meldingen.boxen().back().icoon, Icoon::Kritiek);
        EXPECT_EQ(meldingen.boxen().back().tekst, teksten[i]);
    }
    EXPECT_TRUE(DV_data.Custom_list.isEmpty());
    EXPECT_FALSE(QFile::exists(Eigen_Pad()));
    EXPECT_FALSE(QFile::exists(Favo_Pad()));
}

// A box keeps only what its keys let through, whatever route the text takes:
// the weight boxes, the values per 100 grams and the texts of an item being
// edited. A weight that comes in without a key rescales the item as a typed
// one does.
TEST_F(FoodpopupTest, EveryBoxKeepsWhatItsKeysLetThroughByEveryRoute)
{
    using test::Vaksoort;
    platform::systeem().decimaalTeken = [] { return QStringLiteral(","); };
    Decimaal_Teken_Start = QStringLiteral(",");
    DV_data.Custom_list = {Appel};
    EXPECT_TRUE(Toon(Appel, QStringLiteral("custom"), [&](QWidget& v) {
        K<QTabBar>(v, "TabStrip")->setCurrentIndex(1);
        Klik(v, "cmd_bewerk");
        ASSERT_EQ(K<QPushButton>(v, "cmd_bewerk")->text(), "(Save)");
        test::Elke_Route(
            {{"txt_gram", Vaksoort::Cijfers, "1", 4},
             {"txt_oz", Vaksoort::Decimaal, "1", 4},
             {"oVar(2)", Vaksoort::Decimaal, "1", 6},
             {"bVar(0)", Vaksoort::Vrij, "1", 45},
             {"bVar(1)", Vaksoort::Vrij, "1", 14},
             {"bVar(11)", Vaksoort::Vrij, "1", 150}},
            [&](const char* naam) { return K<QWidget>(v, naam); },
            [](QWidget* box) {
                if (auto* regel = qobject_cast<QLineEdit*>(box)) regel->clear();
                else qobject_cast<QPlainTextEdit*>(box)->clear();
            },
            [&](const char* naam, QWidget* box) {
                if (std::string(naam) != "txt_gram") return;
                const QString gram = test::Inhoud(box);
                EXPECT_EQ(K<QLineEdit>(v, "txt_oz")->text(), Gram_Naar_Oz(gram));
            });
    }));
}

TEST_F(FoodpopupTest, EditingPer100GramsChecksRecomputesAsksForHighSodiumAndSaves)
{
    DV_data.Custom_list = {Appel};
    EXPECT_TRUE(Toon(Appel, QStringLiteral("custom"), [&](QWidget& v) {
        K<QTabBar>(v, "TabStrip")->setCurrentIndex(1);
        Klik(v, "cmd_bewerk");
        auto* bewerk = K<QPushButton>(v, "cmd_bewerk");
        EXPECT_EQ(bewerk->text(), "(Save)");
        EXPECT_FALSE(K<QPushButton>(v, "cmd_opslaan")->isEnabled());
        EXPECT_FALSE(K<QTabBar>(v, "TabStrip")->isEnabled());
        auto* natrium = K<QLineEdit>(v, "oVar(4)");
        EXPECT_FALSE(natrium->isReadOnly());
        EXPECT_TRUE(K<QComboBox>(v, "oVar_groep")->isEnabled());

        // An empty box per 100 grams: the edit state goes on.
        natrium->clear();
        meldingen.verwacht();
        Klik(v, "cmd_bewerk");
        EXPECT_EQ(meldingen.boxen().back().tekst,
                  "You didn't enter all the required fields." + CRLF + "Please fill in the missing fields and try again." +
                      CRLF + CRLF + "Fill in a '0' (Zero) when you don't know the value.");
        EXPECT_EQ(bewerk->text(), "(Save)");

        Typ(natrium, QStringLiteral("0,6"));
        K<QLineEdit>(v, "oVar(0)")->clear();
        Typ(K<QLineEdit>(v, "oVar(0)"), QStringLiteral("0"));
        K<QComboBox>(v, "oVar_groep")->setCurrentIndex(3);
        // No to the sodium question: nothing stored, the view state with the edited values.
        meldingen.verwacht(Antwoord::Nee);
        Klik(v, "cmd_bewerk");
        const auto& vraag = meldingen.boxen().back();
        EXPECT_EQ(vraag.icoon, Icoon::Vraag);
        EXPECT_EQ(vraag.titel, "Do you want to keep the value of sodium?");
        EXPECT_EQ(vraag.tekst, "Dorvane FOOD detected a high sodium value!" + CRLF + CRLF +
                                   "The value in the sodium field is 0.6" + CRLF +
                                   "Sodium must be filled in per gram. 1 gram is 1000 milligram." + CRLF + CRLF +
                                   "Are you sure you want to keep the sodium value?");
        EXPECT_EQ(DV_data.Custom_list, QStringList{Appel});
        EXPECT_EQ(bewerk->text(), "Edit");
        EXPECT_TRUE(K<QPushButton>(v, "cmd_opslaan")->isEnabled());
        EXPECT_EQ(K<QTabBar>(v, "TabStrip")->tabText(1), "Edit | Per 100 grams");
        EXPECT_EQ(B(v, 7), "0.720");
        EXPECT_EQ(B(v, 3), "");
        EXPECT_EQ(B(v, 10), "3");
        EXPECT_TRUE(natrium->isReadOnly());
        // Save asks again; Yes stores the record as displayed.
        meldingen.verwacht(Antwoord::Ja);
        Klik(v, "cmd_opslaan");
    }));
    EXPECT_EQ(DV_data.Custom_list,
              QStringList{Regel({"Apple", "1 piece", "120", "", "48", "4.00", "3.00", "1.00", "2.00", "0.720", "3",
                                 "Fresh"})});
    EXPECT_EQ(lijsten.populate_custom, 1);
}

// An own item of 0 kJ (water, salt) edited per 100 grams is saved with its
// energy written as nothing ("#####" of 0), and that record is one a meal
// takes from a second copy of the program: the drop reads an empty value as
// the totals do, as 0.
TEST_F(FoodpopupTest, AnOwnItemOf0KjIsSavedAsARecordADropFromAnotherCopyTakes)
{
    const QString water = Regel({"Water", "glass", "250", "0", "0", "0", "0", "0", "0", "0", "0", ""});
    DV_data.Custom_list = {water};
    EXPECT_TRUE(Toon(water, QStringLiteral("custom"), [&](QWidget& v) {
        K<QTabBar>(v, "TabStrip")->setCurrentIndex(1);
        Klik(v, "cmd_bewerk");
        // The energy per 100 grams is shown as nothing: a value must be typed.
        for (int i : {0, 1}) {
            EXPECT_EQ(O(v, i), QString());
            Typ(K<QLineEdit>(v, QStringLiteral("oVar(%1)").arg(i)), QStringLiteral("0"));
        }
        Klik(v, "cmd_bewerk");
    }));
    const QString opgeslagen =
        Regel({"Water", "glass", "250", "", "", "0.00", "0.00", "0.00", "0.00", "0.000", "0", ""});
    ASSERT_EQ(DV_data.Custom_list, QStringList{opgeslagen});
    // What the lists window of a second copy drags of it.
    EXPECT_EQ(Sleepregels(opgeslagen + Item_Einde), QStringList{opgeslagen});
}

// Every text fits in English and in Dutch: per unit and per 100 grams, in
// grams and in ounces, in the view state, the edit state and the view state
// after an edit, for a short item, for one of long values (a unit of a
// standard database, a weight of four digits, large values, full remarks),
// for one at the bound of a dropped value (-1e10 g, values of -1e10 and 1e10)
// and for one whose values per 100 grams need the room the frame of the edit
// state takes. The number boxes show their numbers whole.
TEST_F(FoodpopupTest, EveryTextFitsInBothLanguagesInEveryState)
{
    const std::string opmerking(150, 'm');
    const QString lang = Regel({"Bagels, plain, enriched, with calcium propionate (includes onion, poppy, sesame)",
                                "1 steak, excluding refuse (yield from 1 raw steak, with refuse, weighing 223 g)",
                                "9999", "99999", "23809", "999.99", "888.88", "777.77", "666.66", "99.999", "4",
                                opmerking.c_str()});
    const QString grens = Regel({"Bound", "1 piece", "-1e10", "-10000000000", "10000000000", "-10000000000",
                                 "10000000000", "-10000000000", "10000000000", "-10000000000", "4", ""});
    // Nine digits per 100 grams: whole in the design's size without a frame,
    // set smaller in the frame of the edit state.
    const QString negen = Regel({"Dense", "1 piece", "100", "100000000", "100000000", "100000000", "100000000",
                                 "100000000", "100000000", "100000000", "4", ""});
    meldingen.antwoordAltijd(Antwoord::Nee); // the sodium question after an edit
    for (const bool nederlands : {false, true}) {
        if (nederlands) Vul_Nederlandse_Teksten();
        for (const char* eenheid : {"0", "1"}) {
            Settings[SettingsLid::Gewichtseenheid] = QString::fromLatin1(eenheid);
            for (const QString& regel : {Appel, lang, grens, negen}) {
                const std::string item = (nederlands ? "Dutch, " : "English, ") +
                                         std::string(eenheid[0] == '0' ? "grams, " : "ounces, ") +
                                         (regel == Appel  ? "short item"
                                          : regel == lang ? "long item"
                                          : regel == grens ? "item at the bound"
                                                           : "nine digits per 100 grams");
                EXPECT_TRUE(Toon(regel, QStringLiteral("custom"), [&](QWidget& v) {
                    auto kijk = [&](const char* staat) {
                        QList<const QLineEdit*> vakken = {K<QLineEdit>(v, "txt_gram"), K<QLineEdit>(v, "txt_oz")};
                        for (int i = 3; i <= 10; ++i) vakken << K<QLineEdit>(v, QStringLiteral("bVar(%1)").arg(i));
                        for (int i = 0; i <= 6; ++i) vakken << K<QLineEdit>(v, QStringLiteral("oVar(%1)").arg(i));
                        const QStringList cut = test::Afgesneden_Teksten(v) + test::Afgesneden_Vakken(v, vakken);
                        EXPECT_TRUE(cut.isEmpty()) << item << ", " << staat << ": " << cut.join(u'\n').toStdString();
                    };
                    kijk("per unit");
                    // A name and a unit longer than their boxes show their beginning.
                    EXPECT_EQ(K<QLineEdit>(v, "bVar(0)")->cursorPosition(), 0);
                    EXPECT_EQ(K<QLineEdit>(v, "bVar(1)")->cursorPosition(), 0);
                    // As much room below the buttons as beside the frames.
                    const QRect opslaan = K<QPushButton>(v, "cmd_opslaan")->geometry();
                    EXPECT_EQ(v.height() - 1 - opslaan.bottom(), K<QGroupBox>(v, "Frame_1")->x());
                    EXPECT_EQ(v.width() - 1 - opslaan.right(), K<QGroupBox>(v, "Frame_1")->x());
                    K<QTabBar>(v, "TabStrip")->setCurrentIndex(1);
                    kijk("per 100 grams");
                    Klik(v, "cmd_bewerk");
                    kijk("edit state");
                    auto* natrium = K<QLineEdit>(v, "oVar(4)");
                    natrium->clear();
                    Typ(natrium, QStringLiteral("0.6"));
                    Klik(v, "cmd_bewerk"); // No to the sodium question: the view state after an edit
                    ASSERT_EQ(K<QPushButton>(v, "cmd_bewerk")->text(), Taal_Foodpopup[58]);
                    kijk("after an edit");
                    K<QTabBar>(v, "TabStrip")->setCurrentIndex(0);
                    kijk("after an edit, per unit");
                    if (regel == lang) {
                        // Shortened on screen only: the whole unit in the tooltips.
                        EXPECT_TRUE(K<QTabBar>(v, "TabStrip")->tabText(0).endsWith(u'\u2026'));
                        EXPECT_TRUE(platform::Tiptekst(K<QTabBar>(v, "TabStrip")->tabToolTip(0)).endsWith(QStringLiteral("223 g)")));
                        EXPECT_TRUE(platform::Tiptekst(K<QGroupBox>(v, "Frame_a")->toolTip()).contains(QStringLiteral("223 g) (")));
                    }
                }));
            }
        }
    }
}

// The ounce box of an item of -1e10 g holds -352739600, wider than the box in
// the design's size: it is set smaller and shows the number whole (a box
// that scrolled it would show "2739600", its front cut off), in both places
// the weight units give it, framed or flat, in both languages.
TEST_F(FoodpopupTest, TheOunceBoxOfAnItemAtTheBoundShowsItsNumberWhole)
{
    const QString regel = Regel({"Bound", "1 piece", "-1e10", "-1e10", "-1e10", "-1e10", "-1e10", "-1e10", "-1e10",
                                 "-1e10", "0", ""});
    for (const bool nederlands : {false, true}) {
        if (nederlands) Vul_Nederlandse_Teksten();
        for (const char* eenheid : {"0", "1"}) {
            Settings[SettingsLid::Gewichtseenheid] = QString::fromLatin1(eenheid);
            SCOPED_TRACE(std::string(nederlands ? "Dutch, " : "English, ") + (eenheid[0] == '0' ? "grams" : "ounces"));
            EXPECT_TRUE(Toon(regel, QStringLiteral("custom"), [&](QWidget& v) {
                auto* oz = K<QLineEdit>(v, "txt_oz");
                ASSERT_EQ(oz->text(), QStringLiteral("-352739600"));
                EXPECT_EQ(oz->displayText(), oz->text());
                // The text's advance against the room the box's contents
                // rectangle leaves it (2 px on either side).
                QStyleOptionFrame opt;
                opt.initFrom(oz);
                opt.rect = oz->contentsRect();
                opt.lineWidth = oz->hasFrame() ? oz->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, oz) : 0;
                const QRect inhoud = oz->style()->subElementRect(QStyle::SE_LineEditContents, &opt, oz);
                EXPECT_LE(QFontMetrics(oz->font()).horizontalAdvance(oz->text()), inhoud.width() - 4);
                EXPECT_LT(oz->font().pixelSize(), K<QLineEdit>(v, "txt_gram")->font().pixelSize()) << "set smaller";
                EXPECT_GE(oz->font().pixelSize(), platform::Kleinste_Getalletter);
                // A short weight typed in the box is shown in its own size again.
                auto* gram = K<QLineEdit>(v, "txt_gram");
                Backspaces(gram);
                Typ(gram, QStringLiteral("120"));
                EXPECT_EQ(oz->text(), QStringLiteral("4.2"));
                EXPECT_EQ(oz->font().pixelSize(), gram->font().pixelSize());
            }));
        }
    }
}

// A number that is not whole even in the smallest size is not shown at all,
// never in part: the box keeps it (a save stores it as it was) and its
// tooltip names it. A weight typed in its place shows as any other.
TEST_F(FoodpopupTest, ANumberTooWideForTheSmallestSizeIsNotShownAtAll)
{
    const char* gewicht = "100000000000000000000000000000";
    const QString regel = Regel({"Heavy", "1 piece", gewicht, gewicht, gewicht, gewicht, gewicht, gewicht, gewicht,
                                 gewicht, "0", ""});
    EXPECT_TRUE(Toon(regel, QStringLiteral("custom"), [&](QWidget& v) {
        auto* gram = K<QLineEdit>(v, "txt_gram");
        EXPECT_EQ(gram->text(), QString::fromLatin1(gewicht));
        EXPECT_EQ(gram->displayText(), QString());
        EXPECT_EQ(platform::Tiptekst(gram->toolTip()), QString::fromLatin1(gewicht));
        QList<const QLineEdit*> vakken = {gram, K<QLineEdit>(v, "txt_oz")};
        for (int i = 3; i <= 10; ++i) vakken << K<QLineEdit>(v, QStringLiteral("bVar(%1)").arg(i));
        for (int i = 0; i <= 6; ++i) vakken << K<QLineEdit>(v, QStringLiteral("oVar(%1)").arg(i));
        const QStringList cut = test::Afgesneden_Vakken(v, vakken);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
        EXPECT_EQ(K<QLineEdit>(v, "bVar(3)")->displayText(), QString());
        Backspaces(gram);
        Typ(gram, QStringLiteral("120"));
        EXPECT_EQ(gram->displayText(), QStringLiteral("120"));
        EXPECT_TRUE(gram->toolTip().isEmpty());
        EXPECT_EQ(K<QLineEdit>(v, "bVar(3)")->displayText(), QStringLiteral("120"));
    }));
}

// A long unit that looks like markup: the tab's and the frame's tooltips
// show it as written (no bold, no picture loaded from disk).
TEST_F(FoodpopupTest, ALongUnitShowsInItsTooltipsAsWritten)
{
    const QString eenheid = QStringLiteral("<b>Cat<i>X <img src=\"/tmp/x.png\"> one long slice weighing 223 g");
    const QString regel = Regel({"Bread", eenheid.toUtf8().constData(), "35", "350", "84", "3", "1", "0.5", "15",
                                 "0.2", "1", ""});
    EXPECT_TRUE(Toon(regel, QStringLiteral("zoeken"), [&](QWidget& v) {
        auto* tabs = K<QTabBar>(v, "TabStrip");
        ASSERT_TRUE(tabs->tabText(0).endsWith(u'\u2026')) << "the unit is shortened on the tab";
        const QString tabTip = tabs->tabToolTip(0);
        EXPECT_EQ(test::Getoonde_Tip(tabs, tabTip), Taal_Foodpopup[49] + u' ' + eenheid);
        auto* kader = K<QGroupBox>(v, "Frame_a");
        ASSERT_FALSE(kader->toolTip().isEmpty()) << "the unit is shortened on the frame";
        EXPECT_TRUE(test::Getoonde_Tip(kader, kader->toolTip()).contains(u' ' + eenheid + u' '));
        v.close();
    }));
}

// The key filters of the number boxes, the group list and the remarks (at
// their limit) take no Tab, Shift+Tab or Escape: the focus moves on and
// Escape closes the window, from every box.
TEST_F(FoodpopupTest, TabAndEscapeLeaveEveryFilteredBox)
{
    const std::string vol(150, 'r');
    const QString regel = Regel({"Apple", "1 piece", "120", "200", "48", "4", "3", "1", "2", "0", "1", vol.c_str()});
    auto toets = [](QWidget* box, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        const QString tekst = key == Qt::Key_Escape ? QStringLiteral("\x1b") : QStringLiteral("\t");
        QKeyEvent in(QEvent::KeyPress, key, mods, tekst);
        QApplication::sendEvent(box, &in);
    };
    EXPECT_TRUE(Toon(regel, QStringLiteral("custom"), [&](QWidget& v) {
        QApplication::setActiveWindow(&v);
        K<QTabBar>(v, "TabStrip")->setCurrentIndex(1);
        Klik(v, "cmd_bewerk"); // the boxes per 100 grams and the group list take the focus
        for (const char* naam : {"txt_gram", "txt_oz", "oVar(0)", "oVar_groep", "bVar(11)"}) {
            QWidget* box = K<QWidget>(v, QString::fromLatin1(naam));
            box->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), box) << box->objectName().toStdString();
            toets(box, Qt::Key_Tab);
            EXPECT_NE(QApplication::focusWidget(), box) << box->objectName().toStdString();
            box->setFocus();
            toets(box, Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_NE(QApplication::focusWidget(), box) << box->objectName().toStdString();
        }
        EXPECT_EQ(K<QPlainTextEdit>(v, "bVar(11)")->toPlainText().size(), 150);
        toets(K<QLineEdit>(v, "txt_gram"), Qt::Key_Escape);
        EXPECT_EQ(vensters().venster(VensterId::Foodpopup), nullptr);
    }));
    EXPECT_TRUE(DV_data.Custom_list.isEmpty());
}

// In the edit state Tab reaches the group list and the remarks as well, so
// that a food's group can be changed from the keyboard, and Tab leaves the
// remarks again; in the view state, before and after an edit, Tab passes both
// by. Real Tab keys on the focused box, round the window from the name box.
TEST_F(FoodpopupTest, InTheEditStateTabReachesTheGroupListAndTheRemarks)
{
    DV_data.Custom_list = {Appel};
    EXPECT_TRUE(Toon(Appel, QStringLiteral("custom"), [&](QWidget& v) {
        const auto rondgang = [&] {
            QApplication::setActiveWindow(&v);
            QWidget* naam = K<QLineEdit>(v, "bVar(0)");
            naam->setFocus();
            QStringList bereikt;
            for (int i = 0; i < 50; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                if (QApplication::focusWidget() == naam) return bereikt;
                bereikt << QApplication::focusWidget()->objectName();
            }
            ADD_FAILURE() << "Tab never came round: " << bereikt.join(u',').toStdString();
            return bereikt;
        };
        K<QTabBar>(v, "TabStrip")->setCurrentIndex(1);
        const QStringList bekijken = rondgang();
        EXPECT_FALSE(bekijken.contains(QStringLiteral("oVar_groep"))) << bekijken.join(u',').toStdString();
        EXPECT_FALSE(bekijken.contains(QStringLiteral("bVar(11)"))) << bekijken.join(u',').toStdString();
        Klik(v, "cmd_bewerk");
        const QStringList bewerken = rondgang();
        const qsizetype groep = bewerken.indexOf(QStringLiteral("oVar_groep"));
        ASSERT_GT(groep, 0) << bewerken.join(u',').toStdString();
        EXPECT_EQ(bewerken[groep - 1], QStringLiteral("oVar(6)"));
        EXPECT_EQ(bewerken.value(groep + 1), QStringLiteral("bVar(11)"));
        EXPECT_GT(bewerken.size(), groep + 2) << "Tab leaves the remarks";
        // The group chosen with an arrow key is stored.
        K<QComboBox>(v, "oVar_groep")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(K<QComboBox>(v, "oVar_groep")->currentText(), QStringLiteral("2"));
        // A code typed chooses nothing: the group is only picked from the list.
        for (const char* code : {"4", "0", "a"}) QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(code));
        EXPECT_EQ(K<QComboBox>(v, "oVar_groep")->currentText(), QStringLiteral("2"));
        // The edit ends in the view state when the save stops at the sodium
        // question: Tab passes both by again.
        K<QLineEdit>(v, "oVar(4)")->clear();
        Typ(K<QLineEdit>(v, "oVar(4)"), QStringLiteral("0,6"));
        meldingen.verwacht(Antwoord::Nee);
        Klik(v, "cmd_bewerk");
        ASSERT_EQ(K<QPushButton>(v, "cmd_bewerk")->text(), "Edit");
        EXPECT_EQ(rondgang(), bekijken);
        meldingen.verwacht(Antwoord::Ja);
        Klik(v, "cmd_opslaan");
    }));
    EXPECT_EQ(DV_data.Custom_list,
              QStringList{Regel({"Apple", "1 piece", "120", "200", "48", "4.00", "3.00", "1.00", "2.00", "0.720", "2",
                                 "Fresh"})});
}

// Ctrl+Tab and Ctrl+PageDown show the next page, Ctrl+Shift+Tab and
// Ctrl+PageUp the one before, round at the ends as a desktop tab widget
// does, from every control, just as a click on the tab: the Edit button
// follows the page. The focus stays where it was. While editing (the strip
// disabled) the pages stay.
TEST_F(FoodpopupTest, CtrlTabAndCtrlPageDownTurnThePagesBothWaysRoundTheEnds)
{
    EXPECT_TRUE(Toon(Appel, QStringLiteral("zoeken"), [&](QWidget& v) {
        QApplication::setActiveWindow(&v);
        auto* strip = K<QTabBar>(v, "TabStrip");
        auto* per_eenheid = K<QGroupBox>(v, "Frame_a");
        auto* per_100 = K<QGroupBox>(v, "Frame_b");
        auto* bewerk = K<QPushButton>(v, "cmd_bewerk");
        const auto pagina = [&] {
            EXPECT_NE(per_eenheid->isVisible(), per_100->isVisible()) << "one page at a time";
            EXPECT_EQ(bewerk->isEnabled(), per_100->isVisible());
            EXPECT_EQ(strip->currentIndex(), per_100->isVisible() ? 1 : 0);
            return strip->currentIndex();
        };
        const auto toets = [](Qt::Key k, Qt::KeyboardModifiers mod) {
            QTest::keyClick(QApplication::focusWidget(), k, mod);
        };
        const struct {
            Qt::Key toets;
            Qt::KeyboardModifiers mod;
            int pagina;
        } stappen[] = {
            {Qt::Key_Tab, Qt::ControlModifier, 1},
            {Qt::Key_Tab, Qt::ControlModifier, 0}, // past the last page, the first
            {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 1}, // before the first, the last
            {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 0},
            {Qt::Key_PageDown, Qt::ControlModifier, 1},
            {Qt::Key_PageDown, Qt::ControlModifier, 0},
            {Qt::Key_PageUp, Qt::ControlModifier, 1},
            {Qt::Key_PageUp, Qt::ControlModifier, 0},
        };
        ASSERT_EQ(pagina(), 0);
        for (const char* naam : {"bVar(0)", "txt_gram", "bVar(11)", "cmd_annuleer", "TabStrip"}) {
            QWidget* w = K<QWidget>(v, QString::fromLatin1(naam));
            w->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), w) << naam;
            for (const auto& s : stappen) {
                toets(s.toets, s.mod);
                EXPECT_EQ(pagina(), s.pagina) << naam << " " << s.toets;
                EXPECT_EQ(QApplication::focusWidget(), w) << naam;
            }
        }
        EXPECT_EQ(B(v, 0), QStringLiteral("Apple")) << "the keys typed nothing";
        EXPECT_EQ(B(v, 11), QStringLiteral("Fresh"));

        toets(Qt::Key_Tab, Qt::ControlModifier);
        Klik(v, "cmd_bewerk");
        ASSERT_FALSE(strip->isEnabled());
        K<QLineEdit>(v, "oVar(0)")->setFocus(Qt::TabFocusReason);
        for (const auto& s : stappen) toets(s.toets, s.mod);
        EXPECT_TRUE(per_100->isVisible());
        EXPECT_EQ(strip->currentIndex(), 1);
    }));
}

// Only a key that changes a weight box rescales: the release of the Tab that
// brought the focus into the ounces box, or an arrow key there, keeps the
// weight in grams (ounces read back as grams round: 4.2 oz is 119 g).
TEST_F(FoodpopupTest, KeysThatChangeNoWeightKeepTheWeight)
{
    EXPECT_TRUE(Toon(Appel, QStringLiteral("zoeken"), [&](QWidget& v) {
        auto* oz = K<QLineEdit>(v, "txt_oz");
        QKeyEvent tab(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        QApplication::sendEvent(oz, &tab);
        for (const Qt::Key key : {Qt::Key_Left, Qt::Key_End}) {
            QKeyEvent in(QEvent::KeyPress, key, Qt::NoModifier);
            QKeyEvent uit(QEvent::KeyRelease, key, Qt::NoModifier);
            QApplication::sendEvent(oz, &in);
            QApplication::sendEvent(oz, &uit);
        }
        EXPECT_EQ(B(v, 2), "120");
        EXPECT_EQ(K<QLineEdit>(v, "txt_gram")->text(), "120");
        EXPECT_EQ(B(v, 3), "200");
        // A key that changes the box still rescales.
        Typ(oz, QStringLiteral("\b"));
        EXPECT_EQ(B(v, 2), "113"); // 4 oz
    }));
}

} // namespace
} // namespace dv
