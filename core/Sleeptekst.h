#pragma once
// Texts dropped on a window. A drop may come from another program, so a
// record taken from an "add-" or "PMITEM-" text is data only: it is accepted
// when it holds no "¾" and no control character, ends in "½", has a name (its
// first field is not blank) and is at most 900 characters long.

#include <QString>
#include <QStringList>

namespace dv {

inline constexpr int Sleepregel_Max = 900;

// The most food records one drag carries: the lists window's drags, and a
// drop of records from another program.
inline constexpr int Sleep_Max_Records = 10;

// Whether `regel` is an acceptable food record from a drop.
bool Is_Geldige_Sleepregel(const QString& regel);

// The records of the body of an "add-" text (each ended by "¾"), in order,
// or an empty list when any of them is not acceptable: a drop is taken whole
// or not at all.
QStringList Sleepregels(const QString& body);

} // namespace dv
