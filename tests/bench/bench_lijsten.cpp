// The searches of the food lists window over standard lists of 10,000 and
// 100,000 food items (the converted USDA foods, repeated): a one-letter and a
// three-letter prefix while typing and a substring on Enter, the matching
// alone and the matching with the view filled; a header click that sorts the
// rows of the broad search; the first broad search of a session, each in a
// fresh process of its own. And start-up to an idle main window with the
// whole converted USDA database.

#include "tests/bench/Omgeving.h"
#include "core/DV_data.h"
#include "core/Gebruikersbestanden.h"
#include "core/Getallen.h"
#include "core/Mappen.h"
#include "core/RecordBestand.h"
#include "core/Variabelen.h"
#include "core/Vensters.h"
#include "foods/DV_tb_lijsten.h"
#include "foods/Registreer.h"
#include "platform/Meldingen.h"
#include "platform/Systeem.h"
#include "platform/ui/Lettertypen.h"
#include "shell/DV_Core.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <utility>

namespace {

QStringList usda; // the converted USDA foods, each with its database field

// The standard list of `aantal` items: the USDA foods over and over.
void Vul_Standaardlijst(int aantal)
{
    dv::DV_data.Default_list.clear();
    for (int i = 0; i < aantal; ++i) dv::DV_data.Default_list.append(usda[i % usda.size()]);
}

const char* const Zoekteksten[] = {"b", "bro", "chicken"};

// Args: number of items, search (0 "b" prefix, 1 "bro" prefix, 2 "chicken" on Enter).
void BM_Zoeken_Matching(benchmark::State& state)
{
    Vul_Standaardlijst(int(state.range(0)));
    const QString tekst = QString::fromLatin1(Zoekteksten[state.range(1)]);
    const bool begin = state.range(1) < 2;
    qsizetype gevonden = 0;
    dv::Zoek_Regels(tekst, begin); // the list is filled here, not loaded: this search makes the lower-case copy
    for (auto _ : state) {
        const QStringList r = dv::Zoek_Regels(tekst, begin);
        gevonden = r.size();
        benchmark::DoNotOptimize(gevonden);
    }
    state.counters["found"] = double(gevonden);
}

void BM_Zoeken_Met_View(benchmark::State& state)
{
    Vul_Standaardlijst(int(state.range(0)));
    dv::vensters().toon(dv::VensterId::Lijsten);
    auto* venster = dynamic_cast<dv::DV_tb_lijsten*>(dv::vensters().lijsten());
    auto* box = venster->findChild<QLineEdit*>(QStringLiteral("txt_zoeken"));
    const QString tekst = QString::fromLatin1(Zoekteksten[state.range(1)]);
    const bool begin = state.range(1) < 2;
    dv::Zoek_Regels(tekst, begin);
    for (auto _ : state) {
        box->setText(tekst);
        venster->txt_zoeken_KeyUp(begin ? int(tekst.back().unicode()) : 13);
    }
    state.counters["found"] = double(venster->temp_zoeken.size());
    dv::vensters().sluit(dv::VensterId::Lijsten);
    QCoreApplication::processEvents();
}

void Argumenten(benchmark::internal::Benchmark* b)
{
    for (int aantal : {10000, 100000})
        for (int zoek : {0, 1, 2}) b->Args({aantal, zoek});
    b->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_Zoeken_Matching)->Apply(Argumenten);

// A search on a list changed since its lower-case copy was made (here
// filled directly; Laad_Databases makes the copy with the load) makes the
// copy first: the cost that a load carries instead of the first search.
void BM_Eerste_Zoeken(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Vul_Standaardlijst(int(state.range(0)));
        state.ResumeTiming();
        benchmark::DoNotOptimize(dv::Zoek_Regels(QStringLiteral("bro"), true).size());
    }
}
BENCHMARK(BM_Eerste_Zoeken)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Zoeken_Met_View)->Apply(Argumenten);

