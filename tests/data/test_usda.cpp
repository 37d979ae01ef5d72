// The converter of the USDA food data: the exact records of a few foods of a
// small fixture, the unit chosen from a food's measures, the food group of
// known foods (a food without one is an error), and a group too large for one
// member split over numbered files. The shipped standard databases: every
// food in its group's file, every unit weighing what the source's measure of
// that name weighs, and every food saved unchanged from the details window.

#include "Usda.h"

#include "core/DV_data.h"
#include "core/Fout.h"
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
#include <QFile>
#include <QHash>
#include <QPushButton>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cmath>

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
    EXPECT_EQ(c.voedsels, 9);
    EXPECT_EQ(c.eenheden, (std::map<usda::Keuze, int>{{usda::Keuze::Eerste_Maat, 5},
                                                      {usda::Keuze::Geschaald, 1},
                                                      {usda::Keuze::Andere_Maat, 1},
                                                      {usda::Keuze::Honderd_Gram, 1},
                                                      {usda::Keuze::Zonder_Maat, 1}}));
    EXPECT_EQ(QDir(doel).entryList(QDir::Files, QDir::Name),
              (QStringList{"Dairy and Egg Products.dat", "Fats and Oils.dat", "Snacks.dat",
                           "Soups, Sauces, and Gravies.dat", "Spices and Herbs.dat",
                           "Vegetables and Vegetable Products.dat"}));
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
    // Units that weigh what they say in whole grams: a leaf of 0.2 g has no
    // whole gram and 1.5 g is no 2 g, but 2 x 1.5 g is 3 g; 2 tsp of 0.5 g
    // are 1 g; a thread of 0.03 g fits no multiple up to 10: 100 g.
    EXPECT_EQ(lijst("Spices and Herbs.dat"),
              (QStringList{Record({"Spices, bay leaf", "2 tbsp, crumbled", "3", "39", "9", "0.23", "0.00", "0.00",
                                   "0.00", "0.001", "0", ""}),
                           Record({"Spices, parsley, dried", "2 tsp", "1", "12", "3", "0.27", "0.00", "0.00", "0.00",
                                   "0.005", "0", ""}),
                           Record({"Spices, saffron threads", "100 g", "100", "1297", "310", "0.00", "0.00", "0.00",
                                   "0.00", "0.000", "0", ""})}));
    EXPECT_EQ(lijst("Soups, Sauces, and Gravies.dat"),
              QStringList{Record({"Yeast extract spread", "1 tsp", "6", "46", "11", "0.00", "0.00", "0.00", "0.00",
                                  "0.000", "0", ""})});
}

