#include "core/Sleeptekst.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace dv;

namespace {
QString T(const char* s) { return QString::fromUtf8(s); }

// A record of the given fields, each followed by "½".
QString Record(std::initializer_list<QString> velden)
{
    QString regel;
    for (const QString& veld : velden) regel += veld + QChar(0x00BD);
    return regel;
}

// A food record of twelve fields whose value `veld` (2 grams .. 9 sodium) is
// `waarde`; `meer` follows as further fields.
QString Voedingsmiddel(int veld = -1, const QString& waarde = {}, std::initializer_list<QString> meer = {})
{
    QStringList velden = {T("Bread"), T("slice"), T("35"), T("350"), T("84"),  T("3"),
                          T("1"),     T("0.5"),   T("15"), T("0.2"), T("1"),   T("")};
    if (veld >= 0) velden[veld] = waarde;
    velden << QStringList(meer);
    QString regel;
    for (const QString& v : velden) regel += v + QChar(0x00BD);
    return regel;
}
} // namespace

TEST(Sleeptekst, RegelsVanBuiten)
{
    struct Geval {
        QString regel;
        bool goed;
    };
    const Geval gevallen[] = {
        {T("Apple½1 piece½150½300½72½0,3½0,2½0½19½0,001½1½½"), true},
        {T("Apple½"), true},
        {T(""), false},
        {T("Apple"), false},                       // no "½" at the end
        {T("½1 piece½"), false},                   // no name
        {T("  ½1 piece½"), false},                 // a name of blanks
        {T("Apple½¾Pear½"), false},                // a record separator inside
        {T("Apple\n½"), false},                    // a line break
        {T("Ap\tple½"), false},                    // a control character
        {QString(899, QLatin1Char('a')) + QChar(0x00BD), true},
        {QString(900, QLatin1Char('a')) + QChar(0x00BD), false},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(Is_Geldige_Sleepregel(g.regel), g.goed) << g.regel.toStdString();
}

// The values a meal takes from another program: numbers a food can have, 0
// or of a magnitude from 1e-6 to 1e10 (a full day of them shows in every
// view), of at most 17 significant digits (what the shortest text of a
// double holds), counted from the first digit that is not 0 to the last,
// before the exponent; and the empty field, 0 to the totals.
TEST(Sleeptekst, WaardenDieDeTotalenOptellen)
{
    struct Geval {
        const char* waarde;
        bool goed;
    };
    const Geval gevallen[] = {
        {"0", true},
        {"0e5", true},
        {"35", true},
        {"0,001", true},                   // either separator
        {" 12.5 ", true},                  // blanks around
        {"-5", true},                      // a negative the program's own items can hold
        {"1E-05", true},                   // an exponent, as a small value may be written
        {"5899404000", true},              // a combined meal of the details window's largest units
        {"1e10", true},                    // the bound
        {"-10000000000", true},
        {"0.000001", true},                // the smallest magnitude
        {"-1E-06", true},
        {"0.30000000000000004", true},     // 17 significant digits: 0.1 + 0.2 as the program writes it
        {"1234567890.1234567", true},      // 17
        {"12345678901234567e-7", true},    // 17 before the exponent, whose digits do not count
        {"1.2345678901234567E+3", true},   // 17
        {"0,000012345678901234567", true}, // 17 after the leading zeros
        {"1234567890.1234567000", true},   // 17 before the trailing zeros
        {"1000000000.0000001", true},      // 17, zeros inside counting
        {"", true},                        // reads 0: an energy of 0 as the details window writes it
        {" ", false},                      // blanks are no empty field
        {"abc", false},
        {"12abc", false},                  // the lenient reader takes 12
        {"1.234,5", false},                // grouped
        {"1e309", false},                  // beyond a double
        {"-1e309", false},
        {"inf", false},
        {"-inf", false},
        {"nan", false},
        {"0x10", false},
        {"1234567890.12345678", false},    // 18 significant digits
        {"123456789012345678e-8", false},  // 18 before the exponent
        {"1000000000.00000001", false},    // 18: read as 1e9, it would be another number
        {"12345678901234567890", false},   // 20 digits
        {"10000000001", false},            // just past the bound
        {"-10000000001", false},
        {"1.9e36", false},                 // the totals hold it, no view of the day shows it
        {"3e38", false},
        {"1e39", false},
        {"0.0000009", false},              // below the smallest magnitude
        {"-1e-7", false},
        {"1e-320", false},                 // some 320 characters in the general form
        {"1e-400", false},                 // digits that read 0 below the double range
    };
    for (const Geval& g : gevallen) EXPECT_EQ(Is_Totaalbare_Waarde(T(g.waarde)), g.goed) << g.waarde;
}

TEST(Sleeptekst, RecordsVoorEenMaaltijd)
{
    const QString naam = T("Bread");
    struct Geval {
        const char* wat;
        QString regel;
        bool metBron; // may carry its database file
        bool goed;
    };
    const Geval gevallen[] = {
        {"twelve fields", Voedingsmiddel(), false, true},
        {"with its database file", Voedingsmiddel(-1, {}, {T("Baked Products.dat")}), true, true},
        {"a combined meal's remarks, a line each", Voedingsmiddel(11, T("2x Bread\r\n1x Butter\r\n")), true, true},
        {"values with either separator", Voedingsmiddel(9, T("0,2")), false, true},
        {"900 characters", Voedingsmiddel(11, QString(900 - Voedingsmiddel().size(), QLatin1Char('r'))), true, true},
        {"901 characters", Voedingsmiddel(11, QString(901 - Voedingsmiddel().size(), QLatin1Char('r'))), true, false},
        {"eleven fields", Record({naam, T("slice"), T("35"), T("350"), T("84"), T("3"), T("1"), T("0.5"), T("15"),
                                  T("0.2"), T("1")}),
         true, false},
        {"a name and a value", Record({naam, T("1")}), true, false},
        {"a calorie program item with a database file", Voedingsmiddel(-1, {}, {T("Other.dat")}), false, false},
        {"fourteen fields", Voedingsmiddel(-1, {}, {T("Baked Products.dat"), T("x")}), true, false},
        {"a rest after the last field", Voedingsmiddel() + T("rest"), true, false},
        {"no name", Voedingsmiddel(0, T(" ")), true, false},
        {"a record separator in the name", Voedingsmiddel(0, T("Bre¾ad")), true, false},
        {"a line break in the name", Voedingsmiddel(0, T("Bre\nad")), true, false},
        {"a line break in the unit", Voedingsmiddel(1, T("sl\rice")), true, false},
        {"a line break in the database file", Voedingsmiddel(-1, {}, {T("Baked\n.dat")}), true, false},
        {"a tab in the remarks", Voedingsmiddel(11, T("a\tb")), true, false},
        {"a line separator in the remarks", Voedingsmiddel(11, QStringLiteral("a\u2028b")), true, false},
        {"a name in Windows-1252", Voedingsmiddel(0, T("Crème brûlée à 2 €")), true, true},
        {"a name with a byte-order mark", Voedingsmiddel(0, QStringLiteral("\uFEFFApple")), true, false},
        {"a name with right-to-left marks", Voedingsmiddel(0, QStringLiteral("Ap\u200Fple\u200F")), true, false},
        {"a unit in CJK", Voedingsmiddel(1, QStringLiteral("\u7247")), true, false},
        {"a food group outside Windows-1252", Voedingsmiddel(10, QStringLiteral("\u0141")), true, false},
        {"remarks outside Windows-1252", Voedingsmiddel(11, QStringLiteral("\u4E2D\u6587")), true, false},
        {"a database file outside Windows-1252", Voedingsmiddel(-1, {}, {QStringLiteral("\u0101.dat")}), true, false},
        {"an own item of 17 significant digits", Voedingsmiddel(4, T("84.000000000000014")), false, true},
        {"1.9e36 kJ, which no view of the day shows", Voedingsmiddel(3, T("1.9e36")), true, false},
        {"1e-320 grams", Voedingsmiddel(2, T("1e-320")), true, false},
        {"1e309 kJ", Voedingsmiddel(3, T("1e309")), true, false},
        {"inf grams", Voedingsmiddel(2, T("inf")), true, false},
        {"nan sodium", Voedingsmiddel(9, T("nan")), true, false},
        {"a 20-digit kcal", Voedingsmiddel(4, T("12345678901234567890")), true, false},
        {"a negative protein the day cannot total", Voedingsmiddel(5, T("-3e37")), true, false},
        {"fat the lenient reader takes but no day totals", Voedingsmiddel(6, T("3e38")), true, false},
        {"an empty fat(s)", Voedingsmiddel(7, T("")), true, true},
        {"an own item of 0 kJ, its energy written as nothing",
         Record({naam, T("glass"), T("250"), T(""), T(""), T("0.00"), T("0.00"), T("0.00"), T("0.00"), T("0.000"),
                 T("0"), T("")}),
         false, true},
        {"a name alone", Record({naam}), true, false},
        {"nothing but the end of a field", Record({T("")}), true, false},
        {"carbohydrates with a word after them", Voedingsmiddel(8, T("15 g")), true, false},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(Is_Maaltijdrecord(g.regel, g.metBron), g.goed) << g.wat;
}

TEST(Sleeptekst, AddTekstHeelOfNiet)
{
    const QString a = Voedingsmiddel();
    const QString b = Voedingsmiddel(0, T("Butter"), {T("Fats and Oils.dat")});
    const QString E = QStringLiteral("\u00BE");
    EXPECT_EQ(Sleepregels(a + E + b + E), (QStringList{a, b}));
    EXPECT_EQ(Sleepregels(u""), QStringList{});                       // no records
    EXPECT_FALSE(Sleepregels(a));                                     // not ended by "¾"
    EXPECT_FALSE(Sleepregels(a + E + b));                             // a rest after the last "¾"
    EXPECT_FALSE(Sleepregels(a + E + Voedingsmiddel(3, T("1e309")) + E)); // one bad record refuses the whole drop
    EXPECT_FALSE(Sleepregels(a + E + E));                             // an empty record
}
