#pragma once
// A report from the chosen days: the builders' texts in the order of the
// report's kind, written to its file as they are made; and the report's file
// name.

#include "core/Dagkoppen.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace dv {
class Bestandsschrijver;
}

namespace dv::rapport {

enum class Soort : int { Html = 1, Dta = 2, Xml = 3 };

// A chosen day as the report keeps it while the report is written: its day
// totals and day details, which the summary rows and the graphs of every day
// read before the first day page, and its date as the day list shows it.
struct Rapportdag {
    QString trenddata;
    QString daggegevens;
    QString datum;
};

// The six texts of the record of chosen day `i` (totals, notes, details,
// morning, afternoon, evening), asked for when the report reaches its day
// page or day block. It throws (Fout) when the day cannot be given; the
// report ends there.
using Daglezer = std::function<QStringList(std::size_t i)>;
// Takes the report's text piece by piece, in order; it throws when a piece
// cannot be taken, and the report ends there.
using Rapportuitvoer = std::function<void(const QString&)>;

// The report of `dagen`, in the order given (newest first), for the user
// `gebruiker`, handed to `uit` as it is made, a builder's text at a time:
// HTML with head, profile, summary, graphs, day pages and footer; DTA the
// same body without head, profile and footer; XML the head, the user block
// and the day blocks. Graphs only with `grafieken` (never in XML), notes only
// with `notities`. Of the days only the totals and details are held; each
// day's whole record is asked of `lees` once, for its page, so that what is
// held does not grow with the meals and notes of the days. The texts of
// `dagen` are rewritten as the builders rewrite them.
void Maak_Rapport(Soort soort, std::vector<Rapportdag>& dagen, const Daglezer& lees, bool notities, bool grafieken,
                  const QString& gebruiker, const Rapportuitvoer& uit);

// One chosen day held whole: the six texts of its day record and its date as
// the day list shows it.
struct Gekozen_Dag {
    QStringList leden;
    QString datum;
};

// The same report of days held whole, as one text.
QString Maak_Rapport(Soort soort, const std::vector<Gekozen_Dag>& dagen, bool notities, bool grafieken,
                     const QString& gebruiker);

// A report's file as it is made: every piece in Windows-1252, gathered into
// blocks of `Blok` bytes, each written through the checked writer as it
// fills (Bestandsschrijver), so that no more than a block of the file is
// held. Vastleggen writes the rest and puts the file in place; a failure
// throws Fout "path: reason", and a file ended without Vastleggen (a failed
// write, an error while the report was made) leaves the old file byte for
// byte and no temporary file.
class Rapportbestand {
public:
    static constexpr qsizetype Blok = qsizetype(1) << 20;

    explicit Rapportbestand(const QString& pad);
    ~Rapportbestand();
    Rapportbestand(const Rapportbestand&) = delete;
    Rapportbestand& operator=(const Rapportbestand&) = delete;

    void Schrijf(QStringView stuk);
    void Vastleggen();
    // The bytes that have gone to the file so far (whole blocks before
    // Vastleggen).
    qint64 Geschreven() const;

private:
    void Schrijf_Blok();
    [[noreturn]] void Mislukt(const QString& reden) const;

    QString pad_;
    std::unique_ptr<Bestandsschrijver> bestand_;
    QByteArray blok_;
};

// What is kept of a day's whole record to know it again without holding it:
// the size of its members and a hash of their sizes and bytes.
struct Recordafdruk {
    qint64 grootte = 0;
    std::size_t hash = 0;
    bool operator==(const Recordafdruk&) const = default;
};
// The print of the members of a day record as read (Windows-1252).
Recordafdruk Afdruk(std::span<const QByteArrayView> leden);

// Why a report leaves out a day whose record is otherwise sound: "Overflow"
// when a number its summary row, bars or page would show cannot be summed
// (its stored day totals, its body weight, or its meal lines as opening the
// day judges them, Waarom_Onsombaar), which would give a box at every bar
// and cells hundreds of digits long; "" for a day the report shows. Shows
// nothing: the export asks it on its reading threads.
QString Rapportweigering(std::span<const QByteArrayView> leden);

// A chosen row of the export's day list: the day file's path and name, and
// the date as the list shows it.
struct Gekozen_Bestand {
    QString pad;
    QString naam;
    QString datum;
};

// A chosen day file as the export first read it: its path, its name and the
// print of its whole record.
struct Dagbestand {
    QString pad;
    QString naam;
    Recordafdruk afdruk;
};

// The chosen days as the export first reads them, in the order chosen: the
// days the report shows, with their files, and those it leaves out, each
// with why.
struct Eerste_Lezing {
    std::vector<Rapportdag> dagen;
    std::vector<Dagbestand> bestanden; // one per day of `dagen`
    Beschadigde_Dagen weggelaten;
};

// Reads every chosen day file once, on a few threads (Lees_Dagkoppen): its
// totals and details, and the print of its whole record. A day file the
// day lists would leave out (Dagweigering) or one the report cannot show
// (Rapportweigering) is left out, never filled from another file. Shows
// nothing: the caller names the days left out in one report.
Eerste_Lezing Lees_Gekozen_Dagen(const std::vector<Gekozen_Bestand>& gekozen);

// The record of a chosen day read again for its day page. Throws Fout
// "name: reason" when the file is damaged now (as the day lists judge it) or
// its record (totals, notes, details or meals) is no longer the one read
// first: a report never pairs a summary row with another version of its
// day.
QStringList Lees_Dag_Opnieuw(const Dagbestand& bestand);

// The report of the days of `lezing` written to `pad` as it is made
// (Maak_Rapport into a Rapportbestand), each day's whole record read again
// for its page (Lees_Dag_Opnieuw): what the export runs. Whole or not at
// all: a failed write, or a day that cannot be read again, throws Fout and
// leaves an earlier file at `pad` as it was.
void Schrijf_Rapport(const QString& pad, Soort soort, Eerste_Lezing& lezing, bool notities, bool grafieken,
                     const QString& gebruiker);

// The report's file name: "user (N days from first till last).html",
// "user (first till last).dta" or ".xml", with the texts of the language in
// use; one plain name, a "/", "\" or control character becoming "_".
QString Rapport_Naam(Soort soort, int aantal, const QString& eerste, const QString& laatste, const QString& gebruiker);

// The order of the export's day list, newest first, as row numbers into
// `sleutels` (each day's date key read as a number): the exchange over all
// pairs (rows i and j change places when the key at i is greater than the
// key at j), whose order of days with the same date the list keeps.
std::vector<qsizetype> Nieuwste_Eerst(const std::vector<double>& sleutels);

} // namespace dv::rapport
