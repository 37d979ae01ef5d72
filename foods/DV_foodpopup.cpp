#include "DV_foodpopup.h"

#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Eenheden.h"
#include "core/Fout.h"
#include "core/Gebruikersbestanden.h"
#include "core/Getallen.h"
#include "core/Omgeving.h"
#include "core/Settings.h"
#include "core/Variabelen.h"
#include "platform/Meldingen.h"
#include "platform/ui/Opbouw.h"
#include "platform/ui/Typlimiet.h"
#include "shell/Plaatjes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>

#include <cmath>
#include <functional>

namespace dv {

namespace {

using platform::Icoon;
using platform::Knoppen;
using platform::Maak;
using platform::Plaats;

const QString CRLF = QStringLiteral("\r\n");
const QString Half = QStringLiteral("\u00BD");
const QString Driekwart = QStringLiteral("\u00BE");

// The rows of the two value frames: box per unit, box per 100 grams, format,
// label numbers, unit label numbers, legend colour.
struct Rij {
    int bvar;
    int ovar; // -1: the group list
    const char* formaat;
    int label, label100, eenheid, eenheid100;
    QColor kleur;
};
const std::array<Rij, 8> Rijen{{
    {3, 0, "#####", 4, 12, 21, 28, QColor(40, 80, 220)},
    {4, 1, "#####", 5, 13, 22, 29, QColor(40, 80, 220)},
    {5, 2, "##0.00", 6, 14, 23, 30, QColor(236, 94, 8)},
    {6, 3, "##0.00", 7, 15, 24, 31, QColor(215, 31, 1)},
    {7, 4, "#0.000", 8, 16, 25, 32, QColor(65, 234, 6)},
    {8, 5, "##0.00", 9, 17, 26, 33, QColor(226, 234, 186)},
    {9, 6, "##0.00", 10, 18, 27, 34, QColor(237, 239, 39)},
    {10, -1, "", 11, 19, 0, 0, QColor()},
}};

// The bars: nutrient box per unit, colour, tooltip label item, share format.
struct Bar {
    int bvar;
    QColor kleur;
    int label;
    const char* formaat;
};
const std::array<Bar, 5> Bars{{
    {5, QColor(236, 94, 8), 68, "####0.00"},
    {6, QColor(215, 31, 1), 69, "####0.00"},
    {7, QColor(65, 234, 6), 70, "####0.000"},
    {8, QColor(226, 234, 186), 71, "####0.00"},
    {9, QColor(237, 239, 39), 72, "####0.00"},
}};

constexpr int Bar_Max = 700;   // twips, a bar that is the whole total
constexpr int Topbar_Top = 1650;

// A number text in single precision ("," read as "."); beyond the range of a
// single it throws "Overflow".
float Getal(const QString& tekst) { return Naar_Enkel(Lees_Getal(tekst)); }

// Runs `actie` after a key release in the weight box `box` when the key
// changed the box's text. A release without a press there (the Tab that
// brought the focus in) or an arrow key leaves the weight as it is, instead
// of turning ounces into grams and back, which rounds. A change that comes
// without a key (a paste by the mouse, a drop, an input method's text) runs
// it at once.
class Toetslos final : public QObject {
public:
    Toetslos(QLineEdit* box, std::function<void()> actie) : QObject(box), box_(box), actie_(std::move(actie))
    {
        box->installEventFilter(this);
        connect(box, &QLineEdit::textEdited, this, [this] {
            if (!gedrukt_) actie_();
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            gedrukt_ = false; // a press that moved the focus away
        } else if (event->type() == QEvent::KeyPress && !gedrukt_) {
            gedrukt_ = true;
            voor_ = box_->text();
        } else if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
            const bool veranderd = gedrukt_ && voor_ != box_->text();
            gedrukt_ = false;
            if (veranderd) actie_();
        }
        return false;
    }

private:
    QLineEdit* box_;
    std::function<void()> actie_;
    bool gedrukt_ = false;
    QString voor_;
};

void Kleur(QWidget* w, const QColor& kleur)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, kleur);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// Flat on the button-face colour, read-only (view), or with a border on the
// window colour (edit).
void Zet_Vlak(QLineEdit* box, bool vlak)
{
    box->setFrame(!vlak);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, vlak ? box->palette().color(QPalette::Button) : QColor(Qt::white));
    box->setPalette(pal);
}

