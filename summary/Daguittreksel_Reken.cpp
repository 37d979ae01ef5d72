/*
 * Works out the day summary's window layout, bar rows, merged consumption list, top-five pie and
 * BMI scale, and the texts each of them shows, all from the day's figures and the language section
 * that T() gives. Bereken_Indeling clamps the window first, and every panel rectangle follows from
 * the clamped size. Plaats_Behoefte_Balken lays out seven rows at full width. Teken_Balken then
 * resizes those rows' bars to the totals and moves their caps and value boxes after them.
 * Bereken_Top5 sorts the rows, turns the values into cumulative slice bounds and then calls
 * Top5_Teksten. BMI_Band maps an index to one of sixteen bands, which the scale, colour, caption
 * and arrow functions share.
 */
#include "Daguittreksel_Reken.h"

#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Eenheden.h"
#include "core/Fout.h"
#include "core/Getallen.h"
#include "core/Totalen.h"
#include "core/Variabelen.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dv::uittreksel {

namespace {
// The day summary's language section; every text here is an item of it looked up by index.
const TaalSectie& T() { return Taal_Daguittreksel; }

// nearbyint follows the current rounding mode, which by default rounds halves to even: 2.5 gives 2
// and 3.5 gives 4.
int Rond_Even(double waarde) { return static_cast<int>(std::nearbyint(waarde)); }

// Turns a decimal comma into a point, so "22,5" becomes "22.5".
QString Met_Punt(QString tekst) { return tekst.replace(u',', u'.'); }

// The percentage of the recommendation that a value box shows after its
// value: the first five characters of its general form, or nothing where
// those cannot show it (beyond single precision, not finite, or with more
// than five characters before its decimal separator, whose first five would
// read as another number), as a row whose bars cannot be measured shows none.
QString Procent(float used, float rec)
{
    // Worked in double: used 1500 against rec 2000 gives 75. A rec of 0 gives an infinity or NaN,
    // which the next line turns away.
    const double procent = static_cast<double>(used) / rec * 100;
    // Algemeen takes a float, so a value that is not finite or is past float's range gives no
    // percentage rather than an overflowed one.
    if (!Is_Eindig(procent) || std::fabs(procent) > std::numeric_limits<float>::max()) return {};
    const QString tekst = Algemeen(static_cast<float>(procent));
    qsizetype heel = 0;
    while (heel < tekst.size() && (tekst[heel].isDigit() || tekst[heel] == u'-')) ++heel;
    // heel counts the leading digits and minus signs. "123456.7" has six of them and shows
    // nothing, while "33.333332" is cut to "33.33" and shows as " 33.33%".
    if (heel > 5) return {};
    return u' ' + tekst.left(5) + u'%';
}

// The unit of a used amount whose percentage is left out: its text ends
// where the percentage would follow ("Kj," becomes "Kj").
QString Zonder_Procent(const QString& eenheid)
{
    QStringView e(eenheid);
    while (!e.isEmpty() && e.back().isSpace()) e.chop(1);
    // A unit without a trailing comma comes back exactly as given, trailing blanks included; "Kj,
    // " loses its blank, its comma and the blanks before it.
    if (!e.endsWith(u',')) return eenheid;
    e.chop(1);
    while (!e.isEmpty() && e.back().isSpace()) e.chop(1);
    return e.toString();
}
} // namespace

// ---- The window ------------------------------------------------------------

std::pair<int, int> Begrens_Venster(int breedte, int hoogte, bool klein)
{
    // The small layout has a fixed height of 2400 and only its width is clamped: a width of 12000
    // gives 11400.
    if (klein) return {std::clamp(breedte, 7000, 11400), 2400};
    return {std::clamp(breedte, 8500, 11400), std::clamp(hoogte, 4400, 11900)};
}

