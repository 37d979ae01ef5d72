#include "Printen.h"

#include "Pagina.h"
#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Eenheden.h"
#include "core/Fout.h"
#include "core/Getallen.h"
#include "core/Mappen.h"
#include "core/Taalbestanden.h"
#include "core/Variabelen.h"
#include "platform/Dialogen.h"
#include "platform/Meldingen.h"
#include "platform/Systeem.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>

namespace dv {

namespace {

// The installed printer whose device name equals the setting `Printer`
// exactly, or the PDF file printer; an empty text (after the message) when
// none has that name.
QString Kies_Printer()
{
    const QString& naam = Settings[SettingsLid::Printer];
    if (naam == Pdf_Printer) return naam;
    bool gevonden = false;
    if (!naam.isEmpty()) {
        const QStringList printers = platform::geinstalleerdePrinters() ? platform::geinstalleerdePrinters()()
                                                                          : QStringList();
        for (const QString& printer : printers)
            if (printer == naam) gevonden = true;
    }
    if (!gevonden) {
        platform::Melding(Taal_Printen[41] + QStringLiteral("\r\n") + Taal_Printen[42], platform::Knoppen::Ok,
                          platform::Icoon::Uitroep);
        return {};
    }
    return naam;
}

// The PDF file the PDF file printer writes, asked of the user in the reports
// folder under the job's title; "" when the user cancelled.
QString Kies_Pdf_Bestand(const QString& titel)
{
    const QString naam = Is_Veilige_Naam(titel.trimmed()) ? titel.trimmed() : QStringLiteral("Dorvane FOOD");
    QString pad = platform::dialogen().kiesBestandOpslaan(QApplication::activeWindow(), Pdf_Printernaam(),
                                                          Rapporten_Map + naam + QStringLiteral(".pdf"),
                                                          QStringLiteral("PDF (*.pdf)"));
    if (!pad.isEmpty() && QFileInfo(pad).suffix().isEmpty()) pad += QStringLiteral(".pdf");
    return pad;
}

// Runs a print job on the page of the printer of the settings. On any error
// the document is dropped, so that nothing half-made is printed, and the
// error report with `code` is shown. `titel` names the file of the PDF file
// printer.
template <class Job>
void Druk(const QString& code, const QString& titel, Job&& job)
{
    Vang(code, [&] {
        const QString printer = Kies_Printer();
        if (printer.isEmpty()) return;
        std::unique_ptr<Pagina> pagina;
        if (printer == Pdf_Printer) {
            const QString pad = Kies_Pdf_Bestand(titel);
            if (pad.isEmpty()) return;
            pagina = Maak_Pdfpagina(pad);
        } else {
            pagina = Paginamaker()(printer);
        }
        try {
            job(*pagina);
            pagina->Einde();
        } catch (...) {
            pagina->Afbreken();
            throw;
        }
    });
}

// Room kept between a text and the next column: 100 twips (5 points, about
// 1.8 mm), more than twice the word space of the table's 8-point font, so that
// two columns never read as one text.
constexpr int Tussenruimte = 100;

// The drawing of a job: the page, the font in use and the layout's helpers.
struct Pen {
    Pagina& pagina;
    Letter letter;

