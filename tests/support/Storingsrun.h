#pragma once
// The fault run: a command that writes is run once on a sound disk, to learn
// the file calls it makes and the files it leaves, and then again for every
// call k from its first to its last, with call k failing as the system would
// (ENOSPC, EIO and EACCES in turn), through the platform's fault seam
// (`platform::systeem().storing`). After each failure:
// - the boxes are the ones the sound run showed before call k, then one
//   report, and no other: no box that says saved, done or repaired;
// - every file below the watched folders holds its old bytes or its whole
//   new bytes, and no other file is there (no temporary file left; only
//   what the command names as put aside to be removed, `rest`);
// - the command's own check holds (the window and the data in memory as the
//   files hold them);
// - the same command, given again on a sound disk, succeeds: it shows the
//   sound run's boxes and leaves the sound run's files.

#include "platform/Meldingen.h"
#include "platform/Systeem.h"
#include "tests/support/ScriptedMeldingen.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <iostream>
#include <map>
#include <vector>

namespace dv::test {

// Every file below `map` (hidden ones included, links as links) with its
// bytes; folders as themselves with no bytes, so that a folder left or
// removed counts too.
inline std::map<QString, QByteArray> Boom(const QString& map)
{
    std::map<QString, QByteArray> uit;
    QDirIterator it(map, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pad = it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isDir() && !info.isSymLink()) {
            uit[pad + u'/'] = {};
            continue;
        }
        QFile bestand(pad);
        uit[pad] = bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArrayLiteral("<unreadable>");
    }
    return uit;
}

struct Storingsbox {
    Box box;
    int naAanroepen = 0; // the file calls made before it showed
};

// Records every box with the file calls made before it, and answers a
// question with Yes, any other box with OK (or as `antwoord` says).
class Storingsmeldingen final : public platform::MessageService {
public:
    explicit Storingsmeldingen(const int& aanroepen) : aanroepen_(aanroepen) { platform::setMessageService(this); }
    ~Storingsmeldingen() override { platform::setMessageService(&geenBoxVerwacht()); }

    std::function<platform::Antwoord(const Box&)> antwoord;
    std::vector<Storingsbox> boxen;

    platform::Antwoord toon(platform::Icoon icoon, platform::Knoppen knoppen, const QString& titel,
                            const QString& tekst) override
    {
        return toonMetStandaard(icoon, knoppen, titel, tekst, platform::Standaard_Knop(knoppen));
    }
    platform::Antwoord toonMetStandaard(platform::Icoon icoon, platform::Knoppen knoppen, const QString& titel,
                                        const QString& tekst, platform::Antwoord standaard) override
    {
        const Box box{icoon, knoppen, titel, tekst, standaard};
        boxen.push_back({box, aanroepen_});
        if (antwoord) return antwoord(box);
        return knoppen == platform::Knoppen::JaNee || knoppen == platform::Knoppen::JaNeeAnnuleren
                   ? platform::Antwoord::Ja
                   : platform::Antwoord::Ok;
    }

private:
    const int& aanroepen_;
};

struct Storingsopdracht {
    QString naam;
    // Lays the files and the program's state the command starts from: called
    // before every run, so that each starts alike.
    std::function<void()> opzetten;
    // The command, as a user gives it.
    std::function<void()> uitvoeren;
    // The command given again after a failure, on a sound disk (by default
    // `uitvoeren`): for a dialog that stayed open, its button again.
    std::function<void()> opnieuw;
    // The window and the data in memory as the files hold them; `gelukt`
    // says whether the run succeeded. Optional.
    std::function<void(bool gelukt)> controleren;
    // Cleans up after a run (closes what the command left open). Optional.
    std::function<void()> afsluiten;
    // The answer to a box, when Yes and OK are not it. Optional.
    std::function<platform::Antwoord(const Box&)> antwoord;
    // The folders whose files are watched; by default the home folder.
    QStringList mappen;
    // What a failed run may leave beside the old and the new files: a file
    // or folder put aside to be removed once the command has taken effect
    // (a deleted user's folder under a hidden name, when emptying it
    // failed). The command given again must leave none of it. Optional:
    // by default nothing.
    std::function<bool(const QString& pad)> rest;
    // A file's bytes as they are compared, for a file that holds what
    // differs from one making to the next (the time a PDF was made, its
    // random identifiers): without it. Optional: by default the bytes.
    std::function<QByteArray(const QString& pad, const QByteArray& bytes)> vergelijkbaar;
    // Runs the run it is given (the command, the checks and the command
    // given again) inside what the command needs around it, e.g. the event
    // loop of the modal dialog whose button the command is, so that a dialog
    // that stays open after a failure is the one whose button is pressed
    // again. Optional: by default the run itself.
    std::function<void(const std::function<void()>& run)> rondom;
};

