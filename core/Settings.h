#pragma once
// The settings file: one settings record of 51 texts in `Settings_Pad`.

#include <QString>

namespace dv {

// The path of the settings file in the application-data folder `appDataMap`
// (given without a trailing "/"): "Tessvik/dvfset.dat" below it. The one place
// that names it, for the diary and for the updater, which only reads it.
QString Settings_Bestand(const QString& appDataMap);

// Fills `Settings` from the settings file. Without a usable file (missing,
// unreadable, no record) it runs the first-start sequence instead.
void Laad_Settings();
// Writes `Settings` to the settings file, replacing it whole.
void Bewaar_Settings();
// Puts the default into every empty member that has one, then resets
// `Taalbestand` to "default.dvt" when its file is missing.
void Default_Settings();

} // namespace dv
