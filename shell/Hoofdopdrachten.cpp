#include "Hoofdopdrachten.h"

#include "Kindvenster.h"
#include "QtVertaling.h"
#include "core/Declarations_language_vars.h"
#include "core/Fout.h"
#include "core/Mappen.h"
#include "core/OpenDag.h"
#include "core/Shell.h"
#include "core/Taalbestanden.h"
#include "core/Variabelen.h"
#include "core/Vensters.h"
#include "platform/Meldingen.h"

namespace dv::hoofdmenu {

namespace {
using platform::Antwoord;
using platform::Icoon;
using platform::Knoppen;
using platform::Melding;
const QString CRLF = QStringLiteral("\r\n");

template <class F>
void Opdracht(const char* code, F&& f)
{
    Vang(QString::fromLatin1(code), std::forward<F>(f));
}
} // namespace

void mnu_new_Click()
{
    Opdracht("#F4-12", [] {
        if (Dag_Gewijzigd == 1) {
            const Antwoord antwoord =
                Melding(Taal_Core[57] + CRLF + Taal_Core[58] + CRLF + CRLF + Taal_Core[59], Knoppen::JaNee,
                        Icoon::Vraag, Taal_Core[60], Antwoord::Nee);
            if (antwoord != Antwoord::Ja) return;
        }
        Nieuwe_Dag();
        vensters().toon(VensterId::Bestand, Toon::Modaal);
    });
}

void mnu_browse_Click()
{
    Opdracht("#F4-1", [] { vensters().toon(VensterId::Browsefiles, Toon::Modaal); });
}

void mnu_properties_Click()
{
    Opdracht("#F4-21", [] { vensters().toon(VensterId::Properties, Toon::Modaal); });
}

void mnu_reset_taal_Click()
{
    Opdracht("#F4-16", [] {
        const Antwoord antwoord = Melding(Taal_Core[89] + CRLF + CRLF + Taal_Core[90] + CRLF + Taal_Core[91],
                                          Knoppen::JaNee, Icoon::Vraag, {}, Antwoord::Nee);
        if (antwoord != Antwoord::Ja) return;
        // Each file is replaced whole, never removed first: a file that
        // cannot be written keeps its old texts, and the command ends there
        // with the saver's report. Either way the language in use is loaded
        // again as its file now holds it.
        const bool hersteld = Herstel_Taal_Bestanden();
        if (Is_Veilige_Naam(Settings[SettingsLid::Taalbestand]))
            Laad_Taalbestand(Taal_Map + Settings[SettingsLid::Taalbestand]);
        Volg_Taal();
        if (!hersteld) return;
        Melding(Taal_Core[92], Knoppen::Ok, Icoon::Informatie);
    });
}

void mnu_help_index_Click() { Open_Help(vensters().venster(VensterId::Core)); }

} // namespace dv::hoofdmenu
