// The converter of the USDA food data: the exact records of a few foods of a
// small fixture, the food group of known foods, and a group too large for one
// member split over numbered files. The shipped standard databases: every
// food in its group's file, and every food saved unchanged from the details
// window.

#include "Usda.h"

#include "core/DV_data.h"
#include "core/Gebruikersbestanden.h"
#include "core/RecordBestand.h"
#include "foods/DV_foodpopup.h"
#include "foods/Registreer.h"
#include "platform/Codec1252.h"
#include "platform/Systeem.h"
#include "tests/shell/ShellTest.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/ScriptedMeldingen.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QRegularExpression>


#include <gtest/gtest.h>

namespace dv {
namespace {

QString Record(std::initializer_list<const char*> velden)
{
    QString r;
    for (const char* v : velden) r += QString::fromUtf8(v) + Veld_Einde;
    return r;
}

class UsdaTest : public testing::Test {
protected:
    // A comma locale must not change what is written.
    void SetUp() override { platform::systeem().decimaalTeken = [] { return QStringLiteral(","); }; }
    QString doel = QDir::homePath() + QStringLiteral("/Databases/");
};

TEST_F(UsdaTest, FoodsBecomeExactRecordsPerUnitInOneFilePerGroup)
{
    const usda::Conversie c = usda::Converteer(QStringLiteral(DV_USDA_FIXTURE), doel);
    EXPECT_EQ(c.voedsels, 7);
    EXPECT_EQ(c.nietGeplaatst, QStringList{"43406 Yeast extract spread"});
    EXPECT_EQ(QDir(doel).entryList(QDir::Files, QDir::Name),
              (QStringList{"Dairy and Egg Products.dat", "Fats and Oils.dat", "Meals, Entrees, and Side Dishes.dat",
                           "Snacks.dat", "Spices and Herbs.dat", "Vegetables and Vegetable Products.dat"}));
    auto lijst = [&](const char* bestand) {
        const RecordLezing l = Lees_Record(doel + QString::fromLatin1(bestand), 1);
        EXPECT_EQ(l.status, LeesStatus::Ok) << bestand;
        QStringList items;
        Lijst_Splitsen(l.leden.value(0), items);
        return items;
    };
    // Butter: the first measure, 1 cup of 227 g; the withdrawn cheese is left out.
    EXPECT_EQ(lijst("Dairy and Egg Products.dat"),
              QStringList{Record({"Butter, salted", "1 cup", "227", "6810", "1628", "1.93", "54.63", "116.61", "0.14",
                                  "1.621", "0", ""})});
    // Without a measure: 100 g; an entity in the name is read, "½" written out.
    EXPECT_EQ(lijst("Vegetables and Vegetable Products.dat"),
              (QStringList{Record({"Broccoli, raw", "1 cup chopped", "91", "129", "31", "2.57", "0.04", "0.04",
                                   "6.04", "0.030", "0", ""}),
                           Record({"Cress & herbs, no measure", "100 g", "100", "209", "50", "0.00", "0.00", "0.00",
                                   "0.00", "0.005", "0", ""})}));
    // A shared number range: placed by the name's leading words.
    EXPECT_EQ(lijst("Fats and Oils.dat"),
              QStringList{Record({"Salad dressing, half 1/2 fat", "0.5 cup", "50", "209", "50", "0.00", "0.00",
                                  "0.00", "0.00", "0.000", "0", ""})});
    // 1 oz of 28.35 g is stored as 28 g, with the values of 28 g.
    EXPECT_EQ(lijst("Snacks.dat"),
              QStringList{Record({"Snacks, potato chips, plain, salted", "1 oz", "28", "628", "150", "1.96", "7.70",
                                  "0.87", "14.81", "0.147", "0", ""})});
    // A leaf of 0.2 g has no whole gram: the next measure, 1.5 g, becomes 2 g.
    EXPECT_EQ(lijst("Spices and Herbs.dat"),
              QStringList{Record({"Spices, bay leaf", "1 tbsp, crumbled", "2", "26", "6", "0.15", "0.00", "0.00",
                                  "0.00", "0.000", "0", ""})});
    EXPECT_EQ(lijst("Meals, Entrees, and Side Dishes.dat"),
              QStringList{Record({"Yeast extract spread", "1 tsp", "6", "46", "11", "0.00", "0.00", "0.00", "0.00",
                                  "0.000", "0", ""})});
}

TEST_F(UsdaTest, FoodsGoToTheirUsdaFoodGroupByNumberOrName)
{
    // Foods of the release and their group in it.
    const struct {
        const char* uid;
        const char* naam;
        const char* groep;
    } bekend[] = {
        {"01001", "Butter, salted", "Dairy and Egg Products"},
        {"14411", "Water, tap, drinking", "Beverages"},
        {"19411", "Snacks, potato chips, plain, salted", "Snacks"},
        {"19410", "Snack, potato chips, made from dried potatoes, plain", "Snacks"},
        {"19433", "Tortilla chips, low fat, baked without fat", "Snacks"},
        {"19434", "Cheese puffs and twists, corn based, baked, low fat", "Snacks"},
        {"19132", "Candies, milk chocolate, with almonds", "Sweets"},
        {"19095", "Ice creams, vanilla", "Sweets"},
        {"19902", "Chocolate, dark, 45- 59% cacao solids", "Sweets"},
        {"23001", "Beef, composite of trimmed retail cuts, separable lean only", "Beef Products"},
        {"25024", "Pretzels, soft, unsalted", "Snacks"},
        {"27000", "Soup, egg drop, Chinese restaurant", "Soups, Sauces, and Gravies"},
        {"31001", "CAMPBELL Soup Company, Tomato juice", "Vegetables and Vegetable Products"},
        {"35001", "Agutuk, fish/berry with seal oil (Alaskan ice cream) (Alaska Native)",
         "American Indian and Alaska Native Foods"},
        {"36000", "Restaurant, Chinese, fried rice", "Restaurant Foods"},
        {"48052", "Vital wheat gluten", "Cereal Grains and Pasta"},
        {"80200", "Frog legs, raw", "Finfish and Shellfish Products"},
        {"93600", "Turtle, green, raw", "Finfish and Shellfish Products"},
        // The ranges 42 to 44, shared by many groups.
        {"42100", "Cereals ready-to-eat, Marshmallow ALPHA-BITS", "Breakfast Cereals"},
        {"42148", "Candies, MARS SNACKFOOD US, M&M's Peanut Butter Chocolate Candies", "Sweets"},
        {"42155", "Cheese, monterey, low fat", "Dairy and Egg Products"},
        {"42179", "Frankfurter, beef, low fat", "Sausages and Luncheon Meats"},
        {"42259", "Snacks, popcorn, home-prepared, oil-popped, unsalted", "Snacks"},
        {"42291", "Peanut butter, reduced sodium", "Legumes and Legume Products"},
        {"43004", "Babyfood, dessert, banana pudding, strained", "Baby Foods"},
        {"43015", "Salad dressing, caesar dressing, regular", "Fats and Oils"},
        {"43128", "Chicken, meatless", "Legumes and Legume Products"},
        {"43130", "Frankfurter, meatless", "Legumes and Legume Products"},
        {"43154", "Alcoholic beverage, wine, cooking", "Beverages"},
        {"43282", "Quail, cooked, total edible", "Poultry Products"},
        {"43311", "Potatoes, canned, drained solids, no salt added", "Vegetables and Vegetable Products"},
        {"43325", "Pork, cured, ham, boneless, low sodium, extra lean and regular, roasted", "Pork Products"},
        {"43382", "Cranberry juice, unsweetened", "Fruits and Fruit Juices"},
        {"43450", "Frozen novelites, juice type, juice with cream", "Sweets"},
        {"43541", "Ice creams, chocolate, rich", "Sweets"},
        {"44061", "Puddings, chocolate flavor, low calorie, instant, dry mix", "Sweets"},
    };
    for (const auto& b : bekend) {
        const QString uid = QString::fromLatin1(b.uid), naam = QString::fromUtf8(b.naam);
        EXPECT_EQ(usda::Groep(uid, naam), QString::fromLatin1(b.groep)) << b.uid;
        EXPECT_EQ(usda::Groepnaam(uid, naam), QString::fromLatin1(b.groep)) << b.uid;
    }
    // Leading words count whole: "Cheesecake" is no cheese, "Snacks" no "Snack".
    EXPECT_EQ(usda::Groep(QStringLiteral("43001"), QStringLiteral("Cheesecake, plain")), std::nullopt);
    EXPECT_EQ(usda::Groep(QStringLiteral("19001"), QStringLiteral("Popcorn balls")), QStringLiteral("Snacks"));
    EXPECT_EQ(usda::Groep(QStringLiteral("19001"), QStringLiteral("Popcornish")), QStringLiteral("Sweets"));
    // Neither number nor name: no group; the file is a group's all the same.
    EXPECT_EQ(usda::Groep(QStringLiteral("43406"), QStringLiteral("Yeast extract spread")), std::nullopt);
    EXPECT_EQ(usda::Groepnaam(QStringLiteral("43406"), QStringLiteral("Yeast extract spread")),
              QStringLiteral("Meals, Entrees, and Side Dishes"));
    EXPECT_EQ(usda::Groepnaam(QStringLiteral("x"), QStringLiteral("Cheese, blue")),
              QStringLiteral("Dairy and Egg Products"));
}

TEST_F(UsdaTest, AGroupOverOneMemberIsSplitOverNumberedFiles)
{
    std::vector<usda::Voedsel> voedsels;
    for (int i = 0; i < 1000; ++i)
        voedsels.push_back({QStringLiteral("11") + QString::number(100 + i),
                            Record({"Vegetable with a name of some length", "1 cup", "100", "418", "100", "1.00",
                                    "1.00", "1.00", "1.00", "0.100", "0", ""}) + QString::number(i)});
    voedsels.push_back({QStringLiteral("01001"), Record({"Butter", "1 cup"})});
    const auto bestanden = usda::Verdeel(voedsels);
    ASSERT_EQ(bestanden.size(), 3u);
    QStringList alle;
    for (const char* naam : {"Vegetables and Vegetable Products 1.dat", "Vegetables and Vegetable Products 2.dat"}) {
        const QStringList& deel = bestanden.at(QString::fromLatin1(naam));
        EXPECT_LE(platform::naar1252(Lijst_Tekst(deel)).size(), 65535) << naam;
        EXPECT_NO_THROW(Record_Bytes({Lijst_Tekst(deel)}));
        alle += deel;
    }
    // Nothing lost, nothing doubled, the order kept.
    ASSERT_EQ(alle.size(), 1000);
    for (int i = 0; i < 1000; ++i) EXPECT_TRUE(alle[i].endsWith(QString::number(i))) << i;
    EXPECT_EQ(bestanden.count(QStringLiteral("Dairy and Egg Products.dat")), 1u);
}

// The databases that ship beside the program, loaded as the program loads
// them.
class ShippedTest : public testing::Test {
protected:
    void SetUp() override
    {
        const QString programma = qEnvironmentVariable("DV_PROGRAM_DIR");
        if (programma.isEmpty()) GTEST_SKIP() << "DV_PROGRAM_DIR is not set";
        test::Programma_Omgeving();
        Programma_Map = programma + u'/';
        Laad_Databases();
        ASSERT_EQ(DV_data.Default_list.size(), 7879);
    }
    // The line of the standard food named `naam`.
    static QString Regel_Van(const QString& naam)
    {
        for (const QString& regel : DV_data.Default_list)
            if (regel.startsWith(naam + Veld_Einde)) return regel;
        return {};
    }
};

TEST_F(ShippedTest, EveryFoodIsInTheFileOfItsUsdaFoodGroup)
{
    // No category but the groups (a large group in numbered parts).
    for (const QString& categorie : DV_data.lst_categorien)
        EXPECT_FALSE(categorie.startsWith(QStringLiteral("Other"))) << categorie.toStdString();
    const struct {
        const char* naam;
        const char* bestand;
    } bekend[] = {
        {"Snacks, potato chips, plain, salted", "Snacks.dat"},
        {"Snacks, popcorn, home-prepared, oil-popped, unsalted", "Snacks.dat"},
        {"Candies, milk chocolate, with almonds", "Sweets.dat"},
        {"Cheese, monterey, low fat", "Dairy and Egg Products.dat"},
        {"Babyfood, dessert, banana pudding, strained", "Baby Foods.dat"},
        {"Salad dressing, caesar dressing, regular", "Fats and Oils.dat"},
        {"Chicken, meatless", "Legumes and Legume Products.dat"},
        {"Frog legs, raw", "Finfish and Shellfish Products.dat"},
    };
    for (const auto& b : bekend) {
        const QString regel = Regel_Van(QString::fromUtf8(b.naam));
        EXPECT_TRUE(regel.endsWith(Veld_Einde + QString::fromUtf8(b.bestand) + Veld_Einde)) << b.naam;
    }
    int snacks = 0;
    for (const QString& regel : DV_data.Default_list)
        if (regel.endsWith(QStringLiteral("\u00BDSnacks.dat\u00BD"))) ++snacks;
    EXPECT_EQ(snacks, 169);
}

TEST_F(ShippedTest, FoodsSaveUnchangedFromTheDetailsWindow)
{
    // Every unit weight is whole grams, as the details window's save
    // demands.
    const QRegularExpression heel(QStringLiteral("^[1-9][0-9]*$"));
    QStringList gebroken;
    for (const QString& regel : DV_data.Default_list)
        if (!heel.match(Veld_Van(regel, Veld::Gram)).hasMatch()) gebroken.append(regel);
    EXPECT_EQ(gebroken.size(), 0) << gebroken.mid(0, 5).join(u'\n').toStdString();

    // Every food, and one that was refused before, opened as the lists
    // window opens them, ticked as a favourite and saved: each lands in the
    // own list and the favourites exactly as shipped, without a refusal. The
    // high-sodium question is answered Yes. Under the sanitizers a window
    // costs so much that 1 food in 40 of every file stands for the rest; the
    // optimised build opens them all.
#if defined(__SANITIZE_ADDRESS__)
    constexpr qsizetype stap = 40;
#else
    constexpr qsizetype stap = 1;
#endif
    Registreer_Foods();
    Gebruiker = QStringLiteral("Jan");
    QDir().mkpath(Gebruikers_Map + QStringLiteral("Jan/Databases"));
    test::FakeLijsten lijsten;
    test::ScriptedMeldingen meldingen;
    meldingen.antwoordAltijd(platform::Antwoord::Ja);
    QStringList regels;
    for (qsizetype i = 0; i < DV_data.Default_list.size(); i += stap) regels.append(DV_data.Default_list[i]);
    regels.append(Regel_Van(QStringLiteral("Bread, white, commercially prepared, toasted")));
    QStringList fouten;
    for (const QString& regel : regels) {
        DV_data.Custom_list.clear();
        DV_data.Favorites_list.clear();
        const std::size_t boxen = meldingen.boxen().size();
        test::Modaal(
            VensterId::Foodpopup,
            [](QWidget& v) {
                v.findChild<QCheckBox*>(QStringLiteral("chk_favo"))->setChecked(true);
                v.findChild<QPushButton*>(QStringLiteral("cmd_opslaan"))->click();
            },
            [&] { DV_foodpopup::ShowItem(regel, QStringLiteral("zoeken")); });
        // The line without its database field.
        const QString record = regel.left(regel.lastIndexOf(Veld_Einde, -2) + 1);
        QString fout;
        for (std::size_t b = boxen; b < meldingen.boxen().size(); ++b)
            if (meldingen.boxen()[b].icoon == platform::Icoon::Kritiek) fout = meldingen.boxen()[b].tekst;
        const QStringList bewaard{record};
        if (fout.isEmpty() && (DV_data.Custom_list != bewaard || DV_data.Favorites_list != bewaard))
            fout = QStringLiteral("saved as ") + DV_data.Custom_list.value(0);
        if (!fout.isEmpty()) fouten.append(regel + QStringLiteral(": ") + fout);
    }
    EXPECT_EQ(fouten.size(), 0) << fouten.mid(0, 5).join(u'\n').toStdString();
}

} // namespace
} // namespace dv
