// Day files opened through the program's own opening, with the real meal
// windows and the real day summary: a day written by an earlier build or by
// hand whose meal lines the totals cannot sum is named in one report as it
// opens, redraws and changes show no box, and Save never writes totals that
// differ from the meal lines it writes. A day the program wrote opens and
// saves byte for byte as it was.

#include "tests/support/Toolvensterhouder.h"
#include "meals/Registreer.h"
#include "summary/DV_tb_daguittreksel.h"
#include "summary/Registreer.h"

#include "core/DV_data.h"
#include "core/Declarations_language_creation.h"
#include "core/Gebruikersbestanden.h"
#include "core/OpenDag.h"
#include "core/RecordBestand.h"
#include "core/Schermindeling.h"
#include "core/Settings.h"
#include "core/Totalen.h"
#include "core/Variabelen.h"
#include "platform/Foutrapport.h"
#include "platform/Systeem.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/Lijstcellen.h"
#include "tests/support/ScriptedMeldingen.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <string>

namespace dv {
namespace {

using test::Regel;

const QString Brood = Regel({"Bread", "slice", "35", "350", "84", "3", "1", "0.5", "15", "0.2", "1", ""});

// A meal line an earlier build or a hand could write, with `waarde` for its kJ.
QString Oud(const char* waarde)
{
    return Regel({"Old", "unit", "1", waarde, "1", "1", "1", "1", "1", "1", "0", ""});
}

class OudeDagen : public testing::Test,
                  public test::Toolvensterhouder<DV_tb_daguittreksel, VensterId::Daguittreksel> {
protected:
    void SetUp() override
    {
        Vul_Engelse_Teksten();
        platform::systeem().decimaalTeken = [] { return QStringLiteral("."); };
        Decimaal_Teken_Start = ".";
        Default_Settings();
        Zet_Omrekenfactoren();
        Max_Consumpties = 50;
        // Every window of the day, the day summary small (the settings'
        // "all windows").
        Settings[SettingsLid::Alle_Schermen] = "1";
        Kindvenster::Zet_Werkgebied(&gebied);
        gebied.resize(1000, 740);
        gebied.show();
        Registreer_Summary();
        Registreer_Meals();
        gegevens = QStringList(Daggegevens::Aantal, QString());
        gegevens[Daggegevens::Date] = "13-12-06";
        gegevens[Daggegevens::Weekdag] = "Friday";
        gegevens[Daggegevens::WeightKG] = "80";
    }
    void TearDown() override
    {
        Nieuwe_Dag();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Kindvenster::Zet_Werkgebied(nullptr);
        Schermindeling_Herstellen();
    }

    QString Pad() const { return map.filePath(QStringLiteral("13-12-06.dvf")); }
    QByteArray Bytes() const
    {
        QFile f(Pad());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Opens the day file as the day browser does.
    void Open_Dag()
    {
        ASSERT_TRUE(Laad_Dag(Pad(), QStringLiteral("13-12-06.dvf")));
        Na_Openen_Dag();
        venster = dynamic_cast<DV_tb_daguittreksel*>(vensters().venster(VensterId::Daguittreksel));
        ASSERT_NE(venster, nullptr);
    }
    static QTreeWidget* Ochtendlijst()
    {
        Venster* ochtend = vensters().venster(VensterId::Vochtend);
        return ochtend ? dynamic_cast<QWidget*>(ochtend)->findChild<QTreeWidget*>(QStringLiteral("LV_consumpties"))
                       : nullptr;
    }
    // A key on the morning list, its row of `naam` chosen first.
    static void Toets_Op_Rij(const QString& naam, int toets, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        QTreeWidget* lijst = Ochtendlijst();
        ASSERT_NE(lijst, nullptr);
        const QList<QTreeWidgetItem*> rijen = lijst->findItems(naam, Qt::MatchExactly, 2);
        ASSERT_EQ(rijen.size(), 1) << naam.toStdString();
        lijst->clearSelection();
        lijst->setCurrentItem(rijen[0]);
        rijen[0]->setSelected(true);
        QKeyEvent druk(QEvent::KeyPress, toets, mod);
        QApplication::sendEvent(lijst, &druk);
    }
    static QString Rapport(const QString& tekst, const char* code)
    {
        return platform::foutrapportTekst(Taal_Meldingen[0], tekst, QString::fromLatin1(code));
    }

    QMdiArea gebied;
    test::FakeCore core;
    QTemporaryDir map;
    QStringList gegevens;
};

// A day file with a meal line the totals cannot sum, its stored totals
// "inf" as an earlier build wrote them: one report naming it as it opens
// (three meal windows and the day summary load, each computing the totals),
// none at the summary's layout switch, resize, views, recommendation and a
// changed meal. Save keeps the old file and says so; once the line is taken
// away, Save writes the totals of the lines it writes.
TEST_F(OudeDagen, EenDagDieNietOpteltWordtEenKeerGenoemdEnNooitMetAndereTotalenBewaard)
{
    for (const char* waarde : {"1e300", "inf", "nan", "-1e39", "1e999"}) {
        SCOPED_TRACE(waarde);
        Schrijf_Record(Pad(), {QStringLiteral("inf½inf½inf½inf½inf½inf½inf½inf½80½"), QStringLiteral("Notes"),
                               Lijst_Tekst(gegevens), Lijst_Tekst({Brood, Oud(waarde)}), Lijst_Tekst({Brood}),
                               QString()});
        const QByteArray oud = Bytes();
        test::ScriptedMeldingen meldingen;
        meldingen.verwacht();
        Open_Dag();
        ASSERT_EQ(meldingen.boxen().size(), 1u);
        EXPECT_EQ(meldingen.boxen()[0].tekst, Rapport(QStringLiteral("13-12-06.dvf: Overflow"), "#FF1-8"));
        EXPECT_EQ(DV_data.L_ochtend.size(), 2) << "the day opens whole";
        EXPECT_EQ(DV_data.txt_notities, u"Notes");

        // Redraws and changes.
        venster->Pic_rescale_Click();
        venster->resize(venster->width() + 40, venster->height() + 40);
        for (int knop : {3, 2, 4, 1}) venster->Toolbar_ButtonClick(knop);
        venster->Toolbar_ButtonMenuClick(2);
        venster->Refresh_Daguittreksel();
        Toets_Op_Rij(QStringLiteral("Bread"), Qt::Key_Plus, Qt::KeypadModifier);
        ASSERT_EQ(DV_data.L_ochtend.size(), 3);
        EXPECT_EQ(meldingen.boxen().size(), 1u) << "no box at a redraw or a change";
        // The merged list shows the other lines; the number the totals cannot
        // sum shows nowhere.
        venster->Toolbar_ButtonClick(3);
        auto* lijst = Kind<QTreeWidget>(QStringLiteral("LV_uittreksel"));
        ASSERT_EQ(lijst->topLevelItemCount(), 2);
        EXPECT_EQ(lijst->topLevelItem(0)->text(5), u"1050");
        EXPECT_EQ(lijst->topLevelItem(1)->text(1), u"Old");
        EXPECT_EQ(lijst->topLevelItem(1)->text(5), u"");
        EXPECT_EQ(lijst->topLevelItem(1)->text(6), u"1");

        // Save keeps the old file, naming it.
        ASSERT_EQ(Dag_Gewijzigd, 1);
        meldingen.verwacht();
        Bewaar_Dag();
        ASSERT_EQ(meldingen.boxen().size(), 2u);
        EXPECT_EQ(meldingen.boxen()[1].tekst, Rapport(QStringLiteral("13-12-06.dvf: Overflow"), "#FF1-9"));
        EXPECT_EQ(Bytes(), oud);
        EXPECT_EQ(Dag_Gewijzigd, 1);

        // The line taken away, Save writes the three breads' totals.
        Toets_Op_Rij(QStringLiteral("Old"), Qt::Key_Delete);
        Bewaar_Dag();
        EXPECT_EQ(meldingen.boxen().size(), 2u);
        EXPECT_EQ(Dag_Gewijzigd, 0);
        const RecordLezing lezing = Lees_Record(Pad(), Dag_Leden);
        ASSERT_EQ(lezing.status, LeesStatus::Ok);
        EXPECT_EQ(lezing.leden[0], u"105½1050½252½3½1.5½45½9½0.6½80½");
        EXPECT_EQ(lezing.leden[3], Lijst_Tekst({Brood, Brood}));
        EXPECT_EQ(lezing.leden[4], Lijst_Tekst({Brood}));
        Nieuwe_Dag();
    }
}

// Stored totals that do not match the lines (a day written by hand) are
// made anew from the lines: the day opens without a box, and Save writes
// the lines' totals.
TEST_F(OudeDagen, GeschrevenTotalenVolgenDeRegels)
{
    Schrijf_Record(Pad(), {QStringLiteral("inf½nan½1e300½½"), QString(), Lijst_Tekst(gegevens),
                           Lijst_Tekst({Brood}), QString(), Lijst_Tekst({Brood})});
    Open_Dag();
    Dag_Gewijzigd = 1; // a key in the diary
    Bewaar_Dag();
    const RecordLezing lezing = Lees_Record(Pad(), Dag_Leden);
    ASSERT_EQ(lezing.status, LeesStatus::Ok);
    EXPECT_EQ(lezing.leden[0], u"70½700½168½2½1½30½6½0.4½80½");
}

// A day the program wrote, with either decimal separator: opened with every
// window and saved again, its file is the same to the byte, and no box shows.
TEST_F(OudeDagen, EenDagVanHetProgrammaBlijftByteVoorByte)
{
    for (const char* teken : {".", ","}) {
        SCOPED_TRACE(teken);
        const QString t = QString::fromLatin1(teken);
        platform::systeem().decimaalTeken = [t] { return t; };
        Decimaal_Teken_Start = t;
        Nieuwe_Dag();
        Dag_Map = map.path() + u'/';
        DV_data.L_gegevens = gegevens;
        DV_data.L_ochtend = {Brood, Brood, Regel({"Tea", "cup", "150,5", "4", "1", "0", "0", "0", "0,3", "0.001"})};
        DV_data.L_avond = {Regel({"Soup", "bowl", "250", "420,7", "100.2", "5", "3", "1", "12", "0.9", "2", "Hot"})};
        DV_data.txt_notities = QStringLiteral("Walked.\r\nSlept well.");
        DV_data.DV_bestand = QStringLiteral("13-12-06.dvf");
        Bereken_Totalen();
        Bewaar_Dag();
        const QByteArray geschreven = Bytes();
        ASSERT_FALSE(geschreven.isEmpty());

        Open_Dag();
        Dag_Gewijzigd = 1;
        Bewaar_Dag();
        EXPECT_EQ(Bytes(), geschreven);
        const RecordLezing lezing = Lees_Record(Pad(), Dag_Leden);
        EXPECT_EQ(lezing.leden[0], DV_data.txt_trenddata);
        EXPECT_TRUE(lezing.leden[0].startsWith(QStringLiteral("470") + t + QStringLiteral("5½1124") + t + u'7'))
            << lezing.leden[0].toStdString();
    }
}

} // namespace
} // namespace dv
