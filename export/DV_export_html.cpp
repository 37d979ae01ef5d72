#include "DV_export_html.h"

#include "Rapport.h"
#include "Rapporttekst.h"

#include "core/DV_data.h"
#include "core/Dagkoppen.h"
#include "core/Declarations_language_vars.h"
#include "core/Eenheden.h"
#include "core/Fout.h"
#include "core/Gebruikersbestanden.h"
#include "core/Getallen.h"
#include "core/Mappen.h"
#include "core/Settings.h"
#include "core/Shell.h"
#include "core/Variabelen.h"
#include "platform/Dialogen.h"
#include "platform/Meldingen.h"
#include "platform/SpecialeMappen.h"
#include "platform/Systeem.h"
#include "platform/Twips.h"
#include "platform/ui/Opbouw.h"
#include "shell/Plaatjes.h"
#include "users/Daglijst.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHash>
#include <QItemSelectionModel>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <optional>
#include <vector>

namespace dv {

namespace {

using platform::Maak;
using platform::naarPixels;
using platform::Plaats;

// Columns of the day list.
enum Kolom : int { K_Positie, K_Pad, K_Naam, K_Datum, K_Dag, K_Gewicht, Aantal_Kolommen };

// Design places of the controls, in twips.
constexpr int Lijst_Breedte = 4680;
constexpr int Export_Left = 8040, Export_Breedte = 1320;
constexpr int Annuleer_Top = 4620, Annuleer_Hoogte = 375;

// The day's weight in the unit system, with its unit, for the day list;
// empty for an unknown system, and for a stored weight without a figure
// (no box: the export names a day whose weight is beyond what can be used).
QString Gewicht_Cel(const QString& kg)
{
    const auto systeem = rapport::Maatsysteem();
    if (!systeem) return {};
    return Figuur_Met_Eenheid([&] { return Reken_Gewicht(kg, *systeem); }, Taal_Export_Html[47 + *systeem]);
}

} // namespace

DV_export_html::DV_export_html()
    : Dialoogvenster(VensterId::Export_Html, &Open_Export_Html, "DV_export_html", Hoofdvenster())
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    const Infobalk balk = Maak_Infobalk(this, Plaatje::Rapport, {-240, -120, 9960, 1215}, {480, 300, 495, 495},
                                        {1080, 150, 8280, 960});
    Pic_XP_infobar = balk.Pic_XP_infobar;
    pic_mannetje = balk.pic_mannetje;
    lbl_info = balk.lbl_info;

    Frame_1 = Maak<QGroupBox>(this, QStringLiteral("Frame_1"));
    Plaats(Frame_1, 120, 1200, 4200, 960);
    chk_notities = Maak<QCheckBox>(Frame_1, QStringLiteral("chk_notities"));
    Plaats(chk_notities, 240, 300, 3840, 255);
    chk_grafieken = Maak<QCheckBox>(Frame_1, QStringLiteral("chk_grafieken"));
    Plaats(chk_grafieken, 240, 600, 3840, 255);

    // Own selection stands above all days.
    Frame_2 = Maak<QGroupBox>(this, QStringLiteral("Frame_2"));
    Plaats(Frame_2, 120, 2220, 4200, 960);
    constexpr int seletieTop[] = {600, 300};
    for (int i = 0; i < 2; ++i) {
        opt_seletie[i] = Maak<QRadioButton>(Frame_2, QStringLiteral("opt_seletie(%1)").arg(i));
        Plaats(opt_seletie[i], 240, seletieTop[i], 3840, 255);
    }

    // Shown top to bottom: HTML, XML, DTA.
    Frame_3 = Maak<QGroupBox>(this, QStringLiteral("Frame_3"));
    Plaats(Frame_3, 120, 3240, 4200, 1260);
    // Made in the order shown, so that the arrow keys and Tab walk them so.
    constexpr int soortTop[] = {300, 900, 600};
    for (const int i : {0, 2, 1}) {
        opt_soort[i] = Maak<QRadioButton>(Frame_3, QStringLiteral("opt_soort(%1)").arg(i));
        Plaats(opt_soort[i], 240, soortTop[i], 3840, 255);
    }

    Frame_4 = Maak<QGroupBox>(this, QStringLiteral("Frame_4"));
    Plaats(Frame_4, 4440, 1200, 4920, 3300);
    LV_user_files = Maak<Daglijst>(Frame_4, QStringLiteral("LV_user_files"));
    Plaats(LV_user_files, 120, 300, Lijst_Breedte, 2880);
    LV_user_files->setItemsExpandable(false);
    LV_user_files->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LV_user_files->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LV_user_files->setColumnCount(Aantal_Kolommen);
    LV_user_files->header()->setStretchLastSection(false);
    LV_user_files->header()->setSectionsMovable(false);
    // The position, the path and the file name are zero wide: not shown.
    for (int k : {K_Positie, K_Pad, K_Naam}) LV_user_files->setColumnHidden(k, true);
    LV_user_files->setColumnWidth(K_Datum, naarPixels(850));
    LV_user_files->setColumnWidth(K_Dag, naarPixels(Lijst_Breedte - 2410));
    LV_user_files->setColumnWidth(K_Gewicht, naarPixels(1200));

