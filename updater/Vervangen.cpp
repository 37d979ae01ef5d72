/*
 * Writes the download through a raw POSIX descriptor and then installs it. Tijdelijk_Bestand owns
 * that descriptor from open until sluit or verwijder. Installeer then reads the finished file
 * back, checks its size, signature and versions, copies the old program's mode onto it and renames
 * it over the old program. Before each file call, platform::Storing is asked about that call and
 * path; a nonzero result makes the step fail as the system call would. Every failure in Installeer
 * removes the temporary file.
 */
#include "Vervangen.h"

#include "Declarations_functions.h"
#include "Vrijgave.h"

#include "platform/Systeem.h"
#include "platform/Versiecontrole.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dv::update {

using platform::Systeemfout;

Tijdelijk_Bestand::Tijdelijk_Bestand(QString pad) : pad_(std::move(pad)) {}

Tijdelijk_Bestand::~Tijdelijk_Bestand()
{
    // Closes without fsync, so only a file finished through sluit is known to be on the disk.
    if (fd_ >= 0) ::close(fd_);
}

bool Tijdelijk_Bestand::open()
{
    // A second open drops the earlier descriptor before the file is made anew.
    if (fd_ >= 0) ::close(fd_);
    const QByteArray naam = QFile::encodeName(pad_);
    // A left-over file or link, never what it points to.
    if (!platform::Verwijder_Bestand(pad_)) return false;
    if (const int fout = platform::Storing(platform::Bestandsaanroep::Openen, pad_)) {
        errno = fout;
        return false;
    }
    // O_EXCL fails if the name reappeared after the removal, and O_NOFOLLOW refuses a link; mode
    // 0600 keeps the partial download private until Installeer gives it the program's mode.
    fd_ = ::open(naam.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    return fd_ >= 0;
}

bool Tijdelijk_Bestand::schrijf(QByteArrayView bytes)
{
    if (fd_ < 0) return false;
    const char* p = bytes.data();
    qsizetype rest = bytes.size();
    while (rest > 0) {
        if (platform::Storing(platform::Bestandsaanroep::Schrijven, pad_) != 0) return false;
        const ssize_t n = ::write(fd_, p, static_cast<size_t>(rest));
        // A write interrupted by a signal is tried again; a short write only moves p forward, and
        // the loop writes the rest.
        if (n < 0 && errno == EINTR) continue;
        // Zero bytes written counts as failure, so the loop cannot spin for ever.
        if (n <= 0) return false;
        p += n;
        rest -= n;
    }
    return true;
}

bool Tijdelijk_Bestand::sluit()
{
    if (fd_ < 0) return false;
    // The descriptor is closed and fd_ reset even when fsync failed, so no later call closes it
    // twice.
    const bool vast = platform::Storing(platform::Bestandsaanroep::Synchroniseren, pad_) == 0 && ::fsync(fd_) == 0;
    const bool dicht = ::close(fd_) == 0;
    fd_ = -1;
    return vast && dicht;
}

void Tijdelijk_Bestand::verwijder()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    platform::Verwijder_Bestand(pad_);
}

QString Installeer(const QString& tijdelijk, const QString& programma, qint64 grootte, const QByteArray& handtekening,
                   const QString& aangekondigd, const QString& geinstalleerd)
{
    // Every failing return goes through here, so no rejected download is left behind.
    auto mislukt = [&](const QString& reden) {
        platform::Verwijder_Bestand(tijdelijk);
        return reden;
    };
    QFile download(tijdelijk);
    if (!download.open(QIODevice::ReadOnly)) return mislukt(QStringLiteral("The download cannot be read back."));
    // Compared before mapping, so a file that is too short or too long fails without its bytes
    // being read.
    if (download.size() != grootte) return mislukt(QStringLiteral("The download did not arrive whole."));
    {
        // The bytes are looked at in place, never copied into memory.
        const uchar* kaart = grootte > 0 ? download.map(0, grootte) : nullptr;
        // A size of zero gets no mapping and fails here as unreadable.
        if (!kaart) return mislukt(QStringLiteral("The download cannot be read back."));
        const QByteArrayView inhoud(kaart, grootte);
        if (!Is_Goed_Ondertekend(inhoud, handtekening))
            return mislukt(QStringLiteral("The download is not signed with the release key of Dorvane FOOD."));
        // A signed program is not yet the right one: the version reply is
        // not signed, so an older signed build announced as newer would
        // otherwise replace a newer program.
        const QString versie = Lees_Bestandsversie_Bytes(inhoud).value_or(QString());
        if (versie.isEmpty())
            return mislukt(QStringLiteral("The download holds no version of Dorvane FOOD."));
        // The texts must match exactly, so "1.2.0" fails against an announced "1.2".
        if (versie != aangekondigd)
            return mislukt(QStringLiteral("The download is version ") + versie +
                           QStringLiteral(", not the version that the server announced (") + aangekondigd +
                           QStringLiteral(")."));
        if (!platform::Is_Nieuwere_Versie(versie, geinstalleerd))
            return mislukt(QStringLiteral("The download is version ") + versie +
                           QStringLiteral(", which is not newer than the installed version ") + geinstalleerd +
                           u'.');
    }
    download.close();

    // The old program's permissions; a program's when there was none.
    const QByteArray doel = QFile::encodeName(programma);
    struct stat oud {};
    // Only the permission bits are kept, because the 0777 mask drops the setuid, setgid and sticky
    // bits; for example, an old mode of 0100755 gives 0755.
    const mode_t modus = ::stat(doel.constData(), &oud) == 0 ? (oud.st_mode & 0777) : mode_t(0755);
    if (::chmod(QFile::encodeName(tijdelijk).constData(), modus) != 0)
        return mislukt(QStringLiteral("The download cannot be made a program: ") + Systeemfout(errno));
    // A failure here or in rename leaves the old program untouched while mislukt removes the
    // download.
    if (const int fout = platform::Storing(platform::Bestandsaanroep::Hernoemen, programma))
        return mislukt(QStringLiteral("The old program cannot be replaced: ") + Systeemfout(fout));
    if (::rename(QFile::encodeName(tijdelijk).constData(), doel.constData()) != 0)
        return mislukt(QStringLiteral("The old program cannot be replaced: ") + Systeemfout(errno));
    // Its result is not checked: once the rename has happened, the install reports success.
    platform::Map_Vastleggen(QFileInfo(programma).absolutePath());
    return {};
}

} // namespace dv::update
