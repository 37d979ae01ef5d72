#pragma once
// Qt's own texts (the standard buttons of the message boxes, the file and
// folder choosers) in the program's language, from Qt's translations
// (Debian qt6-translations-l10n, QLibraryInfo::TranslationsPath).
//
// The language of a language file is found from its name: Taal_Van_Bestand
// (core/Taalbestanden.h); the language in use is Taal_In_Gebruik.

#include "core/Taalbestanden.h"

#include <QString>

namespace dv {

// Lets Qt's own texts follow the language in use (Taal_In_Gebruik, the
// language file loaded last); windows open at that moment change their
// texts at once.
void Volg_Taal();

} // namespace dv
