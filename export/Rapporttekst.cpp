/*
 * Text helpers for the report builders: HTML and XML escaping, splitting lists into lines, folding
 * a day's three meals into counted rows, and reading the measure system and weight unit settings
 * as 0, 1 or 2. The escapers work on a view and return a new text; Vouw's rows, counts and first
 * positions are parallel lists that Maak_Dagpagina reads by the same row number.
 */
#include "Rapporttekst.h"

#include "core/DV_data.h"
#include "core/Getallen.h"
#include "core/Variabelen.h"

#include <QHash>

namespace dv::rapport {

namespace {

// Escapes &, < and >; the attribute form also escapes the double quote.
template <bool Attribuut>
QString Html(QStringView tekst)
{
    // Most texts hold nothing to escape: hand them back as they are.
    qsizetype i = 0;
    for (; i < tekst.size(); ++i) {
        const QChar c = tekst[i];
        if (c == u'&' || c == u'<' || c == u'>' || (Attribuut && c == u'"')) break;
    }
    // Nothing to escape: the text is returned unchanged.
    if (i == tekst.size()) return tekst.toString();

    QString uit;
    uit.reserve(tekst.size() + 16);
    // The i characters before the first one to escape go over as they are.
    uit += tekst.left(i);
    for (; i < tekst.size(); ++i) {
        const QChar c = tekst[i];
        if (c == u'&') uit += QLatin1String("&amp;");
        else if (c == u'<') uit += QLatin1String("&lt;");
        else if (c == u'>') uit += QLatin1String("&gt;");
        else if (Attribuut && c == u'"') uit += QLatin1String("&quot;");
        else uit += c;
    }
    return uit;
}

// Code points that XML 1.0 allows in a document.
bool Xml_Toegestaan(char32_t c)
{
    // Besides the characters XML 1.0 forbids, DEL and the C1 controls are dropped as well.
    if (c == 0x9 || c == 0xA || c == 0xD) return true;
    if (c < 0x20) return false;
    if (c >= 0x7F && c <= 0x9F) return false; // DEL and the C1 controls
    if (c >= 0xD800 && c <= 0xDFFF) return false;
    if (c == 0xFFFE || c == 0xFFFF) return false;
    return c <= 0x10FFFF;
}

} // namespace

QString Html_Tekst(QStringView tekst) { return Html<false>(tekst); }
QString Html_Attribuut(QStringView tekst) { return Html<true>(tekst); }

QString Html_Webadres(QStringView adres)
{
    const QStringView kaal = adres.trimmed();
    if (kaal.startsWith(u"http://", Qt::CaseInsensitive) || kaal.startsWith(u"https://", Qt::CaseInsensitive))
        return Html_Attribuut(adres);
    return {};
}

QString Xml_Tekst(QStringView tekst)
{
    QString uit;
    uit.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        char32_t c = tekst[i].unicode();
        // A surrogate pair becomes one code point; a lone surrogate stays in the surrogate range
        // and is dropped below.
        if (QChar::isHighSurrogate(c) && i + 1 < tekst.size() && tekst[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(tekst[i], tekst[i + 1]);
            ++i;
        }
        if (!Xml_Toegestaan(c)) continue;
        switch (c) {
        case U'&': uit += QLatin1String("&amp;"); break;
        case U'<': uit += QLatin1String("&lt;"); break;
        case U'>': uit += QLatin1String("&gt;"); break;
        case U'"': uit += QLatin1String("&quot;"); break;
        default:
            // Non-ASCII becomes a decimal reference, so the output is ASCII: é gives "&#233;".
            if (c < 0x80) uit += QChar(static_cast<char16_t>(c));
            else uit += QLatin1String("&#") + Geheel(static_cast<qint64>(c)) + u';';
        }
    }
    return uit;
}

QStringList Regels(QStringView lijst)
{
    QStringList regels;
    Lijst_Splitsen(lijst, regels);
    return regels;
}

Gevouwen Vouw(const QString& ochtend, const QString& middag, const QString& avond)
{
    Gevouwen uit;
    QHash<QString, qsizetype> plaats;
    const QString* maaltijden[] = {&ochtend, &middag, &avond};
    qsizetype entry = 0;
    for (int code = 0; code < 3; ++code) {
        // The meal code and field end joined to each line keep the same food in two meals as
        // separate rows.
        const QString tag = QString(QChar(u'0' + code)) + Veld_Einde;
        for (const QString& regel : Regels(*maaltijden[code])) {
            QString getagd = regel + tag;
            const auto gevonden = plaats.constFind(getagd);
            if (gevonden != plaats.constEnd()) {
                // A repeat only raises its row's count, but still takes up an entry position.
                ++uit.aantallen[*gevonden];
                ++entry;
                continue;
            }
            plaats.insert(getagd, uit.rijen.size());
            uit.rijen.append(std::move(getagd));
            uit.aantallen.append(1);
            // The position of the row's first line among all lines of the three meals.
            uit.eerste.append(entry++);
        }
    }
    return uit;
}

std::optional<int> Keuze(const QString& lid)
{
    const double waarde = Lees_Getal(lid);
    // Only a value of exactly 0, 1 or 2 is a choice; "1.5" or "3" gives none.
    if (waarde == 0) return 0;
    if (waarde == 1) return 1;
    if (waarde == 2) return 2;
    return std::nullopt;
}

std::optional<int> Maatsysteem() { return Keuze(Settings[SettingsLid::Maatsysteem]); }
std::optional<int> Gewichtseenheid() { return Keuze(Settings[SettingsLid::Gewichtseenheid]); }

} // namespace dv::rapport