// `voor`, the unit text and `na` as one caption. When `past` says the caption
// does not fit its control, the unit text (which a standard database may make
// long) is shortened with an ellipsis as far as needed, and no further.
QString Met_Eenheid(const QString& voor, const QString& eenheid, const QString& na, const QFont& letter,
                    const std::function<bool(const QString&)>& past)
{
    if (past(voor + eenheid + na)) return voor + eenheid + na;
    const QFontMetrics fm(letter);
    int past_wel = 0;
    int past_niet = fm.horizontalAdvance(eenheid);
    while (past_niet - past_wel > 1) {
        const int midden = (past_wel + past_niet) / 2;
        (past(voor + fm.elidedText(eenheid, Qt::ElideRight, midden) + na) ? past_wel : past_niet) = midden;
    }
    return voor + fm.elidedText(eenheid, Qt::ElideRight, past_wel) + na;
}

// Whether `titel` fits on the frame `kader`, measured by the style as it
// draws the title.
bool Titel_Past(const QGroupBox* kader, const QString& titel)
{
    QStyleOptionGroupBox opt;
    opt.initFrom(kader);
    opt.text = titel;
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = kader->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect rect = kader->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, kader);
    return rect.right() <= kader->rect().right();
}

} // namespace

DV_foodpopup::DV_foodpopup() : Dialoogvenster(VensterId::Foodpopup, &Open_Foodpopup, "DV_foodpopup", nullptr)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto label = [this](QWidget* ouder, int n) {
        txt[static_cast<std::size_t>(n)] = Maak<QLabel>(ouder, QStringLiteral("txt_%1").arg(n));
        return txt[static_cast<std::size_t>(n)];
    };
    auto box = [](QWidget* ouder, const QString& naam) {
        auto* b = Maak<platform::Invoerregel>(ouder, naam);
        return b;
    };
    QFont vet = font();
    vet.setBold(true);

    // Description.
    Frame_1 = Maak<QGroupBox>(this, QStringLiteral("Frame_1"));
    Plaats(Frame_1, 120, 120, 6600, 1900);
    for (int i = 0; i < 3; ++i) bVar[static_cast<std::size_t>(i)] = box(Frame_1, QStringLiteral("bVar(%1)").arg(i));
    Plaats(label(Frame_1, 1), 240, 340, 1400, 240);
    Plaats(bVar[0], 1680, 300, 4680, 300);
    Plaats(label(Frame_1, 2), 240, 730, 1400, 240);
    // The unit box as wide as the name box: the units of the standard
    // databases run to some 80 characters.
    Plaats(bVar[1], 1680, 690, 4680, 300);
    Plaats(label(Frame_1, 3), 240, 1100, 1400, 240);
    txt_gram = box(Frame_1, QStringLiteral("txt_gram"));
    txt_oz = box(Frame_1, QStringLiteral("txt_oz"));
    label(Frame_1, 20);
    label(Frame_1, 35);
    Plaats(txt_gram, 1680, 1080, 700, 300);
    Plaats(txt[20], 2460, 1100, 900, 240);
    Plaats(txt_oz, 1680, 1460, 700, 300);
    Plaats(txt[35], 2460, 1470, 900, 240);
    bVar[2]->hide();
    txt_item = box(Frame_1, QStringLiteral("txt_item"));
    txt_item->hide();
    for (QLineEdit* b : {bVar[0], bVar[1], txt_gram, txt_oz}) b->setFont(vet);
    for (QLineEdit* b : {txt_gram, txt_oz}) b->setAlignment(Qt::AlignRight);
    platform::Zet_Typlimiet(bVar[0], 45);
    platform::Zet_Typlimiet(bVar[1], 14);
    platform::Zet_Invoer(txt_gram, platform::Invoersoort::Cijfers, 4);
    platform::Zet_Invoer(txt_oz, platform::Invoersoort::Decimaal, 4);
    new Toetslos(txt_gram, [this] { Vang(QStringLiteral("#F6-5"), [this] { txt_gram_KeyUp(); }); });
    new Toetslos(txt_oz, [this] { Vang(QStringLiteral("#F6-6"), [this] { txt_oz_KeyUp(); }); });

    chk_favo = Maak<QCheckBox>(this, QStringLiteral("chk_favo"));
    Plaats(chk_favo, 5940, 60, 260, 240);
    Favo = Maak<QLabel>(this, QStringLiteral("Favo"));
    Favo->setPixmap(Teken_Plaatje(Plaatje::Favoriet, 16));
    Plaats(Favo, 6220, 60, 260, 240);

    // The values per unit and per 100 grams.
    TabStrip = Maak<QTabBar>(this, QStringLiteral("TabStrip"));
    TabStrip->addTab(QString());
    TabStrip->addTab(QString());
    TabStrip->setExpanding(false);
    Plaats(TabStrip, 120, 2140, 6600, 360);
    Frame_a = Maak<QGroupBox>(this, QStringLiteral("Frame_a"));
    Frame_b = Maak<QGroupBox>(this, QStringLiteral("Frame_b"));
    Plaats(Frame_a, 120, 2500, 6600, 2150);
    Plaats(Frame_b, 120, 2900, 6600, 2150);
    for (int r = 0; r < 8; ++r) {
        const Rij& rij = Rijen[static_cast<std::size_t>(r)];
        const int links = r < 4 ? 0 : 3300;
        const int top = 360 + (r % 4) * 420;
        for (QGroupBox* kader : {Frame_a, Frame_b}) {
            const bool a = kader == Frame_a;
            if (rij.kleur.isValid()) {
                auto* vak = Maak<QWidget>(kader, QStringLiteral("Bar_kleur(%1)").arg(a ? r : r + 7));
                Kleur(vak, rij.kleur);
                Plaats(vak, links + 120, top + 75, 150, 150);
            }
            Plaats(label(kader, a ? rij.label : rij.label100), links + 330, top + 30, 1300, 240);
            QWidget* waarde;
            if (a) {
                waarde = bVar[static_cast<std::size_t>(rij.bvar)] = box(kader, QStringLiteral("bVar(%1)").arg(rij.bvar));
            } else if (rij.ovar >= 0) {
                auto* o = box(kader, QStringLiteral("oVar(%1)").arg(rij.ovar));
                platform::Zet_Invoer(o, platform::Invoersoort::Decimaal, 6);
                waarde = oVar[static_cast<std::size_t>(rij.ovar)] = o;
            } else {
                oVar_groep = Maak<QComboBox>(kader, QStringLiteral("oVar_groep"));
                platform::Zet_Geen_Typen(oVar_groep);
                waarde = oVar_groep;
            }
            Plaats(waarde, links + 1650, top, 900, 300);
            waarde->setFocusPolicy(Qt::ClickFocus);
            if (auto* b = qobject_cast<QLineEdit*>(waarde)) b->setAlignment(Qt::AlignRight);
            if (rij.eenheid) Plaats(label(kader, a ? rij.eenheid : rij.eenheid100), links + 2600, top + 30, 650, 240);
        }
    }
    platform::Zet_Typlimiet(bVar[10], 1);
    // The boxes of the weight and of the values show their numbers whole.
    getalvakken_ = {txt_gram, txt_oz};
    for (int i = 3; i <= 10; ++i) getalvakken_.push_back(bVar[static_cast<std::size_t>(i)]);
    for (QLineEdit* o : oVar) getalvakken_.push_back(o);
    for (QLineEdit* b : getalvakken_) platform::Houd_Passend(b);

    // Remarks.
    Frame_2 = Maak<QGroupBox>(this, QStringLiteral("Frame_2"));
    Plaats(Frame_2, 120, 4750, 3500, 1900);
    auto* opmerking = Maak<platform::Tekstvlak>(Frame_2, QStringLiteral("bVar(11)"));
    opmerking->Zet_Limiet(150);
    bVar11 = opmerking;
    Plaats(bVar11, 120, 300, 3260, 1480);
    bVar11->setFrameShape(QFrame::NoFrame);
    bVar11->setTabChangesFocus(true);
    bVar11->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bVar11->setFocusPolicy(Qt::ClickFocus);

    // Composition.
    Frame_3 = Maak<QGroupBox>(this, QStringLiteral("Frame_3"));
    Plaats(Frame_3, 3740, 4750, 2980, 1900);
    topbar = Maak<QWidget>(Frame_3, QStringLiteral("topbar"));
    Kleur(topbar, Qt::black);
    Plaats(topbar, 240, Topbar_Top, 2500, 30);
    for (int i = 0; i < 5; ++i) {
        pBar[static_cast<std::size_t>(i)] = Maak<QWidget>(Frame_3, QStringLiteral("pBar(%1)").arg(i));
        Plaats(pBar[static_cast<std::size_t>(i)], 420 + i * 440, Topbar_Top, 220, 0);
    }

    // Buttons.
    cmd_annuleer = Maak<QPushButton>(this, QStringLiteral("cmd_annuleer"));
    cmd_bewerk = Maak<QPushButton>(this, QStringLiteral("cmd_bewerk"));
    cmd_opslaan = Maak<QPushButton>(this, QStringLiteral("cmd_opslaan"));
    Plaats(cmd_annuleer, 120, 6800, 1800, 375);
    Plaats(cmd_bewerk, 2040, 6800, 2760, 375);
    Plaats(cmd_opslaan, 4920, 6800, 1800, 375);

    connect(cmd_annuleer, &QPushButton::clicked, this, [this] { reject(); });
    connect(TabStrip, &QTabBar::currentChanged, this, [this] { TabStrip_Click(); });
    // Ctrl+Tab and Ctrl+PageDown, Ctrl+Shift+Tab and Ctrl+PageUp turn the
    // pages from wherever the focus stands, as a click on the tab does (not
    // while editing, when the strip is disabled). No control of either page
    // is a Tab stop, so the focus stays where it is.
    platform::Zet_Bladertoetsen(TabStrip, {});
    connect(cmd_bewerk, &QPushButton::clicked, this, [this] {
        Vang(QStringLiteral("#F6-1"), [this] { cmd_bewerk_Click(); });
    });
    connect(cmd_opslaan, &QPushButton::clicked, this, [this] {
        Vang(QStringLiteral("#F6-3"), [this] { cmd_opslaan_Click(); });
    });
}

