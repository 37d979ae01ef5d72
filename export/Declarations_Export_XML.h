#pragma once
// The builders of the XML export: an XML 1.0 document of the chosen days with
// the user's profile. The export dialog joins Maak_XML_Kop, Maak_XML_Gebruiker
// (once), one Maak_XML_Dag per day and Maak_XML_Voet.
//
// Every element stands on a line of its own, ending in CR LF, without
// indentation. Each inserted value is escaped and written in plain ASCII
// (other characters as "&#N;"), so the document, which names no encoding,
// reads the same in any; the values of the user and day blocks lose the
// characters of Filter_Tekens first. An unexpected error shows the error
// report with the builder's code and gives the empty text.

#include <QString>

namespace dv::Declarations_Export_XML {

// Declaration, stylesheet instruction, the root's start and the details block.
QString Maak_XML_Kop(const QString& eersteDatum, const QString& laatsteDatum, float aantalDagen, const QString& gebruiker);
// The user block of the current `Profiel`, with its checksum identifier.
QString Maak_XML_Gebruiker();
// One day: date, body weight, every entry folded into counted food items per
// meal, the day's totals and, when `notitiesVlag` is 1, the notes. Every ","
// of the first four texts becomes "." in the caller's texts.
QString Maak_XML_Dag(QString& daggegevens, QString& ochtend, QString& middag, QString& avond, const QString& notities,
                     float notitiesVlag);
// The root's end.
QString Maak_XML_Voet();

} // namespace dv::Declarations_Export_XML
