#pragma once
// Language files: the whole language table in one record of 26 list texts.

#include <QDate>
#include <QLocale>
#include <QString>

namespace dv {

// Fills the table with the file's texts laid over the built-in texts of its
// language (Dutch for "Nederlands.dvt", English for any other file): an entry
// that the file leaves out or empty takes the built-in text, never the text of
// the language loaded before; the header section is the file's own. The file
// becomes the language in use (`Taalbestand_In_Gebruik`). A missing or
// unreadable file changes nothing.
void Laad_Taalbestand(const QString& pad);
// The language of the language file `taalbestand` (a file name, with or
// without its folder). A language file carries no language code: a file
// named after a language in that language's own words or in English
// ("Nederlands.dvt", "English.dvt", "Deutsch.dvt", "Dutch.dvt") gives that
// language; any other name ("default.dvt", "") gives English.
QLocale::Language Taal_Van_Bestand(const QString& taalbestand);
// The language in use: that of the texts in the table, the language file
// loaded last (`Taalbestand_In_Gebruik`). Every text, name and page that
// follows the program's language asks this, never the file the settings
// name: a file that failed to load left the texts of the one before.
QLocale::Language Taal_In_Gebruik();
// The locale whose names (weekdays, months) are those of `taal`: the
// machine's own when it speaks that language, otherwise the language's
// standard locale.
QLocale Locale_Van_Taal(QLocale::Language taal);
// A date by `patroon` (a QLocale date pattern) with the month and day names
// of the language in use.
QString Datum_In_Taal(const QDate& datum, const QString& patroon);
// A date in the machine's short form (platform::Systeem::kortDatumPatroon)
// with the month names of the language in use.
QString Korte_Datum(const QDate& datum);
// Writes the whole table as a language file, replacing the old one whole.
// A failure is reported ("An error occured while saving the languagefile"
// and the path) and leaves the old file; false then.
bool Bewaar_Taalbestand(const QString& pad);
// The version text of a language file (header entry 1); "0" without a file.
QString Taalbestand_Versie(const QString& pad);
// Writes each built-in language file that is missing or of another version
// whole with its built-in texts; one of the running version that leaves out
// or empty an entry its built-in texts fill gets those entries filled in and
// keeps every other entry as it holds it. A file that lacks nothing is not
// written.
void Check_Taal_Bestanden();
// Writes the three built-in language files again with their built-in texts,
// each replacing its old file whole; no file is removed first. Stops at the
// first file that cannot be written (reported by the saver): that one and
// those after it keep their old bytes, and the language table is as it was.
// True when all three are written; the table then holds the built-in texts
// of the last one, and the caller loads the language in use again.
bool Herstel_Taal_Bestanden();

} // namespace dv
