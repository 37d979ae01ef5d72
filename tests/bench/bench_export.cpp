// The HTML report of a year: 365 day files of 18 meal entries each (some
// eaten twice), with notes and the six bar graphs, read and written to its
// file as the export dialog has it made. The export dialog's day
// list for ten and for a hundred years of day files: read, ordered newest
// first and listed, again and again in one process and the first time in a
// fresh one. And the memory of an export of ten years of full days (every
// meal at its 50 lines, notes at their 5,000 characters) as HTML, XML and
// DTA, each in a fresh process: its peak against what the program held just
// before the export.

#include "tests/bench/Eerste_Opening.h"
#include "tests/bench/Omgeving.h"
#include "core/DV_data.h"
#include "core/Fout.h"
#include "core/Declarations_language_creation.h"
#include "core/Getallen.h"
#include "core/RecordBestand.h"
#include "core/Variabelen.h"
#include "core/Vensters.h"
#include "export/Registreer.h"
#include "platform/Dialogen.h"
#include "platform/Openen.h"
#include "export/Rapport.h"
#include "platform/Systeem.h"
#include "platform/ui/Lettertypen.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace {

QString Voedsel(int i)
{
    const QString n = QString::number(i);
    return QStringLiteral("Food item ") + n + QStringLiteral("\u00BDportion\u00BD1") + n + QStringLiteral("\u00BD3") + n
           + QStringLiteral("0\u00BD8") + n + QStringLiteral("\u00BD2,5\u00BD1.5\u00BD0.5\u00BD1") + n
           + QStringLiteral("\u00BD0.12\u00BD1\u00BD\u00BD")
           + (i % 2 ? QStringLiteral("Fruit.dat\u00BD") : QString());
}

// A year of day files, the newest first, as the export's day list gives
// them chosen. Made once and kept.
std::vector<dv::rapport::Gekozen_Bestand> Jaar()
{
    const QDate eind(2026, 12, 31);
    const auto naam = [&eind](int d) { return eind.addDays(-d).toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("0800.dvf"); };
    const QString map = dv::bench::Vaste_Dagenmap(QStringLiteral("export-jaar-365"), [&](const QString& map) {
        for (int d = 0; d < 365; ++d) {
            const QDate datum = eind.addDays(-d);
            QStringList details(dv::Daggegevens::Aantal);
            details[dv::Daggegevens::WeightKG] = QStringLiteral("75,5");
            details[dv::Daggegevens::Date] = datum.toString(QStringLiteral("dd-MM-yy"));
            details[dv::Daggegevens::Weekdag] = QStringLiteral("Monday");
            QStringList maaltijd[3];
            for (int i = 0; i < 18; ++i) maaltijd[i % 3].append(Voedsel((i * 7 + d) % 12));
            dv::Schrijf_Record(map + naam(d),
                               {QStringLiteral("1200\u00BD8400\u00BD2000\u00BD60\u00BD20\u00BD250\u00BD80\u00BD2.4\u00BD75,5\u00BD"),
                                QStringLiteral("Ran 5 km.\r\nFelt good & strong."), dv::Lijst_Tekst(details),
                                dv::Lijst_Tekst(maaltijd[0]), dv::Lijst_Tekst(maaltijd[1]), dv::Lijst_Tekst(maaltijd[2])});
        }
    });
    std::vector<dv::rapport::Gekozen_Bestand> gekozen;
    for (int d = 0; d < 365; ++d)
        gekozen.push_back({map + naam(d), naam(d), eind.addDays(-d).toString(QStringLiteral("dd-MM-yy"))});
    return gekozen;
}

// What Export runs once the days are chosen: each day file read for its
// totals and details, then the report written to its file as it is made,
// each day read again for its page.
void BM_Html_Rapport_365_Dagen(benchmark::State& state)
{
    dv::Settings[dv::SettingsLid::Maatsysteem] = QStringLiteral("0");
    dv::Settings[dv::SettingsLid::Gewichtseenheid] = QStringLiteral("0");
    const std::vector<dv::rapport::Gekozen_Bestand> jaar = Jaar();
    const QString map = QDir::homePath() + QStringLiteral("/My Reports/");
    QDir().mkpath(map);
    const QString pad = map + dv::rapport::Rapport_Naam(dv::rapport::Soort::Html, 365, jaar.front().datum,
                                                        jaar.back().datum, QStringLiteral("Runner"));
    for (auto _ : state) {
        dv::rapport::Eerste_Lezing lezing = dv::rapport::Lees_Gekozen_Dagen(jaar);
        if (lezing.dagen.size() != jaar.size()) {
            state.SkipWithError("a day was left out");
            return;
        }
        try {
            dv::rapport::Schrijf_Rapport(pad, dv::rapport::Soort::Html, lezing, true, true, QStringLiteral("Runner"));
        } catch (const dv::Fout& fout) {
            std::fprintf(stderr, "%s\n", qPrintable(fout.omschrijving()));
            state.SkipWithError("the report was not written");
            return;
        }
    }
    if (dv::bench::Getoonde_Boxen != 0) state.SkipWithError("a message box was shown during the report");
    state.counters["bytes"] = double(QFileInfo(pad).size());
}
BENCHMARK(BM_Html_Rapport_365_Dagen)->Unit(benchmark::kMillisecond);

