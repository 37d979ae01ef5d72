#include "Shell.h"

#include "Declarations_language_vars.h"
#include "Fout.h"
#include "Getallen.h"
#include "Mappen.h"
#include "Serveradressen.h"
#include "Taalbestanden.h"
#include "Variabelen.h"
#include "Vensters.h"
#include "platform/Meldingen.h"
#include "platform/Openen.h"
#include "platform/Systeem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace dv {

namespace {
// ---- Deleting a user's folder ---------------------------------------------

// The name of the user's folder that `pad` names, or "" when `pad` is not
// the users folder followed by one plain name (and an optional "/").
QString Gebruikersmap_Naam(const QString& pad)
{
    if (Gebruikers_Map.isEmpty()) return {};
    QString basis = Gebruikers_Map;
    if (!basis.endsWith(u'/')) basis += u'/';
    if (!pad.startsWith(basis)) return {};
    QString naam = pad.mid(basis.size());
    if (naam.endsWith(u'/')) naam.chop(1);
    return Is_Veilige_Naam(naam) ? naam : QString();
}

// What a deleted user's folder is renamed to before it is removed: a hidden
// name in the users folder, which no user can have (a user's name never
// begins with "."), and which the users list never shows.
const QString Rest_Voorvoegsel = QStringLiteral(".deleted-");

// Deletes a folder and everything in it, making folders writable on the way
// (the forced delete). Ends at the first file or folder that cannot be
// removed, with the system's reason.
void Verwijder_Boom(const QString& map)
{
    QFile::setPermissions(map, QFile::permissions(map) | QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                   QFileDevice::ExeOwner);
    const QFileInfoList inhoud =
        QDir(map).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QString reden;
    for (const QFileInfo& ding : inhoud) {
        if (ding.isDir() && !ding.isSymLink()) Verwijder_Boom(ding.filePath());
        else if (!platform::Verwijder_Bestand(ding.filePath(), &reden)) throw Fout(reden);
    }
    if (!platform::Verwijder_Lege_Map(map, &reden)) throw Fout(reden);
}

// ---- Starting a program -----------------------------------------------------

bool Is_Scheiding(QChar c) { return c == u'\\' || c == u'/'; }

// True when `naam` names a program that can be started: an executable file
// for a path, a program on the search path for a bare name.
bool Is_Programma(const QString& naam)
{
    if (naam.isEmpty()) return false;
    if (naam.contains(u'/') || naam.contains(u'\\')) {
        const QFileInfo bestand(naam);
        return bestand.isFile() && bestand.isExecutable();
    }
    return !QStandardPaths::findExecutable(naam).isEmpty();
}

// Starts a whole command line, finding its program as the system does for a
// command line without quotes: the shortest text before a blank that names a
// program, else the whole text; the rest are its arguments.
bool Start_Opdrachtregel(const QString& regel)
{
    qsizetype blanco = regel.indexOf(u' ');
    while (blanco >= 0) {
        const QString programma = regel.left(blanco);
        if (Is_Programma(programma))
            return platform::openen().startProgramma(programma, QProcess::splitCommand(regel.mid(blanco + 1)), {});
        blanco = regel.indexOf(u' ', blanco + 1);
    }
    return Is_Programma(regel) && platform::openen().startProgramma(regel, {}, {});
}

// ---- Opening documents --------------------------------------------------------

// An http or https address with a host.
bool Is_Webadres(const QString& tekst, QUrl& adres)
{
    adres = QUrl(tekst, QUrl::StrictMode);
    if (!adres.isValid() || adres.host().isEmpty()) return false;
    const QString schema = adres.scheme();
    return schema.compare(u"http", Qt::CaseInsensitive) == 0 || schema.compare(u"https", Qt::CaseInsensitive) == 0;
}

// True when the real path `echt` lies inside the folder `map` (or below it).
bool Ligt_In(const QString& echt, const QString& map)
{
    if (map.isEmpty()) return false;
    const QString echte_map = QFileInfo(map).canonicalFilePath();
    return !echte_map.isEmpty() && echt.startsWith(echte_map + u'/');
}

// True when `pad` is an existing file of the program's own: a file in the
// reports folder or in the help's folder (or below them). Links are followed
// first.
bool Is_Eigen_Bestand(const QString& pad)
{
    const QFileInfo bestand(pad);
    if (pad.isEmpty() || !bestand.isFile()) return false;
    const QString echt = bestand.canonicalFilePath();
    if (echt.isEmpty()) return false;
    return Ligt_In(echt, Rapporten_Map) || Ligt_In(echt, Help_Map);
}
} // namespace

