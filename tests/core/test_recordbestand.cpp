// The record file: byte layout, round trips, damaged files and failed writes.

#include "tests/support/Bytes.h"
#include "core/Fout.h"
#include "core/RecordBestand.h"
#include "platform/Systeem.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace dv {
namespace {

using test::le32;
using test::leesBytes;
using test::schrijfBytes;

QByteArray le16(int n)
{
    const char b[2] = {char(n & 0xFF), char((n >> 8) & 0xFF)};
    return QByteArray(b, 2);
}

// One member: its length and its bytes.
QByteArray lid(const QByteArray& tekst) { return le16(int(tekst.size())) + tekst; }

class RecordBestandTest : public testing::Test {
protected:
    QString pad(const QString& naam) const { return QDir::homePath() + u'/' + naam; }

    void schrijfBytes(const QString& p, const QByteArray& bytes) const
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    QByteArray leesBytes(const QString& p) const
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(RecordBestandTest, SettingsExampleIs117BytesAndReadsBack)
{
    QStringList leden(51);
    leden[0] = QStringLiteral("default.dvt");
    const QString p = pad(QStringLiteral("dvfset.dat"));
    Schrijf_Record(p, leden);

    const QByteArray bytes = leesBytes(p);
    ASSERT_EQ(bytes.size(), 117);
    EXPECT_EQ(bytes.left(6), QByteArray::fromHex("010000000B00"));
    EXPECT_EQ(bytes.mid(6, 11), QByteArray("default.dvt"));
    EXPECT_EQ(bytes.mid(17), QByteArray(100, '\0'));

    const RecordLezing lezing = Lees_Record(p, 51);
    ASSERT_EQ(lezing.status, LeesStatus::Ok);
    EXPECT_EQ(lezing.leden, leden);
}

TEST_F(RecordBestandTest, SeparatorsAreSingleBytesAndLengthIsLittleEndian)
{
    // 300 characters with "½" and "¾" in them: length 2C 01, one byte each.
    QString lang = QStringLiteral("Apple\u00BDpiece\u00BE");
    while (lang.size() < 300) lang += u'x';
    const QByteArray bytes = Record_Bytes({lang, QStringLiteral("\u00BC")});
    ASSERT_EQ(bytes.size(), 4 + 2 + 300 + 2 + 1);
    EXPECT_EQ(bytes.mid(4, 2), QByteArray::fromHex("2C01"));
    EXPECT_EQ(static_cast<unsigned char>(bytes[4 + 2 + 5]), 0xBD);
    EXPECT_EQ(static_cast<unsigned char>(bytes[4 + 2 + 11]), 0xBE);
    EXPECT_EQ(bytes.mid(306), QByteArray::fromHex("0100BC"));

    const QString p = pad(QStringLiteral("lang.dat"));
    Schrijf_Record(p, {lang, QStringLiteral("\u00BC")});
    EXPECT_EQ(Lees_Record(p, 2).leden, (QStringList{lang, QStringLiteral("\u00BC")}));
}

TEST_F(RecordBestandTest, EveryByteReadsBackAsWritten)
{
    QByteArray alle;
    for (int b = 0; b < 256; ++b) alle.append(char(b));
    const QByteArray bestand = le32(1) + lid(alle) + lid("") + lid(alle.mid(0x80, 0x20));
    const RecordLezing lezing = Lees_Record_Bytes(bestand, 3);
    ASSERT_EQ(lezing.status, LeesStatus::Ok);
    EXPECT_EQ(lezing.leden[0].size(), 256);
    EXPECT_EQ(lezing.leden[2][0], QChar(0x20AC)); // 0x80 is the euro sign
    EXPECT_EQ(Record_Bytes(lezing.leden), bestand);
}

TEST_F(RecordBestandTest, CharacterOutsideTheCodePageIsWrittenAsQuestionMark)
{
    EXPECT_EQ(Record_Bytes({QStringLiteral("a\u4E2Db")}).mid(4), lid("a?b"));
}

TEST_F(RecordBestandTest, DamagedFilesNeverCrashAndReadAsFarAsTheyGo)
{
    struct Geval {
        const char* naam;
        QByteArray bytes;
        LeesStatus status;
        QStringList leden; // when Ok: the three members
        bool heel;         // record 1 lay wholly inside the file
    };
    const QByteArray ab = lid("ab");
    const Geval gevallen[] = {
        {"empty", {}, LeesStatus::GeenRecord, {}, false},
        {"shorter than the count", QByteArray::fromHex("010000"), LeesStatus::GeenRecord, {}, false},
        {"count 0", le32(0) + ab, LeesStatus::GeenRecord, {}, false},
        {"count -1", le32(-1) + ab, LeesStatus::GeenRecord, {}, false},
        {"count INT_MIN", le32(INT32_MIN) + ab, LeesStatus::GeenRecord, {}, false},
        {"count larger than the file", le32(INT32_MAX) + ab + lid("c") + lid("d"), LeesStatus::Ok, {"ab", "c", "d"}, true},
        {"count only", le32(1), LeesStatus::Ok, {"", "", ""}, false},
        {"length runs past the end", le32(1) + ab + le16(0xFFFF) + "xyz", LeesStatus::Ok, {"ab", "", ""}, false},
        {"cut inside a length", le32(1) + ab + QByteArray(1, '\x05'), LeesStatus::Ok, {"ab", "", ""}, false},
        {"cut inside a member", le32(1) + ab + le16(5) + "xyz", LeesStatus::Ok, {"ab", "", ""}, false},
        {"cut after a member", le32(1) + ab + lid("c"), LeesStatus::Ok, {"ab", "c", ""}, false},
        {"more records follow", le32(2) + ab + lid("c") + lid("d") + lid("zz"), LeesStatus::Ok, {"ab", "c", "d"}, true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const RecordLezing uitBytes = Lees_Record_Bytes(g.bytes, 3);
        EXPECT_EQ(uitBytes.status, g.status);
        if (g.status == LeesStatus::Ok) {
            EXPECT_EQ(uitBytes.leden, g.leden);
        }

        const QString p = pad(QStringLiteral("beschadigd.dat"));
        schrijfBytes(p, g.bytes);
        const RecordLezing uitBestand = Lees_Record(p, 3);
        EXPECT_EQ(uitBestand.status, g.status);
        EXPECT_EQ(uitBestand.leden, uitBytes.leden);
        // The readers of the user's data take only a whole record 1.
        EXPECT_EQ(uitBytes.heel, g.heel);
        if (g.heel) {
            EXPECT_EQ(Lees_Record_Of_Fout(p, 3), g.leden);
        } else {
            EXPECT_THROW(Lees_Record_Of_Fout(p, 3), Fout);
        }
    }
}

TEST_F(RecordBestandTest, MissingFileAndFolderAreNotRead)
{
    EXPECT_EQ(Lees_Record(pad(QStringLiteral("nergens.dat")), 1).status, LeesStatus::Ontbreekt);
    EXPECT_EQ(Lees_Record(QDir::homePath(), 1).status, LeesStatus::Ontbreekt);
    EXPECT_EQ(Lees_Record(QString(), 1).status, LeesStatus::Ontbreekt);
    EXPECT_THROW(Lees_Record_Of_Fout(pad(QStringLiteral("nergens.dat")), 1), Fout);
}

TEST_F(RecordBestandTest, LongestMemberIsKeptAndOneByteMoreIsRefusedKeepingTheOldFile)
{
    const QString p = pad(QStringLiteral("lijst.dat"));
    const QString grootste(65535, u'\u00BE');
    Schrijf_Record(p, {grootste});
    const QByteArray oud = leesBytes(p);
    EXPECT_EQ(oud.size(), 4 + 2 + 65535);
    EXPECT_EQ(oud.mid(4, 2), QByteArray::fromHex("FFFF"));
    EXPECT_EQ(Lees_Record(p, 1).leden, QStringList{grootste});

    try {
        Schrijf_Record(p, {QString(65536, u'a')});
        ADD_FAILURE() << "a member of 65,536 bytes was written";
    } catch (const Fout& f) {
        EXPECT_EQ(f.omschrijving(), Foutomschrijving::Tekst_Te_Lang);
    }
    EXPECT_EQ(leesBytes(p), oud);
    EXPECT_EQ(QDir::home().entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("lijst.dat")});
}

TEST_F(RecordBestandTest, RewriteReplacesTheWholeFileAndLeavesNoTemporaryFile)
{
    const QString p = pad(QStringLiteral("dag.dvf"));
    Schrijf_Record(p, {QString(1000, u'x'), QStringLiteral("b")});
    Schrijf_Record(p, {QStringLiteral("a")});
    EXPECT_EQ(leesBytes(p), le32(1) + lid("a"));
    EXPECT_EQ(QDir::home().entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("dag.dvf")});
}

// A saved file outlasts a power loss only when its folder is on the disk
// too: the folder is synced after the rename, a new file's first name
// included, and only then.
TEST_F(RecordBestandTest, TheFolderIsSyncedAfterTheRenameOfEveryWrite)
{
    struct Sync {
        QString map;
        QByteArray inhoud;    // what the file held at the sync
        QStringList bestanden; // the folder's files at the sync
    };
    std::vector<Sync> syncs;
    const QString p = pad(QStringLiteral("dag.dvf"));
    platform::systeem().mapVastleggen = [&](const QString& map) {
        syncs.push_back({map, leesBytes(p), QDir(map).entryList(QDir::Files | QDir::Hidden)});
    };
    const std::pair<const char*, QByteArray> schrijven[] = {{"a new file", "nieuw"}, {"over the old file", "vervangen"}};
    for (const auto& [geval, bytes] : schrijven) {
        syncs.clear();
        Schrijf_Bestand(p, bytes);
        ASSERT_EQ(syncs.size(), 1u) << geval;
        EXPECT_EQ(QDir(syncs[0].map), QDir::home()) << geval;
        EXPECT_EQ(syncs[0].inhoud, bytes) << geval << ": the sync comes after the rename";
        EXPECT_EQ(syncs[0].bestanden, QStringList{QStringLiteral("dag.dvf")}) << geval;
    }
}

TEST_F(RecordBestandTest, WriteIntoMissingFolderFails)
{
    EXPECT_THROW(Schrijf_Record(pad(QStringLiteral("geen/map/x.dat")), {QStringLiteral("a")}), Fout);
    EXPECT_FALSE(QDir(pad(QStringLiteral("geen"))).exists());
}

} // namespace
} // namespace dv