// A click on the name header of the standard view after the broad search:
// the view sorts its 17,406 rows by name, the other way round each time.
void BM_Kolomklik_Naam(benchmark::State& state)
{
    Vul_Standaardlijst(100000);
    dv::vensters().toon(dv::VensterId::Lijsten);
    auto* venster = dynamic_cast<dv::DV_tb_lijsten*>(dv::vensters().lijsten());
    venster->findChild<QLineEdit*>(QStringLiteral("txt_zoeken"))->setText(QStringLiteral("b"));
    venster->txt_zoeken_KeyUp('b');
    for (auto _ : state) venster->ColumnClick(dv::DV_tb_lijsten::Zoeken, 2);
    state.counters["rows"] = double(venster->View(dv::DV_tb_lijsten::Zoeken)->topLevelItemCount());
    dv::vensters().sluit(dv::VensterId::Lijsten);
    QCoreApplication::processEvents();
}
BENCHMARK(BM_Kolomklik_Naam)->Unit(benchmark::kMillisecond);

// The first broad search of a session: "b" typed into the search box of a
// program just started with 100,000 standard foods (the USDA foods, repeated,
// in database files of its own folder) and its food lists window just
// opened. Each run is a fresh process of this program (`Een_Sessie`), which
// starts as the user's program does and times the key release up to the
// window painted with its rows; the process's set-up is not timed.
const char* const Sessie_Vlag = "--eerste-zoeken-sessie";
QString sessiemap; // the program folder of the sessions, made once

QString Sessiemap(int aantal)
{
    if (!sessiemap.isEmpty()) return sessiemap;
    sessiemap = QDir::homePath() + QStringLiteral("/sessie/");
    const QString map = sessiemap + QStringLiteral("Databases/");
    QDir().mkpath(map);
    // Each record without its database field (the load adds the field of
    // its own file), in files whose list text stays within 65,535 bytes, named
    // so that the load keeps the order of the list.
    int bestanden = 0;
    QStringList records;
    qsizetype lengte = 0;
    auto schrijf = [&] {
        dv::Schrijf_Record(map + QStringLiteral("Voedsel ") + dv::Geheel(1000 + bestanden++) + QStringLiteral(".dat"),
                           {dv::Lijst_Tekst(records)});
        records.clear();
        lengte = 0;
    };
    for (int i = 0; i < aantal; ++i) {
        const QString& regel = usda[i % usda.size()];
        const QString r = regel.left(regel.lastIndexOf(dv::Veld_Einde, -2) + 1);
        if (lengte + r.size() + 1 > 65535) schrijf();
        records.append(r);
        lengte += r.size() + 1;
    }
    schrijf();
    return sessiemap;
}

// One session, in the child process: returns the nanoseconds of the search
// and the number of rows it found, or nothing when the session failed.
std::optional<std::pair<qint64, qsizetype>> Een_Sessie(const QString& programma)
{
    dv::Zet_Programmamap(programma);
    dv::Registreer_Foods();
    dv::DV_Core core;
    core.Form_Load();
    QCoreApplication::processEvents();
    // A user whose profile puts the kilocalories in the nutrient column.
    dv::Profiel[dv::ProfielLid::Priority] = QStringLiteral("1");
    dv::vensters().toon(dv::VensterId::Lijsten);
    auto* venster = dynamic_cast<dv::DV_tb_lijsten*>(dv::vensters().lijsten());
    if (!venster) return std::nullopt;
    auto* box = venster->findChild<QLineEdit*>(QStringLiteral("txt_zoeken"));
    QCoreApplication::processEvents();
    venster->repaint();

    QElapsedTimer klok;
    klok.start();
    box->setText(QStringLiteral("b"));
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    QApplication::sendEvent(box, &los);
    QCoreApplication::processEvents();
    venster->repaint();
    const qint64 ns = klok.nsecsElapsed();
    return std::pair{ns, venster->temp_zoeken.size()};
}

