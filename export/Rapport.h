#pragma once
// A whole report from the chosen days: the builders' texts joined in the
// order of the report's kind, and the report's file name.

#include <QString>
#include <QStringList>

#include <vector>

namespace dv::rapport {

enum class Soort : int { Html = 1, Dta = 2, Xml = 3 };

// One chosen day: the six texts of its day record (totals, notes, details,
// morning, afternoon, evening) and its date as the day list shows it.
struct Gekozen_Dag {
    QStringList leden;
    QString datum;
};

// The report of `dagen`, in the order given (newest first), for the user
// `gebruiker`: HTML with head, profile, summary, graphs, day pages and footer;
// DTA the same body without head, profile and footer; XML the head, the user
// block and the day blocks. Graphs only with `grafieken` (never in XML),
// notes only with `notities`. The day texts are rewritten as the builders
// rewrite them.
QString Maak_Rapport(Soort soort, std::vector<Gekozen_Dag>& dagen, bool notities, bool grafieken,
                     const QString& gebruiker);

// The report's file name: "user (N days from first till last).html",
// "user (first till last).dta" or ".xml", with the texts of the language in
// use; one plain name, a "/", "\" or control character becoming "_".
QString Rapport_Naam(Soort soort, int aantal, const QString& eerste, const QString& laatste, const QString& gebruiker);

// The order of the export's day list, newest first, as row numbers into
// `sleutels` (each day's date key read as a number): the exchange over all
// pairs (rows i and j change places when the key at i is greater than the
// key at j), whose order of days with the same date the list keeps.
std::vector<qsizetype> Nieuwste_Eerst(const std::vector<double>& sleutels);

} // namespace dv::rapport
