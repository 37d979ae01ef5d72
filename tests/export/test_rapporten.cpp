// The report builders: the unit systems and ounces line by line, the bars,
// the folding of a day's entries, the escaping of hostile texts in the HTML
// and DTA pages, the XML document read back, the error reports, and a report
// written as it is made, whole or not at all.

#include "Rapportfixture.h"

#include "core/Declarations_MuIDCRC32.h"
#include "core/Declarations_language_vars.h"
#include "core/Eenheden.h"
#include "export/Declarations_Export_DTA.h"
#include "export/Declarations_Export_HTML.h"
#include "export/Declarations_Export_XML.h"
#include "core/Fout.h"
#include "core/Gebruikersbestanden.h"
#include "core/RecordBestand.h"
#include "export/Rapport.h"
#include "platform/Codec1252.h"
#include "tests/support/Bestandsgrens.h"
#include "tests/support/Bytes.h"
#include "tests/support/Maattabel.h"
#include "tests/support/ScriptedMeldingen.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <random>

namespace dv {
namespace {

namespace H = Declarations_Export_HTML;
namespace D = Declarations_Export_DTA;
namespace X = Declarations_Export_XML;

// The one line of `tekst` (lines end in CR LF) that holds `stuk`; "" when
// none does, "(several)" when more do.
QString Regel(const QString& tekst, const QString& stuk)
{
    QString gevonden;
    for (const QString& regel : tekst.split(QStringLiteral("\r\n"))) {
        if (!regel.contains(stuk)) continue;
        if (!gevonden.isNull()) return QStringLiteral("(several)");
        gevonden = regel;
    }
    return gevonden.isNull() ? QString() : gevonden;
}

class Rapporten : public testing::Test {
protected:
    void SetUp() override { test::Rapport_Omgeving(); }

    // The day page and the summary row of a day record, as the HTML writer
    // makes them.
    QString Pagina(test::Dagrecord d, float notities = 1)
    {
        return H::Maak_Dagpagina(d[2], d[3], d[4], d[5], d[1], notities);
    }
    QString Overzicht(test::Dagrecord d) { return H::Maak_Overzicht_Regel(d[0], d[2], 1); }
};

// ---- Unit systems and food weights --------------------------------------

// The footer's date names its month in the language of the report, on a
// machine whose locale (here C) names it in English.
TEST_F(Rapporten, TheFooterDateIsInTheLanguageInUse)
{
    platform::systeem().kortDatumPatroon = [] { return QStringLiteral("d MMM yyyy"); };
    Vul_Nederlandse_Teksten();
    EXPECT_TRUE(H::Maak_Voet().contains(u" 14 dec. 2026 ")) << H::Maak_Voet().toStdString();
    Vul_Engelse_Teksten();
    EXPECT_TRUE(H::Maak_Voet().contains(u" 14 Dec 2026 ")) << H::Maak_Voet().toStdString();
}

TEST_F(Rapporten, BodyWeightAndHeightFollowTheUnitSystem)
{
    struct Geval {
        const char* systeem;
        const char* overzicht;  // the weight cell of the summary row
        const char* kop;        // the weight cell of the day page's heading
        const char* lengte;     // the height value of the profile table
        const char* gewicht;    // the last weight of the profile table
    };
    const Geval gevallen[] = {
        {"0", "<td class=\"tdO1\">80.00 Kg </td>", "<b>80.00</b> Kg </p>", "1.80 Meter", "80.00 Kg "},
        {"1", "<td class=\"tdO1\">176.37 Lbs</td>", "<b>176.37</b> Lbs</p>", "5'11'' (Feet, inch)", "176.37 Lbs"},
        {"2", "<td class=\"tdO1\">12.60 Stones</td>", "<b>12.60</b> Stones</p>", "5'11'' (Feet, inch)", "12.6 Stones"},
        {"3", "<td class=\"tdO1\">0.00 </td>", "<b>0.00</b> </p>", "", ""},
    };
    Profiel[ProfielLid::WeightKG] = QStringLiteral("80");
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.systeem);
        Settings[SettingsLid::Maatsysteem] = QString::fromLatin1(g.systeem);
        test::Dagrecord dag = test::Dag_Twee();
        dag[2] = test::Details(QStringLiteral("80"), QStringLiteral("12-03-07"), QStringLiteral("Monday"));
        EXPECT_TRUE(Overzicht(dag).contains(QStringLiteral("\t\t") + QString::fromLatin1(g.overzicht) + QStringLiteral("\r\n")));
        EXPECT_TRUE(Pagina(dag).contains(QString::fromLatin1(g.kop)));
        const QString profiel = H::Maak_Profiel_Tabel(1);
        EXPECT_EQ(Regel(profiel, QStringLiteral("Height:")), QStringLiteral("\t\t<td width=\"15%\" class=\" tdO1\">Height:</td>"));
        const QStringList regels = profiel.split(QStringLiteral("\r\n"));
        const qsizetype h = regels.indexOf(QStringLiteral("\t\t<td width=\"15%\" class=\" tdO1\">Height:</td>"));
        ASSERT_GT(h, 0);
        EXPECT_EQ(regels[h + 1],
                  QStringLiteral("\t\t<td class=\"tdE2\"><p align=left>") + QString::fromUtf8(g.lengte) + QStringLiteral("</p></td>"));
        const qsizetype w = regels.indexOf(QStringLiteral("\t\t<td width=\"15%\" class=\" tdO1\">Last weight:</td>"));
        ASSERT_GT(w, 0);
        EXPECT_EQ(regels[w + 1],
                  QStringLiteral("\t\t<td class=\"tdE2\"><p align=left>") + QString::fromUtf8(g.gewicht) + QStringLiteral("</p></td>"));
    }
}