// `aantal` day files in a folder of their own, one a day, named in an order
// unlike their dates; every tenth day saved twice. Made once and kept.
QString Dagenmap(int aantal)
{
    return dv::bench::Vaste_Dagenmap(QStringLiteral("export-%1").arg(aantal), [aantal](const QString& map) {
        const QDate eind(2026, 12, 31);
        const QString maaltijd = dv::Lijst_Tekst({Voedsel(1), Voedsel(2), Voedsel(3)});
        for (int i = 0; i < aantal; ++i) {
            const QDate datum = eind.addDays(-(i - i / 10));
            QStringList details(dv::Daggegevens::Aantal);
            details[dv::Daggegevens::WeightKG] = QStringLiteral("75,5");
            details[dv::Daggegevens::Date] = datum.toString(QStringLiteral("dd-MM-yy"));
            details[dv::Daggegevens::Weekdag] = QStringLiteral("Monday");
            dv::Schrijf_Record(map + QStringLiteral("%1.dvf").arg((i * 7919) % 1000003, 7, 10, QChar(u'0')),
                               {QStringLiteral("1200\u00BD8400\u00BD2000\u00BD60\u00BD20\u00BD250\u00BD80\u00BD2.4\u00BD75,5\u00BD"),
                                QString(), dv::Lijst_Tekst(details), maaltijd, maaltijd, maaltijd});
        }
    });
}

// The dialog's load: the day list filled, ordered newest first, every row
// selected; the dialog is opened as the main window opens it and closed at
// once. Returns the number of rows.
int Open_Exportdialoog()
{
    int rijen = -1;
    QTimer::singleShot(0, [&] {
        if (auto* dialoog = dynamic_cast<QDialog*>(dv::vensters().venster(dv::VensterId::Export_Html))) {
            rijen = dialoog->findChild<QTreeWidget*>(QStringLiteral("LV_user_files"))->topLevelItemCount();
            dialoog->reject();
        }
    });
    dv::vensters().toon(dv::VensterId::Export_Html, dv::Toon::Modaal);
    return rijen;
}

void BM_Exportlijst(benchmark::State& state)
{
    const int aantal = static_cast<int>(state.range(0));
    dv::Dag_Map = Dagenmap(aantal);
    int rijen = 0;
    for (auto _ : state) rijen = Open_Exportdialoog();
    if (rijen != aantal) state.SkipWithError("the day list is not complete");
}
BENCHMARK(BM_Exportlijst)->Arg(3650)->Arg(36500)->Unit(benchmark::kMillisecond);

