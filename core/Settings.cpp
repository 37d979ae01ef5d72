#include "Settings.h"

#include "Declarations_language_vars.h"
#include "Fout.h"
#include "Mappen.h"
#include "RecordBestand.h"
#include "Taalbestanden.h"
#include "Variabelen.h"
#include "Vensters.h"
#include "platform/Meldingen.h"

#include <utility>

namespace dv {

namespace {
using namespace SettingsLid;

// Defaults in ascending order of the member.
const std::pair<int, const char*> Standaarden[] = {
    {Taalbestand, "default.dvt"},
    {Toon_Wizard, "1"},
    {Toon_Profiel, "1"},
    {Startups, "0"},
    {Maatsysteem, "0"},
    {Printer, ""},
    {Eigen_Map, "0"},
    {Gewichtseenheid, "0"},
    {Map_Pad, ""},
    {Voedingsserver, "0"},
    {Direct_Toepassen, "1"},
    {Export_Sluiten, "1"},
    {Alle_Schermen, "0"},
    {Internet_Zoeken, "1"},
    {Internet_Toevoegen, "1"},
    {Opdrachten, "0"},
    {Toevoegingen, "0"},
    {Gereserveerd_27, "0"},
    {Toon_Help, "1"},
};

// The chosen language file, or "" when the member is no plain file name.
QString Taalbestand_Pad()
{
    return Is_Veilige_Naam(Settings[Taalbestand]) ? Taal_Map + Settings[Taalbestand] : QString();
}

void Eerste_Start()
{
    vensters().toon(VensterId::Core);
    Default_Settings();
    Check_Taal_Bestanden();
    if (!Bestand_Bestaat(Taalbestand_Pad())) Settings[Taalbestand] = QStringLiteral("default.dvt");
    Laad_Taalbestand(Taal_Map + Settings[Taalbestand]);
    platform::Melding(Taal_Core[78] + QStringLiteral("\r\n") + Taal_Core[79] + QStringLiteral("\r\n\r\n") + Taal_Core[81], platform::Knoppen::Ok,
                      platform::Icoon::Informatie);
    vensters().toon(VensterId::Properties, Toon::Modaal);
}
} // namespace

QString Settings_Bestand(const QString& appDataMap) { return appDataMap + QStringLiteral("/Tessvik/dvfset.dat"); }

void Laad_Settings()
{
    const RecordLezing lezing = Lees_Record(Settings_Pad, Settings_Leden);
    if (lezing.status != LeesStatus::Ok) {
        Eerste_Start();
        return;
    }
    for (int k = 0; k < Settings_Leden; ++k) Settings[k] = lezing.leden[k];
}

bool Bewaar_Settings()
{
    return Vang(QStringLiteral("#FF1-0"), [] {
        Schrijf_Record(Settings_Pad, QStringList(Settings.begin(), Settings.end()));
    });
}

bool Wijzig_Settings(const std::function<void()>& wijzig)
{
    const auto voor = Settings;
    wijzig();
    if (Bewaar_Settings()) return true;
    Settings = voor;
    return false;
}

void Default_Settings()
{
    for (const auto& [k, standaard] : Standaarden)
        if (Settings[k].isEmpty()) Settings[k] = QString::fromLatin1(standaard);
    if (!Bestand_Bestaat(Taalbestand_Pad())) Settings[Taalbestand] = QStringLiteral("default.dvt");
}

} // namespace dv
