#pragma once
// What the day lists (the export dialog's, the day browser's) show of every
// saved day of a folder: its day details and, for the browser, its day
// totals. Ten years of days are thousands of small files, so they are read
// on a few threads, each into its own slot, and of each record only the
// members shown are decoded.

#include "DV_data.h"
#include "RecordBestand.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <functional>
#include <span>
#include <vector>

namespace dv {

// One day file as a day list reads it.
struct Dagkop {
    QString reden;      // why the lists leave it out (Dagweigering); "" for a day they show
    QString gegevens;   // the day details (a list text), when shown
    QString totalen;    // the day totals, when shown and asked for
    double sleutel = 0; // the date key, when shown and asked for
};

// The members of record 1 of day file i as read (Windows-1252, not decoded),
// for a reader that judges more of a day than the lists show.
using Dagrecord_Bytes = std::function<void(std::size_t i, std::span<const QByteArrayView> leden)>;

// Record 1 of every day file `map` + `namen[i]`, into slot i; with `totalen`
// the day totals too; with `sleutel` the date key that it works out of the
// day details of a day the lists show, on the reading thread (so it may read
// nothing but them). On `draden` threads (0: as many as suit the machine,
// for the tests). With `record`, each day the lists show is handed to it
// whole on its reading thread, while its bytes are there: it may change
// nothing shared but what belongs to its own i.
std::vector<Dagkop> Lees_Dagkoppen(const QString& map, const QStringList& namen, bool totalen,
                                   const std::function<double(QStringView)>& sleutel = {}, int draden = 0,
                                   const Dagrecord_Bytes& record = {});

// Why the day lists leave a day file out; "" for a day they show.
inline const QString& Leesfout(const Dagkop& kop) { return kop.reden; }

// Why the day lists (the day browser's, the export dialog's, the multi-day
// summary's period) leave a day file out: what Lees_Record_Of_Fout throws
// for its reading (`status`, `heel` and `fout` as the reading gives them),
// or, for a record read whole, "Type mismatch" when its stored date (`datum`,
// the line `Date` of its day details) is a text that names no date, which
// Maak_Datum would report at every showing. An empty date is no damage. ""
// for a day the lists show. Shows nothing: the readers ask it on their
// threads.
QString Dagweigering(LeesStatus status, bool heel, const QString& fout, QStringView datum);
// The same for a day file read by Lees_Record.
QString Dagweigering(const RecordLezing& lezing);

// A day file that a day list leaves out, and why.
struct Beschadigde_Dag {
    QString naam;
    QString reden;
    bool operator==(const Beschadigde_Dag&) const = default;
};
using Beschadigde_Dagen = std::vector<Beschadigde_Dag>;

// The one error report of a listing (with the code of the procedure that
// lists) that names its damaged day files, each with why, in the order
// given; the first Beschadigd_Getoond of them when there are more, and how
// many more as "... (+N)", in no language of its own. Nothing when there is
// none. From the main thread only.
inline constexpr qsizetype Beschadigd_Getoond = 20;
void Meld_Beschadigde_Dagen(const QString& code, const Beschadigde_Dagen& dagen);

// Item `i` of a list text (every item followed by "¾"; text after the last
// "¾" is no item), as Lijst_Splitsen splits it; "" when there is none.
QStringView Item_Van(QStringView lijst, qsizetype i);

// A text that recurs from row to row of a day list (a weekday, a figure),
// kept once in `gedeeld`: every row that shows it shares that one text, so a
// list of thousands of days makes and holds it once.
QString Gedeelde_Tekst(QHash<QStringView, QString>& gedeeld, QStringView tekst);

// The lines of day details as Lijst_Splitsen splits them, each "" when there
// is none.
using Daggegevens_Regels = std::array<QStringView, Daggegevens::Aantal>;
Daggegevens_Regels Regels_Van(QStringView gegevens);

} // namespace dv
