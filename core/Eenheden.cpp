#include "Eenheden.h"

#include "Fout.h"
#include "Getallen.h"
#include "Omgeving.h"
#include "Variabelen.h"

#include <QDate>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <limits>

namespace dv {

namespace {

// The stored number text with "," replaced by ".", written back into the
// caller's variable, then read leniently in double precision.
double Lees_Vervangen(QString& tekst)
{
    tekst.replace(u',', u'.');
    return Lees_Getal(tekst);
}

// The number a text begins with, "," not being read as a decimal point: a ","
// ends the number like any other character that belongs to no number.
double Lees_Zonder_Komma(const QString& tekst)
{
    const qsizetype komma = tekst.indexOf(u',');
    return Lees_Getal(komma < 0 ? QStringView(tekst) : QStringView(tekst).left(komma));
}

// a / b in double precision. A division by 0 is an error; 0 / 0 and a
// quotient beyond the double range are an overflow.
double Deel(double a, double b)
{
    if (b == 0) throw Fout(a == 0 || std::isnan(a) ? Foutomschrijving::Overloop : Foutomschrijving::Deling_Door_Nul);
    const double q = a / b;
    if (!std::isfinite(q)) throw Fout(Foutomschrijving::Overloop);
    return q;
}

// A part of a date: a whole number between 0 and `max`, else the date cannot
// be read.
int Datum_Deel(QStringView tekst, int max)
{
    // One or two digits, as every stored date has them: read at once.
    const auto cijfer = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if ((tekst.size() == 1 || tekst.size() == 2) && std::all_of(tekst.begin(), tekst.end(), cijfer)) {
        int waarde = 0;
        for (QChar c : tekst) waarde = waarde * 10 + (c.unicode() - u'0');
        if (waarde > max) throw Fout(Foutomschrijving::Type_Fout);
        return waarde;
    }
    const std::optional<double> waarde = Lees_Strikt(tekst);
    if (!waarde || *waarde != std::trunc(*waarde) || *waarde < 0 || *waarde > max)
        throw Fout(Foutomschrijving::Type_Fout);
    return static_cast<int>(*waarde);
}

// A real date or an error.
QDate Datum(int jaar, int maand, int dag)
{
    const QDate datum(jaar, maand, dag);
    if (!datum.isValid()) throw Fout(Foutomschrijving::Type_Fout);
    return datum;
}

} // namespace

QString Pond_Naar_Kg(QString& pond)
{
    if (pond.isEmpty()) return {};
    QString uit;
    Vang(QStringLiteral("#FF11-1"), [&] {
        const double kg = Deel(Lees_Vervangen(pond), Kg_Pond_Factor);
        uit = Algemeen(kg);
    });
    return uit;
}

QString Reken_Kg_Naar_Pond(QString& kg)
{
    if (kg.isEmpty()) return {};
    const float pond = Naar_Enkel(Lees_Vervangen(kg) * Kg_Pond_Factor);
    return Formatteer(pond, u"##0.00");
}

QString Kg_Naar_Pond(QString& kg)
{
    QString uit;
    Vang(QStringLiteral("#FF11-1"), [&] { uit = Reken_Kg_Naar_Pond(kg); });
    return uit;
}

namespace {
// A stored measure as the number it begins with (the lenient reading),
// within single precision; nothing when it begins with no number, Fout
// "Overflow" beyond a single.
std::optional<float> Lees_Maat(QStringView tekst)
{
    const std::optional<double> getal = Lees_Getal_Of_Geen(tekst);
    if (!getal) return std::nullopt;
    return Naar_Enkel(*getal);
}

template <class F>
bool Heeft_Figuur(F&& lees)
{
    try {
        return lees().has_value();
    } catch (const Fout&) {
        return false;
    }
}
} // namespace

std::optional<float> Lees_Gewicht(QStringView kg)
{
    const std::optional<float> gewicht = Lees_Maat(kg);
    // In every unit system: the pounds within a single too.
    if (gewicht) Naar_Enkel(static_cast<double>(*gewicht) * Kg_Pond_Factor);
    return gewicht;
}

std::optional<float> Lees_Lengte(QStringView meter)
{
    const std::optional<float> lengte = Lees_Maat(meter);
    if (lengte && *lengte == 0) throw Fout(Foutomschrijving::Deling_Door_Nul);
    return lengte;
}

bool Is_Bruikbaar_Gewicht(QStringView kg)
{
    return Heeft_Figuur([kg] { return Lees_Gewicht(kg); });
}

bool Is_Bruikbare_Lengte(QStringView meter)
{
    return Heeft_Figuur([meter] { return Lees_Lengte(meter); });
}

QString Reken_Gewicht(const QString& kg, int systeem)
{
    const std::optional<float> waarde = Lees_Gewicht(kg);
    if (!waarde) return {};
    switch (systeem) {
    case 0: return Formatteer(Lees_Getal(kg), u"##0.00");
    case 1: return Reken_Kg_Naar_Pond(kg);
    case 2: return Reken_Kg_Naar_Stone(kg);
    default: return {};
    }
}

QString Reken_Voet_Inch(const QString& meter)
{
    if (!Lees_Lengte(meter)) return {};
    return Reken_Meter_Naar_Voet_Inch(meter, 0) + u'\'' + Reken_Meter_Naar_Voet_Inch(meter, 1) + QStringLiteral("''");
}

QString Reken_Kg_Naar_Stone(QString& kg)
{
    if (kg.isEmpty()) return {};
    const float pond = Naar_Enkel(Lees_Vervangen(kg) * Kg_Pond_Factor);
    const float stone = Naar_Enkel(static_cast<double>(Pond_Stone_Factor) * pond);
    return Formatteer(stone, u"##0.0");
}

QString Kg_Naar_Stone(QString& kg)
{
    QString uit;
    Vang(QStringLiteral("#FF11-2"), [&] { uit = Reken_Kg_Naar_Stone(kg); });
    return uit;
}

QString Gram_Naar_Oz(QString& gram)
{
    if (gram.isEmpty()) return {};
    QString uit;
    Vang(QStringLiteral("#FF11-3"), [&] {
        const float oz = Naar_Enkel(Lees_Vervangen(gram) * Gram_Oz_Factor);
        // One decimal, read back as the single it shows, so that a whole
        // number of ounces loses its ".0".
        const std::optional<double> getoond = Lees_Strikt(Formatteer(oz, u"##0.0"));
        if (!getoond) throw Fout(Foutomschrijving::Type_Fout);
        uit = Algemeen(Naar_Enkel(*getoond));
    });
    return uit;
}

QString Oz_Naar_Gram(QString& oz)
{
    if (oz.isEmpty()) return {};
    QString uit;
    Vang(QStringLiteral("#FF11-4"), [&] {
        const float gram = Naar_Enkel(Deel(Lees_Vervangen(oz), Gram_Oz_Factor));
        uit = Formatteer(gram, u"##0");
    });
    return uit;
}

QString Reken_Meter_Naar_Voet_Inch(QString& meter, float deel)
{
    if (meter.isEmpty()) return {};
    const double voet = Lees_Vervangen(meter) * Meter_Voet_Factor;
    if (!std::isfinite(voet)) throw Fout(Foutomschrijving::Overloop);
    double heel = std::trunc(voet);
    const float inches = Naar_Enkel((voet - heel) * Voet_Inch_Factor);
    // The inches are shown whole, 0 to 11: a fraction that rounds to a
    // whole foot (11.6 inches) is carried into the feet.
    double heleInches = Lees_Getal(Formatteer(inches, u"##0"));
    if (heleInches != 0 && std::fabs(heleInches) >= Voet_Inch_Factor) {
        heel += heleInches > 0 ? 1 : -1;
        heleInches = 0;
    }
    const float voeten = Naar_Enkel(heel);
    if (deel == 0)
        return Algemeen(voeten);
    if (deel == 1)
        return Geheel(static_cast<qint64>(heleInches));
    return {};
}

QString Meter_Naar_Voet_Inch(QString& meter, float deel)
{
    QString uit;
    Vang(QStringLiteral("#FF11-5"), [&] { uit = Reken_Meter_Naar_Voet_Inch(meter, deel); });
    return uit;
}

QString Voet_Inch_Naar_Meter(QString& voet, QString& inch)
{
    if (voet.isEmpty() || inch.isEmpty()) return {};
    QString uit;
    Vang(QStringLiteral("#FF11-6"), [&] {
        const double voeten = Lees_Zonder_Komma(voet);
        const double inches = Lees_Zonder_Komma(inch);
        const float breuk = Naar_Enkel(Deel(inches, Voet_Inch_Factor));
        const float totaal = Naar_Enkel(static_cast<double>(breuk) + voeten);
        const float meter = Naar_Enkel(Deel(totaal, Meter_Voet_Factor));
        uit = Formatteer(meter, u"0.#0");
    });
    return uit;
}

QString Reken_BMI(QString& lengte, QString& gewicht)
{
    if (lengte.isEmpty() || gewicht.isEmpty()) return {};
    const float kg = Naar_Enkel(Lees_Vervangen(gewicht));
    const float meter = Naar_Enkel(Lees_Vervangen(lengte));
    const double kwadraat = static_cast<double>(meter) * meter;
    const float index = Naar_Enkel(Deel(kg, kwadraat));
    return Formatteer(index, u"##.00");
}

QString Bereken_BMI(QString& lengte, QString& gewicht)
{
    QString uit;
    Vang(QStringLiteral("#FF11-7"), [&] { uit = Reken_BMI(lengte, gewicht); });
    return uit;
}

namespace {
// A stored date without its "-", "/", "\\" and blanks, kept on the stack
// for the short texts dates are.
class Kale_Datum {
public:
    explicit Kale_Datum(QStringView datum)
    {
        tekens_.reserve(datum.size());
        for (QChar c : datum)
            if (c != u'-' && c != u'/' && c != u'\\' && c != u' ') tekens_.append(c);
    }
    QStringView tekst() const { return QStringView(tekens_.constData(), tekens_.size()); }

private:
    QVarLengthArray<QChar, 16> tekens_;
};

// The three parts of a stored date, each a number of one or two digits,
// without asking whether they name a date.
Opgeslagen_Datum Datum_Delen(QStringView datum)
{
    const Kale_Datum kaal(datum);
    const QStringView eerste4 = kaal.tekst().left(4);
    Opgeslagen_Datum d;
    d.dag = Datum_Deel(eerste4.left(2), 99);
    d.maand = Datum_Deel(eerste4.right(2), 99);
    d.jaar = Datum_Deel(kaal.tekst().right(2), 99);
    return d;
}

// Three parts of a date (each 0 to 99, as Datum_Deel reads them) joined by
// "-": each in two digits, or as few as it has.
QString Drie_Delen(int a, int b, int c, bool twee_cijfers)
{
    char16_t tekens[8];
    qsizetype n = 0;
    for (const int deel : {a, b, c}) {
        if (n > 0) tekens[n++] = u'-';
        if (twee_cijfers || deel >= 10) tekens[n++] = static_cast<char16_t>(u'0' + deel / 10);
        tekens[n++] = static_cast<char16_t>(u'0' + deel % 10);
    }
    return QString(reinterpret_cast<const QChar*>(tekens), n);
}
} // namespace

Opgeslagen_Datum Lees_Opgeslagen_Datum(QStringView datum)
{
    const Opgeslagen_Datum d = Datum_Delen(datum);
    Datum(Volledig_Jaar(d.jaar), d.maand, d.dag);
    return d;
}

QString Datum_Sleutel(QStringView datum)
{
    const Kale_Datum kaal(datum);
    const QStringView t = kaal.tekst();
    const QStringView stukken[3] = {t.right(2), t.left(4).right(2), t.left(2)};
    QString sleutel;
    sleutel.reserve(stukken[0].size() + stukken[1].size() + stukken[2].size());
    for (const QStringView stuk : stukken) sleutel += stuk;
    return sleutel;
}

namespace {
// The date `gelezen` names, as the unit system shows it; throws Fout when it
// names no date.
QString Datum_Voor_Maatsysteem(const Opgeslagen_Datum& gelezen)
{
    // The rebuilt text is read back in the order it was built in, so the
    // date is the stored one whatever the locale.
    Datum(Volledig_Jaar(gelezen.jaar), gelezen.maand, gelezen.dag);

    const QString& systeem = Settings[SettingsLid::Maatsysteem];
    if (systeem == u"0" || systeem == u"2") return Drie_Delen(gelezen.dag, gelezen.maand, gelezen.jaar, true);
    if (systeem == u"1") return Drie_Delen(gelezen.maand, gelezen.dag, gelezen.jaar, true);
    return {};
}
} // namespace

QString Maak_Datum(QString& datum)
{
    if (datum.isEmpty()) return {};
    QString uit;
    Vang(QStringLiteral("#FF11-8"), [&] {
        const Opgeslagen_Datum gelezen = Datum_Delen(datum);
        switch (Get_Datum_Volgorde()) {
        case 0: datum = Drie_Delen(gelezen.maand, gelezen.dag, gelezen.jaar, false); break;
        case 2: datum = Drie_Delen(gelezen.jaar, gelezen.maand, gelezen.dag, false); break;
        default: datum = Drie_Delen(gelezen.dag, gelezen.maand, gelezen.jaar, false); break;
        }
        uit = Datum_Voor_Maatsysteem(gelezen);
    });
    return uit;
}

QString Toon_Datum(QStringView datum)
{
    if (datum.isEmpty()) return {};
    QString uit;
    Vang(QStringLiteral("#FF11-8"), [&] { uit = Datum_Voor_Maatsysteem(Datum_Delen(datum)); });
    return uit;
}

std::optional<std::int16_t> Reken_Dagen_Tussen(const QString& code1, const QString& code2)
{
    if (code1.size() != 6 || code2.size() != 6) return std::nullopt;
    // yymmdd, century 20. Each code is read as the date it names, in
    // whatever order the unit system would write it.
    const auto lees = [](const QString& code) {
        // The year: two digits of the century 20.
        const auto cijfer = [](QChar c) { return c >= u'0' && c <= u'9'; };
        if (!cijfer(code[0]) || !cijfer(code[1])) throw Fout(Foutomschrijving::Type_Fout);
        const int jaar = Volledig_Jaar(Datum_Deel(QStringView(code).left(2), 99));
        const int maand = Datum_Deel(QStringView(code).mid(2, 2), 99);
        const int dag = Datum_Deel(QStringView(code).right(2), 99);
        return Datum(jaar, maand, dag);
    };
    const qint64 dagen = lees(code1).daysTo(lees(code2));
    if (dagen < std::numeric_limits<std::int16_t>::min() || dagen > std::numeric_limits<std::int16_t>::max())
        throw Fout(Foutomschrijving::Overloop);
    return static_cast<std::int16_t>(dagen);
}

std::optional<std::int16_t> Dagen_Tussen(const QString& code1, const QString& code2)
{
    std::optional<std::int16_t> uit;
    Vang(QStringLiteral("#FF11-9"), [&] { uit = Reken_Dagen_Tussen(code1, code2); });
    return uit;
}

int Volledig_Jaar(int jaar) { return 2000 + jaar; }

} // namespace dv
