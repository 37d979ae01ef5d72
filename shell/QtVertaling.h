#pragma once
// Qt's own texts (the standard buttons of the message boxes, the file and
// folder choosers) in the program's language, from Qt's translations
// (Debian qt6-translations-l10n, QLibraryInfo::TranslationsPath).
//
// The language of a language file is found from its name: Taal_Van_Bestand
// (core/Taalbestanden.h).

#include "core/Taalbestanden.h"

#include <QString>

namespace dv {

// The locale whose names (weekdays, months) are those of the language file
// `taalbestand`: the machine's own when it speaks that language, otherwise
// the language's standard locale.
QLocale Locale_Van_Taal(const QString& taalbestand);

// Lets Qt's own texts follow the language file `taalbestand`, which has just
// been loaded; windows open at that moment change their texts at once.
void Volg_Taal(const QString& taalbestand);

} // namespace dv
