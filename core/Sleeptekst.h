#pragma once
// Texts dropped on a window, and the records of an internet search reply. A
// drop may come from another program and a reply from any server, so a
// record taken from an "add-" or "PMITEM-" text or from a reply is data only.
//
// `Is_Geldige_Sleepregel` is the least any window asks of such a record: it
// holds no "¾" and no control character, ends in "½", has a name (its first
// field is not blank) and is at most 900 characters long.
//
// A meal asks more, since its records are totalled, shown and saved with the
// day (`Is_Maaltijdrecord`): every field of a food record is there and no
// more, a line break stands only in the remarks, every character has a byte
// in Windows-1252 (the day file's code page: any other would be saved as
// "?"), and each of the eight values (grams, kJ, kcal, protein, fat(u),
// fat(s), carbohydrates, sodium) is a number a food can have (below). The
// records of an internet search reply go on to the meals as well, and pass
// the same check.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace dv {

inline constexpr int Sleepregel_Max = 900;

// The most food records one drag carries: the lists window's drags, and a
// drop of records from another program.
inline constexpr int Sleep_Max_Records = 10;

// The fields of a food record: name, unit, the eight values, the food group
// and the remarks; an item of a standard database carries the name of its
// database file as one field more.
inline constexpr int Voedingsrecord_Velden = 12;

// The most lines of one record a meal comes to by the program's own actions:
// a drop is taken while the meal holds fewer than 50 lines (49), and carries
// at most `Sleep_Max_Records`; a portion more or a move adds one line while
// the meal holds fewer than 50. A day holds that in each of its three meals.
inline constexpr int Sleep_Max_Portie = 50 - 1 + Sleep_Max_Records;

// The most significant digits of a value: the shortest text that reads back
// as a given double has at most 17, so every number the program writes or
// keeps (own items of 16 or 17 digits included) passes; a longer text stands
// for a number the totals cannot hold as written.
inline constexpr int Waarde_Max_Cijfers = 17;

// The bound of a value, whichever its sign: 0, or a magnitude from
// `Waarde_Min` to `Waarde_Max`.
//
// No food comes near 1e9 of anything: the standard databases hold at most
// 53,415 kJ a unit and six significant digits. The largest unit the details
// window takes (9999 g at six digits per 100 g) holds 99,989,898 of a value,
// and a meal of 59 of those combined into one own item 5,899,404,000; the
// bound lies above that. A full day at the bound (`Sleep_Max_Portie` lines
// in each of three meals) totals 1.77e12, which single precision holds and
// every view of the day shows whole: the meal totals, the day summary's
// bars and value boxes, the top five, the multi-day summary, print and the
// reports.
//
// The general form writes a number without an exponent, so a magnitude of
// 1e-320 would be some 320 characters wide in a list; the shipped databases
// go down to 0.001, and a calorie program may write a small value with an
// exponent ("1E-05"). Below `Waarde_Min` a value is refused, and so is a
// text whose digits read 0 only because they lie below the double range.
//
// An amount may be negative: the program's own items can hold one (a
// pasted "-"), and the totals add it as they add any other.
inline constexpr double Waarde_Max = 1e10;
inline constexpr double Waarde_Min = 1e-6;

// Whether `regel` is an acceptable food record from a drop (the least check).
bool Is_Geldige_Sleepregel(const QString& regel);

// Whether `tekst`, a value of a dropped record, is a number a food can have:
// the empty text, which reads 0 as the totals read it (the details window
// writes an energy of 0 as nothing), or one number by the strict reading (no
// "inf", "nan", nothing after it), of at most `Waarde_Max_Cijfers`
// significant digits (the digits before its exponent from the first to the
// last that is not 0: "0,00120" has 2, "12345e3" 5), within the bound
// (`Is_Waarde_Binnen_Grens`).
bool Is_Totaalbare_Waarde(QStringView tekst);

// Whether `waarde` lies within the bound of a value: 0, or a magnitude from
// `Waarde_Min` to `Waarde_Max`.
bool Is_Waarde_Binnen_Grens(double waarde);

// Whether `regel` is a food record from another program, or from an internet
// search reply, that a meal can take: at most `Sleepregel_Max` characters
// ending in "½", of `Voedingsrecord_Velden` fields, or one more (its database
// file) when `metBron`; a name that is not blank; no "¾", no control
// character and no line or paragraph separator, except CR and LF in the
// remarks; no character outside Windows-1252 (a byte-order mark, a
// right-to-left mark, CJK); and values that are all totalable
// (`Is_Totaalbare_Waarde`). A calorie program's item has no database field:
// the meal adds its own.
bool Is_Maaltijdrecord(const QString& regel, bool metBron);

// The records of the body of an "add-" text from another program, each ended
// by "¾", in order: no result when any of them is not one a meal can take
// (`Is_Maaltijdrecord` with a database field allowed) or text follows the
// last "¾", so a drop is taken whole or not at all. An empty body holds no
// records.
std::optional<QStringList> Sleepregels(QStringView body);

} // namespace dv
