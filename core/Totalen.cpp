#include "Totalen.h"

#include "DV_data.h"
#include "Dagkoppen.h"
#include "Declarations_language_vars.h"
#include "Fout.h"
#include "Getallen.h"
#include "Omgeving.h"
#include "Variabelen.h"
#include "Vensters.h"
#include "platform/Systeem.h"

#include <array>
#include <cmath>
#include <limits>

namespace dv {

namespace {

// Set while the open day has been reported as one whose meal lines the
// totals cannot sum (Meld_Onsombare_Dag).
bool Onsombaar_Gemeld = false;

// Whether `veld` is the text of a value that is not finite, as C and Qt
// write one: an optional sign and "inf", "infinity", "nan" or "nan(...)", in
// any case, with blanks (space, tab, line feed) around it ("-inf",
// "Infinity", " NaN"). Any other text ("info") is no number.
bool Is_Niet_Eindige_Tekst(QStringView veld)
{
    const auto blanco = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; };
    while (!veld.isEmpty() && blanco(veld.front())) veld = veld.sliced(1);
    while (!veld.isEmpty() && blanco(veld.back())) veld.chop(1);
    if (veld.startsWith(u'+') || veld.startsWith(u'-')) veld = veld.sliced(1);
    const auto is = [veld](QStringView tekst) { return veld.compare(tekst, Qt::CaseInsensitive) == 0; };
    return is(u"inf") || is(u"infinity") || is(u"nan") ||
           (veld.startsWith(u"nan(", Qt::CaseInsensitive) && veld.endsWith(u')'));
}

// The eight totals of a meal or of the day, in single precision.
struct Totaal {
    float gram = 0;
    float kj = 0;
    float kcal = 0;
    float fatU = 0;
    float fatS = 0;
    float protein = 0;
    float carbs = 0;
    float sodium = 0;
};

// Adds a value field of a meal line (an empty one when the line has no such
// field) in double precision and rounds the sum to single precision; a
// number the totals cannot sum is an overflow.
void Tel_Op(float& totaal, QStringView veld)
{
    const std::optional<double> waarde = Maaltijdwaarde(veld);
    if (!waarde) throw Fout(Foutomschrijving::Overloop);
    totaal = Naar_Enkel(static_cast<double>(totaal) + *waarde);
}

// Adds the fields of one meal line to the totals of its meal; `veld(i)` is
// field i of the line, empty when it has none.
template <class F>
void Tel_Regel(Totaal& t, const F& veld)
{
    Tel_Op(t.kj, veld(Veld::Kj));
    Tel_Op(t.kcal, veld(Veld::Kcal));
    Tel_Op(t.fatU, veld(Veld::FatU));
    Tel_Op(t.fatS, veld(Veld::FatS));
    Tel_Op(t.gram, veld(Veld::Gram));
    Tel_Op(t.protein, veld(Veld::Protein));
    Tel_Op(t.carbs, veld(Veld::Carbs));
    Tel_Op(t.sodium, veld(Veld::Sodium));
}

Totaal Som(const QStringList& lijst)
{
    Totaal t;
    const qsizetype aantal = lijst.size();
    for (qsizetype i = 0; i < aantal; ++i) {
        DV_data.temp_filter.clear();
        // A line stored where "," is the decimal separator reads the same.
        QString regel = lijst[i];
        regel.replace(u',', u'.');
        DV_data.temp_filter = Velden(regel);
        const QStringList& velden = DV_data.temp_filter;
        Tel_Regel(t, [&velden](int positie) { return positie < velden.size() ? QStringView(velden[positie]) : QStringView(); });
    }
    return t;
}

float Dagsom(float ochtend, float middag, float avond)
{
    return Naar_Enkel(static_cast<double>(ochtend) + static_cast<double>(middag) + static_cast<double>(avond));
}

// The totals of the three meals and of the day.
struct Dagtotalen {
    Totaal ochtend, middag, avond, dag;
};

// The day's totals of its three meals' totals in `t`.
void Tel_Dag(Dagtotalen& t)
{
    Totaal& dag = t.dag;
    dag.gram = Dagsom(t.ochtend.gram, t.middag.gram, t.avond.gram);
    dag.kj = Dagsom(t.ochtend.kj, t.middag.kj, t.avond.kj);
    dag.kcal = Dagsom(t.ochtend.kcal, t.middag.kcal, t.avond.kcal);
    dag.fatU = Dagsom(t.ochtend.fatU, t.middag.fatU, t.avond.fatU);
    dag.fatS = Dagsom(t.ochtend.fatS, t.middag.fatS, t.avond.fatS);
    dag.protein = Dagsom(t.ochtend.protein, t.middag.protein, t.avond.protein);
    dag.carbs = Dagsom(t.ochtend.carbs, t.middag.carbs, t.avond.carbs);
    dag.sodium = Dagsom(t.ochtend.sodium, t.middag.sodium, t.avond.sodium);
}

Dagtotalen Som_Dag()
{
    Dagtotalen t;
    t.ochtend = Som(DV_data.L_ochtend);
    t.middag = Som(DV_data.L_middag);
    t.avond = Som(DV_data.L_avond);
    Tel_Dag(t);
    return t;
}

// The day totals text of the day totals `dag` and the day's weight.
QString Trenddata(const Totaal& dag)
{
    const QString einde = Veld_Einde;
    QString trenddata;
    for (float waarde : {dag.gram, dag.kj, dag.kcal, dag.fatU, dag.fatS, dag.carbs, dag.protein, dag.sodium})
        trenddata += Algemeen(waarde) + einde;
    trenddata += DV_data.L_gegevens.value(Daggegevens::WeightKG) + einde;
    return trenddata;
}

// The totals panel and the priority panel of one meal window. `opening` is
// the entry of `Taal_Functies` that names the meal ("Morning contains:").
void Toon_Maaltijd(MaaltijdVenster& venster, const Totaal& t, int opening)
{
    const QString dubbelepunt = QStringLiteral(": ");
    const QString gram = QStringLiteral(" g");
    venster.Zet_Lbl_Nfo(1, dubbelepunt + Formatteer(t.kj, u"#####0") + QStringLiteral(" Kj/") +
                               Formatteer(t.kcal, u"#####0") + QStringLiteral(" Kcal"));
    venster.Zet_Lbl_Nfo(2, dubbelepunt + Formatteer(t.fatU, u"####0") + gram);
    venster.Zet_Lbl_Nfo(3, dubbelepunt + Formatteer(t.fatS, u"###0") + gram);
    venster.Zet_Lbl_Nfo(4, dubbelepunt + Formatteer(t.protein, u"###0") + gram);
    venster.Zet_Lbl_Nfo(5, dubbelepunt + Formatteer(t.carbs, u"###0") + gram);
    venster.Zet_Lbl_Nfo(6, dubbelepunt + Formatteer(t.sodium, u"##0.000") + gram);
    // The food weight is always shown in grams.
    venster.Zet_Lbl_Nfo(7, dubbelepunt + Formatteer(t.gram, u"#####0") + QStringLiteral("g"));
    venster.Herteken_Info_bar();

    venster.Zet_Var(0, Formatteer(t.kj, u"#####0"));
    venster.Zet_Var(1, Formatteer(t.kcal, u"#####0"));
    venster.Zet_Var(2, Formatteer(t.fatU, u"####0"));
    venster.Zet_Var(3, Formatteer(t.fatS, u"###0"));
    venster.Zet_Var(4, Formatteer(t.protein, u"###0"));
    venster.Zet_Var(5, Formatteer(t.carbs, u"###0"));
    venster.Zet_Var(6, Formatteer(t.sodium, u"##0.000"));
    venster.Zet_Var(7, Formatteer(t.gram, u"#####0"));

    // The status panel shows the profile's priority nutrient; any other
    // priority (no profile loaded) leaves it as it was.
    const QString& prioriteit = Profiel[ProfielLid::Priority];
    QString waarde;
    int eenheid = 0;
    if (prioriteit == u"0") {
        waarde = Formatteer(t.kj, u"#####0"), eenheid = 43;
    } else if (prioriteit == u"1") {
        waarde = Formatteer(t.kcal, u"####0"), eenheid = 44;
    } else if (prioriteit == u"2") {
        waarde = Formatteer(t.fatU, u"###0"), eenheid = 45;
    } else if (prioriteit == u"3") {
        waarde = Formatteer(t.fatS, u"###0"), eenheid = 46;
    } else if (prioriteit == u"4") {
        waarde = Formatteer(t.carbs, u"###0"), eenheid = 47;
    } else if (prioriteit == u"5") {
        waarde = Formatteer(t.protein, u"###0"), eenheid = 48;
    } else {
        return;
    }
    const QString spatie = QStringLiteral(" ");
    venster.Zet_Statuspaneel(2, Taal_Functies[opening] + spatie + waarde + spatie + Taal_Functies[eenheid]);
}

} // namespace

