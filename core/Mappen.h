#pragma once
// Small file-system procedures the whole program leans on.

#include <QDir>
#include <QString>
#include <QStringList>

namespace dv {

// The path of a special folder (26 application data, 5 documents) without a
// trailing "/", or "".
QString Get_SpecialFolder(int id);
// Creates the folder and every missing parent; true when it exists afterwards.
bool Maak_Map(const QString& pad);
// Maak_Map that adds to `gemaakt` every folder it made, the outermost first,
// so that a command that fails later can take them away again.
bool Maak_Map(const QString& pad, QStringList& gemaakt);
// Removes the folders of `gemaakt` that are empty, the last made first: what
// a failed command made and left empty goes, a folder that holds anything
// stays. Reports nothing: the command has reported its failure.
void Verwijder_Gemaakte_Mappen(const QStringList& gemaakt);
// True when the file can be opened for reading (false for a folder or "").
bool Bestand_Bestaat(const QString& pad);
// True when `naam` can stand as one plain component of a path: not empty, not
// "." or "..", no "/", "\" or control characters. Names taken from outside
// (a user name, a name inside a file) pass this before they make a path.
bool Is_Veilige_Naam(const QString& naam);
// What QDir(map).entryList({filter}, filters, QDir::Name | QDir::IgnoreCase)
// gives, in the same order (names alike but for case included), in a fraction
// of its time: the folders of ten years of days are listed often. For
// QDir::Files (with or without QDir::Hidden) and a filter "*.ext" it reads
// the folder itself; other filters go through QDir, unsorted.
QStringList Bestandsnamen(const QString& map, const QString& filter, QDir::Filters filters);

} // namespace dv