    chk_close = Maak<QCheckBox>(this, QStringLiteral("chk_close"));
    Plaats(chk_close, 120, 4680, 6300, 255);

    cmd_annuleer = Maak<QPushButton>(this, QStringLiteral("cmd_annuleer"));
    Plaats(cmd_annuleer, 6600, Annuleer_Top, 1335, Annuleer_Hoogte);
    cmd_export = Maak<QPushButton>(this, QStringLiteral("cmd_export"));
    Plaats(cmd_export, Export_Left, 4620, Export_Breedte, 375);

    // The state of the controls before opening.
    chk_notities->setChecked(true);
    chk_grafieken->setChecked(true);
    opt_seletie[1]->setChecked(true);
    opt_soort[0]->setChecked(true);
    chk_close->setChecked(true);

    for (int i = 0; i < 2; ++i)
        connect(opt_seletie[i], &QRadioButton::clicked, this, [this, i] { opt_seletie_Click(i); });
    for (QAbstractButton* knop : {static_cast<QAbstractButton*>(chk_notities), static_cast<QAbstractButton*>(chk_grafieken),
                                  static_cast<QAbstractButton*>(opt_soort[0]), static_cast<QAbstractButton*>(opt_soort[1]),
                                  static_cast<QAbstractButton*>(opt_soort[2])})
        connect(knop, &QAbstractButton::clicked, this, [this] { Lijst_Naar_Voren(); });
    connect(chk_close, &QCheckBox::clicked, this, [this] { chk_close_Click(); });
    connect(LV_user_files, &QTreeWidget::itemClicked, this, [this] { LV_user_files_Click(); });
    connect(cmd_export, &QPushButton::clicked, this, [this] { cmd_export_Click(); });
    connect(cmd_annuleer, &QPushButton::clicked, this, [this] { reject(); });
}

void DV_export_html::Interface_Draw()
{
    const int breedte = Export_Left + Export_Breedte + 220;
    const int hoogte = Annuleer_Top + Annuleer_Hoogte + 580;
    const QSize scherm = platform::systeem().schermGrootte();
    const int left = (platform::naarTwips(scherm.width()) - breedte) / 2;
    const int top = (platform::naarTwips(scherm.height()) - hoogte) / 2 + 440;
    // The outer size holds the frame and the title bar; the controls need
    // the inner area.
    setFixedSize(naarPixels(breedte - 120), naarPixels(hoogte - 480));
    move(naarPixels(left), naarPixels(top));
}

void DV_export_html::Set_Taal()
{
    setWindowTitle(Taal_Export_Html[0]);
    lbl_info->setText(Taal_Export_Html[1]);
    Frame_4->setTitle(Taal_Export_Html[2]);
    Frame_1->setTitle(Taal_Export_Html[3]);
    Frame_3->setTitle(Taal_Export_Html[4]);
    chk_grafieken->setText(Taal_Export_Html[5]);
    chk_notities->setText(Taal_Export_Html[6]);
    opt_soort[0]->setText(Taal_Export_Html[7]);
    opt_soort[1]->setText(Taal_Export_Html[8]);
    opt_soort[2]->setText(Taal_Export_Html[46]);
    cmd_export->setText(Taal_Export_Html[9]);
    cmd_annuleer->setText(Taal_Export_Html[10]);
    Frame_2->setTitle(Taal_Export_Html[21]);
    opt_seletie[0]->setText(Taal_Daginstellingen[108]);
    opt_seletie[1]->setText(Taal_Daginstellingen[109]);
    chk_close->setText(Taal_Daginstellingen[110]);
    LV_user_files->setHeaderLabels({QStringLiteral(" "), Taal_Export_Html[17], Taal_Export_Html[18],
                                    Taal_Export_Html[19], Taal_Export_Html[20], Taal_Export_Html[22]});
}

void DV_export_html::Form_Load()
{
    Interface_Draw();
    Set_Taal();
    Vul_Dagenlijst();
    if (Lees_Getal(Settings[SettingsLid::Export_Sluiten]) == 0) chk_close->setChecked(false);
}

