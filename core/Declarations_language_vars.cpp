#include "Declarations_language_vars.h"

namespace dv {

void Taal_Leegmaken()
{
    for (TaalSectie& sectie : Taal) {
        for (QString& tekst : sectie)
            tekst.clear();
    }
}

} // namespace dv
