#include "Gebruikersbestanden.h"

#include "DV_data.h"
#include "Dagkoppen.h"
#include "Declarations_language_vars.h"
#include "Fout.h"
#include "Mappen.h"
#include "Menustatus.h"
#include "OpenDag.h"
#include "RecordBestand.h"
#include "Standaarddatabases.h"
#include "Totalen.h"
#include "Variabelen.h"
#include "Vensters.h"
#include "Zoekkopie.h"
#include "platform/Meldingen.h"
#include "platform/Systeem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

#include <sys/stat.h>

namespace dv {

namespace {

using platform::Zandloper;

// Appends every item of the list text `tekst` followed by `achtervoegsel` to
// `lijst`, each item built in one piece. No exact reserve here: the list
// grows over many files, and reserving per file would copy it every time.
void Splits_Met_Achtervoegsel(QStringView tekst, const QString& achtervoegsel, QStringList& lijst)
{
    Per_Stuk(tekst, Item_Einde[0], [&](QStringView stuk) {
        QString item;
        item.reserve(stuk.size() + achtervoegsel.size());
        item.append(stuk);
        item.append(achtervoegsel);
        lijst.append(std::move(item));
        return true;
    });
}

// The items of a list text as a new list.
QStringList Items(QStringView tekst)
{
    QStringList items;
    items.reserve(tekst.count(Item_Einde[0]));
    Lijst_Splitsen(tekst, items);
    return items;
}

// ---- The own list and the favourites -------------------------------------------
//
// Another running copy of the program may change the same list file. Each
// table keeps the list as this copy last read it from its file or wrote it
// there (`Lijstbasis`); what the table holds beyond that is this copy's own
// change. A writer reads the file again, applies that change to what the
// file holds now and writes the result, which becomes the table: an item
// another copy added or removed meanwhile stays added or removed.

struct Lijstbasis {
    QString pad; // cleaned; empty when this copy has not read or written the file
    QStringList items;
};

Lijstbasis& Basis_Van(const QStringList& tabel)
{
    static Lijstbasis eigen;
    static Lijstbasis favorieten;
    return &tabel == &DV_data.Favorites_list ? favorieten : eigen;
}

// The name of a food record: its first field.
QStringView Naam_Van(const QString& record)
{
    const qsizetype einde = record.indexOf(Veld_Einde[0]);
    return einde < 0 ? QStringView(record) : QStringView(record).first(einde);
}

// Puts `nieuw` where the file holds `oud`; failing that, where it holds an
// item of the same name (changed by the other copy too: this change is the
// later one); failing that (the other copy removed it), at the end.
void Vervang(QStringList& lijst, const QString& oud, const QString& nieuw)
{
    qsizetype plaats = lijst.lastIndexOf(oud);
    for (qsizetype i = lijst.size() - 1; plaats < 0 && i >= 0; --i)
        if (Naam_Van(lijst[i]) == Naam_Van(oud)) plaats = i;
    if (plaats >= 0) lijst[plaats] = nieuw;
    else if (!lijst.contains(nieuw)) lijst.append(nieuw);
}

} // namespace

QStringList Lijst_Samenvoegen(const QStringList& basis, const QStringList& tabel, QStringList bestand)
{
    // The change lies between what the two lists share at their start and
    // at their end.
    const qsizetype nb = basis.size();
    const qsizetype nt = tabel.size();
    qsizetype voor = 0;
    while (voor < nb && voor < nt && basis[voor] == tabel[voor]) ++voor;
    qsizetype na = 0;
    while (na < nb - voor && na < nt - voor && basis[nb - 1 - na] == tabel[nt - 1 - na]) ++na;
    const QStringList oud = basis.mid(voor, nb - voor - na);
    const QStringList nieuw = tabel.mid(voor, nt - voor - na);

    // As many items as before: items changed in place.
    if (oud.size() == nieuw.size()) {
        for (qsizetype i = 0; i < oud.size(); ++i)
            if (oud[i] != nieuw[i]) Vervang(bestand, oud[i], nieuw[i]);
        return bestand;
    }
    // Otherwise items removed and items added.
    QStringList weg = oud;
    QStringList bij;
    for (const QString& item : nieuw)
        if (!weg.removeOne(item)) bij.append(item);
    for (const QString& item : std::as_const(weg)) {
        const qsizetype plaats = bestand.lastIndexOf(item);
        if (plaats >= 0) bestand.removeAt(plaats);
    }
    // An item the other copy added too is not added twice.
    for (const QString& item : std::as_const(bij))
        if (bestand.count(item) < tabel.count(item)) bestand.append(item);
    return bestand;
}

namespace {

// The shared reader of the own list and the favourites. The table is emptied
// first and filled only once the whole file has been read, so a failure
// leaves it empty, never half filled.
void Laad_Lijst(const QString& pad, QStringList& tabel, const QString& code, void (LijstenVenster::*ververs)())
{
    Lijstbasis& basis = Basis_Van(tabel);
    if (!Bestand_Bestaat(pad)) {
        // No file: it held nothing (the table keeps what it held).
        basis = {QDir::cleanPath(pad), {}};
        return;
    }
    basis = {};
    Vang(code, [&] {
        {
            Zandloper zandloper;
            tabel.clear();
            const QStringList leden = Lees_Record_Of_Fout(pad, Lijst_Leden);
            tabel = Items(leden[0]);
            basis = {QDir::cleanPath(pad), tabel};
        }
        if (Open_Lijsten == 1)
            if (LijstenVenster* lijsten = vensters().lijsten()) (lijsten->*ververs)();
    });
}

// The shared writer: this copy's change laid over the file as it is now. A
// file that is missing or cannot be read whole gets the table as it is.
// When the write fails the table goes back to what the file holds (as read
// just before; when it cannot be read whole now, or is gone, as this copy
// last read or wrote it there, so that a list is never lost from memory for
// want of its file), and no item shows that a restart would lose. That list
// is also what this copy has last read: the next save's change is counted
// from it, so that what another copy saved before the failed write never
// counts as this copy's own change.
bool Bewaar_Lijst(const QString& pad, QStringList& tabel, const QString& code, void (LijstenVenster::*ververs)())
{
    Lijstbasis& basis = Basis_Van(tabel);
    const QString schoon = QDir::cleanPath(pad);
    bool veranderd = false;
    std::optional<QStringList> inBestand;
    const bool bewaard = Vang(code, [&] {
        Zandloper zandloper;
        QStringList lijst = tabel;
        const RecordLezing nu = Lees_Record(pad, Lijst_Leden);
        if (nu.status == LeesStatus::Ok && nu.heel) {
            inBestand = Items(nu.leden[0]);
            lijst = Lijst_Samenvoegen(basis.pad == schoon ? basis.items : QStringList(), tabel, *inBestand);
        }
        Schrijf_Record(pad, {Lijst_Tekst(lijst)});
        basis = {schoon, lijst};
        veranderd = lijst != tabel;
        if (veranderd) tabel = std::move(lijst);
    });
    if (!bewaard) {
        QStringList terug = inBestand ? std::move(*inBestand) : basis.pad == schoon ? basis.items : QStringList();
        basis = {schoon, terug};
        veranderd = terug != tabel;
        if (veranderd) tabel = std::move(terug);
    }
    // What another copy changed shows in the lists window at once.
    if (veranderd && Open_Lijsten == 1)
        if (LijstenVenster* lijsten = vensters().lijsten()) (lijsten->*ververs)();
    return bewaard;
}

bool Voor_Zonder_Hoofdletters(const QString& a, const QString& b)
{
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

} // namespace

void Laad_Databases()
{
    Vang(QStringLiteral("#FF1-1"), [] {
        Zandloper zandloper;
        const QString map = Programma_Map + QStringLiteral("Databases/");
        if (!QFileInfo(map).isDir()) throw Fout(QStringLiteral("Path not found"));
        QStringList namen = QDir(map).entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Unsorted);
        std::sort(namen.begin(), namen.end(), Voor_Zonder_Hoofdletters);

        DV_data.Default_list.clear();
        // A damaged file is reported and skipped; the files after it still
        // load. Its category is listed only once it has loaded whole.
        for (const QString& naam : namen) {
            QStringList leden;
            try {
                leden = Lees_Record_Of_Fout(map + naam, Lijst_Leden);
            } catch (const Fout& fout) {
                Fout_Rapport(QStringLiteral("#FF1-1"), naam + QStringLiteral(": ") + fout.omschrijving());
                continue;
            }
            if (!Categorie_Bestaat(naam)) DV_data.lst_categorien.append(naam);
            Splits_Met_Achtervoegsel(leden[0], naam + Veld_Einde, DV_data.Default_list);
        }
        Zoekkopie_Standaard().van(DV_data.Default_list);
    });
}

bool Is_Standaard_Database(const QString& naam)
{
    static const QStringList namen = Standaard_Databases();
    return namen.contains(naam, Qt::CaseInsensitive);
}

void Laad_Custom_List(const QString& pad)
{
    Laad_Lijst(pad, DV_data.Custom_list, QStringLiteral("#FF1-2"), &LijstenVenster::Populate_Food_List_Custom);
    Zoekkopie_Eigen().van(DV_data.Custom_list);
}

void Laad_Favo_List(const QString& pad)
{
    Laad_Lijst(pad, DV_data.Favorites_list, QStringLiteral("#FF1-3"), &LijstenVenster::Populate_Food_List_Favo);
}

bool Bewaar_Favo_List(const QString& pad)
{
    return Bewaar_Lijst(pad, DV_data.Favorites_list, QStringLiteral("#FF1-4"), &LijstenVenster::Populate_Food_List_Favo);
}

bool Bewaar_Custom_List(const QString& pad)
{
    return Bewaar_Lijst(pad, DV_data.Custom_list, QStringLiteral("#FF1-5"), &LijstenVenster::Populate_Food_List_Custom);
}

bool Laad_Profiel(const QString& pad)
{
    if (!Bestand_Bestaat(pad)) return false;
    return Vang(QStringLiteral("#FF1-6"), [&] {
        const QStringList leden = Lees_Record_Of_Fout(pad, Profiel_Leden);
        std::copy_n(leden.begin(), Profiel_Velden, Profiel.begin());
        Set_Statusbar();
    });
}

bool Bewaar_Profiel(const QString& pad)
{
    return Vang(QStringLiteral("#FF1-7"), [&] {
        QStringList leden(Profiel.begin(), Profiel.end());
        while (leden.size() < Profiel_Leden) leden.append(QString());
        Schrijf_Record(pad, leden);
        Set_Statusbar();
    });
}

namespace {

// ---- The open day's file ------------------------------------------------------------
//
// Another running copy of the program may save the day this copy has open.
// This copy keeps what it last read from the day's file or wrote there: the
// file's identity, size and times, and its bytes (shared with the read or
// written buffer, not copied). A save first looks at the file: the same
// file as kept is this copy's own; a file whose times changed but whose
// bytes are the same (touched, or saved unchanged) too; any other file was
// saved by someone else.

// What the system says of a file, enough to see that it was replaced or
// written: a save renames a new file over the old one.
struct Bestandsstand {
    bool bestaat = false;
    dev_t apparaat = 0;
    ino_t knoop = 0;
    off_t grootte = 0;
    timespec gewijzigd{};
    timespec status{};

