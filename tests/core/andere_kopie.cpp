// A second running copy of the program, as far as the user's files go: it
// reads a day or a list from a users folder with the program's own readers,
// makes one change and saves it with the program's own writers, in a process
// of its own. The tests of two copies on one users folder run it while their
// own process holds the same files open.
//
//   andere_kopie USERS_FOLDER USER COMMAND [ARGUMENT]
//
//   day-remove-first FILE  opens the day FILE, removes its first morning line, saves
//   day-save FILE          opens the day FILE and saves it as it is
//   day-new FILE           saves a new day FILE with one morning line
//   own-add RECORD         adds RECORD to the own list
//   own-remove RECORD      removes RECORD from the own list
//   favo-add RECORD        adds RECORD to the favourites
//   favo-remove RECORD     removes RECORD from the favourites
//
// Exit code 0 when the change was saved; 1 on wrong arguments; 2 when the
// save failed or any box was shown (its text goes to stderr).

#include "core/DV_data.h"
#include "core/Gebruikersbestanden.h"
#include "core/Variabelen.h"
#include "platform/Meldingen.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

using namespace dv;

// Any box means something went wrong: this copy has nobody to answer it.
class Geen_Boxen final : public platform::MessageService {
public:
    platform::Antwoord toon(platform::Icoon, platform::Knoppen, const QString& titel, const QString& tekst) override
    {
        std::fprintf(stderr, "box: %s: %s\n", qPrintable(titel), qPrintable(tekst));
        getoond = true;
        return platform::Antwoord::Nee;
    }
    bool getoond = false;
};

bool Dag(const QString& opdracht, const QString& bestand)
{
    const QString pad = Dag_Map + bestand;
    if (opdracht == u"day-new") {
        DV_data.L_gegevens = {Gebruiker};
        DV_data.L_ochtend = {QStringLiteral("Other copy\u00BDpiece\u00BD1\u00BD")};
        DV_data.DV_bestand = bestand;
        Dag_Gewijzigd = 1;
        return Bewaar_Dag();
    }
    if (!Laad_Dag(pad, bestand)) return false;
    if (opdracht == u"day-remove-first") {
        if (DV_data.L_ochtend.isEmpty()) return false;
        DV_data.L_ochtend.removeFirst();
    }
    Dag_Gewijzigd = 1;
    return Bewaar_Dag();
}

bool Lijst(const QString& opdracht, const QString& record)
{
    const bool eigen = opdracht.startsWith(u"own-");
    const QString pad = Gebruikers_Map + Gebruiker + (eigen ? QStringLiteral("/Databases/Custom.dat")
                                                            : QStringLiteral("/Databases/Favorites.dat"));
    QStringList& lijst = eigen ? DV_data.Custom_list : DV_data.Favorites_list;
    if (eigen) Laad_Custom_List(pad);
    else Laad_Favo_List(pad);
    if (opdracht.endsWith(u"-add")) lijst.append(record);
    else if (!lijst.removeOne(record)) return false;
    return eigen ? Bewaar_Custom_List(pad) : Bewaar_Favo_List(pad);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: andere_kopie USERS_FOLDER USER COMMAND ARGUMENT\n");
        return 1;
    }
    Gebruikers_Map = args[1];
    Gebruiker = args[2];
    Dag_Map = Gebruikers_Map + Gebruiker + QStringLiteral("/Files/");
    Geen_Boxen boxen;
    platform::setMessageService(&boxen);

    const QString& opdracht = args[3];
    bool gelukt = false;
    if (opdracht.startsWith(u"day-")) gelukt = Dag(opdracht, args[4]);
    else if (opdracht.startsWith(u"own-") || opdracht.startsWith(u"favo-")) gelukt = Lijst(opdracht, args[4]);
    else return 1;
    return gelukt && !boxen.getoond ? 0 : 2;
}