// The profile table and a day's summary row and page over the table of
// stored measures, in every unit system: a weight or a height without a
// figure writes neither its figure nor its unit word, and no box.
TEST_F(Rapporten, EveryStoredMeasureReadsByOneRuleInTheReport)
{
    const char* eenheid[] = {"Kg ", "Lbs", "Stones"};
    const char* tachtig[] = {"80.00", "176.37", "12.60"};
    const QString cel = QStringLiteral("\t\t<td class=\"tdE2\"><p align=left>%1</p></td>");
    test::ScriptedMeldingen meldingen;
    meldingen.antwoordAltijd(platform::Antwoord::Ok);
    for (const test::Maatgeval& g : test::Maattabel()) {
        SCOPED_TRACE(g.Naam());
        const int s = g.systeem;
        Settings[SettingsLid::Maatsysteem] = g.Systeem();
        Profiel[ProfielLid::WeightKG] = g.gewicht;
        Profiel[ProfielLid::HeightMeter] = g.lengte;
        const QStringList regels = H::Maak_Profiel_Tabel(1).split(QStringLiteral("\r\n"));
        const qsizetype h = regels.indexOf(QStringLiteral("\t\t<td width=\"15%\" class=\" tdO1\">Height:</td>"));
        const qsizetype w = regels.indexOf(QStringLiteral("\t\t<td width=\"15%\" class=\" tdO1\">Last weight:</td>"));
        ASSERT_GT(h, 0);
        ASSERT_GT(w, 0);
        const QString lengte = !g.Met_Lengte() ? QString()
                               : s == 0        ? QStringLiteral("1.80 Meter")
                                               : QStringLiteral("5'11'' (Feet, inch)");
        EXPECT_EQ(regels[h + 1], cel.arg(lengte));
        EXPECT_EQ(regels[w + 1], cel.arg(g.Met_Gewicht() ? g.Gewichtsfiguur() + u' ' + eenheid[s] : QString()));

        test::Dagrecord dag = test::Dag_Twee();
        dag[2] = test::Details(g.gewicht, QStringLiteral("12-03-07"), QStringLiteral("Monday"));
        const QString figuur = !g.Met_Gewicht() ? QString() : g.gewicht == u"0" ? QStringLiteral("0.00") : tachtig[s];
        const QString woord = g.Met_Gewicht() ? QString::fromLatin1(eenheid[s]) : QString();
        EXPECT_TRUE(Overzicht(dag).contains("\t\t<td class=\"tdO1\">" + figuur + u' ' + woord + "</td>\r\n"));
        EXPECT_TRUE(Pagina(dag).contains("<b>" + figuur + "</b> " + woord + "</p>"));
    }
    // A weight within a single whose pounds are not: none in pounds or stones
    // either, and no box of the conversion.
    for (const char* systeem : {"1", "2"}) {
        Settings[SettingsLid::Maatsysteem] = QString::fromLatin1(systeem);
        test::Dagrecord dag = test::Dag_Twee();
        dag[2] = test::Details(QStringLiteral("2e38"), QStringLiteral("12-03-07"), QStringLiteral("Monday"));
        EXPECT_TRUE(Overzicht(dag).contains(QStringLiteral("\t\t<td class=\"tdO1\"> </td>\r\n"))) << systeem;
    }
    EXPECT_TRUE(meldingen.boxen().empty());
}

// The XML document is read by other programs: a day's weight without a
// figure writes as an empty one does, the day is kept whole, and no box.
TEST_F(Rapporten, AStoredWeightWithoutAFigureWritesInTheXmlAsAnEmptyOne)
{
    test::ScriptedMeldingen meldingen;
    meldingen.antwoordAltijd(platform::Antwoord::Ok);
    for (const char* gewicht : test::Tabelgewichten) {
        SCOPED_TRACE(gewicht);
        test::Dagrecord dag = test::Dag_Twee();
        dag[2] = test::Details(QString::fromLatin1(gewicht), QStringLiteral("12-03-07"), QStringLiteral("Monday"));
        const QString xml = Declarations_Export_XML::Maak_XML_Dag(dag[2], dag[3], dag[4], dag[5], dag[1], 0);
        const QString maten = QString::fromLatin1(gewicht) == u"80" ? QStringLiteral("<KG>80.00</KG>\r\n<LBS>176.37</LBS>")
                                                                    : QStringLiteral("<KG>.00</KG>\r\n<LBS>.00</LBS>");
        EXPECT_TRUE(xml.startsWith(QStringLiteral("<Day>\r\n<Date>12-03-07</Date>\r\n") + maten)) << xml.left(120).toStdString();
        EXPECT_TRUE(xml.contains(QStringLiteral("</Day>")));
    }
    EXPECT_TRUE(meldingen.boxen().empty());
}

TEST_F(Rapporten, FoodWeightsInGramsOuncesOrLeftOut)
{
    // 100 g in the morning and 283.5 g in the evening: 3.5 and 10 ounces.
    test::Dagrecord dag = test::Dag_Twee();
    dag[0] = QStringLiteral("383.5\u00BD0\u00BD0\u00BD0\u00BD0\u00BD0\u00BD0\u00BD0\u00BD76\u00BD");
    dag[3] = test::Lijst({test::Voedsel("Rice", "cup", "100", "0", "0", "0", "0", "0", "0", "0")});
    dag[5] = test::Lijst({test::Voedsel("Pasta", "plate", "283.5", "0", "0", "0", "0", "0", "0", "0")});

    Settings[SettingsLid::Gewichtseenheid] = QStringLiteral("1");
    EXPECT_EQ(Regel(H::Maak_Overzicht_Kop(), QStringLiteral("oz")), QStringLiteral("\t\t<td class=\"tdKop3\">oz </td>"));
    EXPECT_EQ(Regel(Overzicht(dag), QStringLiteral("tdE2\">13")), QStringLiteral("\t\t<td class=\"tdE2\">13.5</td>"));
    const QString pagina = Pagina(dag);
    EXPECT_EQ(Regel(pagina, QStringLiteral("oz:")), QStringLiteral("\t\t<td class=\"tdKop3\">oz:</td>"));
    EXPECT_EQ(Regel(pagina, QStringLiteral("tdOR\">3")), QStringLiteral("\t\t<td class=\"tdOR\">3.5</td>"));
    EXPECT_EQ(Regel(pagina, QStringLiteral("tdAR\">1")), QStringLiteral("\t\t<td class=\"tdAR\">10</td>"));
    EXPECT_EQ(Regel(pagina, QStringLiteral("tdKop5\">1")), QStringLiteral("\t\t<td class=\"tdKop5\">13.5</td>"));

    // Grams: the same cells in whole grams.
    Settings[SettingsLid::Gewichtseenheid] = QStringLiteral("0");
    EXPECT_EQ(Regel(H::Maak_Overzicht_Kop(), QStringLiteral("Gram")), QStringLiteral("\t\t<td class=\"tdKop3\">Gram:</td>"));
    EXPECT_EQ(Regel(Overzicht(dag), QStringLiteral("tdE2\">38")), QStringLiteral("\t\t<td class=\"tdE2\">384</td>"));
    EXPECT_EQ(Regel(Pagina(dag), QStringLiteral("tdAR\">28")), QStringLiteral("\t\t<td class=\"tdAR\">284</td>"));

    // Any other choice leaves the food weight's head and cells out.
    Settings[SettingsLid::Gewichtseenheid] = QStringLiteral("2");
    EXPECT_EQ(H::Maak_Overzicht_Kop().count(QStringLiteral("<td")), 10);
    EXPECT_EQ(Overzicht(dag).count(QStringLiteral("<td")), 10);
    const QString zonder = Pagina(dag);
    EXPECT_EQ(zonder.count(QStringLiteral("tdKop3")), 10);
    EXPECT_EQ(zonder.count(QStringLiteral("tdOR")), 7);
    EXPECT_EQ(zonder.count(QStringLiteral("tdKop5")), 7);
}

