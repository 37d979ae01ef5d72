#pragma once
// A file size limit for this process, as a full disk shows to a writer: with
// SIGXFSZ ignored a write past the limit fails with EFBIG instead of ending
// the process. Only files are limited; the test's output goes to pipes.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

namespace dv::test {

class Bestandsgrens {
public:
    explicit Bestandsgrens(rlim_t bytes)
    {
        EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &oud_), 0);
        oudSignaal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit grens = oud_;
        grens.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &grens), 0);
    }
    ~Bestandsgrens()
    {
        setrlimit(RLIMIT_FSIZE, &oud_);
        std::signal(SIGXFSZ, oudSignaal_);
    }
    Bestandsgrens(const Bestandsgrens&) = delete;
    Bestandsgrens& operator=(const Bestandsgrens&) = delete;

private:
    rlimit oud_{};
    void (*oudSignaal_)(int) = SIG_DFL;
};

// Starts `programma` as a child process under a file size limit of `bytes`,
// with SIGXFSZ at its default as a shell starts a program (whatever this
// process does with the signal): only what the program itself does counts.
inline void Start_Met_Bestandsgrens(QProcess& proces, const QString& programma, rlim_t bytes)
{
    proces.setChildProcessModifier([bytes] {
        // Between fork and exec: async-signal-safe calls only.
        rlimit grens{};
        getrlimit(RLIMIT_FSIZE, &grens);
        grens.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &grens);
        std::signal(SIGXFSZ, SIG_DFL);
    });
    proces.start(programma, {});
}

// The files in the folder of `pad`, hidden ones included: a failed write
// leaves no temporary file behind.
inline QStringList Bestanden_Naast(const QString& pad)
{
    return QDir(QFileInfo(pad).path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace dv::test
