#pragma once
// The meal and day totals of the open day (calculations module).

namespace dv {

// Sums the three meal lists of the open day, per meal and for the whole day,
// and shows the results: the totals panel and the status bar of each open
// meal window, the bars of the open day summary, and last the day totals text
// `DV_data.txt_trenddata`. Every call recomputes everything from the lists.
// A value beyond single precision ends it with the error report "#FF11-0";
// what was already written stays and the day totals text keeps its value.
void Bereken_Totalen();

enum class VensterId : int;
// Writes again the totals panel and the status bar of the open meal window
// `id` from its meal list, as Bereken_Totalen writes them, in the language
// in use: the window calls it when its language changes. Silent: a total
// that cannot be made leaves the panels as they are.
void Toon_Maaltijdtotalen(VensterId id);

} // namespace dv
