#include "Declarations_functions.h"

#include "platform/Codec1252.h"
#include "platform/Sluitkanaal.h"
#include "platform/SpecialeMappen.h"

#include <QFile>

namespace dv::update {

namespace {
// How far behind the found "FileVersion" pattern the value begins: past the
// pattern, the key's last zero byte and the two-byte terminator (32-bit
// layout), or past the eleven letters and the terminator (16-bit layout).
constexpr qsizetype Waarde_Na_Sleutel_32 = 26;
constexpr qsizetype Waarde_Na_Sleutel_16 = 12;
// How far the end of a value is looked for when the search for three zero
// bytes ran into the next entry.
constexpr qsizetype Max_Waarde_Lengte = 255;

qsizetype Zoek(QByteArrayView bytes, QByteArrayView patroon, qsizetype vanaf = 0)
{
    if (patroon.isEmpty()) return -1;
    return bytes.indexOf(patroon, vanaf);
}
} // namespace

QString Lees_Register(const QString& sleutel)
{
    if (sleutel.compare(AppData_Sleutel, Qt::CaseInsensitive) != 0) return {};
    return platform::specialeMap(platform::Map_AppData);
}

QByteArray Maak_Versiesleutel(QStringView sleutel)
{
    if (sleutel.isEmpty()) return {};
    QByteArray patroon(1, '\x01');
    for (QChar c : sleutel) {
        patroon += '\0';
        patroon += static_cast<char>(c.unicode() & 0xFF);
    }
    return patroon;
}

QString Vervang_Tekst(QString tekst, const QString& zoek, const QString& door)
{
    if (zoek.isEmpty()) return tekst;
    // A replacement holding the searched text would be found again for ever.
    if (door.contains(zoek)) return tekst.replace(zoek, door);
    // Searching again from the start finds nothing before the place of the
    // last replacement that was not there before, except across its start.
    qsizetype vanaf = 0;
    qsizetype rest = door.size() < zoek.size() ? -1 : tekst.size() + 1; // growing rewrites end too
    for (qsizetype i = tekst.indexOf(zoek, vanaf); i >= 0; i = tekst.indexOf(zoek, vanaf)) {
        tekst.replace(i, zoek.size(), door);
        vanaf = std::max<qsizetype>(0, i - zoek.size() + 1);
        if (rest >= 0 && --rest == 0) break;
    }
    return tekst;
}

std::optional<QString> Lees_Bestandsversie_Bytes(QByteArrayView bytes)
{
    if (bytes.isEmpty()) return std::nullopt;
    qsizetype begin = -1;
    const qsizetype tabel = Zoek(bytes, Maak_Versiesleutel(u"StringFileInfo"));
    if (tabel >= 0) {
        const qsizetype sleutel = Zoek(bytes, Maak_Versiesleutel(u"FileVersion"), tabel);
        if (sleutel < 0) return std::nullopt;
        begin = sleutel + Waarde_Na_Sleutel_32;
    } else {
        const qsizetype tabel16 = Zoek(bytes, "StringFileInfo");
        const qsizetype sleutel = Zoek(bytes, "FileVersion", tabel16 < 0 ? 0 : tabel16);
        if (sleutel < 0) return std::nullopt;
        begin = sleutel + Waarde_Na_Sleutel_16;
    }
    if (begin > bytes.size()) begin = bytes.size();

    // The value ends before three zero bytes in a row (the last character's
    // high byte and the terminator), or at the end of the bytes.
    qsizetype einde = bytes.indexOf(QByteArrayView("\0\0\0", 3), begin);
    if (einde < 0) einde = bytes.size();
    // Ran into the next entry: the value ends at the first control byte.
    if (bytes.sliced(begin, einde - begin).indexOf("InternalName") >= 0) {
        const qsizetype grens = std::min(bytes.size(), begin + 1 + Max_Waarde_Lengte);
        for (qsizetype i = begin + 1; i < grens; ++i) {
            if (static_cast<unsigned char>(bytes[i]) < 32) {
                einde = i;
                break;
            }
        }
    }
    const QString waarde = platform::van1252(bytes.sliced(begin, einde - begin).toByteArray());
    return Vervang_Tekst(waarde, QString(QChar(u'\0')), QString());
}

std::optional<QString> Lees_Bestandsversie(const QString& pad)
{
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly)) return std::nullopt;
    const qint64 grootte = bestand.size();
    if (grootte <= 0) return std::nullopt;
    // A program file can be large: map it rather than copy it.
    if (const uchar* kaart = bestand.map(0, grootte))
        return Lees_Bestandsversie_Bytes(QByteArrayView(kaart, grootte));
    const QByteArray inhoud = bestand.readAll();
    if (inhoud.size() != grootte) return std::nullopt;
    return Lees_Bestandsversie_Bytes(inhoud);
}

bool Sluit_Hoofdprogramma(int wachtMs) { return platform::Stuur_Sluiten_Naar_Alle(wachtMs).bereikt > 0; }

bool Hoofdprogramma_Loopt(int wachtMs) { return platform::Sluitkanaal_Bereikbaar(wachtMs); }

} // namespace dv::update
