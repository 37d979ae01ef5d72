#pragma once
// Small services the windows share: deleting a user's folder, starting a
// program from a command line, opening documents, web addresses and the help
// file, the addresses of the food item services and a text filter for the
// XML report. Programs start with an argument list, never through a shell;
// documents and web addresses open through platform/Openen.h.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace dv {

class Venster;

// Deletes a user's folder with everything in it, read-only files and folders
// included. Only a direct child of the users folder is deleted: `pad` must be
// `Gebruikers_Map` followed by one plain name (see Is_Veilige_Naam); anything
// else, a missing folder or a failure gives the report "#FF8-3". The folder
// is first renamed away in one step, to a hidden name in the users folder
// that no user has: when that fails, nothing is deleted and the result is
// false. Once renamed, the user is gone (true), and the folder is emptied
// and removed; a failure there is reported and what is left stays under the
// hidden name until Ruim_Verwijderde_Gebruikers_Op. A symbolic link is
// removed, never followed.
bool Verwijder_Map(const QString& pad);

// Removes what deleted users left in the users folder under the hidden name
// (a delete whose removal failed). Silent: what cannot be removed now is
// tried again the next time.
void Ruim_Verwijderde_Gebruikers_Op();

// What Shell_Open returns: a value of 32 or more is success.
inline constexpr std::int32_t Shell_Gestart = 33;
inline constexpr std::int32_t Shell_Niet_Gestart = 2; // the program was not found or would not start

// Starts the program of a command line. The program is the text up to the
// first blank, or, when the line begins with a double quote, the text up to
// the next double quote (the two quotes are removed from `opdracht`). The rest,
// without its leading blanks, is split into arguments (blanks separate them,
// double quotes group them; nothing else is interpreted). Without `werkmap` the
// program's folder is the working folder (the text before its last "\" or "/",
// a root keeping its separator), or the process's current folder when it has
// none. `toon` is the window-show code of the caller; the desktop decides how
// a started program shows itself. When the program does not start, the whole
// command line is started instead, its program found as the system would: the
// shortest text before a blank that names an existing program (a program in
// quotes stays that whole path); when that start fails too, the report
// "#FF8-10". Returns Shell_Gestart or, when the first start failed,
// Shell_Niet_Gestart. A program whose path the system builds is started with
// Start_Programma, never through a command line.
std::int32_t Shell_Open(QString& opdracht, std::int32_t toon, const QString& werkmap = {});
// The same without an error report of its own: the failed second start throws
// Fout.
std::int32_t Shell_Open_Zonder_Rapport(QString& opdracht, std::int32_t toon, const QString& werkmap = {});

// Starts the program file `pad`, that whole path, with `argumenten` handed to
// it one by one as they are, in the program's own folder, and does not wait
// for it. Nothing is read as a command line or by a shell: the path may hold
// blanks, quotes, "$", ";", "\" or line breaks. For every program the system
// starts from a path it built (the diagnosis program, the main program after
// an update). Throws Fout when it does not start: "Permission denied" for a
// file that may not be run, "File not found" otherwise.
void Start_Programma(const QString& pad, const QStringList& argumenten = {});

// Replaces the lower-case accented vowels á é í ó ú ä ë ï ö ü by their plain
// vowel and removes ? @ # % ^ & * ( ) ' € $ £ ¦. Changes `tekst` and returns it.
QString Filter_Tekens(QString& tekst);

// Opens an exported report with its program; when `sluiten` is 1 the export
// dialog is closed first. Report "#FF8-16". False when the report could not
// be opened: the caller says so and names the file.
bool Open_Met(const QString& pad, float sluiten);

// Sets `Zoek_URL` and `Toevoeg_URL` from the settings member `Voedingsserver`:
// "0" the Dutch food item service, "1" the English one; an empty member is
// set to "0" first (not saved); any other value leaves both addresses.
void Set_Server_URLs();

// The document opener.
class Class_Openwith {
public:
    // Opens a web address or a document with the program the desktop
    // associates with it; a document that no program takes is offered to the
    // platform's choice of a program. Only http and https addresses and the
    // program's own files (a file in the reports folder or the help's folder) are
    // opened; anything else, a missing file included, is left alone without a
    // message. True when the desktop took it; false otherwise, and the
    // caller tells the user.
    bool OpenDialog(const QString& pad);
};

// The help's contents page in the language in use: `Help_Map`, the language's
// code ("en", "nl", from the name of the language file in use) and
// "/index.html"; the English page when the help has none in that language;
// "" when there is neither.
QString Help_Pagina();

// Opens the help's contents page in the language in use (Help_Pagina) with
// the desktop's handler of HTML pages, as the document opener opens the
// program's own files. When the help is missing or the desktop cannot open
// it, an exclamation box names the contents page (where it should be, when
// it is missing), so that the user can open it by hand. `eigenaar` is the
// window that asks.
void Open_Help(Venster* eigenaar = nullptr);

} // namespace dv
