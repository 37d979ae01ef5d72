/*
 * Tests for the numeric text routines: lenient reading of a leading number (Lees_Getal),
 * whole-text reading that can fail (Lees_Strikt), reading of leading digits only (Lees_Cijfers),
 * general text of floats and doubles at 7 and 15 significant digits (Algemeen), and formatting
 * with '#'/'0' patterns (Formatteer), plus Naar_Enkel, Is_Eindig and Geheel. The fixture swaps the
 * platform's decimal-separator callback, so a test can check both ',' and '.', and TearDown
 * restores it for the next test. Two tests generate thousands of values from fixed seeds, so a
 * failing value comes back on every run.
 */
#include "core/Fout.h"
#include "core/Getallen.h"
#include "platform/Systeem.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>

using namespace dv;

namespace {

// Sets the locale's decimal separator for one test.
class Getallen : public ::testing::Test {
protected:
    // Without this reset, the separator a test installed through scheiding or controleer would
    // stay in place for every later test in the process.
    void TearDown() override { platform::herstelSysteem(); }
    static void scheiding(const char* teken)
    {
        // The lambda captures this QString by value, so the char pointer passed in need not
        // outlive the call.
        const QString t = QString::fromLatin1(teken);
        platform::systeem().decimaalTeken = [t] { return t; };
    }
};

constexpr double Oneindig = std::numeric_limits<double>::infinity();
constexpr double Nan = std::numeric_limits<double>::quiet_NaN();

// EXPECT_EQ compares exactly, so waarde must be the same double that the reader produces for
// tekst, e.g. the literal 0.1 for u"0.1".
struct Leesgeval {
    const char16_t* tekst;
    double waarde;
};

// ---- Lees_Getal ------------------------------------------------------------

TEST_F(Getallen, LeesGetalNeemtHetGetalWaarmeeDeTekstBegint)
{
    // Reading stops at the first character that cannot continue the number. Both ',' and '.' act
    // as the separator, but only the first one counts, so "1,234.5" gives 1.234. Blanks inside the
    // number and after the sign are skipped (" 1 2 , 5 kg" gives 12.5). An exponent is taken only
    // when digits follow it ("2e+x" gives 2). Text without a leading number gives 0, and "1e-999"
    // underflows to 0.
    const Leesgeval gevallen[] = {
        {u"", 0},
        {u"   ", 0},
        {u"abc", 0},
        {u"-", 0},
        {u".", 0},
        {u"+-5", 0},
        {u"½5", 0},
        {u"12abc", 12},
        {u"12,5", 12.5},
        {u"12.5", 12.5},
        {u",5", 0.5},
        {u".5", 0.5},
        {u"5.", 5},
        {u"1,234.5", 1.234},
        {u"1.234,5", 1.234},
        {u" 1 2 , 5 kg", 12.5},
        {u"\t\n42", 42},
        {u"-3,25", -3.25},
        {u"- 3", -3},
        {u"+7", 7},
        {u"00012", 12},
        {u"5½", 5},
        {u"8400,5½2000½", 8400.5},
        {u"1e3", 1000},
        {u"1,5E-2", 0.015},
        {u"2e", 2},
        {u"2e+x", 2},
        {u"0.1", 0.1},
        {u"1e-999", 0},
    };
    for (const auto& g : gevallen) {
        // SCOPED_TRACE attaches the input text to any failure inside this iteration, so the
        // failing case is named.
        SCOPED_TRACE(QString::fromUtf16(g.tekst).toStdString());
        EXPECT_EQ(Lees_Getal(QString::fromUtf16(g.tekst)), g.waarde);
    }
}

// Both spellings read the same under either locale separator, so Lees_Getal never consults the
// locale.
TEST_F(Getallen, LeesGetalHangtNietAfVanHetDecimaalTeken)
{
    for (const char* teken : {",", "."}) {
        scheiding(teken);
        EXPECT_EQ(Lees_Getal(u"12,5"), 12.5);
        EXPECT_EQ(Lees_Getal(u"12.5"), 12.5);
    }
}

TEST_F(Getallen, LeesGetalGeeftGeenMinNulEnOneindigBuitenHetBereik)
{
    // signbit is needed here because -0.0 == 0.0 compares equal; the reader must return +0 for a
    // negative zero.
    EXPECT_FALSE(std::signbit(Lees_Getal(u"-0")));
    EXPECT_FALSE(std::signbit(Lees_Getal(u"-0,000")));
    // Out-of-range values become infinity with their sign. This still holds when the exponent has
    // more digits than any integer type can hold, and when a small mantissa cannot bring it back
    // into range.
    EXPECT_EQ(Lees_Getal(u"1e999"), Oneindig);
    EXPECT_EQ(Lees_Getal(u"-1e999"), -Oneindig);
    EXPECT_EQ(Lees_Getal(u"1e99999999999999999999"), Oneindig);
    EXPECT_EQ(Lees_Getal(u"0.0001e99999999999999999999"), Oneindig);
}

// ---- Lees_Strikt -----------------------------------------------------------

TEST_F(Getallen, LeesStriktAanvaardtAlleenEenGetal)
{
    // Lees_Strikt accepts blanks around the number, a sign, a separator at either end, an exponent
    // and leading zeros. Each case is run under both locale separators.
    const Leesgeval goed[] = {
        {u"12,5", 12.5}, {u"12.5", 12.5}, {u" 7 ", 7},   {u"\t7\n", 7}, {u"+7", 7},
        {u"-7", -7},     {u",5", 0.5},    {u"5.", 5},    {u"1e3", 1000}, {u"2,5E-1", 0.25},
        {u"0", 0},       {u"007", 7},     {u"1e-999", 0},
    };
    for (const char* teken : {",", "."}) {
        scheiding(teken);
        for (const auto& g : goed) {
            SCOPED_TRACE(QString::fromUtf16(g.tekst).toStdString());
            const std::optional<double> w = Lees_Strikt(QString::fromUtf16(g.tekst));
            // ASSERT rather than EXPECT, so the dereference on the next line never touches an
            // empty optional.
            ASSERT_TRUE(w.has_value());
            EXPECT_EQ(*w, g.waarde);
        }
    }
    ASSERT_TRUE(Lees_Strikt(u"-0").has_value());
    EXPECT_FALSE(std::signbit(*Lees_Strikt(u"-0")));
}

TEST_F(Getallen, LeesStriktWeigertWatGeenGetalIs)
{
    // Lees_Strikt rejects text that Lees_Getal would partly read: inner blanks, a blank after the
    // sign, two separators, trailing characters and an incomplete exponent. It also rejects
    // overflow: "1e999" has no value here, while Lees_Getal returns infinity for it.
    const char16_t* fout[] = {
        u"",     u"  ",   u"abc",  u"12abc", u"1,234.5", u"1.234,5", u"1 2",  u"- 5",
        u".",    u"-",    u"+",    u"inf",   u"nan",     u"1e999",   u"-1e999", u"&H10",
        u"5e",   u"5e+",  u"1..2", u"12%",   u"1,2,3",   u"(5)",     u"5-",   u"½",
    };
    for (const char* teken : {",", "."}) {
        scheiding(teken);
        for (const char16_t* t : fout) {
            SCOPED_TRACE(QString::fromUtf16(t).toStdString());
            EXPECT_FALSE(Lees_Strikt(QString::fromUtf16(t)).has_value());
        }
    }
}

// ---- Lees_Cijfers ----------------------------------------------------------

TEST_F(Getallen, LeesCijfersLeestAlleenDeCijfersVooraan)
{
    // Lees_Cijfers skips leading blanks, accepts no sign ("-3" and "+3" give 0) and stops at the
    // first non-digit. A value past the qint64 range saturates at Max, as the last three cases
    // show.
    constexpr qint64 Max = std::numeric_limits<qint64>::max();
    const struct {
        const char16_t* tekst;
        qint64 waarde;
    } gevallen[] = {
        {u"", 0},          {u"12", 12},
        {u" 12", 12},      {u"12.7", 12},
        {u"12,7", 12},     {u"12abc", 12},
        {u"abc", 0},       {u"-3", 0},
        {u"+3", 0},        {u"007", 7},
        {u"240131", 240131},
        {u"9223372036854775807", Max},
        {u"9223372036854775808", Max},
        {u"99999999999999999999999", Max},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(QString::fromUtf16(g.tekst).toStdString());
        EXPECT_EQ(Lees_Cijfers(QString::fromUtf16(g.tekst)), g.waarde);
    }
}

// ---- Algemeen --------------------------------------------------------------

TEST_F(Getallen, AlgemeenEnkeleprecisieZevenCijfers)
{
    // A float keeps 7 significant digits and the rest become zeros: 12345678 gives "12345680".
    // Negative zero prints as "0", and even the largest float is written in full, without exponent
    // notation.
    scheiding(",");
    const struct {
        float waarde;
        const char* tekst;
    } gevallen[] = {
        {8400.5f, "8400,5"},
        {1250.f, "1250"},
        {0.f, "0"},
        {-0.f, "0"},
        {0.1f, "0,1"},
        {0.1f + 0.2f, "0,3"},
        {1.f / 3.f, "0,3333333"},
        {2.f / 3.f, "0,6666667"},
        {-2.5f, "-2,5"},
        {1.99999988f, "2"},
        {12345678.f, "12345680"},
        {16777216.f, "16777220"},
        {1e10f, "10000000000"},
        {1e-5f, "0,00001"},
        {-1.5e-7f, "-0,00000015"},
        {std::numeric_limits<float>::max(), "340282300000000000000000000000000000000"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        EXPECT_EQ(Algemeen(g.waarde), QString::fromLatin1(g.tekst));
    }
}

TEST_F(Getallen, AlgemeenDubbeleprecisieVijftienCijfers)
{
    // A double keeps 15 significant digits. Widening 0.1f to double exposes the float's binary
    // error, "0,100000001490116", which the float overload hides.
    scheiding(",");
    const struct {
        double waarde;
        const char* tekst;
    } gevallen[] = {
        {0.1, "0,1"},
        {static_cast<double>(0.1f), "0,100000001490116"},
        {154.0 / static_cast<double>(2.2046225f), "69,8532286159503"},
        {1.0 / 3.0, "0,333333333333333"},
        {0.99999999999999994, "1"},
        {2.675, "2,675"},
        {-1234.5, "-1234,5"},
        {1e20, "100000000000000000000"},
        {123456789012345678.0, "123456789012346000"},
        {1.5e-10, "0,00000000015"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        EXPECT_EQ(Algemeen(g.waarde), QString::fromLatin1(g.tekst));
    }
    // The smallest double: 323 zeros after the separator, then 15 digits.
    EXPECT_EQ(Algemeen(std::numeric_limits<double>::denorm_min()),
              QStringLiteral("0,") + QString(323, u'0') + QStringLiteral("494065645841247"));
}

TEST_F(Getallen, AlgemeenIsDeExacteWaardeAfgerondOpVijftienCijfers)
{
    // Doubles of every exponent, whole numbers of every size, short
    // fractions, and the neighbours of powers of ten and of the smallest
    // normal double, against their exact value in all its digits (at most
    // 767), rounded to 15 digits with halves away from zero.
    scheiding(".");
    // The fixed seed makes the same 8000 values come back on every run.
    std::mt19937_64 kans(11);
    // buur moves x by -2..+2 representable steps: r % 5 - 2 gives the count and sign, and the loop
    // walks it to zero. For example, r % 5 == 4 gives two nextafter steps upward.
    const auto buur = [](double x, std::uint64_t r) {
        for (int stap = static_cast<int>(r % 5) - 2; stap != 0; stap += stap > 0 ? -1 : 1)
            x = std::nextafter(x, stap > 0 ? std::numeric_limits<double>::max() : 0.0);
        return x;
    };
    for (int i = 0; i < 8000; ++i) {
        const std::uint64_t r = kans();
        // Four kinds in turn. A random bit pattern, which may be NaN, infinite or zero and is
        // skipped below. An integer of random size, r shifted right by r % 64. A multiple of
        // 1/1024 in [-1000, 953.125]. Neighbours of the smallest normal double (one case in eight)
        // or of 10^k for k in -307..308.
        const double x = i % 4 == 0   ? std::bit_cast<double>(r)
                         : i % 4 == 1 ? static_cast<double>(r >> (r % 64))
                         : i % 4 == 2 ? static_cast<double>(r % 2000001) / 1024.0 - 1000.0
                         : r % 8 == 0 ? buur(std::numeric_limits<double>::min(), r >> 8)
                                      : buur(std::pow(10.0, static_cast<double>(r % 616) - 307), r >> 16);
        if (!std::isfinite(x) || x == 0) continue;
        char buffer[1024];
        // Scientific notation with 800 digits after the point is long enough to hold every digit
        // of any double's exact decimal value. The sign is left out because the rounding below
        // works on the magnitude.
        const auto [eind, fout] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x),
                                                std::chars_format::scientific, 800);
        ASSERT_EQ(fout, std::errc{});
        const std::string tekst(buffer, eind);
        const std::size_t e = tekst.find('e');
        // cijfers gets the leading digit plus the fraction digits, skipping the point. punt is the
        // number of digits before the decimal point, e.g. "1.5e-10" gives cijfers "15…" and punt
        // -9.
        std::string cijfers = tekst.substr(0, 1) + tekst.substr(2, e - 2);
        int punt = std::stoi(tekst.substr(e + 1)) + 1;
        // cijfers[15] is the 16th significant digit. Rounding up on '5' or more, applied to the
        // magnitude, rounds halves away from zero.
        const bool omhoog = cijfers[15] >= '5';
        cijfers.resize(15);
        if (omhoog) {
            // The carry turns trailing 9s into 0s. If all 15 digits are 9, a leading 1 is
            // prepended and the point moves one place right, e.g. 999999999999999.5 becomes
            // "1000000000000000".
            int k = 14;
            while (k >= 0 && cijfers[static_cast<std::size_t>(k)] == '9') cijfers[static_cast<std::size_t>(k--)] = '0';
            if (k < 0) cijfers.insert(cijfers.begin(), '1'), ++punt;
            else ++cijfers[static_cast<std::size_t>(k)];
        }
        // Trailing zeros are dropped. The leading digit of a nonzero value is never 0, so at least
        // one digit remains.
        cijfers.erase(cijfers.find_last_not_of('0') + 1);
        std::string verwacht = x < 0 ? "-" : "";
        // There are three layouts. With punt <= 0, the text is "0." then -punt zeros, so "15" with
        // punt -9 gives "0.00000000015". When punt covers all digits, zeros are padded and no
        // separator is written. Otherwise the point splits the digits.
        if (punt <= 0) verwacht += "0." + std::string(static_cast<std::size_t>(-punt), '0') + cijfers;
        else if (punt >= static_cast<int>(cijfers.size())) verwacht += cijfers + std::string(static_cast<std::size_t>(punt) - cijfers.size(), '0');
        else verwacht += cijfers.substr(0, static_cast<std::size_t>(punt)) + "." + cijfers.substr(static_cast<std::size_t>(punt));
        // ASSERT stops at the first mismatch and streams the full exact expansion next to the
        // failure.
        ASSERT_EQ(Algemeen(x).toStdString(), verwacht) << tekst;
    }
}

TEST_F(Getallen, EenHalfNaHetLaatsteCijferGaatVanNulAf)
{
    // Values whose exact digits end in a half just past the 15 (double) or 7
    // (float) kept: rounding to the nearest even digit would keep the last
    // digit, halves away from zero raise it.
    scheiding(".");
    // For example, 1000000000000005 has 16 digits; keeping 15 and rounding the trailing 5 up gives
    // 100000000000001, written out as "1000000000000010".
    const struct {
        double waarde;
        const char* tekst;
    } dubbel[] = {
        {1000000000000005.0, "1000000000000010"},
        {1000000000000025.0, "1000000000000030"},
        {-1000000000000045.0, "-1000000000000050"},
        {999999999999999.5, "1000000000000000"},
        {4503599627370497.5, "4503599627370500"},
    };
    for (const auto& g : dubbel) {
        SCOPED_TRACE(g.tekst);
        EXPECT_EQ(Algemeen(g.waarde), QString::fromLatin1(g.tekst));
    }
    const struct {
        float waarde;
        const char* tekst;
    } enkel[] = {
        {12345665.f, "12345670"},
        {-12345645.f, "-12345650"},
        {1234566.5f, "1234567"},
        {0.5f, "0.5"},
    };
    for (const auto& g : enkel) {
        SCOPED_TRACE(g.tekst);
        EXPECT_EQ(Algemeen(g.waarde), QString::fromLatin1(g.tekst));
        // Formatteer with "##0.0####" must produce the same digits as Algemeen. Because the
        // pattern requires one decimal, ".0" is appended when Algemeen wrote no separator, so
        // "12345670" becomes "12345670.0".
        EXPECT_EQ(Formatteer(g.waarde, u"##0.0####"), QString::fromLatin1(g.tekst) + (QByteArray(g.tekst).contains('.') ? "" : ".0"));
    }
}

TEST_F(Getallen, LeesGetalLeestKorteGetallenAlsFromChars)
{
    // Up to 18 digits with a separator anywhere, against std::from_chars of
    // the same digits: whatever way a plain number is read, it is the double
    // nearest to its digits.
    std::mt19937_64 kans(5);
    for (int i = 0; i < 20000; ++i) {
        std::string cijfers;
        const int lengte = 1 + static_cast<int>(kans() % 18);
        for (int k = 0; k < lengte; ++k) cijfers += static_cast<char>('0' + kans() % 10);
        // The separator position runs from 0 to the full length, so it can lead (".5"), sit
        // inside, or trail ("5.").
        const std::size_t punt = kans() % (cijfers.size() + 1);
        const bool min = kans() % 2;
        const std::string ascii = (min ? "-" : "") + cijfers.substr(0, punt) + "." + cijfers.substr(punt);
        double verwacht = 0;
        std::from_chars(ascii.data(), ascii.data() + ascii.size(), verwacht);
        // from_chars yields -0.0 for "-0.00"; it is normalised to +0 because Lees_Getal gives no
        // negative zero.
        if (verwacht == 0) verwacht = 0;
        QString tekst = QString::fromStdString(ascii);
        if (kans() % 2) tekst.replace(u'.', u',');
        // When the separator trails, dropping it in half of those cases also covers plain
        // integers.
        if (punt == cijfers.size() && kans() % 2) tekst.chop(1);
        const double gelezen = Lees_Getal(tekst);
        ASSERT_EQ(gelezen, verwacht) << ascii;
        // Checked separately because -0.0 == 0.0 would pass the equality above.
        ASSERT_EQ(std::signbit(gelezen), std::signbit(verwacht)) << ascii;
    }
}

TEST_F(Getallen, AlgemeenSchrijftHetDecimaalTekenVanDeLocale)
{
    scheiding(".");
    EXPECT_EQ(Algemeen(8400.5f), QStringLiteral("8400.5"));
    EXPECT_EQ(Algemeen(-0.25), QStringLiteral("-0.25"));
    EXPECT_EQ(Algemeen(1250.0), QStringLiteral("1250"));
    scheiding(",");
    EXPECT_EQ(Algemeen(-0.25), QStringLiteral("-0,25"));
}

// Seven significant digits are enough for every float listed to read back to the same float
// through both readers, under either separator.
TEST_F(Getallen, EenGetalGaatOngeschondenHeenEnTerug)
{
    for (const char* teken : {",", "."}) {
        scheiding(teken);
        for (float w : {8400.5f, 0.1f, -75.25f, 1e-5f, 3.4e12f, 0.035f}) {
            EXPECT_EQ(static_cast<float>(Lees_Getal(Algemeen(w))), w);
            EXPECT_EQ(static_cast<float>(*Lees_Strikt(Algemeen(w))), w);
        }
    }
}

TEST_F(Getallen, GeenTekstVoorEenWaardeZonderGetal)
{
    for (double w : {Oneindig, -Oneindig, Nan}) {
        // A value with no digits to write throws Fout from every formatting route, including
        // Formatteer with an empty pattern.
        EXPECT_THROW(Algemeen(w), Fout);
        EXPECT_THROW(Algemeen(static_cast<float>(w)), Fout);
        EXPECT_THROW(Formatteer(w, u"##0.00"), Fout);
        EXPECT_THROW(Formatteer(static_cast<float>(w), u"##0"), Fout);
        EXPECT_THROW(Formatteer(w, u""), Fout);
        EXPECT_FALSE(Is_Eindig(w));
        EXPECT_FALSE(Is_Eindig(static_cast<float>(w)));
    }
    // The try only inspects the kind of error; that the call throws is already checked above.
    try {
        Algemeen(Oneindig);
    } catch (const Fout& f) {
        EXPECT_EQ(f.omschrijving(), Foutomschrijving::Overloop);
    }
    EXPECT_TRUE(Is_Eindig(0.0));
    EXPECT_TRUE(Is_Eindig(std::numeric_limits<float>::max()));
}

TEST_F(Getallen, NaarEnkelWeigertWatNietInEenFloatPast)
{
    // Values within float range convert with float rounding (0.1 becomes 0.1f). Values beyond the
    // range and non-finite values throw instead of becoming infinity.
    EXPECT_EQ(Naar_Enkel(1.5), 1.5f);
    EXPECT_EQ(Naar_Enkel(-3.4e38), -3.4e38f);
    EXPECT_EQ(Naar_Enkel(0.1), 0.1f);
    EXPECT_THROW(Naar_Enkel(1e39), Fout);
    EXPECT_THROW(Naar_Enkel(-1e39), Fout);
    EXPECT_THROW(Naar_Enkel(Oneindig), Fout);
    EXPECT_THROW(Naar_Enkel(Nan), Fout);
}

TEST_F(Getallen, GeheelGetal)
{
    EXPECT_EQ(Geheel(0), QStringLiteral("0"));
    EXPECT_EQ(Geheel(42), QStringLiteral("42"));
    EXPECT_EQ(Geheel(-5), QStringLiteral("-5"));
    // The most negative qint64 has no positive counterpart, yet it is expected in full.
    EXPECT_EQ(Geheel(std::numeric_limits<qint64>::min()), QStringLiteral("-9223372036854775808"));
}

// ---- Formatteer ------------------------------------------------------------

struct Formaatgeval {
    const char16_t* formaat;
    double waarde;
    // Each case is also checked with '.' by replacing every ',' in this text, so it must hold no
    // comma other than the separator.
    const char* komma;  // the text with "," as the decimal separator
};

// Runs one case under both separators. It sets the callback directly instead of through scheiding;
// TearDown still restores it.
void controleer(const Formaatgeval& g)
{
    SCOPED_TRACE((QString::fromUtf16(g.formaat) + u' ' + Algemeen(g.waarde)).toStdString());
    const QString verwacht = QString::fromLatin1(g.komma);
    platform::systeem().decimaalTeken = [] { return QStringLiteral(","); };
    EXPECT_EQ(Formatteer(g.waarde, QString::fromUtf16(g.formaat)), verwacht);
    platform::systeem().decimaalTeken = [] { return QStringLiteral("."); };
    EXPECT_EQ(Formatteer(g.waarde, QString::fromUtf16(g.formaat)), QString(verwacht).replace(u',', u'.'));
}

TEST_F(Getallen, FormatteerHeleGetallen)
{
    // Halves round away from zero: 2.5 gives "3" and -2.5 gives "-3". A negative value that rounds
    // to zero has no sign. A pattern of only '#' writes nothing for zero. Every position from the
    // leftmost '0' onward is printed, so "#00##00#0" forces eight digits and 1 gives "00000001".
    // An integer part wider than the pattern is never cut: 123 with "##" gives "123".
    const Formaatgeval gevallen[] = {
        {u"#####0", 0, "0"},
        {u"#####0", 0.4, "0"},
        {u"#####0", 0.5, "1"},
        {u"#####0", 1.5, "2"},
        {u"#####0", 2.5, "3"},
        {u"#####0", -2.5, "-3"},
        {u"#####0", -0.4, "0"},
        {u"#####0", 8400.49, "8400"},
        {u"#####0", 1234567.5, "1234568"},
        {u"####0", 123456.5, "123457"},
        {u"###0", 99.5, "100"},
        {u"##0", 0, "0"},
        {u"##0", 0.49, "0"},
        {u"##", 0, ""},
        {u"##", 0.4, ""},
        {u"##", -0.4, ""},
        {u"##", 0.5, "1"},
        {u"##", 11.6, "12"},
        {u"##", 123, "123"},
        {u"#####", 0.49, ""},
        {u"00", 1, "01"},
        {u"#000", 17, "017"},
        {u"0##", 100, "100"},
        {u"#00##00#0", 1, "00000001"},
        {u"##0", 1e20, "100000000000000000000"},
    };
    for (const auto& g : gevallen) controleer(g);
}

TEST_F(Getallen, FormatteerDecimalen)
{
    // 2.675 and 1.005 are stored slightly below their halves, yet the expected texts round up as
    // the decimal literals would. Fraction positions up to the last '0' are required ("0.#0" acts
    // as "0.00"); those after it are dropped when zero. The separator is written even with no
    // digits around it ("#.##" with 0 gives ","). An empty pattern gives the same text as
    // Algemeen.
    const Formaatgeval gevallen[] = {
        {u"##0.0", 12.25, "12,3"},
        {u"##0.0", 12.24, "12,2"},
        {u"##0.0", 0.05, "0,1"},
        {u"##0.0", 5, "5,0"},
        {u"##0.00", 2.675, "2,68"},
        {u"##0.00", 1.005, "1,01"},
        {u"##0.00", 0.125, "0,13"},
        {u"##0.00", -1.235, "-1,24"},
        {u"##0.00", -0.001, "0,00"},
        {u"##0.00", 0, "0,00"},
        {u"##0.00", 99.995, "100,00"},
        {u"##0.00", 1e20, "100000000000000000000,00"},
        {u"##0.000", 0.0005, "0,001"},
        {u"##0.000", 0.0004999, "0,000"},
        {u"##0.000", 1.2345, "1,235"},
        {u"##0.000", 0.25, "0,250"},
        {u"##.00", 0.5, ",50"},
        {u"##.00", 0, ",00"},
        {u"##.00", 0.004, ",00"},
        {u"##.00", 1.5, "1,50"},
        {u"##.00", 0.995, "1,00"},
        {u"##.00", -0.5, "-,50"},
        {u"0.#0", 1, "1,00"},
        {u"0.#0", 0.5, "0,50"},
        {u"0.#0", 12.345, "12,35"},
        {u"0.#0", -3.1, "-3,10"},
        {u"0.0#", 1.5, "1,5"},
        {u"0.0#", 1.25, "1,25"},
        {u"0.0#", 1, "1,0"},
        {u"0.##", 5, "5,"},
        {u"#.##", 0, ","},
        {u"#.##", 0.0049, ","},
        {u"#.##", 8.0995, "8,1"},
        {u"#0.#0#0#0#0#", 9.8, "9,80000000"},
        {u"0#.0#0#0#0#0", 1.2, "01,200000000"},
        {u"#0.##########", 0.00010705, "0,00010705"},
        {u"#0.000000", 9.9999999, "10,000000"},
        {u"", 2.5, "2,5"},
        {u"", 0.1, "0,1"},
    };
    for (const auto& g : gevallen) controleer(g);
}

TEST_F(Getallen, FormatteerBeoordeeltEenFloatOpZevenCijfers)
{
    scheiding(",");
    // The float 1.0005f is 1.00049996...: its own text is 1.0005, a half.
    EXPECT_EQ(Formatteer(1.0005f, u"##0.000"), QStringLiteral("1,001"));
    EXPECT_EQ(Formatteer(static_cast<double>(1.0005f), u"##0.000"), QStringLiteral("1,000"));
    EXPECT_EQ(Formatteer(0.0005f, u"##0.000"), QStringLiteral("0,001"));
    EXPECT_EQ(Formatteer(0.05f, u"##0.0"), QStringLiteral("0,1"));
    EXPECT_EQ(Formatteer(2.675f, u"##0.00"), QStringLiteral("2,68"));
    EXPECT_EQ(Formatteer(8400.5f, u"#####0"), QStringLiteral("8401"));
    EXPECT_EQ(Formatteer(0.1f, u"0.000000000"), QStringLiteral("0,100000000"));
    EXPECT_EQ(Formatteer(static_cast<double>(0.1f), u"0.000000000"), QStringLiteral("0,100000001"));
    EXPECT_EQ(Formatteer(12345678.f, u"##0"), QStringLiteral("12345680"));
    EXPECT_EQ(Formatteer(0.5f, u"##.00"), QStringLiteral(",50"));
    EXPECT_EQ(Formatteer(1.5f, u"0.#0"), QStringLiteral("1,50"));
    EXPECT_EQ(Formatteer(0.25f, u""), QStringLiteral("0,25"));
}

} // namespace