void Toon_Maaltijdtotalen(VensterId id)
{
    struct Maaltijd {
        VensterId id;
        const QStringList& lijst;
        int opening;
    };
    const Maaltijd maaltijden[] = {
        {VensterId::Vochtend, DV_data.L_ochtend, 42},
        {VensterId::Vmiddag, DV_data.L_middag, 49},
        {VensterId::Vavond, DV_data.L_avond, 50},
    };
    for (const Maaltijd& m : maaltijden) {
        if (m.id != id) continue;
        MaaltijdVenster* venster = vensters().maaltijd(id);
        if (!venster) return;
        try {
            Toon_Maaltijd(*venster, Som(m.lijst), m.opening);
        } catch (const Fout&) {
        }
    }
}

std::optional<double> Maaltijdwaarde(QStringView veld)
{
    if (Is_Niet_Eindige_Tekst(veld)) return std::nullopt;
    const double waarde = Lees_Getal(veld);
    if (!Is_Eindig(waarde) || std::fabs(waarde) > std::numeric_limits<float>::max()) return std::nullopt;
    return waarde;
}

QString Dagtotalen_Tekst() { return Trenddata(Som_Dag().dag); }

bool Meld_Onsombare_Dag(const QString& code, const QString& naam)
{
    QString reden;
    try {
        Som_Dag();
    } catch (const Fout& fout) {
        reden = fout.omschrijving();
    }
    // Set before the box shows: a window redrawn while it is up stays silent.
    const bool onsombaar = !reden.isEmpty();
    Onsombaar_Gemeld = onsombaar;
    if (onsombaar) Meld_Beschadigde_Dagen(code, {{naam, reden}});
    return onsombaar;
}

