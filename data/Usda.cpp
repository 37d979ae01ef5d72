#include "Usda.h"

#include "core/DV_data.h"
#include "core/Fout.h"
#include "core/Getallen.h"
#include "core/RecordBestand.h"
#include "platform/Codec1252.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QXmlStreamReader>

#include <cmath>
#include <vector>

namespace dv::usda {

namespace {

// A text as a field: the field and item terminators cannot stand inside it.
QString Veldtekst(QString tekst)
{
    tekst.replace(QChar(0x00BD), QStringLiteral("1/2"));
    tekst.replace(QChar(0x00BE), QStringLiteral("3/4"));
    tekst.replace(QChar(0x00BC), QStringLiteral("1/4"));
    for (QChar& c : tekst)
        if (c.category() == QChar::Other_Control) c = u' ';
    return tekst.simplified();
}

double Getal(QStringView tekst)
{
    const std::optional<double> waarde = Lees_Strikt(tekst);
    return waarde && Is_Eindig(*waarde) ? *waarde : 0.0;
}

} // namespace

Eenheid Kies_Eenheid(const std::vector<Maat>& maten)
{
    bool eenMaat = false;
    for (int veelvoud = 1; veelvoud <= Max_Veelvoud; ++veelvoud) {
        bool eerste = true;
        for (const Maat& m : maten) {
            if (m.naam.isEmpty() || !(m.hoeveel > 0) || !(m.gram > 0)) continue;
            eenMaat = true;
            const double gram = veelvoud * m.gram;
            // Whole grams, halves up: the food's values per unit are worked
            // out for that weight, so that its values per 100 grams stay the
            // source's.
            const double heel = std::floor(gram + 0.5);
            if (heel >= 1 && std::abs(heel - gram) <= Max_Afwijking * gram) {
                const Keuze keuze = !eerste ? Keuze::Andere_Maat
                                    : veelvoud > 1 ? Keuze::Geschaald
                                                   : Keuze::Eerste_Maat;
                return {Algemeen(veelvoud * m.hoeveel).replace(u',', u'.') + u' ' + m.naam, heel, keuze};
            }
            eerste = false;
        }
    }
    return {QStringLiteral("100 g"), 100, eenMaat ? Keuze::Honderd_Gram : Keuze::Zonder_Maat};
}

std::optional<Voedsel> Lees_Voedsel(const QString& xml)
{
    QXmlStreamReader lezer(xml);
    Voedsel voedsel;
    QString naam;
    std::vector<Maat> maten;
    std::map<QString, double> per100;
    bool inVoedsel = false;
    while (!lezer.atEnd()) {
        if (lezer.readNext() != QXmlStreamReader::StartElement) continue;
        const auto a = lezer.attributes();
        if (lezer.name() == u"food") {
            inVoedsel = true;
            voedsel.uid = a.value(QStringLiteral("uid")).toString();
            naam = Veldtekst(a.value(QStringLiteral("name")).toString());
        } else if (inVoedsel && lezer.name() == u"measure") {
            maten.push_back({Getal(a.value(QStringLiteral("amount"))),
                             Veldtekst(a.value(QStringLiteral("name")).toString()),
                             Getal(a.value(QStringLiteral("grams")))});
        } else if (inVoedsel && lezer.name() == u"nutrient") {
            per100[a.value(QStringLiteral("name")).toString()] = Getal(a.value(QStringLiteral("amount")));
        }
    }
    if (lezer.hasError() || !inVoedsel || naam.isEmpty()) return std::nullopt;
    const Eenheid eenheid = Kies_Eenheid(maten);
    voedsel.keuze = eenheid.keuze;
    const double gram = eenheid.gram;
    const double f = gram / 100.0;
    auto waarde = [&](const char* n) {
        const auto i = per100.find(QString::fromLatin1(n));
        return i == per100.end() ? 0.0 : i->second * f;
    };
    // Written with "." whatever the machine's locale: every reader takes it.
    auto tekst = [](double v, const char* formaat) {
        return Formatteer(v, QString::fromLatin1(formaat)).replace(u',', u'.');
    };
    const double kcal = waarde("Energy");
    const QStringList velden{
        naam,
        eenheid.tekst,
        Algemeen(gram).replace(u',', u'.'),
        tekst(kcal * 4.184, "0"),
        tekst(kcal, "0"),
        tekst(waarde("Protein"), "0.00"),
        tekst(waarde("Monounsaturated") + waarde("Polyunsaturated"), "0.00"),
        tekst(waarde("Saturated"), "0.00"),
        tekst(waarde("Carbs"), "0.00"),
        tekst(waarde("Sodium") / 1000.0, "0.000"),
        QStringLiteral("0"),
        QString(),
    };
    for (const QString& v : velden) voedsel.record += v + Veld_Einde;
    return voedsel;
}

namespace {

// The food groups of the release, by their number.
const std::map<int, QString>& Groepen()
{
    static const std::map<int, QString> groepen = {
        {1, "Dairy and Egg Products"},
        {2, "Spices and Herbs"},
        {3, "Baby Foods"},
        {4, "Fats and Oils"},
        {5, "Poultry Products"},
        {6, "Soups, Sauces, and Gravies"},
        {7, "Sausages and Luncheon Meats"},
        {8, "Breakfast Cereals"},
        {9, "Fruits and Fruit Juices"},
        {10, "Pork Products"},
        {11, "Vegetables and Vegetable Products"},
        {12, "Nut and Seed Products"},
        {13, "Beef Products"},
        {14, "Beverages"},
        {15, "Finfish and Shellfish Products"},
        {16, "Legumes and Legume Products"},
        {17, "Lamb, Veal, and Game Products"},
        {18, "Baked Products"},
        {19, "Sweets"},
        {20, "Cereal Grains and Pasta"},
        {21, "Fast Foods"},
        {22, "Meals, Entrees, and Side Dishes"},
        {25, "Snacks"},
        // The group's own name holds a "/", which no file name may.
        {35, "American Indian and Alaska Native Foods"},
        {36, "Restaurant Foods"},
    };
    return groepen;
}

// A food's number starts with the two digits of its group's number, or of a
// range the release gave to one group later (below). The numbers starting
// with 19 hold the sweets and the older snacks, those starting with 42 to 44
// foods of many groups: these are placed by their names.
const std::map<int, int> Reeksen = {
    {23, 13}, {27, 6}, {31, 11}, {48, 20}, {80, 15}, {83, 15}, {90, 15}, {93, 15},
};

// The leading words of the names in the shared ranges and their groups; the
// longest leading words that fit a name decide.
const std::vector<std::pair<const char*, int>> Naamwoorden = {
    {"Babyfood", 3},
    // Snacks.
    {"Snacks", 25}, {"Snack", 25}, {"Potato chips", 25}, {"Tortilla chips", 25}, {"Cheese puffs", 25},
    {"Popcorn", 25}, {"Pretzels", 25}, {"Rice cake", 25}, {"Granola bar", 25}, {"Breakfast bar", 25},
    {"Breakfast bars", 25},
    // Meatless foods are made of legumes.
    {"Bacon bits, meatless", 16}, {"Chicken, meatless", 16}, {"Fish sticks, meatless", 16},
    {"Frankfurter, meatless", 16}, {"Luncheon slices, meatless", 16}, {"Meatballs, meatless", 16},
    {"Sandwich spread, meatless", 16}, {"Vegetarian", 16}, {"Vermicelli, made from soy", 16}, {"Beans", 16},
    {"Baked beans", 16}, {"Soybean", 16}, {"Tofu", 16}, {"Peanut butter", 16}, {"Papad", 16},
    // Sweets.
    {"Candies", 19}, {"Chewing gum", 19}, {"Syrups", 19}, {"Pectin", 19}, {"Frozen novelties", 19},
    {"Frozen novelites", 19}, {"Frozen yogurts", 19}, {"Ice creams", 19}, {"Puddings", 19},
    {"Jams and preserves", 19}, {"Jellies", 19}, {"Pie fillings", 19}, {"Sweeteners", 19},
    // Dairy and eggs.
    {"Cheese", 1}, {"Imitation cheese", 1}, {"Milk", 1}, {"Cream substitute", 1}, {"Whipped topping", 1},
    {"Whipped cream substitute", 1}, {"Yogurt", 1}, {"Eggs", 1},
    // Fats and oils.
    {"Salad dressing", 4}, {"Creamy dressing", 4}, {"Mayonnaise", 4}, {"Margarine", 4}, {"Oil", 4},
    {"Vegetable oil-butter spread", 4}, {"Butter replacement", 4},
    // Sauces and extracts.
    {"Yeast extract spread", 6},
    // Meats.
    {"Turkey ham", 7}, {"Turkey bacon", 7}, {"Turkey and pork sausage", 7}, {"Turkey, pork, and beef sausage", 7},
    {"Pork sausage", 7}, {"Beef, bologna", 7}, {"Bologna", 7}, {"Frankfurter", 7}, {"Sausage", 7},
    {"Turkey", 5}, {"Chicken", 5}, {"Quail", 5}, {"Pheasant", 5}, {"Dove", 5},
    {"Pork", 10}, {"Beef", 13}, {"Jellyfish", 15},
    // Plant foods.
    {"Vegetables", 11}, {"Potatoes", 11}, {"Cabbage", 11}, {"Radishes", 11}, {"Eggplant", 11},
    {"Turnip greens", 11}, {"Sauerkraut", 11}, {"Palm hearts", 11}, {"Celery", 11}, {"Tomato", 11},
    {"Cranberry juice", 9}, {"Orange-strawberry-banana juice", 9},
    {"Cereals", 8}, {"Cereal", 8}, {"Amaranth flakes", 8}, {"Rolls", 18}, {"Millet", 20},
    // Drinks: also every name whose first part ends in "drink" or "beverage".
    {"Beverage", 14}, {"Beverages", 14}, {"Alcoholic beverage", 14}, {"Coffee", 14}, {"Fluid replacement", 14},
    {"Cocktail mix", 14}, {"Ensure plus", 14},
};

// Whether `naam` begins with the words `woorden`, whole and in any case.
bool Begint_Met(const QString& naam, QLatin1StringView woorden)
{
    if (!naam.startsWith(woorden, Qt::CaseInsensitive)) return false;
    return naam.size() == woorden.size() || !naam[woorden.size()].isLetterOrNumber();
}

QString Voedselnaam(const Voedsel& v) { return v.record.section(Veld_Einde, 0, 0); }

std::optional<int> Groep_Van_Naam(const QString& naam)
{
    std::optional<int> groep;
    qsizetype lengte = 0;
    for (const auto& [woorden, g] : Naamwoorden) {
        const QLatin1StringView w(woorden);
        if (w.size() > lengte && Begint_Met(naam, w)) groep = g, lengte = w.size();
    }
    if (groep) return groep;
    const QString eerste = naam.section(u',', 0, 0).trimmed();
    if (eerste.endsWith(QLatin1StringView(" drink"), Qt::CaseInsensitive) ||
        eerste.endsWith(QLatin1StringView(" beverage"), Qt::CaseInsensitive))
        return 14;
    return std::nullopt;
}

} // namespace

std::optional<QString> Groep(const QString& uid, const QString& naam)
{
    bool getal = false;
    const int reeks = uid.left(2).toInt(&getal);
    std::optional<int> groep;
    if (!getal || uid.size() < 2) groep = Groep_Van_Naam(naam);
    else if (reeks == 19) groep = Groep_Van_Naam(naam) == 25 ? 25 : 19;
    else if (const auto r = Reeksen.find(reeks); r != Reeksen.end()) groep = r->second;
    else if (Groepen().count(reeks)) groep = reeks;
    else groep = Groep_Van_Naam(naam);
    if (!groep) return std::nullopt;
    return Groepen().at(*groep);
}

std::map<QString, QStringList> Verdeel(const std::vector<Voedsel>& voedsels, int maxBytes)
{
    std::map<QString, QStringList> groepen;
    std::map<QString, int> volgorde;
    std::vector<QString> namen;
    QStringList nietGeplaatst;
    for (const Voedsel& v : voedsels) {
        const std::optional<QString> naam = Groep(v.uid, Voedselnaam(v));
        if (!naam) {
            nietGeplaatst.append(v.uid + u' ' + Voedselnaam(v));
            continue;
        }
        if (!groepen.count(*naam)) namen.push_back(*naam);
        groepen[*naam].append(v.record);
    }
    // Every food goes into its own group: the converter has no other file.
    if (!nietGeplaatst.isEmpty())
        throw Fout(QString::number(nietGeplaatst.size()) +
                   QStringLiteral(" foods placed by neither number nor name:\n") + nietGeplaatst.join(u'\n'));
    std::map<QString, QStringList> bestanden;
    for (const QString& naam : namen) {
        const QStringList& records = groepen[naam];
        // Parts of at most maxBytes: each record with its "¾", one byte a
        // character in the file.
        std::vector<QStringList> delen(1);
        qsizetype bytes = 0;
        for (const QString& record : records) {
            const qsizetype lengte = platform::naar1252(record).size() + 1;
            if (lengte > maxBytes) throw Fout(Foutomschrijving::Tekst_Te_Lang);
            if (bytes + lengte > maxBytes) delen.emplace_back(), bytes = 0;
            delen.back().append(record);
            bytes += lengte;
        }
        if (delen.size() == 1) bestanden[naam + QStringLiteral(".dat")] = delen[0];
        else
            for (std::size_t d = 0; d < delen.size(); ++d)
                bestanden[naam + u' ' + QString::number(d + 1) + QStringLiteral(".dat")] = delen[d];
    }
    return bestanden;
}

Conversie Converteer(const QString& bronMap, const QString& doelMap)
{
    QDir bron(bronMap);
    if (!bron.exists()) throw Fout(QStringLiteral("Path not found: ") + bronMap);
    QSet<QString> vervallen;
    if (QFile index(bron.filePath(QStringLiteral("deprecated.index"))); index.open(QIODevice::ReadOnly)) {
        while (!index.atEnd()) {
            const QString regel = QString::fromUtf8(index.readLine()).trimmed();
            if (!regel.isEmpty()) vervallen.insert(regel.section(u'|', 0, 0));
        }
    }
    std::vector<Voedsel> voedsels;
    const QStringList bestanden = bron.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    for (const QString& naam : bestanden) {
        const QString uid = naam.chopped(4);
        if (vervallen.contains(uid)) continue;
        QFile f(bron.filePath(naam));
        if (!f.open(QIODevice::ReadOnly)) throw Fout(QStringLiteral("Cannot read ") + f.fileName());
        if (std::optional<Voedsel> v = Lees_Voedsel(QString::fromUtf8(f.readAll()))) voedsels.push_back(*v);
        else throw Fout(QStringLiteral("Not a food: ") + f.fileName());
    }
    const std::map<QString, QStringList> databases = Verdeel(voedsels);
    QDir().mkpath(doelMap);
    for (const auto& [bestand, records] : databases)
        Schrijf_Record(QDir(doelMap).filePath(bestand), {Lijst_Tekst(records)});
    Conversie uitkomst;
    uitkomst.voedsels = int(voedsels.size());
    for (const Voedsel& v : voedsels) ++uitkomst.eenheden[v.keuze];
    return uitkomst;
}

} // namespace dv::usda