TEST_F(UsdaTest, AUnitIsAMultipleOfAMeasureThatWeighsWhatItSaysInWholeGrams)
{
    using K = usda::Keuze;
    const struct {
        std::vector<usda::Maat> maten;
        const char* tekst;
        double gram;
        K keuze;
    } gevallen[] = {
        {{}, "100 g", 100, K::Zonder_Maat},
        {{{1, "cup", 227}, {1, "tbsp", 14.2}}, "1 cup", 227, K::Eerste_Maat},
        // 28 g for 28.35 g is 1.2 % off; 24.51 g as 25 g 1.999 %.
        {{{1, "oz", 28.35}}, "1 oz", 28, K::Eerste_Maat},
        {{{1, "piece", 24.51}}, "1 piece", 25, K::Eerste_Maat},
        // 24 g for 24.49 g is over 2 % off: 2 pieces are 49 g.
        {{{1, "piece", 24.49}}, "2 piece", 49, K::Geschaald},
        // A teaspoon of 0.5 g: 2 tsp are 1 g (before 5 tbsp of 1.6 g).
        {{{1, "tsp", 0.5}, {1, "tbsp", 1.6}}, "2 tsp", 1, K::Geschaald},
        // The amount is multiplied: 12 g for 12.3 g is 2.4 % off.
        {{{0.25, "cup", 12.3}}, "0.5 cup", 25, K::Geschaald},
        // Another measure as it stands before a multiple of the first.
        {{{1, "tbsp", 5.8}, {1, "tsp", 2.0}}, "1 tsp", 2, K::Andere_Maat},
        {{{1, "leaf", 0.2}, {1, "tbsp", 1.5}}, "2 tbsp", 3, K::Andere_Maat},
        // A measure without an amount, a name or a weight is none.
        {{{0, "cup", 50}, {1, "", 50}, {1, "cup", 0}, {1, "slice", 30}}, "1 slice", 30, K::Eerste_Maat},
        // Nothing fits up to 10 times: 10 threads are 0.3 g.
        {{{1, "thread", 0.03}}, "100 g", 100, K::Honderd_Gram},
        {{{0, "cup", 50}}, "100 g", 100, K::Zonder_Maat},
    };
    for (const auto& g : gevallen) {
        const usda::Eenheid e = usda::Kies_Eenheid(g.maten);
        EXPECT_EQ(e.tekst, QString::fromLatin1(g.tekst)) << g.tekst;
        EXPECT_EQ(e.gram, g.gram) << g.tekst;
        EXPECT_EQ(e.keuze, g.keuze) << g.tekst;
    }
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
        // Foods of the shared ranges that nothing else is like.
        {"43584", "AMARANTH FLAKES", "Breakfast Cereals"},
        {"43214", "Butter replacement, without fat, powder", "Fats and Oils"},
        {"43406", "Yeast extract spread", "Soups, Sauces, and Gravies"},
        {"43528", "Ensure plus, liquid nutrition", "Beverages"},
    };
    for (const auto& b : bekend)
        EXPECT_EQ(usda::Groep(QString::fromLatin1(b.uid), QString::fromUtf8(b.naam)), QString::fromLatin1(b.groep))
            << b.uid;
    // Leading words count whole: "Cheesecake" is no cheese, "Snacks" no "Snack".
    EXPECT_EQ(usda::Groep(QStringLiteral("43001"), QStringLiteral("Cheesecake, plain")), std::nullopt);
    EXPECT_EQ(usda::Groep(QStringLiteral("19001"), QStringLiteral("Popcorn balls")), QStringLiteral("Snacks"));
    EXPECT_EQ(usda::Groep(QStringLiteral("19001"), QStringLiteral("Popcornish")), QStringLiteral("Sweets"));
    EXPECT_EQ(usda::Groep(QStringLiteral("x"), QStringLiteral("Cheese, blue")),
              QStringLiteral("Dairy and Egg Products"));
}

