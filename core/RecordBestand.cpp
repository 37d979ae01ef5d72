#include "RecordBestand.h"

#include "Fout.h"
#include "platform/Codec1252.h"
#include "platform/Systeem.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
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

LeesStatus Record_Leden(QByteArrayView bytes, int aantalLeden, QByteArrayView* leden, bool& heel)
{
    const qsizetype grootte = bytes.size();
    const char* data = bytes.data();
    const auto aantal = grootte >= 4 ? static_cast<std::int32_t>(leesU32(data)) : 0;
    heel = false;
    if (aantal < 1) return LeesStatus::GeenRecord;
    heel = true;
    qsizetype pos = 4;
    for (int i = 0; i < aantalLeden; ++i) {
        if (pos + 2 > grootte) {
            leden[i] = {};
            heel = false;
            pos = grootte;
            continue;
        }
        const qsizetype lengte = static_cast<unsigned char>(data[pos]) | (static_cast<unsigned char>(data[pos + 1]) << 8);
        pos += 2;
        if (lengte > grootte - pos) {
            leden[i] = {};
            heel = false;
            pos = grootte;
            continue;
        }
        leden[i] = QByteArrayView(data + pos, lengte);
        pos += lengte;
    }
    return LeesStatus::Ok;
}

RecordLezing Lees_Record_Bytes(const QByteArray& bytes, int aantalLeden)
{
    RecordLezing lezing;
    std::vector<QByteArrayView> leden(static_cast<std::size_t>(std::max(aantalLeden, 0)));
    lezing.status = Record_Leden(bytes, aantalLeden, leden.data(), lezing.heel);
    if (lezing.status != LeesStatus::Ok) {
        lezing.fout = Foutomschrijving::Geen_Record;
        return lezing;
    }
    lezing.leden.reserve(aantalLeden);
    for (const QByteArrayView lid : leden)
        lezing.leden.append(platform::van1252(lid));
    return lezing;
}

