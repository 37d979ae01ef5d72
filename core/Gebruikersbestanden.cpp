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
#include <QFileInfo>

#include <algorithm>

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

// The shared reader of the own list and the favourites. The table is emptied
// first and filled only once the whole file has been read, so a failure
// leaves it empty, never half filled.
void Laad_Lijst(const QString& pad, QStringList& tabel, const QString& code, void (LijstenVenster::*ververs)())
{
    if (!Bestand_Bestaat(pad)) return;
    Vang(code, [&] {
        {
            Zandloper zandloper;
            tabel.clear();
            const QStringList leden = Lees_Record_Of_Fout(pad, Lijst_Leden);
            tabel = Items(leden[0]);
        }
        if (Open_Lijsten == 1)
            if (LijstenVenster* lijsten = vensters().lijsten()) (lijsten->*ververs)();
    });
}

bool Bewaar_Lijst(const QString& pad, const QStringList& tabel, const QString& code)
{
    return Vang(code, [&] {
        Zandloper zandloper;
        Schrijf_Record(pad, {Lijst_Tekst(tabel)});
    });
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

bool Bewaar_Favo_List(const QString& pad) { return Bewaar_Lijst(pad, DV_data.Favorites_list, QStringLiteral("#FF1-4")); }

bool Bewaar_Custom_List(const QString& pad) { return Bewaar_Lijst(pad, DV_data.Custom_list, QStringLiteral("#FF1-5")); }

bool Laad_Profiel(const QString& pad)
{
    if (!Bestand_Bestaat(pad)) return false;
    return Vang(QStringLiteral("#FF1-6"), [&] {
        const QStringList leden = Lees_Record_Of_Fout(pad, Profiel_Leden);
        std::copy_n(leden.begin(), Profiel_Velden, Profiel.begin());
        Set_Statusbar();
    });
}

void Bewaar_Profiel(const QString& pad)
{
    Vang(QStringLiteral("#FF1-7"), [&] {
        QStringList leden(Profiel.begin(), Profiel.end());
        while (leden.size() < Profiel_Leden) leden.append(QString());
        Schrijf_Record(pad, leden);
        Set_Statusbar();
    });
}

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
        const QStringList leden = Lees_Record_Of_Fout(pad, Dag_Leden);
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
        geladen = true;
    });
    // A day an earlier build wrote, or one written by hand, may hold a meal
    // line the totals cannot sum: it opens, named once here, and its
    // windows show no box for it at every redraw.
    if (geladen) Meld_Onsombare_Dag(QStringLiteral("#FF1-8"), bestandsnaam);
    return geladen;
}

void Bewaar_Dag()
{
    Vang(QStringLiteral("#FF1-9"), [] {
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
        {
            Zandloper zandloper;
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
            Schrijf_Record(pad, QStringList(Dag_Buffer.begin(), Dag_Buffer.end()));
            DV_data.DV_pad = pad;
            DV_data.txt_trenddata = totalen;
        }
        Dag_Gewijzigd = 0;
        if (CoreVenster* core = vensters().core()) core->Zet_Knop_Ingeschakeld(4, false);
    });
}

} // namespace dv
