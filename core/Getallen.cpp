#include "core/Getallen.h"

#include "core/Fout.h"
#include "platform/Systeem.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace dv {

namespace {

// ---- Reading -------------------------------------------------------------

bool isBlanco(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }
bool isCijfer(char c) { return c >= '0' && c <= '9'; }

// A character for the ASCII parser: "," becomes ".", anything outside ASCII
// a character that belongs to no number.
char naarAscii(QChar c)
{
    if (c == u',') return '.';
    return c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '\x7f';
}

// Exponents are kept within this bound while they are read; far beyond any
// double, so the bound changes no result.
constexpr int Max_Exponent = 100'000'000;

struct Gelezen {
    std::size_t lengte = 0;  // characters used; 0 = no number
    double waarde = 0;
};

// Reads the number at the start of `s`: an optional sign, digits with at most
// one ".", at least one digit, then an optional exponent. "," has already
// become ".".
Gelezen leesNummer(std::string_view s)
{
    std::size_t pos = 0;
    bool negatief = false;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
        negatief = s[pos] == '-';
        ++pos;
    }
    const std::size_t heelBegin = pos;
    while (pos < s.size() && isCijfer(s[pos])) ++pos;
    const std::string_view heel = s.substr(heelBegin, pos - heelBegin);
    std::string_view breuk;
    if (pos < s.size() && s[pos] == '.') {
        const std::size_t breukBegin = ++pos;
        while (pos < s.size() && isCijfer(s[pos])) ++pos;
        breuk = s.substr(breukBegin, pos - breukBegin);
    }
    if (heel.empty() && breuk.empty()) return {};

    long long exponent = 0;
    if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E')) {
        std::size_t p = pos + 1;
        bool expNegatief = false;
        if (p < s.size() && (s[p] == '+' || s[p] == '-')) {
            expNegatief = s[p] == '-';
            ++p;
        }
        if (p < s.size() && isCijfer(s[p])) {
            while (p < s.size() && isCijfer(s[p])) {
                if (exponent < Max_Exponent) exponent = exponent * 10 + (s[p] - '0');
                ++p;
            }
            if (exponent > Max_Exponent) exponent = Max_Exponent;
            if (expNegatief) exponent = -exponent;
            pos = p;
        }
    }

    std::string tekst;
    tekst.reserve(heel.size() + breuk.size() + 16);
    if (negatief) tekst += '-';
    if (heel.empty()) tekst += '0';
    tekst += heel;
    if (!breuk.empty()) {
        tekst += '.';
        tekst += breuk;
    }
    tekst += 'e';
    tekst += std::to_string(exponent);

    double waarde = 0;
    const auto [eind, fout] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), waarde,
                                              std::chars_format::general);
    (void)eind;
    if (fout == std::errc::result_out_of_range) {
        // Too large or too small for a double: the place of the first digit
        // that is not 0 tells which.
        long long plaats = 0;
        const std::size_t eersteHeel = heel.find_first_not_of('0');
        if (eersteHeel != std::string_view::npos) {
            plaats = static_cast<long long>(heel.size() - eersteHeel) - 1;
        } else {
            const std::size_t eersteBreuk = breuk.find_first_not_of('0');
            plaats = eersteBreuk == std::string_view::npos ? -1
                                                           : -static_cast<long long>(eersteBreuk) - 1;
        }
        waarde = plaats + exponent >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
        if (negatief) waarde = -waarde;
    } else if (fout != std::errc{}) {
        return {};
    }
    if (waarde == 0) waarde = 0;  // no -0
    return {pos, waarde};
}

