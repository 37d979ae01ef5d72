#pragma once
// Number texts: every number this program reads from a text or writes as one
// goes through here.
//
// Numbers are stored as text with the decimal separator of the computer's
// locale, which is "," or ".". Qt sets the C library's locale from the
// environment, so printf, strtod, streams, QString::number and
// QString::toDouble are never used for these texts: the digits come from
// std::to_chars / std::from_chars and the separator is put in here.
//
// Readers (three, never mixed up):
//   Lees_Getal    the lenient reading of a stored number ("," read as ".",
//                 the leading number, 0 when there is none; Lees_Getal_Of_Geen
//                 tells none from 0);
//   Lees_Strikt   the strict conversion that fails on anything but a number;
//   Lees_Cijfers  leading digits only, for counters and date keys.
// Writers:
//   Algemeen      the general form of a value (7 significant digits for a
//                 float, 15 for a double);
//   Formatteer    a display format such as "##0.00";
//   Geheel        a whole number.
//
// A value that is not finite never becomes a text: the writers throw
// dv::Fout with the description "Overflow" (inside `Vang` that is the error
// report of the calling procedure, as the overflow it stands for). Where a
// caller must report something else (a division by zero, say) it tests the
// value with Is_Eindig first.

#include <QString>
#include <QStringView>

#include <optional>

namespace dv {

// ---- Reading -------------------------------------------------------------

// The lenient reading. Every "," is read as "."; blanks (space, tab, line
// feed) are skipped wherever they stand; then the number the text begins with
// is taken: an optional sign, digits with at most one decimal point, and an
// optional exponent ("E" or "e", an optional sign and digits). Whatever
// follows is ignored. A text that does not begin with a number (an empty
// text, "abc", "-", ".") reads 0. Double precision; never -0.
//   "12,5" 12.5   " 1 2.5kg" 12.5   ",5" 0.5   "1,234.5" 1.234   "12abc" 12
// A number beyond the double range reads as infinity of its sign (the
// writers then refuse it as an overflow); one too small for it reads 0.
double Lees_Getal(QStringView tekst);
// The same reading, but nothing where the text does not begin with a number
// (an empty text, "abc", "-", "."), which Lees_Getal reads as 0.
std::optional<double> Lees_Getal_Of_Geen(QStringView tekst);

// The strict conversion: the whole text must be one number, else there is no
// result. Accepted: blanks (space, tab, line feed) before and after; an
// optional "+" or "-" directly before the digits; digits with at most one
// decimal separator, at least one digit in all; an optional exponent ("E" or
// "e", an optional sign, digits). Either "," or "." is the decimal separator
// whatever the locale: this program writes no thousands separators, and both
// separators occur (texts written with "." in any locale, files from a
// computer with the other locale), so reading one of them as a thousands
// separator would turn 3.5 into 35. Refused: an empty text, blanks only, a
// grouped number ("1,234.5", "1.234,5"), anything after the number ("12abc"),
// "inf", "nan", hexadecimal, and a number beyond the double range. A number
// too small for the double range reads 0. Never -0.
std::optional<double> Lees_Strikt(QStringView tekst);

// Leading digits only: blanks (space, tab, line feed) at the start are
// skipped, then the decimal digits up to the first other character are read.
// No sign, no decimal point: "12.7" reads 12, "-3" and "" read 0. A value
// beyond the range of qint64 reads as its largest value.
qint64 Lees_Cijfers(QStringView tekst) noexcept;

// ---- Checking ------------------------------------------------------------

// False for an infinity or NaN: such a value has no number text.
bool Is_Eindig(double waarde) noexcept;
bool Is_Eindig(float waarde) noexcept;

// A double narrowed to single precision (nearest float). A value that is not
// finite, or that lies beyond the float range, throws dv::Fout("Overflow"),
// as the single-precision conversions of this program do.
float Naar_Enkel(double waarde);

// ---- Writing -------------------------------------------------------------

// The general form: the value rounded to at most 7 (float) or 15 (double)
// significant digits, halves away from zero, written with the locale's
// decimal separator, without thousands separator, exponent or trailing
// zeros, without a separator for a whole number, with "-" for a negative
// value and never as "-0". Large and small values are written out in full
// ("12345680" for the float 12345678, "0.00001" for 1E-05).
// Take care to pass a float where the value is single precision: a double
// shows up to 15 digits (0.1f as a double is 0.100000001490116).
// Throws dv::Fout("Overflow") for a value that is not finite.
QString Algemeen(float waarde);
QString Algemeen(double waarde);

// A whole number in decimal digits, "-" before a negative one.
QString Geheel(qint64 waarde);

// A display format. The format holds digit positions and at most one ".":
//   "0"  a digit that is always shown,
//   "#"  a digit shown only when significant,
//   "."  the place of the locale's decimal separator.
// The value is first written as its own decimal text (7 significant digits
// for a float, 15 for a double) and that text is rounded to the number of
// positions after the "."; halves away from zero. So 2.675 gives "2.68" in
// "##0.00", and 0.0005f gives "0.001" in "##0.000".
// Before the separator all digits of the number are shown, however few
// positions the format has, without thousands separators; from the first "0"
// on, every position shows a digit, so "##0" shows 0 as "0" and "##" shows it
// as "" (and "##.00" shows one half as ".50"). After the separator every
// position up to the last "0" shows a digit, later "#" positions only up to
// the last digit that is not 0: "0.#0" shows two decimals, "0.0#" one or two.
// The separator is written whenever the format has one ("0.##" shows 5 as
// "5."). A negative value has "-" in front, unless every digit shown is 0:
// -0.001 in "##0.00" is "0.00", not "-0.00". An empty format gives the
// general form (Algemeen).
// Throws dv::Fout("Overflow") for a value that is not finite.
QString Formatteer(double waarde, QStringView formaat);
QString Formatteer(float waarde, QStringView formaat);

// Rounding a value to a number of decimals with halves to the even neighbour
// (`Afronden`) belongs here too; it rounds the value itself, not a text.

} // namespace dv
