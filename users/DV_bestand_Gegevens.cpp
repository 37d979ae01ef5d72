// The profile and day dialog's work on what its fields hold: the user list
// and the choice of a user, the profile's fields, the daily targets and the
// priority, the conversions of the unit systems, and the save.

#include "DV_bestand.h"
#include "DV_bestand_Intern.h"

#include "Gebruikers.h"

#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Eenheden.h"
#include "core/Fout.h"
#include "core/Gebruikersbestanden.h"
#include "core/Getallen.h"
#include "core/Mappen.h"
#include "core/Menustatus.h"
#include "core/Schermindeling.h"
#include "core/Settings.h"
#include "core/Shell.h"
#include "core/Totalen.h"
#include "core/Variabelen.h"
#include "platform/Meldingen.h"
#include "platform/Systeem.h"
#include "platform/ui/Opbouw.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

#include <cmath>

namespace dv {

namespace {
using bestand::Getoonde_Ponden;
using bestand::Rijen;

const QString CRLF = QStringLiteral("\r\n");
const QString Profielbestand = QStringLiteral("/Profile/Profile.usr");

// The targets of the six age groups, in slider units, rows as above.
constexpr int Leeftijdsgroepen[6][6] = {
    {105, 60, 30, 1, 70, 350}, {115, 62, 30, 1, 75, 400}, {100, 70, 32, 1, 70, 350},
    {90, 80, 27, 1, 60, 300},  {85, 79, 26, 1, 55, 290},  {80, 47, 22, 1, 54, 270},
};

// The value of a number text ("," read as ".").
double Getal(const QString& tekst) { return Lees_Getal(tekst); }

// The slider position for a stored target: the value divided by `deler`,
// rounded to a whole number with halves to even. A value beyond the range of
// a whole number is an overflow.
int Sliderwaarde(const QString& lid, double deler)
{
    const double v = std::nearbyint(Getal(lid) / deler);
    if (!Is_Eindig(v) || std::fabs(v) > 32767) throw Fout(Foutomschrijving::Overloop);
    return static_cast<int>(v);
}

void Refresh_Als_Open(float open, VensterId id)
{
    if (open != 1) return;
    if (MaaltijdVenster* maaltijd = vensters().maaltijd(id)) maaltijd->Refresh_Consumpties();
}

// The open windows that show the profile, and the totals, follow it.
void Ververs_Profielvensters()
{
    if (Open_Daguittreksel == 1)
        if (DaguittrekselVenster* dag = vensters().daguittreksel()) dag->Refresh_Daguittreksel();
    if (Open_Meerdaags == 1)
        if (MeerdaagsVenster* meerdaags = vensters().meerdaags()) meerdaags->Refresh_Meerdaagsuittreksel();
    Refresh_Als_Open(Open_Vochtend, VensterId::Vochtend);
    Refresh_Als_Open(Open_Vmiddag, VensterId::Vmiddag);
    Refresh_Als_Open(Open_Vavond, VensterId::Vavond);
    Bereken_Totalen();
}

void Refresh_Browser()
{
    if (Open_Browsefiles != 1) return;
    if (BrowsefilesVenster* browser = vensters().browsefiles()) {
        browser->Refresh_GebruikersLijst();
        browser->Refresh_Files();
    }
}
} // namespace

// ---- The user list ------------------------------------------------------------

void DV_bestand::Vul_Gebruikerslijst()
{
    Vang(QStringLiteral("#F2-8"), [this] {
        const QStringList namen = Lees_Gebruikers(QStringLiteral("#F2-8"));
        {
            const QSignalBlocker stil(lst_users);
            lst_users->clear();
        }
        if (namen.isEmpty()) {
            Nieuwe_Gebruiker();
            // The name box first and the empty list last: the focus chain runs
            // round, so the list goes just before the name box.
            QWidget* laatste = pg_0->previousInFocusChain();
            while (laatste != pg_0 && (laatste == lst_users || !(laatste->focusPolicy() & Qt::TabFocus)))
                laatste = laatste->previousInFocusChain();
            if (laatste != pg_0) setTabOrder(laatste, lst_users);
            pg_0->setFocus();
            return;
        }
        {
            const QSignalBlocker stil(lst_users);
            lst_users->addItems(namen);
            lst_users->setCurrentRow(-1);
        }
        for (int i = 0; i < lst_users->count(); ++i)
            if (lst_users->item(i)->text() == Gebruiker) {
                lst_users->setCurrentRow(i);
                if (lst_users->currentRow() == i) lst_users->item(i)->setSelected(true);
                Vul_Profielvelden();
            }
    });
}

void DV_bestand::Vandaag_In_Dagvelden()
{
    const QDate vandaag = platform::systeem().nu().date();
    pg_9_a->setText(vandaag.toString(QStringLiteral("dd")));
    pg_9_b->setText(vandaag.toString(QStringLiteral("MM")));
    pg_9_c->setText(vandaag.toString(QStringLiteral("yy")));
    pg_11->setText(Weekdag_Vandaag());
    weekdag_getypt_ = false;
}

std::optional<QDate> DV_bestand::Datum_Uit_Velden() const
{
    if (pg_9_a->text().isEmpty() || pg_9_b->text().isEmpty() || pg_9_c->text().isEmpty()) return std::nullopt;
    const qint64 jaar = Lees_Cijfers(pg_9_c->text());
    const QDate datum(Volledig_Jaar(static_cast<int>(jaar)),
                      static_cast<int>(Lees_Cijfers(pg_9_b->text())), static_cast<int>(Lees_Cijfers(pg_9_a->text())));
    if (!datum.isValid()) return std::nullopt;
    return datum;
}

void DV_bestand::Weekdag_Volgt_Datum()
{
    if (weekdag_getypt_) return;
    if (const std::optional<QDate> datum = Datum_Uit_Velden()) pg_11->setText(Weekdag_Van(*datum));
}

void DV_bestand::lst_users_Click()
{
    Vang(QStringLiteral("#F2-5"), [this] {
        const QListWidgetItem* gekozen = lst_users->currentItem();
        if (!gekozen) return;
        // The user chosen is the current user from now on, cancelled or not,
        // with the profile as that user's file holds it.
        voor_nieuwe_.reset();
        if (!Kies_Gebruiker(gekozen->text(), QStringLiteral("#F2-5"))) {
            // No user is current now: the dialog starts a new one.
            {
                const QSignalBlocker stil(lst_users);
                lst_users->setCurrentRow(-1);
            }
            Nieuwe_Gebruiker();
            pg_0->setEnabled(true);
            Toolbar_knop_3->setEnabled(false);
            return;
        }
        pg_0->setEnabled(false);
        Vandaag_In_Dagvelden();
        Vul_Profielvelden();
        Toolbar_knop_3->setEnabled(true);
    });
}

void DV_bestand::Vul_Profielvelden()
{
    Vang(QStringLiteral("#F2-4"), [this] {
        using namespace ProfielLid;
        pg_0->setText(Profiel[Name]);
        pg_1->setText(Profiel[Address1]);
        pg_2->setText(Profiel[Address2]);
        pg_3->setText(Profiel[City]);
        pg_4->setText(Profiel[Postcode]);
        pg_5->setText(QString(Profiel[HeightMeter]).replace(u',', u'.'));
        pg_6->setText(Profiel[WeightKG]);
        platform::Zet_Boxtekst(pg_7, Profiel[Gender]);
        pg_8->setText(Profiel[Age]);
        pg_10->setText(Profiel[GoalWeightKG]);
        pg_12->setText(Profiel[Country]);
        pg_13->setText(Profiel[ReferenceID]);
        pg_14->setPlainText(Profiel[Notes]);
        pg_15->setText(Profiel[Province]);

        // The sliders from the targets, without the reaction of a move: the
        // rows are written once they all stand.
        std::array<int, 6> stand{};
        for (int i = 0; i < 6; ++i) stand[i] = Sliderwaarde(Profiel[Rijen[i].lid], i == 0 ? 100.0 : 1.0);
        for (int i = 0; i < 6; ++i) {
            const QSignalBlocker stil(Slider[i]);
            Slider[i]->setValue(stand[i]);
        }
        const QString& prioriteit = Profiel[Priority];
        for (int i = 0; i < 6; ++i)
            if (prioriteit == QString::number(i)) type_prioriteit[i]->setChecked(true);
        for (int i = 0; i < 6; ++i) Slider_Scroll(i);

        const int systeem = Systeem();
        txt_lengte_m->setText(pg_5->text());
        if (systeem == 0) {
            txt_streefgewicht->setText(pg_10->text());
            txt_gewicht->setText(pg_6->text());
        } else if (systeem == 1 || systeem == 2) {
            txt_streefgewicht->setText(Getoonde_Ponden(pg_10->text()));
            txt_gewicht->setText(Getoonde_Ponden(pg_6->text()));
        }
        txt_lengte_i1->setText(Figuur_Of_Leeg([&] { return Reken_Meter_Naar_Voet_Inch(pg_5->text(), 0); }));
        txt_lengte_i2->setText(Figuur_Of_Leeg([&] { return Reken_Meter_Naar_Voet_Inch(pg_5->text(), 1); }));
        DrawCoversionsText();
    });
}

void DV_bestand::TabStrip1_Click()
{
    ChoiceFrame[Actieve_Tab - 1]->hide();
    Actieve_Tab = static_cast<std::int16_t>(TabStrip1->currentIndex() + 1);
    ChoiceFrame[Actieve_Tab - 1]->show();
}

void DV_bestand::Toolbar_control_ButtonClick(int index)
{
    QPointer<DV_bestand> zelf(this);
    Vang(QStringLiteral("#F2-11"), [&] {
        if (index == 2) {
            if (!voor_nieuwe_) voor_nieuwe_ = Huidige_Stand();
            Nieuwe_Gebruiker();
            pg_0->setEnabled(true);
            pg_0->setFocus();
            return;
        }
        if (index != 3) return;
        const QListWidgetItem* gekozen = lst_users->currentItem();
        if (!gekozen) return;
        const QString naam = gekozen->text();
        const TaalSectie& t = Taal_Daginstellingen;
        const QString titel = t[103] + u' ' + naam + u'?';
        const QString vraag = t[100] + u' ' + naam + u' ' + t[101] + CRLF + t[102];
        if (platform::Melding(vraag, platform::Knoppen::JaNee, platform::Icoon::Vraag, titel,
                              platform::Antwoord::Nee) != platform::Antwoord::Ja)
            return;
        // Only a folder of the users folder named by one plain name is
        // deleted; a user whose folder stays (reported) stays as they are.
        if (!Is_Veilige_Naam(naam) || !Verwijder_Map(Gebruikers_Map + naam)) return;
        // A deleted current user is forgotten with everything of theirs;
        // another current user's profile comes back at a close without Save.
        if (naam == Gebruiker) {
            Vergeet_Gebruiker();
            voor_nieuwe_.reset();
        } else if (!voor_nieuwe_) {
            voor_nieuwe_ = Huidige_Stand();
        }
        if (!zelf) return;
        Nieuwe_Gebruiker();
        Toolbar_knop_3->setEnabled(false);
        Vul_Gebruikerslijst();
        Refresh_Browser();
    });
}

void DV_bestand::cmd_annuleer_Click() { reject(); }

// ---- Daily targets and priority -------------------------------------------------

void DV_bestand::Slider_Scroll(int rij)
{
    const auto Scroll = [&] {
        const int v = Slider[rij]->value();
        switch (rij) {
        case 0:
            txt_kj->setText(Geheel(v * 100));
            txt_kcal->setText(Formatteer(Naar_Enkel(v * 100 / 4.2), u"####"));
            break;
        case 1: txt_ovet->setText(Geheel(v)); break;
        case 2: txt_vvet->setText(Geheel(v)); break;
        case 3: txt_nat->setText(Geheel(v)); break;
        case 4: txt_ew->setText(Geheel(v)); break;
        case 5: txt_kdr->setText(Geheel(v)); break;
        }
        if (chk_apply->isChecked()) Profiel_Toepassen();
    };
    if (rij == 0) Vang(QStringLiteral("#F2-3"), Scroll);
    else Scroll();
}

void DV_bestand::Combo_default_Click()
{
    Vang(QStringLiteral("#F2-2"), [this] {
        const int groep = Combo_default->currentIndex();
        if (groep >= 0 && groep < 6)
            for (int i = 0; i < 6; ++i) {
                const QSignalBlocker stil(Slider[i]);
                Slider[i]->setValue(Leeftijdsgroepen[groep][i]);
            }
        for (int i = 0; i < 6; ++i) Slider_Scroll(i);
    });
}

void DV_bestand::type_prioriteit_Click()
{
    if (chk_apply->isChecked()) Profiel_Toepassen();
}

void DV_bestand::chk_apply_Click()
{
    // A setting that could not be written is not taken: the box shows the
    // setting as it stands.
    Bewaar_Vinkje(chk_apply, SettingsLid::Direct_Toepassen);
}

void DV_bestand::Profiel_Toepassen()
{
    Vang(QStringLiteral("#F2-1"), [this] {
        using namespace ProfielLid;
        QString prioriteit = QStringLiteral("0");
        for (int i = 0; i < 6; ++i)
            if (type_prioriteit[i]->isChecked()) prioriteit = QString::number(i);
        Profiel[Name] = pg_0->text();
        Profiel[Address1] = pg_1->text();
        Profiel[Address2] = pg_2->text();
        Profiel[City] = pg_3->text();
        Profiel[Postcode] = pg_4->text();
        Profiel[HeightMeter] = pg_5->text();
        Profiel[Gender] = pg_7->currentText();
        Profiel[Age] = pg_8->text();
        Profiel[WeightKG] = pg_6->text();
        Profiel[GoalWeightKG] = pg_10->text();
        Profiel[Country] = pg_12->text();
        Profiel[ReferenceID] = pg_13->text();
        Profiel[Notes] = pg_14->toPlainText();
        Profiel[Province] = pg_15->text();
        Profiel[Priority] = prioriteit;
        Profiel[Behoefte_Kj] = txt_kj->text();
        Profiel[Behoefte_Kcal] = txt_kcal->text();
        Profiel[Behoefte_FatU] = txt_ovet->text();
        Profiel[Behoefte_FatS] = txt_vvet->text();
        Profiel[Behoefte_Sodium] = txt_nat->text();
        Profiel[Behoefte_Protein] = txt_ew->text();
        Profiel[Behoefte_Carbs] = txt_kdr->text();
        toegepast_ = true;
        Ververs_Profielvensters();
    });
}

void DV_bestand::Nieuwe_Gebruiker()
{
    Vang(QStringLiteral("#F2-10"), [this] {
        using namespace ProfielLid;
        for (int i = Name; i <= Province; ++i) Profiel[i].clear();
        Profiel[Priority] = QStringLiteral("1");
        const char* doelen[7] = {"9000", "2143", "80", "27", "1", "60", "300"};
        for (int i = 0; i < 7; ++i) Profiel[Behoefte_Kj + i] = QString::fromLatin1(doelen[i]);
        Vul_Profielvelden();
        pg_5->clear();
        pg_6->clear();
        pg_10->clear();
        Vandaag_In_Dagvelden();
    });
}

// ---- Units -------------------------------------------------------------------------

QString bestand::Getoonde_Ponden(const QString& kg)
{
    return Figuur_Of_Leeg([&] { return Reken_Gewicht(kg, 1); });
}

void DV_bestand::txt_lengte_m_KeyUp() { pg_5->setText(txt_lengte_m->text()); }

void DV_bestand::txt_lengte_i_KeyUp(bool inches)
{
    if (inches && Getal(txt_lengte_i2->text()) > 12) txt_lengte_i2->clear();
    pg_5->setText(Voet_Inch_Naar_Meter(txt_lengte_i1->text(), txt_lengte_i2->text()));
}

void DV_bestand::txt_streefgewicht_KeyUp()
{
    pg_10->setText(Systeem() == 0 ? txt_streefgewicht->text() : Pond_Naar_Kg(txt_streefgewicht->text()));
}

void DV_bestand::txt_gewicht_KeyUp()
{
    pg_6->setText(Systeem() == 0 ? txt_gewicht->text() : Pond_Naar_Kg(txt_gewicht->text()));
}

void DV_bestand::DrawCoversionsText()
{
    Vang(QStringLiteral("#F2-9"), [this] {
        for (QLabel* info : {lbl_lengteinfo, lbl_streefgewichtinfo, lbl_gewichtinfo, lbl_datuminfo}) info->clear();
        const TaalSectie& t = Taal_Daginstellingen;
        const QString h = QString(pg_5->text()).replace(u',', u'.');
        const QString g = QString(pg_10->text()).replace(u',', u'.');
        const QString w = QString(pg_6->text()).replace(u',', u'.');
        // A measure without a figure (core/Eenheden.h: no number, beyond a
        // single as a stored value may be, a height of 0) leaves its hint
        // empty, without a box: the save refuses it. The other hints stand,
        // and it has its hint again once the box holds a measure with one.
        const auto hint = [](QLabel* info, const auto& tekst) { info->setText(Figuur_Of_Leeg(tekst)); };
        const auto met_figuur = [](const std::optional<float>& maat) {
            if (!maat) throw Fout(Foutomschrijving::Type_Fout);
        };
        const auto meter = [&] {
            met_figuur(Lees_Lengte(h));
            return Formatteer(Getal(h), u"0.00") + u' ' + t[96];
        };
        const auto kg = [&](const QString& x) {
            met_figuur(Lees_Gewicht(x));
            return Formatteer(Getal(x), u"##0.00") + u' ' + t[97];
        };
        const auto pond = [&](const QString& x) {
            met_figuur(Lees_Gewicht(x));
            return Reken_Kg_Naar_Pond(x) + u' ' + t[98];
        };
        switch (Systeem()) {
        case 0:
            hint(lbl_lengteinfo, [&] {
                return u'(' + meter() + QStringLiteral(" = ") + Reken_Meter_Naar_Voet_Inch(h, 0) + u'\'' +
                       Reken_Meter_Naar_Voet_Inch(h, 1) + QStringLiteral("'')");
            });
            hint(lbl_streefgewichtinfo, [&] { return u'(' + kg(g) + QStringLiteral(" = ") + pond(g) + u')'; });
            hint(lbl_gewichtinfo, [&] { return u'(' + kg(w) + QStringLiteral(" = ") + pond(w) + u')'; });
            break;
        case 1:
        case 2: {
            hint(lbl_lengteinfo, [&] {
                return u'(' + txt_lengte_i1->text() + u'\'' + txt_lengte_i2->text() + QStringLiteral("'' = ") +
                       meter() + u')';
            });
            const auto rechts = [&](const QString& x) {
                return Systeem() == 1 ? kg(x) : Reken_Kg_Naar_Stone(x) + u' ' + t[99];
            };
            hint(lbl_streefgewichtinfo, [&] { return u'(' + pond(g) + QStringLiteral(" = ") + rechts(g) + u')'; });
            hint(lbl_gewichtinfo, [&] { return u'(' + pond(w) + QStringLiteral(" = ") + rechts(w) + u')'; });
            break;
        }
        default: break;
        }

        // The date in the locale's long form; a date that does not exist
        // shows nothing.
        if (const std::optional<QDate> datum = Datum_Uit_Velden()) lbl_datuminfo->setText(Lange_Datum(*datum));
    });
}

// ---- What the dialog changes in memory -------------------------------------------

DV_bestand::Stand DV_bestand::Huidige_Stand()
{
    return {Gebruiker, Dag_Map, DV_data.DV_bestand, Profiel, DV_data.L_gegevens};
}

void DV_bestand::Zet_Terug(const Stand& stand)
{
    const bool profielAnders = Profiel != stand.profiel;
    const bool andereGebruiker = Gebruiker != stand.gebruiker;
    Gebruiker = stand.gebruiker;
    Dag_Map = stand.dagMap;
    DV_data.DV_bestand = stand.dagbestand;
    Profiel = stand.profiel;
    DV_data.L_gegevens = stand.gegevens;
    if (andereGebruiker) {
        // The lists as that user's files hold them, which is also what
        // their next save counts its change from.
        DV_data.Custom_list.clear();
        DV_data.Favorites_list.clear();
        if (!Gebruiker.isEmpty() && Is_Veilige_Naam(Gebruiker)) {
            Laad_Custom_List(Gebruikers_Map + Gebruiker + QStringLiteral("/Databases/Custom.dat"));
            Laad_Favo_List(Gebruikers_Map + Gebruiker + QStringLiteral("/Databases/Favorites.dat"));
        }
    }
    Set_Statusbar();
    if (profielAnders && toegepast_) Vang(QStringLiteral("#F2-1"), [] { Ververs_Profielvensters(); });
}

// ---- Save ---------------------------------------------------------------------------

bool DV_bestand::Velden_Goed()
{
    const TaalSectie& t = Taal_Daginstellingen;
    const auto Fout_Melding = [&](int a, int b) {
        platform::Melding(t[a] + CRLF + t[b], platform::Knoppen::Ok, platform::Icoon::Kritiek);
        return false;
    };

    // 1. The separators of the files.
    QString alles;
    for (const QLineEdit* vak : {pg_0, pg_1, pg_2, pg_3, pg_4, pg_5, pg_6}) alles += vak->text();
    alles += pg_7->currentText() + pg_8->text() + pg_10->text() + pg_11->text() + pg_12->text() + pg_13->text() +
             pg_14->toPlainText() + pg_15->text();
    if (alles.contains(Veld_Einde) || alles.contains(Item_Einde)) {
        platform::Melding(t[71] + CRLF + t[72] + CRLF + CRLF + t[73], platform::Knoppen::Ok, platform::Icoon::Kritiek);
        return false;
    }

    // 2. The name, which names the user's folder too.
    if (!Is_Geldige_Gebruikersnaam(pg_0->text())) return Fout_Melding(74, 75);

    // 3. The height.
    const QString h = pg_5->text();
    const auto begintOfEindigtMetTeken = [](const QString& x) {
        return x.startsWith(u',') || x.startsWith(u'.') || x.endsWith(u',') || x.endsWith(u'.');
    };
    // A measure that has no figure (a stored one beyond a single, say, in a
    // hidden field that the box shows empty) is refused as one typed wrong.
    if (h.size() < 4 || begintOfEindigtMetTeken(h) || h.startsWith(u'0') ||
        (!h.contains(u',') && !h.contains(u'.')) || h.contains(QStringLiteral(",,")) ||
        h.contains(QStringLiteral("..")) || !Is_Bruikbare_Lengte(h))
        return Fout_Melding(76, 77);

    // 4. The weight and the goal weight.
    const auto gewichtFout = [&](const QString& x) {
        return x.size() < 2 || x.indexOf(u',') == 1 || x.indexOf(u'.') == 1 || begintOfEindigtMetTeken(x) ||
               x.startsWith(u'0') || x.contains(QStringLiteral(",,")) || x.contains(QStringLiteral("..")) ||
               !Is_Bruikbaar_Gewicht(x);
    };
    if (gewichtFout(pg_6->text()) || gewichtFout(pg_10->text())) return Fout_Melding(78, 79);

    // 5. The gender.
    if (pg_7->currentText().isEmpty()) return Fout_Melding(80, 81);

    // 6. The age.
    if (pg_8->text().isEmpty() || Getal(pg_8->text()) < 13) return Fout_Melding(82, 83);

    // 7. The date.
    const auto deelFout = [](const QLineEdit* vak, double max) {
        return vak->text().isEmpty() || Lees_Getal(vak->text()) > max || vak->text().size() < 2;
    };
    if (deelFout(pg_9_a, 31) || deelFout(pg_9_b, 12) || pg_9_c->text().isEmpty() || pg_9_c->text().size() < 2)
        return Fout_Melding(84, 85);
    return true;
}

void DV_bestand::cmd_opslaan_Click()
{
    QPointer<DV_bestand> zelf(this);
    Vang(QStringLiteral("#F2-6"), [&] {
        if (!Velden_Goed()) return;

        const QString naam = pg_0->text();
        // What Save changes in memory, to put back when the profile cannot
        // be written, and the folders it makes, to take away again then.
        const Stand voor = Huidige_Stand();
        QStringList gemaakt;
        if (Bestand_Modus == 0) {
            for (const char* deel : {"/Profile", "/Files", "/Databases"})
                if (!Maak_Map(Gebruikers_Map + naam + QString::fromLatin1(deel), gemaakt)) {
                    Verwijder_Gemaakte_Mappen(gemaakt);
                    throw Fout(QStringLiteral("Path not found"));
                }
            Gebruiker = naam;
            Dag_Map = Gebruikers_Map + naam + QStringLiteral("/Files/");
            DV_data.DV_bestand = Nieuwe_Dagbestandsnaam(platform::systeem().nu(), Dag_Map);
            DV_data.Custom_list.clear();
            DV_data.Favorites_list.clear();
            Laad_Custom_List(Gebruikers_Map + naam + QStringLiteral("/Databases/Custom.dat"));
            Laad_Favo_List(Gebruikers_Map + naam + QStringLiteral("/Databases/Favorites.dat"));
        }
        Profiel_Toepassen();
        if (!Maak_Daggegevens()) {
            // Not written (reported): the dialog stays open as filled.
            Zet_Terug(voor);
            Verwijder_Gemaakte_Mappen(gemaakt);
            return;
        }
        bewaard_ = true;
        Dag_Gewijzigd = 1;
        if (CoreVenster* core = vensters().core()) core->Zet_Knop_Ingeschakeld(4, true);
        Set_Menu_Status();
        if (Bestand_Modus == 1) Refresh_Browser();
        if (!zelf) return;
        hide();
        if (Bestand_Modus == 0) {
            const QString& alle = Settings[SettingsLid::Alle_Schermen];
            if (alle == u"0") Toon_Vier_Schermen();
            else if (alle == u"1") Toon_Alle_Schermen();
        }
        if (zelf) accept();
    });
}

bool DV_bestand::Maak_Daggegevens()
{
    bool bewaard = false;
    Vang(QStringLiteral("#F2-7"), [&] {
        QStringList& dag = DV_data.L_gegevens;
        dag.clear();
        for (const QLineEdit* vak : {pg_0, pg_1, pg_2, pg_3, pg_4, pg_5, pg_6}) dag.append(vak->text());
        dag.append(pg_7->currentText());
        dag.append(pg_8->text());
        dag.append(pg_9_a->text() + u'-' + pg_9_b->text() + u'-' + pg_9_c->text());
        for (const QLineEdit* vak : {pg_10, pg_11, pg_12, pg_13, pg_15}) dag.append(vak->text());
        Profiel_Toepassen();
        // The profile goes into the current user's folder, never one named by a field.
        if (!Is_Veilige_Naam(Gebruiker)) throw Fout(Foutomschrijving::Ongeldige_Naam);
        bewaard = Bewaar_Profiel(Gebruikers_Map + Gebruiker + Profielbestand);
    });
    return bewaard;
}

} // namespace dv
