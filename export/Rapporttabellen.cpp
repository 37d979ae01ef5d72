/*
 * Builds the HTML text of the summary table, the bar graphs and the day pages that the HTML and
 * DTA writers share. Each builder runs its body through Bouw, so a failure gives the empty text
 * and no half table. A builder first rewrites the caller's day texts with Punt, then splits them
 * into lines (Regels) and fields (Velden) and reads numbers by position. The settings for unit
 * system and weight unit are read on each call and decide the weight figures and whether a food
 * weight column appears; the summary row and the day page follow the same column order. The day
 * page folds its three meals with Vouw before writing a row per folded line.
 */
#include "Rapporttabellen.h"

#include "Rapporttekst.h"

#include "core/Afronden.h"
#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Eenheden.h"
#include "core/Fout.h"
#include "core/Getallen.h"

#include <exception>

namespace dv::rapport {

namespace {

const QString Tab = QStringLiteral("\t");
const QString Tab2 = QStringLiteral("\t\t");

// Language texts as the page shows them.
QString Export_Tekst(int item) { return Html_Tekst(Taal_Export[item]); }

// Runs a builder in its writer's error trap; an error gives the empty text.
template <class F>
QString Bouw(const Tabelsoort& soort, Bouwer bouwer, F&& body)
{
    QString uit;
    // A false result from Vang means the body failed; any text it had built is dropped, so the
    // caller gets the empty text.
    if (!Vang(soort.code[bouwer], [&] { uit = body(); })) return {};
    return uit;
}

// The body weight of a day in the unit system, written "##0.00", and its unit
// text: metric the kilograms with `Taal_Export` 13, imperial US the pounds
// with 44, imperial UK the stones with 53; any other system 0.00 without a
// unit. Neither of a stored weight without a figure (core/Eenheden.h).
struct Lichaamsgewicht {
    QString waarde;
    QString eenheid;
};

Lichaamsgewicht Gewicht_Van(const QString& kg)
{
    QString waarde;
    Lichaamsgewicht uit;
    // A weight that is not usable leaves both texts empty, so the summary cell holds just a space.
    if (!Is_Bruikbaar_Gewicht(kg)) return uit;
    // With the setting unreadable or outside 0 to 2, waarde stays empty and the unit text stays
    // empty.
    if (const auto systeem = Maatsysteem()) {
        switch (*systeem) {
        case 0: waarde = kg, uit.eenheid = Taal_Export[13]; break;
        case 1: waarde = Kg_Naar_Pond(kg), uit.eenheid = Taal_Export[44]; break;
        case 2: waarde = Kg_Naar_Stone(kg), uit.eenheid = Taal_Export[53]; break;
        }
    }
    // Punt reads "," as ".", so a stored "72,5" shows as "72.50".
    uit.waarde = Formatteer(Lees_Getal(Punt(waarde)), u"##0.00");
    return uit;
}

// The anchor of a day page: the stored date directly followed by the stored
// weight; the summary row links to "#" and the same name.
QString Anker(const QStringList& dag) { return Item(dag, Daggegevens::Date) + Item(dag, Daggegevens::WeightKG); }

// A value of a food record times a count, in single precision.
float Maal(const QString& veld, float aantal) { return Naar_Enkel(Lees_Getal(veld) * static_cast<double>(aantal)); }

} // namespace

QString Maak_Overzicht_Kop(const Tabelsoort& soort)
{
    return Bouw(soort, Overzicht_Kop, [&]() -> QString {
        QString uit = QStringLiteral("<table width=\"") + soort.breedte
                      + QStringLiteral("\" cellspacing=\"1\" cellpadding=\"0\" bgcolor=\"#B4B4B4\">") + Regeleinde;
        uit += Tab + QStringLiteral("<tr>") + Regeleinde;
        for (int item : {0, 1, 2})
            uit += Tab2 + QStringLiteral("<td class=\"tdKop3\"><p align=left>") + Export_Tekst(item)
                   + QStringLiteral("</p></td>") + Regeleinde;
        // The food weight column exists only for unit 0 (grams, text 3) or 1 (ounces, text 54);
        // any other value leaves it out, as Maak_Overzicht_Regel does, so heads and cells line up.
        const auto eenheid = Gewichtseenheid();
        const auto kop = [&](const QString& tekst) {
            uit += Tab2 + QStringLiteral("<td class=\"tdKop3\">") + tekst + QStringLiteral("</td>") + Regeleinde;
        };
        if (eenheid == 0) kop(Export_Tekst(3));
        else if (eenheid == 1) kop(Export_Tekst(54));
        // Texts 4 to 10 head the seven total columns that follow in every row.
        for (int item = 4; item <= 10; ++item) kop(Export_Tekst(item));
        uit += Tab + QStringLiteral("</tr>") + Regeleinde;
        return uit;
    });
}

QString Maak_Overzicht_Regel(const Tabelsoort& soort, QString& trenddata, QString& daggegevens, float /*positie*/)
{
    return Bouw(soort, Overzicht_Regel, [&]() -> QString {
        // These rewrite the caller's texts in place, so the graph bars and day page that read the
        // same day later already see ".".
        Punt(daggegevens);
        Punt(trenddata);
        const QStringList dag = Regels(daggegevens);
        const QStringList totalen = Velden(trenddata);
        const QString datum = Item(dag, Daggegevens::Date);
        const Lichaamsgewicht gewicht = Gewicht_Van(Item(dag, Daggegevens::WeightKG));

        const auto cel = [&](const char* klasse, const QString& tekst) -> QString {
            return Tab2 + QStringLiteral("<td class=\"") + QLatin1String(klasse) + QStringLiteral("\">") + tekst
                   + QStringLiteral("</td>") + Regeleinde;
        };
        const auto getal = [&](int item, QStringView formaat) -> QString { return Formatteer(Lees_Getal(Item(totalen, item)), formaat); };

        // The date as the day lists write it (Toon_Datum), here and on the
        // day page: Maak_Datum's text without its rebuilt date, which asks
        // the locale for its date order and which no report shows, so a
        // locale whose long date has no order brings no box for each day.
        QString uit = Tab + QStringLiteral("<tr>") + Regeleinde;
        // The link target is Anker of this day, the same text the day page uses as its anchor
        // name.
        uit += Tab2 + QStringLiteral("<td class=\"tdO1\"> \u00BB <a href=\"#") + Html_Attribuut(Anker(dag))
               + QStringLiteral("\">") + Html_Tekst(Toon_Datum(datum)) + QStringLiteral("</a></td>") + Regeleinde;
        // Each row carries the MyIndex anchor that the day page's back link jumps to.
        uit += cel("tdO1", QStringLiteral("<a name=\"MyIndex\"></a>") + Html_Tekst(Item(dag, Daggegevens::Weekdag)));
        uit += cel("tdO1", Html_Tekst(QString(gewicht.waarde + u' ' + gewicht.eenheid)));
        const auto eenheid = Gewichtseenheid();
        // The cells follow the day page's column order, not index order: totals 6 and 5 (protein
        // and carbohydrates, as the graphs read them) come after 4, with 7 between them.
        if (eenheid == 0) uit += cel("tdE2", getal(0, u"######0"));
        else if (eenheid == 1) uit += cel("tdE2", Html_Tekst(Gram_Naar_Oz(Item(totalen, 0))));
        uit += cel("tdE3", getal(1, u"######0"));
        uit += cel("tdE2", getal(2, u"#####0"));
        uit += cel("tdE3", getal(3, u"####0"));
        uit += cel("tdE2", getal(4, u"####0"));
        uit += cel("tdE3", getal(6, u"####0"));
        uit += cel("tdE2", getal(7, u"####0.000"));
        uit += cel("tdE3", getal(5, u"####0"));
        uit += Tab + QStringLiteral("</tr>") + Regeleinde;
        return uit;
    });
}

QString Maak_Overzicht_Einde(const Tabelsoort& soort)
{
    return Bouw(soort, Overzicht_Einde, []() -> QString { return QStringLiteral("</table>\r\n<br>\r\n"); });
}

QString Maak_Grafiek_Kop(const Tabelsoort& soort)
{
    return Bouw(soort, Grafiek_Kop, [&]() -> QString {
        // Opens the outer table and the bottom-aligned row that each Maak_Grafiek_Staaf adds a
        // cell to; Maak_Grafiek_Einde closes both.
        return QStringLiteral("<table border=\"0\" width=\"") + soort.breedte
               + QStringLiteral("\" cellspacing=\"0\" cellpadding=\"0\">\r\n"
                                "\t<tr align=left>\r\n"
                                "\t<td class=\"tdO1\">\r\n"
                                "\t<table border=\"0\" cellspacing=\"0\" cellpadding=\"0\">\r\n"
                                "\t\t<tr align=left valign=bottom>\r\n");
    });
}

QString Maak_Grafiek_Staaf(const Tabelsoort& soort, QString& trenddata, QString& daggegevens, float grafiekSoort)
{
    return Bouw(soort, Grafiek_Staaf, [&]() -> QString {
        Punt(daggegevens);
        Punt(trenddata);
        const QStringList dag = Regels(daggegevens);
        const QStringList totalen = Velden(trenddata);

        // Per kind: the value drawn, its scale divisor and the bar's colour.
        struct Staaf {
            double waarde;
            double deler;
            const char* kleur;
        };
        const Staaf staven[] = {
            {Lees_Getal(Item(dag, Daggegevens::WeightKG)), 1, "#6887B6"},
            {Lees_Getal(Item(totalen, 2)), 55, "#ABD9AD"},
            {Lees_Getal(Item(totalen, 3)), 2, "#E8A2A2"},
            {Lees_Getal(Item(totalen, 4)), 1, "#C14747"},
            {Lees_Getal(Item(totalen, 6)), 5, "#FFD695"},
            {Lees_Getal(Item(totalen, 5)), 8, "#FF7C3B"},
        };
        // Every height is worked out, so that a value beyond range fails each
        // graph alike.
        float hoogte[6];
        // Each height is the value over its divisor, rounded to a whole number: 2200 kcal over 55
        // gives 40, and 90 protein over 5 gives 18.
        for (int k = 0; k < 6; ++k) hoogte[k] = Afronden(Naar_Enkel(staven[k].waarde / staven[k].deler), 0);

        const int k = static_cast<int>(grafiekSoort);
        // A kind that is not a whole number from 0 to 5 gives the empty text with no error report:
        // 1.5 truncates to 1, which differs from 1.5.
        if (grafiekSoort != static_cast<float>(k) || k < 0 || k > 5) return QString();
        return Tab2
               + QStringLiteral("<td><table border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                                "<td class=\"tdG1\" bgcolor=\"")
               + QLatin1String(staven[k].kleur)
               + QStringLiteral("\"><table border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr><td width=\"5\" height=\"")
               + Algemeen(hoogte[k]) + QStringLiteral("\"></td></tr></table></td></tr></table></td>") + Regeleinde;
    });
}

QString Maak_Grafiek_Einde(const Tabelsoort& soort, const QString& titel)
{
    return Bouw(soort, Grafiek_Einde, [&]() -> QString {
        // Closes the bar row and the inner and outer tables opened by Maak_Grafiek_Kop, then adds
        // the graph's title row.
        return QStringLiteral("\t\t</tr>\r\n"
                              "\t</table>\r\n"
                              "\t</td>\r\n"
                              "\t</tr>\r\n"
                              "\t<tr>\r\n"
                              "\t<td width=\"100%\" class=\"tdKop3\"><p align=left>")
               + Html_Tekst(titel)
               + QStringLiteral("</p></td>\r\n"
                                "\t</tr>\r\n"
                                "\t</table>\r\n"
                                "<br>\r\n");
    });
}

QString Maak_Dagpagina(const Tabelsoort& soort, QString& daggegevens, QString& ochtend, QString& middag,
                       QString& avond, QString& notities, float notitiesVlag)
{
    return Bouw(soort, Dagpagina, [&]() -> QString {
        // The entries as written, for the names and units of the HTML page;
        // everything else reads the texts with "," as ".".
        QStringList geschreven;
        // Gathered before Punt below rewrites the meal texts; afterwards the names and units would
        // already hold "." for ",".
        if (soort.namen_als_geschreven)
            for (const QString* maaltijd : {&ochtend, &middag, &avond}) geschreven += Regels(*maaltijd);
        // Rewrites the caller's texts in place; Vouw and every field read below see ".".
        Punt(daggegevens);
        Punt(ochtend);
        Punt(middag);
        Punt(avond);
        const QStringList dag = Regels(daggegevens);
        const Lichaamsgewicht gewicht = Gewicht_Van(Item(dag, Daggegevens::WeightKG));
        const auto eenheid = Gewichtseenheid();

        QString uit;
        uit.reserve(4096);
        // The same opening serves the meal table and the notes table.
        const QString tabel = QStringLiteral("<table width=\"") + soort.breedte
                              + QStringLiteral("\" cellspacing=\"1\" cellpadding=\"0\" bgcolor=\"#B4B4B4\">") + Regeleinde;

        // The heading.
        uit += QStringLiteral("<table width=\"") + soort.breedte + QStringLiteral("\" cellspacing=\"0\" cellpadding=\"0\">")
               + Regeleinde;
        uit += Tab + QStringLiteral("<tr>") + Regeleinde;
        uit += Tab2 + QStringLiteral("<td width=\"33%\" class=\"tdKop1\"><p align=left>") + Export_Tekst(11)
               + QStringLiteral(" <a name=\"") + Html_Attribuut(Anker(dag)) + QStringLiteral("\">")
               + Html_Tekst(Toon_Datum(Item(dag, Daggegevens::Date))) + QStringLiteral("</a>, ")
               + Html_Tekst(Item(dag, Daggegevens::Weekdag)) + QStringLiteral("</p></td>") + Regeleinde;
        // The back link goes to the MyIndex anchor of the summary rows.
        uit += Tab2 + QStringLiteral("<td width=\"33%\" class=\"tdKop1\"><p align=center> \u00BB<a href=\"#MyIndex\"><b>")
               + Export_Tekst(12) + QStringLiteral("</b>\u00AB</a></p></td>") + Regeleinde;
        uit += Tab2 + QStringLiteral("<td class=\"tdKop2\"><p align=right><b>") + Html_Tekst(gewicht.waarde)
               + QStringLiteral("</b> ") + Html_Tekst(gewicht.eenheid) + QStringLiteral("</p></td>") + Regeleinde;
        uit += Tab + QStringLiteral("</tr>") + Regeleinde;
        uit += QStringLiteral("</table>") + Regeleinde;

        // Identical lines of one meal become one row with a count: morning "a", "a" and afternoon
        // "a" give two rows, counts 2 and 1.
        const Gevouwen gevouwen = Vouw(ochtend, middag, avond);
        const QStringList& rijen = gevouwen.rijen;
        const QList<int>& aantallen = gevouwen.aantallen;

        // The head of the meal table.
        const auto kop = [&](const QString& tekst) {
            uit += Tab2 + QStringLiteral("<td class=\"tdKop3\">") + tekst + QStringLiteral("</td>") + Regeleinde;
        };
        uit += tabel;
        uit += Tab + QStringLiteral("<tr>") + Regeleinde;
        kop(QStringLiteral("<p align=left>") + Export_Tekst(14) + QStringLiteral("</p>"));
        kop(QString());
        kop(QStringLiteral("<p align=left>") + Export_Tekst(15) + QStringLiteral("</p>"));
        if (eenheid == 0) kop(Export_Tekst(16));
        else if (eenheid == 1) kop(Export_Tekst(55));
        for (int item = 17; item <= 23; ++item) kop(Export_Tekst(item));
        uit += Tab + QStringLiteral("</tr>") + Regeleinde;

        // From the first row on, a step that fails adds nothing and the page
        // is finished with the steps that follow.
        bool stil = false;
        // While stil is false an error reaches Bouw and the whole page is empty; from the first
        // row on it is caught and only that step adds nothing. With no rows, stil stays false, so
        // a failing totals or notes step still empties the page.
        const auto stap = [&](auto&& doe) {
            if (!stil) return doe();
            try {
                doe();
            } catch (const std::exception&) {
            }
        };

        // Food weight, kJ, kcal, unsaturated fat, saturated fat, protein,
        // sodium, carbohydrates: their fields and formats per row and total.
        struct Kolom {
            int veld;
            const char16_t* rij;
            const char16_t* totaal;
        };
        static constexpr Kolom Kolommen[] = {
            {Veld::Gram, u"#####0", u"#######0"}, {Veld::Kj, u"#####0", u"#######0"},
            {Veld::Kcal, u"####0", u"######0"},   {Veld::FatU, u"###0", u"#####0"},
            {Veld::FatS, u"###0", u"#####0"},     {Veld::Protein, u"###0", u"#####0"},
            {Veld::Sodium, u"###0.000", u"###0.000"}, {Veld::Carbs, u"####0", u"#####0"},
        };
        float totaal[8] = {};

        for (qsizetype r = 0; r < rijen.size(); ++r) {
            const QStringList velden = Velden(rijen[r]);
            const QStringList tekstvelden =
                soort.namen_als_geschreven ? Velden(geschreven.value(gevouwen.eerste.value(r))) : velden;
            const float aantal = static_cast<float>(aantallen[r]);
            QString tekstCel, getalCel;
            stil = true;
            stap([&] {
                // The last field is the meal tag Vouw appended: "1" gives class letter M, "2"
                // gives A, anything else O.
                const QString code = velden.isEmpty() ? QString() : velden.last();
                const char* kleur = code == u"1" ? "M" : code == u"2" ? "A" : "O";
                tekstCel = QStringLiteral("<td class=\"td") + QLatin1String(kleur) + QStringLiteral("L\">");
                getalCel = QStringLiteral("<td class=\"td") + QLatin1String(kleur) + QStringLiteral("R\">");
            });
            uit += Tab + QStringLiteral("<tr>") + Regeleinde;
            // These three cells lie outside any stap, so an error here still empties the whole
            // page.
            uit += Tab2 + tekstCel + Html_Tekst(Item(tekstvelden, Veld::Product)) + QStringLiteral("</td>") + Regeleinde;
            uit += Tab2 + tekstCel + Geheel(aantallen[r]) + QStringLiteral("x</td>") + Regeleinde;
            uit += Tab2 + tekstCel + Html_Tekst(Item(tekstvelden, Veld::Eenheid)) + QStringLiteral("</td>") + Regeleinde;
            for (int k = 0; k < 8; ++k) {
                stap([&] {
                    // The stored value times the row's count: 150 g with count 2 gives 300.
                    const float waarde = Maal(Item(velden, Kolommen[k].veld), aantal);
                    QString tekst;
                    if (k > 0) tekst = Formatteer(waarde, Kolommen[k].rij);
                    else if (eenheid == 0) tekst = Formatteer(waarde, Kolommen[k].rij);
                    else if (eenheid == 1) tekst = Html_Tekst(Gram_Naar_Oz(Algemeen(waarde)));
                    // Every row adds to the total in single precision, also the food weight when
                    // its column is not shown.
                    totaal[k] = Naar_Enkel(static_cast<double>(totaal[k]) + waarde);
                    // No food weight cell for a unit other than 0 or 1, matching the head.
                    if (k == 0 && eenheid != 0 && eenheid != 1) return;
                    uit += Tab2 + getalCel + tekst + QStringLiteral("</td>") + Regeleinde;
                });
            }
            uit += Tab + QStringLiteral("</tr>");
        }

        // The totals row.
        stap([&] {
            // The totals label and two empty cells fill the product, count and unit columns.
            QString rij = Tab + QStringLiteral("<tr>") + Regeleinde;
            rij += Tab2 + QStringLiteral("<td class=\"tdKop4\">") + Html_Tekst(Taal_Printen[19]) + QStringLiteral("</td>")
                   + Regeleinde;
            rij += Tab2 + QStringLiteral("<td class=\"tdKop4\"></td>") + Regeleinde;
            rij += Tab2 + QStringLiteral("<td class=\"tdKop4\"></td>") + Regeleinde;
            uit += rij;
        });
        for (int k = 0; k < 8; ++k) {
            stap([&] {
                QString tekst;
                // The totals take the wider formats of Kolommen; a unit other than 0 or 1 gives no
                // food weight total.
                if (k > 0 || eenheid == 0) tekst = Formatteer(totaal[k], Kolommen[k].totaal);
                else if (eenheid == 1) tekst = Html_Tekst(Gram_Naar_Oz(Algemeen(totaal[k])));
                else return;
                uit += Tab2 + QStringLiteral("<td class=\"tdKop5\">") + tekst + QStringLiteral("</td>") + Regeleinde;
            });
        }
        stap([&] { uit += Tab + QStringLiteral("</tr>") + Regeleinde + QStringLiteral("</table>") + Regeleinde; });

        // The notes: escaped first, then each carriage return a line break
        // of the page.
        if (notitiesVlag == 1) {
            stap([&] {
                // Escaping comes first so the inserted "<br>" is not escaped into visible text.
                QString tekst = Html_Tekst(notities);
                tekst.replace(u'\r', QStringLiteral("<br>"));
                // The caller's notes get the same line breaks, as the header of these builders
                // states.
                notities.replace(u'\r', QStringLiteral("<br>"));
                uit += tabel;
                uit += Tab + QStringLiteral("<tr>") + Regeleinde;
                uit += Tab2 + QStringLiteral("<td class=\"tdNOT\">") + tekst + QStringLiteral("</td>") + Regeleinde;
                uit += Tab + QStringLiteral("</tr>") + Regeleinde;
                uit += Tab + QStringLiteral("</table>") + Regeleinde;
            });
        }
        stap([&] { uit += QStringLiteral("<br>") + Regeleinde; });
        return uit;
    });
}

} // namespace dv::rapport