TEST_F(Rapporten, NumbersShowTheLocalesSeparatorWhileLinksKeepTheStoredText)
{
    platform::systeem().decimaalTeken = [] { return QStringLiteral(","); };
    Settings[SettingsLid::Maatsysteem] = QStringLiteral("1");
    const QString regel = Overzicht(test::Dag_Een());
    EXPECT_TRUE(regel.contains(QStringLiteral("<a href=\"#14-03-0775.5\">03-14-07</a>")));
    EXPECT_TRUE(regel.contains(QStringLiteral("<td class=\"tdO1\">166,45 Lbs</td>")));
    EXPECT_TRUE(regel.contains(QStringLiteral("<td class=\"tdE2\">1,250</td>")));
    const QString pagina = Pagina(test::Dag_Een());
    EXPECT_TRUE(pagina.contains(QStringLiteral("<a name=\"14-03-0775.5\">")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("<b>166,45</b> Lbs")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("<td class=\"tdKop5\">0,986</td>")));
    test::Dagrecord dag = test::Dag_Een();
    const QString xml = Declarations_Export_XML::Maak_XML_Dag(dag[2], dag[3], dag[4], dag[5], dag[1], 0);
    EXPECT_TRUE(xml.contains(QStringLiteral("<KG>75,50</KG>\r\n<LBS>166,45</LBS>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<FatU>0,6</FatU>")));
}

// ---- Bars -------------------------------------------------------------

TEST_F(Rapporten, BarHeightsRoundHalvesToEven)
{
    struct Geval {
        int soort;
        const char* gewicht;
        const char* totalen;
        const char* hoogte;
        const char* kleur;
    };
    const Geval gevallen[] = {
        {1, "70", "0\u00BD0\u00BD2000\u00BD0\u00BD0\u00BD0\u00BD0\u00BD0\u00BD", "36", "#ABD9AD"},
        {2, "70", "0\u00BD0\u00BD0\u00BD82,5\u00BD0\u00BD0\u00BD0\u00BD0\u00BD", "41", "#E8A2A2"},
        {0, "74.5", "", "74", "#6887B6"},
        {0, "75,5", "", "76", "#6887B6"},
        {5, "70", "0\u00BD0\u00BD0\u00BD0\u00BD0\u00BD120\u00BD0\u00BD0\u00BD", "15", "#FF7C3B"},
        {4, "70", "", "0", "#FFD695"}, // an empty totals text draws nothing
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.hoogte);
        QString totalen = QString::fromUtf8(g.totalen);
        QString details = test::Details(QString::fromLatin1(g.gewicht), QStringLiteral("12-03-07"), QStringLiteral("Monday"));
        EXPECT_EQ(H::Maak_Grafiek_Staaf(totalen, details, static_cast<float>(g.soort)),
                  QStringLiteral("\t\t<td><table border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr><td class=\"tdG1\" "
                                 "bgcolor=\"%1\"><table border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr><td width=\"5\" "
                                 "height=\"%2\"></td></tr></table></td></tr></table></td>\r\n")
                      .arg(QLatin1String(g.kleur), QLatin1String(g.hoogte)));
    }
}

// ---- Day pages --------------------------------------------------------

TEST_F(Rapporten, EqualEntriesFoldPerMealWithTheirMealsColours)
{
    test::Dagrecord dag = test::Dag_Een();
    const QString pagina = H::Maak_Dagpagina(dag[2], dag[3], dag[4], dag[5], dag[1], 1);
    // Two apples in the morning, one in the evening: two rows.
    EXPECT_TRUE(pagina.contains(QStringLiteral("\t\t<td class=\"tdOL\">Apple</td>\r\n\t\t<td class=\"tdOL\">2x</td>\r\n"
                                               "\t\t<td class=\"tdOL\">piece</td>\r\n\t\t<td class=\"tdOR\">240</td>\r\n"
                                               "\t\t<td class=\"tdOR\">500</td>\r\n")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("\t\t<td class=\"tdAL\">Apple</td>\r\n\t\t<td class=\"tdAL\">1x</td>\r\n")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("\t\t<td class=\"tdML\">Tomato soup</td>\r\n\t\t<td class=\"tdML\">1x</td>")));
    // A name keeps its comma on the page people read, and its numbers read
    // the comma as a decimal point; the caller's text is rewritten with ".".
    // The DTA page, read by other programs, writes the comma as ".".
    EXPECT_TRUE(pagina.contains(QStringLiteral("<td class=\"tdOL\">Bread, brown</td>")));
    EXPECT_FALSE(dag[3].contains(u','));
    test::Dagrecord dta = test::Dag_Een();
    EXPECT_TRUE(D::Maak_Dagpagina(dta[2], dta[3], dta[4], dta[5], dta[1], 1)
                    .contains(QStringLiteral("<td class=\"tdOL\">Bread. brown</td>")));
    // Each row ends without a line end: the next row follows on its line.
    EXPECT_EQ(pagina.count(QStringLiteral("\t</tr>\t<tr>\r\n")), 4);
    // Notes: escaped, each CR a line break of the page.
    EXPECT_TRUE(pagina.contains(QStringLiteral("<td class=\"tdNOT\">Ran 5 km.<br>\nFelt good.</td>")));
    EXPECT_FALSE(Pagina(test::Dag_Een(), 0).contains(QStringLiteral("tdNOT")));
}

