#pragma once
// Operations on the open day and the food lists in the tables.

#include <QString>

namespace dv {

// Empties the open day: tables, day variables, the Save button and the tool
// windows that show the day.
void Nieuwe_Dag();

// Moves one meal entry: the last line of the source meal list ("1" morning,
// "2" afternoon, "3" evening) that begins with `sleutel` (case-sensitive) is
// appended to the target list ("1" to "3") or deleted (target "0"). Any other
// code, or an empty key, changes nothing. A key of a name followed by "½"
// selects exactly the lines of that name. Sets no flag and refreshes nothing.
void Verplaats_Consumptie(const QString& bron, const QString& sleutel, const QString& doel);

// Adds a food item to the favourites and saves them: the first line of the
// standard list, else of the own list, that begins with `sleutel` (a whole
// line, or a name followed by "½"). An empty key or no such line changes
// nothing; a line that is already a favourite brings a warning. The success
// message follows only when the favourites file was written; when it was
// not, the favourites are as the file holds them (Bewaar_Favo_List).
// False only when the favourites file could not be written.
bool Voeg_Toe_Aan_Favo(const QString& sleutel);
// The same for each of `sleutels` in turn (the warnings as they come), with
// one write of the favourites file for all the lines added: they become
// favourites together or not at all. Then the success message once for each
// line added.
bool Voeg_Toe_Aan_Favo(const QStringList& sleutels);

// True when `naam` is listed in DV_data.lst_categorien (case-sensitive).
bool Categorie_Bestaat(const QString& naam);

// Finishes opening a day whose file has just been loaded: closes the day
// browser, sets the menus, shows the standard windows, computes the totals and
// leaves the day unchanged with Save disabled.
void Na_Openen_Dag();

} // namespace dv
