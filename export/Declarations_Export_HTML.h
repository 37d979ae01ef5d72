#pragma once
// The builders of the HTML report, a page meant for e-mail. The export dialog
// joins their texts in this order: Maak_Kop, Maak_Profiel_Tabel,
// Maak_Overzicht_Kop, one Maak_Overzicht_Regel per day, Maak_Overzicht_Einde;
// with graphs, for each kind 0 to 5 Maak_Grafiek_Kop, one Maak_Grafiek_Staaf
// per day and Maak_Grafiek_Einde; one Maak_Dagpagina per day; Maak_Voet.
//
// Each returns text and writes no file. They read the current `Profiel`, the
// settings `Maatsysteem` and `Gewichtseenheid`, the texts of the language in
// use and the clock (the footer's date). Lines end in CR LF, indentation is
// TABs; every inserted text is escaped for HTML. An unexpected error shows
// the error report with the builder's code and gives the empty text.

#include <QString>

namespace dv::Declarations_Export_HTML {

// Document head with the style sheet and the title, the body's start.
QString Maak_Kop(const QString& eersteDatum, const QString& laatsteDatum, float aantalDagen, const QString& gebruiker);
// The title table, the profile table and a line break.
QString Maak_Profiel_Tabel(float aantalDagen);
// The footer with today's date and the maker's links, and the document's end.
QString Maak_Voet();

QString Maak_Overzicht_Kop();
QString Maak_Overzicht_Regel(QString& trenddata, QString& daggegevens, float positie);
QString Maak_Overzicht_Einde();
QString Maak_Grafiek_Kop();
QString Maak_Grafiek_Staaf(QString& trenddata, QString& daggegevens, float grafiekSoort);
QString Maak_Grafiek_Einde(const QString& titel);
QString Maak_Dagpagina(QString& daggegevens, QString& ochtend, QString& middag, QString& avond, QString& notities,
                       float notitiesVlag);

} // namespace dv::Declarations_Export_HTML
