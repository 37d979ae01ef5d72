#pragma once
// What every benchmark program sets up before its QApplication: the
// offscreen platform (or the one `DV_BENCH_QPA` names, e.g. xcb for an X
// server given by DISPLAY) and, where asked, a temporary home of its own with a
// private runtime folder, so that no benchmark touches the user's files; and
// a message service that prints and counts any box it is asked to show.

#include "core/Declarations_language_creation.h"
#include "core/Variabelen.h"
#include "platform/Meldingen.h"
#include "platform/Systeem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace dv::bench {

// How many boxes the benchmark's message service was asked to show: a timed
// step that shows one did not do what it times.
inline int Getoonde_Boxen = 0;

class Stil final : public platform::MessageService {
public:
    platform::Antwoord toon(platform::Icoon, platform::Knoppen, const QString& titel, const QString& tekst) override
    {
        ++Getoonde_Boxen;
        std::fprintf(stderr, "unexpected message [%s] %s\n", qPrintable(titel), qPrintable(tekst));
        return platform::Antwoord::Ok;
    }
};

// A session in English with a decimal point, its boxes going to `stil`.
// Made after the QApplication.
inline void Engelse_Sessie(Stil& stil)
{
    platform::setMessageService(&stil);
    platform::systeem().decimaalTeken = [] { return QStringLiteral("."); };
    Decimaal_Teken_Start = QStringLiteral(".");
    Vul_Engelse_Teksten();
}

// A temporary HOME with a private XDG_RUNTIME_DIR; the other XDG folders
// follow HOME. Made before the QApplication.
class Thuis {
public:
    Thuis()
    {
        const QByteArray platform = qgetenv("DV_BENCH_QPA");
        qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
        qputenv("HOME", map_.path().toLocal8Bit());
        const QString runtime = map_.path() + QStringLiteral("/.runtime");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
        for (const char* naam : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) qunsetenv(naam);
    }
    QString path() const { return map_.path(); }

private:
    QTemporaryDir map_;
};

} // namespace dv::bench
