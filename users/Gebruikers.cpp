#include "Gebruikers.h"

#include "core/DV_data.h"
#include "core/Fout.h"
#include "core/Gebruikersbestanden.h"
#include "core/Mappen.h"
#include "core/Menustatus.h"
#include "core/OpenDag.h"
#include "core/RecordBestand.h"
#include "core/Variabelen.h"
#include "platform/Codec1252.h"
#include "platform/Systeem.h"
#include "core/Taalbestanden.h"

#include <QFileInfo>
#include <QLocale>

namespace dv {

namespace {
const QString Profielbestand = QStringLiteral("/Profile/Profile.usr");
}

QStringList Lees_Gebruikers(const QString& code)
{
    QStringList namen;
    DV_data.lst_data_dir.Path = Gebruikers_Map;
    DV_data.lst_data_dir.Refresh();
    for (const QString& map : DV_data.lst_data_dir.lijst) {
        // The folder is the user: its name makes every path of the user and
        // is shown and stored, so it must be one plain path component that
        // the files' code page can hold. The name stored in the profile plays
        // no part.
        const QString naam = QFileInfo(map).fileName();
        if (!Is_Veilige_Naam(naam) || !platform::isIn1252(QStringView(naam))) continue;
        const QString pad = map + Profielbestand;
        if (!QFileInfo::exists(pad)) continue;
        Vang(code, [&] {
            Lees_Record_Of_Fout(pad, Profiel_Leden);
            namen.append(naam);
        });
    }
    return namen;
}

bool Is_Geldige_Gebruikersnaam(const QString& naam)
{
    if (!Is_Veilige_Naam(naam) || naam.trimmed().isEmpty()) return false;
    const auto randteken = [](QChar c) { return c.isSpace() || c == u'.'; };
    if (randteken(naam.front()) || randteken(naam.back())) return false;
    return platform::isIn1252(QStringView(naam));
}

bool Kies_Gebruiker(const QString& naam, const QString& code)
{
    Gebruiker = naam;
    Dag_Map = Gebruikers_Map + naam + QStringLiteral("/Files/");
    Profiel.fill(QString());
    DV_data.Custom_list.clear();
    DV_data.Favorites_list.clear();
    const bool gevonden = Is_Veilige_Naam(naam) && Bestand_Bestaat(Gebruikers_Map + naam + Profielbestand);
    if (!gevonden || !Laad_Gebruikersprofiel()) {
        if (!gevonden) Fout_Rapport(code, QStringLiteral("File not found"));
        Vergeet_Gebruiker();
        return false;
    }
    const QString map = Gebruikers_Map + naam;
    Laad_Custom_List(map + QStringLiteral("/Databases/Custom.dat"));
    Laad_Favo_List(map + QStringLiteral("/Databases/Favorites.dat"));
    return true;
}

bool Laad_Gebruikersprofiel()
{
    if (!Is_Veilige_Naam(Gebruiker) || !Laad_Profiel(Gebruikers_Map + Gebruiker + Profielbestand)) return false;
    // The folder names the user; a profile saved from here on stores it.
    Profiel[ProfielLid::Name] = Gebruiker;
    return true;
}

void Vergeet_Gebruiker()
{
    Nieuwe_Dag();
    Gebruiker.clear();
    Dag_Map.clear();
    Profiel.fill(QString());
    DV_data.Custom_list.clear();
    DV_data.Favorites_list.clear();
    Set_Menu_Status();
    Set_Statusbar();
}

QString Dagbestandsnaam(const QDateTime& moment)
{
    return moment.toString(QStringLiteral("ddMMyyyyHHmm")) + QString::number(moment.time().second()) +
           QStringLiteral(".dvf");
}

QString Nieuwe_Dagbestandsnaam(const QDateTime& moment, const QString& map)
{
    // Two days begun in the same second would share a name, and saving the
    // second would overwrite the first: the next free second is taken.
    QDateTime t = moment;
    QString naam = Dagbestandsnaam(t);
    while (QFileInfo::exists(map + naam)) {
        t = t.addSecs(1);
        naam = Dagbestandsnaam(t);
    }
    return naam;
}

QString Weekdag_Van(const QDate& datum)
{
    return Locale_Van_Taal(Taal_In_Gebruik()).dayName(datum.dayOfWeek(), QLocale::LongFormat);
}

QString Weekdag_Vandaag() { return Weekdag_Van(platform::systeem().nu().date()); }

QString Lange_Datum(const QDate& datum)
{
    return Datum_In_Taal(datum, platform::systeem().langeDatumPatroon());
}

} // namespace dv