LeesStatus Lees_Record_Bytes_Van(const QString& pad, int aantalLeden, QByteArray& bytes, QString& fout)
{
    // Emptied, but its room is kept: a reader of many files reuses it.
    bytes.resize(0);
    if (pad.isEmpty()) return LeesStatus::Ontbreekt;
    const QByteArray naam = QFile::encodeName(pad);
    const auto onleesbaar = [&fout](int fout_nr) {
        fout = QString::fromLocal8Bit(std::strerror(fout_nr));
        return LeesStatus::Onleesbaar;
    };
    // What the path names, as the readers judge it: nothing or a folder is
    // a missing file, anything but a regular file cannot be read.
    const auto soort = [&fout](const struct stat& info) {
        if (S_ISDIR(info.st_mode)) return LeesStatus::Ontbreekt;
        if (!S_ISREG(info.st_mode)) {
            fout = QStringLiteral("Not a regular file");
            return LeesStatus::Onleesbaar;
        }
        return LeesStatus::Ok;
    };
    // Opened without waiting (a FIFO would hold a plain open until a writer
    // came) and the type asked of the open file: the path is looked up once.
    // Only a regular file is read.
    int fd = -1;
    do fd = ::open(naam.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    while (fd < 0 && errno == EINTR);
    struct stat info {};
    if (fd < 0) {
        const int nr = errno;
        if (::stat(naam.constData(), &info) != 0) return LeesStatus::Ontbreekt;
        const LeesStatus s = soort(info);
        return s != LeesStatus::Ok ? s : onleesbaar(nr);
    }
    const auto sluit = [fd](LeesStatus s) {
        ::close(fd);
        return s;
    };
    if (::fstat(fd, &info) != 0) {
        const int nr = errno;
        return sluit(onleesbaar(nr));
    }
    if (const LeesStatus s = soort(info); s != LeesStatus::Ok) return sluit(s);
    // Record 1 can never be longer than this; whatever follows is not read.
    // The buffer is sized by the file, not by the bound; a file that grows
    // meanwhile is read up to its size when it was opened.
    const qint64 hoogstens = 4 + static_cast<qint64>(aantalLeden) * (2 + Max_Lid);
    const qint64 doel = std::min<qint64>(info.st_size, hoogstens);
    bytes.resize(static_cast<qsizetype>(doel));
    qint64 gelezen = 0;
    while (gelezen < doel) {
        const ssize_t stuk = ::read(fd, bytes.data() + gelezen, static_cast<std::size_t>(doel - gelezen));
        if (stuk < 0 && errno == EINTR) continue;
        if (stuk < 0) {
            const int nr = errno;
            bytes.clear();
            return sluit(onleesbaar(nr));
        }
        if (stuk == 0) break; // shrunk meanwhile
        gelezen += stuk;
    }
    ::close(fd);
    bytes.truncate(static_cast<qsizetype>(gelezen));
    return LeesStatus::Ok;
}

RecordLezing Lees_Record(const QString& pad, int aantalLeden)
{
    QByteArray bytes;
    QString fout;
    const LeesStatus status = Lees_Record_Bytes_Van(pad, aantalLeden, bytes, fout);
    if (status != LeesStatus::Ok) {
        RecordLezing lezing;
        lezing.status = status;
        lezing.fout = fout;
        return lezing;
    }
    return Lees_Record_Bytes(bytes, aantalLeden);
}

QString Weigering(LeesStatus status, bool heel, const QString& fout)
{
    switch (status) {
    case LeesStatus::Ok: return heel ? QString() : QStringLiteral("Input past end of file");
    case LeesStatus::Ontbreekt: return QStringLiteral("File not found");
    case LeesStatus::GeenRecord: return Foutomschrijving::Geen_Record;
    case LeesStatus::Onleesbaar: break;
    }
    return fout;
}

QStringList Lees_Record_Of_Fout(const QString& pad, int aantalLeden)
{
    RecordLezing lezing = Lees_Record(pad, aantalLeden);
    if (const QString reden = Weigering(lezing.status, lezing.heel, lezing.fout); !reden.isEmpty()) throw Fout(reden);
    return std::move(lezing.leden);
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

Bestandsschrijver::Bestandsschrijver(const QString& pad) : pad_(pad), bestand_(std::make_unique<QSaveFile>(pad))
{
    // Unbuffered: every byte goes to the file in write() below, where a full
    // disk or a file size limit shows. A buffered QSaveFile writes small
    // files only inside commit(), which renames over the old file even when
    // that last write failed.
    if (const int fout = platform::Storing(platform::Bestandsaanroep::Openen, pad_))
        Mislukt(platform::Systeemfout(fout));
    if (!bestand_->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) Mislukt(bestand_->errorString());
}

void Bestandsschrijver::Storing(platform::Bestandsaanroep soort)
{
    if (const int fout = platform::Storing(soort, pad_)) Mislukt(platform::Systeemfout(fout));
}

// Not committed: QSaveFile's destructor removes the temporary file.
Bestandsschrijver::~Bestandsschrijver() = default;

void Bestandsschrijver::Mislukt(const QString& reden)
{
    if (bestand_) {
        fout_ = bestand_->error() != QFileDevice::NoError ? bestand_->errorString() : reden;
        bestand_->cancelWriting();
        bestand_.reset(); // the temporary file goes now, not when the writer ends
    }
    throw Fout(fout_);
}

void Bestandsschrijver::Schrijf(QByteArrayView bytes)
{
    if (!bestand_) throw Fout(fout_.isEmpty() ? QStringLiteral("File already closed") : fout_);
    // A short write is retried with the rest, so that the reason of the
    // failure (no space, file too large) is the one reported.
    qint64 geschreven = 0;
    while (geschreven < bytes.size()) {
        Storing(platform::Bestandsaanroep::Schrijven);
        const qint64 stuk = bestand_->write(bytes.data() + geschreven, bytes.size() - geschreven);
        if (stuk <= 0) Mislukt(QStringLiteral("Disk full"));
        geschreven += stuk;
        geschreven_ += stuk;
    }
}

void Bestandsschrijver::Vastleggen()
{
    if (!bestand_) throw Fout(fout_.isEmpty() ? QStringLiteral("File already closed") : fout_);
    Storing(platform::Bestandsaanroep::Legen);
    if (!bestand_->flush()) Mislukt(QStringLiteral("Disk full"));
    // A file system that allocates late reports a full disk only here;
    // commit() syncs too but ignores the answer.
    Storing(platform::Bestandsaanroep::Synchroniseren);
    if (::fdatasync(bestand_->handle()) != 0 && errno != EINVAL && errno != EROFS)
        Mislukt(QString::fromLocal8Bit(std::strerror(errno)));
    if (bestand_->size() != geschreven_) Mislukt(QStringLiteral("Disk full"));
    Storing(platform::Bestandsaanroep::Hernoemen);
    const bool vastgelegd = bestand_->commit();
    const QString reden = bestand_->errorString();
    bestand_.reset();
    if (!vastgelegd) {
        fout_ = reden;
        throw Fout(fout_);
    }
    // The rename, also the first name of a new file, outlasts a power loss
    // only once the folder is on the disk too.
    platform::Map_Vastleggen(QFileInfo(pad_).absolutePath());
}

void Schrijf_Bestand(const QString& pad, QByteArrayView bytes)
{
    Bestandsschrijver bestand(pad);
    bestand.Schrijf(bytes);
    bestand.Vastleggen();
}

void Schrijf_Record(const QString& pad, const QStringList& leden) { Schrijf_Bestand(pad, Record_Bytes(leden)); }

} // namespace dv
