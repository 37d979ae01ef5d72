#pragma once
// The record file, the one layout of every data file: a signed 32-bit
// little-endian count of records, then the records back to back. A record is
// its members in order, each a text: an unsigned 16-bit little-endian byte
// length and that many bytes in Windows-1252. Readers take record 1 only;
// writers write the count 1 and one record.

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <memory>

class QSaveFile;

namespace dv::platform {
enum class Bestandsaanroep;
}

namespace dv {

enum class LeesStatus {
    Ok,          // record 1 was read
    Ontbreekt,   // there is no file at the path (or it is a folder)
    Onleesbaar,  // the file could not be opened or read
    GeenRecord,  // the count is below 1: the file holds no record
};

struct RecordLezing {
    LeesStatus status = LeesStatus::Ontbreekt;
    QStringList leden;   // `aantalLeden` texts when status is Ok
    QString fout;        // what went wrong otherwise
    bool heel = false;   // Ok and every member lay wholly inside the file
};

// Reads record 1 of the file at `pad` with `aantalLeden` members. A member that
// would begin or end beyond the end of the file reads as the empty text. Reads
// no more of the file than record 1 can take, and never allocates by a count
// or length taken from the file before checking it against the file's size.
RecordLezing Lees_Record(const QString& pad, int aantalLeden);

// As Lees_Record, for the readers of the user's data, which report: throws
// Fout unless record 1 was read whole (a missing file included; callers test
// for it first). A record cut short is damage here, not empty members: a
// day, profile or list read half would be saved back half.
QStringList Lees_Record_Of_Fout(const QString& pad, int aantalLeden);
// Why Lees_Record_Of_Fout refuses a reading of this status, wholeness and
// reason (the Fout it throws); "" when it gives the record.
QString Weigering(LeesStatus status, bool heel, const QString& fout);

// The bytes of a file holding the count 1 and one record. Throws Fout when a
// member is longer than 65,535 bytes. A character outside Windows-1252 is
// written as "?".
QByteArray Record_Bytes(const QStringList& leden);

// Writes the count 1 and one record to `pad`: to a temporary file in the same
// folder that is renamed over the old file, so a failed write leaves the old
// file whole. Throws Fout on any failure.
void Schrijf_Record(const QString& pad, const QStringList& leden);

// Writes `bytes` to `pad` whole or not at all: unbuffered, every write
// checked, flushed, synced and its size checked, in a temporary file in the
// same folder that is then renamed over the old file. On any failure the old
// file stays byte for byte, the temporary file is removed and Fout is thrown
// with the reason (a full disk, a file size limit). Every file the program
// writes goes through here or through Bestandsschrijver.
void Schrijf_Bestand(const QString& pad, QByteArrayView bytes);

// The same writer for a file written piece by piece as it is made (a report
// far larger than it is wise to hold whole): Schrijf writes each piece at
// once, unbuffered and checked, into the temporary file; Vastleggen flushes,
// syncs, checks the size against every byte handed in and renames the file
// over the old one. A failure throws Fout with the reason and removes the
// temporary file, and so does a writer ended without Vastleggen (an error
// while the content was made): the old file stays byte for byte.
class Bestandsschrijver {
public:
    // Opens the temporary file beside `pad`; throws Fout when it cannot.
    explicit Bestandsschrijver(const QString& pad);
    ~Bestandsschrijver();
    Bestandsschrijver(const Bestandsschrijver&) = delete;
    Bestandsschrijver& operator=(const Bestandsschrijver&) = delete;

    void Schrijf(QByteArrayView bytes);
    void Vastleggen();
    // The bytes written so far.
    qint64 Geschreven() const { return geschreven_; }

private:
    [[noreturn]] void Mislukt(const QString& reden);
    // Fails as the system would when the platform's fault seam fails the call.
    void Storing(platform::Bestandsaanroep soort);

    QString pad_;
    std::unique_ptr<QSaveFile> bestand_; // empty once committed or failed
    QString fout_;                       // why it failed, once it has
    qint64 geschreven_ = 0;
};

// Parses the bytes of a record file (the reader's core, also for the fuzzer).
RecordLezing Lees_Record_Bytes(const QByteArray& bytes, int aantalLeden);

// The file half of Lees_Record, for readers that decode only what they need:
// reads into `bytes` as much of the file at `pad` as record 1 of
// `aantalLeden` members can take, in one read where the system allows.
// `bytes` is emptied first but keeps its room, so that a reader of many
// files allocates once. Returns Ok, Ontbreekt or Onleesbaar (then `fout`
// says why), as Lees_Record would. Safe to call from several threads at once.
LeesStatus Lees_Record_Bytes_Van(const QString& pad, int aantalLeden, QByteArray& bytes, QString& fout);

// The parsing half of Lees_Record_Bytes, without decoding: points
// `leden[0 .. aantalLeden-1]` at the bytes of the members of record 1 in
// `bytes` (Windows-1252, not copied). Returns GeenRecord when the count is
// below 1, else Ok; a member that would begin or end beyond the end of the
// bytes is empty and makes `heel` false.
LeesStatus Record_Leden(QByteArrayView bytes, int aantalLeden, QByteArrayView* leden, bool& heel);

} // namespace dv
