#include "Declarations_language_creation.h"

#include "Declarations_language_vars.h"
#include "Implementatie.h"
#include "Variabelen.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <utility>

// The texts are compiled in from taal/taal.qrc. In a static library nothing
// would pull the resource's object in, so it is registered explicitly (this
// has to happen outside any namespace).
static void Registreer_Taal_Resource()
{
    Q_INIT_RESOURCE(taal);
}

namespace dv {

namespace {

// One line of a text file: the entry it assigns and its text, escapes resolved
// and tokens still in place.
struct TaalRegel {
    int sectie = 0;
    int item = 0;
    QString tekst;
    bool heeftToken = false;
};

struct Token {
    QStringView naam;
    QStringView waarde;
};

constexpr std::array<Token, 9> Tokens{{
    {u"{FOOD_HOST_NL}", implementatie::Voedingsserver_Host_NL},
    {u"{FOOD_HOST_EN}", implementatie::Voedingsserver_Host_EN},
    {u"{FOOD_WEB_NL}", implementatie::Voedingsserver_Web_NL},
    {u"{FOOD_WEB_EN}", implementatie::Voedingsserver_Web_EN},
    {u"{MAKER_WEB}", implementatie::Maker_Web},
    {u"{MAKER_WEB_NL}", implementatie::Maker_Web_NL},
    {u"{MAKER_POSTAL}", implementatie::Maker_Postadres},
    {u"{MAKER_EMAIL}", implementatie::Maker_Email},
    {u"{AUTHOR}", implementatie::Taal_Auteur},
}};

// A malformed line is a fault in the shipped data: stop in a debug build,
// skip the line otherwise.
void Foute_Regel(const QString& bestand, int regelNummer, const char* reden)
{
#ifndef QT_NO_DEBUG
    qFatal("%s line %d: %s", qPrintable(bestand), regelNummer, reden);
#else
    Q_UNUSED(bestand);
    Q_UNUSED(regelNummer);
    Q_UNUSED(reden);
#endif
}

// A decimal number of at most three digits, nothing else.
bool Lees_Nummer(QStringView tekst, int& nummer)
{
    if (tekst.isEmpty() || tekst.size() > 3)
        return false;
    nummer = 0;
    for (QChar c : tekst) {
        if (c < u'0' || c > u'9')
            return false;
        nummer = nummer * 10 + (c.unicode() - u'0');
    }
    return true;
}

// Resolves the escapes \\ \r \n \t \s; false on any other backslash.
bool Ontsnap(QStringView tekst, QString& uit)
{
    uit.clear();
    uit.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst[i];
        if (c != u'\\') {
            uit.append(c);
            continue;
        }
        if (++i == tekst.size())
            return false;
        switch (tekst[i].unicode()) {
        case u'\\': uit.append(u'\\'); break;
        case u'r': uit.append(u'\r'); break;
        case u'n': uit.append(u'\n'); break;
        case u't': uit.append(u'\t'); break;
        case u's': uit.append(u' '); break;
        default: return false;
        }
    }
    return true;
}

// True when every "{" of the text opens a known token.
bool Tokens_Bekend(QStringView tekst)
{
    for (qsizetype i = tekst.indexOf(u'{'); i >= 0; i = tekst.indexOf(u'{', i + 1)) {
        bool bekend = false;
        for (const Token& token : Tokens) {
            if (tekst.mid(i).startsWith(token.naam)) {
                bekend = true;
                break;
            }
        }
        if (!bekend)
            return false;
    }
    return true;
}

QList<TaalRegel> Lees_Teksten(const QString& bestand)
{
    static const bool geregistreerd = (Registreer_Taal_Resource(), true);
    Q_UNUSED(geregistreerd);

    QList<TaalRegel> regels;
    QFile file(bestand);
    if (!file.open(QIODevice::ReadOnly)) {
        Foute_Regel(bestand, 0, "built-in text file missing");
        return regels;
    }
    const QString inhoud = QString::fromUtf8(file.readAll());

    // Which entries are taken already: section 0 uses 1..25, the others 0..200.
    std::array<std::array<bool, Taal_Aantal_Items>, Taal_Aantal_Secties> gezien{};

    int regelNummer = 0;
    for (QStringView regel : QStringView(inhoud).split(u'\n')) {
        ++regelNummer;
        if (regel.endsWith(u'\r')) // a checkout with CR LF line ends
            regel.chop(1);
        if (regel.isEmpty() || regel.startsWith(u'#'))
            continue;

        const qsizetype tab = regel.indexOf(u'\t');
        const qsizetype punt = regel.indexOf(u'.');
        if (tab < 0 || punt < 0 || punt > tab) {
            Foute_Regel(bestand, regelNummer, "expected SECTION.ENTRY<TAB>text");
            continue;
        }
        TaalRegel uit;
        if (!Lees_Nummer(regel.first(punt), uit.sectie)
            || !Lees_Nummer(regel.sliced(punt + 1, tab - punt - 1), uit.item)) {
            Foute_Regel(bestand, regelNummer, "bad section or entry number");
            continue;
        }
        const int eerste = uit.sectie == 0 ? 1 : 0;
        const int laatste = uit.sectie == 0 ? 25 : Taal_Aantal_Items - 1;
        if (uit.sectie >= Taal_Aantal_Secties || uit.item < eerste || uit.item > laatste) {
            Foute_Regel(bestand, regelNummer, "entry outside the language table");
            continue;
        }
        if (gezien[uit.sectie][uit.item]) {
            Foute_Regel(bestand, regelNummer, "entry assigned twice");
            continue;
        }
        const QStringView rauw = regel.sliced(tab + 1);
        if (rauw.startsWith(u' ') || rauw.endsWith(u' ')) {
            Foute_Regel(bestand, regelNummer, "leading or trailing blank not written as \\s");
            continue;
        }
        if (!Ontsnap(rauw, uit.tekst)) {
            Foute_Regel(bestand, regelNummer, "unknown escape");
            continue;
        }
        if (!Tokens_Bekend(uit.tekst)) {
            Foute_Regel(bestand, regelNummer, "unknown {TOKEN}");
            continue;
        }
        uit.heeftToken = uit.tekst.contains(u'{');
        gezien[uit.sectie][uit.item] = true;
        regels.append(std::move(uit));
    }
    return regels;
}

QString Vul_Tokens_In(QString tekst)
{
    for (const Token& token : Tokens)
        tekst.replace(token.naam.toString(), token.waarde.toString());
    return tekst;
}

void Leg_Over_Tabel(const QList<TaalRegel>& regels, TaalTabel& tabel)
{
    for (const TaalRegel& regel : regels)
        tabel[regel.sectie][regel.item] = regel.heeftToken ? Vul_Tokens_In(regel.tekst) : regel.tekst;
}

TaalTabel Als_Tabel(const QList<TaalRegel>& regels)
{
    TaalTabel tabel;
    Leg_Over_Tabel(regels, tabel);
    return tabel;
}

const QList<TaalRegel>& Engelse_Regels()
{
    static const QList<TaalRegel> regels = Lees_Teksten(QStringLiteral(":/taal/English.txt"));
    return regels;
}

const QList<TaalRegel>& Nederlandse_Regels()
{
    static const QList<TaalRegel> regels = Lees_Teksten(QStringLiteral(":/taal/Nederlands.txt"));
    return regels;
}

} // namespace

void Vul_Engelse_Teksten()
{
    Leg_Over_Tabel(Engelse_Regels(), Taal);
    Taalbestand_In_Gebruik = QStringLiteral("English.dvt");
}

void Vul_Nederlandse_Teksten()
{
    Leg_Over_Tabel(Nederlandse_Regels(), Taal);
    Taalbestand_In_Gebruik = QStringLiteral("Nederlands.dvt");
}

const TaalTabel& Engelse_Teksten()
{
    static const TaalTabel tabel = Als_Tabel(Engelse_Regels());
    return tabel;
}

const TaalTabel& Nederlandse_Teksten()
{
    static const TaalTabel tabel = Als_Tabel(Nederlandse_Regels());
    return tabel;
}

} // namespace dv
