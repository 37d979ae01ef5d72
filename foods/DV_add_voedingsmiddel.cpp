#include "DV_add_voedingsmiddel.h"
#include "DV_tb_lijsten.h"

#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Eenheden.h"
#include "core/Fout.h"
#include "core/Gebruikersbestanden.h"
#include "core/Getallen.h"
#include "core/Settings.h"
#include "core/Variabelen.h"
#include "platform/Http.h"
#include "platform/Meldingen.h"
#include "platform/Systeem.h"
#include "platform/ui/Opbouw.h"
#include "platform/ui/Typlimiet.h"
#include "shell/Plaatjes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>

namespace dv {

using platform::Maak;
using platform::Plaats;

namespace {

// The display formats of the seven nutrient boxes, by index.
constexpr std::array<const char16_t*, 7> Formaten = {u"######0", u"#####0", u"##0.00", u"##0.00",
                                                     u"##0.00",  u"##0.00", u"#0.000"};

const QString CRLF = QStringLiteral("\r\n");

// The design, in twips.
// The characters a weight box and a value box take, as in the details window.
constexpr int Gewicht_Limiet = 4;
constexpr int Waarde_Limiet = 6;
constexpr int Frame_Breedte = 7800;
constexpr int Kolom_Stap = 1080;
constexpr int Box_Breedte = 1000;
constexpr int Frame2_Top = 1020;
constexpr int Frame2_Hoogte = 2040;
constexpr int Frame1_Top = Frame2_Top + Frame2_Hoogte + 120;
constexpr int Frame1_Hoogte = 1920;
constexpr int Knoppen_Top = Frame1_Top + Frame1_Hoogte + 180;
constexpr int Knop_Hoogte = 375;

} // namespace

int& DV_add_voedingsmiddel::Wachttijd_Ms()
{
    static int ms = 60000;
    return ms;
}

QString DV_add_voedingsmiddel::Gebruikersnaam()
{
    QString naam = qEnvironmentVariable("USER");
    if (naam.isEmpty()) naam = qEnvironmentVariable("LOGNAME");
    return naam;
}

DV_add_voedingsmiddel::DV_add_voedingsmiddel()
    : Dialoogvenster(VensterId::Add_Voedingsmiddel, &Open_Add_Voedingsmiddel, "DV_add_voedingsmiddel", nullptr)
{
    setWindowTitle(Taal_Secties[3]);

    const Infobalk balk = Maak_Infobalk(this, Plaatje::Nieuw, {0, 0, Frame_Breedte + 240, 900}, {180, 210, 480, 480},
                                        {840, 60, Frame_Breedte - 720, 780});
    Pic_XP_infobar = balk.Pic_XP_infobar;
    pic_mannetje = balk.pic_mannetje;
    lbl_info = balk.lbl_info;

    // The new item.
    Frame_2 = Maak<QGroupBox>(this, QStringLiteral("Frame_2"));
    Plaats(Frame_2, 120, Frame2_Top, Frame_Breedte, Frame2_Hoogte);
    lbl_1 = Maak<QLabel>(Frame_2, QStringLiteral("lbl_1"));
    Plaats(lbl_1, 120, 270, 2520, 195);
    txt_dNaam = Maak<platform::Invoerregel>(Frame_2, QStringLiteral("txt_dNaam"));
    Plaats(txt_dNaam, 120, 480, 2520, 300);
    platform::Zet_Typlimiet(txt_dNaam);
    lbl_2 = Maak<QLabel>(Frame_2, QStringLiteral("lbl_2"));
    Plaats(lbl_2, 2760, 270, 2040, 195);
    combo_dEenheid = Maak<QComboBox>(Frame_2, QStringLiteral("combo_dEenheid"));
    combo_dEenheid->setEditable(true);
    combo_dEenheid->setInsertPolicy(QComboBox::NoInsert);
    platform::Zet_Invoer(combo_dEenheid, platform::Invoersoort::Tekst);
    // What the user types stays as typed: Qt would complete it from the
    // list, and Tab would then keep the longer entry.
    combo_dEenheid->setCompleter(nullptr);
    Plaats(combo_dEenheid, 2760, 480, 2040, 315);
    lbl_3 = Maak<QLabel>(Frame_2, QStringLiteral("lbl_3"));
    Plaats(lbl_3, 4896, 270, 800, 195);
    txt_dGram = Maak<platform::Invoerregel>(Frame_2, QStringLiteral("txt_dGram"));
    txt_dOz = Maak<platform::Invoerregel>(Frame_2, QStringLiteral("txt_dOz"));
    lbl_21 = Maak<QLabel>(Frame_2, QStringLiteral("lbl_21"));
    lbl_21->setWordWrap(true);
    Plaats(lbl_21, 5820, 420, Frame_Breedte - 5820 - 60, 420);
    for (int k = 0; k < 7; ++k) {
        lbl_d[k] = Maak<QLabel>(Frame_2, QStringLiteral("lbl_%1").arg(4 + k));
        Plaats(lbl_d[k], 120 + k * Kolom_Stap, 1020, Kolom_Stap - 20, 195);
        txt_d[k] = Maak<platform::Invoerregel>(Frame_2, QStringLiteral("txt_d(%1)").arg(k));
        Plaats(txt_d[k], 120 + k * Kolom_Stap, 1230, Box_Breedte, 300);
        QPalette grijs = txt_d[k]->palette();
        grijs.setColor(QPalette::Base, grijs.color(QPalette::Button));
        txt_d[k]->setPalette(grijs);
    }
    lbl_11 = Maak<QLabel>(Frame_2, QStringLiteral("lbl_11"));
    Plaats(lbl_11, 120, 1650, Frame_Breedte - 240, 195);

    // The values as the user finds them.
    Frame_1 = Maak<QGroupBox>(this, QStringLiteral("Frame_1"));
    Plaats(Frame_1, 120, Frame1_Top, Frame_Breedte, Frame1_Hoogte);
    lbl_12 = Maak<QLabel>(Frame_1, QStringLiteral("lbl_12"));
    Plaats(lbl_12, 120, 405, 1900, 195);
    txt_sGram = Maak<platform::Invoerregel>(Frame_1, QStringLiteral("txt_sGram"));
    txt_sOz = Maak<platform::Invoerregel>(Frame_1, QStringLiteral("txt_sOz"));
    lbl_13 = Maak<QLabel>(Frame_1, QStringLiteral("lbl_13"));
    Plaats(lbl_13, 2940, 405, 1200, 195);
    for (int k = 0; k < 7; ++k) {
        lbl_s[k] = Maak<QLabel>(Frame_1, QStringLiteral("lbl_%1").arg(14 + k));
        Plaats(lbl_s[k], 120 + k * Kolom_Stap, 840, Kolom_Stap - 20, 195);
        txt_s[k] = Maak<platform::Invoerregel>(Frame_1, QStringLiteral("txt_s(%1)").arg(k));
        Plaats(txt_s[k], 120 + k * Kolom_Stap, 1050, Box_Breedte, 300);
    }
    chk_kj = Maak<QCheckBox>(Frame_1, QStringLiteral("chk_kj"));
    Plaats(chk_kj, 120, 1470, 1900, 255);
    lbl_nat = Maak<QLabel>(Frame_1, QStringLiteral("lbl_nat"));
    lbl_nat->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Plaats(lbl_nat, 2160, 1500, Frame_Breedte - 2160 - 120, 195);

    chk_inet = Maak<QCheckBox>(this, QStringLiteral("chk_inet"));
    Plaats(chk_inet, 120, Knoppen_Top + 60, 4700, 255);
    cmd_annuleer = Maak<QPushButton>(this, QStringLiteral("cmd_annuleer"));
    Plaats(cmd_annuleer, Frame_Breedte + 120 - 2520, Knoppen_Top, 1200, Knop_Hoogte);
    cmd_opslaan = Maak<QPushButton>(this, QStringLiteral("cmd_opslaan"));
    Plaats(cmd_opslaan, Frame_Breedte + 120 - 1200, Knoppen_Top, 1200, Knop_Hoogte);

    // The boxes that only hold values.
    txt_sGewicht = Maak<QLineEdit>(this, QStringLiteral("txt_sGewicht"));
    txt_dGewicht = Maak<QLineEdit>(this, QStringLiteral("txt_dGewicht"));
    txt_sGewicht->hide();
    txt_dGewicht->hide();
    for (int k = 0; k < 7; ++k) {
        txt_i[k] = Maak<QLineEdit>(this, QStringLiteral("txt_i(%1)").arg(k));
        txt_i[k]->hide();
    }

    // What the number boxes accept, by every route: whole grams, and decimal
    // ounces and values, as many characters as the details window takes. The
    // new item's values are stored as they stand, so they take no more than
    // a number either.
    for (platform::Invoerregel* box : {txt_dGram, txt_sGram})
        platform::Zet_Invoer(box, platform::Invoersoort::Cijfers, Gewicht_Limiet);
    for (platform::Invoerregel* box : {txt_dOz, txt_sOz})
        platform::Zet_Invoer(box, platform::Invoersoort::Decimaal, Gewicht_Limiet);
    for (const auto& rij : {txt_s, txt_d})
        for (platform::Invoerregel* box : rij) platform::Zet_Invoer(box, platform::Invoersoort::Decimaal, Waarde_Limiet);
    // They act on the release of a key that changed them, and on a change
    // that comes without a key (a paste by the mouse, a drop, an input
    // method's text) at once.
    for (QLineEdit* box : {txt_dGram, txt_sGram, txt_dOz, txt_sOz}) {
        box->installEventFilter(this);
        connect(box, &QLineEdit::textEdited, this, [this, box] {
            if (!voorToets_.contains(box)) Gewicht_KeyUp(box);
        });
    }
    for (int k = 0; k < 7; ++k) {
        QLineEdit* box = txt_s[k];
        box->installEventFilter(this);
        connect(box, &QLineEdit::textEdited, this, [this, box, k] {
            if (!voorToets_.contains(box)) txt_s_KeyUp(k);
        });
    }
    // A number too wide for its box is set smaller, as far as it can still be
    // read; one that is not whole even then shows its first digits, and its
    // tooltip names it. Where the user is not typing, a box shows its number
    // from the first digit (`Maak`).
    for (QLineEdit* box : {txt_dGram, txt_sGram, txt_dOz, txt_sOz})
        platform::Houd_Passend(box, platform::Te_Breed::Begin_Tonen);
    for (const auto& rij : {txt_d, txt_s})
        for (QLineEdit* box : rij) platform::Houd_Passend(box, platform::Te_Breed::Begin_Tonen);

    Inet1 = new platform::HttpClient(this);
    Inet1->setObjectName(QStringLiteral("Inet1"));
    connect(Inet1, &platform::HttpClient::staatGewijzigd, this,
            [this](platform::HttpStaat staat) { Inet1_StateChanged(staat); });

    connect(chk_kj, &QCheckBox::clicked, this, [this] { Bereken_Waarden(); });
    connect(chk_inet, &QCheckBox::toggled, this, [this] { chk_inet_Click(); });
    connect(cmd_annuleer, &QPushButton::clicked, this, [this] { reject(); });
    connect(cmd_opslaan, &QPushButton::clicked, this, [this] { cmd_opslaan_Click(); });
}

DV_add_voedingsmiddel::~DV_add_voedingsmiddel()
{
    // A dialog destroyed during a wait (the program ends) ends the request.
    Inet1->Cancel();
}

void DV_add_voedingsmiddel::Form_Load()
{
    Interface_Draw();
    Open_Add_Voedingsmiddel = 1;
    Set_Taal();
    for (int i = 27; i <= 31; ++i) combo_dEenheid->addItem(Taal_Add_Voedingsmiddel[i]);
    combo_dEenheid->setCurrentIndex(-1);
    combo_dEenheid->setEditText(QString());
    Opening_Teksten();
    Bereken_Waarden();
    // The check box's Click runs on every change of its state, also this one.
    if (Settings[SettingsLid::Internet_Zoeken] == u"1") {
        chk_inet->show();
    } else {
        chk_inet->hide();
        Settings[SettingsLid::Internet_Toevoegen] = QStringLiteral("0");
    }
    const QSignalBlocker stil(chk_inet);
    chk_inet->setChecked(Settings[SettingsLid::Internet_Toevoegen] == u"1");
}

void DV_add_voedingsmiddel::Form_Unload()
{
    Inet1->Cancel();
    emit ontladen();
}

void DV_add_voedingsmiddel::Opening_Teksten()
{
    txt_dGewicht->setText(QStringLiteral("100"));
    txt_sGewicht->setText(QStringLiteral("100"));
    txt_dGram->setText(QStringLiteral("100"));
    txt_sGram->setText(QStringLiteral("100"));
    txt_dOz->setText(QStringLiteral("3.5"));
    txt_sOz->setText(QStringLiteral("3.5"));
    for (QLineEdit* box : txt_s) box->clear();
}

void DV_add_voedingsmiddel::Interface_Draw()
{
    const int breedte = Frame_Breedte + 240;
    const int hoogte = Knoppen_Top + Knop_Hoogte + 180;
    const QSize scherm = platform::systeem().schermGrootte();
    const int left = (platform::naarTwips(scherm.width()) - breedte) / 2;
    const int top = (platform::naarTwips(scherm.height()) - hoogte) / 2 + 440;
    setFixedSize(platform::naarPixels(breedte), platform::naarPixels(hoogte));
    move(platform::naarPixels(left), platform::naarPixels(top));
    const bool ons = Settings[SettingsLid::Gewichtseenheid] == u"1";
    QLineEdit* dToon = ons ? txt_dOz : txt_dGram;
    QLineEdit* sToon = ons ? txt_sOz : txt_sGram;
    Plaats(dToon, 4896, 480, 860, 300);
    Plaats(sToon, 2040, 360, 860, 300);
    dToon->show();
    sToon->show();
    (ons ? txt_dGram : txt_dOz)->hide();
    (ons ? txt_sGram : txt_sOz)->hide();
}

void DV_add_voedingsmiddel::Set_Taal()
{
    const TaalSectie& t = Taal_Add_Voedingsmiddel;
    const bool ons = Settings[SettingsLid::Gewichtseenheid] == u"1";
    setWindowTitle(t[0]);
    lbl_info->setText(t[1]);
    Frame_2->setTitle(t[2]);
    Frame_1->setTitle(t[3]);
    lbl_1->setText(t[4]);
    lbl_2->setText(t[5]);
    lbl_3->setText(t[6]);
    for (int k = 0; k < 7; ++k) {
        lbl_d[k]->setText(t[7 + k]);
        lbl_s[k]->setText(t[17 + k]);
    }
    lbl_11->setText(t[61]);
    lbl_12->setText(t[15]);
    lbl_13->setText(ons ? t[52] : t[16]);
    lbl_21->setText(ons ? t[60] : t[14]);
    chk_kj->setText(t[24]);
    chk_inet->setText(t[59]);
    lbl_nat->setText(t[25]);
    cmd_opslaan->setText(t[26]);
    cmd_annuleer->setText(t[51]);
}

void DV_add_voedingsmiddel::Bereken_Waarden()
{
    Vang(QStringLiteral("#F1-1"), [&] {
        if (txt_sGewicht->text().isEmpty()) return;
        if (txt_dGewicht->text().isEmpty()) txt_dGewicht->setText(txt_sGewicht->text());
        std::array<float, 7> s{};
        for (int k = 0; k < 7; ++k) s[k] = Naar_Enkel(Lees_Getal(txt_s[k]->text()));
        const float r = Naar_Enkel(Lees_Getal(txt_sGewicht->text()));
        const float w = Naar_Enkel(Lees_Getal(txt_dGewicht->text()));
        if (r == 0 || w == 0) return;
        const float f = Naar_Enkel(double(w) / double(r));
        const float h = Naar_Enkel(100.0 / double(r));
        // A product beyond single precision ends the recalculation with the
        // report; the boxes written so far keep their new texts.
        for (int k = 0; k < 7; ++k) {
            txt_d[k]->setText(Formatteer(Naar_Enkel(double(s[k]) * f), Formaten[k]));
            txt_i[k]->setText(Formatteer(Naar_Enkel(double(s[k]) * h), Formaten[k]));
        }
    });
}

bool DV_add_voedingsmiddel::eventFilter(QObject* object, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(object);
    if (box && event->type() == QEvent::FocusOut) {
        // A press that moved the focus away, or a box opened over the dialog.
        voorToets_.remove(box);
        gedrukt_.remove(box);
    }
    if (!box || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
        return Dialoogvenster::eventFilter(object, event);
    auto* toets = static_cast<QKeyEvent*>(event);
    const auto s = std::find(txt_s.begin(), txt_s.end(), box);
    if (event->type() == QEvent::KeyRelease) {
        if (toets->isAutoRepeat()) return false;
        const bool gedrukt = voorToets_.contains(box);
        const QString voor = voorToets_.take(box);
        if (s != txt_s.end()) {
            // A reference box acts on the release of a key pressed in it
            // since it has the focus: the release of the Enter that closed
            // a message box over the dialog (the report of a value beyond
            // single precision) would recompute and report again, box after
            // box.
            if (gedrukt_.contains(box)) txt_s_KeyUp(int(s - txt_s.begin()));
        } else if (gedrukt && voor != box->text()) {
            // A weight box acts on a key that changed its text: a key
            // released there without a press (the Tab that brought the focus
            // in) or an arrow key leaves the weight as it is, instead of
            // turning ounces into grams and back, which rounds.
            Gewicht_KeyUp(box);
        }
        return false;
    }
    if (!voorToets_.contains(box)) voorToets_.insert(box, box->text());
    if (s != txt_s.end()) gedrukt_.insert(box);
    return false;
}

void DV_add_voedingsmiddel::Gewicht_KeyUp(QLineEdit* box)
{
    const bool eenheid = box == txt_dGram || box == txt_dOz;
    const bool gram = box == txt_dGram || box == txt_sGram;
    QLineEdit* gewicht = eenheid ? txt_dGewicht : txt_sGewicht;
    QLineEdit* ander = gram ? (eenheid ? txt_dOz : txt_sOz) : (eenheid ? txt_dGram : txt_sGram);
    const QString code = box == txt_dGram   ? QStringLiteral("#F1-4")
                         : box == txt_sGram ? QStringLiteral("#F1-5")
                         : box == txt_dOz   ? QStringLiteral("#F1-6")
                                            : QStringLiteral("#F1-7");
    Vang(code, [&] {
        const QString tekst = box->text();
        if (tekst.isEmpty()) {
            gewicht->clear();
            ander->clear();
            return;
        }
        if (gram) {
            gewicht->setText(tekst);
            ander->setText(Gram_Naar_Oz(tekst));
        } else {
            const QString grammen = Oz_Naar_Gram(tekst);
            gewicht->setText(grammen);
            ander->setText(grammen);
        }
        Bereken_Waarden();
    });
}

void DV_add_voedingsmiddel::txt_s_KeyUp(int index)
{
    Vang(QStringLiteral("#F1-8"), [&] {
        if (chk_kj->isChecked() && (index == 0 || index == 1)) {
            const float waarde = Naar_Enkel(Lees_Getal(txt_s[index]->text()));
            if (waarde > 0) {
                const double ander = index == 0 ? double(waarde) / 4.2 : double(waarde) * 4.2;
                txt_s[1 - index]->setText(Formatteer(Naar_Enkel(ander), u"######"));
            }
        }
        Bereken_Waarden();
    });
}

void DV_add_voedingsmiddel::chk_inet_Click()
{
    Vang(QStringLiteral("#F1-0"), [&] {
        // A setting that could not be written is not taken: no submission
        // follows from a box the file does not hold.
        Bewaar_Vinkje(chk_inet, SettingsLid::Internet_Toevoegen);
    });
}

QStringList DV_add_voedingsmiddel::Record_Velden() const
{
    return {txt_dNaam->text().trimmed(),
            combo_dEenheid->currentText().trimmed(),
            txt_dGewicht->text(),
            txt_d[0]->text(),
            txt_d[1]->text(),
            txt_d[4]->text(),
            txt_d[3]->text(),
            txt_d[2]->text(),
            txt_d[5]->text(),
            txt_d[6]->text(),
            QStringLiteral("0"),
            QString()};
}

void DV_add_voedingsmiddel::Controleer_Invoer()
{
    const TaalSectie& t = Taal_Add_Voedingsmiddel;
    const bool gedaan = Vang(QStringLiteral("#F1-3"), [&] {
        Invoer_Goed = 1;
        const auto weiger = [&](const QString& tekst) {
            Invoer_Goed = 0;
            platform::Melding(tekst, platform::Knoppen::Ok, platform::Icoon::Kritiek);
        };
        const QString ontbreekt = t[43] + CRLF + t[44];
        const QString gewicht = txt_dGewicht->text();
        if (txt_dNaam->text().isEmpty() || combo_dEenheid->currentText().isEmpty() || gewicht.isEmpty() ||
            gewicht.contains(u',') || gewicht.contains(u'.'))
            return weiger(ontbreekt);
        for (const QLineEdit* box : txt_d) {
            const QString w = box->text();
            const auto sep = [](QChar c) { return c == u',' || c == u'.'; };
            if (w.isEmpty() || sep(w.back()) || sep(w.front()) || w.contains(u",,") || w.contains(u".."))
                return weiger(ontbreekt);
        }
        const QString record = Record_Velden().join(Veld_Einde) + Veld_Einde;
        const QStringList velden = Record_Velden();
        for (const QString& veld : velden)
            if (veld.contains(Veld_Einde) || veld.contains(Item_Einde))
                return weiger(t[45] + CRLF + t[46] + CRLF + t[47]);
        if (record.size() > 900) return weiger(t[48] + CRLF + t[49]);
    });
    if (!gedaan) Invoer_Goed = 0;
}

QUrl DV_add_voedingsmiddel::Toevoeg_Adres() const
{
    const std::pair<const char*, QString> delen[] = {
        {"naam", txt_dNaam->text()},
        {"kj", txt_i[0]->text()},
        {"kcal", txt_i[1]->text()},
        {"vvet", txt_i[2]->text()},
        {"ovet", txt_i[3]->text()},
        {"kdr", txt_i[5]->text()},
        {"ew", txt_i[4]->text()},
        {"nat", txt_i[6]->text()},
        {"opmerking", QStringLiteral("Dorvane FOOD")},
        {"gepost", Gebruikersnaam()},
    };
    QString adres = Toevoeg_URL + u'?';
    bool eerste = true;
    for (const auto& [sleutel, waarde] : delen) {
        if (!eerste) adres += u'&';
        eerste = false;
        adres += QString::fromLatin1(sleutel) + u'=' + QString::fromLatin1(Query_Waarde(waarde));
    }
    return QUrl(adres, QUrl::StrictMode);
}

void DV_add_voedingsmiddel::cmd_opslaan_Click()
{
    // One submission at a time: a second Add while a reply is awaited would
    // cancel the first request and lose its reply.
    if (verzendt_) return;
    const TaalSectie& t = Taal_Add_Voedingsmiddel;
    QPointer<DV_add_voedingsmiddel> zelf(this);
    Vang(QStringLiteral("#F1-2"), [&] {
        Controleer_Invoer();
        if (Invoer_Goed == 0) return;
        const QStringList velden = Record_Velden();
        const QString record = velden.join(Veld_Einde) + Veld_Einde;

        // A value beyond single precision is refused with the report before
        // anything is stored.
        for (const QLineEdit* box : txt_d) Naar_Enkel(Lees_Getal(box->text()));
        const float natrium = Naar_Enkel(Lees_Getal(txt_d[6]->text()));
        if (natrium > 0.5f) {
            const QString vraag = t[34] + CRLF + CRLF + t[35] + u' ' + Algemeen(natrium) + CRLF + t[36] + CRLF +
                                  CRLF + t[37];
            if (platform::Melding(vraag, platform::Knoppen::JaNee, platform::Icoon::Vraag, t[38]) ==
                platform::Antwoord::Nee)
                return;
        }

        const QString sleutel = velden[0] + Veld_Einde;
        for (const QString& regel : std::as_const(DV_data.Custom_list)) {
            if (regel.startsWith(sleutel)) {
                platform::Melding(t[39] + CRLF + t[40], platform::Knoppen::Ok, platform::Icoon::Kritiek);
                return;
            }
        }

        // The item is stored before anything is said or sent: a failed write
        // (reported by the writer, the list back as its file holds it) ends
        // the Add with the dialog as the user filled it.
        const QString pad = Gebruikers_Map + Gebruiker + QStringLiteral("/Databases/Custom.dat");
        DV_data.Custom_list.append(record);
        const bool bewaard = Bewaar_Custom_List(pad);
        if (!zelf || !bewaard) return;
        if (Settings[SettingsLid::Internet_Toevoegen] == u"1") {
            const QUrl adres = Toevoeg_Adres();
            verzendt_ = true;
            bool afgebroken = false;
            {
                platform::Zandloper zandloper;
                Inet1->zetTimeout(Wachttijd_Ms());
                Inet1->zetTermijn(Wachttijd_Ms());
                Inet1->Execute(adres);
                if (Inet1->StillExecuting()) {
                    QEventLoop lus;
                    connect(Inet1, &platform::HttpClient::beeindigd, &lus, &QEventLoop::quit);
                    connect(this, &DV_add_voedingsmiddel::ontladen, &lus, &QEventLoop::quit);
                    connect(this, &QObject::destroyed, &lus, &QEventLoop::quit);
                    connect(qApp, &QCoreApplication::aboutToQuit, &lus, &QEventLoop::quit);
                    lus.exec();
                }
                // The dialog closed, or the program ends: the request goes,
                // and nothing of it is shown or counted.
                afgebroken = !zelf || !isVisible() || Inet1->StillExecuting();
                if (zelf) {
                    Inet1->Cancel();
                    verzendt_ = false;
                }
            }
            if (afgebroken) {
                // The item is stored: the own list shows it when the dialog
                // was closed; a program that ends shows nothing more.
                if (zelf) {
                    Selectie_Eigen = velden[0];
                    if (Open_Lijsten == 1)
                        if (LijstenVenster* lijsten = vensters().lijsten_geladen())
                            lijsten->Populate_Food_List_Custom();
                }
                return;
            }
        } else {
            platform::Melding(t[41], platform::Knoppen::Ok, platform::Icoon::Informatie);
            if (!zelf) return;
        }

        Selectie_Eigen = velden[0];
        if (Open_Lijsten == 1)
            if (LijstenVenster* lijsten = vensters().lijsten_geladen()) lijsten->Populate_Food_List_Custom();
        if (!zelf) return;
        txt_dNaam->clear();
        combo_dEenheid->setEditText(QString());
        Opening_Teksten();
        Bereken_Waarden();
    });
}

void DV_add_voedingsmiddel::Inet1_StateChanged(platform::HttpStaat staat)
{
    const TaalSectie& t = Taal_Add_Voedingsmiddel;
    switch (staat) {
    case platform::HttpStaat::Fout:
        platform::Melding(t[57] + CRLF + t[58], platform::Knoppen::Ok, platform::Icoon::Kritiek,
                          QStringLiteral("Error #504"));
        break;
    case platform::HttpStaat::Antwoord_Compleet: {
        QString antwoord;
        for (QString stuk = Inet1->GetChunk(24); !stuk.isEmpty(); stuk = Inet1->GetChunk(24)) antwoord += stuk;
        if (!antwoord.startsWith(u"OK")) break;
        platform::Melding(t[53] + CRLF + CRLF + t[54] + CRLF + t[55] + CRLF + CRLF + t[56], platform::Knoppen::Ok,
                          platform::Icoon::Informatie);
        Wijzig_Settings([] {
            QString& teller = Settings[SettingsLid::Toevoegingen];
            teller = Geheel(Lees_Cijfers(teller) + 1);
        });
        break;
    }
    default:
        break;
    }
}

} // namespace dv