TEST_F(UsdaTest, AFoodInNoGroupIsAnErrorOfTheConversion)
{
    // The fixture and two foods that neither number nor name places.
    const QString bron = QDir::homePath() + QStringLiteral("/bron/");
    QDir().mkpath(bron);
    for (const QString& naam : QDir(QStringLiteral(DV_USDA_FIXTURE)).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(QStringLiteral(DV_USDA_FIXTURE "/") + naam, bron + naam));
    for (const char* xml : {"<food uid=\"43001\" name=\"Cheesecake, plain\"/>",
                            "<food uid=\"44999\" name=\"Mystery mix\"/>"}) {
        QFile f(bron + QString::fromLatin1(xml).section(u'"', 1, 1) + QStringLiteral(".xml"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml);
    }
    try {
        usda::Converteer(bron, doel);
        ADD_FAILURE() << "converted";
    } catch (const Fout& f) {
        EXPECT_EQ(f.omschrijving(), QStringLiteral("2 foods placed by neither number nor name:\n"
                                                   "43001 Cheesecake, plain\n44999 Mystery mix"));
    }
    // Nothing written, not even the databases of the foods it could place.
    EXPECT_FALSE(QDir(doel).exists());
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
    // A food of the source: its number and measures.
    struct Bronvoedsel {
        QString uid;
        std::vector<usda::Maat> maten;
    };
    // The foods of the source the databases were converted from, by name,
    // read once: the folder of XML files that DV_USDA_SR24 names (fetched by
    // tools/usda_bron.sh; tools/test.sh passes it). Nothing when it is not
    // set.
    static const QMultiHash<QString, Bronvoedsel>* Bron()
    {
        static const std::optional<QMultiHash<QString, Bronvoedsel>> bron =
            []() -> std::optional<QMultiHash<QString, Bronvoedsel>> {
            const QString map = qEnvironmentVariable("DV_USDA_SR24");
            if (map.isEmpty()) return std::nullopt;
            QMultiHash<QString, Bronvoedsel> voedsels;
            QFile index(map + QStringLiteral("/deprecated.index"));
            if (!index.open(QIODevice::ReadOnly)) return voedsels; // empty: every lookup fails
            QStringList vervallen;
            while (!index.atEnd()) vervallen.append(QString::fromUtf8(index.readLine()).section(u'|', 0, 0));
            for (const QString& naam : QDir(map).entryList({QStringLiteral("*.xml")}, QDir::Files)) {
                if (vervallen.contains(naam.chopped(4))) continue;
                QFile f(map + u'/' + naam);
                if (!f.open(QIODevice::ReadOnly)) continue;
                QXmlStreamReader xml(&f);
                Bronvoedsel v;
                QString voedselnaam;
                while (!xml.atEnd()) {
                    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
                    const auto a = xml.attributes();
                    if (xml.name() == u"food") {
                        v.uid = a.value(QLatin1StringView("uid")).toString();
                        voedselnaam = a.value(QLatin1StringView("name")).toString().simplified();
                    } else if (xml.name() == u"measure") {
                        v.maten.push_back({a.value(QLatin1StringView("amount")).toDouble(), a.value(QLatin1StringView("name")).toString().simplified(),
                                           a.value(QLatin1StringView("grams")).toDouble()});
                    }
                }
                voedsels.insert(voedselnaam, v);
            }
            return voedsels;
        }();
        return bron ? &*bron : nullptr;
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
        // No file takes the foods that nothing else is like.
        {"AMARANTH FLAKES", "Breakfast Cereals.dat"},
        {"Butter replacement, without fat, powder", "Fats and Oils.dat"},
        {"Yeast extract spread", "Soups, Sauces, and Gravies.dat"},
        {"Ensure plus, liquid nutrition", "Beverages.dat"},
    };
    for (const auto& b : bekend) {
        const QString regel = Regel_Van(QString::fromUtf8(b.naam));
        EXPECT_TRUE(regel.endsWith(Veld_Einde + QString::fromUtf8(b.bestand) + Veld_Einde)) << b.naam;
    }
    auto aantal = [](const char* bestand) {
        const QString einde = Veld_Einde + QString::fromLatin1(bestand) + Veld_Einde;
        return std::count_if(DV_data.Default_list.begin(), DV_data.Default_list.end(),
                             [&](const QString& regel) { return regel.endsWith(einde); });
    };
    EXPECT_EQ(aantal("Snacks.dat"), 169);
    // The meals are the foods of the release's meals group, which holds no
    // other foods.
    EXPECT_EQ(aantal("Meals, Entrees, and Side Dishes.dat"), 74);
    if (const auto* bron = Bron()) {
        for (const QString& regel : DV_data.Default_list) {
            if (!regel.endsWith(QStringLiteral("\u00BDMeals, Entrees, and Side Dishes.dat\u00BD"))) continue;
            const QString naam = Veld_Van(regel, Veld::Product);
            for (const Bronvoedsel& v : bron->values(naam)) EXPECT_TRUE(v.uid.startsWith(u"22")) << v.uid.toStdString();
        }
    }
}

TEST_F(ShippedTest, EveryUnitWeighsWhatTheSourceMeasureOfItsNameWeighs)
{
    const QMultiHash<QString, Bronvoedsel>* bron = Bron();
    if (!bron) GTEST_SKIP() << "DV_USDA_SR24 is not set (tools/usda_bron.sh fetches the source, tools/test.sh sets it)";
    ASSERT_EQ(bron->size(), DV_data.Default_list.size());
    // "N name" weighs N / amount times the grams of the source's measure
    // "amount name" of that food, a whole multiple, within 2 %; "100 g" 100.
    QStringList fout;
    for (const QString& regel : DV_data.Default_list) {
        const QString naam = Veld_Van(regel, Veld::Product), eenheid = Veld_Van(regel, Veld::Eenheid);
        const double gram = Veld_Van(regel, Veld::Gram).toDouble();
        bool goed = bron->contains(naam) && eenheid == u"100 g" && gram == 100;
        const double hoeveel = eenheid.section(u' ', 0, 0).toDouble();
        const QString maatnaam = eenheid.section(u' ', 1);
        for (const Bronvoedsel& v : bron->values(naam))
            for (const usda::Maat& m : v.maten) {
                const double veelvoud = hoeveel / m.hoeveel;
                if (m.naam != maatnaam || !(veelvoud >= 1) || std::abs(veelvoud - std::round(veelvoud)) > 1e-9)
                    continue;
                const double bronGram = std::round(veelvoud) * m.gram;
                if (std::abs(gram - bronGram) <= 0.02 * bronGram + 1e-9) goed = true;
            }
        if (!goed) fout.append(naam + QStringLiteral(": ") + eenheid + QStringLiteral(" of ") + Veld_Van(regel, Veld::Gram) + u'g');
    }
    EXPECT_EQ(fout.size(), 0) << fout.mid(0, 10).join(u'\n').toStdString();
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
