/*
 * Writes reports of chosen day files. `Lees_Gekozen_Dagen` reads each file once and keeps its
 * totals, details and date. It also keeps a print of the whole record, and it leaves out any day
 * whose record fails to read or can't be shown. `Maak_Rapport` holds the single order of builder
 * calls for all three kinds, with `Paginabouwers` swapping the HTML and DTA builders.
 * `Schrijf_Rapport` streams that order through `Rapportbestand` in Windows-1252 blocks. For each
 * day page it rereads that day's file and stops the report if the print has changed since the
 * first reading.
 */
#include "Rapport.h"

#include "Declarations_Export_DTA.h"
#include "Declarations_Export_HTML.h"
#include "Declarations_Export_XML.h"

#include "core/Dagkoppen.h"
#include "core/Declarations_language_vars.h"
#include "core/Fout.h"
#include "core/Gebruikersbestanden.h"
#include "core/Getallen.h"
#include "core/RecordBestand.h"
#include "core/Totalen.h"
#include "core/Uitwisselvolgorde.h"
#include "platform/Codec1252.h"

#include <QHashFunctions>

#include <algorithm>
#include <array>

namespace dv::rapport {

using platform::van1252;

namespace {

// The members of a day record.
enum Lid : int { Trenddata, Notities, Daggegevens, Ochtend, Middag, Avond, Aantal_Leden };

// The builders of the HTML and the DTA page, side by side.
struct Paginabouwers {
    // Signatures shared by both builder sets, so one sequence of calls serves the HTML and the DTA
    // page.
    QString (*Maak_Overzicht_Kop)();
    QString (*Maak_Overzicht_Regel)(QString&, QString&, float);
    QString (*Maak_Overzicht_Einde)();
    QString (*Maak_Grafiek_Kop)();
    QString (*Maak_Grafiek_Staaf)(QString&, QString&, float);
    QString (*Maak_Grafiek_Einde)(const QString&);
    QString (*Maak_Dagpagina)(QString&, QString&, QString&, QString&, QString&, float);
    QString (*Maak_Voet)();
};

// The fields of the day totals that the summary rows and the bars show:
// food weight, kJ, kcal, the two fats, carbohydrates, protein, sodium.
constexpr int Getoonde_Totalen = 8;

namespace H = Declarations_Export_HTML;
namespace D = Declarations_Export_DTA;
namespace X = Declarations_Export_XML;

// The HTML head and profile table aren't in this table; `Maak_Rapport` calls them directly, for
// HTML only.
const Paginabouwers Html_Bouwers = {
    H::Maak_Overzicht_Kop, H::Maak_Overzicht_Regel, H::Maak_Overzicht_Einde, H::Maak_Grafiek_Kop,
    H::Maak_Grafiek_Staaf, H::Maak_Grafiek_Einde,   H::Maak_Dagpagina,       H::Maak_Voet,
};
const Paginabouwers Dta_Bouwers = {
    D::Maak_Overzicht_Kop, D::Maak_Overzicht_Regel, D::Maak_Overzicht_Einde, D::Maak_Grafiek_Kop,
    D::Maak_Grafiek_Staaf, D::Maak_Grafiek_Einde,   D::Maak_Dagpagina,       D::Maak_Voet,
};

} // namespace

void Maak_Rapport(Soort soort, std::vector<Rapportdag>& dagen, const Daglezer& lees, bool notities, bool grafieken,
                  const QString& gebruiker, const Rapportuitvoer& uit)
{
    // With no days, `uit` is never called, so a written file gets no content at all.
    if (dagen.empty()) return;
    const float aantal = static_cast<float>(dagen.size());
    const float notitiesVlag = notities ? 1 : 0;
    const QString eerste = dagen.front().datum;
    const QString laatste = dagen.back().datum;
    // A day's whole record, read when its page is made and let go after it.
    const auto record = [&lees](std::size_t i) {
        // Short records are padded to the six members, so the indexing below stays in range; extra
        // members are kept.
        QStringList d = lees(i);
        while (d.size() < Aantal_Leden) d.append(QString());
        return d;
    };

    // XML has its own builders and no summary, graphs or page footer, so it returns before the
    // shared page sequence.
    if (soort == Soort::Xml) {
        uit(X::Maak_XML_Kop(eerste, laatste, aantal, gebruiker));
        uit(X::Maak_XML_Gebruiker());
        for (std::size_t i = 0; i < dagen.size(); ++i) {
            QStringList d = record(i);
            uit(X::Maak_XML_Dag(d[Daggegevens], d[Ochtend], d[Middag], d[Avond], d[Notities], notitiesVlag));
        }
        uit(X::Maak_XML_Voet());
        return;
    }

    // The summary row and the bars read the day totals and details with
    // every "," as "." (the rows rewrite them, the bars read them so); the
    // day page reads its own record, which it rewrites the same way, so
    // every builder sees the texts it would see if each day were made whole
    // in turn.
    const Paginabouwers& b = soort == Soort::Html ? Html_Bouwers : Dta_Bouwers;
    if (soort == Soort::Html) {
        uit(H::Maak_Kop(eerste, laatste, aantal, gebruiker));
        uit(H::Maak_Profiel_Tabel(aantal));
    }
    uit(b.Maak_Overzicht_Kop());
    for (std::size_t i = 0; i < dagen.size(); ++i)
        uit(b.Maak_Overzicht_Regel(dagen[i].trenddata, dagen[i].daggegevens, static_cast<float>(i + 1)));
    uit(b.Maak_Overzicht_Einde());
    if (grafieken) {
        // Six graphs, kinds 0 to 5, each over every day. Kind k takes its title from
        // `Taal_Export_Html[35 + k]`, e.g. kind 2 uses entry 37.
        for (int k = 0; k < 6; ++k) {
            uit(b.Maak_Grafiek_Kop());
            for (Rapportdag& dag : dagen)
                uit(b.Maak_Grafiek_Staaf(dag.trenddata, dag.daggegevens, static_cast<float>(k)));
            uit(b.Maak_Grafiek_Einde(Taal_Export_Html[35 + k]));
        }
    }
    for (std::size_t i = 0; i < dagen.size(); ++i) {
        QStringList d = record(i);
        uit(b.Maak_Dagpagina(d[Daggegevens], d[Ochtend], d[Middag], d[Avond], d[Notities], notitiesVlag));
    }
    uit(b.Maak_Voet());
}

QString Maak_Rapport(Soort soort, const std::vector<Gekozen_Dag>& dagen, bool notities, bool grafieken,
                     const QString& gebruiker)
{
    std::vector<Rapportdag> koppen;
    koppen.reserve(dagen.size());
    for (const Gekozen_Dag& dag : dagen)
        koppen.push_back({dag.leden.value(Trenddata), dag.leden.value(Daggegevens), dag.datum});
    // The pieces are gathered and joined once: a year of day pages is
    // megabytes of text, which repeated appending would copy over and over.
    QStringList delen;
    Maak_Rapport(
        soort, koppen, [&dagen](std::size_t i) { return dagen[i].leden; }, notities, grafieken, gebruiker,
        [&delen](const QString& stuk) { delen.append(stuk); });
    return delen.join(QString());
}

// A file that fails to open becomes a `Fout` whose text starts with the path.
Rapportbestand::Rapportbestand(const QString& pad) : pad_(pad)
{
    try {
        bestand_ = std::make_unique<Bestandsschrijver>(pad);
    } catch (const Fout& fout) {
        Mislukt(fout.omschrijving());
    }
    blok_.reserve(Blok);
}

Rapportbestand::~Rapportbestand() = default;

// Never returns: every failure is rethrown as "path: reason".
void Rapportbestand::Mislukt(const QString& reden) const { throw Fout(pad_ + QStringLiteral(": ") + reden); }

void Rapportbestand::Schrijf(QStringView stuk)
{
    // Text is converted to Windows-1252 and gathered; a block goes to the file only once it
    // reaches `Blok` bytes.
    blok_ += platform::naar1252(stuk);
    if (blok_.size() >= Blok) Schrijf_Blok();
}

void Rapportbestand::Schrijf_Blok()
{
    try {
        bestand_->Schrijf(blok_);
    } catch (const Fout& fout) {
        Mislukt(fout.omschrijving());
    }
    blok_.resize(0); // its room is kept for the next block
}

qint64 Rapportbestand::Geschreven() const { return bestand_->Geschreven(); }

void Rapportbestand::Vastleggen()
{
    // The last, partial block must reach the file before the writer commits.
    Schrijf_Blok();
    try {
        bestand_->Vastleggen();
    } catch (const Fout& fout) {
        Mislukt(fout.omschrijving());
    }
}

// Sums the sizes and chains a hash over each member's size and bytes. Mixing in the size keeps
// ("ab", "c") and ("a", "bc") apart, though both total 3.
Recordafdruk Afdruk(std::span<const QByteArrayView> leden)
{
    Recordafdruk afdruk;
    for (QByteArrayView lid : leden) {
        afdruk.grootte += lid.size();
        afdruk.hash = qHashMulti(afdruk.hash, lid.size(), qHashBits(lid.data(), std::size_t(lid.size())));
    }
    return afdruk;
}

QString Rapportweigering(std::span<const QByteArrayView> leden)
{
    bool getoond = true;
    int veld = 0;
    // The totals member is split at the byte 0xBD. The callback stops at the first piece that
    // gives no `Maaltijdwaarde`, or after eight pieces.
    Per_Stuk(leden[Trenddata], static_cast<char>(0xBD), [&](QByteArrayView stuk) {
        getoond = Maaltijdwaarde(van1252(stuk)).has_value();
        return getoond && ++veld < Getoonde_Totalen;
    });
    // Once the totals pass, the stored weight must give a value too; a failure of either reports
    // `Overloop`.
    if (getoond) getoond = Maaltijdwaarde(Item_Van(van1252(leden[Daggegevens]), Daggegevens::WeightKG)).has_value();
    if (!getoond) return Foutomschrijving::Overloop;
    // When all values can be shown, the three meals decide; their empty reason means the day can
    // be reported.
    return Waarom_Onsombaar(van1252(leden[Ochtend]), van1252(leden[Middag]), van1252(leden[Avond]));
}

Eerste_Lezing Lees_Gekozen_Dagen(const std::vector<Gekozen_Bestand>& gekozen)
{
    QStringList paden;
    paden.reserve(static_cast<qsizetype>(gekozen.size()));
    for (const Gekozen_Bestand& g : gekozen) paden.append(g.pad);
    // Of each whole record only its print and the judgement are kept.
    struct Oordeel {
        Recordafdruk afdruk;
        QString weigering;
    };
    std::vector<Oordeel> oordelen(gekozen.size());
    const std::vector<Dagkop> koppen =
        Lees_Dagkoppen(QString(), paden, true, {}, 0, [&oordelen](std::size_t i, std::span<const QByteArrayView> leden) {
            oordelen[i] = {Afdruk(leden), Rapportweigering(leden)};
        });
    Eerste_Lezing lezing;
    for (std::size_t i = 0; i < gekozen.size(); ++i) {
        const Gekozen_Bestand& g = gekozen[i];
        const Dagkop& kop = koppen[i];
        // A read error outranks the refusal. Either one leaves the day out under its file name,
        // and the report is made of the rest.
        const QString& reden = Leesfout(kop).isEmpty() ? oordelen[i].weigering : Leesfout(kop);
        if (!reden.isEmpty()) {
            lezing.weggelaten.push_back({g.naam, reden});
            continue;
        }
        // `dagen` and `bestanden` grow together, so index i of each describes the same file;
        // `Schrijf_Rapport` relies on this when it rereads by index.
        lezing.dagen.push_back({kop.totalen, kop.gegevens, g.datum});
        lezing.bestanden.push_back({g.pad, g.naam, oordelen[i].afdruk});
    }
    return lezing;
}

QStringList Lees_Dag_Opnieuw(const Dagbestand& bestand)
{
    QByteArray bytes;
    QString fout;
    LeesStatus status = Lees_Record_Bytes_Van(bestand.pad, Dag_Leden, bytes, fout);
    std::array<QByteArrayView, Dag_Leden> leden;
    bool heel = false;
    if (status == LeesStatus::Ok) status = Record_Leden(bytes, Dag_Leden, leden.data(), heel);
    QStringList dag;
    // Members are decoded only from a whole record read without error; otherwise `dag` stays empty
    // and `Dagweigering` gets an empty date.
    if (status == LeesStatus::Ok && heel)
        for (QByteArrayView lid : leden) dag.append(van1252(lid));
    QString reden = Dagweigering(status, heel, fout, Item_Van(dag.value(Daggegevens), Daggegevens::Date));
    // A day saved again after it was chosen differs in size or hash from its first print. The
    // throw then leaves `Schrijf_Rapport` before `Vastleggen`.
    if (reden.isEmpty() && Afdruk(leden) != bestand.afdruk) reden = QStringLiteral("Changed while the report was written");
    if (!reden.isEmpty()) throw Fout(bestand.naam + QStringLiteral(": ") + reden);
    return dag;
}

void Schrijf_Rapport(const QString& pad, Soort soort, Eerste_Lezing& lezing, bool notities, bool grafieken,
                     const QString& gebruiker)
{
    Rapportbestand bestand(pad);
    Maak_Rapport(
        soort, lezing.dagen, [&lezing](std::size_t i) { return Lees_Dag_Opnieuw(lezing.bestanden[i]); }, notities,
        grafieken, gebruiker, [&bestand](const QString& stuk) { bestand.Schrijf(stuk); });
    // Committed only after every piece was written; any throw above skips this.
    bestand.Vastleggen();
}

QString Rapport_Naam(Soort soort, int aantal, const QString& eerste, const QString& laatste, const QString& gebruiker)
{
    // Both dates joined by `Taal_Export_Html[34]`. For HTML the name also carries the day count
    // and `Taal_Export_Html[33]`, e.g. "Ann (3 <word> <first> <word> <last>).html".
    const QString periode = eerste + u' ' + Taal_Export_Html[34] + u' ' + laatste;
    QString naam;
    switch (soort) {
    case Soort::Html:
        naam = gebruiker + QStringLiteral(" (") + Geheel(aantal) + u' ' + Taal_Export_Html[33] + u' ' + periode
               + QStringLiteral(").html");
        break;
    case Soort::Dta: naam = gebruiker + QStringLiteral(" (") + periode + QStringLiteral(").dta"); break;
    case Soort::Xml: naam = gebruiker + QStringLiteral(" (") + periode + QStringLiteral(").xml"); break;
    }
    // Slashes, backslashes and control characters become "_", so the user name and dates can't
    // split the name into folders.
    for (QChar& c : naam)
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control) c = u'_';
    return naam;
}

std::vector<qsizetype> Nieuwste_Eerst(const std::vector<double>& sleutels)
{
    std::vector<double> tegengesteld(sleutels.size());
    // Negating the keys reverses their order: 5 and 3 become -5 and -3, so an ascending order
    // lists 5 first.
    std::transform(sleutels.begin(), sleutels.end(), tegengesteld.begin(), [](double s) { return -s; });
    return Uitwisselvolgorde(tegengesteld);
}

} // namespace dv::rapport
