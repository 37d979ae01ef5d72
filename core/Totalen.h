#pragma once
// The meal and day totals of the open day (calculations module).

#include <QString>
#include <QStringView>

#include <optional>

namespace dv {

// Sums the three meal lists of the open day, per meal and for the whole day,
// and shows the results: the totals panel and the status bar of each open
// meal window, the bars of the open day summary, and last the day totals text
// `DV_data.txt_trenddata`. Every call recomputes everything from the lists.
// A value beyond single precision ends it with the error report "#FF11-0";
// what was already written stays and the day totals text keeps its value.
// For a day that Meld_Onsombare_Dag has reported, that failure shows no
// box: the day was named once as it opened, and a redraw says nothing new.
void Bereken_Totalen();

enum class VensterId : int;
// Writes again the totals panel and the status bar of the open meal window
// `id` from its meal list, as Bereken_Totalen writes them, in the language
// in use: the window calls it when its language changes. Silent: a total
// that cannot be made leaves the panels as they are.
void Toon_Maaltijdtotalen(VensterId id);

// A value field of a meal line (grams, kJ, ... sodium) as the totals read
// it: the lenient reading, so an empty or non-numeric field is 0. Nothing
// for a number the totals cannot sum: one past single precision ("1e39",
// "-1e300") or the text of a value that is not finite ("inf", "-Infinity",
// "nan"), which an earlier build wrote for an overflow and which the lenient
// reading would take for 0.
std::optional<double> Maaltijdwaarde(QStringView veld);

// The day totals text of the open day: its meal lines summed as
// Bereken_Totalen sums them, and the day's weight, in the form
// Bereken_Totalen gives `DV_data.txt_trenddata`. Throws dv::Fout("Overflow")
// when the lines hold a number the totals cannot sum.
QString Dagtotalen_Tekst();

// For a day just read from its file `naam`: when its meal lines hold a
// number the totals cannot sum, shows the one error report (with `code`)
// that names the file and why, as a damaged day file is named, and keeps
// Bereken_Totalen from showing a box for it while the lines cannot be
// summed. True when it reported. From the main thread only.
bool Meld_Onsombare_Dag(const QString& code, const QString& naam);
// The same judgement for a day as its file holds it, not opened: why the
// meal lines of the list texts `ochtend`, `middag` and `avond` cannot be
// summed as Bereken_Totalen sums them ("Overflow"), "" when they can.
// Touches no table and shows nothing, so it may run on any thread.
QString Waarom_Onsombaar(QStringView ochtend, QStringView middag, QStringView avond);
// Forgets a report of Meld_Onsombare_Dag: the open day is emptied, and a day
// opened next is judged anew.
void Vergeet_Onsombare_Dag();

} // namespace dv
