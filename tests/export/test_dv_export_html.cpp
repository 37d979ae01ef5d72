// The export dialog driven headless: the day list, the three reports of the
// fixture byte for byte, the questions and refusals, the selection rules, the
// close box, the files that cannot be read or written (a large report cut off
// in the middle of its writing included), and every text whole in both
// languages.

#include "Exportfixture.h"

#include "core/Declarations_language_vars.h"
#include "core/Eenheden.h"
#include "core/Gebruikersbestanden.h"
#include "core/Mappen.h"
#include "core/RecordBestand.h"
#include "core/Settings.h"
#include "export/Rapport.h"
#include "export/Registreer.h"
#include "platform/Codec1252.h"
#include "platform/Openen.h"
#include "tests/shell/ShellTest.h"
#include "tests/support/Bestandsgrens.h"
#include "tests/support/Bytes.h"
#include "tests/support/Daglijsttoetsen.h"
#include "tests/support/Grensdag.h"
#include "tests/support/Maattabel.h"
#include "tests/support/ScriptedDialogen.h"
#include "tests/support/ScriptedMeldingen.h"
#include "tests/support/Tekstpassing.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <sys/stat.h>

namespace dv {
namespace {

using platform::Antwoord;
using platform::Icoon;

template <class T>
T* Ctl(const char* naam)
{
    T* w = test::Kind<T>(VensterId::Export_Html, naam);
    EXPECT_NE(w, nullptr) << naam;
    return w;
}
QTreeWidget* Lijst() { return Ctl<QTreeWidget>("LV_user_files"); }
void Klik(const char* naam) { Ctl<QAbstractButton>(naam)->click(); }

// The texts of one column of the day list, top to bottom.
QStringList Kolom(int kolom)
{
    QStringList uit;
    for (int i = 0; i < Lijst()->topLevelItemCount(); ++i) uit.append(Lijst()->topLevelItem(i)->text(kolom));
    return uit;
}
int Gekozen() { return static_cast<int>(Lijst()->selectedItems().size()); }

// A mouse click on row `rij` of the day list.
void Klik_Rij(int rij)
{
    QTreeWidget* lijst = Lijst();
    const QPoint punt = lijst->visualItemRect(lijst->topLevelItem(rij)).center();
    for (QEvent::Type soort : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(soort, punt, lijst->viewport()->mapToGlobal(punt), Qt::LeftButton,
                      soort == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(lijst->viewport(), &e);
    }
}

QString Golden(const char* naam) { return QStringLiteral(DV_GOLDEN_MAP "/") + QLatin1String(naam); }

class Exportdialoog : public test::ExportTest {
protected:
    static void Schrijf_Dag(const QString& naam, const test::Dagrecord& dag)
    {
        Schrijf_Record(Dag_Map + naam, QStringList(dag.begin(), dag.end()));
    }

    // Opens the dialog, runs `script` in it; false when it did not open.
    static bool Open(const std::function<void()>& script)
    {
        return test::Modaal(VensterId::Export_Html, [&](QWidget&) { script(); });
    }
};

// ---- The day list -----------------------------------------------------

TEST_F(Exportdialoog, ListsTheDaysNewestFirstAllSelected)
{
    Schrijf_Dag(QStringLiteral("c.dvf"), [] {
        test::Dagrecord d = test::Dag_Twee();
        d[2] = test::Details(QStringLiteral("74"), QStringLiteral("13-03-07"), QStringLiteral("Tuesday"));
        return d;
    }());
    Open([] {
        EXPECT_EQ(Kolom(0), (QStringList{"0", "1", "2"}));
        EXPECT_EQ(Kolom(1), (QStringList{Dag_Map + "b.dvf", Dag_Map + "c.dvf", Dag_Map + "a.dvf"}));
        EXPECT_EQ(Kolom(2), (QStringList{"b.dvf", "c.dvf", "a.dvf"}));
        EXPECT_EQ(Kolom(3), (QStringList{"14-03-07", "13-03-07", "12-03-07"}));
        EXPECT_EQ(Kolom(4), (QStringList{"Wednesday", "Tuesday", "Monday"}));
        EXPECT_EQ(Kolom(5), (QStringList{"75.50 KG ", "74.00 KG ", "76.00 KG "}));
        for (int k = 0; k < 3; ++k) EXPECT_TRUE(Lijst()->isColumnHidden(k));
        EXPECT_EQ(Gekozen(), 3);
        // The designer's state: own selection, HTML, notes, graphs, close.
        EXPECT_TRUE(Ctl<QRadioButton>("opt_seletie(1)")->isChecked());
        EXPECT_TRUE(Ctl<QRadioButton>("opt_soort(0)")->isChecked());
        EXPECT_TRUE(Ctl<QCheckBox>("chk_notities")->isChecked());
        EXPECT_TRUE(Ctl<QCheckBox>("chk_grafieken")->isChecked());
        EXPECT_TRUE(Ctl<QCheckBox>("chk_close")->isChecked());
    });
}

TEST_F(Exportdialoog, DaysOfTheSameDateStandAsTheExchangeLeavesThem)
{
    // With a.dvf (12-03) and b.dvf (14-03): d shares b's date and c, e and f
    // share a's. The exchange leaves them b, d, c, a, e, f; a stable sort
    // would put a before c.
    const QStringList namen{"c.dvf", "d.dvf", "e.dvf", "f.dvf"};
    const QStringList datums{"12-03-07", "14/03/07", "12-03-07", "12-03-07"};
    for (qsizetype i = 0; i < namen.size(); ++i) {
        test::Dagrecord d = test::Dag_Twee();
        d[2] = test::Details(QStringLiteral("74"), datums[i], QStringLiteral("Tuesday"));
        Schrijf_Dag(namen[i], d);
    }
    Open([] { EXPECT_EQ(Kolom(2), (QStringList{"b.dvf", "d.dvf", "c.dvf", "a.dvf", "e.dvf", "f.dvf"})); });
}

// Reached with Tab, the list (every day chosen) has no row with the focus,
// and shows its focus all the same: the first Down or Up chooses the first
// day alone, in a list of several days and in a list of one; Shift+Down then
// adds the next, Ctrl+Down moves the focus on without choosing, and the row
// with the focus shows its mark.
TEST_F(Exportdialoog, TheFirstArrowKeyChoosesTheFirstDay)
{
    for (bool een : {false, true}) {
        if (een) QFile::remove(Dag_Map + QStringLiteral("a.dvf"));
        for (Qt::Key pijl : {Qt::Key_Down, Qt::Key_Up}) {
            SCOPED_TRACE(std::string(een ? "one day" : "two days") + (pijl == Qt::Key_Down ? " Down" : " Up"));
            Open([&] {
                ASSERT_EQ(Gekozen(), Lijst()->topLevelItemCount());
                ASSERT_TRUE(test::Tab_Naar(Lijst()));
                EXPECT_EQ(Lijst()->currentItem(), nullptr);
                EXPECT_TRUE(test::Focus_Getoond(Lijst())); // without a current row
                QTest::keyClick(Lijst(), pijl);
                EXPECT_EQ(test::Gekozen_Rijen(Lijst()), QList<int>{0});
                EXPECT_EQ(Lijst()->currentItem(), Lijst()->topLevelItem(0));
                if (een) return;
                QTest::keyClick(Lijst(), Qt::Key_Down, Qt::ShiftModifier);
                EXPECT_EQ(test::Gekozen_Rijen(Lijst()), (QList<int>{0, 1}));
                QTest::keyClick(Lijst(), Qt::Key_Up);
                EXPECT_EQ(test::Gekozen_Rijen(Lijst()), QList<int>{0});
                QTest::keyClick(Lijst(), Qt::Key_Down, Qt::ControlModifier);
                EXPECT_EQ(Lijst()->currentItem(), Lijst()->topLevelItem(1));
                EXPECT_EQ(test::Gekozen_Rijen(Lijst()), QList<int>{0});
                EXPECT_TRUE(test::Focus_Zichtbaar(Lijst()));
            });
        }
    }
}

TEST_F(Exportdialoog, TheWeightAndDateColumnsFollowTheUnitSystem)
{
    const std::pair<const char*, QStringList> gevallen[] = {
        {"1", {"03-14-07", "166.45 Lbs"}},
        {"2", {"14-03-07", "11.9 Stones"}},
        {"7", {"", ""}},
    };
    for (const auto& [systeem, verwacht] : gevallen) {
        SCOPED_TRACE(systeem);
        Settings[SettingsLid::Maatsysteem] = QString::fromLatin1(systeem);
        Open([&] { EXPECT_EQ((QStringList{Kolom(3).value(0), Kolom(5).value(0)}), verwacht); });
    }
}

// A file that holds no day, a day cut short, a text file and a day whose
// date is none, among good days: the good days are all listed and export,
// the others are named in one report.
TEST_F(Exportdialoog, DamagedDayFilesAreLeftOutOfTheListAndNamedInOneReport)
{
    test::schrijfBytes(Dag_Map + QStringLiteral("0-kapot.dvf"), test::le32(0));
    Schrijf_Dag(QStringLiteral("1-kort.dvf"), test::Dag_Een());
    ASSERT_TRUE(QFile::resize(Dag_Map + QStringLiteral("1-kort.dvf"), QFileInfo(Dag_Map + "1-kort.dvf").size() - 3));
    test::schrijfBytes(Dag_Map + QStringLiteral("2-tekst.dvf"), "Dear diary, today I ate well.\n");
    test::Dagrecord datumloos = test::Dag_Een();
    datumloos[2] = test::Details(QStringLiteral("74"), QStringLiteral("zz-03-07"), QStringLiteral("Tuesday"));
    Schrijf_Dag(QStringLiteral("3-datum.dvf"), datumloos);
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht();
    Open([] {
        EXPECT_EQ(Kolom(2), (QStringList{"b.dvf", "a.dvf"}));
        EXPECT_EQ(Gekozen(), 2);
        Klik("cmd_export");
    });
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_EQ(meldingen.boxen()[0].tekst.section(QStringLiteral("\r\n"), 2),
              u"0-kapot.dvf: Bad record number\r\n1-kort.dvf: Input past end of file\r\n"
              u"2-tekst.dvf: Input past end of file\r\n3-datum.dvf: Type mismatch\r\nTessvik CODE:#F5-0");
    EXPECT_TRUE(QFile::exists(Rapporten_Map + "Runner (2 days from 14-03-07 till 12-03-07).html"));
}

TEST_F(Exportdialoog, DamagedDayFilesAmongManyAreReportedInTheOrderOfTheirNames)
{
    // Enough days to be read on several threads; between them files that
    // hold no day, are cut short, or are links to a FIFO.
    QStringList verwacht{"b.dvf", "a.dvf"};
    for (int i = 0; i < 240; ++i) {
        const QString naam = QStringLiteral("d%1.dvf").arg(i, 3, 10, QChar(u'0'));
        if (i % 60 == 7) {
            test::schrijfBytes(Dag_Map + naam, test::le32(0));
        } else if (i % 60 == 31) {
            test::schrijfBytes(Dag_Map + naam, test::le32(1) + QByteArray("\x10\x00" "12", 4));
        } else if (i == 200) {
            ASSERT_EQ(mkfifo(QFile::encodeName(Dag_Map + QStringLiteral("fifo")).constData(), 0600), 0);
            ASSERT_TRUE(QFile::link(Dag_Map + QStringLiteral("fifo"), Dag_Map + naam));
        } else {
            // Each a day of 2006, later as the name comes later.
            test::Dagrecord d = test::Dag_Twee();
            d[2] = test::Details(QStringLiteral("74"), QDate(2006, 1, 1).addDays(i).toString(QStringLiteral("dd-MM-yy")),
                                 QStringLiteral("Tuesday"));
            Schrijf_Dag(naam, d);
            verwacht.insert(2, naam); // after 14-03-07 and 12-03-07, the newest first
        }
    }
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht();
    Open([&] { EXPECT_EQ(Kolom(2), verwacht); });
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_EQ(meldingen.boxen()[0].tekst.section(QStringLiteral("\r\n"), 2),
              u"d007.dvf: Bad record number\r\nd031.dvf: Input past end of file\r\nd067.dvf: Bad record number\r\n"
              u"d091.dvf: Input past end of file\r\nd127.dvf: Bad record number\r\nd151.dvf: Input past end of file\r\n"
              u"d187.dvf: Bad record number\r\nd200.dvf: Not a regular file\r\nd211.dvf: Input past end of file\r\n"
              u"Tessvik CODE:#F5-0");
}

// ---- The three reports ------------------------------------------------

// The three reports of the fixture's two days: the option that chooses each,
// the file it is written to (the DTA report into `webmap`, the folder the
// user chooses) and its expected bytes.
struct Rapportsoort {
    const char* optie;
    QString pad;
    const char* golden;
};
std::vector<Rapportsoort> Rapportsoorten(const QString& webmap)
{
    return {
        {"opt_soort(0)", Rapporten_Map + "Runner (2 days from 14-03-07 till 12-03-07).html", "fixture.html"},
        {"opt_soort(1)", webmap + "/Runner (14-03-07 till 12-03-07).dta", "fixture.dta"},
        {"opt_soort(2)", Rapporten_Map + "Runner (14-03-07 till 12-03-07).xml", "fixture.xml"},
    };
}

TEST_F(Exportdialoog, TheFixtureExportsByteForByte)
{
    const QString webmap = QDir::homePath() + QStringLiteral("/Web Site");
    ASSERT_TRUE(Maak_Map(webmap));
    const std::vector<Rapportsoort> gevallen = Rapportsoorten(webmap);
    // An earlier report of the same name is replaced.
    test::schrijfBytes(gevallen[0].pad, QByteArray(100000, 'x'));

    // Under a locale whose long date has the day, the month and the year in
    // an order, and under one whose long date has no day number: the same
    // bytes and no box but the DTA's saved box. The reports write a day's
    // date as the day lists do, without the locale's date order, which would
    // bring its error box at every day of every table.
    for (const char* patroon : {"dddd d MMMM yyyy", "MMMM yyyy"}) {
        SCOPED_TRACE(patroon);
        platform::systeem().langeDatumPatroon = [patroon] { return QString::fromLatin1(patroon); };
        for (const Rapportsoort& g : gevallen) {
            SCOPED_TRACE(g.golden);
            test::ScriptedDialogen dialogen;
            test::ScriptedMeldingen meldingen;
            const bool dta = QLatin1String(g.optie) == QLatin1String("opt_soort(1)");
            if (dta) {
                dialogen.verwacht(webmap); // without a trailing "/", its case kept
                meldingen.verwacht();
            }
            geopend.clear();
            bool open_na_export = true;
            Open([&] {
                Klik(g.optie);
                Klik("cmd_export");
                open_na_export = test::Widget_Van(VensterId::Export_Html) != nullptr
                                 && test::Widget_Van(VensterId::Export_Html)->isVisible();
            });
            const QByteArray bytes = test::leesBytes(g.pad);
            if (qEnvironmentVariableIsSet("DV_GOLDEN_SCHRIJF")) {
                QFile uit(Golden(g.golden));
                ASSERT_TRUE(uit.open(QIODevice::WriteOnly));
                uit.write(bytes);
            }
            EXPECT_EQ(bytes, test::leesBytes(Golden(g.golden)));
            // The dialog closes after the export (the close box is checked).
            EXPECT_FALSE(open_na_export);
            if (dta) {
                ASSERT_EQ(dialogen.vragen().size(), 1u);
                EXPECT_EQ(dialogen.vragen()[0].titel, QStringLiteral("Select a folder to save the file."));
                ASSERT_EQ(meldingen.boxen().size(), 1u);
                EXPECT_EQ(meldingen.boxen()[0].icoon, Icoon::Informatie);
                EXPECT_EQ(meldingen.boxen()[0].tekst, QStringLiteral("The exported file has been saved as: \r\n") + g.pad
                                                          + QStringLiteral("\r\n\r\nYou can submit this file to websites that "
                                                                           "support DTA files."));
                EXPECT_TRUE(geopend.isEmpty());
            } else {
                EXPECT_EQ(geopend, (QList<QUrl>{QUrl::fromLocalFile(g.pad)}));
            }
        }
    }
}

// Days whose numbers a report cannot show, among the fixture's two: stored
// totals and a meal line of 1e300 (as an earlier build left them), a total
// written "inf", a meal line written "nan", a body weight of 1e300. Each is
// judged once, as it is first read: all are named in one report, and each
// kind of report is the fixture's report of the two good days, byte for
// byte (their summary rows, bars and pages only); no builder shows a box.
TEST_F(Exportdialoog, DaysWhoseNumbersCannotBeShownAreNamedInOneReportAndLeftOut)
{
    const auto dag = [](const char* naam, const char* datum, const std::function<void(test::Dagrecord&)>& maak) {
        test::Dagrecord d = test::Dag_Een();
        d[2] = test::Details(QStringLiteral("75,5"), QLatin1String(datum), QStringLiteral("Tuesday"));
        maak(d);
        Schrijf_Dag(QLatin1String(naam), d);
    };
    const QString vreemd = test::Voedsel("Odd", "piece", "10", "1e300", "1", "1", "1", "1", "1", "0.2");
    dag("c.dvf", "13-03-07", [&](test::Dagrecord& d) {
        d[0] = QStringLiteral("1e300\u00BD").repeated(8) + QStringLiteral("75,5\u00BD");
        d[3] = test::Lijst({test::Appel(), vreemd});
    });
    dag("d.dvf", "11-03-07", [](test::Dagrecord& d) { d[0].replace(QStringLiteral("561"), QStringLiteral("inf")); });
    dag("e.dvf", "10-03-07", [](test::Dagrecord& d) {
        d[4] = test::Lijst({test::Voedsel("Odd", "piece", "10", "1", "nan", "1", "1", "1", "1", "0.2")});
    });
    dag("f.dvf", "09-03-07", [](test::Dagrecord& d) {
        d[2] = test::Details(QStringLiteral("1e300"), QStringLiteral("09-03-07"), QStringLiteral("Friday"));
    });
    const QString webmap = QDir::homePath() + QStringLiteral("/Web Site");
    ASSERT_TRUE(Maak_Map(webmap));
    for (const Rapportsoort& g : Rapportsoorten(webmap)) {
        SCOPED_TRACE(g.golden);
        const bool dta = QLatin1String(g.optie) == QLatin1String("opt_soort(1)");
        test::ScriptedDialogen dialogen;
        test::ScriptedMeldingen meldingen;
        meldingen.verwacht();
        if (dta) {
            dialogen.verwacht(webmap);
            meldingen.verwacht();
        }
        Open([&] {
            EXPECT_EQ(Kolom(2), (QStringList{"b.dvf", "c.dvf", "a.dvf", "d.dvf", "e.dvf", "f.dvf"}));
            EXPECT_EQ(Gekozen(), 6);
            Klik(g.optie);
            Klik("cmd_export");
        });
        ASSERT_EQ(meldingen.boxen().size(), dta ? 2u : 1u);
        EXPECT_EQ(meldingen.boxen()[0].tekst.section(QStringLiteral("\r\n"), 2),
                  u"c.dvf: Overflow\r\nd.dvf: Overflow\r\ne.dvf: Overflow\r\nf.dvf: Overflow\r\nTessvik CODE:#F5-1");
        EXPECT_EQ(test::leesBytes(g.pad), test::leesBytes(Golden(g.golden)));
    }
}

// A stored weight or height that cannot be used (a weight beyond a single,
// past the number range, negative; a height of 0), in every unit system, on
// a day and in the profile. The day list keeps the day's row and date and
// shows no figure of the weight, and no box; the weights that can be used
// have theirs. The HTML report names the day once when it leaves it out
// (a weight it cannot show), shows no box of a conversion, and writes the
// profile's weight without a figure and without its unit word.
TEST_F(Exportdialoog, AWeightThatCannotBeUsedHasNoFigureInTheDayListNorTheReport)
{
    // The value cell beside the report's label `label`.
    const auto naast = [](const QString& html, const QString& label) {
        const QRegularExpression cel(QRegularExpression::escape(label) +
                                     QStringLiteral("</td>\r\n\t\t<td class=\"tdE.\"><p align=left>(.*)</p></td>"));
        const QRegularExpressionMatch gevonden = cel.match(html);
        EXPECT_TRUE(gevonden.hasMatch()) << label.toStdString();
        return gevonden.captured(1);
    };
    for (const test::Onbruikbare_Maat& m : test::Onbruikbare_Maten()) {
        SCOPED_TRACE(m.Naam());
        Settings[SettingsLid::Maatsysteem] = m.systeem;
        Profiel[ProfielLid::WeightKG] = m.gewicht;
        Profiel[ProfielLid::HeightMeter] = m.lengte;
        test::Dagrecord dag = test::Dag_Een();
        dag[2] = test::Details(m.gewicht, QStringLiteral("09-03-07"), QStringLiteral("Friday"))
                     .replace(QStringLiteral("1.80\u00BE"), m.lengte + u'\u00BE');
        Schrijf_Dag(QStringLiteral("f.dvf"), dag);
        for (const QFileInfo& oud : QDir(Rapporten_Map).entryInfoList({QStringLiteral("*.html")}, QDir::Files))
            QFile::remove(oud.filePath());
        const QString figuur = m.systeem == u"0" ? QStringLiteral("80.00 ")
                               : m.systeem == u"1" ? QStringLiteral("176.37 ")
                                                   : QStringLiteral("12.6 ");
        test::ScriptedMeldingen meldingen;
        meldingen.antwoordAltijd(Antwoord::Ok);
        Open([&] {
            ASSERT_EQ(Kolom(2), (QStringList{"b.dvf", "a.dvf", "f.dvf"}));
            EXPECT_EQ(Kolom(3)[2], m.systeem == u"1" ? u"03-09-07" : u"09-03-07");
            EXPECT_EQ(Kolom(4)[2], u"Friday");
            const QStringList gewichten = Kolom(5);
            EXPECT_FALSE(gewichten[0].isEmpty());
            EXPECT_FALSE(gewichten[1].isEmpty());
            if (m.Zonder_Gewicht()) EXPECT_EQ(gewichten[2], QString());
            else EXPECT_TRUE(gewichten[2].startsWith(figuur)) << gewichten[2].toStdString();
            EXPECT_TRUE(meldingen.boxen().empty()) << "no box as the list is filled";
            EXPECT_EQ(Gekozen(), 3);
            Klik("opt_soort(0)");
            Klik("cmd_export");
        });
        // Named once, and left out, where the report cannot show the day's weight.
        // Every row is tried, whatever an earlier one gave.
        EXPECT_EQ(meldingen.boxen().size(), m.Zonder_Gewicht() ? 1u : 0u);
        if (m.Zonder_Gewicht() && meldingen.boxen().size() == 1) {
            EXPECT_EQ(meldingen.boxen()[0].tekst.section(QStringLiteral("\r\n"), 2),
                      u"f.dvf: Overflow\r\nTessvik CODE:#F5-1");
        }
        const QFileInfoList rapporten = QDir(Rapporten_Map).entryInfoList({QStringLiteral("*.html")}, QDir::Files);
        if (rapporten.size() != 1) {
            ADD_FAILURE() << rapporten.size() << " reports";
            continue;
        }
        const QString html = QString::fromLatin1(test::leesBytes(rapporten[0].filePath()));
        EXPECT_EQ(html.contains(QStringLiteral("09-03-07")), !m.Zonder_Gewicht());
        const QString laatste = naast(html, Taal_Export[49]);
        if (m.Zonder_Gewicht()) EXPECT_EQ(laatste, QString());
        else EXPECT_TRUE(laatste.startsWith(figuur)) << laatste.toStdString();
        EXPECT_FALSE(naast(html, Taal_Export[48]).isEmpty()) << "the goal weight keeps its figure";
    }
}

// The day list over the table of stored measures, in every unit system: a
// weight without a figure has an empty cell (no unit word alone), one with a
// figure shows it with its unit; no box as the list is filled.
TEST_F(Exportdialoog, EveryStoredWeightReadsByOneRuleInTheDayList)
{
    const auto bestand = test::Maatbestand;
    for (int systeem : {0, 1, 2}) {
        SCOPED_TRACE("system " + std::to_string(systeem));
        Settings[SettingsLid::Maatsysteem] = QString::number(systeem);
        const std::vector<test::Maatgeval> tabel = test::Maattabel(systeem);
        for (std::size_t i = 0; i < tabel.size(); ++i) {
            test::Dagrecord dag = test::Dag_Een();
            dag[2] = test::Details(tabel[i].gewicht, QStringLiteral("09-03-07"), QStringLiteral("Friday"))
                         .replace(QStringLiteral("1.80\u00BE"), tabel[i].lengte + u'\u00BE');
            Schrijf_Dag(bestand(i), dag);
        }
        test::ScriptedMeldingen meldingen;
        meldingen.antwoordAltijd(Antwoord::Ok);
        Open([&] {
            EXPECT_TRUE(meldingen.boxen().empty());
            const QStringList namen = Kolom(2), gewichten = Kolom(5);
            for (std::size_t i = 0; i < tabel.size(); ++i) {
                const test::Maatgeval& g = tabel[i];
                SCOPED_TRACE(g.Naam());
                const qsizetype rij = namen.indexOf(bestand(i));
                ASSERT_GE(rij, 0);
                EXPECT_EQ(gewichten[rij],
                          g.Met_Gewicht() ? g.Gewichtsfiguur() + u' ' + Taal_Export_Html[47 + systeem] : QString());
            }
        });
    }
}

// The DTA folder is chosen from the desktop, or from home where there is no
// desktop folder; cancelled, nothing is written.
TEST_F(Exportdialoog, TheDtaFolderIsChosenFromTheDesktopAndCancellingWritesNothing)
{
    const QString bureaublad = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    ASSERT_NE(QDir::cleanPath(bureaublad), QDir::cleanPath(QDir::homePath()));
    for (const bool bestaat : {false, true}) {
        SCOPED_TRACE(bestaat ? "a desktop folder" : "no desktop folder");
        if (bestaat) {
            ASSERT_TRUE(QDir().mkpath(bureaublad));
        }
        test::ScriptedDialogen dialogen;
        dialogen.verwacht(QString());
        Open([] {
            Klik("opt_soort(1)");
            Klik("cmd_export");
            EXPECT_NE(test::Widget_Van(VensterId::Export_Html), nullptr);
        });
        ASSERT_EQ(dialogen.vragen().size(), 1u);
        EXPECT_EQ(QDir::cleanPath(dialogen.vragen()[0].begin), QDir::cleanPath(bestaat ? bureaublad : QDir::homePath()));
        EXPECT_TRUE(geopend.isEmpty());
    }
}

// The arrow keys walk the kinds in the order shown: HTML, XML, DTA.
TEST_F(Exportdialoog, TheArrowKeysWalkTheKindsInTheOrderShown)
{
    Open([] {
        const char* op = "opt_soort(0)";
        const struct {
            Qt::Key toets;
            const char* gekozen;
        } stappen[] = {{Qt::Key_Down, "opt_soort(2)"}, {Qt::Key_Down, "opt_soort(1)"}, {Qt::Key_Up, "opt_soort(2)"},
                       {Qt::Key_Up, "opt_soort(0)"}};
        for (const auto& s : stappen) {
            QTest::keyClick(Ctl<QRadioButton>(op), s.toets);
            EXPECT_TRUE(Ctl<QRadioButton>(s.gekozen)->isChecked()) << s.gekozen;
            op = s.gekozen;
        }
    });
}

// ---- Refusals and questions -------------------------------------------

TEST_F(Exportdialoog, WithoutSelectedDaysNothingIsWritten)
{
    Gebruiker.clear();
    Dag_Map.clear();
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht();
    Open([] {
        EXPECT_EQ(Lijst()->topLevelItemCount(), 0);
        Klik("cmd_export");
    });
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_EQ(meldingen.boxen()[0].icoon, Icoon::Kritiek);
    EXPECT_EQ(meldingen.boxen()[0].tekst,
              QStringLiteral("You did not select any days!\r\nSelect the days you want to export and try again."));
    EXPECT_TRUE(QDir(Rapporten_Map).isEmpty());
}

TEST_F(Exportdialoog, MoreThan92DaysWithGraphsAsksFirst)
{
    struct Geval {
        int dagen;
        bool grafieken;
        const char* soort;
        bool vraag;
        Antwoord antwoord;
        bool geschreven;
    };
    const Geval gevallen[] = {
        {92, true, "opt_soort(0)", false, Antwoord::Ok, true},
        {93, true, "opt_soort(2)", true, Antwoord::Nee, false}, // XML too, though it has no graphs
        {93, true, "opt_soort(0)", true, Antwoord::Ja, true},
        {93, false, "opt_soort(0)", false, Antwoord::Ok, true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.dagen << g.grafieken << g.soort);
        QDir(Dag_Map).removeRecursively();
        QDir(Rapporten_Map).removeRecursively();
        Maak_Map(Dag_Map);
        Maak_Map(Rapporten_Map);
        for (int i = 0; i < g.dagen; ++i) {
            test::Dagrecord d = test::Dag_Twee();
            const QDate datum = QDate(2007, 1, 1).addDays(i);
            d[2] = test::Details(QStringLiteral("70"), datum.toString(QStringLiteral("dd-MM-yy")), QStringLiteral("Day"));
            Schrijf_Dag(QStringLiteral("%1.dvf").arg(i), d);
        }
        test::ScriptedMeldingen meldingen;
        if (g.vraag) meldingen.verwacht(g.antwoord);
        Open([&] {
            Ctl<QCheckBox>("chk_grafieken")->setChecked(g.grafieken);
            Klik(g.soort);
            Klik("cmd_export");
        });
        ASSERT_EQ(meldingen.boxen().size(), g.vraag ? 1u : 0u);
        if (g.vraag) {
            const test::Box& box = meldingen.boxen()[0];
            EXPECT_EQ(box.icoon, Icoon::Vraag);
            EXPECT_EQ(box.titel, QStringLiteral("Export contains to many days"));
            EXPECT_EQ(box.tekst, QStringLiteral("You have selected more than 92 days.\r\nThe layout of the graphs will not "
                                                "be displayed properly\r\n\r\nAre you sure that you want to continue?"));
        }
        EXPECT_EQ(QDir(Rapporten_Map).isEmpty(), !g.geschreven);
    }
}

// ---- Selection --------------------------------------------------------

TEST_F(Exportdialoog, AClickAfterSelectAllStartsAnOwnSelection)
{
    Open([] {
        Klik("opt_seletie(0)");
        EXPECT_EQ(Gekozen(), 2);
        // Every row chosen whole, in the selection and in the rows' own marks.
        EXPECT_EQ(Lijst()->selectionModel()->selectedRows().size(), 2);
        EXPECT_EQ(test::Gekozen_Rijen(Lijst()), (QList<int>{0, 1}));
        // The click checks the own selection, which clears every row, the
        // clicked one too.
        Klik_Rij(1);
        EXPECT_TRUE(Ctl<QRadioButton>("opt_seletie(1)")->isChecked());
        EXPECT_EQ(Gekozen(), 0);
        Klik_Rij(1);
        EXPECT_EQ(Gekozen(), 1);
        EXPECT_TRUE(Lijst()->topLevelItem(1)->isSelected());
        // Ctrl+A selects every row and leaves the options.
        QKeyEvent ctrlA(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
        QApplication::sendEvent(Lijst(), &ctrlA);
        EXPECT_EQ(Gekozen(), 2);
        EXPECT_TRUE(Ctl<QRadioButton>("opt_seletie(1)")->isChecked());
    });
}

TEST_F(Exportdialoog, ThreeOfFiveDaysNameTheFileAfterTheFirstAndLastChosen)
{
    for (int i = 0; i < 3; ++i) {
        test::Dagrecord d = test::Dag_Twee();
        d[2] = test::Details(QStringLiteral("70"), QStringLiteral("0%1-03-07").arg(i + 1), QStringLiteral("Day"));
        Schrijf_Dag(QStringLiteral("x%1.dvf").arg(i), d);
    }
    Open([] {
        // Rows: 14, 12, 03, 02, 01 March; choose 12, 03 and 01.
        Lijst()->clearSelection();
        for (int rij : {1, 2, 4}) Lijst()->topLevelItem(rij)->setSelected(true);
        Klik("cmd_export");
    });
    const QString pad = Rapporten_Map + QStringLiteral("Runner (3 days from 12-03-07 till 01-03-07).html");
    ASSERT_TRUE(QFile::exists(pad));
    const QString html = platform::van1252(test::leesBytes(pad));
    EXPECT_TRUE(html.contains(QStringLiteral("(3 days, starting 12-03-07 till 01-03-07)")));
    EXPECT_EQ(html.count(QStringLiteral("<a name=\"MyIndex\"></a>Day</td>")), 2);
    EXPECT_EQ(html.count(QStringLiteral("<a name=\"MyIndex\"></a>Monday</td>")), 1);
}

// ---- The close box ----------------------------------------------------

TEST_F(Exportdialoog, TheCloseBoxIsSavedAtOnceAndKeptForTheNextOpening)
{
    Open([] { Klik("chk_close"); });
    EXPECT_EQ(Lees_Record(Settings_Pad, Settings_Leden).leden.value(SettingsLid::Export_Sluiten), QStringLiteral("0"));
    Open([] {
        EXPECT_FALSE(Ctl<QCheckBox>("chk_close")->isChecked());
        // Unchecked: the dialog stays open after an export.
        Klik("cmd_export");
        EXPECT_NE(test::Widget_Van(VensterId::Export_Html), nullptr);
        Klik("chk_close");
    });
    EXPECT_EQ(geopend.size(), 1);
    EXPECT_EQ(Settings[SettingsLid::Export_Sluiten], QStringLiteral("1"));
    EXPECT_EQ(Lees_Record(Settings_Pad, Settings_Leden).leden.value(SettingsLid::Export_Sluiten), QStringLiteral("1"));
}

// ---- Files that cannot be read or written -------------------------------

TEST_F(Exportdialoog, ADayFileGoneAfterTheListIsReportedAndLeftOut)
{
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht();
    Open([] {
        QFile::remove(Dag_Map + QStringLiteral("a.dvf"));
        Klik("cmd_export");
    });
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_TRUE(meldingen.boxen()[0].tekst.contains(QStringLiteral("a.dvf")));
    EXPECT_TRUE(meldingen.boxen()[0].tekst.endsWith(QStringLiteral("Tessvik CODE:#F5-1")));
    // The report holds the other day only, never one filled from another file.
    const QString pad = Rapporten_Map + QStringLiteral("Runner (1 days from 14-03-07 till 14-03-07).html");
    const QString html = platform::van1252(test::leesBytes(pad));
    EXPECT_EQ(html.count(QStringLiteral("class=\"tdKop1\"><p align=left>")), 1);
    EXPECT_FALSE(html.contains(QStringLiteral("Monday")));
}

// A day file damaged on disk after the list was filled (its date made one
// that names no day, cut short, no day at all, a text file) is judged again
// at the export: named in one report as the day list would name it, and
// left out; the good day is exported.
TEST_F(Exportdialoog, ADayFileDamagedAfterTheListIsJudgedAtTheExport)
{
    const QString a = Dag_Map + QStringLiteral("a.dvf");
    struct Geval {
        const char* naam;
        std::function<void()> beschadig;
        const char* reden;
    };
    const Geval gevallen[] = {
        {"a date that is none",
         [] {
             test::Dagrecord d = test::Dag_Twee();
             d[2] = test::Details(QStringLiteral("74"), QStringLiteral("31-02-07"), QStringLiteral("Monday"));
             Schrijf_Dag(QStringLiteral("a.dvf"), d);
         },
         "Type mismatch"},
        {"cut short", [&] { ASSERT_TRUE(QFile::resize(a, QFileInfo(a).size() - 3)); }, "Input past end of file"},
        {"no day", [&] { test::schrijfBytes(a, test::le32(0)); }, "Bad record number"},
        {"a text file", [&] { test::schrijfBytes(a, "Dear diary, today I ate well.\n"); }, "Input past end of file"},
    };
    const QString pad = Rapporten_Map + QStringLiteral("Runner (1 days from 14-03-07 till 14-03-07).html");
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Schrijf_Dag(QStringLiteral("a.dvf"), test::Dag_Twee());
        QFile::remove(pad);
        test::ScriptedMeldingen meldingen;
        meldingen.verwacht();
        Open([&] {
            ASSERT_EQ(Gekozen(), 2);
            g.beschadig();
            Klik("cmd_export");
        });
        ASSERT_EQ(meldingen.boxen().size(), 1u);
        EXPECT_EQ(meldingen.boxen()[0].tekst.section(QStringLiteral("\r\n"), 2),
                  QStringLiteral("a.dvf: %1\r\nTessvik CODE:#F5-1").arg(QLatin1String(g.reden)));
        const QString html = platform::van1252(test::leesBytes(pad));
        EXPECT_EQ(html.count(QStringLiteral("class=\"tdKop1\"><p align=left>")), 1);
        EXPECT_FALSE(html.contains(QStringLiteral("Monday")));
    }
}

TEST_F(Exportdialoog, AFailedWriteIsReportedAndNothingOpens)
{
    Rapporten_Map = QDir::homePath() + QStringLiteral("/missing/");
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht();
    Open([] {
        Klik("cmd_export");
        EXPECT_NE(test::Widget_Van(VensterId::Export_Html), nullptr);
    });
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_TRUE(meldingen.boxen()[0].tekst.endsWith(QStringLiteral("Tessvik CODE:#F5-1")));
    EXPECT_TRUE(geopend.isEmpty());
}

// Without a program on this computer that opens it, the HTML and the XML
// report are named in a box, in the language in use.
TEST_F(Exportdialoog, AReportThatCannotBeOpenedIsNamed)
{
    platform::openen().openUrl = [this](const QUrl& adres) {
        geopend.append(adres);
        return false;
    };
    const struct {
        const char* bestand;
        QString tekst;
    } talen[] = {
        {"English.dvt", QStringLiteral("The exported file could not be opened on this computer.\r\n"
                                       "The exported file has been saved as: \r\n")},
        {"Nederlands.dvt", QStringLiteral("Het ge\u00EBxporteerde bestand kon op deze computer niet worden geopend.\r\n"
                                          "Het ge\u00EBxporteerde bestand is opgeslagen als: \r\n")},
    };
    for (const auto& taal : talen) {
        Laad_Taalbestand(Taal_Map + QLatin1String(taal.bestand));
        for (const char* soort : {"opt_soort(0)", "opt_soort(2)"}) {
            SCOPED_TRACE(std::string(taal.bestand) + " " + soort);
            for (const QString& oud : QDir(Rapporten_Map).entryList(QDir::Files))
                ASSERT_TRUE(QFile::remove(Rapporten_Map + oud));
            geopend.clear();
            test::ScriptedMeldingen meldingen;
            meldingen.verwacht();
            Open([&] {
                Klik(soort);
                Klik("cmd_export");
            });
            const QStringList rapporten = QDir(Rapporten_Map).entryList(QDir::Files);
            ASSERT_EQ(rapporten.size(), 1);
            const QString pad = Rapporten_Map + rapporten[0];
            EXPECT_EQ(geopend, (QList<QUrl>{QUrl::fromLocalFile(pad)}));
            ASSERT_EQ(meldingen.boxen().size(), 1u);
            EXPECT_EQ(meldingen.boxen()[0].icoon, Icoon::Uitroep);
            EXPECT_EQ(meldingen.boxen()[0].tekst, taal.tekst + pad);
        }
    }
}

TEST_F(Exportdialoog, AReportCutShortByAFullDiskKeepsTheOldFileAndIsReported)
{
    const QString webmap = QDir::homePath() + QStringLiteral("/Web Site");
    ASSERT_TRUE(Maak_Map(webmap));
    for (const Rapportsoort& g : Rapportsoorten(webmap)) {
        SCOPED_TRACE(g.golden);
        // An earlier report of the same name; every new one is over 1 KiB.
        const QByteArray oud("an earlier report");
        test::schrijfBytes(g.pad, oud);
        const QStringList inhoud = test::Bestanden_Naast(g.pad);
        test::ScriptedDialogen dialogen;
        if (QLatin1String(g.optie) == QLatin1String("opt_soort(1)")) dialogen.verwacht(webmap);
        test::ScriptedMeldingen meldingen;
        meldingen.verwacht();
        geopend.clear();
        Open([&] {
            Klik(g.optie);
            {
                const test::Bestandsgrens grens(1024);
                Klik("cmd_export");
            }
            EXPECT_NE(test::Widget_Van(VensterId::Export_Html), nullptr) << "the dialog stays open";
        });
        ASSERT_EQ(meldingen.boxen().size(), 1u);
        const QString tekst = meldingen.boxen()[0].tekst;
        EXPECT_TRUE(tekst.contains(g.pad)) << tekst.toStdString();
        EXPECT_TRUE(tekst.endsWith(QStringLiteral("Tessvik CODE:#F5-1"))) << tekst.toStdString();
        EXPECT_EQ(test::leesBytes(g.pad), oud);
        EXPECT_EQ(test::Bestanden_Naast(g.pad), inhoud) << "no temporary file is left";
        EXPECT_TRUE(geopend.isEmpty());
    }
}

// A report of many full days is megabytes, written in blocks as it is made.
// Written whole it is the report made in memory, byte for byte; a write that
// fails in the middle (a file size limit halfway, blocks already on the
// disk) leaves the earlier report byte for byte and no temporary file, is
// reported naming the file, opens nothing and leaves the dialog open.
TEST_F(Exportdialoog, AWriteFailingInTheMiddleOfALargeReportKeepsTheOldFile)
{
    QDir(Dag_Map).removeRecursively();
    ASSERT_TRUE(Maak_Map(Dag_Map));
    std::vector<rapport::Gekozen_Dag> dagen; // newest first, as the list shows them
    for (int i = 0; i < 55; ++i) {
        const QString datum = QDate(2007, 3, 1).addDays(-i).toString(QStringLiteral("dd-MM-yy"));
        const test::Dagrecord dag = test::Volle_Dag(datum);
        Schrijf_Dag(QStringLiteral("%1.dvf").arg(i, 2, 10, QChar(u'0')), dag);
        dagen.push_back({QStringList(dag.begin(), dag.end()), Maak_Datum(datum)});
    }
    const QString webmap = QDir::homePath() + QStringLiteral("/Web Site");
    ASSERT_TRUE(Maak_Map(webmap));
    const rapport::Soort soorten[] = {rapport::Soort::Html, rapport::Soort::Dta, rapport::Soort::Xml};
    const std::vector<Rapportsoort> gevallen = Rapportsoorten(webmap);
    for (std::size_t k = 0; k < gevallen.size(); ++k) {
        const Rapportsoort& g = gevallen[k];
        SCOPED_TRACE(g.golden);
        const QString pad = (soorten[k] == rapport::Soort::Dta ? webmap + u'/' : Rapporten_Map)
                            + rapport::Rapport_Naam(soorten[k], 55, dagen.front().datum, dagen.back().datum, Gebruiker);
        const auto exporteer = [&](std::optional<rlim_t> grens) {
            test::ScriptedDialogen dialogen;
            test::ScriptedMeldingen meldingen;
            if (soorten[k] == rapport::Soort::Dta) dialogen.verwacht(webmap);
            if (grens || soorten[k] == rapport::Soort::Dta) meldingen.verwacht();
            geopend.clear();
            Open([&] {
                Ctl<QCheckBox>("chk_close")->setChecked(false);
                Klik(g.optie);
                {
                    std::optional<test::Bestandsgrens> limiet;
                    if (grens) limiet.emplace(*grens);
                    Klik("cmd_export");
                }
                EXPECT_NE(test::Widget_Van(VensterId::Export_Html), nullptr);
            });
            return meldingen.boxen();
        };

        // Whole: the report made in memory, byte for byte.
        exporteer(std::nullopt);
        const QByteArray geheel = test::leesBytes(pad);
        EXPECT_EQ(geheel, platform::naar1252(rapport::Maak_Rapport(soorten[k], dagen, true, true, Gebruiker)));
        ASSERT_GT(geheel.size(), 2 * rapport::Rapportbestand::Blok + 1000);

        // Cut off halfway.
        const QByteArray oud("an earlier report");
        test::schrijfBytes(pad, oud);
        const QStringList naast = test::Bestanden_Naast(pad);
        ASSERT_EQ(naast.count(QFileInfo(pad).fileName()), 1);
        const std::vector<test::Box> boxen = exporteer(rlim_t(geheel.size() / 2));
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_TRUE(boxen[0].tekst.contains(pad + QStringLiteral(": "))) << boxen[0].tekst.toStdString();
        EXPECT_TRUE(boxen[0].tekst.endsWith(QStringLiteral("Tessvik CODE:#F5-1"))) << boxen[0].tekst.toStdString();
        EXPECT_EQ(test::leesBytes(pad), oud);
        EXPECT_EQ(test::Bestanden_Naast(pad), naast) << "no temporary file is left";
        EXPECT_TRUE(geopend.isEmpty());
    }
}

TEST_F(Exportdialoog, AFileNameHoldsNoFolderSeparator)
{
    Taal_Export_Html[34] = QStringLiteral("till/../..");
    Open([] { Klik("cmd_export"); });
    EXPECT_TRUE(QFile::exists(Rapporten_Map + QStringLiteral("Runner (2 days from 14-03-07 till_.._.. 12-03-07).html")));
}

// ---- Texts ------------------------------------------------------------

TEST_F(Exportdialoog, EveryTextFitsInEnglishAndDutch)
{
    QFont lettertype(QStringLiteral("Liberation Sans"));
    lettertype.setPointSizeF(8.25);
    for (auto vul : {&Vul_Engelse_Teksten, &Vul_Nederlandse_Teksten}) {
        vul();
        Open([&] {
            QWidget* dialoog = test::Widget_Van(VensterId::Export_Html);
            const QFontMetrics maat(lettertype);
            for (QAbstractButton* knop : dialoog->findChildren<QAbstractButton*>()) {
                if (knop->text().isEmpty()) continue;
                const int indicator = qobject_cast<QPushButton*>(knop) ? 8 : 20;
                EXPECT_LE(maat.horizontalAdvance(knop->text()) + indicator, knop->width())
                    << knop->objectName().toStdString() << ": " << knop->text().toStdString();
            }
            for (QGroupBox* kader : dialoog->findChildren<QGroupBox*>())
                EXPECT_LE(maat.horizontalAdvance(kader->title()) + 16, kader->width()) << kader->title().toStdString();
            const QLabel* info = dialoog->findChild<QLabel*>(QStringLiteral("lbl_info"));
            const QRect nodig = maat.boundingRect(QRect(0, 0, info->width(), 10000), Qt::TextWordWrap, info->text());
            EXPECT_LE(nodig.height(), info->height()) << info->text().toStdString();
            const QTreeWidget* lijst = Lijst();
            for (int k = 3; k < 6; ++k)
                EXPECT_LE(maat.horizontalAdvance(lijst->headerItem()->text(k)) + 12, lijst->columnWidth(k));
        });
    }
}

// Every text of the dialog whole, in English and Dutch, with each choice made.
class ExportTekstpassing : public Exportdialoog, public testing::WithParamInterface<bool> {};

TEST_P(ExportTekstpassing, EveryTextFitsWithEveryChoice)
{
    if (GetParam()) Vul_Nederlandse_Teksten();
    EXPECT_TRUE(Open([] {
        QWidget& dialoog = *test::Widget_Van(VensterId::Export_Html);
        for (const char* keuze : {"", "opt_soort(1)", "opt_soort(2)", "opt_soort(0)", "opt_seletie(0)",
                                  "opt_seletie(1)", "chk_notities", "chk_grafieken", "chk_close"}) {
            if (*keuze) Klik(keuze);
            QCoreApplication::processEvents();
            const QStringList cut = test::Afgesneden_Teksten(dialoog);
            EXPECT_TRUE(cut.isEmpty()) << "after '" << keuze << "': " << cut.join(u'\n').toStdString();
        }
    }));
}

INSTANTIATE_TEST_SUITE_P(BeideTalen, ExportTekstpassing, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Dutch" : "English"; });

} // namespace
} // namespace dv
