#include "Fout.h"

#include "Declarations_language_vars.h"
#include "platform/Foutrapport.h"

namespace dv {

void Fout_Rapport(const QString& code, const QString& omschrijving)
{
    platform::toonFoutrapport(Taal_Meldingen[0], omschrijving, code);
}

} // namespace dv
