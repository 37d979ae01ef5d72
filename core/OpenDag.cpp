#include "OpenDag.h"

#include "DV_data.h"
#include "Fout.h"
#include "Variabelen.h"
#include "Vensters.h"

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

bool Categorie_Bestaat(const QString& naam)
{
    bool gevonden = false;
    Vang(QStringLiteral("#FF8-15"), [&] { gevonden = DV_data.lst_categorien.contains(naam); });
    return gevonden;
}

} // namespace dv
