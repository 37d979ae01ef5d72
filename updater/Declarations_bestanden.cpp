/*
 * Keeps the settings copy in a function-local static and replaces it only after a read that fully
 * succeeded.
 */
#include "Declarations_bestanden.h"

#include "core/RecordBestand.h"

namespace dv::update {

QStringList& Settings_Kopie()
{
    static QStringList kopie;
    return kopie;
}

bool Lees_Settings(const QString& pad)
{
    RecordLezing lezing = Lees_Record(pad, Settings_Leden);
    if (lezing.status != LeesStatus::Ok) return false;
    Settings_Kopie() = std::move(lezing.leden);
    return true;
}

} // namespace dv::update