void DV_foodpopup::ShowItem(const QString& regel, const QString& bron)
{
    Foodpopup_Regel = regel;
    Foodpopup_Bron = bron;
    vensters().toon(VensterId::Foodpopup, Toon::Modaal);
}

void DV_foodpopup::Form_Load()
{
    Set_Vensterindeling();
    Set_Taal();
    for (const char* code : {"0", "1", "2", "3", "4"}) oVar_groep->addItem(QString::fromLatin1(code));
    Bewerk_Modus = 0;
    TabStrip->setCurrentIndex(0);
    Frame_a->show();
    Frame_b->hide();
    // The designed look: the values read-only and flat, the group list
    // locked; the name, the unit and the remarks can be typed into.
    for (QLineEdit* o : oVar) {
        o->setReadOnly(true);
        Zet_Vlak(o, true);
    }
    for (int i = 3; i <= 10; ++i) {
        bVar[static_cast<std::size_t>(i)]->setReadOnly(true);
        Zet_Vlak(bVar[static_cast<std::size_t>(i)], true);
        bVar[static_cast<std::size_t>(i)]->setFocusPolicy(Qt::NoFocus);
    }
    QPalette pal = bVar11->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    bVar11->setPalette(pal);
    oVar_groep->setEnabled(false);
    // The item handed over for this window.
    const QString regel = Foodpopup_Regel;
    const QString bron = Foodpopup_Bron;
    gevuld_ = Vang(QStringLiteral("#F6-0"), [&] { Vul_Item(regel, bron); });
}