TEST_F(Rapporten, ADayWithoutEntriesHasATotalsRowOfZeros)
{
    test::Dagrecord dag = test::Dag_Twee();
    dag[3].clear();
    const QString pagina = Pagina(dag);
    EXPECT_TRUE(pagina.contains(
        QStringLiteral("\t</tr>\r\n\t<tr>\r\n\t\t<td class=\"tdKop4\">Total nutritional values:</td>\r\n"
                       "\t\t<td class=\"tdKop4\"></td>\r\n\t\t<td class=\"tdKop4\"></td>\r\n"
                       "\t\t<td class=\"tdKop5\">0</td>\r\n\t\t<td class=\"tdKop5\">0</td>\r\n\t\t<td class=\"tdKop5\">0</td>\r\n"
                       "\t\t<td class=\"tdKop5\">0</td>\r\n\t\t<td class=\"tdKop5\">0</td>\r\n\t\t<td class=\"tdKop5\">0</td>\r\n"
                       "\t\t<td class=\"tdKop5\">0.000</td>\r\n\t\t<td class=\"tdKop5\">0</td>\r\n\t</tr>\r\n</table>\r\n")));
    // Notes asked for but empty: the notes table with an empty cell.
    EXPECT_TRUE(pagina.endsWith(QStringLiteral("<td class=\"tdNOT\"></td>\r\n\t</tr>\r\n\t</table>\r\n<br>\r\n")));
}

TEST_F(Rapporten, AValueBeyondRangeInARowIsLeftOutSilently)
{
    test::Dagrecord dag = test::Dag_Twee();
    dag[3] = test::Lijst({test::Voedsel("Huge", "x", "1", "1e39", "1", "1", "1", "1", "1", "1")});
    const QString pagina = Pagina(dag); // no message box
    EXPECT_EQ(pagina.count(QStringLiteral("tdOR")), 7);
    EXPECT_TRUE(pagina.endsWith(QStringLiteral("<br>\r\n")));
}

// ---- The DTA page -------------------------------------------------------

TEST_F(Rapporten, DtaIsTheHtmlBodyWithWiderTables)
{
    for (bool grafieken : {true, false}) {
        SCOPED_TRACE(grafieken);
        const auto maak = [&](rapport::Soort soort) {
            std::vector<rapport::Gekozen_Dag> dagen;
            for (const test::Dagrecord& d : {test::Dag_Een(), test::Dag_Twee()})
                dagen.push_back({QStringList(d.begin(), d.end()), Maak_Datum(d[2].split(Item_Einde).value(9))});
            return rapport::Maak_Rapport(soort, dagen, true, grafieken, QStringLiteral("Runner"));
        };
        const QString html = maak(rapport::Soort::Html);
        const QString dta = maak(rapport::Soort::Dta);
        // Without head, title and profile tables (up to their "<br>") and footer.
        const qsizetype begin = html.indexOf(QStringLiteral("</table>\r\n<br>\r\n")) + 16;
        const qsizetype eind = html.indexOf(QStringLiteral("<table width=\"650\" cellspacing=\"0\" cellpadding=\"0\" bgcolor"));
        ASSERT_GT(eind, begin);
        // The names and units of the day pages keep their commas in HTML only.
        EXPECT_EQ(dta, html.mid(begin, eind - begin)
                           .replace(QStringLiteral("width=\"650\""), QStringLiteral("width=\"750\""))
                           .replace(QStringLiteral("Bread, brown"), QStringLiteral("Bread. brown")));
        EXPECT_TRUE(dta.startsWith(QStringLiteral("<table width=\"750\" cellspacing=\"1\"")));
        EXPECT_EQ(dta.contains(QStringLiteral("tdG1")), grafieken);
    }
}

// ---- Escaping ---------------------------------------------------------

TEST_F(Rapporten, HostileTextsAreEscapedInHtmlAndDta)
{
    test::ScriptedMeldingen meldingen; // the date that is no date is reported
    meldingen.antwoordAltijd(platform::Antwoord::Ok);
    Profiel[ProfielLid::Name] = QStringLiteral("<script>alert(\"x\")</script> & co");
    Taal_Core[98] = QStringLiteral("javascript:alert(1)");
    test::Dagrecord dag = test::Dag_Twee();
    dag[1] = QStringLiteral("a<b>\r\nc & d");
    dag[2] = test::Details(QStringLiteral("80"), QStringLiteral("12-03-07\"><script>"), QStringLiteral("<i>Monday</i>"));
    dag[3] = test::Lijst({test::Voedsel("<b>Cake & \"Cream\"</b>", "<u>", "1", "1", "1", "1", "1", "1", "1", "1")});

    QString html = H::Maak_Kop(QStringLiteral("a"), QStringLiteral("b"), 1, QStringLiteral("<img src=x>")) + H::Maak_Profiel_Tabel(1);
    {
        test::Dagrecord d = dag;
        html += Overzicht(d) + Pagina(d) + H::Maak_Voet();
    }
    test::Dagrecord d = dag;
    const QString dta = D::Maak_Overzicht_Regel(d[0], d[2], 1) + D::Maak_Dagpagina(d[2], d[3], d[4], d[5], d[1], 1);

    for (const QString& tekst : {html, dta}) {
        EXPECT_FALSE(tekst.contains(QStringLiteral("<script"))) << tekst.toStdString();
        EXPECT_FALSE(tekst.contains(QStringLiteral("<b>Cake")));
        EXPECT_FALSE(tekst.contains(QStringLiteral("<i>Monday")));
        EXPECT_TRUE(tekst.contains(QStringLiteral("<td class=\"tdOL\">&lt;b&gt;Cake &amp; \"Cream\"&lt;/b&gt;</td>")));
        EXPECT_TRUE(tekst.contains(QStringLiteral("<td class=\"tdOL\">&lt;u&gt;</td>")));
        EXPECT_TRUE(tekst.contains(QStringLiteral("<a href=\"#12-03-07&quot;&gt;&lt;script&gt;80\">")));
        EXPECT_TRUE(tekst.contains(QStringLiteral("<a name=\"12-03-07&quot;&gt;&lt;script&gt;80\">")));
        EXPECT_TRUE(tekst.contains(QStringLiteral("<td class=\"tdNOT\">a&lt;b&gt;<br>\nc &amp; d</td>")));
    }
    EXPECT_TRUE(html.contains(QStringLiteral("<title>Dorvane FOOD summary of &lt;img src=x&gt; (1 days, starting a till b)</title>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<p align=left>&lt;script&gt;alert(\"x\")&lt;/script&gt; &amp; co</p>")));
    // A link of the footer only ever goes to a web address.
    EXPECT_FALSE(html.contains(QStringLiteral("javascript")));
    EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"\" target= \"new\">Dorvane FOOD</a>")));
}