void Vergeet_Onsombare_Dag() { Onsombaar_Gemeld = false; }

QString Waarom_Onsombaar(QStringView ochtend, QStringView middag, QStringView avond)
{
    try {
        Dagtotalen t;
        const auto som = [](QStringView lijst) {
            Totaal totaal;
            // The fields as they stand (a value reads "," as "." itself), up
            // to the last value field.
            Per_Stuk(lijst, Item_Einde[0], [&totaal](QStringView regel) {
                std::array<QStringView, Veld::Sodium + 1> velden{};
                std::size_t n = 0;
                Per_Stuk(regel, Veld_Einde[0], [&](QStringView veld) {
                    velden[n++] = veld;
                    return n < velden.size();
                });
                Tel_Regel(totaal, [&velden](int positie) { return velden[static_cast<std::size_t>(positie)]; });
                return true;
            });
            return totaal;
        };
        t.ochtend = som(ochtend);
        t.middag = som(middag);
        t.avond = som(avond);
        Tel_Dag(t);
    } catch (const Fout& fout) {
        return fout.omschrijving();
    }
    return {};
}

void Bereken_Totalen()
{
    Vang(QStringLiteral("#FF11-0"), [] {
        // The pointer is back to normal before an error report shows.
        const platform::Zandloper zandloper;
        Check_Decimaal_Gewijzigd();

        Dagtotalen som;
        try {
            som = Som_Dag();
        } catch (const Fout&) {
            // The day was named as it opened; every redraw would say it again.
            if (Onsombaar_Gemeld) return;
            throw;
        }
        Onsombaar_Gemeld = false;
        const Totaal& ochtend = som.ochtend;
        const Totaal& middag = som.middag;
        const Totaal& avond = som.avond;
        const Totaal& dag = som.dag;

        struct Maaltijd {
            const float& open;
            VensterId id;
            const Totaal& totaal;
            int opening;
        };
        const Maaltijd maaltijden[] = {
            {Open_Vochtend, VensterId::Vochtend, ochtend, 42},
            {Open_Vmiddag, VensterId::Vmiddag, middag, 49},
            {Open_Vavond, VensterId::Vavond, avond, 50},
        };
        for (const Maaltijd& m : maaltijden) {
            if (m.open != 1) continue;
            if (MaaltijdVenster* venster = vensters().maaltijd(m.id)) Toon_Maaltijd(*venster, m.totaal, m.opening);
        }

        if (Open_Daguittreksel == 1) {
            if (DaguittrekselVenster* venster = vensters().daguittreksel())
                venster->Maak_Voedingsbehoefte(dag.kj, dag.kcal, dag.fatU, dag.fatS, dag.sodium, dag.protein,
                                               dag.carbs);
        }

        // The text is built whole before it replaces the old one.
        DV_data.txt_trenddata = Trenddata(dag);
    });
}

} // namespace dv
