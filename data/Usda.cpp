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

std::optional<Voedsel> Lees_Voedsel(const QString& xml)
{
    QXmlStreamReader lezer(xml);
    Voedsel voedsel;
    QString naam;
    QString eenheid;
    double gram = 0;
    bool maat = false;
    std::map<QString, double> per100;
    bool inVoedsel = false;
    while (!lezer.atEnd()) {
        if (lezer.readNext() != QXmlStreamReader::StartElement) continue;
        const auto a = lezer.attributes();
        if (lezer.name() == u"food") {
            inVoedsel = true;
            voedsel.uid = a.value(QStringLiteral("uid")).toString();
            naam = Veldtekst(a.value(QStringLiteral("name")).toString());
        } else if (inVoedsel && lezer.name() == u"measure" && !maat) {
            const double g = Getal(a.value(QStringLiteral("grams")));
            const QString maatnaam = Veldtekst(a.value(QStringLiteral("name")).toString());
            const double hoeveel = Getal(a.value(QStringLiteral("amount")));
            if (g > 0 && !maatnaam.isEmpty() && hoeveel > 0) {
                maat = true;
                gram = g;
                eenheid = Algemeen(hoeveel).replace(u',', u'.') + u' ' + maatnaam;
            }
        } else if (inVoedsel && lezer.name() == u"nutrient") {
            per100[a.value(QStringLiteral("name")).toString()] = Getal(a.value(QStringLiteral("amount")));
        }
    }
    if (lezer.hasError() || !inVoedsel || naam.isEmpty()) return std::nullopt;
    if (!maat) {
        eenheid = QStringLiteral("100 g");
        gram = 100;
    }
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
        eenheid,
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

QString Groepnaam(const QString& uid)
{
    static const std::map<QString, QString> groepen = {
        {"01", "Dairy and Egg Products"},
        {"02", "Spices and Herbs"},
        {"03", "Baby Foods"},
        {"04", "Fats and Oils"},
        {"05", "Poultry Products"},
        {"06", "Soups, Sauces, and Gravies"},
        {"07", "Sausages and Luncheon Meats"},
        {"08", "Breakfast Cereals"},
        {"09", "Fruits and Fruit Juices"},
        {"10", "Pork Products"},
        {"11", "Vegetables and Vegetable Products"},
        {"12", "Nut and Seed Products"},
        {"13", "Beef Products"},
        {"14", "Beverages"},
        {"15", "Finfish and Shellfish Products"},
        {"16", "Legumes and Legume Products"},
        {"17", "Lamb, Veal, and Game Products"},
        {"18", "Baked Products"},
        {"19", "Sweets"},
        {"20", "Cereal Grains and Pasta"},
        {"21", "Fast Foods"},
        {"22", "Meals, Entrees, and Side Dishes"},
        {"25", "Snacks"},
        // The group's own name holds a "/", which no file name may.
        {"35", "American Indian and Alaska Native Foods"},
        {"36", "Restaurant Foods"},
        // Number ranges the release added to a group later.
        {"23", "Beef Products"},
        {"27", "Soups, Sauces, and Gravies"},
        {"31", "Vegetables and Vegetable Products"},
        {"48", "Cereal Grains and Pasta"},
        {"80", "Finfish and Shellfish Products"},
        {"83", "Finfish and Shellfish Products"},
        {"90", "Finfish and Shellfish Products"},
        {"93", "Finfish and Shellfish Products"},
    };
    const auto i = groepen.find(uid.left(2));
    // The ranges 42 to 44 mix foods of many groups.
    return i == groepen.end() ? QStringLiteral("Other Foods") : i->second;
}

std::map<QString, QStringList> Verdeel(const std::vector<Voedsel>& voedsels, int maxBytes)
{
    std::map<QString, QStringList> groepen;
    std::map<QString, int> volgorde;
    std::vector<QString> namen;
    for (const Voedsel& v : voedsels) {
        const QString naam = Groepnaam(v.uid);
        if (!groepen.count(naam)) namen.push_back(naam);
        groepen[naam].append(v.record);
    }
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

int Converteer(const QString& bronMap, const QString& doelMap)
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
    QDir().mkpath(doelMap);
    for (const auto& [bestand, records] : Verdeel(voedsels))
        Schrijf_Record(QDir(doelMap).filePath(bestand), {Lijst_Tekst(records)});
    return int(voedsels.size());
}

} // namespace dv::usda