// ---- XML --------------------------------------------------------------

// The text of every element of a document, by path ("File/Day/FoodItems/..."),
// in document order.
std::multimap<QString, QString> Lees_Xml(const QString& tekst, QString* fout)
{
    std::multimap<QString, QString> uit;
    QXmlStreamReader lezer(tekst);
    QStringList pad;
    while (!lezer.atEnd()) {
        lezer.readNext();
        if (lezer.isStartElement()) {
            pad.append(lezer.name().toString());
        } else if (lezer.isEndElement()) {
            pad.removeLast();
        } else if (lezer.isCharacters() && !lezer.isWhitespace()) {
            uit.emplace(pad.join(u'/'), lezer.text().toString());
        }
    }
    if (lezer.hasError()) *fout = lezer.errorString();
    return uit;
}

QString Een(const std::multimap<QString, QString>& m, const QString& pad)
{
    const auto [van, tot] = m.equal_range(pad);
    if (van == tot) return QString();
    if (std::next(van) != tot) return QStringLiteral("(several)");
    return van->second;
}

TEST_F(Rapporten, XmlReadsBackWithEveryValueEscapedInPlainAscii)
{
    Profiel[ProfielLid::Name] = QStringLiteral("Zo\u00EB <\u00DCnal> & \"Co\"\x01");
    Profiel[ProfielLid::Notes] = QStringLiteral("Ate (too) much \u20AC5 cake");
    test::Dagrecord dag = test::Dag_Een();
    dag[3] = test::Lijst({test::Appel(), test::Appel(), test::Voedsel("Fish & <chips>, large", "plate", "300", "3000",
                                                                      "720", "30", "20", "10", "60", "0.0015")});
    const QString tekst = X::Maak_XML_Kop(QStringLiteral("14-03-07"), QStringLiteral("14-03-07"), 1,
                                          QStringLiteral("J\u00F6rg & Co"))
                          + X::Maak_XML_Gebruiker() + X::Maak_XML_Dag(dag[2], dag[3], dag[4], dag[5], dag[1], 1)
                          + X::Maak_XML_Voet();

    for (QChar c : tekst) ASSERT_LT(c.unicode(), 0x80) << "not plain ASCII";
    EXPECT_TRUE(tekst.startsWith(QStringLiteral("<?xml version=\"1.0\"?>\r\n<?xml-stylesheet type='text/xsl'?>\r\n<File>\r\n")));
    EXPECT_TRUE(tekst.endsWith(QStringLiteral("</Day>\r\n</File>\r\n")));

    QString fout;
    const auto xml = Lees_Xml(tekst, &fout);
    ASSERT_TRUE(fout.isEmpty()) << fout.toStdString();
    // The head is escaped only; the user and day blocks lose the characters
    // of the filter first ("ë" becomes "e", "&", "(", ")" and "€" go).
    EXPECT_EQ(Een(xml, "File/Details/Username"), QStringLiteral("J\u00F6rg & Co"));
    EXPECT_EQ(Een(xml, "File/Details/Days"), QStringLiteral("1"));
    EXPECT_EQ(Een(xml, "File/UserDetails/Name"), QStringLiteral("Zoe <\u00DCnal>  \"Co\""));
    EXPECT_EQ(Een(xml, "File/UserDetails/Notes"), QStringLiteral("Ate too much 5 cake"));
    EXPECT_EQ(Een(xml, "File/UserDetails/CRCUserID"), CRC32_Hex(Profiel[ProfielLid::Name] + QStringLiteral("1.80R-17")));
    EXPECT_EQ(Een(xml, "File/Day/Date"), QStringLiteral("14-03-07"));
    EXPECT_EQ(Een(xml, "File/Day/KG"), QStringLiteral("75.50"));
    EXPECT_EQ(Een(xml, "File/Day/LBS"), QStringLiteral("166.45"));
    EXPECT_EQ(Een(xml, "File/Day/Notes"), QStringLiteral("Ran 5 km.\nFelt good."));

    // Food items: morning apples folded (X 2, DB kept), the fish, the soup,
    // the evening apple apart.
    const auto lijst = [&](const char* pad) {
        QStringList w;
        const auto [van, tot] = xml.equal_range(QString::fromLatin1(pad));
        for (auto i = van; i != tot; ++i) w.append(i->second);
        return w;
    };
    EXPECT_EQ(lijst("File/Day/FoodItems/FoodItem/Product"),
              (QStringList{"Apple", "Fish  <chips>. large", "Tomato soup", "Apple"}));
    EXPECT_EQ(lijst("File/Day/FoodItems/FoodItem/DB"), (QStringList{"Fruit.dat", "Fruit.dat"}));
    EXPECT_EQ(lijst("File/Day/FoodItems/FoodItem/POD"), (QStringList{"0", "0", "1", "2"}));
    EXPECT_EQ(lijst("File/Day/FoodItems/FoodItem/X"), (QStringList{"2", "1", "1", "1"}));
    EXPECT_EQ(lijst("File/Day/FoodItems/FoodItem/Kcal"), (QStringList{"120", "720", "100", "60"}));
    EXPECT_EQ(lijst("File/Day/FoodItems/FoodItem/FatU"), (QStringList{"0.6", "20", "2", "0.3"}));
    // Sodium of an item unrounded, of the totals to two decimals.
    EXPECT_EQ(lijst("File/Day/FoodItems/FoodItem/Sodium"), (QStringList{"0.004", "0.0015", "0.8", "0.002"}));
    EXPECT_EQ(Een(xml, "File/Day/Totals/Sodium"), QStringLiteral("0.81"));
    EXPECT_EQ(Een(xml, "File/Day/Totals/Kcal"), QStringLiteral("1000"));
    EXPECT_EQ(Een(xml, "File/Day/Totals/FatU"), QStringLiteral("23"));
}