void DV_export_html::Vul_Dagenlijst()
{
    Beschadigde_Dagen beschadigd;
    Vang(QStringLiteral("#F5-0"), [&] {
        LV_user_files->clear();
        if (Dag_Map.isEmpty()) return;
        const QStringList bestanden = Bestandsnamen(Dag_Map, QStringLiteral("*.dvf"), QDir::Files);
        if (bestanden.isEmpty()) return;

        {
            platform::Zandloper zandloper;
            // Each day file is read once, on a few threads, and only its day
            // details are decoded; a damaged one is left out (and named in
            // one report, in the order of the files), never shown with
            // another day's details.
            const std::vector<Dagkop> koppen = Lees_Dagkoppen(Dag_Map, bestanden, false, [](QStringView gegevens) {
                return Lees_Getal(Datum_Sleutel(Item_Van(gegevens, Daggegevens::Date)).replace(u',', u'.'));
            });
            std::vector<qsizetype> gelezen; // the files read, by their place in `bestanden`
            std::vector<double> sleutels;   // their date keys read as numbers
            gelezen.reserve(koppen.size());
            sleutels.reserve(koppen.size());
            for (qsizetype i = 0; i < bestanden.size(); ++i) {
                const Dagkop& kop = koppen[static_cast<std::size_t>(i)];
                if (const QString& reden = Leesfout(kop); !reden.isEmpty()) {
                    beschadigd.push_back({bestanden[i], reden});
                    continue;
                }
                gelezen.push_back(i);
                sleutels.push_back(kop.sleutel);
            }

            // Newest first, days of the same date in the order the exchange
            // over all pairs has always left them.
            const std::vector<qsizetype> volgorde = rapport::Nieuwste_Eerst(sleutels);
            // A weight and a weekday recur from day to day: the cell of each
            // is made once, and the rows share its text.
            QHash<QStringView, QString> gewichten, weekdagen;
            QList<QTreeWidgetItem*> items;
            items.reserve(static_cast<qsizetype>(volgorde.size()));
            for (std::size_t p = 0; p < volgorde.size(); ++p) {
                const qsizetype i = gelezen[static_cast<std::size_t>(volgorde[p])];
                const QString& naam = bestanden[i];
                const Daggegevens_Regels regels = Regels_Van(koppen[static_cast<std::size_t>(i)].gegevens);
                auto* item = new Dagrij;
                item->setText(K_Positie, Geheel(static_cast<qint64>(p)));
                item->Zet_Dagpad(K_Pad, naam);
                item->setText(K_Naam, naam);
                item->setText(K_Datum, Toon_Datum(regels[Daggegevens::Date]));
                item->setText(K_Dag, Gedeelde_Tekst(weekdagen, regels[Daggegevens::Weekdag]));
                const QStringView kg = regels[Daggegevens::WeightKG];
                if (const auto bekend = gewichten.constFind(kg); bekend != gewichten.cend()) {
                    item->setText(K_Gewicht, *bekend);
                } else {
                    const QString cel = Gewicht_Cel(kg.toString());
                    gewichten.insert(kg, cel);
                    item->setText(K_Gewicht, cel);
                }
                items.append(item);
            }
            LV_user_files->addTopLevelItems(items);
        }
        opt_seletie_Click(0);
    });
    Meld_Beschadigde_Dagen(QStringLiteral("#F5-0"), beschadigd);
}

void DV_export_html::LV_user_files_Click()
{
    if (opt_seletie[1]->isChecked()) return;
    opt_seletie[1]->setChecked(true);
    opt_seletie_Click(1);
}

void DV_export_html::opt_seletie_Click(int index)
{
    Vang(QStringLiteral("#F5-3"), [&] {
        if (index == 0) Kies_Alle_Dagen();
        else LV_user_files->clearSelection();
        Lijst_Naar_Voren();
    });
}

