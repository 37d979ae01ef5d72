#include "Variabelen.h"

namespace dv {

void Variabelen_Herstellen()
{
    for (QString* tekst : {&Programma_Map, &AppData_Map, &Documenten_Map, &Settings_Pad, &Gebruikers_Map,
                           &Rapporten_Map, &Taal_Map, &Dag_Map, &Help_Map, &Zoek_URL, &Toevoeg_URL,
                           &Programma_Versie, &Programma_Titel, &Decimaal_Teken_Start, &Gebruiker, &Popup_Modus,
                           &Selectie_Ochtend, &Selectie_Middag, &Selectie_Avond, &Selectie_Eigen,
                           &Taalbestand_In_Gebruik})
        tekst->clear();
    for (float* getal :
         {&Max_Consumpties, &Max_Notities, &Kg_Pond_Factor, &Pond_Stone_Factor, &Meter_Voet_Factor,
          &Voet_Inch_Factor, &Gram_Oz_Factor, &Dag_Gewijzigd, &Bestand_Modus, &Versiecontrole_Gedaan,
          &Sleep_Dagdeel, &Top5_Voedingsstof, &Open_Bestand, &Open_Browsefiles, &Open_Daguittreksel,
          &Open_Foodpopup, &Open_Lijsten, &Open_Meerdaags, &Open_Notities, &Open_Vochtend, &Open_Vmiddag,
          &Open_Vavond, &Open_Weegschaal, &Open_Properties, &Open_Wizzard, &Open_Export_Html,
          &Open_Add_Voedingsmiddel})
        *getal = 0;
    Settings.fill(QString());
    Profiel.fill(QString());
    Dag_Buffer.fill(QString());
}

} // namespace dv