struct Storingstelling {
    int aanroepen = 0; // file calls of one sound run
    int storingen = 0; // failed runs
};

namespace detail {
inline std::map<QString, QByteArray> Bomen(const Storingsopdracht& opdracht, const QStringList& mappen)
{
    std::map<QString, QByteArray> uit;
    for (const QString& map : mappen) uit.merge(Boom(map));
    if (opdracht.vergelijkbaar)
        for (auto& [pad, bytes] : uit) bytes = opdracht.vergelijkbaar(pad, bytes);
    return uit;
}

// The paths whose bytes differ between `a` and `b`, or that only one holds.
inline std::string Verschil(const std::map<QString, QByteArray>& a, const std::map<QString, QByteArray>& b)
{
    std::string uit;
    for (const auto& [pad, bytes] : a)
        if (const auto n = b.find(pad); n == b.end() || n->second != bytes) uit += pad.toStdString() + "\n";
    for (const auto& [pad, bytes] : b)
        if (!a.count(pad)) uit += pad.toStdString() + "\n";
    return uit;
}

// The failures the running test has had so far: a run stops at its own
// first, and a run after a failed one in the same test still runs whole.
inline int Fouten()
{
    const testing::TestResult* uitslag = testing::UnitTest::GetInstance()->current_test_info()->result();
    int fouten = 0;
    for (int i = 0; i < uitslag->total_part_count(); ++i) fouten += uitslag->GetTestPartResult(i).failed() ? 1 : 0;
    return fouten;
}

inline QString Tekst(const std::vector<Storingsbox>& boxen)
{
    QString uit;
    for (const Storingsbox& b : boxen) uit += QStringLiteral("[%1] %2\n").arg(b.box.titel, b.box.tekst);
    return uit;
}
} // namespace detail

