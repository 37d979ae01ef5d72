#include "Printen.h"

#include "core/Declarations_language_vars.h"
#include "core/Fout.h"
#include "core/Variabelen.h"
#include "platform/Dialogen.h"
#include "platform/Meldingen.h"

namespace dv {

namespace {
// The printer of the settings, by exact device name; false (after the
// message) when no installed printer has that name.
bool Kies_Printer()
{
    const QString& naam = Settings[SettingsLid::Printer];
    bool gevonden = false;
    if (!naam.isEmpty()) {
        const QStringList printers = platform::geinstalleerdePrinters() ? platform::geinstalleerdePrinters()()
                                                                          : QStringList();
        for (const QString& printer : printers)
            if (printer == naam) gevonden = true;
    }
    if (!gevonden)
        platform::Melding(Taal_Printen[41] + QStringLiteral("\r\n") + Taal_Printen[42], platform::Knoppen::Ok,
                          platform::Icoon::Uitroep);
    return gevonden;
}
} // namespace

// The pages themselves are not drawn yet: with the printer found, nothing is
// sent to it.
void Print_Daguittreksel()
{
    Vang(QStringLiteral("#FF10-0"), [] { Kies_Printer(); });
}

void Print_Reisformulier()
{
    Vang(QStringLiteral("#FF10-1"), [] { Kies_Printer(); });
}

} // namespace dv