void BM_Eerste_Zoeken_Sessie(benchmark::State& state)
{
    const QString programma = Sessiemap(int(state.range(0)));
    auto sessie = [&]() -> std::optional<std::pair<qint64, qsizetype>> {
        QProcess kind;
        kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        kind.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(Sessie_Vlag), programma});
        if (!kind.waitForFinished(-1) || kind.exitCode() != 0) return std::nullopt;
        const QList<QByteArray> delen = kind.readAllStandardOutput().trimmed().split(' ');
        if (delen.size() != 2) return std::nullopt;
        return std::pair{delen[0].toLongLong(), qsizetype(delen[1].toLongLong())};
    };
    // The first start in the folder writes the language files: the sessions
    // measured are later ones.
    if (!sessie()) {
        state.SkipWithError("the session failed");
        return;
    }
    qsizetype gevonden = 0;
    for (auto _ : state) {
        const auto uitkomst = sessie();
        if (!uitkomst) {
            state.SkipWithError("the session failed");
            return;
        }
        state.SetIterationTime(double(uitkomst->first) / 1e9);
        gevonden = uitkomst->second;
    }
    state.counters["found"] = double(gevonden);
}
BENCHMARK(BM_Eerste_Zoeken_Sessie)->Arg(100000)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_Start_Met_USDA(benchmark::State& state)
{
    for (auto _ : state) {
        dv::Variabelen_Herstellen();
        dv::DV_data_Leegmaken();
        auto core = std::make_unique<dv::DV_Core>();
        core->Form_Load();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(dv::DV_data.Default_list.size());
        state.PauseTiming();
        state.counters["items"] = double(dv::DV_data.Default_list.size());
        core.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Start_Met_USDA)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], Sessie_Vlag) == 0) {
        // A session of BM_Eerste_Zoeken_Sessie: in the home its parent made.
        QApplication app(argc, argv);
        dv::platform::Zet_Lettertypen();
        dv::bench::Stil stil;
        dv::platform::setMessageService(&stil);
        dv::platform::systeem().schermGrootte = [] { return QSize(1280, 1024); };
        const auto uitkomst = Een_Sessie(QString::fromLocal8Bit(argv[2]));
        dv::vensters().wis();
        if (!uitkomst) return 1;
        std::printf("%lld %lld\n", static_cast<long long>(uitkomst->first), static_cast<long long>(uitkomst->second));
        return 0;
    }
    const dv::bench::Thuis thuis;
    QApplication app(argc, argv);
    dv::bench::Stil stil;
    dv::platform::setMessageService(&stil);
    dv::platform::systeem().schermGrootte = [] { return QSize(1280, 1024); };

    // The program folder with the shipped databases.
    const QString programma = thuis.path() + QStringLiteral("/programma/");
    QDir().mkpath(programma + QStringLiteral("Databases"));
    const QDir bron(QStringLiteral(DV_USDA_DATABASES));
    for (const QString& naam : bron.entryList({QStringLiteral("*.dat")}, QDir::Files))
        QFile::copy(bron.filePath(naam), programma + QStringLiteral("Databases/") + naam);
    dv::Zet_Programmamap(programma);
    dv::Programma_Map = programma;
    dv::Laad_Databases();
    usda = dv::DV_data.Default_list;
    std::fprintf(stderr, "%d USDA foods\n", int(usda.size()));
    if (usda.isEmpty()) return 1;

    // Settings of an earlier start (no first-start dialog, no wizard).
    QStringList settings(dv::Settings_Leden, QString());
    settings[dv::SettingsLid::Taalbestand] = QStringLiteral("English.dvt");
    settings[dv::SettingsLid::Toon_Wizard] = QStringLiteral("0");
    const QString map = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Tessvik/");
    QDir().mkpath(map);
    dv::Schrijf_Record(map + QStringLiteral("dvfset.dat"), settings);
    dv::Registreer_Foods();
    {
        // The first start writes the language files; the runs measure later ones.
        dv::DV_Core core;
        core.Form_Load();
        QCoreApplication::processEvents();
    }
    // The searches run with the settings and texts that start-up left.
    dv::Profiel[dv::ProfielLid::Priority] = QStringLiteral("1");
    dv::Gram_Oz_Factor = 0.035273962f;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    dv::vensters().wis();
    return 0;
}
