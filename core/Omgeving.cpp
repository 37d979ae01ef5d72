#include "Omgeving.h"

#include "DV_data.h"
#include "Declarations_language_vars.h"
#include "Fout.h"
#include "Getallen.h"
#include "RecordBestand.h"
#include "Variabelen.h"
#include "platform/Meldingen.h"
#include "platform/Systeem.h"

#include <QSize>

#include <cmath>
#include <limits>

namespace dv {

namespace {
using platform::Icoon;
using platform::Knoppen;
using platform::Melding;

const QString CRLF = QStringLiteral("\r\n");

// The locale items this program asks for.
constexpr std::int32_t LOCALE_SDECIMAL = 14;
constexpr std::int32_t LOCALE_ILDATE = 34;

// The order of a long date pattern ("dddd d MMMM yyyy"): "0" month-day-year,
// "1" day-month-year, "2" year-month-day, "" when the pattern lacks the day
// number, the month or the year. "ddd" and "dddd" name the weekday, not the
// day; text in single quotes is literal.
QString Datum_Volgorde_Van(const QString& patroon)
{
    qsizetype dag = -1, maand = -1, jaar = -1;
    bool tussenAanhalingstekens = false;
    for (qsizetype i = 0; i < patroon.size();) {
        const QChar c = patroon[i];
        if (c == u'\'') {
            tussenAanhalingstekens = !tussenAanhalingstekens;
            ++i;
            continue;
        }
        qsizetype lengte = 1;
        while (i + lengte < patroon.size() && patroon[i + lengte] == c) ++lengte;
        if (!tussenAanhalingstekens) {
            if (c == u'd' && lengte <= 2 && dag < 0) dag = i;
            else if (c == u'M' && maand < 0) maand = i;
            else if (c == u'y' && jaar < 0) jaar = i;
        }
        i += lengte;
    }
    if (dag < 0 || maand < 0 || jaar < 0) return {};
    if (jaar < maand && jaar < dag) return QStringLiteral("2");
    return maand < dag ? QStringLiteral("0") : QStringLiteral("1");
}

QString Item(int n) { return Taal_Functies[n]; }
} // namespace

QString Get_Decimaal_Teken()
{
    QString teken;
    Vang(QStringLiteral("#FF4-0"), [&] {
        QString antwoord = platform::systeem().decimaalTeken();
        const qsizetype nul = antwoord.indexOf(QChar(0));
        if (nul >= 0) antwoord.truncate(nul);
        teken = antwoord;
    });
    return teken;
}

QString Get_Locale_Info(std::int32_t type)
{
    QString info;
    Vang(QStringLiteral("#FF3-0"), [&] {
        QString antwoord;
        switch (type) {
        case LOCALE_SDECIMAL: antwoord = platform::systeem().decimaalTeken(); break;
        case LOCALE_ILDATE: antwoord = Datum_Volgorde_Van(platform::systeem().langeDatumPatroon()); break;
        default: break; // an item this program does not ask for: no answer
        }
        const qsizetype nul = antwoord.indexOf(QChar(0));
        if (nul >= 0) antwoord.truncate(nul);
        info = antwoord.left(254); // the answer buffer holds 255 characters with its terminating zero
    });
    return info;
}

std::int16_t Get_Datum_Volgorde()
{
    std::int16_t volgorde = 0;
    Vang(QStringLiteral("#FF3-2"), [&] {
        const std::optional<double> getal = Lees_Strikt(Get_Locale_Info(LOCALE_ILDATE));
        if (!getal) throw Fout(Foutomschrijving::Type_Fout);
        const double gerond = std::nearbyint(*getal);
        if (gerond < std::numeric_limits<std::int16_t>::min() || gerond > std::numeric_limits<std::int16_t>::max())
            throw Fout(Foutomschrijving::Overloop);
        volgorde = static_cast<std::int16_t>(gerond);
    });
    return volgorde;
}

void Check_Resolutie()
{
    // A size that cannot be read counts as 0 and so brings the warning.
    qint64 breedte = 0, hoogte = 0;
    try {
        const QSize scherm = platform::systeem().schermGrootte();
        breedte = scherm.width();
        hoogte = scherm.height();
    } catch (const std::exception&) {
    }
    if (breedte >= 1024) return;
    Melding(Item(21) + u' ' + Geheel(breedte) + u'x' + Geheel(hoogte) + u' ' + Item(22) + CRLF + Item(23) + CRLF +
                CRLF + Item(24) + CRLF + Item(25),
            Knoppen::Ok, Icoon::Kritiek, QStringLiteral("Warning #F4-7"));
}

void Check_Decimaal_Gewijzigd()
{
    Vang(QStringLiteral("#FF8-7"), [] {
        if (Get_Decimaal_Teken() == Decimaal_Teken_Start) return;
        Melding(Item(26) + CRLF + Item(27) + u' ' + Decimaal_Teken_Start + CRLF + CRLF + Item(28) + CRLF + Item(29) +
                    CRLF + Item(30),
                Knoppen::Ok, Icoon::Kritiek);
    });
}

void Check_Decimaal_Teken()
{
    Vang(QStringLiteral("#FF8-8"), [] {
        if (Get_Decimaal_Teken() == u"," || Get_Decimaal_Teken() == u".") return;
        Melding(Item(31) + u' ' + Get_Decimaal_Teken() + CRLF + Item(32) + CRLF + CRLF + Item(33) + CRLF + Item(34),
                Knoppen::Ok, Icoon::Kritiek);
    });
}

void Check_Tekenset()
{
    Vang(QStringLiteral("#FF8-18"), [] {
        // The two separators go through the conversion that every record file
        // uses: written as one record and read back.
        const QString proef = Veld_Einde + Item_Einde;
        const RecordLezing lezing = Lees_Record_Bytes(Record_Bytes({proef}), 1);
        DV_data.txt_testdata = lezing.status == LeesStatus::Ok ? lezing.leden.value(0) : QString();
        if (DV_data.txt_testdata == proef) return;
        Melding(Item(64) + CRLF + Item(65) + CRLF + Item(66) + CRLF + CRLF + Item(67), Knoppen::Ok, Icoon::Kritiek,
                Item(67));
    });
}

} // namespace dv
