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
#include "core/Uitwisselvolgorde.h"
#include "platform/Codec1252.h"

#include <algorithm>
#include <array>

namespace dv::rapport {

namespace {

// The members of a day record.
enum Lid : int { Trenddata, Notities, Daggegevens, Ochtend, Middag, Avond, Aantal_Leden };

// The builders of the HTML and the DTA page, side by side.
struct Paginabouwers {
    QString (*Maak_Overzicht_Kop)();
    QString (*Maak_Overzicht_Regel)(QString&, QString&, float);
    QString (*Maak_Overzicht_Einde)();
    QString (*Maak_Grafiek_Kop)();
    QString (*Maak_Grafiek_Staaf)(QString&, QString&, float);
    QString (*Maak_Grafiek_Einde)(const QString&);
    QString (*Maak_Dagpagina)(QString&, QString&, QString&, QString&, QString&, float);
    QString (*Maak_Voet)();
};

namespace H = Declarations_Export_HTML;
namespace D = Declarations_Export_DTA;
namespace X = Declarations_Export_XML;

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
    if (dagen.empty()) return;
    const float aantal = static_cast<float>(dagen.size());
    const float notitiesVlag = notities ? 1 : 0;
    const QString eerste = dagen.front().datum;
    const QString laatste = dagen.back().datum;
    // A day's whole record, read when its page is made and let go after it.
    const auto record = [&lees](std::size_t i) {
        QStringList d = lees(i);
        while (d.size() < Aantal_Leden) d.append(QString());
        return d;
    };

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

void Rapportbestand::Mislukt(const QString& reden) const { throw Fout(pad_ + QStringLiteral(": ") + reden); }

void Rapportbestand::Schrijf(QStringView stuk)
{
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

void Rapportbestand::Vastleggen()
{
    Schrijf_Blok();
    try {
        bestand_->Vastleggen();
    } catch (const Fout& fout) {
        Mislukt(fout.omschrijving());
    }
}

QStringList Lees_Dag_Opnieuw(const Dagbestand& bestand)
{
    RecordLezing lezing = Lees_Record(bestand.pad, Dag_Leden);
    QString reden = Dagweigering(lezing);
    if (reden.isEmpty()
        && (lezing.leden.value(Trenddata) != bestand.trenddata || lezing.leden.value(Daggegevens) != bestand.daggegevens))
        reden = QStringLiteral("Changed while the report was written");
    if (!reden.isEmpty()) throw Fout(bestand.naam + QStringLiteral(": ") + reden);
    return std::move(lezing.leden);
}

QString Rapport_Naam(Soort soort, int aantal, const QString& eerste, const QString& laatste, const QString& gebruiker)
{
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
    for (QChar& c : naam)
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control) c = u'_';
    return naam;
}

std::vector<qsizetype> Nieuwste_Eerst(const std::vector<double>& sleutels)
{
    std::vector<double> tegengesteld(sleutels.size());
    std::transform(sleutels.begin(), sleutels.end(), tegengesteld.begin(), [](double s) { return -s; });
    return Uitwisselvolgorde(tegengesteld);
}

} // namespace dv::rapport
