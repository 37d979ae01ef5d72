#pragma once
// What the program asks of the machine it runs on: the locale, the screen
// size, the clock, the one-second waits, the busy pointer and the folder
// sync. Each is a replaceable function, so that tests can set the answers.

#include <QDateTime>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class QDrag;

namespace dv::platform {

// The calls that change a file or a folder on the disk, as `storing` below
// is asked about them.
enum class Bestandsaanroep {
    Openen,         // a new file made (the writer's temporary file)
    Schrijven,      // bytes written
    Legen,          // the write buffer handed to the system (flush)
    Synchroniseren, // a file's bytes written to the disk (fsync)
    Hernoemen,      // a file renamed over another, or a folder renamed
    Verwijderen,    // a file removed
    MapMaken,       // a folder made
    MapVerwijderen, // an empty folder removed
};

struct Systeem {
    // The decimal separator of the user's locale (one character).
    std::function<QString()> decimaalTeken;
    // The locale's long date pattern (QLocale::LongFormat), from which the
    // order of day, month and year is read.
    std::function<QString()> langeDatumPatroon;
    // The locale's short date pattern (QLocale::ShortFormat): the order and
    // form of a date the program shows with the month and day names of the
    // language in use.
    std::function<QString()> kortDatumPatroon;
    // The size of the desktop in pixels.
    std::function<QSize()> schermGrootte;
    // Local date and time now.
    std::function<QDateTime()> nu;
    // Waits the given milliseconds (the window keeps its events running).
    std::function<void(int)> wacht;
    // Shows (true) or removes (false) the busy pointer. Calls nest: a
    // removal shows again exactly the pointer that was there before the
    // matching call.
    std::function<void(bool)> zandloper;
    // The part of the desktop that windows may take (the screen without its
    // panels and task bars), in pixels; by default the whole screen size.
    std::function<QRect()> beschikbaarGebied;
    // Shows (true) the normal pointer over everything, or removes (false)
    // that again; nests the same way. A message box shows with it.
    std::function<void(bool)> normaleAanwijzer;
    // Runs the drag a box of one line starts from its selection, offering
    // `acties` and proposing `standaard`, and gives the action it ended in;
    // empty: QDrag::exec. (The offscreen platform ends a drag at once, so
    // tests answer as the program the text went to would.)
    std::function<Qt::DropAction(QDrag& sleep, Qt::DropActions acties, Qt::DropAction standaard)> sleep;
    // Writes the entries of the folder `map` to the disk (fsync of the
    // folder), so that a file renamed or made in it is still there after a
    // power loss.
    std::function<void(const QString& map)> mapVastleggen;
    // Asked before every call that changes a file or folder (the writer's
    // and the functions below): 0 lets the call go on, an
    // errno value makes it fail with that error, as the system would have.
    // The machine's own answer is always 0; tests fail chosen calls.
    std::function<int(Bestandsaanroep soort, const QString& pad)> storing;
};

// The functions in use; tests assign members directly.
Systeem& systeem();
// Back to the machine's own answers (the screen answers 1024 x 768 until the
// window layer installs the real one).
void herstelSysteem();

// Makes a rename or a new file in the folder `map` last: every writer calls
// it after its rename.
inline void Map_Vastleggen(const QString& map) { systeem().mapVastleggen(map); }

// The reason the system gives for the errno value `fout`.
QString Systeemfout(int fout);

// Asks `storing` about a call; the errno value it fails with, or 0.
inline int Storing(Bestandsaanroep soort, const QString& pad) { return systeem().storing(soort, pad); }

// Removes the file at `pad` (a link itself, never what it points to). False with the
// system's reason in `reden` when it cannot; a file that is not there is
// no failure.
bool Verwijder_Bestand(const QString& pad, QString* reden = nullptr);

// Makes the folder `pad` and the folders above it that are missing. False
// with the system's reason in `reden` when it cannot, or when something
// else than a folder stands there.
bool Maak_Map(const QString& pad, QString* reden = nullptr);

// Renames the file or folder `van` to `naar`, which must not exist (a
// folder is never put over another). False with the system's reason in
// `reden` when it cannot.
bool Hernoem(const QString& van, const QString& naar, QString* reden = nullptr);

// Removes the empty folder `pad`. False with the system's reason in `reden`
// when it cannot; a folder that is not there is no failure.
bool Verwijder_Lege_Map(const QString& pad, QString* reden = nullptr);

// A file size limit (ulimit -f) makes a write fail with its error (EFBIG)
// instead of ending the program with SIGXFSZ: the writer then reports the
// failure and the old file stays. Both programs call this first in main.
void Bestandsgrens_Als_Fout();

// Shows the busy pointer for as long as it lives.
class Zandloper {
public:
    Zandloper() { systeem().zandloper(true); }
    ~Zandloper() { systeem().zandloper(false); }
    Zandloper(const Zandloper&) = delete;
    Zandloper& operator=(const Zandloper&) = delete;
};

// Shows the normal pointer for as long as it lives, also under a busy pointer.
class Normale_Aanwijzer {
public:
    Normale_Aanwijzer() { systeem().normaleAanwijzer(true); }
    ~Normale_Aanwijzer() { systeem().normaleAanwijzer(false); }
    Normale_Aanwijzer(const Normale_Aanwijzer&) = delete;
    Normale_Aanwijzer& operator=(const Normale_Aanwijzer&) = delete;
};

} // namespace dv::platform