int DV_foodpopup::exec()
{
    if (!gevuld_) {
        // The item could not be shown: the window is unloaded unseen.
        done(Rejected);
        return Rejected;
    }
    return Dialoogvenster::exec();
}

void DV_foodpopup::Set_Vensterindeling()
{
    // The design's outer size counts the title bar and the borders; the
    // inside keeps the same margin around the frames and below the buttons.
    setFixedSize(platform::naarPixels(120 + 6600 + 120), platform::naarPixels(6800 + 375 + 120));
    Frame_b->move(Frame_a->pos());
    for (std::size_t i = 0; i < Bars.size(); ++i) Kleur(pBar[i], Bars[i].kleur);
    const QString eenheid = Settings[SettingsLid::Gewichtseenheid];
    if (eenheid != u"0" && eenheid != u"1") return;
    const bool oz = eenheid == u"1";
    QLineEdit* eerste = oz ? txt_oz : txt_gram;
    QLineEdit* tweede = oz ? txt_gram : txt_oz;
    QLabel* eersteLabel = oz ? txt[35] : txt[20];
    QLabel* tweedeLabel = oz ? txt[20] : txt[35];
    Plaats(eerste, 1680, 1080, 700, 300);
    Plaats(eersteLabel, 2460, 1100, 900, 240);
    Plaats(tweede, 1680, 1460, 700, 300);
    Plaats(tweedeLabel, 2460, 1470, 900, 240);
    Zet_Vlak(eerste, false);
    Zet_Vlak(tweede, true);
}

