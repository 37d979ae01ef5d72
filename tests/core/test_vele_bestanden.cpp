// Reading many files: the listing of a folder in QDir's own order, and work
// spread over threads (every item once, at every thread count; an exception
// from one item reaches the caller once all threads have ended).

#include "core/Mappen.h"
#include "core/Parallel.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <stdexcept>
#include <vector>

#include <sys/stat.h>

namespace dv {
namespace {

TEST(Bestandsnamen, TheSameNamesInTheSameOrderAsQDir)
{
    // Names alike but for case (their order is the sort's own), hidden
    // files, other extensions, a folder, links (to a file, to nothing, to the
    // folder, to the FIFO, to a link) and a FIFO with the extension.
    std::mt19937 kans(3);
    for (int ronde = 0; ronde < 8; ++ronde) {
        QTemporaryDir map;
        ASSERT_TRUE(map.isValid());
        const auto maak = [&](const QString& naam) {
            QFile f(map.filePath(naam));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << naam.toStdString();
        };
        for (int i = 0; i < 150; ++i) {
            QString naam;
            for (QChar c : QString::number(kans() % 12) + QStringLiteral("dag"))
                naam += kans() % 2 ? c.toUpper() : c;
            naam += QStringList{".dvf", ".DVF", ".Dvf", ".dvf.bak", ".txt"}[static_cast<qsizetype>(kans() % 5)];
            if (kans() % 10 == 0) naam.prepend(u'.');
            maak(naam);
        }
        maak(QStringLiteral(".dvf"));
        // Every other round names outside ASCII, alike but for case.
        if (ronde % 2)
            for (const char16_t* naam : {u"\u00C9\u00E9n.dvf", u"\u00E9\u00E9n.DVF", u"\u00C4.dvf", u"a\u00E4.Dvf"})
                maak(QString::fromUtf16(naam));
        ASSERT_TRUE(QDir(map.path()).mkdir(QStringLiteral("map.dvf")));
        ASSERT_TRUE(QFile::link(map.filePath(QStringLiteral(".dvf")), map.filePath(QStringLiteral("link.dvf"))));
        ASSERT_TRUE(QFile::link(map.filePath(QStringLiteral("nergens")), map.filePath(QStringLiteral("kapot.dvf"))));
        ASSERT_EQ(mkfifo(QFile::encodeName(map.filePath(QStringLiteral("fifo.dvf"))).constData(), 0600), 0);
        // Links to the folder and to the FIFO, and a link to a link.
        ASSERT_TRUE(QFile::link(map.filePath(QStringLiteral("map.dvf")), map.filePath(QStringLiteral("maplink.dvf"))));
        ASSERT_TRUE(QFile::link(map.filePath(QStringLiteral("fifo.dvf")), map.filePath(QStringLiteral("fifolink.Dvf"))));
        ASSERT_TRUE(QFile::link(map.filePath(QStringLiteral("link.dvf")), map.filePath(QStringLiteral(".linklink.dvf"))));
        for (const QDir::Filters filters : {QDir::Filters(QDir::Files), QDir::Files | QDir::Hidden}) {
            const QStringList qdir =
                QDir(map.path()).entryList({QStringLiteral("*.dvf")}, filters, QDir::Name | QDir::IgnoreCase);
            EXPECT_GT(qdir.size(), 20);
            EXPECT_EQ(Bestandsnamen(map.path(), QStringLiteral("*.dvf"), filters), qdir);
        }
    }
    EXPECT_TRUE(Bestandsnamen(QStringLiteral("/nergens/niet"), QStringLiteral("*.dvf"), QDir::Files).isEmpty());
}

TEST(Parallel, EveryItemOnceAtEveryThreadCount)
{
    for (std::size_t aantal : {std::size_t{0}, std::size_t{1}, std::size_t{17}, Parallel_Vanaf, std::size_t{1000}})
        for (int draden : {0, 1, 2, 4, 9}) {
            std::vector<std::atomic<int>> keer(aantal);
            Per_Item_Parallel(aantal, [&](std::size_t i) { ++keer[i]; }, draden);
            for (std::size_t i = 0; i < aantal; ++i) ASSERT_EQ(keer[i].load(), 1) << aantal << " " << draden << " " << i;
        }
}

TEST(Parallel, AnExceptionReachesTheCallerAfterEveryThreadHasEnded)
{
    for (int draden : {1, 4}) {
        std::atomic<int> bezig{0};
        try {
            Per_Item_Parallel(
                500,
                [&](std::size_t i) {
                    ++bezig;
                    if (i == 100) {
                        --bezig;
                        throw std::runtime_error("kapot");
                    }
                    --bezig;
                },
                draden);
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "kapot");
        }
        EXPECT_EQ(bezig.load(), 0);
    }
}

} // namespace
} // namespace dv
