#pragma once
// The updater's copy of the main program's settings: the 51 texts of record 1
// of the settings file, read once and never written. No member steers the
// update.

#include <QString>
#include <QStringList>

namespace dv::update {

inline constexpr int Settings_Leden = 51;

// The settings copy; empty until a read succeeded.
QStringList& Settings_Kopie();

// Reads record 1 of the settings file at `pad` into the copy; false when the
// file is missing, unreadable or holds no record (the copy is then left as
// it was). The file is only read.
bool Lees_Settings(const QString& pad);

} // namespace dv::update
