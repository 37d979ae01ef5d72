#include "Rapport.h"

#include "Declarations_Export_DTA.h"
#include "Declarations_Export_HTML.h"
#include "Declarations_Export_XML.h"

#include "core/Declarations_language_vars.h"
#include "core/Getallen.h"
#include "core/Uitwisselvolgorde.h"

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

QString Maak_Rapport(Soort soort, std::vector<Gekozen_Dag>& dagen, bool notities, bool grafieken,
                     const QString& gebruiker)
{
    if (dagen.empty()) return {};
    for (Gekozen_Dag& dag : dagen)
        while (dag.leden.size() < Aantal_Leden) dag.leden.append(QString());
    const float aantal = static_cast<float>(dagen.size());
    const float notitiesVlag = notities ? 1 : 0;
    const QString& eerste = dagen.front().datum;
    const QString& laatste = dagen.back().datum;

    // The pieces are gathered and joined once: a year of day pages is
    // megabytes of text, which repeated appending would copy over and over.
    QStringList delen;
    if (soort == Soort::Xml) {
        delen.reserve(static_cast<qsizetype>(dagen.size()) + 3);
        delen.append(QString()); // the head, made when the first day is read
        delen.append(QString()); // the user block
        for (std::size_t i = 0; i < dagen.size(); ++i) {
            QStringList& d = dagen[i].leden;
            delen.append(X::Maak_XML_Dag(d[Daggegevens], d[Ochtend], d[Middag], d[Avond], d[Notities], notitiesVlag));
            if (i == 0) delen[1] = X::Maak_XML_Gebruiker();
        }
        delen[0] = X::Maak_XML_Kop(eerste, laatste, aantal, gebruiker);
        delen.append(X::Maak_XML_Voet());
        return delen.join(QString());
    }

    const Paginabouwers& b = soort == Soort::Html ? Html_Bouwers : Dta_Bouwers;
    const qsizetype n = static_cast<qsizetype>(dagen.size());
    QStringList regels, paginas, profiel;
    std::array<QStringList, 6> staven;
    regels.reserve(n);
    paginas.reserve(n);
    for (QStringList& staaf : staven) staaf.reserve(grafieken ? n : 0);
    for (std::size_t i = 0; i < dagen.size(); ++i) {
        QStringList& d = dagen[i].leden;
        regels.append(b.Maak_Overzicht_Regel(d[Trenddata], d[Daggegevens], static_cast<float>(i + 1)));
        paginas.append(b.Maak_Dagpagina(d[Daggegevens], d[Ochtend], d[Middag], d[Avond], d[Notities], notitiesVlag));
        if (grafieken)
            for (int k = 0; k < 6; ++k)
                staven[k].append(b.Maak_Grafiek_Staaf(d[Trenddata], d[Daggegevens], static_cast<float>(k)));
        if (i == 0 && soort == Soort::Html) profiel.append(H::Maak_Profiel_Tabel(aantal));
    }
    delen.reserve(8 * n + 32);
    if (soort == Soort::Html) delen.append(H::Maak_Kop(eerste, laatste, aantal, gebruiker));
    delen += profiel;
    delen.append(b.Maak_Overzicht_Kop());
    delen += regels;
    delen.append(b.Maak_Overzicht_Einde());
    if (grafieken) {
        for (int k = 0; k < 6; ++k) {
            delen.append(b.Maak_Grafiek_Kop());
            delen += staven[k];
            delen.append(b.Maak_Grafiek_Einde(Taal_Export_Html[35 + k]));
        }
    }
    delen += paginas;
    delen.append(b.Maak_Voet());
    return delen.join(QString());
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
