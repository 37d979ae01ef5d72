/*
 * Builds the pieces of the XML export: the details head, the user block, one day block and the
 * root's end. Each builder runs its body through `Bouw`, which yields the empty text under the
 * builder's code when `Vang` returns false. `Element` inserts values unchanged, so each caller
 * escapes first, through `Xml_Tekst` or `Gefilterd`. A day block folds the three meals into
 * counted rows, multiplies each of the eight values in `Waarden` by the count and adds them to the
 * day's totals.
 */
#include "Declarations_Export_XML.h"

#include "Rapporttekst.h"

#include "core/Afronden.h"
#include "core/DV_data.h"
#include "core/Declarations_MuIDCRC32.h"
#include "core/Eenheden.h"
#include "core/Fout.h"
#include "core/Getallen.h"
#include "core/Shell.h"
#include "core/Variabelen.h"

namespace dv::Declarations_Export_XML {

namespace {

using rapport::Regeleinde;
using rapport::Xml_Tekst;

// Same guard as the HTML builders, each call with its own "#FF7-" code.
template <class F>
QString Bouw(const char* code, F&& body)
{
    QString uit;
    if (!Vang(QString::fromLatin1(code), [&] { uit = body(); })) return {};
    return uit;
}

// One element on its own line; the value is inserted as it is.
QString Element(QLatin1StringView naam, const QString& waarde)
{
    // Numbers from `Algemeen`, `Geheel` and the checksum text go in as they are; every other value
    // must arrive escaped.
    return QStringLiteral("<") + naam + QStringLiteral(">") + waarde + QStringLiteral("</") + naam + QStringLiteral(">")
           + Regeleinde;
}

// A value of the user and day blocks: without the characters of
// Filter_Tekens, then escaped.
QString Gefilterd(QString waarde) { return Xml_Tekst(Filter_Tekens(waarde)); }

// The eight values of a food item and of the totals, in the order of the
// document, with their field and their decimals (-1: not rounded).
struct Waarde {
    QLatin1StringView naam;
    int veld;
    int decimalen_item;
    int decimalen_totaal;
};
// Sodium is left unrounded per item but gets 2 decimals in the totals. The fats, protein and
// carbohydrates get 2 decimals per item, and every other total is rounded to 0.
const Waarde Waarden[] = {
    {QLatin1StringView("Gram"), Veld::Gram, 0, 0},       {QLatin1StringView("Kj"), Veld::Kj, 0, 0},
    {QLatin1StringView("Kcal"), Veld::Kcal, 0, 0},       {QLatin1StringView("FatU"), Veld::FatU, 2, 0},
    {QLatin1StringView("FatS"), Veld::FatS, 2, 0},       {QLatin1StringView("Protein"), Veld::Protein, 2, 0},
    {QLatin1StringView("Sodium"), Veld::Sodium, -1, 2}, {QLatin1StringView("Carbs"), Veld::Carbs, 2, 0},
};

// Any negative `decimalen` formats the value as it is; otherwise `Afronden` rounds it to that many
// decimals first.
QString Getal(float waarde, int decimalen)
{
    return Algemeen(decimalen < 0 ? waarde : Afronden(waarde, decimalen));
}

} // namespace

QString Maak_XML_Kop(const QString& eersteDatum, const QString& laatsteDatum, float aantalDagen, const QString& gebruiker)
{
    return Bouw("#FF7-0", [&]() -> QString {
        QString uit = QStringLiteral("<?xml version=\"1.0\"?>\r\n"
                                     "<?xml-stylesheet type='text/xsl'?>\r\n"
                                     "<File>\r\n"
                                     "<Details>\r\n");
        uit += Element(QLatin1StringView("Username"), Xml_Tekst(gebruiker));
        uit += Element(QLatin1StringView("StartDate"), Xml_Tekst(eersteDatum));
        uit += Element(QLatin1StringView("EndDate"), Xml_Tekst(laatsteDatum));
        // The day count is a number and goes in unescaped, e.g. as `Algemeen` formats 7.0f.
        uit += Element(QLatin1StringView("Days"), Algemeen(aantalDagen));
        uit += QStringLiteral("</Details>") + Regeleinde;
        return uit;
    });
}

QString Maak_XML_Gebruiker()
{
    return Bouw("#FF7-1", []() -> QString {
        using namespace ProfielLid;
        // The identifier is `CRC32_Hex` of name, height and reference ID joined without a
        // separator, so changing any of the three changes it.
        const QString id = CRC32_Hex(QString(Profiel[Name] + Profiel[HeightMeter] + Profiel[ReferenceID]));
        QString uit = QStringLiteral("<UserDetails>") + Regeleinde;
        uit += Element(QLatin1StringView("CRCUserID"), id);
        const std::pair<const char*, int> leden[] = {
            {"ReferenceID", ReferenceID}, {"Name", Name},       {"Address1", Address1},
            {"Address2", Address2},       {"City", City},       {"Postcode", Postcode},
            {"Province", Province},       {"Country", Country}, {"Gender", Gender},
            {"Age", Age},                 {"HeightMeter", HeightMeter}, {"WeightKG", WeightKG},
            {"GoalWeightKG", GoalWeightKG}, {"Priority", Priority}, {"Notes", Notes},
        };
        // The fifteen profile members go out in the table's order, each filtered and escaped.
        for (const auto& [naam, lid] : leden) uit += Element(QLatin1StringView(naam), Gefilterd(Profiel[lid]));
        uit += QStringLiteral("</UserDetails>") + Regeleinde;
        return uit;
    });
}

QString Maak_XML_Dag(QString& daggegevens, QString& ochtend, QString& middag, QString& avond, const QString& notities,
                     float notitiesVlag)
{
    return Bouw("#FF7-2", [&]() -> QString {
        // Rewritten in place first, so every number read below sees "." as the decimal sign.
        for (QString* tekst : {&daggegevens, &ochtend, &middag, &avond}) rapport::Punt(*tekst);
        const QStringList dag = rapport::Regels(daggegevens);
        // A weight without a figure (1e300, "1e400") writes as an empty one
        // does: the day stays whole, and no box.
        const QString opgeslagen = rapport::Item(dag, Daggegevens::WeightKG);
        const QString kg = Is_Bruikbaar_Gewicht(opgeslagen) ? opgeslagen : QString();
        QString pond = Kg_Naar_Pond(kg);

        QString uit = QStringLiteral("<Day>") + Regeleinde;
        uit += Element(QLatin1StringView("Date"), Gefilterd(rapport::Item(dag, Daggegevens::Date)));
        // The weight goes out with the pattern "###.00", and the pounds derived from the same
        // kilograms go out the same way.
        uit += Element(QLatin1StringView("KG"), Formatteer(Lees_Getal(kg), u"###.00"));
        // The pounds text from `Kg_Naar_Pond` is passed through `Punt` too before it is read.
        uit += Element(QLatin1StringView("LBS"), Formatteer(Lees_Getal(rapport::Punt(pond)), u"###.00"));
        uit += QStringLiteral("<FoodItems>") + Regeleinde;

        // `rijen` and `aantallen` are parallel: the row and the count at one index describe one
        // food item.
        const rapport::Gevouwen gevouwen = rapport::Vouw(ochtend, middag, avond);
        // One running total per entry of `Waarden`, starting at zero for each day.
        float totaal[std::size(Waarden)] = {};
        for (qsizetype r = 0; r < gevouwen.rijen.size(); ++r) {
            const QStringList velden = Velden(gevouwen.rijen[r]);
            const int aantal = gevouwen.aantallen[r];
            // The meal code is the last field; a database field stands before it.
            const QString db = velden.size() > 13 ? velden[Veld::DB] : QString();
            uit += QStringLiteral("<FoodItem>") + Regeleinde;
            uit += Element(QLatin1StringView("Product"), Gefilterd(rapport::Item(velden, Veld::Product)));
            uit += Element(QLatin1StringView("DB"), Gefilterd(db));
            uit += Element(QLatin1StringView("POD"), Gefilterd(velden.isEmpty() ? QString() : velden.last()));
            uit += Element(QLatin1StringView("X"), Geheel(aantal));
            for (std::size_t k = 0; k < std::size(Waarden); ++k) {
                // Each value is the stored figure times the count, e.g. 2.5 fat with X 3 gives
                // 7.5. It is narrowed with `Naar_Enkel` here and again in the running total.
                const float waarde =
                    Naar_Enkel(Lees_Getal(rapport::Item(velden, Waarden[k].veld)) * static_cast<double>(aantal));
                totaal[k] = Naar_Enkel(static_cast<double>(totaal[k]) + waarde);
                uit += Element(Waarden[k].naam, Getal(waarde, Waarden[k].decimalen_item));
            }
            uit += QStringLiteral("</FoodItem>") + Regeleinde;
        }
        uit += QStringLiteral("</FoodItems>") + Regeleinde;
        uit += QStringLiteral("<Totals>") + Regeleinde;
        for (std::size_t k = 0; k < std::size(Waarden); ++k)
            uit += Element(Waarden[k].naam, Getal(totaal[k], Waarden[k].decimalen_totaal));
        uit += QStringLiteral("</Totals>") + Regeleinde;
        // Notes are written only when the flag is exactly 1; the report writer passes 1 or 0.
        if (notitiesVlag == 1) uit += Element(QLatin1StringView("Notes"), Gefilterd(notities));
        uit += QStringLiteral("</Day>") + Regeleinde;
        return uit;
    });
}

QString Maak_XML_Voet()
{
    // Closes the `File` root that `Maak_XML_Kop` opened.
    return Bouw("#FF7-3", []() -> QString { return QStringLiteral("</File>") + Regeleinde; });
}

} // namespace dv::Declarations_Export_XML
