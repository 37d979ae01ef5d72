#pragma once
// Language files: the whole language table in one record of 26 list texts.

#include <QString>

namespace dv {

// Lays the file's texts over the table; entries the file does not give keep
// their text. A missing file changes nothing.
void Laad_Taalbestand(const QString& pad);
// Writes the whole table as a language file.
void Bewaar_Taalbestand(const QString& pad);
// The version text of a language file (header entry 1); "0" without a file.
QString Taalbestand_Versie(const QString& pad);
// Writes each built-in language file that is missing or of another version.
void Check_Taal_Bestanden();

} // namespace dv