void DV_export_html::Kies_Alle_Dagen()
{
    // What the list's selectAll selects (every row whole, in one range), given
    // to the selection at once: the list would first make a range of each
    // run of its shown columns, row by row.
    const int rijen = LV_user_files->topLevelItemCount();
    if (rijen == 0) return;
    const QAbstractItemModel* model = LV_user_files->model();
    QItemSelectionModel* keuze = LV_user_files->selectionModel();
    {
        // Told of the whole rows, the list would list every cell of them and
        // mark each cell's row chosen, one cell at a time: tens of thousands
        // of cells for a mark a row keeps once. So it hears of the first
        // column of the rows, where every row's mark is set, and the list is
        // drawn anew whole. Every row is chosen after this, so no row was
        // left out of the choice.
        const QSignalBlocker stil(keuze);
        keuze->select(QItemSelection(model->index(0, 0), model->index(rijen - 1, model->columnCount() - 1)),
                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    emit keuze->selectionChanged(QItemSelection(model->index(0, 0), model->index(rijen - 1, 0)), QItemSelection());
    LV_user_files->viewport()->update();
}

void DV_export_html::Lijst_Naar_Voren() { LV_user_files->raise(); }

void DV_export_html::chk_close_Click()
{
    Vang(QStringLiteral("#F5-4"), [this] {
        // A setting that could not be written is not taken.
        Bewaar_Vinkje(chk_close, SettingsLid::Export_Sluiten);
    });
}

void DV_export_html::cmd_export_Click()
{
    QPointer<DV_export_html> zelf(this);
    Vang(QStringLiteral("#F5-1"), [&] {
        // 1 HTML, 2 DTA, 3 XML.
        const int soort = opt_soort[1]->isChecked() ? 2 : opt_soort[2]->isChecked() ? 3 : 1;

        QString map = Rapporten_Map;
        if (soort == 2) {
            map = platform::dialogen().kiesMap(this, Taal_Export_Html[26], platform::specialeMap(platform::Map_Bureaublad));
            if (map.isEmpty()) return;
            if (!map.endsWith(u'/')) map += u'/';
        }

        QList<QTreeWidgetItem*> gekozen;
        for (int i = 0; i < LV_user_files->topLevelItemCount(); ++i)
            if (LV_user_files->topLevelItem(i)->isSelected()) gekozen.append(LV_user_files->topLevelItem(i));
        if (gekozen.isEmpty()) {
            platform::Melding(Taal_Export_Html[27] + QStringLiteral("\r\n") + Taal_Export_Html[28],
                              platform::Knoppen::Ok, platform::Icoon::Kritiek);
            return;
        }

        const bool grafieken = chk_grafieken->isChecked();
        if (grafieken && gekozen.size() > 92) {
            const platform::Antwoord antwoord = platform::Melding(
                Taal_Export_Html[29] + QStringLiteral("\r\n") + Taal_Export_Html[30] + QStringLiteral("\r\n\r\n")
                    + Taal_Export_Html[31],
                platform::Knoppen::JaNee, platform::Icoon::Vraag, Taal_Export_Html[32]);
            if (antwoord != platform::Antwoord::Ja) return;
        }

        // The chosen days are read twice. First every day's totals and
        // details, on a few threads, in the order of the list: the summary
        // and the graphs of all days come before the first day page. A day
        // file damaged since the list was filled, or one whose numbers the
        // report cannot show, is left out of the report, and all such days
        // are named in one report.
        std::vector<rapport::Gekozen_Bestand> rijen;
        rijen.reserve(static_cast<std::size_t>(gekozen.size()));
        for (QTreeWidgetItem* rij : gekozen) rijen.push_back({rij->text(K_Pad), rij->text(K_Naam), rij->text(K_Datum)});
        rapport::Eerste_Lezing lezing;
        {
            platform::Zandloper zandloper;
            lezing = rapport::Lees_Gekozen_Dagen(rijen);
        }
        Meld_Beschadigde_Dagen(QStringLiteral("#F5-1"), lezing.weggelaten);
        if (lezing.dagen.empty()) return;

        // Then the report is written as it is made, each day's whole record
        // read again for its page, so that it holds one day's meals and
        // notes at a time whatever the number of days. Whole or not at all:
        // a failed write, or a day that cannot be read again, ends the
        // export with the error report and leaves an earlier report of the
        // same name as it was.
        const auto keuze = static_cast<rapport::Soort>(soort);
        QString pad;
        {
            platform::Zandloper zandloper;
            pad = map + rapport::Rapport_Naam(keuze, static_cast<int>(lezing.dagen.size()), lezing.dagen.front().datum,
                                              lezing.dagen.back().datum, Gebruiker);
            rapport::Schrijf_Rapport(pad, keuze, lezing, chk_notities->isChecked(), grafieken, Gebruiker);
        }

        const float sluiten = chk_close->isChecked() ? 1 : 0;
        if (soort == 2) {
            platform::Melding(Taal_Export_Html[41] + QStringLiteral(" \r\n") + pad + QStringLiteral("\r\n\r\n")
                                  + Taal_Export_Html[42],
                              platform::Knoppen::Ok, platform::Icoon::Informatie);
            if (sluiten == 1 && zelf) reject();
        } else if (!Open_Met(pad, sluiten)) {
            // No program on this computer opens it: the user opens it by hand.
            platform::Melding(Taal_Export_Html[50] + QStringLiteral("\r\n") + Taal_Export_Html[41] +
                                  QStringLiteral(" \r\n") + pad,
                              platform::Knoppen::Ok, platform::Icoon::Uitroep);
        }
    });
}

} // namespace dv
