#include "Totalen.h"

#include "DV_data.h"
#include "Declarations_language_vars.h"
#include "Fout.h"
#include "Getallen.h"
#include "Omgeving.h"
#include "Variabelen.h"
#include "Vensters.h"
#include "platform/Systeem.h"

namespace dv {

namespace {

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

// Adds field `positie` (0 when the line has no such field) in double
// precision and rounds the sum to single precision.
void Tel_Op(float& totaal, const QStringList& velden, int positie)
{
    const double waarde = positie < velden.size() ? Lees_Getal(velden[positie]) : 0.0;
    totaal = Naar_Enkel(static_cast<double>(totaal) + waarde);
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
        Tel_Op(t.kj, velden, Veld::Kj);
        Tel_Op(t.kcal, velden, Veld::Kcal);
        Tel_Op(t.fatU, velden, Veld::FatU);
        Tel_Op(t.fatS, velden, Veld::FatS);
        Tel_Op(t.gram, velden, Veld::Gram);
        Tel_Op(t.protein, velden, Veld::Protein);
        Tel_Op(t.carbs, velden, Veld::Carbs);
        Tel_Op(t.sodium, velden, Veld::Sodium);
    }
    return t;
}

float Dagsom(float ochtend, float middag, float avond)
{
    return Naar_Enkel(static_cast<double>(ochtend) + static_cast<double>(middag) + static_cast<double>(avond));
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

void Bereken_Totalen()
{
    Vang(QStringLiteral("#FF11-0"), [] {
        // The pointer is back to normal before an error report shows.
        const platform::Zandloper zandloper;
        Check_Decimaal_Gewijzigd();

        const Totaal ochtend = Som(DV_data.L_ochtend);
        const Totaal middag = Som(DV_data.L_middag);
        const Totaal avond = Som(DV_data.L_avond);

        Totaal dag;
        dag.gram = Dagsom(ochtend.gram, middag.gram, avond.gram);
        dag.kj = Dagsom(ochtend.kj, middag.kj, avond.kj);
        dag.kcal = Dagsom(ochtend.kcal, middag.kcal, avond.kcal);
        dag.fatU = Dagsom(ochtend.fatU, middag.fatU, avond.fatU);
        dag.fatS = Dagsom(ochtend.fatS, middag.fatS, avond.fatS);
        dag.protein = Dagsom(ochtend.protein, middag.protein, avond.protein);
        dag.carbs = Dagsom(ochtend.carbs, middag.carbs, avond.carbs);
        dag.sodium = Dagsom(ochtend.sodium, middag.sodium, avond.sodium);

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
        const QString einde = Veld_Einde;
        QString trenddata;
        for (float waarde : {dag.gram, dag.kj, dag.kcal, dag.fatU, dag.fatS, dag.carbs, dag.protein, dag.sodium})
            trenddata += Algemeen(waarde) + einde;
        trenddata += DV_data.L_gegevens.value(Daggegevens::WeightKG) + einde;
        DV_data.txt_trenddata = trenddata;
    });
}

} // namespace dv