void DV_foodpopup::Set_Taal()
{
    setWindowTitle(Taal_Foodpopup[0]);
    Frame_1->setTitle(Taal_Foodpopup[1]);
    Frame_2->setTitle(Taal_Foodpopup[2]);
    Frame_3->setTitle(Taal_Foodpopup[3]);
    cmd_annuleer->setText(Taal_Foodpopup[4]);
    platform::Zet_Tip(cmd_annuleer, Taal_Foodpopup[5]);
    cmd_bewerk->setText(Taal_Foodpopup[6]);
    platform::Zet_Tip(cmd_bewerk, Taal_Foodpopup[7]);
    cmd_opslaan->setText(Taal_Foodpopup[8]);
    platform::Zet_Tip(cmd_opslaan, Taal_Foodpopup[9]);
    platform::Zet_Tip(chk_favo, Taal_Foodpopup[12]);
    platform::Zet_Tip(Favo, Taal_Foodpopup[13]);
    for (int n = 1; n <= 34; ++n)
        if (QLabel* l = txt[static_cast<std::size_t>(n)]) l->setText(Taal_Foodpopup[n + 13]);
    txt[35]->setText(Taal_Foodpopup[90]);
}

QString DV_foodpopup::Tekst(int i) const
{
    return i == 11 ? bVar11->toPlainText() : bVar[static_cast<std::size_t>(i)]->text();
}

void DV_foodpopup::Zet(int i, const QString& tekst)
{
    if (i == 11) bVar11->setPlainText(tekst);
    else bVar[static_cast<std::size_t>(i)]->setText(tekst);
}

QString DV_foodpopup::Eenheidtekst() const { return bVar[1]->text(); }

void DV_foodpopup::Getallen_Passend()
{
    // A frame takes room from the text: each number is fitted again.
    for (QLineEdit* b : getalvakken_) platform::Zet_Passend(b);
}

bool DV_foodpopup::Vul_Item(const QString& regel, const QString& bron)
{
    Bron = bron;
    // The fields: the text behind the last "½" is no field.
    DV_data.temp_filter.clear();
    qsizetype begin = 0;
    for (qsizetype eind; (eind = regel.indexOf(Half, begin)) >= 0; begin = eind + 1)
        DV_data.temp_filter.append(regel.mid(begin, eind - begin));
    const QStringList& veld = DV_data.temp_filter;

    Zet(0, veld.value(0));
    Zet(1, veld.value(1));
    Zet(2, veld.value(2));
    Zet(3, Formatteer(Getal(veld.value(3)), u"#####"));
    Zet(4, Formatteer(Getal(veld.value(4)), u"#####"));
    Zet(8, Formatteer(Getal(veld.value(5)), u"##0.00"));
    Zet(5, Formatteer(Getal(veld.value(6)), u"##0.00"));
    Zet(6, Formatteer(Getal(veld.value(7)), u"##0.00"));
    Zet(9, Formatteer(Getal(veld.value(8)), u"##0.00"));
    Zet(7, Formatteer(Getal(veld.value(9)), u"#0.000"));
    Zet(10, veld.value(10));
    Zet(11, veld.value(11));
    for (int i = 0; i <= 10; ++i)
        if (Tekst(i).isEmpty()) Zet(i, QStringLiteral("0"));
    // A name or unit longer than its box shows its beginning.
    bVar[0]->setCursorPosition(0);
    bVar[1]->setCursorPosition(0);

    txt_gram->setText(Tekst(2));
    txt_oz->setText(Gram_Naar_Oz(Tekst(2)));
    txt_item->setText(regel);

    Was_Favoriet = 0;
    for (const QString& favoriet : DV_data.Favorites_list) {
        if (favoriet == regel) {
            chk_favo->setChecked(true);
            Was_Favoriet = 1;
        }
    }

    TabStrip->setTabText(1, Taal_Foodpopup[50]);
    TabStrip->setTabToolTip(1, platform::Platte_Tip(Taal_Foodpopup[51]));
    Zet_Tab_Per_Eenheid();
    TabStrip->setTabToolTip(0, platform::Platte_Tip(Taal_Foodpopup[49] + u' ' + Eenheidtekst()));

    Vang(QStringLiteral("#F6-7"), [this] { Bereken_Per_100_Gram(); });
    cmd_bewerk->setEnabled(false);
    return true;
}

void DV_foodpopup::Bereken_Per_100_Gram()
{
    Check_Decimaal_Gewijzigd();
    const float gewicht = Getal(Tekst(2));
    std::array<float, 7> waarde{};
    for (std::size_t r = 0; r < 7; ++r) waarde[r] = Getal(Tekst(Rijen[r].bvar));
    if (gewicht == 0) return;
    // Everything is worked out before a box changes, so that a value beyond
    // single precision leaves the window as it was.
    std::array<QString, 7> per100;
    for (std::size_t r = 0; r < 7; ++r) {
        const float v = waarde[r] / gewicht * 100.0f;
        per100[r] = Formatteer(Naar_Enkel(v), QString::fromLatin1(Rijen[r].formaat));
    }
    for (std::size_t r = 0; r < 7; ++r) oVar[static_cast<std::size_t>(Rijen[r].ovar)]->setText(per100[r]);
    oVar_groep->setCurrentText(Tekst(10));
    Zet_Kaders();
    Vang(QStringLiteral("#F6-4"), [this] { Teken_Samenstelling(); });
}