// Runs `opdracht` as the header says. Returns the calls of one sound run
// and the failed runs made; stops at the first run that goes wrong (a
// failure of the test before it does not stop it).
inline Storingstelling Storingsrun(const Storingsopdracht& opdracht)
{
    const QStringList mappen = opdracht.mappen.isEmpty() ? QStringList{QDir::homePath()} : opdracht.mappen;
    auto& storing = platform::systeem().storing;
    const auto oudeStoring = storing;

    int aanroepen = 0;
    int faalBij = 0;
    int fout = 0;
    QString gefaald;
    storing = [&](platform::Bestandsaanroep soort, const QString& pad) {
        ++aanroepen;
        if (aanroepen != faalBij) return 0;
        gefaald = QStringLiteral("call %1 (%2) on %3").arg(aanroepen).arg(static_cast<int>(soort)).arg(pad);
        return fout;
    };
    Storingsmeldingen meldingen(aanroepen);
    meldingen.antwoord = opdracht.antwoord;
    const std::string naam = opdracht.naam.toStdString();
    const int foutenVoor = detail::Fouten();

    auto run = [&](const std::function<void()>& doe, int bij, int metFout) {
        aanroepen = 0;
        faalBij = bij;
        fout = metFout;
        meldingen.boxen.clear();
        doe();
        faalBij = 0;
    };

    const auto rondom = [&](const std::function<void()>& doe) {
        bool gedaan = false;
        const auto doeEens = [&] {
            gedaan = true;
            doe();
        };
        if (opdracht.rondom) opdracht.rondom(doeEens);
        else doeEens();
        EXPECT_TRUE(gedaan) << naam << ": the run was never given";
    };

    // The sound run.
    opdracht.opzetten();
    const auto oud = detail::Bomen(opdracht, mappen);
    int totaal = 0;
    std::vector<Storingsbox> goed;
    std::map<QString, QByteArray> nieuw;
    rondom([&] {
        run(opdracht.uitvoeren, 0, 0);
        totaal = aanroepen;
        goed = meldingen.boxen;
        nieuw = detail::Bomen(opdracht, mappen);
        if (opdracht.controleren) opdracht.controleren(true);
    });
    if (opdracht.afsluiten) opdracht.afsluiten();
    EXPECT_GT(totaal, 0) << naam << ": the command made no file call";
    EXPECT_NE(oud, nieuw) << naam << ": the command changed no file";

    Storingstelling telling{totaal, 0};
    for (const int metFout : {ENOSPC, EIO, EACCES}) {
        for (int k = 1; k <= totaal; ++k) {
            SCOPED_TRACE(naam + ": errno " + std::to_string(metFout) + ", call " + std::to_string(k) + " of " +
                         std::to_string(totaal));
            opdracht.opzetten();
            gefaald.clear();
            rondom([&] {
                run(opdracht.uitvoeren, k, metFout);
                ++telling.storingen;
                SCOPED_TRACE(gefaald.toStdString());
                EXPECT_FALSE(gefaald.isEmpty()) << "the failing run made fewer calls than the sound run";

                // The boxes: the sound run's before call k, then one report.
                std::vector<Storingsbox> ervoor;
                for (const Storingsbox& b : goed)
                    if (b.naAanroepen < k) ervoor.push_back(b);
                const auto& boxen = meldingen.boxen;
                bool boxenGoed = boxen.size() == ervoor.size() + 1;
                for (size_t i = 0; boxenGoed && i < ervoor.size(); ++i)
                    boxenGoed = boxen[i].box.tekst == ervoor[i].box.tekst;
                if (boxenGoed)
                    for (const Storingsbox& b : goed)
                        if (b.box.tekst == boxen.back().box.tekst) boxenGoed = false; // a box of success
                EXPECT_TRUE(boxenGoed) << "boxes of the failed run:\n"
                                       << detail::Tekst(boxen).toStdString() << "boxes of the sound run:\n"
                                       << detail::Tekst(goed).toStdString();

                // Every file old or whole new, nothing else.
                const auto na = detail::Bomen(opdracht, mappen);
                for (const auto& [pad, bytes] : na) {
                    if (opdracht.rest && opdracht.rest(pad)) continue;
                    const auto o = oud.find(pad);
                    const auto n = nieuw.find(pad);
                    EXPECT_TRUE((o != oud.end() && o->second == bytes) || (n != nieuw.end() && n->second == bytes))
                        << pad.toStdString() << " holds neither its old nor its new bytes, or should not be there";
                }
                for (const auto& [pad, bytes] : oud) {
                    if (na.count(pad)) continue;
                    EXPECT_EQ(nieuw.count(pad), 0u) << pad.toStdString() << " is gone";
                }
                if (opdracht.controleren) opdracht.controleren(false);

                // Again on a sound disk: no box but the sound run's, and its files.
                run(opdracht.opnieuw ? opdracht.opnieuw : opdracht.uitvoeren, 0, 0);
                for (const Storingsbox& b : meldingen.boxen) {
                    bool bekend = false;
                    for (const Storingsbox& g : goed) bekend = bekend || g.box.tekst == b.box.tekst;
                    EXPECT_TRUE(bekend) << "given again, the command showed a box the sound run did not: "
                                        << b.box.tekst.toStdString();
                }
                const auto weer = detail::Bomen(opdracht, mappen);
                EXPECT_TRUE(weer == nieuw) << "the command given again did not leave the sound run's files:\n"
                                           << detail::Verschil(weer, nieuw);
                if (opdracht.controleren) opdracht.controleren(true);
            });
            if (opdracht.afsluiten) opdracht.afsluiten();
            if (detail::Fouten() > foutenVoor) {
                storing = oudeStoring;
                return telling;
            }
        }
    }
    storing = oudeStoring;
    std::cout << "fault run: " << naam << ": " << totaal << " calls, " << telling.storingen << " failed runs\n";
    return telling;
}

} // namespace dv::test
