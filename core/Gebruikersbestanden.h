#pragma once
// The file layer of the user's data: the standard food databases, a user's
// own list and favourites, the profile and a day, moved between their record
// files and the tables and variables. Every procedure traps its failures and
// shows the error report with its own code; a missing file is no failure for
// a reader, which then returns without a message.

#include <QString>

namespace dv {

// Record members of the files of this module.
inline constexpr int Lijst_Leden = 1;   // Custom.dat, Favorites.dat, a standard database
inline constexpr int Profiel_Leden = 26; // Profile.usr (22 profile texts, 4 reserved)
inline constexpr int Dag_Leden = 6;     // a day file *.dvf

// Reads every "*.dat" of Programma_Map + "Databases/" (by name, case
// ignored) into DV_data.Default_list, each record ending with its file name
// and "½"; new file names are added to DV_data.lst_categorien.
void Laad_Databases();

// Whether `naam`, a file name in Programma_Map + "Databases/", is one of the
// standard databases that ship with the program. Case is ignored: on a file
// system that ignores it the name would still replace the shipped file.
bool Is_Standaard_Database(const QString& naam);

// The own list and the favourites from their files (the table keeps what it
// held when there is no file); the food lists window is refreshed when open.
void Laad_Custom_List(const QString& pad);
void Laad_Favo_List(const QString& pad);
// The own list and the favourites to their files; false when the write
// failed (and was reported): the table has then gone back to what the file
// holds (the food lists window shows it) and the next save counts this copy's
// change from there, so that a caller that changed the table before the save
// has nothing to take back, and must show nothing as saved, send nothing and
// leave the user's typing where it is. Another running copy may have changed the file
// since this copy read or wrote it: the file is read again, this copy's
// change to the table since then is laid over it (Lijst_Samenvoegen), and
// the result is written and becomes the table (the food lists window shows
// it when it differs). A file that is missing or cannot be read whole gets
// the table as it is.
bool Bewaar_Favo_List(const QString& pad);
bool Bewaar_Custom_List(const QString& pad);

// This copy's change from `basis` (the list as last read or written) to
// `tabel`, laid over `bestand` (the file's list now): items removed from
// `basis` go from `bestand` where it still holds them; items added are
// appended unless `bestand` holds them as often already; an item changed in
// place replaces the same item (else the last one of its name; else it is
// appended).
QStringList Lijst_Samenvoegen(const QStringList& basis, const QStringList& tabel, QStringList bestand);

// The profile file to and from `Profiel`. Laad_Profiel is true when the
// profile was read; a missing file leaves `Profiel` as it was, silently.
bool Laad_Profiel(const QString& pad);
// Bewaar_Profiel is false when the write failed (and was reported).
bool Bewaar_Profiel(const QString& pad);

// Opens the day file at `pad` (asking first when the open day has unsaved
// changes); `bestandsnaam` becomes DV_data.DV_bestand and `pad`
// DV_data.DV_pad. True when the day was loaded; false when the file is
// missing, the answer was No or the read failed (and was reported). A day
// whose meal lines the totals cannot sum is loaded and named in one report
// (Meld_Onsombare_Dag).
bool Laad_Dag(const QString& pad, const QString& bestandsnaam);
// Saves the open day, the diary's text not yet stored included (a text the
// diary refuses saves nothing), to the file it was read from; a new day goes
// into the current user's day folder `Dag_Map`. The user name in the day
// details is the day's data only: it never chooses a folder. The day totals
// written are made from the meal lines written (and become
// DV_data.txt_trenddata); a day whose lines the totals cannot sum is not
// saved, and the report names its file.
// When the file is no longer what this copy read or last wrote there (another
// running copy saved it, or made a new day of that name), the user is asked
// first; No (the default) leaves the file and the day unsaved. A file that
// was deleted meanwhile is written anew without a question; one touched but
// holding the same bytes counts as unchanged. True when the day was written.
bool Bewaar_Dag();

} // namespace dv
