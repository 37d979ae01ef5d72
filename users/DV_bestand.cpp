#include "DV_bestand.h"

#include "core/Declarations_language_vars.h"
#include "core/Menustatus.h"
#include "core/Variabelen.h"

namespace dv {

DV_bestand::DV_bestand() : Dialoogvenster(VensterId::Bestand, &Open_Bestand, "DV_bestand", nullptr)
{
    setWindowTitle(Taal_Secties[6]);
}

void DV_bestand::Form_Load()
{
    // Opening this dialog ends the start-up wizard.
    if (Open_Wizzard == 1) vensters().sluit(VensterId::Wizzard);
}

void DV_bestand::Form_Unload() { Set_Menu_Status(); }

} // namespace dv
