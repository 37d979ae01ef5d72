#pragma once
// Qt's own texts (the standard buttons of the message boxes, the file and
// folder choosers) in the program's language, from Qt's translations
// (Debian qt6-translations-l10n, QLibraryInfo::TranslationsPath).
//
// A language file carries no language code; its language is found from its
// name: a file named after a language in that language's own words or in
// English ("Nederlands.dvt", "English.dvt", "Deutsch.dvt", "Dutch.dvt") gives
// that language; any other name ("default.dvt") gives English, Qt's own.

#include <QLocale>
#include <QString>

namespace dv {

// The language of the language file `taalbestand` (a file name, with or
// without its folder).
QLocale::Language Taal_Van_Bestand(const QString& taalbestand);

// The locale whose names (weekdays, months) are those of the language file
// `taalbestand`: the machine's own when it speaks that language, otherwise
// the language's standard locale.
QLocale Locale_Van_Taal(const QString& taalbestand);

// Lets Qt's own texts follow the language file `taalbestand`, which has just
// been loaded; windows open at that moment change their texts at once.
void Volg_Taal(const QString& taalbestand);

} // namespace dv