void DV_foodpopup::Zet_Kaders()
{
    const QString eenheid = Settings[SettingsLid::Gewichtseenheid];
    const QString begin = Taal_Foodpopup[49] + u' ';
    QString eind = u' ' + Taal_Foodpopup[54] + u' ';
    if (eenheid == u"0") eind += Tekst(2) + u' ' + Taal_Foodpopup[55] + u':';
    else if (eenheid == u"1") eind += Gram_Naar_Oz(Tekst(2)) + u' ' + Taal_Foodpopup[90] + u':';
    else return;
    // A long unit is shortened on the frame; its tooltip then holds the
    // whole caption.
    const QString titel = Met_Eenheid(begin, Eenheidtekst(), eind, Frame_a->font(),
                                      [this](const QString& t) { return Titel_Past(Frame_a, t); });
    Frame_a->setTitle(titel);
    platform::Zet_Tip(Frame_a, titel == begin + Eenheidtekst() + eind ? QString() : begin + Eenheidtekst() + eind);
    Frame_b->setTitle(Taal_Foodpopup[56]);
}

void DV_foodpopup::Zet_Tab_Per_Eenheid()
{
    // A long unit is shortened so that both tabs stay in sight; the tab's
    // tooltip names the whole unit.
    TabStrip->setTabText(0, Met_Eenheid(Taal_Foodpopup[48] + u' ', Eenheidtekst(), QString(), TabStrip->font(),
                                        [this](const QString& t) {
                                            TabStrip->setTabText(0, t);
                                            return TabStrip->sizeHint().width() <= TabStrip->width();
                                        }));
}

void DV_foodpopup::Teken_Samenstelling()
{
    Check_Decimaal_Gewijzigd();
    std::array<float, 5> waarde{};
    for (std::size_t i = 0; i < Bars.size(); ++i) waarde[i] = Getal(Tekst(Bars[i].bvar));
    float totaal = Naar_Enkel(double(waarde[0]) + waarde[1] + waarde[2] + waarde[3] + waarde[4]);
    if (totaal == 0) totaal = 1;
    for (std::size_t i = 0; i < Bars.size(); ++i) {
        const float hoogte = Naar_Enkel(waarde[i] / totaal * Bar_Max);
        const float aandeel = Naar_Enkel(waarde[i] * 100.0f / totaal);
        const QString tip = Taal_Foodpopup[Bars[i].label] + u' ' + Algemeen(waarde[i]) + QStringLiteral(" [") +
                            Formatteer(aandeel, QString::fromLatin1(Bars[i].formaat)) + QStringLiteral("%]");
        const int twips = static_cast<int>(std::lround(hoogte));
        barHoogte_[i] = twips;
        Plaats(pBar[i], 420 + static_cast<int>(i) * 440, Topbar_Top - twips, 220, twips);
        platform::Zet_Tip(pBar[i], tip);
    }
}

void DV_foodpopup::Bereken_Per_Eenheid()
{
    Check_Decimaal_Gewijzigd();
    Controleer_Velden();
    if (Velden_Goed == 0) return;
    const float factor = Naar_Enkel(Getal(Tekst(2)) / 100.0f);
    std::array<QString, 7> perEenheid;
    for (std::size_t r = 0; r < 7; ++r) {
        const float v = Naar_Enkel(double(factor) * Getal(oVar[static_cast<std::size_t>(Rijen[r].ovar)]->text()));
        perEenheid[r] = Formatteer(v, QString::fromLatin1(Rijen[r].formaat));
    }
    for (std::size_t r = 0; r < 7; ++r) Zet(Rijen[r].bvar, perEenheid[r]);
    Zet(10, oVar_groep->currentText());
    Zet_Kaders();
}

namespace {

// The tests of a required box: not empty, no separator at either end, no
// doubled separator.
bool Onvolledig(const QString& t)
{
    return t.isEmpty() || t.startsWith(u',') || t.startsWith(u'.') || t.endsWith(u',') || t.endsWith(u'.') ||
           t.contains(QStringLiteral(",,")) || t.contains(QStringLiteral(".."));
}

void Kritiek(const QString& tekst) { platform::Melding(tekst, Knoppen::Ok, Icoon::Kritiek); }

void Melding_Onvolledig() { Kritiek(Taal_Foodpopup[76] + CRLF + Taal_Foodpopup[77]); }
void Melding_Gewicht() { Kritiek(Taal_Foodpopup[78] + CRLF + Taal_Foodpopup[79]); }
void Melding_Tekens() { Kritiek(Taal_Foodpopup[83] + CRLF + Taal_Foodpopup[84] + CRLF + Taal_Foodpopup[85]); }

} // namespace

