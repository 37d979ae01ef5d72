#include "RecordBestand.h"

#include "Fout.h"
#include "platform/Codec1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include <unistd.h>

namespace dv {

namespace {
constexpr qint64 Max_Lid = 65535;

std::uint32_t leesU32(const char* p)
{
    std::uint32_t w = 0;
    for (int i = 3; i >= 0; --i) w = (w << 8) | static_cast<unsigned char>(p[i]);
    return w;
}
} // namespace

RecordLezing Lees_Record_Bytes(const QByteArray& bytes, int aantalLeden)
{
    RecordLezing lezing;
    const qsizetype grootte = bytes.size();
    const char* data = bytes.constData();
    const auto aantal = grootte >= 4 ? static_cast<std::int32_t>(leesU32(data)) : 0;
    if (aantal < 1) {
        lezing.status = LeesStatus::GeenRecord;
        lezing.fout = Foutomschrijving::Geen_Record;
        return lezing;
    }
    lezing.status = LeesStatus::Ok;
    lezing.heel = true;
    lezing.leden.reserve(aantalLeden);
    qsizetype pos = 4;
    for (int i = 0; i < aantalLeden; ++i) {
        if (pos + 2 > grootte) {
            lezing.leden.append(QString());
            lezing.heel = false;
            pos = grootte;
            continue;
        }
        const qsizetype lengte = static_cast<unsigned char>(data[pos]) | (static_cast<unsigned char>(data[pos + 1]) << 8);
        pos += 2;
        if (lengte > grootte - pos) {
            lezing.leden.append(QString());
            lezing.heel = false;
            pos = grootte;
            continue;
        }
        lezing.leden.append(platform::van1252(QByteArray::fromRawData(data + pos, lengte)));
        pos += lengte;
    }
    return lezing;
}

RecordLezing Lees_Record(const QString& pad, int aantalLeden)
{
    RecordLezing lezing;
    const QFileInfo info(pad);
    if (pad.isEmpty() || !info.exists() || info.isDir()) return lezing; // Ontbreekt
    // A FIFO or a device would block the open or never end: only a regular
    // file is read.
    if (!info.isFile()) {
        lezing.status = LeesStatus::Onleesbaar;
        lezing.fout = QStringLiteral("Not a regular file");
        return lezing;
    }
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly)) {
        lezing.status = LeesStatus::Onleesbaar;
        lezing.fout = bestand.errorString();
        return lezing;
    }
    // Record 1 can never be longer than this; whatever follows is not read.
    // The buffer is sized by the file, not by the bound.
    const qint64 hoogstens = 4 + static_cast<qint64>(aantalLeden) * (2 + Max_Lid);
    const QByteArray bytes = bestand.read(std::min(bestand.size(), hoogstens));
    if (bestand.error() != QFileDevice::NoError) {
        lezing.status = LeesStatus::Onleesbaar;
        lezing.fout = bestand.errorString();
        return lezing;
    }
    return Lees_Record_Bytes(bytes, aantalLeden);
}

QStringList Lees_Record_Of_Fout(const QString& pad, int aantalLeden)
{
    RecordLezing lezing = Lees_Record(pad, aantalLeden);
    switch (lezing.status) {
    case LeesStatus::Ok:
        if (!lezing.heel) throw Fout(QStringLiteral("Input past end of file"));
        return std::move(lezing.leden);
    case LeesStatus::Ontbreekt: throw Fout(QStringLiteral("File not found"));
    case LeesStatus::Onleesbaar:
    case LeesStatus::GeenRecord: break;
    }
    throw Fout(lezing.fout);
}

QByteArray Record_Bytes(const QStringList& leden)
{
    QByteArray bytes;
    bytes.append("\x01\x00\x00\x00", 4);
    for (const QString& lid : leden) {
        const QByteArray tekst = platform::naar1252(lid);
        if (tekst.size() > Max_Lid) throw Fout(Foutomschrijving::Tekst_Te_Lang);
        bytes.append(static_cast<char>(tekst.size() & 0xFF));
        bytes.append(static_cast<char>((tekst.size() >> 8) & 0xFF));
        bytes.append(tekst);
    }
    return bytes;
}

void Schrijf_Record(const QString& pad, const QStringList& leden)
{
    const QByteArray bytes = Record_Bytes(leden);
    QSaveFile bestand(pad);
    // Unbuffered: every byte goes to the file in write() below, where a full
    // disk or a file size limit shows. A buffered QSaveFile writes small
    // files only inside commit(), which renames over the old file even when
    // that last write failed.
    if (!bestand.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) throw Fout(bestand.errorString());
    const auto mislukt = [&bestand](const QString& reden) {
        const QString fout = bestand.error() != QFileDevice::NoError ? bestand.errorString() : reden;
        bestand.cancelWriting();
        throw Fout(fout);
    };
    // A short write is retried with the rest, so that the reason of the
    // failure (no space, file too large) is the one reported.
    qint64 geschreven = 0;
    while (geschreven < bytes.size()) {
        const qint64 stuk = bestand.write(bytes.constData() + geschreven, bytes.size() - geschreven);
        if (stuk <= 0) mislukt(QStringLiteral("Disk full"));
        geschreven += stuk;
    }
    if (!bestand.flush()) mislukt(QStringLiteral("Disk full"));
    // A file system that allocates late reports a full disk only here;
    // commit() syncs too but ignores the answer.
    if (::fdatasync(bestand.handle()) != 0 && errno != EINVAL && errno != EROFS)
        mislukt(QString::fromLocal8Bit(std::strerror(errno)));
    if (bestand.size() != bytes.size()) mislukt(QStringLiteral("Disk full"));
    if (!bestand.commit()) throw Fout(bestand.errorString());
}

} // namespace dv
