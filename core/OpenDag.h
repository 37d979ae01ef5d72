#pragma once
// Operations on the open day and the food lists in the tables.

#include <QString>

namespace dv {

// Empties the open day: tables, day variables, the Save button and the tool
// windows that show the day.
void Nieuwe_Dag();
// True when `naam` is listed in DV_data.lst_categorien (case-sensitive).
bool Categorie_Bestaat(const QString& naam);

} // namespace dv