bool DV_foodpopup::Controleer_Gewicht()
{
    if (Onvolledig(Tekst(2))) {
        Melding_Onvolledig();
        return false;
    }
    if (Tekst(2).contains(u',') || Tekst(2).contains(u'.')) {
        Melding_Gewicht();
        return false;
    }
    return true;
}

void DV_foodpopup::Controleer_Velden()
{
    Velden_Goed = 0;
    const bool goed = Vang(QStringLiteral("#F6-9"), [this] {
        for (int i = 0; i < 2; ++i) {
            if (Onvolledig(Tekst(i))) {
                Melding_Onvolledig();
                return;
            }
        }
        if (!Controleer_Gewicht()) return;
        for (QLineEdit* o : oVar) {
            if (Onvolledig(o->text())) {
                Kritiek(Taal_Foodpopup[80] + CRLF + Taal_Foodpopup[81] + CRLF + CRLF + Taal_Foodpopup[82]);
                return;
            }
        }
        QString samen;
        for (int i : {0, 1, 2, 3, 4, 8, 5, 6, 9, 7, 10, 11}) samen += Tekst(i) + u'-';
        if (samen.contains(Half) || samen.contains(Driekwart)) {
            Melding_Tekens();
            return;
        }
        if (samen.size() > 900) {
            Kritiek(Taal_Foodpopup[86] + CRLF + Taal_Foodpopup[87] + CRLF + Taal_Foodpopup[88]);
            return;
        }
        Velden_Goed = 1;
    });
    if (!goed) Velden_Goed = 0;
}

void DV_foodpopup::TabStrip_Click()
{
    const bool per100 = TabStrip->currentIndex() == 1;
    cmd_bewerk->setEnabled(per100);
    Frame_a->setVisible(!per100);
    Frame_b->setVisible(per100);
}

void DV_foodpopup::txt_gram_KeyUp()
{
    if (txt_gram->text().isEmpty()) {
        Zet(2, QString());
        txt_oz->clear();
        return;
    }
    Zet(2, txt_gram->text());
    txt_oz->setText(Gram_Naar_Oz(txt_gram->text()));
    Vang(QStringLiteral("#F6-8"), [this] { Bereken_Per_Eenheid(); });
}

void DV_foodpopup::txt_oz_KeyUp()
{
    if (txt_oz->text().isEmpty()) {
        Zet(2, QString());
        txt_gram->clear();
        return;
    }
    const QString gram = Oz_Naar_Gram(txt_oz->text());
    Zet(2, gram);
    txt_gram->setText(gram);
    Vang(QStringLiteral("#F6-8"), [this] { Bereken_Per_Eenheid(); });
}

void DV_foodpopup::Set_Bewerkmodus(int modus)
{
    Vang(QStringLiteral("#F6-2"), [&] {
        const bool bewerk = modus == 1;
        for (QLineEdit* o : oVar) {
            o->setReadOnly(!bewerk);
            Zet_Vlak(o, !bewerk);
            o->setFocusPolicy(bewerk ? Qt::StrongFocus : Qt::ClickFocus);
        }
        for (int i = 0; i <= 10; ++i) {
            // The boxes per unit stay read-only in both looks.
            QLineEdit* b = bVar[static_cast<std::size_t>(i)];
            const bool typbaar = bewerk && i <= 2;
            b->setReadOnly(!typbaar);
            Zet_Vlak(b, !typbaar);
        }
        bVar11->setReadOnly(!bewerk);
        QPalette pal = bVar11->palette();
        pal.setColor(QPalette::Base, bewerk ? QColor(Qt::white) : bVar11->palette().color(QPalette::Button));
        bVar11->setPalette(pal);
        bVar11->setFrameShape(bewerk ? QFrame::StyledPanel : QFrame::NoFrame);
        oVar_groep->setEnabled(bewerk);
        // While editing, Tab reaches the group list and the remarks too, so
        // that every part of the item can be changed from the keyboard; Tab
        // leaves the remarks again.
        for (QWidget* w : {static_cast<QWidget*>(oVar_groep), static_cast<QWidget*>(bVar11)})
            w->setFocusPolicy(bewerk ? Qt::StrongFocus : Qt::ClickFocus);
        TabStrip->setEnabled(!bewerk);
        Getallen_Passend();
    });
}