bool Verwijder_Map(const QString& pad)
{
    bool weg = false;
    Vang(QStringLiteral("#FF8-3"), [&] {
        const QString naam = Gebruikersmap_Naam(pad);
        if (naam.isEmpty()) throw Fout(Foutomschrijving::Ongeldige_Naam);
        QString map = Gebruikers_Map;
        if (!map.endsWith(u'/')) map += u'/';
        const QString gebruiker = map + naam;
        const QFileInfo info(gebruiker);
        QString reden;
        if (info.isSymLink()) {
            if (!platform::Verwijder_Bestand(gebruiker, &reden)) throw Fout(reden);
            weg = true;
            return;
        }
        if (!info.isDir()) throw Fout(QStringLiteral("Path not found"));
        // The user goes whole in one rename; only then is the folder
        // emptied. A name left by an earlier delete is not reused.
        QString rest = map + Rest_Voorvoegsel + naam;
        for (int i = 2; QFileInfo(rest).exists() || QFileInfo(rest).isSymLink(); ++i)
            rest = map + Rest_Voorvoegsel + naam + u'-' + QString::number(i);
        if (!platform::Hernoem(gebruiker, rest, &reden)) throw Fout(reden);
        platform::Map_Vastleggen(map);
        weg = true;
        Verwijder_Boom(rest);
    });
    return weg;
}

void Ruim_Verwijderde_Gebruikers_Op()
{
    if (Gebruikers_Map.isEmpty()) return;
    const QFileInfoList resten = QDir(Gebruikers_Map).entryInfoList(
        {Rest_Voorvoegsel + u'*'}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& rest : resten) {
        try {
            Verwijder_Boom(rest.filePath());
        } catch (const Fout&) {
            // Tried again the next time.
        }
    }
}

std::int32_t Shell_Open_Zonder_Rapport(QString& opdracht, std::int32_t /*toon*/, const QString& werkmap)
{
    // 1. Where the program ends.
    qsizetype splitsing = -1;
    bool aangehaald = false;
    if (opdracht.startsWith(u'"')) {
        const qsizetype sluit = opdracht.indexOf(u'"', 1);
        if (sluit >= 0) {
            opdracht = opdracht.mid(1, sluit - 1) + opdracht.mid(sluit + 1);
            splitsing = sluit - 1;
            aangehaald = true;
        }
    } else {
        splitsing = opdracht.indexOf(u' ');
    }
    if (splitsing < 0) splitsing = opdracht.size();
    const QString programma = opdracht.left(splitsing);

    // 2. The working folder.
    QString map = werkmap;
    if (map.isEmpty()) {
        qsizetype b = programma.size() - 1;
        while (b >= 0 && !Is_Scheiding(programma[b])) --b;
        if (b < 0) map = QDir::currentPath();
        else if (b == 0 || programma[b - 1] == u':') map = programma.left(b + 1);
        else map = programma.left(b);
    }

    // 3. The parameters, without their leading blanks.
    QString parameters = opdracht.mid(splitsing);
    qsizetype eerste = 0;
    while (eerste < parameters.size() && parameters[eerste] == u' ') ++eerste;
    parameters.remove(0, eerste);

    // 4. and 5. Start it; otherwise start the whole command line. A program
    // in quotes is that file alone: the second start never takes a shorter
    // program out of its path.
    const QStringList argumenten = QProcess::splitCommand(parameters);
    if (platform::openen().startProgramma(programma, argumenten, map)) return Shell_Gestart;
    const bool gestart = aangehaald
                             ? Is_Programma(programma) && platform::openen().startProgramma(programma, argumenten, {})
                             : Start_Opdrachtregel(opdracht);
    if (!gestart) throw Fout(QStringLiteral("File not found"));
    return Shell_Niet_Gestart;
}