    bool operator==(const Bestandsstand& b) const
    {
        const auto gelijk = [](const timespec& x, const timespec& y) {
            return x.tv_sec == y.tv_sec && x.tv_nsec == y.tv_nsec;
        };
        return bestaat == b.bestaat && apparaat == b.apparaat && knoop == b.knoop && grootte == b.grootte &&
               gelijk(gewijzigd, b.gewijzigd) && gelijk(status, b.status);
    }
};

Bestandsstand Stand_Van(const QString& pad)
{
    Bestandsstand stand;
    struct stat info {};
    if (::stat(QFile::encodeName(pad).constData(), &info) != 0) return stand;
    stand.bestaat = true;
    stand.apparaat = info.st_dev;
    stand.knoop = info.st_ino;
    stand.grootte = info.st_size;
    stand.gewijzigd = info.st_mtim;
    stand.status = info.st_ctim;
    return stand;
}

struct Dagstempel {
    QString pad; // empty: nothing kept
    Bestandsstand stand;
    QByteArray bytes;
};

Dagstempel& Stempel()
{
    static Dagstempel stempel;
    return stempel;
}

enum class Dagbestand { Eigen, Weg, Anders };

// Whether the day's file at `pad` is still what this copy read or wrote.
Dagbestand Dagbestand_Nu(const QString& pad)
{
    const Bestandsstand stand = Stand_Van(pad);
    if (!stand.bestaat) return Dagbestand::Weg;
    const Dagstempel& stempel = Stempel();
    // A new day whose name another copy has taken since.
    if (stempel.pad != pad) return Dagbestand::Anders;
    if (stand == stempel.stand) return Dagbestand::Eigen;
    QByteArray bytes;
    QString fout;
    if (Lees_Record_Bytes_Van(pad, Dag_Leden, bytes, fout) == LeesStatus::Ok && bytes == stempel.bytes)
        return Dagbestand::Eigen;
    return Dagbestand::Anders;
}

// Asks before a save overwrites what someone else saved: Enter keeps the
// file. True when the save may go on.
bool Mag_Dagbestand_Schrijven(const QString& pad)
{
    if (Dagbestand_Nu(pad) != Dagbestand::Anders) return true;
    const QString regel = QStringLiteral("\r\n");
    const QString vraag = Taal_Functies[68] + regel + Taal_Functies[69] + regel + regel + Taal_Functies[70] + regel +
                          Taal_Functies[71];
    return platform::Melding(vraag, platform::Knoppen::JaNee, platform::Icoon::Vraag, Taal_Functies[72],
                             platform::Antwoord::Nee) == platform::Antwoord::Ja;
}

// Record 1 of a day file, as Lees_Record_Of_Fout reads it; `bytes` keeps
// what was read.
QStringList Lees_Dagrecord(const QString& pad, QByteArray& bytes)
{
    QString fout;
    RecordLezing lezing;
    lezing.status = Lees_Record_Bytes_Van(pad, Dag_Leden, bytes, fout);
    lezing.fout = fout;
    if (lezing.status == LeesStatus::Ok) lezing = Lees_Record_Bytes(bytes, Dag_Leden);
    if (const QString reden = Weigering(lezing.status, lezing.heel, lezing.fout); !reden.isEmpty()) throw Fout(reden);
    return std::move(lezing.leden);
}

} // namespace

bool Laad_Dag(const QString& pad, const QString& bestandsnaam)
{
    if (!Bestand_Bestaat(pad)) return false;
    bool geladen = false;
    Vang(QStringLiteral("#FF1-8"), [&] {
        Zandloper zandloper;
        if (Dag_Gewijzigd == 1) {
            const QString vraag = Taal_Functies[60] + QStringLiteral("\r\n") + Taal_Functies[61] +
                                  QStringLiteral("\r\n\r\n") + Taal_Functies[62];
            if (platform::Melding(vraag, platform::Knoppen::JaNee, platform::Icoon::Vraag, Taal_Functies[63],
                                  platform::Antwoord::Nee) ==
                platform::Antwoord::Nee)
                return;
        }
        Nieuwe_Dag();

        // The whole record first; the tables only once it has been read.
        // The file's state is taken before it is read: a save by another
        // copy in between shows as a changed state with the bytes read.
        const Bestandsstand stand = Stand_Van(pad);
        QByteArray bytes;
        const QStringList leden = Lees_Dagrecord(pad, bytes);
        std::copy_n(leden.begin(), Dag_Leden, Dag_Buffer.begin());
        QStringList gegevens = Items(Dag_Buffer[2]);
        QStringList ochtend = Items(Dag_Buffer[3]);
        QStringList middag = Items(Dag_Buffer[4]);
        QStringList avond = Items(Dag_Buffer[5]);

        DV_data.txt_trenddata = Dag_Buffer[0];
        DV_data.txt_notities = Dag_Buffer[1];
        DV_data.L_gegevens.append(std::move(gegevens));
        DV_data.L_ochtend.append(std::move(ochtend));
        DV_data.L_middag.append(std::move(middag));
        DV_data.L_avond.append(std::move(avond));
        Dag_Buffer.fill(QString());
        DV_data.DV_bestand = bestandsnaam;
        DV_data.DV_pad = pad;
        Stempel() = {pad, stand, std::move(bytes)};
        geladen = true;
    });
    // A day an earlier build wrote, or one written by hand, may hold a meal
    // line the totals cannot sum: it opens, named once here, and its
    // windows show no box for it at every redraw.
    if (geladen) Meld_Onsombare_Dag(QStringLiteral("#FF1-8"), bestandsnaam);
    return geladen;
}

bool Bewaar_Dag()
{
    bool bewaard = false;
    Vang(QStringLiteral("#FF1-9"), [&] {
        if (DV_data.DV_bestand.isEmpty()) return;
        // What the diary holds goes with the day, by the diary's own rules.
        if (NotitiesVenster* notities = vensters().notities())
            if (!notities->Bewaar_Werktekst()) return;
        // The totals written are those of the meal lines written with them.
        // A day whose lines the totals cannot sum is not saved: its file
        // stays as it was, and the report names it.
        QString totalen;
        try {
            totalen = Dagtotalen_Tekst();
        } catch (const Fout& fout) {
            Meld_Beschadigde_Dagen(QStringLiteral("#FF1-9"), {{DV_data.DV_bestand, fout.omschrijving()}});
            return;
        }
        // Back to the file the day came from; a new day into the current
        // user's day folder, under a name that stays inside it.
        QString pad = DV_data.DV_pad;
        if (pad.isEmpty()) {
            if (Dag_Map.isEmpty() || !Is_Veilige_Naam(DV_data.DV_bestand))
                throw Fout(Foutomschrijving::Ongeldige_Naam);
            pad = Dag_Map + DV_data.DV_bestand;
        }
        Dag_Buffer.fill(QString());
        Dag_Buffer[0] = totalen;
        Dag_Buffer[1] = DV_data.txt_notities;
        Dag_Buffer[2] = Lijst_Tekst(DV_data.L_gegevens);
        Dag_Buffer[3] = Lijst_Tekst(DV_data.L_ochtend);
        Dag_Buffer[4] = Lijst_Tekst(DV_data.L_middag);
        Dag_Buffer[5] = Lijst_Tekst(DV_data.L_avond);
        QByteArray bytes = Record_Bytes(QStringList(Dag_Buffer.begin(), Dag_Buffer.end()));

        // Another copy's save is overwritten only when the user says so; No
        // leaves the file and the day unsaved, as a failed save does.
        if (!Mag_Dagbestand_Schrijven(pad)) return;
        {
            Zandloper zandloper;
            Schrijf_Bestand(pad, bytes);
            // A file of another size is already another copy's: it is then
            // judged by its bytes at the next save.
            Bestandsstand stand = Stand_Van(pad);
            if (stand.grootte != bytes.size()) stand = {};
            Stempel() = {pad, stand, std::move(bytes)};
            DV_data.DV_pad = pad;
            DV_data.txt_trenddata = totalen;
        }
        Dag_Gewijzigd = 0;
        if (CoreVenster* core = vensters().core()) core->Zet_Knop_Ingeschakeld(4, false);
        bewaard = true;
    });
    return bewaard;
}

} // namespace dv