TEST_F(Rapporten, XmlDayWithoutEntriesOrNotes)
{
    test::Dagrecord dag = test::Dag_Twee();
    dag[3].clear();
    const QString tekst = X::Maak_XML_Dag(dag[2], dag[3], dag[4], dag[5], dag[1], 0);
    EXPECT_TRUE(tekst.contains(QStringLiteral("<FoodItems>\r\n</FoodItems>\r\n<Totals>\r\n<Gram>0</Gram>\r\n<Kj>0</Kj>\r\n"
                                              "<Kcal>0</Kcal>\r\n<FatU>0</FatU>\r\n<FatS>0</FatS>\r\n<Protein>0</Protein>\r\n"
                                              "<Sodium>0</Sodium>\r\n<Carbs>0</Carbs>\r\n</Totals>\r\n</Day>\r\n")));
    EXPECT_FALSE(tekst.contains(QStringLiteral("<Notes>")));
}

// ---- Error reports ----------------------------------------------------

TEST_F(Rapporten, ABuilderThatFailsReportsItsWritersCodeAndGivesNothing)
{
    struct Geval {
        QString (*staaf)(QString&, QString&, float);
        const char* code;
    };
    const Geval gevallen[] = {{H::Maak_Grafiek_Staaf, "#FF6-5"}, {D::Maak_Grafiek_Staaf, "#FF5-4"}};
    for (const Geval& g : gevallen) {
        test::ScriptedMeldingen meldingen;
        meldingen.verwacht();
        QString totalen = QStringLiteral("0\u00BD0\u00BD1e300\u00BD");
        QString details = test::Details(QStringLiteral("70"), QStringLiteral("12-03-07"), QStringLiteral("Monday"));
        EXPECT_EQ(g.staaf(totalen, details, 0), QString());
        ASSERT_EQ(meldingen.boxen().size(), 1u);
        EXPECT_TRUE(meldingen.boxen()[0].tekst.endsWith(QStringLiteral("Tessvik CODE:") + QLatin1String(g.code)))
            << meldingen.boxen()[0].tekst.toStdString();
    }
}

// ---- Written as it is made ---------------------------------------------

// The days of a report as the export dialog keeps them while it writes:
// their totals and details, and their dates.
std::vector<rapport::Rapportdag> Koppen(const std::vector<test::Dagrecord>& dagen)
{
    std::vector<rapport::Rapportdag> koppen;
    for (const test::Dagrecord& d : dagen) koppen.push_back({d[0], d[2], Maak_Datum(d[2].split(Item_Einde).value(9))});
    return koppen;
}

// Every report hands its text on a builder's piece at a time and asks for a
// day's whole record only when it comes to that day's page, once: what the
// report holds does not grow with the days' meals and notes. The pieces
// joined are the report made whole.
TEST_F(Rapporten, AReportIsHandedOnAsItIsMadeReadingEachDayForItsPageOnly)
{
    std::vector<test::Dagrecord> dagen;
    for (int i = 0; i < 4; ++i) dagen.push_back(test::Volle_Dag(QStringLiteral("1%1-03-07").arg(4 - i)));
    for (const rapport::Soort soort : {rapport::Soort::Html, rapport::Soort::Dta, rapport::Soort::Xml}) {
        SCOPED_TRACE(static_cast<int>(soort));
        const QString pagina = soort == rapport::Soort::Xml ? QStringLiteral("<Day>")
                                                            : QStringLiteral("class=\"tdKop1\"><p align=left>");
        std::vector<rapport::Rapportdag> koppen = Koppen(dagen);
        QString tekst;
        QStringList gelezen;
        rapport::Maak_Rapport(
            soort, koppen,
            [&](std::size_t i) {
                // Every page before this day's has been handed on.
                gelezen.append(QString::number(i));
                EXPECT_EQ(tekst.count(pagina), static_cast<qsizetype>(i));
                return QStringList(dagen[i].begin(), dagen[i].end());
            },
            true, true, QStringLiteral("Runner"),
            [&](const QString& stuk) {
                // No piece holds more than one day page.
                EXPECT_LT(stuk.size(), 200000);
                tekst += stuk;
            });
        EXPECT_EQ(gelezen, (QStringList{"0", "1", "2", "3"}));
        EXPECT_EQ(tekst.count(pagina), 4);
        std::vector<rapport::Gekozen_Dag> geheel;
        for (const test::Dagrecord& d : dagen)
            geheel.push_back({QStringList(d.begin(), d.end()), Maak_Datum(d[2].split(Item_Einde).value(9))});
        EXPECT_EQ(tekst, rapport::Maak_Rapport(soort, geheel, true, true, QStringLiteral("Runner")));
        EXPECT_GT(tekst.size(), 4 * 40000);
    }
}

// A report's file is whole or not there: written in blocks as it is made, it
// holds every piece in Windows-1252; ended without Vastleggen (an error while
// the report was made) or cut off by a file size limit in the middle, after
// blocks have gone to the disk, it leaves the earlier file byte for byte and
// no temporary file, and a failed write names the file.
TEST_F(Rapporten, AReportFileIsWholeOrTheEarlierFileStays)
{
    const QString pad = QDir::homePath() + QStringLiteral("/Runner (14-03-07 till 12-03-07).xml");
    const QString stuk = QStringLiteral("<Product>Caf\u00E9 \u20AC</Product>\r\n").repeated(1000);
    const qsizetype stukken = 3 * rapport::Rapportbestand::Blok / stuk.size() + 7;
    const QByteArray geheel = platform::naar1252(stuk).repeated(stukken);
    const QByteArray oud("an earlier report");

    enum Einde { Vastgelegd, Afgebroken, Bestandsgrens };
    for (const Einde einde : {Vastgelegd, Afgebroken, Bestandsgrens}) {
        SCOPED_TRACE(einde);
        test::schrijfBytes(pad, oud);
        const QStringList naast = test::Bestanden_Naast(pad);
        try {
            rapport::Rapportbestand bestand(pad);
            std::optional<test::Bestandsgrens> grens;
            if (einde == Bestandsgrens) grens.emplace(rlim_t(geheel.size() / 2));
            for (qsizetype i = 0; i < stukken; ++i) {
                bestand.Schrijf(stuk);
                if (einde == Afgebroken && i == stukken - 2) throw Fout(QStringLiteral("a.dvf: Bad record number"));
            }
            bestand.Vastleggen();
            EXPECT_EQ(einde, Vastgelegd);
        } catch (const Fout& fout) {
            EXPECT_NE(einde, Vastgelegd) << fout.omschrijving().toStdString();
            if (einde == Bestandsgrens) {
                EXPECT_TRUE(fout.omschrijving().startsWith(pad + QStringLiteral(": "))) << fout.omschrijving().toStdString();
            }
        }
        EXPECT_EQ(test::leesBytes(pad), einde == Vastgelegd ? geheel : oud);
        EXPECT_EQ(test::Bestanden_Naast(pad), naast) << "no temporary file is left";
    }
}