Indeling Bereken_Indeling(int breedte, int hoogte, bool klein, int legendaBreedte, int statusBreedte, int icoon)
{
    Indeling i;
    // Every rectangle below is derived from the clamped size, not from the requested one.
    std::tie(i.W, i.H) = Begrens_Venster(breedte, hoogte, klein);
    const double W = i.W, H = i.H;
    // The first two status panels take 1500 and 4000; the third gets the rest of the status bar's
    // width.
    i.panelen = {1500, 4000, statusBreedte - 5500};
    // Only the bars panel differs in the small layout: it starts at the top and keeps only 360 of
    // the height for margins.
    i.behoefte = klein ? Vlak{0, 0, W - 120, H - 360} : Vlak{0, 380, W - 120, H - 1000};
    // The shared panel sits 380 down, is 120 narrower and 1000 shorter than the window; the list,
    // the top five and the BMI panel use it unchanged.
    const Vlak paneel{0, 380, W - 120, H - 1000};
    i.uittreksel = paneel;
    // The list is inset 60 on the right and bottom of its panel.
    i.lv = {0, 0, paneel.width - 60, paneel.height - 60};
    i.top5 = paneel;
    i.legenda = {0, 0, static_cast<double>(legendaBreedte), paneel.height};
    // The pie starts 20 right of the legend and takes the rest of the panel's width.
    i.pie = {i.legenda.left + i.legenda.width + 20, 0, paneel.width - i.legenda.width - i.legenda.left - 20,
             paneel.height};
    // The 4000 × 600 message box is centred vertically on the pie, and its left edge is 100 right
    // of where horizontal centring would put it.
    i.leeg = {i.pie.width / 2 - 1900, i.pie.height / 2 - 300, 4000, 600};
    i.bmi = paneel;
    // The layout-switch icon sits in the bars panel's bottom-right corner, 60 in from both edges.
    i.rescale = {i.behoefte.width - icoon - 60, i.behoefte.height - icoon - 60, static_cast<double>(icoon),
                 static_cast<double>(icoon)};
    return i;
}

QString Status_Aanbeveling(float geslacht, float leeftijdsgroep)
{
    QString woord;
    // A gender other than exactly 0 or 1 leaves the word empty.
    if (geslacht == 0) woord = T()[24];
    else if (geslacht == 1) woord = T()[25];
    QString groep;
    const int g = static_cast<int>(leeftijdsgroep);
    // Only a whole group from 0 to 5 uses items 27 to 32 with the gender word. Group 6 uses item
    // 33 alone, and any other group leaves only item 34. For example, gender 1 and group 2 give
    // T[34] T[26] T[25] T[29].
    if (leeftijdsgroep == static_cast<float>(g) && g >= 0 && g <= 5)
        groep = T()[26] + u' ' + woord + u' ' + T()[27 + g];
    else if (leeftijdsgroep == 6)
        groep = u' ' + T()[33];
    return T()[34] + u' ' + groep;
}

QString Status_Top5(float voedingsstof)
{
    // The cast truncates, so 2.7 reads as code 2; a code outside 0 to 6 leaves the name empty.
    const int code = static_cast<int>(voedingsstof);
    const QString naam = code >= 0 && code <= 6 ? T()[35 + code] : QString();
    return T()[42] + u' ' + naam;
}

QString Venstertitel()
{
    return T()[0] + u' ' + DV_data.L_gegevens.value(Daggegevens::Weekdag) + u' ' +
           Maak_Datum(DV_data.L_gegevens.value(Daggegevens::Date));
}

// ---- Recommended against used ----------------------------------------------

Balkindeling Plaats_Behoefte_Balken(int W, int H, bool klein, int kader)
{
    Balkindeling b;
    // A positive kader overrides the value-box width; otherwise it is 1700 small and 2000 large.
    b.A = kader > 0 ? kader : klein ? 1700 : 2000;
    b.B = klein ? 20 : 150;
    // Row height: for a large layout with H 4400 it is 4400 / 14 − 84 = 230.29, which gives 230;
    // for a small one with H 2400 it is 160.
    b.C = klein ? Rond_Even(H / 15.0) : Rond_Even(H / 14.0 - 84);
    b.D = W - 120;
    const double A = b.A, B = b.B, C = b.C, D = b.D;
    const double tekstOnder = klein ? 20 : 25;
    // Each row is a recommended bar with its left and right caps, then a used bar placed 20 higher
    // than the recommended bar's bottom. The next row starts B below the used bar. With B 150 and
    // C 230, row 0's bars start at 150 and 360, and row 1 starts at 740.
    for (int i = 0; i < 7; ++i) {
        Balkrij& r = b.rij[static_cast<std::size_t>(i)];
        const double tn = i == 0 ? B : b.rij[static_cast<std::size_t>(i - 1)].g.onder() + B;
        r.nl = {60, tn, 135, C};
        r.n = {r.nl.rechts(), tn, D, C};
        r.nr = {r.n.rechts(), tn, 135, C};
        // The bar widths here are the full D; Teken_Balken narrows them and moves the right caps
        // and value boxes after them.
        r.nt = {r.nr.rechts() + 20, r.nr.top, A, C - 25};
        const double tg = r.n.onder() - 20;
        r.gl = {60, tg, 135, C};
        r.g = {r.gl.rechts(), tg, D, C};
        r.gr = {r.g.rechts(), tg, 135, C};
        // The used value box is lowered by 20 in the small layout and by 25 otherwise.
        r.gt = {r.gr.rechts() + 20, r.gr.top + tekstOnder, A, C - 25};
        // The first caption sits at 5; later ones sit 150 above their row's recommended bar.
        r.bijschriftY = i == 0 ? 5 : r.n.top - 150;
    }
    return b;
}