// The reading of the plainest texts at once: an optional sign and at most
// fifteen digits with at most one separator, nothing else. The digits as a
// whole number and the power of ten are both exact doubles, and their
// quotient is rounded once, to the nearest, as from_chars rounds the digits:
// the value is the one leesNummer reads. Nothing for any other text.
std::optional<double> Kort_Getal(QStringView tekst, bool* met_cijfers = nullptr)
{
    static constexpr double Macht[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    qsizetype i = 0;
    bool negatief = false;
    if (i < tekst.size() && (tekst[i] == u'-' || tekst[i] == u'+')) negatief = tekst[i++] == u'-';
    std::uint64_t heel = 0;
    int cijfers = 0, decimalen = 0;
    bool punt = false;
    for (; i < tekst.size(); ++i) {
        const char16_t c = tekst[i].unicode();
        if (c >= u'0' && c <= u'9') {
            if (++cijfers > 15) return std::nullopt;
            heel = heel * 10 + (c - u'0');
            decimalen += punt;
        } else if ((c == u'.' || c == u',') && !punt) {
            punt = true;
        } else {
            return std::nullopt;
        }
    }
    if (met_cijfers) *met_cijfers = cijfers > 0;
    if (heel == 0) return 0.0; // no digits at all, or zeros: never -0
    const double waarde = static_cast<double>(heel) / Macht[decimalen];
    return negatief ? -waarde : waarde;
}

} // namespace

double Lees_Getal(QStringView tekst)
{
    if (const std::optional<double> kort = Kort_Getal(tekst)) return *kort;
    std::string ascii;
    ascii.reserve(tekst.size());
    for (QChar c : tekst)
        if (!isBlanco(c)) ascii += naarAscii(c);
    return leesNummer(ascii).waarde;
}

std::optional<double> Lees_Getal_Of_Geen(QStringView tekst)
{
    bool met_cijfers = false;
    if (const std::optional<double> kort = Kort_Getal(tekst, &met_cijfers))
        return met_cijfers ? kort : std::nullopt;
    std::string ascii;
    ascii.reserve(tekst.size());
    for (QChar c : tekst)
        if (!isBlanco(c)) ascii += naarAscii(c);
    const Gelezen g = leesNummer(ascii);
    if (g.lengte == 0) return std::nullopt;
    return g.waarde;
}

std::optional<double> Lees_Strikt(QStringView tekst)
{
    // A plain number is a number whole: it needs a digit.
    bool met_cijfers = false;
    if (const std::optional<double> kort = Kort_Getal(tekst, &met_cijfers); kort && met_cijfers) return kort;
    qsizetype begin = 0;
    qsizetype eind = tekst.size();
    while (begin < eind && isBlanco(tekst[begin])) ++begin;
    while (eind > begin && isBlanco(tekst[eind - 1])) --eind;
    std::string ascii;
    ascii.reserve(eind - begin);
    for (qsizetype i = begin; i < eind; ++i) ascii += naarAscii(tekst[i]);

    const Gelezen g = leesNummer(ascii);
    if (g.lengte == 0 || g.lengte != ascii.size()) return std::nullopt;
    if (!std::isfinite(g.waarde)) return std::nullopt;
    return g.waarde;
}

qint64 Lees_Cijfers(QStringView tekst) noexcept
{
    constexpr qint64 Max = std::numeric_limits<qint64>::max();
    qsizetype i = 0;
    while (i < tekst.size() && isBlanco(tekst[i])) ++i;
    qint64 waarde = 0;
    for (; i < tekst.size(); ++i) {
        const char16_t c = tekst[i].unicode();
        if (c < u'0' || c > u'9') break;
        const int cijfer = c - u'0';
        waarde = waarde > (Max - cijfer) / 10 ? Max : waarde * 10 + cijfer;
    }
    return waarde;
}

// ---- Checking ------------------------------------------------------------

bool Is_Eindig(double waarde) noexcept { return std::isfinite(waarde); }
bool Is_Eindig(float waarde) noexcept { return std::isfinite(waarde); }

float Naar_Enkel(double waarde)
{
    if (!std::isfinite(waarde) || std::fabs(waarde) > std::numeric_limits<float>::max())
        throw Fout(Foutomschrijving::Overloop);
    return static_cast<float>(waarde);
}

// ---- Writing -------------------------------------------------------------