    // A blank to write on, shortened to its room (`Ruimte`) without dots.
    void Blanco(int x, int y, const QString& blanco, int rechts = 0)
    {
        pagina.Tekst(x, y, Inkorten(blanco, letter, Ruimte(x, rechts), false), letter);
    }
    // A number, or a text that holds one (a total with its unit, a date),
    // within the room up to `eind`: never cut, set smaller when it is too
    // wide (Zet_Getal), on the baseline it has in the font in use.
    void Getal(int x, int y, const QString& getal, int eind)
    {
        const Letter maat = Zet_Getal(getal, letter, eind - x);
        pagina.Tekst(x, Op_Basislijn(y, maat), getal, maat);
    }
    // Where a text in `maat` starts that stands on the baseline a text at `y`
    // has in the font in use.
    int Op_Basislijn(int y, const Letter& maat) const
    {
        return y + static_cast<int>(std::lround(Bovenlengte(letter) - Bovenlengte(maat)));
    }
    // The room of a text at `x` before the column that starts at `rechts`,
    // or, when `rechts` is 0, up to the end of the lines across the page.
    int Ruimte(int x, int rechts) const { return rechts > 0 ? rechts - x - Tussenruimte : Regel_Eind() - x; }
    // A heading, a label or a name, whole within its room (`Ruimte`): set
    // smaller, or on two lines where `hoogte` twips leave room for them
    // (Zet_Kop).
    void Kop(int x, int y, const QString& tekst, int rechts = 0, int hoogte = 0)
    {
        Kop_Tot(x, y, tekst, x + Ruimte(x, rechts), hoogte);
    }
    // The same within the room up to `eind`.
    void Kop_Tot(int x, int y, const QString& tekst, int eind, int hoogte = 0)
    {
        Zet(x, y, Zet_Kop(tekst, letter, eind - x, hoogte));
    }
    // A name or a unit in a row of the table, set as `Kop_Tot` sets it within
    // the row's `hoogte`: on one line on the row's baseline, or on two lines
    // from the row's top.
    void Cel(int x, int y, const QString& tekst, int eind, int hoogte)
    {
        const Kopzetting cel = Zet_Kop(tekst, letter, eind - x, hoogte);
        Zet(x, cel.regels.size() == 1 ? Op_Basislijn(y, cel.letter) : y, cel);
    }
    // A heading of a row: its place, the end of its room, its text and its
    // emphases.
    struct Rijkop {
        int x;
        int eind;
        QString tekst;
        Letter letter;
    };
    // The headings of one row at `y`, all in one size: the largest, from the
    // size in use down, at which each is whole in its room (Zet_Koprij), on
    // two lines only where `hoogte` twips leave room for them.
    void Koprij(int y, const std::vector<Rijkop>& koppen, int hoogte = 0)
    {
        std::vector<Koprijkop> ruimte;
        for (const Rijkop& kop : koppen) ruimte.push_back({kop.tekst, kop.letter, kop.eind - kop.x});
        const std::vector<Kopzetting> rij = Zet_Koprij(ruimte, letter.punten, hoogte);
        for (size_t i = 0; i < rij.size(); ++i) Zet(koppen[i].x, y, rij[i]);
    }
    // A heading as set, its lines one below the other from (x, y).
    void Zet(int x, int y, const Kopzetting& kop)
    {
        const double regel = Regelhoogte(kop.letter);
        for (qsizetype i = 0; i < kop.regels.size(); ++i)
            pagina.Tekst(x, y + static_cast<int>(std::lround(i * regel)), kop.regels[i], kop.letter);
    }
    // Where the lines across the page end.
    int Regel_Eind() const { return pagina.Breedte() - 300; }
    // A line across the page.
    void Lijn(int y) { pagina.Lijn(200, y, Regel_Eind(), y); }
    void Emfase(bool e1, bool e2, bool e3 = false) { letter.e1 = e1, letter.e2 = e2, letter.e3 = e3; }
    // A column of the table and of the totals.
    int C(double factor) const { return static_cast<int>(std::lround((pagina.Breedte() - 700) * factor)); }
};

QString Dagregel(int regel)
{
    return regel < DV_data.L_gegevens.size() ? DV_data.L_gegevens[regel] : QString();
}

// ---- The day summary -----------------------------------------------------------

constexpr int Y0 = 500;
constexpr int Rij_Hoogte = 300;
// On a following page the table's heading stands where the title stood.
constexpr int Basis_Vervolg = Y0 - 1900;
// Below the footer's top: room for a line of its 6-point text.
constexpr int Voet_Hoogte = 150;
// Totals moved to a page of their own: their heading where the title stood.
constexpr int Basis_Totalen = 600 - 3000;

void Persoonlijke_Gegevens(Pen& pen, const QString& datum)
{
    pen.Emfase(true, true);
    const int links = pen.C(0.4);
    pen.Kop(200, 900, Taal_Printen[1], links);
    pen.Emfase(false, false);

    const QString& systeem = Settings[SettingsLid::Maatsysteem];
    const QString& lengte = Profiel[ProfielLid::HeightMeter];
    const bool imperiaal = systeem == u"1" || systeem == u"2";
    const QString eenheid = !imperiaal ? Taal_Printen[6] : Taal_Printen[systeem == u"1" ? 39 : 45];
    // The measures in the unit system with their unit words: neither of a
    // stored measure without a figure, and no box of its own.
    const auto gewicht_van = [&](const QString& kg) -> QString {
        return Figuur_Met_Eenheid(
            [&] {
                // The stones too with two decimals.
                const QString figuur = Reken_Gewicht(kg, imperiaal ? systeem.toInt() : 0);
                return figuur.isEmpty() ? figuur : Formatteer(Lees_Getal(figuur), u"##0.00");
            },
            eenheid);
    };
    const QString gewicht = gewicht_van(Profiel[ProfielLid::WeightKG]);
    const QString doel = gewicht_van(Profiel[ProfielLid::GoalWeightKG]);
    const QString hoogte = Figuur_Met_Eenheid(
        [&]() -> QString {
            if (imperiaal) return Reken_Voet_Inch(lengte);
            return Lees_Lengte(lengte) ? lengte : QString();
        },
        Taal_Printen[imperiaal ? 40 : 4]);

    const int lid[] = {ProfielLid::Name,     ProfielLid::Address1, ProfielLid::Address2, ProfielLid::City,
                       ProfielLid::Province, ProfielLid::Postcode, ProfielLid::Country};
    // Each line of the details has 200 twips, the last the 300 above the line
    // below them.
    for (int i = 0; i < 7; ++i) pen.Kop(links, 900 + 200 * i, Profiel[lid[i]], 8000, i < 6 ? 200 : 2400 - 2100);
    pen.Kop(8000, 900, Taal_Printen[43] + u' ' + Profiel[ProfielLid::ReferenceID], 0, 200);
    // The date and the body's measures hold numbers: never cut.
    const int rand = pen.pagina.Breedte();
    pen.Getal(8000, 1100, Taal_Printen[2] + u' ' + datum, rand);
    pen.Getal(8000, 1300, Taal_Printen[3] + u' ' + hoogte, rand);
    pen.Getal(8000, 1500, Taal_Printen[5] + u' ' + gewicht, rand);
    pen.Getal(8000, 1700, Taal_Printen[44] + u' ' + doel, rand);
    pen.Lijn(2400);
}

// The three meals merged and folded into the scratch lists: the distinct
// lines in the order of their first occurrence, and beside each its count.
void Vouw_Dag()
{
    DV_data.tmp_filter.clear();
    DV_data.tmp_filter << DV_data.L_ochtend << DV_data.L_middag << DV_data.L_avond;
    DV_data.Dupe_list.clear();
    DV_data.Dupe_list_teller.clear();
    for (const QString& regel : std::as_const(DV_data.tmp_filter)) {
        if (DV_data.Dupe_list.contains(regel)) continue;
        DV_data.Dupe_list_teller.append(Geheel(DV_data.tmp_filter.count(regel)));
        DV_data.Dupe_list.append(regel);
    }
}

// The starts of the table's columns: food item, unit, count, weight, kJ,
// kcal, unsaturated fat, saturated fat, protein, sodium, carbohydrates.
using Kolommen = std::array<int, 11>;
Kolommen Tabelkolommen(const Pen& pen)
{
    return {400,         pen.C(0.4),  pen.C(0.55), pen.C(0.58), pen.C(0.65), pen.C(0.7),
            pen.C(0.75), pen.C(0.8),  pen.C(0.86), pen.C(0.91), pen.C(0.99)};
}

// Where the room of column i of the table ends: before the next column, the
// last one at the end of the lines across the page.
int Kolomeinde(const Pen& pen, const Kolommen& x, size_t i)
{
    return i + 1 < x.size() ? x[i + 1] - Tussenruimte : pen.Regel_Eind();
}

// The columns of the table that hold texts: the food item and the unit.
constexpr size_t Tekstkolommen = 2;

// One line of the table within its columns: the name and the unit whole,
// smaller or on two lines within the row, the numbers whole, smaller where
// they are too wide.
void Tabelregel(Pen& pen, int y, const std::array<QString, 11>& cellen)
{
    const Kolommen x = Tabelkolommen(pen);
    for (size_t i = 0; i < x.size(); ++i) {
        const int eind = Kolomeinde(pen, x, i);
        if (i < Tekstkolommen) pen.Cel(x[i], y, cellen[i], eind, Rij_Hoogte);
        else pen.Getal(x[i], y, cellen[i], eind);
    }
}

void Tabelkoppen(Pen& pen, int basis)
{
    pen.letter.punten = 10;
    pen.Emfase(true, true);
    pen.Kop(200, basis + 2000, Taal_Printen[7]);
    pen.letter.punten = 8;
    pen.Emfase(true, true, true);
    // The headings in one size, each whole within its column, on two lines
    // above the first row where one is too narrow for it.
    const std::array<QString, 11> koppen = {
        Taal_Printen[8],  Taal_Printen[9],  Taal_Printen[10],
        Settings[SettingsLid::Gewichtseenheid] == u"1" ? Taal_Printen[46] : Taal_Printen[11],
        Taal_Printen[12], Taal_Printen[13], Taal_Printen[14], Taal_Printen[15], Taal_Printen[16],
        Taal_Printen[17], Taal_Printen[18]};
    const Kolommen x = Tabelkolommen(pen);
    std::vector<Pen::Rijkop> rij;
    for (size_t i = 0; i < x.size(); ++i) rij.push_back({x[i], Kolomeinde(pen, x, i), koppen[i], pen.letter});
    pen.Koprij(basis + 2400, rij, Rij_Hoogte);
    pen.Emfase(false, false, false);
}

// The running totals of the printed rows; the food weight in grams.
struct Totalen {
    double gram = 0, kj = 0, kcal = 0, fatU = 0, fatS = 0, protein = 0, sodium = 0, carbs = 0;
};

void Rij(Pen& pen, int y, int index, Totalen& t)
{
    // The name and the unit print as they are; the numbers are read with
    // either separator.
    DV_data.temp_filter.clear();
    DV_data.temp_filter = Velden(DV_data.Dupe_list[index]);
    const auto veld = [](int i) { return i < DV_data.temp_filter.size() ? DV_data.temp_filter[i] : QString(); };
    const QString& teller = DV_data.Dupe_list_teller[index];
    const double aantal = Lees_Getal(teller);
    const auto maal = [&](int i) { return Lees_Getal(veld(i)) * aantal; };

    const double gram = maal(Veld::Gram);
    const QString gewicht = Algemeen(gram);
    Tabelregel(pen, y,
               {veld(Veld::Product), veld(Veld::Eenheid), teller,
                Settings[SettingsLid::Gewichtseenheid] == u"1" ? Gram_Naar_Oz(gewicht) : gewicht,
                Formatteer(maal(Veld::Kj), u"#####0"), Formatteer(maal(Veld::Kcal), u"#####0"),
                Formatteer(maal(Veld::FatU), u"###0"), Formatteer(maal(Veld::FatS), u"###0"),
                Formatteer(maal(Veld::Protein), u"###0"), Formatteer(maal(Veld::Sodium), u"###0.000"),
                Formatteer(maal(Veld::Carbs), u"###0")});

    t.gram += gram;
    t.kj += maal(Veld::Kj);
    t.kcal += maal(Veld::Kcal);
    t.fatU += maal(Veld::FatU);
    t.fatS += maal(Veld::FatS);
    t.protein += maal(Veld::Protein);
    t.sodium += maal(Veld::Sodium);
    t.carbs += maal(Veld::Carbs);
}

// The totals and the footer; `b` is the base plus the height of the rows.
void Totalen_En_Voet(Pen& pen, int b, const Totalen& t)
{
    pen.letter.punten = 10;
    pen.Emfase(true, true);
    pen.Kop(200, b + 3000, Taal_Printen[19]);
    pen.Emfase(false, false);
    pen.letter.punten = 8;
    const QString gram = Algemeen(t.gram);
    const QString gewicht = Settings[SettingsLid::Gewichtseenheid] == u"1"
                                ? Gram_Naar_Oz(gram) + u' ' + Taal_Printen[46]
                                : gram + u' ' + Taal_Printen[21];
    const struct {
        int kop;
        QString waarde;
    } regels[] = {
        {20, gewicht},
        {22, Formatteer(t.kj, u"######0") + u' ' + Taal_Printen[23]},
        {24, Formatteer(t.kcal, u"######0") + u' ' + Taal_Printen[25]},
        {26, Formatteer(t.fatU, u"####0") + u' ' + Taal_Printen[21]},
        {27, Formatteer(t.fatS, u"####0") + u' ' + Taal_Printen[21]},
        {28, Formatteer(t.protein, u"####0") + u' ' + Taal_Printen[21]},
        {29, Formatteer(t.sodium, u"##0.000") + u' ' + Taal_Printen[21]},
        {30, Formatteer(t.carbs, u"#####0") + u' ' + Taal_Printen[21]},
    };
    int y = b + 3000;
    for (const auto& r : regels) {
        pen.Kop(pen.C(0.4), y, Taal_Printen[r.kop], pen.C(0.58));
        pen.Getal(pen.C(0.58), y, r.waarde, pen.Regel_Eind());
        y += Rij_Hoogte;
    }

    pen.Lijn(b + 5400);
    pen.letter.punten = 6;
    pen.Emfase(true, true);
    const QDateTime nu = platform::systeem().nu();
    const QLocale locale = QLocale::system();
    const int rechts = pen.pagina.Breedte() - 800;
    pen.Getal(200, b + 5450, Taal_Printen[31] + u' ' + Korte_Datum(nu.date()), rechts - Tussenruimte);
    QString tijd = locale.timeFormat(QLocale::LongFormat);
    tijd.remove(u't'); // the time of day without its zone
    pen.Getal(rechts, b + 5450, locale.toString(nu.time(), tijd.trimmed()), pen.pagina.Breedte());
}

void Dagpagina(Pagina& pagina)
{
    Pen pen{pagina, {}};
    pen.letter = Letter{QStringLiteral("Arial"), 10, true, false, false};

    const QString datum = Maak_Datum(Dagregel(Daggegevens::Date));
    pen.Kop(200, 600, Taal_Printen[0], pagina.Breedte() - 1200);
    pen.Getal(pagina.Breedte() - 1200, 600, datum, pagina.Breedte());
    pen.Lijn(850);
    Persoonlijke_Gegevens(pen, datum);

    Vouw_Dag();
    int basis = Y0;
    Tabelkoppen(pen, basis);

    // Rows that do not fit on the page go on on the next, under the table's
    // headings again.
    Totalen totalen;
    int r = 0;
    for (int k = 0; k < DV_data.Dupe_list.size(); ++k) {
        // A row fits when the line that closes the table after it fits too.
        if (r > 0 && basis + 2800 + r + Rij_Hoogte >= pagina.Hoogte()) {
            pagina.Nieuwe_Pagina();
            basis = Basis_Vervolg;
            r = 0;
            Tabelkoppen(pen, basis);
        }
        pen.letter.punten = 8;
        Rij(pen, basis + 2700 + r, k, totalen);
        r += Rij_Hoogte;
    }
    DV_data.tmp_filter.clear();
    pen.Lijn(basis + 2800 + r);

    // The totals and the footer stay together, after the last row.
    int b = basis + r;
    if (b + 5450 + Voet_Hoogte > pagina.Hoogte() && b > Basis_Totalen) {
        pagina.Nieuwe_Pagina();
        b = Basis_Totalen;
    }
    Totalen_En_Voet(pen, b, totalen);
}

// ---- The travel form -------------------------------------------------------------

constexpr int Rijen_Per_Maaltijd = 12;

void Reisformulier(Pagina& pagina)
{
    Pen pen{pagina, {}};
    pen.letter = Letter{QStringLiteral("Arial"), 10, true, false, false};
    const QString dag(18, u'_');
    const QString aantal(6, u'_');
    const QString voedingsmiddel(59, u'_');

    pen.Kop(200, 600, Taal_Printen[32]);
    pen.Lijn(850);
    pen.Emfase(true, true);
    pen.Kop(200, 900, Taal_Printen[1], 3000);
    pen.Emfase(false, false);
    pen.Kop(3000, 900, Profiel[ProfielLid::Name], 7000, 200);
    // The reference ID has the 300 twips above the line below it.
    pen.Kop(3000, 1100, Taal_Printen[43] + u' ' + Profiel[ProfielLid::ReferenceID], 7000, 1400 - 1100);
    pen.Kop(7000, 900, Taal_Printen[33], 7900);
    pen.Blanco(7900, 900, dag);
    pen.Kop(7000, 1100, Taal_Printen[34], 7900);
    pen.Blanco(7900, 1100, dag);
    pen.Lijn(1400);

    // The footer in 6 points across the page, on two lines where one is too
    // narrow for it.
    Letter voetletter = pen.letter;
    voetletter.punten = 6;
    voetletter.e1 = voetletter.e2 = true;
    const Kopzetting voet = Zet_Kop(Taal_Printen[47], voetletter, pen.Regel_Eind() - 200, 2 * Voet_Hoogte);
    const int voethoogte = static_cast<int>(voet.regels.size()) * Voet_Hoogte;

    // 350 twips between rows; closer on a page too short for the whole form
    // (its bottom lies at 15550 twips plus the footer's text).
    const int nodig = Y0 + 2450 + 3 * Rijen_Per_Maaltijd * 350 + voethoogte;
    const int afstand = nodig <= pagina.Hoogte()
                            ? 350
                            : std::max(200, (pagina.Hoogte() - Y0 - 2450 - voethoogte) / (3 * Rijen_Per_Maaltijd));
    const struct {
        int kop;
        int kop_y;  // above the block's first row
        int rij_y;
    } blokken[] = {{35, 1700 - Y0, 1500}, {37, 1700, 1900}, {38, 2100, 2300}};
    int a = 0;
    Letter nadruk = pen.letter;
    nadruk.e1 = nadruk.e2 = true;
    for (const auto& blok : blokken) {
        // The meal's heading and the headings of its blanks in one size.
        pen.Emfase(false, false);
        pen.Koprij(Y0 + blok.kop_y + a, {{200, 3000 - Tussenruimte, Taal_Printen[blok.kop], nadruk},
                                         {3000, 4000 - Tussenruimte, Taal_Printen[36], pen.letter},
                                         {4000, pen.Regel_Eind(), Taal_Printen[8], pen.letter}});
        for (int i = 0; i < Rijen_Per_Maaltijd; ++i) {
            pen.Blanco(3000, Y0 + blok.rij_y + a, aantal, 4000);
            pen.Blanco(4000, Y0 + blok.rij_y + a, voedingsmiddel);
            a += afstand;
        }
    }
    pen.Lijn(Y0 + 2400 + a);
    pen.Zet(200, Y0 + 2450 + a, voet);
}

} // namespace

void Print_Daguittreksel() { Druk(QStringLiteral("#FF10-0"), Taal_Printen[0], &Dagpagina); }

void Print_Reisformulier() { Druk(QStringLiteral("#FF10-1"), Taal_Printen[32], &Reisformulier); }

} // namespace dv