Balktaal Daguittreksel_Balktaal()
{
    // Rows 2 to 6 share one unit item for each piece.
    return {&Taal_Daguittreksel, 48, {49, 50, 51, 51, 51, 51, 51}, 52, {49, 50, 51, 51, 51, 51, 51},
            59, {60, 61, 62, 62, 62, 62, 62}, 63};
}

std::array<Balkteksten, 7> Teken_Balken(Balkindeling& indeling, int W, const Voedingsvector& aanbevolen,
                                        const Voedingsvector& gebruikt)
{
    return Teken_Balken(indeling, W, aanbevolen, gebruikt, Daguittreksel_Balktaal());
}

std::array<Balkteksten, 7> Teken_Balken(Balkindeling& indeling, int W, const Voedingsvector& aanbevolen,
                                        const Voedingsvector& gebruikt, const Balktaal& taal)
{
    const TaalSectie& L = *taal.taal;
    // A display pattern per row for the used amount passed to Formatteer; the tooltips use
    // Algemeen instead.
    static const QString Formaat[7] = {QStringLiteral("######"), QStringLiteral("#####"), QStringLiteral("####"),
                                       QStringLiteral("####"),   QStringLiteral("####"),  QStringLiteral("####"),
                                       QStringLiteral("####")};
    std::array<Balkteksten, 7> teksten;
    for (std::size_t i = 0; i < 7; ++i) {
        Balkrij& r = indeling.rij[i];
        const float rec = aanbevolen[i], used = gebruikt[i];
        const float som = rec + used;
        const float ruimte = static_cast<float>(W - 120) - static_cast<float>(r.nt.width);
        // Without a recommendation there is nothing to set the day against.
        const bool meetbaar = rec != 0 && som != 0 && Is_Eindig(som);
        // k makes the two bars together fill the space left of the value box. With W 10000, a box
        // of 2000, rec 2000 and used 1500: k = 7880 / 3500 = 2.2514, giving bars of 4502.9 and
        // 3377.1. A row that cannot be measured gets k 0 and two empty bars.
        const float k = meetbaar ? ruimte / som : 0.0f;
        r.n.width = k * rec;
        r.g.width = k * used;
        // These must follow the width changes, since each cap and box is placed at the right edge
        // of the one before it.
        r.nr.left = r.n.rechts();
        r.gr.left = r.g.rechts();
        r.nt.left = r.nr.rechts();
        r.gt.left = r.gr.rechts();

        const int rij = static_cast<int>(i);
        const QString eenheidN = L[taal.eenheidAanbevolen[i]];
        const QString eenheidG = L[taal.eenheidGebruikt[i]];
        Balkteksten& t = teksten[i];
        t.aanbevolen = L[taal.aanbevolen] + Algemeen(rec) + u' ' + eenheidN;
        t.tipAanbevolen = L[taal.tipAanbevolen + rij] + u' ' + Algemeen(rec) + u' ' + L[taal.tipEenheid[i]];
        QString procent;
        // Procent can still come back empty for a measurable row; in either case the unit then
        // drops its trailing comma.
        if (meetbaar) procent = Procent(used, rec);
        const QString eenheid = procent.isEmpty() ? Zonder_Procent(eenheidG) : eenheidG;
        t.gebruikt = L[taal.gebruikt] + Formatteer(used, Formaat[i]) + u' ' + eenheid + procent;
        // The tooltip shares the box's unit and percentage but shows the amount in Algemeen's form
        // instead of the row pattern.
        t.tipGebruikt = L[taal.tipGebruikt + rij] + u' ' + Algemeen(used) + u' ' + eenheid + procent;
    }
    return teksten;
}

