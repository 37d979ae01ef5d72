/*
 * Enables or greys out the main window's commands in two groups (those that need a chosen user and
 * those that need an open day file) and lays out the status bar panels. Set_Menu_Status reads
 * Gebruiker and DV_data.DV_bestand, so it must run again after either changes; both public
 * procedures do nothing while there is no core window.
 */
#include "Menustatus.h"

#include "DV_data.h"
#include "Declarations_language_vars.h"
#include "Fout.h"
#include "Variabelen.h"
#include "Vensters.h"

namespace dv {

namespace {
// The commands that need a chosen user.
constexpr int Gebruiker_Knoppen[] = {8, 14, 15, 16};
// Menus are found by these object names, turned into QStrings with fromLatin1.
const char* const Gebruiker_Menus[] = {"mnu_opties", "mnu_resultaten", "mnu_tabellen", "mnu_exporteer"};

// The commands that need an open day.
constexpr int Dag_Knoppen[] = {4, 5, 7, 10, 11, 13};
constexpr int Dag_Snelknoppen[] = {2, 3};
const char* const Dag_Menus[] = {"mnu_bestand_opslaan", "mnu_file_properties", "mnu_print_dag",
                                 "mnu_print_reis",      "mnu_consumpties",     "mnu_uit_daguittreksel"};

void Zet_Gebruikersgroep(CoreVenster& core, bool aan)
{
    for (int knop : Gebruiker_Knoppen) core.Zet_Knop_Ingeschakeld(knop, aan);
    for (const char* menu : Gebruiker_Menus) core.Zet_Menu_Ingeschakeld(QString::fromLatin1(menu), aan);
}

void Zet_Daggroep(CoreVenster& core, bool aan)
{
    for (int knop : Dag_Knoppen) core.Zet_Knop_Ingeschakeld(knop, aan);
    for (int knop : Dag_Snelknoppen) core.Zet_Snelknop_Ingeschakeld(knop, aan);
    for (const char* menu : Dag_Menus) core.Zet_Menu_Ingeschakeld(QString::fromLatin1(menu), aan);
}
} // namespace

void Set_Menu_Status()
{
    // An error while switching is reported under "#FF8-6" by Vang; Set_Statusbar has no such
    // guard.
    Vang(QStringLiteral("#FF8-6"), [] {
        CoreVenster* core = vensters().core();
        if (!core) return;
        Zet_Gebruikersgroep(*core, !Gebruiker.isEmpty());
        Zet_Daggroep(*core, !DV_data.DV_bestand.isEmpty());
    });
}

void Set_Statusbar()
{
    CoreVenster* core = vensters().core();
    if (!core) return;
    core->Zet_Statuspaneel_Breedte(1, 3500);
    core->Zet_Statuspaneel_Breedte(2, 4000);
    // Panel 3 takes what the fixed panels leave: a bar of 10000 gives 10000 - 3500 - 4000 - 1200 =
    // 1300.
    core->Zet_Statuspaneel_Breedte(3, core->Statusbar_Breedte() - 3500 - 4000 - 1200);
    core->Zet_Statuspaneel_Breedte(4, 1200);
    core->Zet_Statuspaneel(1, QStringLiteral("Dorvane FOOD ") + Programma_Versie);
    core->Zet_Statuspaneel(2, Gebruikerspaneel());
}

// The space is added even when no user is chosen, giving language text 18 followed by a space.
QString Gebruikerspaneel() { return Taal_Functies[18] + u' ' + Gebruiker; }

} // namespace dv