// The raw read of the same day files: one thread opens, reads and closes
// each, in a fresh process (see Eerste_Opening.h).
void BM_Ruwe_Lezing_Eerste(benchmark::State& state)
{
    dv::bench::Ruwe_Lezing_Eerste(state, Dagenmap(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_Ruwe_Lezing_Eerste)->Arg(3650)->Arg(36500)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(8);

// The same, the first time in a fresh process (see Eerste_Opening.h), and
// against the raw read of its files.
void BM_Exportlijst_Eerste(benchmark::State& state)
{
    const int aantal = static_cast<int>(state.range(0));
    dv::bench::Eerste_Opening(state, {Dagenmap(aantal), QString::number(aantal)}, Dagenmap(aantal));
}
BENCHMARK(BM_Exportlijst_Eerste)->Arg(3650)->Arg(36500)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(8);

// Ten years of full days: every meal at the program's 50 lines, each line
// a food of its own (nothing folds), from a standard list or the own list
// in turn (Voedsel above), and notes of 5,000 characters in lines. Made once and kept.
QString Volle_Dagen()
{
    return dv::bench::Vaste_Dagenmap(QStringLiteral("export-vol-3650"), [](const QString& map) {
        QString notities;
        while (notities.size() < 5000) notities += QStringLiteral("Ran 5 km along the river, felt good & strong.\r\n");
        notities.truncate(5000);
        const QDate eind(2026, 12, 31);
        for (int d = 0; d < 3650; ++d) {
            const QDate datum = eind.addDays(-d);
            QStringList details(dv::Daggegevens::Aantal);
            details[dv::Daggegevens::Name] = QStringLiteral("Runner");
            details[dv::Daggegevens::WeightKG] = QStringLiteral("75,5");
            details[dv::Daggegevens::Date] = datum.toString(QStringLiteral("dd-MM-yy"));
            details[dv::Daggegevens::Weekdag] = QStringLiteral("Monday");
            QStringList maaltijd[3];
            for (int i = 0; i < 150; ++i) maaltijd[i / 50].append(Voedsel(i + 150 * (d % 7)));
            dv::Schrijf_Record(map + datum.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("0800.dvf"),
                               {QStringLiteral("9000\u00BD60000\u00BD14000\u00BD450\u00BD150\u00BD1800\u00BD600\u00BD18\u00BD75,5\u00BD"),
                                notities, dv::Lijst_Tekst(details), dv::Lijst_Tekst(maaltijd[0]),
                                dv::Lijst_Tekst(maaltijd[1]), dv::Lijst_Tekst(maaltijd[2])});
        }
    });
}

// A number of kilobytes from /proc/self/status ("VmRSS", "VmHWM").
long Kilobytes(const char* veld)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& regel : status.readAll().split('\n'))
        if (regel.startsWith(veld)) return regel.mid(qstrlen(veld) + 1).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The child of the report's memory: the day folder `taak[0]`, the option of
// the report's kind `taak[1]` ("opt_soort(0)" HTML, "(1)" DTA, "(2)" XML).
// With the dialog open and every day chosen, it takes what the process
// holds, sets the peak back to it (/proc/self/clear_refs) and presses
// Export; then writes "<nanoseconds> <peak kB> <kB before> <report bytes>".
// The question before more than 92 days with graphs is answered Yes; any
// other box fails the run (DTA's box that names its file aside).
class Ja final : public dv::platform::MessageService {
public:
    dv::platform::Antwoord toon(dv::platform::Icoon icoon, dv::platform::Knoppen, const QString& titel,
                                const QString& tekst) override
    {
        if (icoon == dv::platform::Icoon::Vraag) return dv::platform::Antwoord::Ja;
        if (icoon != dv::platform::Icoon::Informatie) {
            ++dv::bench::Getoonde_Boxen;
            std::fprintf(stderr, "unexpected message [%s] %s\n", qPrintable(titel), qPrintable(tekst));
        }
        return dv::platform::Antwoord::Ok;
    }
};
class Webmap final : public dv::platform::DialogService {
public:
    QString kiesMap(QWidget*, const QString&, const QString&) override { return dv::Rapporten_Map; }
    QString kiesBestandOpenen(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString kiesBestandOpslaan(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString kiesPrinter(QWidget*, const QString&) override { return {}; }
};

int Kind_Rapport(const QStringList& taak)
{
    static Ja ja;
    static Webmap webmap;
    dv::platform::setMessageService(&ja);
    dv::platform::setDialogService(&webmap);
    dv::platform::openen().openUrl = [](const QUrl&) { return true; };
    dv::Gebruiker = QStringLiteral("Runner");
    dv::Dag_Map = taak.value(0);
    dv::Rapporten_Map = QDir::homePath() + QStringLiteral("/My Reports/");
    QDir().mkpath(dv::Rapporten_Map);
    const dv::bench::Sessievenster hoofd;

    long voor_kb = -1, piek_kb = -1;
    qint64 ns = -1;
    int rijen = -1;
    QTimer::singleShot(0, [&] {
        auto* dialoog = dynamic_cast<QDialog*>(dv::vensters().venster(dv::VensterId::Export_Html));
        if (!dialoog) return;
        rijen = dialoog->findChild<QTreeWidget*>(QStringLiteral("LV_user_files"))->selectedItems().size();
        dialoog->findChild<QAbstractButton*>(taak.value(1))->click();
        voor_kb = Kilobytes("VmRSS:");
        QFile herstel(QStringLiteral("/proc/self/clear_refs"));
        if (!herstel.open(QIODevice::WriteOnly) || herstel.write("5") != 1) voor_kb = -1;
        herstel.close();
        QElapsedTimer klok;
        klok.start();
        dialoog->findChild<QAbstractButton*>(QStringLiteral("cmd_export"))->click();
        ns = klok.nsecsElapsed();
        piek_kb = Kilobytes("VmHWM:");
        dv::vensters().sluit(dv::VensterId::Export_Html);
    });
    dv::vensters().toon(dv::VensterId::Export_Html, dv::Toon::Modaal);

    qint64 bytes = 0;
    for (const QFileInfo& rapport : QDir(dv::Rapporten_Map).entryInfoList(QDir::Files)) bytes += rapport.size();
    if (dv::bench::Getoonde_Boxen != 0) return dv::bench::Box_Getoond;
    if (rijen != 3650 || voor_kb < 0 || piek_kb < 0 || bytes == 0) {
        std::fprintf(stderr, "the export did not run (%d days chosen, %lld bytes written)\n", rijen,
                     static_cast<long long>(bytes));
        return 1;
    }
    std::printf("%lld %ld %ld %lld\n", static_cast<long long>(ns), piek_kb, voor_kb, static_cast<long long>(bytes));
    std::fflush(stdout);
    return 0;
}

// The export of ten years of full days, each iteration in a fresh process
// (the peak of a process only ever grows). Counters: the peak of the
// process during the export (peak_MB), its growth over what the process
// held before (delta_MB), both the largest of the iterations, and the
// report's size (report_MB).
void BM_Rapport_Geheugen(benchmark::State& state, const char* optie)
{
    const QString map = Volle_Dagen();
    double piek_mb = 0, delta_mb = 0, rapport_mb = 0;
    for (auto _ : state) {
        QProcess kind;
        kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        kind.start(QCoreApplication::applicationFilePath(),
                   {QString::fromLatin1(dv::bench::Kind_Vlag), QStringLiteral("rapport"), map, QString::fromLatin1(optie)});
        if (!kind.waitForFinished(-1) || kind.exitStatus() != QProcess::NormalExit || kind.exitCode() != 0) {
            state.SkipWithError(kind.exitCode() == dv::bench::Box_Getoond ? "a message box was shown during the export"
                                                                           : "the child process failed");
            return;
        }
        const QList<QByteArray> woorden = kind.readAllStandardOutput().trimmed().split(' ');
        if (woorden.size() != 4) {
            state.SkipWithError("the child reported no figures");
            return;
        }
        state.SetIterationTime(woorden[0].toDouble() / 1e9);
        piek_mb = std::max(piek_mb, woorden[1].toDouble() / 1024.0);
        delta_mb = std::max(delta_mb, (woorden[1].toDouble() - woorden[2].toDouble()) / 1024.0);
        rapport_mb = woorden[3].toDouble() / (1024.0 * 1024.0);
    }
    state.counters["peak_MB"] = piek_mb;
    state.counters["delta_MB"] = delta_mb;
    state.counters["report_MB"] = rapport_mb;
}
BENCHMARK_CAPTURE(BM_Rapport_Geheugen, Html, "opt_soort(0)")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK_CAPTURE(BM_Rapport_Geheugen, Xml, "opt_soort(2)")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK_CAPTURE(BM_Rapport_Geheugen, Dta, "opt_soort(1)")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The program's state in a session: messages, language, units, fonts and the
// export dialog.
void Sessie()
{
    static dv::bench::Stil stil;
    dv::platform::setMessageService(&stil);
    dv::platform::Zet_Lettertypen();
    dv::Vul_Engelse_Teksten();
    dv::Kg_Pond_Factor = 2.2046225f;
    dv::platform::systeem().decimaalTeken = [] { return QStringLiteral("."); };
    dv::Settings[dv::SettingsLid::Maatsysteem] = QStringLiteral("0");
    dv::Registreer_Export();
}

// The child: the export dialog opened once on the day folder of `taak`.
int Kind(const QStringList& taak)
{
    if (taak.value(0) == QStringLiteral("rapport")) return Kind_Rapport(taak.mid(1));
    dv::Gebruiker = QStringLiteral("Runner");
    dv::Dag_Map = taak.value(0);
    return dv::bench::Meet_Lijst(Open_Exportdialoog, taak.value(1).toInt(), "the day list");
}

} // namespace

int main(int argc, char** argv)
{
    if (const auto code = dv::bench::Ruwe_Lezing_Kind(argc, argv)) return *code;
    const auto taak = dv::bench::Kindtaak(argc, argv);
    const dv::bench::Thuis thuis;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dorvane Food"));
    Sessie();
    if (taak) return Kind(*taak);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
