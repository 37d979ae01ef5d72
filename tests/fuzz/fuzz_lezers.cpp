// libFuzzer target for every reader of outside input. The first byte chooses
// the reader, the rest is the input:
//   0 settings file    1 language file    2 day file        3 profile
//   4 own list         5 favourites       6 standard database
//   7 version reply    8 the close channel's input (fed in pieces)
// The file readers read the bytes from a real file in a folder of their own,
// through the program's own procedures, with the boxes they would show
// answered silently. Nothing may crash, hang, or fill a table half.
// DV_FUZZ_LEZER=N in the environment fuzzes reader N alone.

#include "core/DV_data.h"
#include "core/Declarations_language_creation.h"
#include "core/Declarations_language_vars.h"
#include "core/Gebruikersbestanden.h"
#include "core/OpenDag.h"
#include "core/Settings.h"
#include "core/Taalbestanden.h"
#include "core/Variabelen.h"
#include "platform/Codec1252.h"
#include "platform/Meldingen.h"
#include "platform/Sluitkanaal.h"
#include "platform/Versiecontrole.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void eis(bool voorwaarde)
{
    if (!voorwaarde) std::abort();
}

class Stil final : public dv::platform::MessageService {
public:
    dv::platform::Antwoord toon(dv::platform::Icoon, dv::platform::Knoppen knoppen, const QString&,
                                const QString&) override
    {
        return knoppen == dv::platform::Knoppen::JaNee ? dv::platform::Antwoord::Ja : dv::platform::Antwoord::Ok;
    }
};

struct Omgeving {
    QTemporaryDir map;
    QString bestand;
    Stil stil;

    Omgeving()
    {
        const QString basis = map.path() + u'/';
        dv::Taal_Map = basis + QStringLiteral("taal/");
        dv::Gebruikers_Map = basis + QStringLiteral("users/");
        dv::Programma_Map = basis + QStringLiteral("prog/");
        dv::Programma_Versie = QStringLiteral("2.24");
        QDir().mkpath(dv::Taal_Map);
        QDir().mkpath(dv::Gebruikers_Map + QStringLiteral("Jan/Files"));
        QDir().mkpath(dv::Programma_Map + QStringLiteral("Databases"));
        dv::platform::setMessageService(&stil);
        // The built-in language files, so that a first start finds them.
        dv::Check_Taal_Bestanden();
        dv::Vul_Engelse_Teksten();
        bestand = dv::Gebruikers_Map + QStringLiteral("Jan/Files/invoer.dat");
    }

    void schrijf(const QString& pad, const QByteArray& bytes) const
    {
        QFile f(pad);
        eis(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        eis(f.write(bytes) == bytes.size());
    }
};

Omgeving& omgeving()
{
    static int argc = 1;
    static char naam[] = "fuzz_lezers";
    static char* argv[] = {naam, nullptr};
    static QCoreApplication app(argc, argv);
    static Omgeving o;
    return o;
}

// A list table after a read is either its old content, empty (a failed read)
// or whole items only.
void lijst(void (*laad)(const QString&), QStringList& tabel, const QByteArray& bytes)
{
    Omgeving& o = omgeving();
    o.schrijf(o.bestand, bytes);
    tabel = {QStringLiteral("old")};
    laad(o.bestand);
    for (const QString& item : tabel) eis(!item.contains(dv::Item_Einde));
}

} // namespace

// DV_FUZZ_LEZER=N fuzzes reader N only, with the whole input as its input.
int Vaste_Lezer()
{
    static const int lezer = [] {
        bool ok = false;
        const int n = qEnvironmentVariableIntValue("DV_FUZZ_LEZER", &ok);
        return ok && n >= 0 && n < 9 ? n : -1;
    }();
    return lezer;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const int vast = Vaste_Lezer();
    if (vast < 0 && size < 1) return 0;
    Omgeving& o = omgeving();
    const std::size_t begin = vast < 0 ? 1 : 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + begin), qsizetype(size - begin));
    switch (vast < 0 ? data[0] % 9 : vast) {
    case 0: {
        dv::Settings_Pad = o.bestand;
        o.schrijf(dv::Settings_Pad, bytes);
        dv::Settings.fill(QString());
        dv::Laad_Settings();
        dv::Default_Settings();
        eis(!dv::Settings[dv::SettingsLid::Taalbestand].isEmpty());
        break;
    }
    case 1: {
        const QString pad = dv::Taal_Map + QStringLiteral("fuzz.dvt");
        o.schrijf(pad, bytes);
        dv::Laad_Taalbestand(pad);
        dv::Taalbestand_Versie(pad);
        break;
    }
    case 2: {
        o.schrijf(o.bestand, bytes);
        dv::Dag_Gewijzigd = 0;
        dv::Laad_Dag(o.bestand, QStringLiteral("invoer.dat"));
        // A day is open whole or not at all.
        if (dv::DV_data.DV_bestand.isEmpty()) eis(dv::DV_data.L_ochtend.isEmpty() && dv::DV_data.L_gegevens.isEmpty());
        dv::Nieuwe_Dag();
        break;
    }
    case 3: {
        o.schrijf(o.bestand, bytes);
        dv::Profiel.fill(QStringLiteral("kept"));
        dv::Laad_Profiel(o.bestand);
        break;
    }
    case 4: lijst(&dv::Laad_Custom_List, dv::DV_data.Custom_list, bytes); break;
    case 5: lijst(&dv::Laad_Favo_List, dv::DV_data.Favorites_list, bytes); break;
    case 6: {
        o.schrijf(dv::Programma_Map + QStringLiteral("Databases/fuzz.dat"), bytes);
        dv::Laad_Databases();
        for (const QString& item : dv::DV_data.Default_list) eis(item.endsWith(QStringLiteral("fuzz.dat\u00BD")));
        dv::DV_data.Default_list.clear();
        break;
    }
    case 7: {
        const QStringList items = dv::platform::Versie_Antwoord(dv::platform::van1252(bytes));
        if (items.size() > 1 && !items[1].isEmpty()) eis(dv::platform::Is_Veilig_Downloadadres(items[1]));
        if (!items.isEmpty()) dv::platform::Is_Nieuwere_Versie(items[0], QStringLiteral("2.24"));
        break;
    }
    case 8: {
        // The input as it may arrive: in pieces whose sizes the input's
        // first byte sets.
        const qsizetype stuk = bytes.isEmpty() ? 1 : (static_cast<unsigned char>(bytes[0]) % 16) + 1;
        QByteArray ontvangen;
        for (qsizetype i = 0; i < bytes.size(); i += stuk) {
            ontvangen += bytes.mid(i, stuk);
            const dv::platform::Opdracht opdracht = dv::platform::Lees_Opdracht(ontvangen);
            if (opdracht == dv::platform::Opdracht::Onvolledig) {
                eis(ontvangen.size() <= dv::platform::Max_Opdracht);
                continue;
            }
            if (opdracht == dv::platform::Opdracht::Sluiten) eis(ontvangen.startsWith("close"));
            break;
        }
        break;
    }
    }
    return 0;
}
