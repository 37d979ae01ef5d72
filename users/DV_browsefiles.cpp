#include "DV_browsefiles.h"

#include "core/Declarations_language_vars.h"
#include "core/Variabelen.h"

namespace dv {

DV_browsefiles::DV_browsefiles()
    : Dialoogvenster(VensterId::Browsefiles, &Open_Browsefiles, "DV_browsefiles", Hoofdvenster())
{
    Set_Taal();
}

void DV_browsefiles::Set_Taal() { setWindowTitle(Taal_Secties[7]); }

void DV_browsefiles::Form_Load()
{
    // Opening the day browser ends the start-up wizard.
    if (Open_Wizzard == 1) vensters().sluit(VensterId::Wizzard);
}

} // namespace dv