void DV_foodpopup::cmd_bewerk_Click()
{
    if (Bewerk_Modus == 0) {
        Bewerk_Modus = 1;
        cmd_opslaan->setEnabled(false);
        cmd_bewerk->setText(Taal_Foodpopup[59]);
        Set_Bewerkmodus(1);
        return;
    }
    Controleer_Velden();
    if (Velden_Goed == 0) return;
    if (!Vang(QStringLiteral("#F6-8"), [this] { Bereken_Per_Eenheid(); }) || Velden_Goed == 0) return;
    TabStrip_Click();
    Zet_Kaders();
    TabStrip->setTabText(1, Taal_Foodpopup[57]);
    Zet_Tab_Per_Eenheid();
    Bewerk_Modus = 0;
    cmd_opslaan->setEnabled(true);
    cmd_bewerk->setText(Taal_Foodpopup[58]);
    Vang(QStringLiteral("#F6-4"), [this] { Teken_Samenstelling(); });
    Set_Bewerkmodus(0);
    Vang(QStringLiteral("#F6-3"), [this] { cmd_opslaan_Click(); });
}

void DV_foodpopup::cmd_opslaan_Click()
{
    const QString naam = Tekst(0).trimmed();
    const QString eenheid = Tekst(1).trimmed();
    const QString opmerking = Tekst(11).trimmed();
    QString record = naam + Half + eenheid + Half;
    for (int i : {2, 3, 4, 8, 5, 6, 9, 7, 10}) record += Tekst(i) + Half;
    record += opmerking + Half;
    const QString sleutel = naam + Half;

    for (const QString& t : {naam, eenheid, opmerking}) {
        if (t.contains(Half) || t.contains(Driekwart)) {
            Melding_Tekens();
            return;
        }
    }
    // A weight of one unit that was emptied (or made unreadable) would store
    // an item without a weight: refused as the field checks refuse it.
    if (!Controleer_Gewicht()) return;

    const QString map = Gebruikers_Map + Gebruiker + QStringLiteral("/Databases/");
    if (record != txt_item->text()) {
        const float natrium = Getal(oVar[4]->text());
        if (natrium > 0.5f) {
            const QString tekst = Taal_Foodpopup[60] + CRLF + CRLF + Taal_Foodpopup[61] + u' ' + Algemeen(natrium) +
                                  CRLF + Taal_Foodpopup[62] + CRLF + CRLF + Taal_Foodpopup[63];
            if (platform::Melding(tekst, Knoppen::JaNee, Icoon::Vraag, Taal_Foodpopup[64]) != platform::Antwoord::Ja)
                return;
        }
        QStringList& eigen = DV_data.Custom_list;
        qsizetype gevonden = -1;
        for (qsizetype i = 0; i < eigen.size(); ++i)
            if (eigen[i].startsWith(sleutel)) gevonden = i;
        if (gevonden >= 0) eigen[gevonden] = record;
        else eigen.append(record);
        // A failed write has been reported and has put the list back as its
        // file holds it: nothing is said saved and the window stays open
        // with what the user typed.
        if (!Bewaar_Custom_List(map + QStringLiteral("Custom.dat"))) return;
        if (gevonden < 0 && (Bron == u"zoeken" || Bron == u"internet"))
            platform::Melding(Taal_Foodpopup[65] + u' ' + Tekst(0) + u' ' + Taal_Foodpopup[66], Knoppen::Ok,
                              Icoon::Informatie);
        if (LijstenVenster* lijsten = vensters().lijsten_geladen()) lijsten->Populate_Food_List_Custom();
    }

    QStringList& favo = DV_data.Favorites_list;
    const bool aan = chk_favo->isChecked();
    if (aan && Was_Favoriet == 0) {
        favo.append(record);
    } else if (aan) {
        for (QString& regel : favo)
            if (regel.startsWith(sleutel)) regel = record;
    } else if (Was_Favoriet == 1) {
        for (qsizetype i = favo.size() - 1; i >= 0; --i) {
            if (favo[i].startsWith(txt_item->text())) {
                favo.removeAt(i);
                break;
            }
        }
    }
    const bool bewaard = Bewaar_Favo_List(map + QStringLiteral("Favorites.dat"));
    if (LijstenVenster* lijsten = vensters().lijsten_geladen()) lijsten->Populate_Food_List_Favo();
    if (bewaard) accept();
}

} // namespace dv