namespace {

// A value as decimal digits: the value is 0.d1d2d3... x 10^punt, that is
// `punt` digits stand before the decimal point (0 or fewer: zeros follow the
// point first). No leading or trailing zeros; no digits for 0.
struct Decimaal {
    bool negatief = false;
    std::string cijfers;
    int punt = 0;
};

constexpr int Cijfers_Float = 7;
constexpr int Cijfers_Double = 15;

// The exact decimal value of a double (and so of any float): at most 767
// significant digits.
Decimaal exact(double waarde)
{
    Decimaal d;
    d.negatief = std::signbit(waarde);
    if (waarde == 0) return d;
    // The value is m x 2^t with m odd (at most 16 digits): a whole number
    // for t from 0 on, m x 5^-t / 10^-t below. Its decimal digits end after
    // at most 17 + 0.31 x t (or 17 + 0.7 x -t) places: the digits asked for
    // beyond that are zeros, and asking for all 800 only costs time.
    const double grootte = std::fabs(waarde);
    int twee = 0;
    const auto m = static_cast<std::uint64_t>(std::ldexp(std::frexp(grootte, &twee), 53));
    twee += std::countr_zero(m) - 53;
    char buffer[1024];
    if (twee >= 0 && grootte < 18446744073709551616.0) {
        // A whole number that fits 64 bits: its own digits.
        const auto [eind, fout] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::uint64_t>(grootte));
        (void)fout;
        d.cijfers.assign(buffer, eind);
        d.punt = static_cast<int>(d.cijfers.size());
        d.cijfers.resize(d.cijfers.find_last_not_of('0') + 1);
        return d;
    }
    const int precisie =
        std::min(800, 18 + static_cast<int>(std::ceil(std::abs(twee) * (twee < 0 ? 0.69897 : 0.30103))));
    const auto [eind, fout] = std::to_chars(buffer, buffer + sizeof buffer, grootte, std::chars_format::scientific,
                                            precisie);
    // "d.ddd...e+xx"
    const std::string_view tekst(buffer, eind - buffer);
    const std::size_t e = tekst.find('e');
    d.cijfers.reserve(e);
    d.cijfers += tekst[0];
    if (e > 2) d.cijfers.append(tekst.substr(2, e - 2));
    int exponent = 0;
    const std::string_view expTekst = tekst.substr(e + 1);
    const char* begin = expTekst.data() + (expTekst.front() == '+' ? 1 : 0);
    std::from_chars(begin, expTekst.data() + expTekst.size(), exponent);
    d.punt = exponent + 1;
    const std::size_t laatste = d.cijfers.find_last_not_of('0');
    d.cijfers.resize(laatste + 1);
    return d;
}

// Keeps the first `behouden` digits, rounding half away from zero on the
// digits dropped. Rounding of halves to even, for `Afronden`, would take the
// same place.
void rondAf(Decimaal& d, long long behouden)
{
    if (behouden >= static_cast<long long>(d.cijfers.size())) return;
    if (behouden < 0) {
        d.cijfers.clear();
        d.punt = 0;
        return;
    }
    const bool omhoog = d.cijfers[behouden] >= '5';
    d.cijfers.resize(behouden);
    if (omhoog) {
        long long i = behouden - 1;
        while (i >= 0 && d.cijfers[i] == '9') d.cijfers[i--] = '0';
        if (i < 0) {
            d.cijfers.insert(d.cijfers.begin(), '1');
            ++d.punt;
        } else {
            ++d.cijfers[i];
        }
    }
    const std::size_t laatste = d.cijfers.find_last_not_of('0');
    d.cijfers.resize(laatste == std::string::npos ? 0 : laatste + 1);
    if (d.cijfers.empty()) d.punt = 0;
}

