#include "OpenDag.h"

#include "DV_data.h"
#include "Declarations_language_vars.h"
#include "Fout.h"
#include "Gebruikersbestanden.h"
#include "Getallen.h"
#include "Menustatus.h"
#include "Schermindeling.h"
#include "Totalen.h"
#include "Variabelen.h"
#include "Vensters.h"
#include "platform/Meldingen.h"

#include <utility>

namespace dv {

void Nieuwe_Dag()
{
    Vang(QStringLiteral("#FF8-2"), [] {
        for (QStringList* lijst : {&DV_data.L_gegevens, &DV_data.L_ochtend, &DV_data.L_middag, &DV_data.L_avond,
                                   &DV_data.temp_filter, &DV_data.Dupe_list_teller, &DV_data.Dupe_list,
                                   &DV_data.var_filter})
            lijst->clear();
        DV_data.txt_trenddata.clear();
        DV_data.txt_notities.clear();
        DV_data.DV_bestand.clear();
        DV_data.DV_pad.clear();
        Vergeet_Onsombare_Dag();
        Bestand_Modus = 0;
        Selectie_Ochtend.clear();
        Selectie_Middag.clear();
        Selectie_Avond.clear();
        Dag_Gewijzigd = 0;
        if (CoreVenster* core = vensters().core()) core->Zet_Knop_Ingeschakeld(4, false);
        const std::pair<const float*, VensterId> Dagvensters[] = {
            {&Open_Lijsten, VensterId::Lijsten},   {&Open_Daguittreksel, VensterId::Daguittreksel},
            {&Open_Meerdaags, VensterId::Meerdaags}, {&Open_Notities, VensterId::Notities},
            {&Open_Vochtend, VensterId::Vochtend}, {&Open_Vmiddag, VensterId::Vmiddag},
            {&Open_Vavond, VensterId::Vavond},
        };
        for (const auto& [vlag, id] : Dagvensters)
            if (*vlag == 1) vensters().sluit(id);
    });
}

namespace {
// The meal list of a meal code, or nullptr.
QStringList* Maaltijdlijst(const QString& code)
{
    if (code == u"1") return &DV_data.L_ochtend;
    if (code == u"2") return &DV_data.L_middag;
    if (code == u"3") return &DV_data.L_avond;
    return nullptr;
}

// The first line of `lijst` that begins with `sleutel`, or nullptr.
const QString* Eerste_Met(const QStringList& lijst, const QString& sleutel)
{
    for (const QString& regel : lijst)
        if (regel.startsWith(sleutel)) return &regel;
    return nullptr;
}

} // namespace

void Verplaats_Consumptie(const QString& bron, const QString& sleutel, const QString& doel)
{
    Vang(QStringLiteral("#FF8-4"), [&] {
        QStringList* bronlijst = Maaltijdlijst(bron);
        // An empty key begins every line and would take whichever line is
        // last, one the user never chose (say from a malformed drop): it
        // takes none.
        if (!bronlijst || sleutel.isEmpty()) return;
        QStringList* doellijst = Maaltijdlijst(doel);
        if (!doellijst && doel != u"0") return;
        // The last line that begins with the key.
        for (qsizetype j = bronlijst->size() - 1; j >= 0; --j) {
            if (!bronlijst->at(j).startsWith(sleutel)) continue;
            if (doellijst) doellijst->append(bronlijst->at(j));
            bronlijst->removeAt(j);
            return;
        }
    });
}

bool Voeg_Toe_Aan_Favo(const QString& sleutel) { return Voeg_Toe_Aan_Favo(QStringList{sleutel}); }

bool Voeg_Toe_Aan_Favo(const QStringList& sleutels)
{
    bool bewaard = true;
    Vang(QStringLiteral("#FF8-5"), [&] {
        int erbij = 0;
        for (const QString& sleutel : sleutels) {
            // An empty key would match the first line of the standard list,
            // an item nobody chose: it adds nothing.
            if (sleutel.isEmpty()) continue;
            // A standard item goes before an own item of the same name.
            const QString* gevonden = Eerste_Met(DV_data.Default_list, sleutel);
            if (!gevonden) gevonden = Eerste_Met(DV_data.Custom_list, sleutel);
            if (!gevonden) continue;
            const QString item = *gevonden;
            if (DV_data.Favorites_list.contains(item)) {
                platform::Melding(Taal_Functies[11] + QStringLiteral("\r\n") + Taal_Functies[12],
                                  platform::Knoppen::Ok, platform::Icoon::Uitroep);
                continue;
            }
            if (item.isEmpty()) continue;
            DV_data.Favorites_list.append(item);
            ++erbij;
        }
        if (erbij == 0) return;
        // One write for all the items: they are favourites together or not
        // at all.
        bewaard = Bewaar_Favo_List(Gebruikers_Map + Gebruiker + QStringLiteral("/Databases/Favorites.dat"));
        if (LijstenVenster* lijsten = vensters().lijsten()) lijsten->Populate_Food_List_Favo();
        if (bewaard)
            for (int i = 0; i < erbij; ++i)
                platform::Melding(Taal_Functies[13], platform::Knoppen::Ok, platform::Icoon::Informatie);
    });
    return bewaard;
}

bool Categorie_Bestaat(const QString& naam)
{
    bool gevonden = false;
    Vang(QStringLiteral("#FF8-15"), [&] { gevonden = DV_data.lst_categorien.contains(naam); });
    return gevonden;
}

void Na_Openen_Dag()
{
    Vang(QStringLiteral("#FF8-17"), [] {
        vensters().sluit(VensterId::Browsefiles);
        Set_Menu_Status();
        const std::optional<double> alle = Lees_Strikt(Settings[SettingsLid::Alle_Schermen]);
        if (!alle) throw Fout(Foutomschrijving::Type_Fout);
        if (*alle == 0) Toon_Vier_Schermen();
        else if (*alle == 1) Toon_Alle_Schermen();
        Bereken_Totalen();
        Dag_Gewijzigd = 0;
        if (CoreVenster* core = vensters().core()) core->Zet_Knop_Ingeschakeld(4, false);
    });
}

} // namespace dv