QColor Balkkleur(int rij, bool gebruikt)
{
    static const QColor Aanbevolen[7] = {{171, 171, 249}, {171, 171, 249}, {249, 224, 202}, {241, 108, 108},
                                         {108, 221, 108}, {240, 243, 227}, {249, 237, 141}};
    static const QColor Gebruikt[7] = {{76, 76, 239}, {76, 76, 239},   {239, 172, 127}, {216, 19, 19},
                                       {19, 166, 19}, {214, 221, 180}, {239, 205, 43}};
    // A row out of range takes the colours of row 0 or row 6.
    const int i = std::clamp(rij, 0, 6);
    return gebruikt ? Gebruikt[i] : Aanbevolen[i];
}

// ---- The merged consumption list ------------------------------------------

Samenvoeging Voeg_Samen(const QStringList& ochtend, const QStringList& middag, const QStringList& avond, bool ounces)
{
    // Lines are taken in morning, midday, evening order, which sets the order of first occurrence.
    const QStringList totaal = ochtend + middag + avond;
    Samenvoeging s;
    for (const QString& regel : totaal) {
        // Each line is counted across all three lists at its first sighting, so a line found in
        // the morning and the evening becomes one row with count "2". Later copies are skipped.
        if (s.regels.contains(regel)) continue;
        s.tellers.append(Geheel(totaal.count(regel)));
        s.regels.append(regel);
    }
    static const QString Formaat[7] = {QStringLiteral("#####0"), QStringLiteral("####0"),  QStringLiteral("###0"),
                                       QStringLiteral("###0"),   QStringLiteral("###0"),   QStringLiteral("##0.000"),
                                       QStringLiteral("###0")};
    // Field numbers for the seven nutrient columns, in column order; Formaat gives the pattern of
    // each column, and the sixth column has three decimals.
    static constexpr int Veld[7] = {3, 4, 6, 7, 5, 9, 8};
    for (qsizetype k = 0; k < s.regels.size(); ++k) {
        const QStringList velden = Velden(s.regels[k]);
        const double aantal = Lees_Getal(s.tellers[k]);
        // A number the totals cannot sum (a line of an earlier build, or
        // written by hand) shows nowhere: its cell stays empty.
        const auto waarde = [&](int veld) { return Maaltijdwaarde(velden.value(veld)); };
        QString gewicht;
        if (const std::optional<double> g = waarde(2)) {
            // Weight is the count times field 2. The ounce path converts through text written with
            // a decimal point.
            const double gram = aantal * *g;
            gewicht = ounces ? Gram_Naar_Oz(Met_Punt(Algemeen(gram))) : Formatteer(gram, u"#####");
        }
        // The twelve cells: the 1-based row number, field 0, the count, field 1 and the weight,
        // then the seven nutrients, each multiplied by the count.
        QStringList rij{Geheel(k + 1), velden.value(0), s.tellers[k], velden.value(1), gewicht};
        for (int c = 0; c < 7; ++c) {
            const std::optional<double> w = waarde(Veld[c]);
            rij.append(w ? Formatteer(aantal * *w, Formaat[c]) : QString());
        }
        s.rijen.push_back(rij);
    }
    return s;
}

// ---- Top five -------------------------------------------------------------

int Top5_Kolom(int code) { return std::clamp(code, 0, 6) + 6; }

void Sorteer_Top5(QStringList& waarden, QStringList& namen, const std::function<void(qsizetype)>& voortgang)
{
    // Each a is compared with every b, and a larger value at a is swapped with b, with the names
    // swapped alongside. For [1, 3, 2] the pass at a 1 gives [3, 1, 2] and the pass at a 2 gives
    // [3, 2, 1]. This takes n² comparisons.
    const qsizetype n = waarden.size();
    for (qsizetype a = 0; a < n; ++a) {
        for (qsizetype b = 0; b < n; ++b)
            if (a != b && Lees_Getal(waarden[a]) > Lees_Getal(waarden[b])) {
                waarden.swapItemsAt(a, b);
                namen.swapItemsAt(a, b);
            }
        if (voortgang) voortgang(a);
    }
}

Top5 Bereken_Top5(const std::vector<std::pair<QString, QString>>& rijen, int code)
{
    return Bereken_Top5(rijen, code, {&Taal_Daguittreksel, 83, {75, 76, 90, 90, 90, 90, 90}, 91, 111});
}