// A report of many days reaches its file in blocks while it is made: the
// first block has gone to the file before the last day's page is made, and
// each is a block and less than one more piece, so what the report holds
// does not grow with the days and the file takes a few large writes.
TEST_F(Rapporten, AReportOfManyDaysReachesItsFileInBlocksWhileItIsMade)
{
    const QString pad = QDir::homePath() + QStringLiteral("/Runner.report");
    std::vector<test::Dagrecord> dagen;
    for (int i = 0; i < 60; ++i)
        dagen.push_back(test::Volle_Dag(QDate(2007, 3, 1).addDays(-i).toString(QStringLiteral("dd-MM-yy"))));
    for (const rapport::Soort soort : {rapport::Soort::Html, rapport::Soort::Dta, rapport::Soort::Xml}) {
        SCOPED_TRACE(static_cast<int>(soort));
        std::vector<rapport::Rapportdag> koppen = Koppen(dagen);
        rapport::Rapportbestand bestand(pad);
        QList<qint64> blokken;      // the size of each write, in order
        qint64 gezien = 0;          // the bytes in the file after the last piece
        qsizetype grootste = 0;     // the largest piece handed on
        qsizetype voor_laatste = -1; // the writes before the last day was read
        rapport::Maak_Rapport(
            soort, koppen,
            [&](std::size_t i) {
                if (i + 1 == dagen.size()) voor_laatste = blokken.size();
                return QStringList(dagen[i].begin(), dagen[i].end());
            },
            true, true, QStringLiteral("Runner"),
            [&](const QString& stuk) {
                bestand.Schrijf(stuk);
                grootste = std::max(grootste, stuk.size());
                if (bestand.Geschreven() != gezien) blokken.append(bestand.Geschreven() - gezien);
                gezien = bestand.Geschreven();
            });
        bestand.Vastleggen();
        const qint64 lengte = QFileInfo(pad).size();
        EXPECT_GE(voor_laatste, 1);
        EXPECT_GE(blokken.size(), 2);
        for (qint64 blok : blokken) {
            EXPECT_GE(blok, rapport::Rapportbestand::Blok);
            EXPECT_LT(blok, rapport::Rapportbestand::Blok + grootste);
        }
        // The rest, less than a block, goes when the report is complete.
        EXPECT_GT(lengte - gezien, 0);
        EXPECT_LT(lengte - gezien, rapport::Rapportbestand::Blok);
    }
}

// A day read again for its page is the day the report read first: one
// damaged or changed since (in any member of its record: totals, details,
// a meal line, the notes) ends the report with its name and why. Written
// again as it was, it is the same day.
TEST_F(Rapporten, ADayReadAgainForItsPageIsTheDayReadFirst)
{
    const QString pad = QDir::homePath() + QStringLiteral("/a.dvf");
    const test::Dagrecord dag = test::Dag_Een();
    const QStringList leden(dag.begin(), dag.end());
    const auto anders = [&](int lid, const QString& tekst) {
        return [&, lid, tekst] {
            QStringList nieuw = leden;
            nieuw[lid] = tekst;
            Schrijf_Record(pad, nieuw);
        };
    };
    QString totalen = dag[0];
    totalen.replace(u'2', u'3');
    const QString veranderd = QStringLiteral("Changed while the report was written");
    struct Geval {
        const char* naam;
        std::function<void()> doe;
        QString reden; // "" when the day is given
    };
    const Geval gevallen[] = {
        {"as it was", [] {}, {}},
        {"written again as it was", [&] { Schrijf_Record(pad, leden); }, {}},
        {"other totals", anders(0, totalen), veranderd},
        {"other details",
         anders(2, test::Details(QStringLiteral("75,5"), QStringLiteral("15-03-07"), QStringLiteral("Thursday"))),
         veranderd},
        {"other notes", anders(1, QStringLiteral("Ran 5 km.\r\nFelt tired.")), veranderd},
        {"a meal line other", anders(3, test::Lijst({test::Appel(), test::Brood(), test::Brood()})), veranderd},
        {"a meal line more", anders(5, test::Lijst({test::Appel(), test::Soep()})), veranderd},
        {"a meal line moved to another meal", [&] {
             QStringList nieuw = leden;
             nieuw[4] = test::Lijst({test::Soep(), test::Appel()});
             nieuw[5] = QString();
             Schrijf_Record(pad, nieuw);
         }, veranderd},
        {"cut short", [&] { ASSERT_TRUE(QFile::resize(pad, QFileInfo(pad).size() - 3)); },
         QStringLiteral("Input past end of file")},
        {"gone", [&] { QFile::remove(pad); }, QStringLiteral("File not found")},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Schrijf_Record(pad, leden);
        const rapport::Eerste_Lezing lezing = rapport::Lees_Gekozen_Dagen({{pad, QStringLiteral("a.dvf"), "14-03-07"}});
        ASSERT_EQ(lezing.bestanden.size(), 1u);
        g.doe();
        if (g.reden.isEmpty()) {
            EXPECT_EQ(rapport::Lees_Dag_Opnieuw(lezing.bestanden[0]), Lees_Record(pad, Dag_Leden).leden);
            continue;
        }
        try {
            rapport::Lees_Dag_Opnieuw(lezing.bestanden[0]);
            ADD_FAILURE() << "the day was given";
        } catch (const Fout& fout) {
            EXPECT_EQ(fout.omschrijving(), QStringLiteral("a.dvf: ") + g.reden);
        }
    }
}

