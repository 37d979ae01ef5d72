#pragma once
// What every report builder shares: the line end, the escaping of inserted
// texts, the reading of the day texts and of the unit settings.
//
// The reports insert names, units, profile fields, notes, dates and the texts
// of the language in use. The HTML and DTA pages are opened in a browser, so
// every inserted text passes Html_Tekst (and Html_Attribuut inside an
// attribute value); the XML document passes each value through Xml_Tekst.
// A text without special characters comes out unchanged.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace dv::rapport {

inline const QString Regeleinde = QStringLiteral("\r\n");

// "&", "<" and ">" as entities; everything else unchanged.
QString Html_Tekst(QStringView tekst);
// As Html_Tekst, and '"' as "&quot;": for a value inside double quotes.
QString Html_Attribuut(QStringView tekst);
// A web address for a link of the report: the address itself when it is an
// http or https address, else the empty text (a link never runs a script or
// opens a local file); escaped for an attribute.
QString Html_Webadres(QStringView adres);

// An XML text value: "&", "<", ">" and '"' as entities, every character
// outside ASCII as "&#N;" (its code point), control characters other than
// TAB, LF and CR and the code points XML 1.0 does not allow left out. The
// result is plain ASCII, so the document reads the same in any encoding.
QString Xml_Tekst(QStringView tekst);

// The items of a list text (each ending in "¾"; a piece after the last one
// is dropped), or of a record (each field ending in "½").
QStringList Regels(QStringView lijst);
// Item `i` of a split text, "" when there is none.
inline QString Item(const QStringList& items, qsizetype i) { return i >= 0 && i < items.size() ? items[i] : QString(); }

// A settings member read as a number (an empty text reads 0); nothing when
// the number is not one of 0, 1, 2: every case of the reports then leaves its
// line or text out.
std::optional<int> Keuze(const QString& lid);
// `Maatsysteem` and `Gewichtseenheid` so read.
std::optional<int> Maatsysteem();
std::optional<int> Gewichtseenheid();

// The entries of a day's three meals, each tagged with its meal code ("0"
// morning, "1" afternoon, "2" evening) as one more field, and folded: equal
// tagged texts become one row with their count, in the order of their first
// occurrence. The same food in two meals stays two rows.
struct Gevouwen {
    QStringList rijen;
    QList<int> aantallen;
    QList<qsizetype> eerste; // per row: its first entry's place among all entries, morning first
};
Gevouwen Vouw(const QString& ochtend, const QString& middag, const QString& avond);

// Every "," in the text replaced by "." (the caller's text is changed).
inline QString& Punt(QString& tekst) { return tekst.replace(u',', u'.'); }

} // namespace dv::rapport