Top5 Bereken_Top5(const std::vector<std::pair<QString, QString>>& rijen, int code, const Top5_Taal& taal,
                  const std::function<void(qsizetype)>& voortgang)
{
    // Six shades per nutrient, one per slice; nutrients 0 and 1 share one palette.
    static const QColor Kleuren[7][6] = {
        {{0, 56, 140}, {0, 80, 200}, {5, 105, 255}, {65, 141, 255}, {125, 177, 255}, {185, 213, 255}},
        {{0, 56, 140}, {0, 80, 200}, {5, 105, 255}, {65, 141, 255}, {125, 177, 255}, {185, 213, 255}},
        {{140, 56, 0}, {200, 80, 0}, {255, 105, 5}, {255, 141, 65}, {236, 94, 8}, {255, 213, 185}},
        {{140, 20, 0}, {200, 28, 0}, {215, 31, 1}, {255, 92, 65}, {255, 143, 125}, {255, 195, 185}},
        {{49, 176, 4}, {65, 234, 6}, {102, 250, 50}, {145, 252, 108}, {189, 254, 166}, {233, 255, 225}},
        {{120, 137, 43}, {160, 182, 58}, {186, 205, 95}, {206, 220, 140}, {226, 234, 186}, {245, 248, 232}},
        {{178, 147, 2}, {237, 196, 3}, {255, 218, 45}, {237, 239, 39}, {255, 239, 165}, {255, 250, 225}},
    };
    // The clamp keeps the palette and the language items in range.
    code = std::clamp(code, 0, 6);
    Top5 t;
    t.code = code;
    const qsizetype n = static_cast<qsizetype>(rijen.size());
    t.aantal = n;
    // With fewer than six rows no slices or lists are filled; the texts then become the message,
    // which names the row count.
    if (n < 6) {
        Top5_Teksten(t, taal);
        return t;
    }
    t.genoeg = true;
    float totaal = 0;
    for (const auto& [naam, waarde] : rijen) {
        t.waarden.append(waarde);
        t.namen.append(naam);
        totaal += static_cast<float>(Lees_Getal(waarde));
    }
    Sorteer_Top5(t.waarden, t.namen, voortgang);
    // A value of 1 and more has its share; below 1 it counts as none.
    for (const QString& w : std::as_const(t.waarden)) {
        const double v = Lees_Getal(w);
        // A value of 50 out of a total of 100 gives 49.9995. A total of 0 or less makes every
        // share "0".
        t.percentages.append(v >= 1 && totaal > 0 ? Algemeen(v * 99.999 / totaal) : QStringLiteral("0"));
    }
    std::array<float, 6> grens{};
    for (int k = 0; k < 5; ++k) {
        const float s = static_cast<float>(Lees_Getal(t.percentages[k]));
        // Bounds add up with 0.1 between slices: shares 40, 20, 10, 5 and 5 give 40, 60.1, 70.2,
        // 75.3 and 80.4. The five shares exist because at least six rows got this far.
        grens[static_cast<std::size_t>(k)] = k == 0 ? s : grens[static_cast<std::size_t>(k - 1)] + s + 0.1f;
    }
    // The slices stay within the circle; the remainder then has no room.
    for (float& g : grens) g = std::min(g, 100.0f);
    // The remainder slice always ends at the full circle.
    grens[5] = 100;
    for (int k = 0; k < 6; ++k) {
        Taartpunt& p = t.punten[static_cast<std::size_t>(k)];
        // The first slice starts just past 0 rather than at 0.
        p.van = k == 0 ? 0.0001f : grens[static_cast<std::size_t>(k - 1)];
        p.tot = grens[static_cast<std::size_t>(k)];
        p.kleur = Kleuren[code][k];
    }
    Top5_Teksten(t, taal);
    return t;
}

