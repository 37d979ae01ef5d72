#pragma once
// What the day lists (the export dialog's, the day browser's) show of every
// saved day of a folder: its day details and, for the browser, its day
// totals. Ten years of days are thousands of small files, so they are read
// on a few threads, each into its own slot, and of each record only the
// members shown are decoded.

#include "DV_data.h"
#include "RecordBestand.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <functional>
#include <vector>

namespace dv {

// One day file as a day list reads it.
struct Dagkop {
    LeesStatus status = LeesStatus::Ontbreekt; // as Lees_Record gives it
    bool heel = false;  // Ok and every member of record 1 lay wholly inside the file
    QString fout;       // why the file could not be read
    QString gegevens;   // the day details (a list text), when Ok
    QString totalen;    // the day totals, when Ok and asked for
    double sleutel = 0; // the date key, when Ok and asked for
};

// Record 1 of every day file `map` + `namen[i]`, into slot i; with `totalen`
// the day totals too; with `sleutel` the date key that it works out of the
// day details, on the reading thread (so it may read nothing but them). On
// `draden` threads (0: as many as suit the machine, for the tests).
std::vector<Dagkop> Lees_Dagkoppen(const QString& map, const QStringList& namen, bool totalen,
                                   const std::function<double(QStringView)>& sleutel = {}, int draden = 0);

// What Lees_Record_Of_Fout would throw for this day file; "" when it would
// give its record.
QString Leesfout(const Dagkop& kop);

// Item `i` of a list text (every item followed by "¾"; text after the last
// "¾" is no item), as Lijst_Splitsen splits it; "" when there is none.
QStringView Item_Van(QStringView lijst, qsizetype i);

// The lines of day details as Lijst_Splitsen splits them, each "" when there
// is none.
using Daggegevens_Regels = std::array<QStringView, Daggegevens::Aantal>;
Daggegevens_Regels Regels_Van(QStringView gegevens);

} // namespace dv
