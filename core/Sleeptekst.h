#pragma once
// Texts dropped on a window. A drop may come from another program, so a
// record taken from an "add-" or "PMITEM-" text is data only.
//
// `Is_Geldige_Sleepregel` is the least any window asks of such a record: it
// holds no "¾" and no control character, ends in "½", has a name (its first
// field is not blank) and is at most 900 characters long.
//
// A meal asks more, since its records are totalled and saved with the day
// (`Is_Maaltijdrecord`): every field of a food record is there and no more,
// a line break stands only in the remarks, and each of the eight values
// (grams, kJ, kcal, protein, fat(u), fat(s), carbohydrates, sodium) is a
// number that the totals can add up.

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

// The most significant digits of a value: a double reads and writes 15 back
// as they were; a longer number would be saved and shown as another one.
inline constexpr int Waarde_Max_Cijfers = 15;

// Whether `regel` is an acceptable food record from a drop (the least check).
bool Is_Geldige_Sleepregel(const QString& regel);

// Whether `tekst`, a value of a dropped record, is a number the totals can
// add up: one number by the strict reading (no "inf", "nan", nothing after
// it, within the double range), of at most `Waarde_Max_Cijfers` significant
// digits, whose meal total over `Sleep_Max_Portie` lines and day total of
// three such meals, summed as the totals sum (each sum rounded to single
// precision), stay within single precision.
bool Is_Totaalbare_Waarde(QStringView tekst);

// Whether `regel` is a food record from another program that a meal can take:
// at most `Sleepregel_Max` characters ending in "½", of `Voedingsrecord_Velden`
// fields, or one more (its database file) when `metBron`; a name that is not
// blank; no "¾", no control character and no line or paragraph separator,
// except CR and LF in the remarks; and values that are all totalable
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