// The value's own decimal text: `significant` digits at most.
Decimaal decimaleTekst(double waarde, int significant)
{
    if (!std::isfinite(waarde)) throw Fout(Foutomschrijving::Overloop);
    const double grootte = std::fabs(waarde);
    // Fifteen digits of a normal double: any digits, fifteen or fewer, that
    // read back as the value are those digits. They lie within half a unit
    // of the value's last binary place, less than a twentieth of the room
    // between two numbers of fifteen digits, so they are the number of
    // fifteen digits nearest to the exact value.
    if (significant == Cijfers_Double && grootte >= std::numeric_limits<double>::min()) {
        // Most values are a whole number of hundredths or so: such digits
        // read back as the value when dividing them by their power of ten
        // (both exact, the quotient rounded once) gives the value. Else the
        // shortest digits that read back.
        static constexpr double Macht[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
        for (int plaatsen = 0; plaatsen < 9; ++plaatsen) {
            const double heel = std::nearbyint(grootte * Macht[plaatsen]);
            if (heel >= 1e15) break;
            if (heel < 1 || heel / Macht[plaatsen] != grootte) continue;
            char buffer[24];
            const auto [eind, fout] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::uint64_t>(heel));
            (void)fout;
            Decimaal d;
            d.negatief = std::signbit(waarde);
            d.punt = static_cast<int>(eind - buffer) - plaatsen;
            d.cijfers.assign(buffer, eind);
            d.cijfers.resize(d.cijfers.find_last_not_of('0') + 1);
            return d;
        }
        char buffer[40];
        const auto [eind, fout] = std::to_chars(buffer, buffer + sizeof buffer, grootte, std::chars_format::scientific);
        const char* e = std::find(buffer, eind, 'e');
        const std::size_t aantal = e - buffer - (e - buffer > 1 ? 1 : 0); // "d.ddd" or "d"
        if (fout == std::errc{} && e != eind && aantal <= static_cast<std::size_t>(Cijfers_Double)) {
            Decimaal d;
            d.negatief = std::signbit(waarde);
            d.cijfers.reserve(aantal);
            d.cijfers += buffer[0];
            if (aantal > 1) d.cijfers.append(buffer + 2, static_cast<std::size_t>(e - buffer - 2));
            d.cijfers.resize(d.cijfers.find_last_not_of('0') + 1);
            int exponent = 0;
            std::from_chars(e + (e[1] == '+' ? 2 : 1), eind, exponent);
            d.punt = exponent + 1;
            return d;
        }
    }
    // The value to one digit more, rounded to the nearest: when that last
    // digit is not 5, it tells on which side of the half the exact digits
    // after the kept ones lie (a last digit of 0 to 4 stands for less than
    // a half, 6 to 9 for more), so rounding these digits half away from zero
    // gives what rounding the exact ones gives. A 5 may stand for a half
    // itself: then the exact digits decide.
    if (waarde != 0 && significant >= 1 && significant <= 16) {
        char buffer[40];
        const auto [eind, fout] = std::to_chars(buffer, buffer + sizeof buffer, grootte,
                                                std::chars_format::scientific, significant);
        // "d.ddd...e+xx": significant + 1 digits.
        const std::size_t laatste = static_cast<std::size_t>(significant) + 1;
        if (fout == std::errc{} && buffer[laatste] != '5') {
            char cijfers[20];
            cijfers[0] = buffer[0];
            std::copy(buffer + 2, buffer + 2 + significant, cijfers + 1);
            int exponent = 0;
            const char* e = buffer + laatste + 1; // 'e'
            std::from_chars(e + (e[1] == '+' ? 2 : 1), eind, exponent);
            Decimaal d;
            d.negatief = std::signbit(waarde);
            d.punt = exponent + 1;
            auto lengte = static_cast<std::size_t>(significant);
            if (cijfers[significant] > '5') {
                std::size_t i = lengte;
                while (i > 0 && cijfers[i - 1] == '9') cijfers[--i] = '0';
                if (i == 0) {
                    cijfers[0] = '1';
                    lengte = 1;
                    ++d.punt;
                } else {
                    ++cijfers[i - 1];
                }
            }
            while (lengte > 0 && cijfers[lengte - 1] == '0') --lengte;
            d.cijfers.assign(cijfers, lengte);
            return d;
        }
    }
    Decimaal d = exact(waarde);
    rondAf(d, significant);
    return d;
}

QChar decimaalTeken()
{
    const QString teken = platform::systeem().decimaalTeken();
    return teken.isEmpty() ? QChar(u'.') : teken.front();
}

// The digits before the decimal point ("" for a value below 1).
std::string heleCijfers(const Decimaal& d)
{
    if (d.punt <= 0 || d.cijfers.empty()) return {};
    const std::size_t punt = static_cast<std::size_t>(d.punt);
    std::string heel = d.cijfers.substr(0, std::min(punt, d.cijfers.size()));
    if (punt > d.cijfers.size()) heel.append(punt - d.cijfers.size(), '0');
    return heel;
}

