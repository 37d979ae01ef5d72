#pragma once
// Shared ground of the updater window's tests (the program test_dv_update):
// a local version server, a release key of the test's own, the installed
// program in a folder with a blank in its name, the main program's settings
// file, and the programs the updater starts recorded instead of run.

#include "UpdateServer.h"

#include "app/Versieblok.h"
#include "core/RecordBestand.h"
#include "core/Serveradressen.h"
#include "core/Settings.h"
#include "platform/Openen.h"
#include "tests/support/Bytes.h"
#include "updater/DV_update.h"
#include "updater/Vrijgave.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QNetworkProxy>
#include <QPushButton>

#include <gtest/gtest.h>

#include <sodium.h>

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace dv::test {

inline const QString CRLF = QStringLiteral("\r\n");
inline const QString Niet_Bijgewerkt =
    QStringLiteral("Dorvane FOOD is not updated: the installed program is unchanged.");

// Lets events run until `klaar` holds or `ms` have passed.
inline bool Wacht_Tot(const std::function<bool()>& klaar, int ms = 10000)
{
    QElapsedTimer klok;
    klok.start();
    while (!klaar() && klok.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return klaar();
}

inline QByteArray Hex(const unsigned char* bytes, std::size_t n)
{
    return QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(n)).toHex();
}

// A program file: some bytes, its version block, some more.
inline QByteArray Programma(std::u16string_view versie, const QByteArray& vulling)
{
    const auto blok = versieblok::Maak(2, 0, versie, u"Dorvane Food");
    return QByteArray("\x7F" "ELF program ") + vulling +
           QByteArray(reinterpret_cast<const char*>(blok.data()), static_cast<qsizetype>(blok.size())) + vulling;
}

// The owner's, group's and others' permissions (not the running user's).
inline QFileDevice::Permissions Rechten_Van(const QString& pad)
{
    return QFile::permissions(pad) & QFileDevice::Permissions(0x7077);
}

struct Gestart {
    QString programma;
    QStringList argumenten;
    QString werkmap;
};

class UpdateTest : public testing::Test {
protected:
    void SetUp() override
    {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        ASSERT_GE(sodium_init(), 0);
        crypto_sign_keypair(pk_, sk_);
        update::Zet_Vrijgavesleutel(QString::fromLatin1(Hex(pk_, sizeof pk_)));

        map = QDir::homePath() + QStringLiteral("/Dorvane Food app"); // a blank in the folder, too
        QDir().mkpath(map);
        update::Zet_Eigen_Map(map);
        programma = map + QStringLiteral("/Dorvane Food");
        oud = Programma(u"2.24", QByteArray(3000, 'o'));
        test::schrijfBytes(programma, oud);
        QFile::setPermissions(programma, Rechten);
        nieuw = Programma(u"2.30", QByteArray(5000, 'n'));

        settingsPad = Settings_Bestand(QDir::homePath() + QStringLiteral("/.config"));
        QDir().mkpath(QFileInfo(settingsPad).path());
        QStringList settings(51, QString());
        settings[0] = QStringLiteral("English.dvt");
        Schrijf_Record(settingsPad, settings);
        settingsBytes = test::leesBytes(settingsPad);

        Zet_Versie_Adres(server.basis() + QStringLiteral("/dorvane/versie.php"));
        update::Netwerk_Timeout_Ms() = 3000;
        platform::openen().startProgramma = [this](const QString& p, const QStringList& a, const QString& w) {
            gestart.push_back({p, a, w});
            return true;
        };
    }

    void TearDown() override
    {
        update::Zet_Eigen_Map({});
        Serveradressen_Herstellen();
        update::Vrijgavesleutel_Herstellen();
        platform::herstelOpenen();
        update::Netwerk_Timeout_Ms() = 20000;
        update::Download_Termijn() = {};
    }

    QString Handtekening(const QByteArray& bytes)
    {
        unsigned char sig[crypto_sign_BYTES];
        crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char*>(bytes.constData()),
                             static_cast<unsigned long long>(bytes.size()), sk_);
        return QString::fromLatin1(Hex(sig, sizeof sig));
    }

    // The version server's reply: items each followed by "½".
    void Antwoord_Van_Server(const QStringList& items)
    {
        QByteArray lichaam;
        for (const QString& item : items) lichaam += item.toLatin1() + '\xBD';
        server.routes["/dorvane/versie.php"] = test::Inhoud(lichaam);
    }

    // A newer version at /df, signed as given (by default over `nieuw`).
    void Nieuwere_Versie(const QString& handtekening = {})
    {
        Antwoord_Van_Server({QStringLiteral("2.30"), DownloadAdres(),
                             handtekening.isNull() ? Handtekening(nieuw) : handtekening});
        server.routes["/df"] = test::Inhoud(nieuw);
    }

    QString DownloadAdres() const { return server.basis() + QStringLiteral("/df"); }

    // Presses Update and lets events run until the sequence has ended.
    void Update(update::DV_update& venster)
    {
        bool klaar = false;
        auto verbinding = QObject::connect(&venster, &update::DV_update::Sequentie_Klaar, [&] { klaar = true; });
        venster.findChild<QPushButton*>(QStringLiteral("cmd_update"))->click();
        EXPECT_TRUE(Wacht_Tot([&] { return klaar; })) << "the update sequence did not end";
        QObject::disconnect(verbinding);
    }

    // Starts the window and presses Update without waiting; `klaar` turns
    // true when the sequence has ended.
    static void Start_Update(update::DV_update& venster, bool& klaar)
    {
        venster.Form_Load();
        venster.show();
        QObject::connect(&venster, &update::DV_update::Sequentie_Klaar, [&klaar] { klaar = true; });
        Knop(venster)->click();
    }

    static QString Tekst(const update::DV_update& v, const char* naam)
    {
        return v.findChild<QLabel*>(QString::fromLatin1(naam))->text();
    }
    static QPushButton* Knop(const update::DV_update& v)
    {
        return v.findChild<QPushButton*>(QStringLiteral("cmd_update"));
    }

    // The old program is there, byte for byte, with its permissions, and no
    // download was left beside it.
    void Oud_Programma_Onaangeroerd(const char* geval = "")
    {
        EXPECT_EQ(test::leesBytes(programma), oud) << geval;
        EXPECT_EQ(Rechten_Van(programma), Rechten) << geval;
        EXPECT_FALSE(QFileInfo(map + QStringLiteral("/dvftmp.dat")).isFile()) << geval;
        EXPECT_TRUE(gestart.empty()) << geval;
    }

    static constexpr QFileDevice::Permissions Rechten = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                        QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                        QFileDevice::ExeGroup;

    test::UpdateServer server;
    QString map, programma, settingsPad;
    QByteArray oud, nieuw, settingsBytes;
    std::vector<Gestart> gestart;

    unsigned char pk_[crypto_sign_PUBLICKEYBYTES];
    unsigned char sk_[crypto_sign_SECRETKEYBYTES];
};

} // namespace dv::test
