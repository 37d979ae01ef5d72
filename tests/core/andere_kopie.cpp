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
//
//   andere_kopie USERS_FOLDER USER serve
//
// A copy that stays running and keeps its lists in memory: it takes one
// command a line on stdin, fields apart by tabs, and answers each with one
// line, until stdin ends.
//
//   load LIST                            reads the list again from its file
//   add|remove|change LIST DISK ITEM...  changes the list in memory, saves it
//
// LIST is own or favo. add appends the items; remove removes each of them
// (one save for all); change puts the second item in place of the first.
// DISK is ok, or full: the save meets a full disk (a file size limit of 0
// bytes). The answer: loaded, saved, failed or error, the number of boxes
// the command showed, then the list in memory, item by item.

#include "core/DV_data.h"
#include "core/Gebruikersbestanden.h"
#include "core/Variabelen.h"
#include "platform/Meldingen.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <sys/resource.h>

#include <csignal>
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
        ++aantal;
        return platform::Antwoord::Nee;
    }
    bool getoond = false;
    int aantal = 0;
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

// The serve mode's copy: one command of a line.
QString Opdracht(const QStringList& velden, Geen_Boxen& boxen)
{
    const QString opdracht = velden.value(0);
    const bool eigen = velden.value(1) == u"own";
    const QString pad = Gebruikers_Map + Gebruiker + (eigen ? QStringLiteral("/Databases/Custom.dat")
                                                            : QStringLiteral("/Databases/Favorites.dat"));
    QStringList& lijst = eigen ? DV_data.Custom_list : DV_data.Favorites_list;
    const auto antwoord = [&](const char* uitkomst) {
        return (QStringList{QString::fromLatin1(uitkomst), QString::number(boxen.aantal)} + lijst).join(u'\t');
    };
    if (!eigen && velden.value(1) != u"favo") return QStringLiteral("error");
    if (opdracht == u"load") {
        if (eigen) Laad_Custom_List(pad);
        else Laad_Favo_List(pad);
        return antwoord("loaded");
    }
    const QStringList items = velden.mid(3);
    if (opdracht == u"add") {
        lijst.append(items);
    } else if (opdracht == u"remove") {
        for (const QString& item : items)
            if (!lijst.removeOne(item)) return QStringLiteral("error");
    } else if (opdracht == u"change" && items.size() == 2) {
        const qsizetype plaats = lijst.indexOf(items[0]);
        if (plaats < 0) return QStringLiteral("error");
        lijst[plaats] = items[1];
    } else {
        return QStringLiteral("error");
    }
    // A full disk, as a file size limit shows it: the write fails with its
    // report instead of ending the process.
    const bool vol = velden.value(2) == u"full";
    rlimit oud{};
    getrlimit(RLIMIT_FSIZE, &oud);
    if (vol) {
        rlimit grens = oud;
        grens.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &grens);
    }
    const bool bewaard = eigen ? Bewaar_Custom_List(pad) : Bewaar_Favo_List(pad);
    if (vol) setrlimit(RLIMIT_FSIZE, &oud);
    return antwoord(bewaard ? "saved" : "failed");
}

int Dienen(Geen_Boxen& boxen)
{
    std::signal(SIGXFSZ, SIG_IGN);
    QTextStream in(stdin);
    QTextStream uit(stdout);
    QString regel;
    while (in.readLineInto(&regel)) {
        boxen.aantal = 0;
        uit << Opdracht(regel.split(u'\t'), boxen) << '\n';
        uit.flush();
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 4 && args[3] == u"serve") {
        Gebruikers_Map = args[1];
        Gebruiker = args[2];
        Geen_Boxen boxen;
        platform::setMessageService(&boxen);
        return Dienen(boxen);
    }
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
