/*
 * Builds the pieces of the HTML report. The document head with its style sheet and title, the
 * profile table and the footer are made here. The summary, graph and day builders forward to the
 * shared `rapport` table builders with the HTML table kind. Each builder made here runs its body
 * through `Bouw`, so a failure gives the empty text under the builder's own error code. All fixed
 * words come from `Taal_Export` or `Taal_Core` and, like every inserted value, are escaped with
 * `Html_Tekst`.
 */
#include "Declarations_Export_HTML.h"

#include "Rapporttabellen.h"
#include "Rapporttekst.h"

#include "core/Declarations_language_vars.h"
#include "core/Eenheden.h"
#include "core/Fout.h"
#include "core/Getallen.h"
#include "core/Taalbestanden.h"
#include "core/Variabelen.h"
#include "platform/Systeem.h"

#include <QLocale>

namespace dv::Declarations_Export_HTML {

namespace {

using rapport::Html_Tekst;
using rapport::Regeleinde;

const rapport::Tabelsoort Soort{
    QStringLiteral("650"),
    {QStringLiteral("#FF6-2"), QStringLiteral("#FF6-2"), QStringLiteral("#FF6-3"), QStringLiteral("#FF6-4"),
     QStringLiteral("#FF6-5"), QStringLiteral("#FF6-6"), QStringLiteral("#FF6-7")},
    true,
};

// Entry `item` of the export texts, escaped for HTML; the profile and footer labels all come
// through here.
QString Tekst(int item) { return Html_Tekst(Taal_Export[item]); }

// Runs `body` inside `Vang` with the builder's code; when `Vang` returns false, the piece is the
// empty text rather than whatever `uit` held.
template <class F>
QString Bouw(const char* code, F&& body)
{
    QString uit;
    if (!Vang(QString::fromLatin1(code), [&] { uit = body(); })) return {};
    return uit;
}

// The style sheet: every class the pages name.
constexpr const char* Stijlregels[] = {
    "A:LINK{text-decoration: none; color: #3A3464;font-family:Verdana;text-decoration : underline;}",
    "A:VISITED{text-decoration: none; color: #3A3464;font-family:Verdana;text-decoration : underline;}",
    "A:ACTIVE{text-decoration: none; color: #EF4A00;font-family:Verdana;text-decoration : underline;}",
    "A:HOVER{ text-decoration: none; color: #EF4A00;font-family:Verdana;text-decoration : underline;}",
    ".tdKop1 {background-color:#5C6F90;color:#ffffff;font-family:Verdana;font-size:12px;}",
    ".tdKop2 {background-color:#5C6F90;color:#ffffff;font-family:Verdana;font-size:12px;}",
    ".tdKop3 {background-color:#3A3464;color:#ffffff;font-family:Verdana;text-align:right;font-size:10px;}",
    ".tdKop4 {background-color:#FFDDAD;color:#575757;font-family:Verdana;font-size:10px;}",
    ".tdKop5 {background-color:#FFDDAD;color:#BC0000;font-family:Verdana;text-align:right;font-size:10px;}",
    ".tdOL {background-color:#E5E9F1;color:#575757;font-family:Verdana;font-size:10px;}",
    ".tdML {background-color:#D0D8E6;color:#575757;font-family:Verdana;font-size:10px;}",
    ".tdAL {background-color:#B6BFD2;color:#575757;font-family:Verdana;font-size:10px;}",
    ".tdOR {background-color:#E5E9F1;color:#BC0000;font-family:Verdana;text-align:right;font-size:10px;}",
    ".tdMR {background-color:#D0D8E6;color:#BC0000;font-family:Verdana;text-align:right;font-size:10px;}",
    ".tdAR {background-color:#B6BFD2;color:#BC0000;font-family:Verdana;text-align:right;font-size:10px;}",
    ".tdNO {background-color:#E5E9F1;color:#575757;font-family:Verdana;font-size:10px;}",
    ".tdE1 {background-color:#D0D8E6;color:#575757;font-family:Verdana;text-align:left;font-size:10px;}",
    ".tdE2 {background-color:#FFF0DB;color:#3A3464;font-family:Verdana;text-align:right;font-size:10px;}",
    ".tdE3 {background-color:#FFE6C3;color:#3A3464;font-family:Verdana;text-align:right;font-size:10px;}",
    ".tdO1 {background-color:#E5E9F1;color:#575757;font-family:Verdana;text-align:left;font-size:10px;}",
    ".tdO2 {background-color:#FFF7EB;color:#3A3464;font-family:Verdana;text-align:right;font-size:10px;}",
    ".tdO3 {background-color:#FFEFD7;color:#3A3464;font-family:Verdana;text-align:right;font-size:10px;}",
    ".tdC {background-color:#FFFFFF;color:#C0C0C0;font-family:Verdana;text-align:right;font-size:10px;}",
    ".tdNOT {background-color:#FFFAF3;color:#575757;font-family:Verdana;font-size:10px;}",
    ".tdG1 { border: 2px outset white; }",
};

// The footer's link to the maker's web site, up to and including ">".
QString Link()
{
    // The opening anchor, built from `Taal_Core[98]` passed through `Html_Webadres`; the footer
    // opens three links with it and closes each with "</a>".
    return QStringLiteral("<a href=\"") + rapport::Html_Webadres(Taal_Core[98]) + QStringLiteral("\" target= \"new\">");
}

} // namespace

QString Maak_Kop(const QString& eersteDatum, const QString& laatsteDatum, float aantalDagen, const QString& gebruiker)
{
    return Bouw("#FF6-0", [&]() -> QString {
        QString uit = QStringLiteral("<html>\r\n<head>\r\n"
                                     "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\r\n"
                                     "<style type=\"text/css\">\r\n");
        // Rules are joined by line ends with none after the last, so "</style>" follows the last
        // rule on the same line.
        const qsizetype aantal = std::size(Stijlregels);
        for (qsizetype i = 0; i < aantal; ++i) {
            uit += u'\t';
            uit += QLatin1String(Stijlregels[i]);
            if (i + 1 < aantal) uit += Regeleinde;
        }
        uit += QStringLiteral("</style>") + Regeleinde;
        // The title reads Tekst(29), the user, then in brackets the day count as `Algemeen`
        // formats it, Tekst(30), the first date, Tekst(31) and the last date.
        uit += QStringLiteral("\t<title>") + Tekst(29) + u' ' + Html_Tekst(gebruiker) + QStringLiteral(" (")
               + Algemeen(aantalDagen) + u' ' + Tekst(30) + u' ' + Html_Tekst(eersteDatum) + u' ' + Tekst(31) + u' '
               + Html_Tekst(laatsteDatum) + QStringLiteral(")</title>") + Regeleinde;
        // The body and a `center` are opened here and left open; `Maak_Voet` closes all three.
        uit += QStringLiteral("</head>\r\n<body bgcolor=\"#ffffff\">\r\n\r\n<center>\r\n");
        return uit;
    });
}

QString Maak_Profiel_Tabel(float aantalDagen)
{
    return Bouw("#FF6-1", [&]() -> QString {
        using namespace ProfielLid;
        const auto p = [](int lid) -> QString { return Html_Tekst(Profiel[lid]); };

        // Height, weight and goal weight in the unit system; any other system
        // leaves all three empty.
        QString lengte, gewicht, doelgewicht;
        // `Maatsysteem` gives an optional; the unit words and conversions below are chosen by its
        // value.
        if (const auto systeem = rapport::Maatsysteem()) {
            // The metres as stored, the feet and inches, the weights in the
            // unit; none of them without a figure.
            const auto maat = [&](int lid, int woord) {
                return Figuur_Met_Eenheid([&] { return Reken_Gewicht(Profiel[lid], *systeem); }, Taal_Export[woord]);
            };
            // The weight unit word is text 13 for system 0, 44 for system 1 and 53 for any other
            // value.
            const int woord = *systeem == 0 ? 13 : *systeem == 1 ? 44 : 53;
            gewicht = maat(WeightKG, woord);
            doelgewicht = maat(GoalWeightKG, woord);
            lengte = Figuur_Met_Eenheid(
                [&]() -> QString {
                    if (*systeem != 0) return Reken_Voet_Inch(Profiel[HeightMeter]);
                    return Lees_Lengte(Profiel[HeightMeter]) ? Profiel[HeightMeter] : QString();
                },
                Taal_Export[*systeem == 0 ? 45 : 46]);
        }

        // The same opening starts both the one-row title table and the profile table.
        const QString tabel = QStringLiteral("<table width=\"650\" cellspacing=\"1\" cellpadding=\"0\" bgcolor=\"#B4B4B4\">")
                              + Regeleinde;
        QString uit = tabel;
        // The title row also carries the anchor named "MyIndex".
        uit += QStringLiteral("\t<tr>\r\n\t\t<td class=\"tdKop3\"><center>") + Tekst(32)
               + QStringLiteral("<a name=\"MyIndex\"></a></center></td>\r\n\t</tr>\r\n</table>\r\n");
        uit += tabel;

        // A row of two label and value pairs; rows alternate between two looks.
        // An empty pair (nullptr) is written as two empty cells.
        struct Paar {
            QString label;
            QString waarde;
        };
        int rijnummer = 0;
        // `eerste` is true for rows 0, 2, 4 and so on. Those rows get tdE1 labels with tdE3
        // values; the other rows get tdO1 with tdE2.
        const auto rij = [&](const Paar& links, const Paar* rechts) {
            const bool eerste = rijnummer++ % 2 == 0;
            const QString label = eerste ? QStringLiteral("<td width=\"15%\" class=\" tdE1\">")
                                         : QStringLiteral("<td width=\"15%\" class=\" tdO1\">");
            const QString waarde = eerste ? QStringLiteral("tdE3") : QStringLiteral("tdE2");
            const auto paar = [&](const Paar& p) {
                uit += QStringLiteral("\t\t") + label + p.label + QStringLiteral("</td>") + Regeleinde;
                uit += QStringLiteral("\t\t<td class=\"") + waarde + QStringLiteral("\"><p align=left>") + p.waarde
                       + QStringLiteral("</p></td>") + Regeleinde;
            };
            uit += QStringLiteral("\t<tr>") + Regeleinde;
            paar(links);
            if (rechts) {
                paar(*rechts);
            } else {
                // Without a right pair the row still gets four cells, so every row keeps the
                // table's four columns.
                uit += QStringLiteral("\t\t") + label + QStringLiteral("&nbsp;</td>") + Regeleinde;
                uit += QStringLiteral("\t\t<td class=\"") + waarde + QStringLiteral("\">&nbsp;</td>") + Regeleinde;
            }
            uit += QStringLiteral("\t</tr>") + Regeleinde;
        };
        const QString spatie = QStringLiteral(" ");
        const Paar r1 = {Tekst(34), p(Gender)};
        const Paar r2 = {Tekst(36), Html_Tekst(lengte)};
        const Paar r3 = {Tekst(48), Html_Tekst(doelgewicht)};
        const Paar r4 = {Tekst(49), Html_Tekst(gewicht)};
        const Paar r5 = {Tekst(38), p(Age)};
        // The right half of the last row is Tekst(40) beside Tekst(41), the day count in italics
        // and Tekst(42).
        const Paar r8 = {Tekst(40), Tekst(41) + QStringLiteral(" <i>") + Algemeen(aantalDagen) + QStringLiteral("</i> ")
                                        + Tekst(42)};
        // Eight rows. On the left: name, reference, both address lines, city, postcode, province
        // and country. On the right: gender, length, goal weight, weight and age, then two empty
        // pairs, then the day count.
        rij({Tekst(33), p(Name)}, &r1);
        rij({Tekst(52), p(ReferenceID) + spatie}, &r2);
        rij({Tekst(35), p(Address1) + spatie}, &r3);
        rij({Tekst(47), p(Address2) + spatie}, &r4);
        rij({Tekst(37), p(City)}, &r5);
        rij({Tekst(39), p(Postcode)}, nullptr);
        rij({Tekst(50), p(Province)}, nullptr);
        rij({Tekst(51), p(Country)}, &r8);
        uit += QStringLiteral("</table>\r\n<br>\r\n");
        return uit;
    });
}

QString Maak_Voet()
{
    return Bouw("#FF6-8", []() -> QString {
        // The date comes from the platform clock, so one set of days exported on two dates gives
        // two different footers.
        const QString vandaag = Korte_Datum(platform::systeem().nu().date());
        const QString link = Link();
        QString uit = QStringLiteral("<table width=\"650\" cellspacing=\"0\" cellpadding=\"0\" bgcolor=\"#B4B4B4\">\r\n"
                                     "\t<tr>\r\n");
        // The first footer row: Tekst(43), today's date, Tekst(26), a link on Tekst(27), Tekst(28)
        // and a link on the maker's name.
        uit += QStringLiteral("\t\t<td class=\"tdC\"><center>") + Tekst(43) + u' ' + Html_Tekst(vandaag) + u' ' + Tekst(26)
               + u' ' + link + Tekst(27) + QStringLiteral("</a> ") + Tekst(28) + u' ' + link
               + QStringLiteral("Tessvik</a></center></td>") + Regeleinde;
        uit += QStringLiteral("\t</tr>\t<tr>\t\t<td class=\"tdC\"><center>Copyright \u00A9 ") + link
               + QStringLiteral("Tessvik</a>. All rights reserved.</center></td>") + Regeleinde;
        uit += QStringLiteral("\t</tr>\r\n\t</table>\r\n</center>\r\n</body>\r\n</html>");
        return uit;
    });
}

// These forward to the shared builders with the HTML table kind; the report writer calls them
// through the same table of pointers as the DTA ones.
QString Maak_Overzicht_Kop() { return rapport::Maak_Overzicht_Kop(Soort); }
QString Maak_Overzicht_Regel(QString& trenddata, QString& daggegevens, float positie)
{
    return rapport::Maak_Overzicht_Regel(Soort, trenddata, daggegevens, positie);
}
QString Maak_Overzicht_Einde() { return rapport::Maak_Overzicht_Einde(Soort); }
QString Maak_Grafiek_Kop() { return rapport::Maak_Grafiek_Kop(Soort); }
QString Maak_Grafiek_Staaf(QString& trenddata, QString& daggegevens, float grafiekSoort)
{
    return rapport::Maak_Grafiek_Staaf(Soort, trenddata, daggegevens, grafiekSoort);
}
QString Maak_Grafiek_Einde(const QString& titel) { return rapport::Maak_Grafiek_Einde(Soort, titel); }
QString Maak_Dagpagina(QString& daggegevens, QString& ochtend, QString& middag, QString& avond, QString& notities,
                       float notitiesVlag)
{
    return rapport::Maak_Dagpagina(Soort, daggegevens, ochtend, middag, avond, notities, notitiesVlag);
}

} // namespace dv::Declarations_Export_HTML
