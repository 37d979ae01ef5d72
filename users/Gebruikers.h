#pragma once
// What the profile and day dialog and the day browser share: the user list
// read from the users folder, switching and forgetting the current user, the
// test of a new user's name and the name of a new day file.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace dv {

// The users in the users folder: the subfolders of `Gebruikers_Map` that hold
// a profile file, by their names, in alphabetical order. A user is the
// folder: every path of the user is built from its name, whatever name the
// profile stores (a folder renamed outside the program). A folder whose name
// is no plain path component or holds a character outside Windows-1252, and
// a folder without a profile file, is no user and is left out; a damaged
// profile (unreadable, no whole record) is reported with `code` and left out,
// and the folders after it are still read.
QStringList Lees_Gebruikers(const QString& code);

// True when a typed user name can be the name of the user's folder: not empty
// or only blanks, not "." or "..", no "/", "\" or control character, no
// blank or dot at its start or end, and every character in the code page of
// the files.
bool Is_Geldige_Gebruikersnaam(const QString& naam);

// Makes the user of the folder `naam` the current user: `Gebruiker`,
// `Dag_Map`, the profile (Laad_Gebruikersprofiel), the own list and the
// favourites (a list without a file starts empty). Nothing of the previous
// user stays: when the profile cannot be read the failure is reported (with
// `code` for a missing file), no user is current and the result is false.
bool Kies_Gebruiker(const QString& naam, const QString& code);
// Reads the current user's profile from their folder into `Profiel`; its
// name is the folder's name. False when it could not be read (a missing file
// silently, a damaged one reported), `Profiel` then unchanged.
bool Laad_Gebruikersprofiel();
// Forgets the current user: no user, no open day, an empty profile, own list
// and favourites.
void Vergeet_Gebruiker();

// The file name of a day made at `moment`: two digits each of the day and the
// month, four of the year, two each of the hour and the minutes, the seconds
// without a leading zero, then ".dvf" (15-03-2024 09:05:07 gives
// "150320240905" "7.dvf").
QString Dagbestandsnaam(const QDateTime& moment);
// The name for a new day in the folder `map` (ending in "/"): the name of
// `moment`, or of the first later second whose name no file in `map` has yet.
QString Nieuwe_Dagbestandsnaam(const QDateTime& moment, const QString& map);

// The full weekday name of `datum`, and of today, in the program's language.
QString Weekdag_Van(const QDate& datum);
QString Weekdag_Vandaag();
// A date in the machine's long date layout, its names in the program's
// language.
QString Lange_Datum(const QDate& datum);

} // namespace dv