// A day is judged once, as it is first read: one whose stored totals or
// body weight, or whose meal lines (as opening the day sums them), hold a
// number the totals cannot sum is left out and named with why, and nothing
// is shown; a day at the bound of a drop, or with text where a number
// belongs (read as 0), is given with its totals and details.
TEST_F(Rapporten, ADayWhoseNumbersCannotBeShownIsLeftOutAtItsFirstReading)
{
    const QString pad = QDir::homePath() + QStringLiteral("/x.dvf");
    const auto totalen = [](const QString& kcal, const QString& gewicht = QStringLiteral("75,5")) {
        return QStringLiteral("775\u00BD2340\u00BD") + kcal + QStringLiteral("\u00BD40,5\u00BD8\u00BD95\u00BD30\u00BD1,25\u00BD")
               + gewicht + QStringLiteral("\u00BD");
    };
    const auto regel = [](const QString& kj, const QString& natrium = QStringLiteral("0.2")) {
        return test::Voedsel("Odd", "piece", "10", kj, "1", "1", "1", "1", "1", natrium);
    };
    struct Geval {
        const char* naam;
        std::function<void(test::Dagrecord&)> maak;
        bool getoond;
    };
    const Geval gevallen[] = {
        {"as saved", [](test::Dagrecord&) {}, true},
        {"totals and a line of 1e300, as an earlier build left them", [&](test::Dagrecord& d) {
             d[0] = QStringLiteral("1e300\u00BD").repeated(8) + QStringLiteral("75,5\u00BD");
             d[3] = test::Lijst({regel(QStringLiteral("1e300"))});
         }, false},
        {"a total written inf", [&](test::Dagrecord& d) { d[0] = totalen(QStringLiteral("inf")); }, false},
        {"a total past single precision", [&](test::Dagrecord& d) { d[0] = totalen(QStringLiteral("-1e39")); }, false},
        {"a total within single precision", [&](test::Dagrecord& d) { d[0] = totalen(QStringLiteral("3e38")); }, true},
        {"the totals' copy of the weight, which no report shows",
         [&](test::Dagrecord& d) { d[0] = totalen(QStringLiteral("561"), QStringLiteral("1e300")); }, true},
        {"a body weight of 1e300", [&](test::Dagrecord& d) {
             d[2] = test::Details(QStringLiteral("1e300"), QStringLiteral("14-03-07"), QStringLiteral("Wednesday"));
         }, false},
        {"a meal line written nan", [&](test::Dagrecord& d) { d[4] = test::Lijst({test::Soep(), regel("nan")}); }, false},
        {"a meal line's sodium of 1e300",
         [&](test::Dagrecord& d) { d[5] = test::Lijst({regel("1", QStringLiteral("1e300"))}); }, false},
        {"two meals that overflow together", [&](test::Dagrecord& d) {
             d[3] = test::Lijst({regel(QStringLiteral("3e38"))});
             d[5] = test::Lijst({regel(QStringLiteral("3e38"))});
         }, false},
        {"a meal line at the bound of a drop", [&](test::Dagrecord& d) { d[3] = test::Lijst({regel("1e10"), regel("-1e10")}); }, true},
        {"text where a number belongs", [&](test::Dagrecord& d) { d[3] = test::Lijst({regel("abc")}); }, true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        test::Dagrecord dag = test::Dag_Een();
        g.maak(dag);
        Schrijf_Record(pad, QStringList(dag.begin(), dag.end()));
        const rapport::Eerste_Lezing lezing = rapport::Lees_Gekozen_Dagen({{pad, QStringLiteral("x.dvf"), "14-03-07"}});
        if (g.getoond) {
            EXPECT_TRUE(lezing.weggelaten.empty());
            ASSERT_EQ(lezing.dagen.size(), 1u);
            EXPECT_EQ(lezing.dagen[0].trenddata, dag[0]);
            EXPECT_EQ(lezing.dagen[0].daggegevens, dag[2]);
            EXPECT_EQ(lezing.dagen[0].datum, QStringLiteral("14-03-07"));
            ASSERT_EQ(lezing.bestanden.size(), 1u);
            EXPECT_EQ(lezing.bestanden[0].naam, QStringLiteral("x.dvf"));
        } else {
            EXPECT_EQ(lezing.weggelaten, (Beschadigde_Dagen{{QStringLiteral("x.dvf"), QStringLiteral("Overflow")}}));
            EXPECT_TRUE(lezing.dagen.empty());
            EXPECT_TRUE(lezing.bestanden.empty());
        }
    }
}

// ---- The day list's order -------------------------------------------------

// The export's own exchange: for every i, for every j other than i, the rows
// change places when the key at i is greater than the key at j.
std::vector<qsizetype> Uitwisseling_Nieuwste_Eerst(std::vector<double> k)
{
    std::vector<qsizetype> rij(k.size());
    for (std::size_t i = 0; i < rij.size(); ++i) rij[i] = static_cast<qsizetype>(i);
    for (std::size_t i = 0; i < k.size(); ++i)
        for (std::size_t j = 0; j < k.size(); ++j)
            if (j != i && k[i] > k[j]) {
                std::swap(k[i], k[j]);
                std::swap(rij[i], rij[j]);
            }
    return rij;
}

TEST(Dagvolgorde, NewestFirstWithSameDatesAsTheExchangeLeavesThem)
{
    EXPECT_EQ(rapport::Nieuwste_Eerst({70312, 70314, 70313}), (std::vector<qsizetype>{1, 2, 0}));
    const std::vector<double> datums{0, 70312, 70313, 70314, 61231, 991231};
    std::mt19937 kans(99);
    for (int ronde = 0; ronde < 1000; ++ronde) {
        const std::size_t n = 1 + kans() % 60;
        const std::size_t verschillend = 1 + kans() % datums.size();
        std::vector<double> k(n);
        for (double& x : k) x = datums[kans() % verschillend];
        ASSERT_EQ(rapport::Nieuwste_Eerst(k), Uitwisseling_Nieuwste_Eerst(k)) << "round " << ronde;
    }
}

} // namespace
} // namespace dv

