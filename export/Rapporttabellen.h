#pragma once
// The tables that the HTML page and the DTA page share: the summary table,
// the bar graphs and the day pages. One builder serves both writers; a writer
// hands in its table width and the codes of its error reports.
//
// Like every report builder these return text, write no file and keep nothing
// between calls. Day texts are taken by reference: every "," in them becomes
// "." in the caller's text, as the later builders of the same day expect.
// An unexpected error shows the error report with the writer's code and the
// builder returns an empty text.

#include <QString>

#include <array>

namespace dv::rapport {

enum Bouwer : int {
    Overzicht_Kop,
    Overzicht_Regel,
    Overzicht_Einde,
    Grafiek_Kop,
    Grafiek_Staaf,
    Grafiek_Einde,
    Dagpagina,
    Aantal_Bouwers,
};

struct Tabelsoort {
    QString breedte;                           // "650" (HTML), "750" (DTA)
    std::array<QString, Aantal_Bouwers> code;  // error report code per builder
    // The day pages show food names and units as written (HTML, read by
    // people); otherwise with every "," as "." (DTA, read by other programs).
    bool namen_als_geschreven = false;
};

// The start of the summary table with its heading row.
QString Maak_Overzicht_Kop(const Tabelsoort& soort);
// One summary row: date linked to the day page, weekday, body weight, day
// totals. `positie` counts the exported days from 1 (the row does not show it).
QString Maak_Overzicht_Regel(const Tabelsoort& soort, QString& trenddata, QString& daggegevens, float positie);
QString Maak_Overzicht_Einde(const Tabelsoort& soort);

// Graph kinds 0 to 5: body weight, kilocalories, unsaturated fat, saturated
// fat, protein, carbohydrates.
QString Maak_Grafiek_Kop(const Tabelsoort& soort);
QString Maak_Grafiek_Staaf(const Tabelsoort& soort, QString& trenddata, QString& daggegevens, float grafiekSoort);
QString Maak_Grafiek_Einde(const Tabelsoort& soort, const QString& titel);

// One day page: heading, the folded meal table with the day's totals and,
// when `notitiesVlag` is 1, the notes. With the flag 1 every carriage return of
// `notities` becomes "<br>" in the caller's text too.
QString Maak_Dagpagina(const Tabelsoort& soort, QString& daggegevens, QString& ochtend, QString& middag,
                       QString& avond, QString& notities, float notitiesVlag);

} // namespace dv::rapport