void Start_Programma(const QString& pad, const QStringList& argumenten)
{
    const QFileInfo bestand(pad);
    if (!pad.isEmpty() && platform::openen().startProgramma(pad, argumenten, bestand.absolutePath())) return;
    throw Fout(bestand.isFile() && !bestand.isExecutable() ? QStringLiteral("Permission denied")
                                                           : QStringLiteral("File not found"));
}

std::int32_t Shell_Open(QString& opdracht, std::int32_t toon, const QString& werkmap)
{
    // A failed second start throws only after the first has failed: the
    // result is then that of the first.
    std::int32_t uitkomst = Shell_Niet_Gestart;
    Vang(QStringLiteral("#FF8-10"), [&] { uitkomst = Shell_Open_Zonder_Rapport(opdracht, toon, werkmap); });
    return uitkomst;
}

QString Filter_Tekens(QString& tekst)
{
    Vang(QStringLiteral("#FF8-14"), [&] {
        static const std::pair<QChar, QChar> Klinkers[] = {
            {u'\u00E1', u'a'}, {u'\u00E9', u'e'}, {u'\u00ED', u'i'}, {u'\u00F3', u'o'}, {u'\u00FA', u'u'},
            {u'\u00E4', u'a'}, {u'\u00EB', u'e'}, {u'\u00EF', u'i'}, {u'\u00F6', u'o'}, {u'\u00FC', u'u'},
        };
        for (const auto& [van, naar] : Klinkers) tekst.replace(van, naar);
        static const QChar Weg[] = {u'?', u'@', u'#', u'%', u'^', u'&', u'*', u'(', u')', u'\'',
                                    u'\u20AC', u'$', u'\u00A3', u'\u00A6'};
        for (QChar teken : Weg) tekst.remove(teken);
    });
    return tekst;
}

bool Open_Met(const QString& pad, float sluiten)
{
    bool geopend = false;
    Vang(QStringLiteral("#FF8-16"), [&] {
        if (sluiten == 1) vensters().sluit(VensterId::Export_Html);
        Class_Openwith opener;
        geopend = opener.OpenDialog(pad);
    });
    return geopend;
}

void Set_Server_URLs()
{
    QString& keuze = Settings[SettingsLid::Voedingsserver];
    if (keuze.isEmpty()) keuze = QStringLiteral("0");
    const std::optional<double> getal = Lees_Strikt(keuze);
    QString basis;
    if (getal && *getal == 0) basis = Voedingsserver_NL();
    else if (getal && *getal == 1) basis = Voedingsserver_EN();
    else return;
    while (basis.endsWith(u'/')) basis.chop(1);
    Zoek_URL = basis + QStringLiteral("/modules/dvzoek.php");
    Toevoeg_URL = basis + QStringLiteral("/modules/dvadd.php");
}

bool Class_Openwith::OpenDialog(const QString& pad)
{
    QUrl adres;
    if (Is_Webadres(pad, adres)) return platform::openen().openUrl(adres);
    if (!Is_Eigen_Bestand(pad)) return false;
    const QString bestand = QFileInfo(pad).absoluteFilePath();
    return platform::openen().openUrl(QUrl::fromLocalFile(bestand)) || platform::openen().openMet(bestand);
}

namespace {
// The contents page of the help in the language `code`.
QString Help_Inhoud(const QString& code) { return Help_Map + code + QStringLiteral("/index.html"); }

QString Help_Taal() { return QLocale::languageToCode(Taal_In_Gebruik()); }
} // namespace

QString Help_Pagina()
{
    if (Help_Map.isEmpty()) return {};
    for (const QString& code : {Help_Taal(), QStringLiteral("en")}) {
        const QString pagina = Help_Inhoud(code);
        if (Bestand_Bestaat(pagina)) return pagina;
    }
    return {};
}

void Open_Help(Venster* /*eigenaar*/)
{
    QString pagina = Help_Pagina();
    if (!pagina.isEmpty() && Class_Openwith().OpenDialog(pagina)) return;
    // A missing help is named where the language's page belongs.
    if (pagina.isEmpty()) pagina = Help_Inhoud(Help_Taal());
    const QString regel = QStringLiteral("\r\n");
    platform::Melding(Taal_Core[130] + regel + Taal_Core[131] + regel + regel + pagina, platform::Knoppen::Ok,
                      platform::Icoon::Uitroep);
}

} // namespace dv
