// The commands of the main window's menus and toolbars, and their dispatch.

#include "DV_Core.h"

#include "DV_Core_Intern.h"
#include "Hoofdopdrachten.h"
#include "Kindvenster.h"
#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Gebruikersbestanden.h"
#include "core/Mappen.h"
#include "core/Schermindeling.h"
#include "core/Settings.h"
#include "core/Shell.h"
#include "core/Variabelen.h"
#include "platform/Meldingen.h"

#include <cmath>

namespace dv {

namespace {
using hoofdvenster::CRLF;
using hoofdvenster::Opdracht;
using platform::Icoon;
using platform::Knoppen;
using platform::Melding;
} // namespace

// ---- Dispatch ------------------------------------------------------------------------------

void DV_Core::Menu_Click(const QString& naam)
{
    using Handler = void (DV_Core::*)();
    static const QHash<QString, Handler> handlers = {
        {QStringLiteral("mnu_startupwizzard"), &DV_Core::mnu_startupwizzard_Click},
        {QStringLiteral("mnu_new"), &DV_Core::mnu_new_Click},
        {QStringLiteral("mnu_browse"), &DV_Core::mnu_browse_Click},
        {QStringLiteral("mnu_bestand_opslaan"), &DV_Core::mnu_bestand_opslaan_Click},
        {QStringLiteral("mnu_properties"), &DV_Core::mnu_properties_Click},
        {QStringLiteral("mnu_file_properties"), &DV_Core::mnu_file_properties_Click},
        {QStringLiteral("mnu_print_dag"), &DV_Core::mnu_print_dag_Click},
        {QStringLiteral("mnu_print_reis"), &DV_Core::mnu_print_reis_Click},
        {QStringLiteral("mnu_uit_daguittreksel"), &DV_Core::mnu_uit_daguittreksel_Click},
        {QStringLiteral("mnu_item_info"), &DV_Core::mnu_item_info_Click},
        {QStringLiteral("mnu_item_voegtoe"), &DV_Core::mnu_item_voegtoe_Click},
        {QStringLiteral("mnu_item_del"), &DV_Core::mnu_item_del_Click},
        {QStringLiteral("mnu_item_favo"), &DV_Core::mnu_item_favo_Click},
        {QStringLiteral("mnu_website_zirvel"), &DV_Core::mnu_website_zirvel_Click},
        {QStringLiteral("mnu_reset_taal"), &DV_Core::mnu_reset_taal_Click},
        {QStringLiteral("mnu_diagnose"), &DV_Core::mnu_diagnose_Click},
        {QStringLiteral("mnu_help_index"), &DV_Core::mnu_help_index_Click},
        {QStringLiteral("mnu_about"), &DV_Core::mnu_about_Click},
        {QStringLiteral("mnu_website"), &DV_Core::mnu_website_Click},
        {QStringLiteral("mnu_check_updates"), &DV_Core::mnu_check_updates_Click},
    };
    if (naam == u"mnu_exporteer_html") return Exporteer("#F4-2");
    if (naam == u"mnu_exporteer_xml") return Exporteer("#F4-3");
    if (naam == u"mnu_exporteer_dta") return Exporteer("#F4-4");
    if (naam == u"mnu_bestand_sluiten") {
        close();
        return;
    }
    if (naam == u"mnu_in_ochtend") return Schakel("#F4-22", VensterId::Vochtend, Open_Vochtend);
    if (naam == u"mnu_in_middag") return Schakel("#F4-23", VensterId::Vmiddag, Open_Vmiddag);
    if (naam == u"mnu_in_avond") return Schakel("#F4-24", VensterId::Vavond, Open_Vavond);
    if (naam == u"mnu_in_notities") return Schakel("#F4-26", VensterId::Notities, Open_Notities);
    if (naam == u"mnu_uit_meerdaagsuittreksel") return Schakel("#F4-28", VensterId::Meerdaags, Open_Meerdaags);
    if (naam == u"mnu_voedingswaarde_tabel") return Schakel("#F4-25", VensterId::Lijsten, Open_Lijsten);
    if (naam == u"mnu_weegschaal") return Schakel("#F4-20", VensterId::Weegschaal, Open_Weegschaal);
    if (const Handler h = handlers.value(naam)) (this->*h)();
}

void DV_Core::menu_toolbar_ButtonClick(int knop)
{
    switch (knop) {
    case 2: mnu_new_Click(); break;
    case 3: mnu_browse_Click(); break;
    case 4: mnu_bestand_opslaan_Click(); break;
    case 5: Print_Hint(); break;
    case 7: mnu_file_properties_Click(); break;
    case 8: Schakel("#F4-25", VensterId::Lijsten, Open_Lijsten); break;
    case 10:
        Schakel("#F4-22", VensterId::Vochtend, Open_Vochtend);
        Schakel("#F4-23", VensterId::Vmiddag, Open_Vmiddag);
        Schakel("#F4-24", VensterId::Vavond, Open_Vavond);
        break;
    case 11: Schakel("#F4-26", VensterId::Notities, Open_Notities); break;
    case 13: mnu_uit_daguittreksel_Click(); break;
    case 14: Schakel("#F4-28", VensterId::Meerdaags, Open_Meerdaags); break;
    case 15: Exporteer("#F4-2"); break;
    case 16: Schakel("#F4-20", VensterId::Weegschaal, Open_Weegschaal); break;
    case 18: mnu_properties_Click(); break;
    case 19: mnu_about_Click(); break;
    case 20: mnu_check_updates_Click(); break;
    case 22: mnu_help_index_Click(); break;
    default: break;
    }
}

void DV_Core::menu_toolbar_ButtonMenuClick(int item)
{
    if (item == 1) mnu_print_dag_Click();
    else if (item == 2) mnu_print_reis_Click();
}

void DV_Core::Toolbar_quickscreens_ButtonClick(int knop)
{
    switch (knop) {
    case 2:
        Toon_Vier_Schermen();
        Wijzig_Settings([] { Settings[SettingsLid::Alle_Schermen] = QStringLiteral("0"); });
        break;
    case 3:
        Toon_Alle_Schermen();
        Wijzig_Settings([] { Settings[SettingsLid::Alle_Schermen] = QStringLiteral("1"); });
        break;
    case 5:
        Sluit_Alle_Schermen();
        Bereken_Schermindeling();
        break;
    default: break;
    }
}

// ---- The commands ------------------------------------------------------------------------------

void DV_Core::Schakel(const char* code, VensterId id, const float& openVlag)
{
    Opdracht(code, [&] {
        if (openVlag == 1) vensters().sluit(id);
        else if (openVlag == 0) vensters().toon(id);
    });
}

void DV_Core::mnu_uit_daguittreksel_Click()
{
    Opdracht("#F4-27", [this] {
        if (Open_Daguittreksel == 0) {
            vensters().toon(VensterId::Daguittreksel);
        } else if (Open_Daguittreksel == 1 && Daguittreksel_Klein == 0) {
            vensters().sluit(VensterId::Daguittreksel);
        } else if (Open_Daguittreksel == 1 && Daguittreksel_Klein == 1) {
            // Reopened in the normal layout, over the middle of the main window.
            vensters().sluit(VensterId::Daguittreksel);
            Schermpositie& p = Indeling(Scherm::Daguittreksel);
            p.Width = 7000;
            p.Height = 4800;
            p.Top = static_cast<std::int32_t>(std::nearbyint(Buitenhoogte() * 0.3));
            p.Left = static_cast<std::int32_t>(std::nearbyint(Buitenbreedte() * 0.25));
            Daguittreksel_Klein = 0;
            vensters().toon(VensterId::Daguittreksel);
        }
    });
}

void DV_Core::mnu_new_Click() { hoofdmenu::mnu_new_Click(); }

void DV_Core::mnu_file_properties_Click()
{
    Opdracht("#F4-5", [] {
        if (!DV_data.L_gegevens.isEmpty()) {
            Bestand_Modus = 1;
            vensters().toon(VensterId::Bestand, Toon::Modaal);
        } else {
            Melding(Taal_Core[55] + CRLF + Taal_Core[56], Knoppen::Ok, Icoon::Uitroep);
        }
    });
}

void DV_Core::mnu_reset_taal_Click() { hoofdmenu::mnu_reset_taal_Click(); }

void DV_Core::mnu_diagnose_Click()
{
    Opdracht("#F4-29", [] {
        // The file the box below names, or the same program without ".exe".
        QString programma = Programma_Map + QStringLiteral("Tessdiag.exe");
        if (!Bestand_Bestaat(programma)) programma = Programma_Map + QStringLiteral("Tessdiag");
        if (Bestand_Bestaat(programma)) {
            // By its whole path: the program folder may hold any character.
            Vang(QStringLiteral("#FF8-10"), [&] { Start_Programma(programma); });
        } else {
            Melding(Taal_Core[109] + CRLF + Taal_Core[110] + CRLF + Taal_Core[111] + CRLF + CRLF + Taal_Core[112] +
                        u' ' + Programma_Map,
                    Knoppen::Ok, Icoon::Kritiek, Taal_Core[109]);
        }
    });
}

void DV_Core::Print_Hint()
{
    Melding(Taal_Core[68] + CRLF + Taal_Core[69], Knoppen::Ok, Icoon::Informatie);
}

void DV_Core::mnu_startupwizzard_Click()
{
    Opdracht("#F4-17", [] { vensters().toon(VensterId::Wizzard, Toon::Modaal); });
}

void DV_Core::mnu_browse_Click() { hoofdmenu::mnu_browse_Click(); }

void DV_Core::mnu_bestand_opslaan_Click() { Bewaar_Dag(); }

void DV_Core::Exporteer(const char* code)
{
    Opdracht(code, [] { vensters().toon(VensterId::Export_Html, Toon::Modaal); });
}

void DV_Core::mnu_properties_Click() { hoofdmenu::mnu_properties_Click(); }

void DV_Core::mnu_print_dag_Click()
{
    Opdracht("#F4-14", [] {
        if (diensten().Print_Daguittreksel) diensten().Print_Daguittreksel();
    });
}

void DV_Core::mnu_print_reis_Click()
{
    Opdracht("#F4-15", [] {
        if (diensten().Print_Reisformulier) diensten().Print_Reisformulier();
    });
}

void DV_Core::mnu_item_info_Click()
{
    Opdracht("#F4-9", [] {
        if (LijstenVenster* lijsten = vensters().lijsten_geladen()) lijsten->CORE_show_info_mnu();
    });
}

void DV_Core::mnu_item_voegtoe_Click()
{
    Opdracht("#F4-10", [] { vensters().toon(VensterId::Add_Voedingsmiddel, Toon::Modaal); });
}

void DV_Core::mnu_item_del_Click()
{
    Opdracht("#F4-7", [] {
        if (LijstenVenster* lijsten = vensters().lijsten_geladen()) lijsten->CORE_Del_Item();
    });
}

void DV_Core::mnu_item_favo_Click()
{
    Opdracht("#F4-8", [] {
        if (LijstenVenster* lijsten = vensters().lijsten_geladen()) lijsten->CORE_Add_To_Favo();
    });
}

namespace {
// Opens a web site in the desktop's browser; one that cannot be opened is
// named in a box, so the user can open it by hand.
void Open_Website(const QString& adres)
{
    if (Class_Openwith().OpenDialog(adres)) return;
    Melding(Taal_Core[132] + CRLF + Taal_Core[133] + CRLF + CRLF + adres, Knoppen::Ok, Icoon::Uitroep);
}
} // namespace

void DV_Core::mnu_website_zirvel_Click()
{
    Opdracht("#F4-19", [] { Open_Website(Taal_Core[101]); });
}

void DV_Core::mnu_website_Click()
{
    Opdracht("#F4-18", [] { Open_Website(Taal_Core[98]); });
}

void DV_Core::mnu_help_index_Click() { hoofdmenu::mnu_help_index_Click(); }

void DV_Core::mnu_about_Click()
{
    Opdracht("#F4-0", [] {
        Popup_Modus = QStringLiteral("ok");
        vensters().toon(VensterId::Popup, Toon::Modaal);
    });
}

void DV_Core::mnu_check_updates_Click()
{
    Opdracht("#F4-11", [] {
        vensters().toon(VensterId::Internet_Update);
        vensters().sluit(VensterId::Internet_Update);
    });
}

} // namespace dv