// The digits after the decimal point, without trailing zeros.
std::string breukCijfers(const Decimaal& d)
{
    if (d.cijfers.empty() || static_cast<long long>(d.cijfers.size()) <= d.punt) return {};
    std::string breuk;
    if (d.punt < 0) breuk.append(static_cast<std::size_t>(-d.punt), '0');
    breuk.append(d.cijfers, static_cast<std::size_t>(std::max(d.punt, 0)));
    return breuk;
}

// A number's text made at once: "-" when asked, the whole digits, the
// separator when there is one, the decimals.
QString Getaltekst(bool min, std::string_view heel, std::optional<QChar> teken, std::string_view breuk)
{
    QString tekst(static_cast<qsizetype>((min ? 1 : 0) + heel.size() + (teken ? 1 : 0) + breuk.size()), Qt::Uninitialized);
    QChar* plek = tekst.data();
    if (min) *plek++ = u'-';
    for (const char c : heel) *plek++ = QLatin1Char(c);
    if (teken) *plek++ = *teken;
    for (const char c : breuk) *plek++ = QLatin1Char(c);
    return tekst;
}

QString algemeen(double waarde, int significant)
{
    const Decimaal d = decimaleTekst(waarde, significant);
    if (d.cijfers.empty()) return QStringLiteral("0");
    std::string heel = heleCijfers(d);
    if (heel.empty()) heel.push_back('0');
    const std::string breuk = breukCijfers(d);
    return Getaltekst(d.negatief, heel, breuk.empty() ? std::nullopt : std::optional<QChar>(decimaalTeken()), breuk);
}

QString formatteer(double waarde, int significant, QStringView formaat)
{
    if (formaat.isEmpty()) return algemeen(waarde, significant);

    // The format: positions before and after the ".".
    int minHeel = 0;    // positions from the first "0" before the "."
    int maxBreuk = 0;   // positions after the "."
    int minBreuk = 0;   // positions after the "." up to the last "0"
    bool metPunt = false;
    bool nulGezien = false;
    for (QChar c : formaat) {
        if (c == u'.' && !metPunt) {
            metPunt = true;
        } else if (c == u'0' || c == u'#') {
            if (!metPunt) {
                nulGezien = nulGezien || c == u'0';
                if (nulGezien) ++minHeel;
            } else {
                ++maxBreuk;
                if (c == u'0') minBreuk = maxBreuk;
            }
        } else {
            Q_ASSERT_X(false, "dv::Formatteer", "a display format holds only '0', '#' and one '.'");
        }
    }

    Decimaal d = decimaleTekst(waarde, significant);
    rondAf(d, static_cast<long long>(d.punt) + maxBreuk);

    std::string heel = heleCijfers(d);
    if (static_cast<int>(heel.size()) < minHeel) heel.insert(0, minHeel - heel.size(), '0');
    std::string breuk = breukCijfers(d);
    if (static_cast<int>(breuk.size()) < minBreuk) breuk.append(minBreuk - breuk.size(), '0');

    // A negative value that rounds to 0 shows no sign: no "-0.00", and no
    // lone "-" in "##".
    return Getaltekst(d.negatief && !d.cijfers.empty(), heel, metPunt ? std::optional<QChar>(decimaalTeken()) : std::nullopt,
                      breuk);
}

} // namespace

QString Algemeen(float waarde) { return algemeen(waarde, Cijfers_Float); }
QString Algemeen(double waarde) { return algemeen(waarde, Cijfers_Double); }

QString Geheel(qint64 waarde)
{
    char buffer[24];
    const auto [eind, fout] = std::to_chars(buffer, buffer + sizeof buffer, waarde);
    (void)fout;
    return QString::fromLatin1(buffer, eind - buffer);
}

QString Formatteer(double waarde, QStringView formaat)
{
    return formatteer(waarde, Cijfers_Double, formaat);
}

QString Formatteer(float waarde, QStringView formaat)
{
    return formatteer(waarde, Cijfers_Float, formaat);
}

} // namespace dv
