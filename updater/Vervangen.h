#pragma once
// Putting a verified download in the place of the main program, so that the
// user is never left without one: the download lies whole and flushed in a
// temporary file in the program folder; it is checked there, given the old
// program's permissions and renamed over the old program in one step.

#include <QByteArray>
#include <QString>

namespace dv::update {

// Writes the download, piece by piece, to a new temporary file (one left
// behind is removed first; a link there is never followed).
class Tijdelijk_Bestand {
public:
    explicit Tijdelijk_Bestand(QString pad);
    ~Tijdelijk_Bestand();
    // Opens the file anew; false when it cannot be made.
    bool open();
    // Appends bytes; false when they were not all written.
    bool schrijf(QByteArrayView bytes);
    // Flushes the file to the disk and closes it; false when that failed.
    bool sluit();
    // Removes the file (after a failure or a cancel).
    void verwijder();
    const QString& pad() const { return pad_; }

private:
    QString pad_;
    int fd_ = -1;
};

// Checks the temporary file (its size `grootte`, the release key's signature
// `handtekening` over its bytes, and the version in its own version block,
// which must be the version `aangekondigd` that the version server announced
// and newer than the installed version `geinstalleerd`) and renames it over
// `programma`, with the old program's permissions (or those of a program,
// when there was none). Returns "" on success; otherwise why not, the
// temporary file is removed and `programma` is as it was.
QString Installeer(const QString& tijdelijk, const QString& programma, qint64 grootte, const QByteArray& handtekening,
                   const QString& aangekondigd, const QString& geinstalleerd);

} // namespace dv::update
