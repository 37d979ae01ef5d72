#pragma once
// Units, body-mass index and dates (calculations module).
//
// Quantities are stored metric: body weight in kilograms, height in metres,
// food weight in grams, each as a number text in the decimal separator of the
// locale it was typed in. These procedures turn the stored texts into the
// texts a window shows in the chosen unit system, and typed imperial values
// back into metric texts.
//
// Text arguments are the caller's variables, as references: a procedure that
// reads a number text first replaces every "," by "." and stores that text
// back (a profile field passed in comes back with "." as its separator);
// `Maak_Datum` stores its rebuilt date there. A temporary or a constant may
// be passed too: it is then copied and the copy is changed. An empty text
// gives the empty result and changes nothing.
//
// Each procedure traps its errors: a value beyond single precision, a
// division by zero, a date that cannot be read. It then shows the error
// report with its own code and gives the empty result (no value for
// `Dagen_Tussen`).

#include "Fout.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <utility>

namespace dv {

// Kilograms for a weight in pounds: the general text of a double ("#FF11-1").
// 154 gives 69.8532286159503.
QString Pond_Naar_Kg(QString& pond);
// Pounds for a weight in kilograms, "##0.00" ("#FF11-1"). 70 gives 154.32.
QString Kg_Naar_Pond(QString& kg);
// Stones for a weight in kilograms, "##0.0" ("#FF11-2"). 70 gives 11.0.
QString Kg_Naar_Stone(QString& kg);
// Ounces for a food weight in grams, with one decimal at most, none for a
// whole number ("#FF11-3"). 100 gives 3.5, 28 gives 1.
QString Gram_Naar_Oz(QString& gram);
// Grams for ounces, "##0" ("#FF11-4"). 3.5 gives 99.
QString Oz_Naar_Gram(QString& oz);
// One part of a height in metres as feet and inches ("#FF11-5"): part 0 the
// whole feet (general text), part 1 the whole inches, 0 to 11 (inches that
// round up to 12 make one foot more), any other part the empty text.
// 1.80 gives 5 and 11, 1.82 gives 6 and 0.
QString Meter_Naar_Voet_Inch(QString& meter, float deel);
// Metres for feet and inches, "0.#0" ("#FF11-6"). The texts are read as they
// are: a "," ends the number (feet 5,5 read as 5). Empty when either is empty.
QString Voet_Inch_Naar_Meter(QString& voet, QString& inch);
// The body-mass index, "##.00" ("#FF11-7"). Empty when either is empty; a
// height of 0 is a division by zero.
QString Bereken_BMI(QString& lengte, QString& gewicht);
// Reken_ before a name: the same, reporting nothing. A stored weight or height
// that cannot be used (a height of 0 for the index, a value beyond a single)
// throws its Fout, so that a window that shows many stored values (the day
// browser) names the day once, and one that shows a single day shows no figure
// for it, neither with a box of its own.
QString Reken_BMI(QString& lengte, QString& gewicht);
QString Reken_Kg_Naar_Pond(QString& kg);
QString Reken_Kg_Naar_Stone(QString& kg);
QString Reken_Meter_Naar_Voet_Inch(QString& meter, float deel);
// A stored body measure, the weight in kilograms or the height in metres, by
// the one rule every view (the day lists and the profile pane, the BMI panel,
// the reports, the printed summary, the day dialog's save) judges it by. It
// has a figure when its text begins with a number (the lenient reading, ","
// read as ".") within single precision, a weight moreover when its pounds
// are, a height when it is not 0: then the value. Of any other no view shows
// a figure, nor a unit word without one, nor a box of its own:
//   - a text that begins with no number (empty, "abc") gives nothing: no
//     figure, and nothing to report;
//   - a number beyond a single (1e300, "1e400", -1e300) throws Fout
//     "Overflow", a height of 0 Fout "Division by zero", so that a list of
//     many days can name the day once (Figuur_Of_Leeg shows nothing).
// Shows nothing itself, so that the readers of many days may ask it.
std::optional<float> Lees_Gewicht(QStringView kg);
std::optional<float> Lees_Lengte(QStringView meter);
// True when the stored measure has a figure by the rule above.
bool Is_Bruikbaar_Gewicht(QStringView kg);
bool Is_Bruikbare_Lengte(QStringView meter);
// A stored weight in the unit of unit system `systeem` as the lists and
// reports show it: 0 the kilograms "##0.00", 1 the pounds ("##0.00") and 2
// the stones ("##0.0") as Reken_Kg_Naar_Pond and Reken_Kg_Naar_Stone give
// them. The empty text for a weight without a figure (throwing as
// Lees_Gewicht does) and for any other system.
QString Reken_Gewicht(const QString& kg, int systeem);
// A stored height in feet and inches, "5'11''": the two parts of
// Reken_Meter_Naar_Voet_Inch. The empty text for a height without a figure,
// throwing as Lees_Lengte does.
QString Reken_Voet_Inch(const QString& meter);
// The figure `reken` works out with them, or the empty text when a value it
// reads cannot be used: no figure, and no report.
template <class F>
QString Figuur_Of_Leeg(F&& reken)
{
    try {
        return std::forward<F>(reken)();
    } catch (const Fout&) {
        return {};
    }
}
// The figure `reken` works out, a blank and its unit word `eenheid`; the
// empty text when a value it reads cannot be used or it gives no figure: no
// unit word without its figure, and no report.
template <class F>
QString Figuur_Met_Eenheid(F&& reken, const QString& eenheid)
{
    const QString figuur = Figuur_Of_Leeg(std::forward<F>(reken));
    if (figuur.isEmpty()) return figuur;
    return figuur + u' ' + eenheid;
}
// A stored date "dd-mm-yy" as the unit system shows it ("#FF11-8"): "dd-mm-yy"
// in systems 0 and 2, "mm-dd-yy" in system 1, empty in any other. The
// variable receives the date rebuilt without leading zeros in the order of
// the locale's long date (5-6-7).
QString Maak_Datum(QString& datum);
// The text Maak_Datum gives for `datum`, with its report, without the
// rebuilt date (which asks the locale): for a list that shows thousands of
// dates.
QString Toon_Datum(QStringView datum);
// The day, month and two-digit year that a stored date names, read as
// Maak_Datum reads it: "-", "/", "\" and blanks left out, the first two
// characters the day, the next two the month, the last two the year. Throws
// Fout "Type mismatch" when they name no date. Shows nothing, so that the
// readers of many day files may ask it on their threads.
struct Opgeslagen_Datum {
    int dag = 0, maand = 0, jaar = 0;
};
Opgeslagen_Datum Lees_Opgeslagen_Datum(QStringView datum);
// The day code (Datum_Sleutel) of a stored date "dd-mm-yy", by which the day
// lists order their days: year, month and day as "yymmdd" after every "-",
// "/", "\" and blank is removed (the last two characters, then of the first
// four the last two and the first two), whatever they are.
QString Datum_Sleutel(QStringView datum);
// The days from the first day code (yymmdd, century 20) to the second,
// negative when the second is earlier ("#FF11-9"). No value unless both codes
// are six characters long, and none after an error (a code that is no date,
// a count beyond 16 bits).
std::optional<std::int16_t> Dagen_Tussen(const QString& code1, const QString& code2);
// The same, reporting nothing: an error throws its Fout ("Type mismatch",
// "Overflow"), so that a view drawn again and again (the multi-day summary's
// chart) shows no box at each drawing.
std::optional<std::int16_t> Reken_Dagen_Tussen(const QString& code1, const QString& code2);
// The year of a two-digit year (0 to 99) of a stored date, a day code or the
// day dialog's year box: the whole program reads them as 20yy (30 is 2030).
int Volledig_Jaar(int jaar);

// A value that is no variable of the caller is converted as a copy.
inline QString Pond_Naar_Kg(const QString& pond) { QString t = pond; return Pond_Naar_Kg(t); }
inline QString Kg_Naar_Pond(const QString& kg) { QString t = kg; return Kg_Naar_Pond(t); }
inline QString Kg_Naar_Stone(const QString& kg) { QString t = kg; return Kg_Naar_Stone(t); }
inline QString Reken_Kg_Naar_Pond(const QString& kg) { QString t = kg; return Reken_Kg_Naar_Pond(t); }
inline QString Reken_Kg_Naar_Stone(const QString& kg) { QString t = kg; return Reken_Kg_Naar_Stone(t); }
inline QString Gram_Naar_Oz(const QString& gram) { QString t = gram; return Gram_Naar_Oz(t); }
inline QString Oz_Naar_Gram(const QString& oz) { QString t = oz; return Oz_Naar_Gram(t); }
inline QString Meter_Naar_Voet_Inch(const QString& meter, float deel)
{
    QString t = meter;
    return Meter_Naar_Voet_Inch(t, deel);
}
inline QString Reken_Meter_Naar_Voet_Inch(const QString& meter, float deel)
{
    QString t = meter;
    return Reken_Meter_Naar_Voet_Inch(t, deel);
}
inline QString Voet_Inch_Naar_Meter(const QString& voet, const QString& inch)
{
    QString v = voet, i = inch;
    return Voet_Inch_Naar_Meter(v, i);
}
inline QString Bereken_BMI(const QString& lengte, const QString& gewicht)
{
    QString l = lengte, g = gewicht;
    return Bereken_BMI(l, g);
}
inline QString Reken_BMI(const QString& lengte, const QString& gewicht)
{
    QString l = lengte, g = gewicht;
    return Reken_BMI(l, g);
}
inline QString Maak_Datum(const QString& datum) { QString t = datum; return Maak_Datum(t); }

} // namespace dv
