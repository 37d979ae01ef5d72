#pragma once
// The settings file: one settings record of 51 texts in `Settings_Pad`.

namespace dv {

// Fills `Settings` from the settings file. Without a usable file (missing,
// unreadable, no record) it runs the first-start sequence instead.
void Laad_Settings();
// Writes `Settings` to the settings file, replacing it whole.
void Bewaar_Settings();
// Puts the default into every empty member that has one, then resets
// `Taalbestand` to "default.dvt" when its file is missing.
void Default_Settings();

} // namespace dv