void Top5_Teksten(Top5& t, const Top5_Taal& taal)
{
    const TaalSectie& L = *taal.taal;
    const int code = std::clamp(t.code, 0, 6);
    t.titel = L[taal.titel + code];
    if (!t.genoeg) {
        const int m = taal.leeg;
        // The message takes five consecutive items starting at leeg, with the row count after its
        // second item; every legend entry shows ": -".
        t.leeg = L[m] + u'\n' + L[m + 1] + u' ' + Geheel(t.aantal) + u' ' + L[m + 2] + u'\n' + L[m + 3] +
                 QStringLiteral("\n\n") + L[m + 4];
        t.legenda.fill(QStringLiteral(": -"));
        return;
    }
    const QString eenheid = u' ' + L[taal.eenheid[static_cast<std::size_t>(code)]];
    // The remainder is what the capped bounds leave: 100 − 80.4 = 19.6 in the example above, and 0
    // when the bounds reach 100.
    const float rest = 100.0f - t.punten[5].van;
    for (int k = 0; k < 5; ++k)
        t.legenda[static_cast<std::size_t>(k)] = t.namen[k].left(30) + QStringLiteral("\n[") +
                                                  Formatteer(Lees_Getal(t.percentages[k]), u"##") +
                                                  QStringLiteral("%, ") + t.waarden[k] + eenheid + u']';
    // A negative rest index uses the built-in name instead of a language item.
    t.legenda[5] = (taal.rest < 0 ? QStringLiteral("Overige consumpties") : L[taal.rest]) + QStringLiteral("\n[") + Formatteer(rest, u"##") + QStringLiteral("% ]");
}

Taartgeometrie Taartpunt_Geometrie(double breedte, double hoogte, float van, float tot)
{
    Taartgeometrie g;
    g.cx = Rond_Even(breedte / 2);
    g.cy = Rond_Even(hoogte / 2);
    // The radius is the smaller half-size less 140, so the pie keeps a margin inside its area.
    g.straal = std::min(g.cx, g.cy) - 140;
    constexpr float Tweepi = 6.2831855f;
    g.startHoek = Tweepi * van / 100;
    // Bounds are percentages of a full turn: 25 gives π/2.
    g.eindHoek = Tweepi * tot / 100;
    return g;
}

// ---- BMI ------------------------------------------------------------------

int BMI_Band(const QString& bmi)
{
    // The index is rounded to hundredths. Above 25.49 is band 0 and below 18.50 is band 15;
    // otherwise 22.00 gives 1 + 349 / 50 = 7, 25.49 gives 1 and 18.50 gives 14.
    const long long honderdsten = std::llround(Lees_Getal(bmi) * 100);
    if (honderdsten > 2549) return 0;
    if (honderdsten < 1850) return 15;
    return 1 + static_cast<int>((2549 - honderdsten) / 50);
}

namespace {

// Runs `vul`, which fills rows of the panel; a stored measure without a
// figure (a Fout, or no value) leaves its rows at the mark for none.
template <class F>
void Vul_Rijen(F&& vul)
{
    // Only a Fout is swallowed, and any other exception passes through. Rows a block has already
    // set stay set.
    try {
        std::forward<F>(vul)();
    } catch (const Fout&) {
    }
}

} // namespace

BMI_Teksten Bereken_BMI_Paneel(const QString& lengte, const QString& gewicht, const QString& maatsysteem)
{
    const QString sep = QStringLiteral(": ");
    const bool metrisch = maatsysteem == u"0";
    // In any other system the weight and ideal rows stay empty optionals.
    const bool imperiaal = maatsysteem == u"1" || maatsysteem == u"2";
    BMI_Teksten t;
    t.lengte = t.lengte_feet = t.bmiscore = BMI_Geen;
    if (metrisch || imperiaal) {
        t.gewicht.emplace().fill(BMI_Geen);
        t.ideaal.emplace().fill(BMI_Geen);
    }
    const auto pond = [&](const QString& x) { return sep + Reken_Kg_Naar_Pond(x) + u' ' + T()[109]; };
    const auto stone = [&](const QString& x) { return sep + Reken_Kg_Naar_Stone(x) + u' ' + T()[110]; };

    // The height rows and the ideal weights, from the height alone: a height
    // that the index (with any weight) or the ideal weights cannot be worked
    // out from (0, beyond a single, its square too large or too small) has
    // none of them.
    bool met_lengte = false;
    Vul_Rijen([&] {
        if (!Lees_Lengte(lengte)) return;
        // The result is discarded; this call only checks that the index can be worked out from
        // this height.
        Reken_BMI(lengte, QStringLiteral("1"));
        const float h = Naar_Enkel(Lees_Getal(lengte));
        // Ideal weights are 18.5 h² and 25 h²: a height of 1.80 gives 59.94 and 81.
        const QString smin = Algemeen(Naar_Enkel(18.5 * h * h));
        const QString smax = Algemeen(Naar_Enkel(25.0 * h * h));
        const QString voet = Reken_Meter_Naar_Voet_Inch(lengte, 0), inch = Reken_Meter_Naar_Voet_Inch(lengte, 1);
        // The kilograms cut to five characters, not rounded.
        const auto kilo = [&](const QString& x) { return sep + x.left(5) + u' ' + T()[98]; };
        std::optional<std::array<QString, 4>> ideaal;
        if (metrisch) ideaal = std::array<QString, 4>{kilo(smin), pond(smin), kilo(smax), pond(smax)};
        else if (imperiaal) ideaal = std::array<QString, 4>{pond(smin), stone(smin), pond(smax), stone(smax)};
        // These rows are set only after every call that can throw, so a failure leaves none of
        // them set; met_lengte then blocks the index.
        t.lengte = sep + Formatteer(h, u"#.00") + u' ' + T()[97];
        t.lengte_feet = sep + voet + u'\'' + inch + QStringLiteral("''") + u' ' + T()[108];
        t.ideaal = ideaal;
        met_lengte = true;
    });

    // The weight rows, from the weight alone.
    Vul_Rijen([&] {
        const std::optional<float> w = Lees_Gewicht(gewicht);
        if (!w) return;
        if (metrisch)
            t.gewicht = std::array<QString, 2>{sep + Formatteer(*w, u"##0.00") + u' ' + T()[98], pond(gewicht)};
        else if (imperiaal)
            t.gewicht = std::array<QString, 2>{pond(gewicht), stone(gewicht)};
    });

    // The index and its band, from both.
    Vul_Rijen([&] {
        // The index needs the height block to have succeeded and the weight to read.
        if (!met_lengte || !Lees_Gewicht(gewicht)) return;
        // The index is written with a decimal point before BMI_Band reads it; the score and the
        // band are set together.
        const QString b = Met_Punt(Reken_BMI(lengte, gewicht));
        const int band = BMI_Band(b);
        t.bmiscore = sep + b;
        t.band = band;
    });
    return t;
}

BMI_Schaal Teken_BMI_Schaal(double W, double H, double pijlbarBreedte)
{
    BMI_Schaal s;
    const float h15 = static_cast<float>(0.15 * H), h05 = static_cast<float>(0.05 * H);
    // Band 0 starts 3400 from the left and 120 from the top, keeps 120 on the right and is 15 % of
    // H tall.
    s.band[0] = {3400, 120, W - 3400 - 120, h15};
    for (std::size_t i = 1; i <= 14; ++i)
        s.band[i] = {s.band[0].left, s.band[i - 1].onder() - 20, s.band[0].width, h05};
    s.band[15] = {s.band[0].left, s.band[14].onder() - 20, s.band[0].width, h15};
    // The arrow bar overlaps the bands' left edge by 20 and runs from the top band to the bottom
    // one.
    s.pijlbar = {s.band[0].left - pijlbarBreedte + 20, s.band[0].top, pijlbarBreedte, s.band[15].onder() - s.band[0].top};
    return s;
}

QColor BMI_Kleur(int band)
{
    // The colours mirror each other around band 8, whose green component is the largest.
    static const QColor Kleuren[16] = {{220, 35, 0},  {192, 54, 0},  {167, 71, 0},  {136, 92, 0},
                                       {113, 108, 0}, {113, 108, 0}, {60, 137, 1},  {47, 149, 1},
                                       {31, 163, 1},  {47, 149, 1},  {60, 137, 1},  {113, 108, 0},
                                       {113, 108, 0}, {136, 92, 0},  {167, 71, 0},  {192, 54, 0}};
    return Kleuren[std::clamp(band, 0, 15)];
}

QString BMI_Bijschrift(int band)
{
    // The caption is the lowest index in its band: band 1 gives "25,00" and band 14 gives "18,50".
    if (band < 1 || band > 14) return {};
    const int honderdsten = 2500 - 50 * (band - 1);
    return QStringLiteral("%1,%2").arg(honderdsten / 100).arg(honderdsten % 100, 2, 10, QLatin1Char('0'));
}

std::pair<double, double> Pijl_Plaats(const BMI_Schaal& schaal, int band)
{
    const Vlak& v = schaal.band[static_cast<std::size_t>(std::clamp(band, 0, 15))];
    // The arrow's right edge is 60 left of the bands, and its 190 height is centred on the band.
    return {schaal.band[0].left - 200 - 60, v.top + v.height / 2 - 190.0 / 2};
}

} // namespace dv::uittreksel
