/*
 * Builds the scale tool window, which compares two foods dropped onto its two numbered boxes. A
 * drop goes through Pic_drop_OLEDragDrop, which checks the dropped record and splits it into the
 * box's per-unit fields (var_a); Bereken_Item then scales those values to 100 grams in the var_b
 * fields. The tab bar picks what shows: tab 0 the per-unit frames, tab 1 the per-100-grams frames
 * in the same place, tab 2 the help frame. Each caption label is stored with its text index in
 * bijschriften while the frames are built, so Set_Taal can fill them all from the language
 * section.
 */
#include "DV_tb_weegschaal.h"

#include "core/Declarations_language_vars.h"
#include "core/Eenheden.h"
#include "core/Fout.h"
#include "core/Getallen.h"
#include "core/Sleeptekst.h"
#include "core/Variabelen.h"
#include "platform/Meldingen.h"
#include "platform/ui/Lettertypen.h"
#include "platform/ui/Opbouw.h"
#include "platform/ui/Tekstdoel.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>

#include <map>

namespace dv {

namespace {

using platform::Maak;
using platform::Plaats;

// The field separator of a dropped record; Driekwart ends an item, and a second one inside the
// text means more than one item.
const QChar Half(0x00BD);
const QChar Driekwart(0x00BE);

// Record field of each per-unit field, by index.
constexpr std::array<int, 9> Recordveld = {2, 1, 3, 4, 6, 7, 9, 5, 8};
// Display pattern of each per-100-grams value, indexes 2 to 8.
const std::array<QString, 9> Patroon = {
    QString(), QString(), QStringLiteral("#####"), QStringLiteral("#####"), QStringLiteral("##0.00"),
    QStringLiteral("##0.00"), QStringLiteral("#0.000"), QStringLiteral("##0.00"), QStringLiteral("##0.00")};
// Caption text and its label array for the seven rows of a details frame.
constexpr std::array<std::pair<int, const char*>, 7> Rijbijschrift = {
    {{25, "lbl_3"}, {25, "lbl_3"}, {26, "lbl_4"}, {27, "lbl_5"}, {28, "lbl_6"}, {29, "lbl_7"}, {30, "lbl_8"}}};
// Bar colours of the rows (fixed pictures).
const std::array<QColor, 7> Balkkleur = {QColor(0xD0, 0x40, 0x40), QColor(0xE0, 0x80, 0x30), QColor(0xE0, 0xC0, 0x30),
                                         QColor(0x90, 0x60, 0x30), QColor(0x60, 0x90, 0xD0), QColor(0x40, 0xA0, 0x50),
                                         QColor(0x90, 0x50, 0xB0)};

// Positions inside the frames (twips).
constexpr int Kolom_Bijschrift = 75;
constexpr int Breedte_Bijschrift = 1140; // "Carbohydrates" whole
constexpr int Kolom_Veld = 1230;
constexpr int Breedte_Veld = 675;
constexpr int Kolom_Eenheid = 1920;
constexpr int Breedte_Eenheid = 450;
// The three columns follow each other: 75 + 1140 leaves a gap before 1230, and 1230 + 675 leaves a
// gap before 1920.
constexpr int Veldhoogte = 285;

// A drop box: a fixed picture of its number that takes dropped text.
class Sleepvak final : public platform::Tekstdoel<QFrame> {
public:
    // Numbers 1 and 2 are used; the number is both drawn on the box and passed back to the window
    // with each drop.
    Sleepvak(QWidget* ouder, DV_tb_weegschaal* venster, int nummer)
        : Tekstdoel(ouder), venster_(venster), nummer_(nummer)
    {
        setObjectName(QStringLiteral("Pic_drop_%1").arg(nummer));
        setFrameShape(QFrame::Panel);
        setFrameShadow(QFrame::Sunken);
        setAcceptDrops(true);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
    }

protected:
    // Draws the frame first, then the box number in bold 24-point type centred over its contents.
    void paintEvent(QPaintEvent* e) override
    {
        QFrame::paintEvent(e);
        QPainter schilder(this);
        QFont letter = platform::Besturingsletter(24);
        letter.setBold(true);
        schilder.setFont(letter);
        schilder.setPen(QColor(0x40, 0x60, 0xA0));
        schilder.drawText(contentsRect(), Qt::AlignCenter, QString::number(nummer_));
    }
    // Returns what the window returns, so a drop the window refuses or cannot read counts as not
    // taken.
    bool Tekst_Gedropt(const QString& tekst, bool vanBuiten) override
    {
        return venster_->Pic_drop_OLEDragDrop(nummer_, tekst, vanBuiten);
    }

private:
    DV_tb_weegschaal* venster_;
    int nummer_;
};

// A small coloured bar (fixed picture).
QFrame* Balk(QWidget* ouder, const QColor& kleur)
{
    auto* balk = Maak<QFrame>(ouder, QStringLiteral("Bar_kleur"));
    balk->setAutoFillBackground(true);
    QPalette p = balk->palette();
    p.setColor(QPalette::Window, kleur);
    balk->setPalette(p);
    balk->setFrameShape(QFrame::Box);
    return balk;
}

// A read-only box: the window fills its fields only from drops and its own calculation.
QLineEdit* Veld(QWidget* ouder, const QString& naam)
{
    auto* veld = Maak<QLineEdit>(ouder, naam);
    veld->setReadOnly(true);
    return veld;
}

// A box that shows its text in part, wider than the room inside its frame,
// names it whole as its tooltip; a box that shows it whole has none.
void Zet_Tip_Als_Afgesneden(QLineEdit* vak)
{
    // Sets up the frame option the way the line edit itself would, so the content rectangle
    // matches what is really drawn.
    QStyleOptionFrame opt;
    opt.initFrom(vak);
    opt.rect = vak->rect();
    opt.lineWidth = vak->hasFrame() ? vak->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, vak) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
    // The box keeps 2 pixels on either side of its text.
    const QRect ruimte =
        vak->style()->subElementRect(QStyle::SE_LineEditContents, &opt, vak).marginsRemoved(vak->textMargins());
    // Example: if the room is 80 pixels wide, text wider than 76 pixels counts as partly shown and
    // gets the tooltip.
    const bool deels = vak->fontMetrics().horizontalAdvance(vak->text()) > ruimte.width() - 4;
    platform::Zet_Tip(vak, deels ? vak->text() : QString());
}

// The next element's name of a control array: "lbl_9(3)".
QString Element(std::map<QString, int>& tellers, const char* array)
{
    // The counter starts at 0 and goes up after use, and tellers_ is shared by all frames, so
    // names run on in build order: the first lbl_9 of item 1's per-unit frame is "lbl_9(0)".
    const QString naam = QString::fromLatin1(array);
    return QStringLiteral("%1(%2)").arg(naam).arg(tellers[naam]++);
}

} // namespace

DV_tb_weegschaal::DV_tb_weegschaal()
    : Toolvenster({VensterId::Weegschaal, Scherm::Weegschaal, &Open_Weegschaal, 16, "DV_tb_weegschaal"})
{
    inhoud = new QWidget;
    inhoud->setObjectName(QStringLiteral("inhoud"));

    TabStrip = Maak<QTabBar>(inhoud, QStringLiteral("TabStrip"));
    // After the first addTab the current index is already 0, so the setCurrentIndex(0) further
    // down emits no signal.
    for (int i = 0; i < 3; ++i) TabStrip->addTab(QString());
    TabStrip->setExpanding(false);
    TabStrip->setDrawBase(false);
    Plaats(TabStrip, 60, 1140, 5415, 360);
    auto* rand = Maak<QFrame>(inhoud, QStringLiteral("TabStrip_rand"));
    rand->setFrameShape(QFrame::StyledPanel);
    Plaats(rand, 60, 1470, 5415, 3885);

    // Builds item 1 and then item 2; this order sets the numbers that Element gives to the caption
    // labels.
    for (int nummer = 1; nummer <= 2; ++nummer) Bouw_Item(inhoud, nummer);

    Frame_hulp = Maak<QGroupBox>(inhoud, QStringLiteral("Frame_hulp"));
    Plaats(Frame_hulp, 180, 1520, 5175, 3495);
    const char* hulpnamen[] = {"txt_1a", "txt_1b", "txt_1c", "txt_1d", "txt_1e"};
    for (int i = 0; i < 5; ++i) {
        txt_1[i] = Maak<QLabel>(Frame_hulp, QString::fromLatin1(hulpnamen[i]));
        txt_1[i]->setWordWrap(true);
        txt_1[i]->setTextFormat(Qt::PlainText);
        txt_1[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The five help texts take text indexes 18 to 22.
        bijschriften.emplace_back(txt_1[i], 18 + i);
    }
    Plaats(txt_1[0], 120, 300, 4935, 1080);
    Plaats(txt_1[1], 120, 1440, 4935, 300);
    // Three numbered steps 540 apart, from 1800 down to 2880; each step's text goes to the right
    // of its "1)", "2)" or "3)".
    for (int stap = 0; stap < 3; ++stap) {
        const int top = 1800 + stap * 540;
        auto* nummer = Maak<QLabel>(Frame_hulp, QStringLiteral("lbl_stap(%1)").arg(stap));
        nummer->setText(QStringLiteral("%1)").arg(stap + 1));
        Plaats(nummer, 120, top, 300, 480);
        nummer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Plaats(txt_1[2 + stap], 420, top, 4635, 480);
    }

    connect(TabStrip, &QTabBar::currentChanged, this, [this] { TabStrip_Click(); });
    TabStrip->setCurrentIndex(0);
    // Called directly because setting the index it already has emits no currentChanged; this hides
    // the per-100-grams frames and the help frame at start.
    TabStrip_Click();

    setWidget(inhoud);
    Set_Taal();
}

void DV_tb_weegschaal::Bouw_Item(QWidget* ouder, int nummer)
{
    Item& item = items[nummer - 1];
    // Item 1 sits on the left and item 2 on the right; the frames use their own columns (180 and
    // 2820).
    const int links = nummer == 1 ? 60 : 2880;
    item.Pic_drop = new Sleepvak(ouder, this, nummer);
    Plaats(item.Pic_drop, links, 60, 2535, 735);
    item.txt_Voedingsmiddel = Veld(ouder, QStringLiteral("txt_Voedingsmiddel_%1").arg(nummer));
    Plaats(item.txt_Voedingsmiddel, links, 780, 2535, 285);

    const int kolom = nummer == 1 ? 180 : 2820;
    const QString n = QString::number(nummer);
    // Builds in the order per-unit name frame, per-unit details frame, per-100-grams name frame,
    // per-100-grams details frame, which fixes the numbering of the caption labels.
    item.Frame_1_a = Naamframe(ouder, QStringLiteral("Frame_%1_1_a").arg(n), kolom, item, true);
    item.Frame_2_a = Detailsframe(ouder, QStringLiteral("Frame_%1_2_a").arg(n), kolom, item.var_a, nummer);
    item.Frame_1_b = Naamframe(ouder, QStringLiteral("Frame_%1_1_b").arg(n), kolom, item, false);
    item.Frame_2_b = Detailsframe(ouder, QStringLiteral("Frame_%1_2_b").arg(n), kolom, item.var_b, nummer);
}

QGroupBox* DV_tb_weegschaal::Naamframe(QWidget* ouder, const QString& naam, int left, Item& item, bool perEenheid)
{
    auto& tellers = tellers_;
    auto* frame = Maak<QGroupBox>(ouder, naam);
    Plaats(frame, left, 1520, 2535, 1215);
    // The item's number comes from its address in items, so item must be an element of that array.
    const int nummer = &item == &items[0] ? 1 : 2;
    const QString achter = perEenheid ? QStringLiteral("a") : QStringLiteral("b");
    auto& velden = perEenheid ? item.var_a : item.var_b;

    auto bijschrift = [&](const char* array, int index, int x, int y, int breedte) {
        auto* l = Maak<QLabel>(frame, Element(tellers, array));
        l->setTextFormat(Qt::PlainText);
        Plaats(l, x, y, breedte, Veldhoogte);
        bijschriften.emplace_back(l, index);
    };
    bijschrift("lbl_1", 23, Kolom_Bijschrift, 270, Breedte_Bijschrift);
    velden[0] = Veld(frame, QStringLiteral("var_%1%2(0)").arg(nummer).arg(achter));
    Plaats(velden[0], Kolom_Veld, 270, Breedte_Veld, Veldhoogte);
    bijschrift("lbl_9", 31, Kolom_Eenheid, 270, Breedte_Eenheid);

    QLabel*& oz = perEenheid ? item.lbl_oz_a : item.lbl_oz_b;
    oz = Maak<QLabel>(frame, QStringLiteral("lbl_oz%1%2").arg(nummer).arg(achter));
    oz->setTextFormat(Qt::PlainText);
    // The ounce label spans the field and unit columns of the row below the weight: 675 + 450 + 45
    // = 1170 twips, from 1230 to 2400.
    Plaats(oz, Kolom_Veld, 570, Breedte_Veld + Breedte_Eenheid + 45, 255);

    bijschrift("lbl_2", 24, Kolom_Bijschrift, 840, Breedte_Bijschrift);
    // Only the per-unit frame gets field 1; the per-100-grams frame has none, so code that walks
    // var_b skips index 1.
    if (perEenheid) {
        velden[1] = Veld(frame, QStringLiteral("var_%1a(1)").arg(nummer));
        Plaats(velden[1], Kolom_Veld, 840, 2535 - Kolom_Veld - 120, Veldhoogte);
    }
    return frame;
}

QGroupBox* DV_tb_weegschaal::Detailsframe(QWidget* ouder, const QString& naam, int left,
                                          std::array<QLineEdit*, 9>& velden, int nummer)
{
    auto& tellers = tellers_;
    auto* frame = Maak<QGroupBox>(ouder, naam);
    Plaats(frame, left, 2835, 2535, 2415);
    // Suffix "a" only when velden is the var_a of item nummer; any other array is named as "b".
    const QString achter = &velden == &items[nummer - 1].var_a ? QStringLiteral("a") : QStringLiteral("b");
    for (int rij = 0; rij < 7; ++rij) {
        // Rows 0 to 6 sit 300 twips apart, from 270 to 2070, inside the 2415-twip frame; they fill
        // field indexes 2 to 8.
        const int top = 270 + rij * 300;
        auto* l = Maak<QLabel>(frame, Element(tellers, Rijbijschrift[rij].second));
        l->setTextFormat(Qt::PlainText);
        Plaats(l, Kolom_Bijschrift, top, Breedte_Bijschrift, Veldhoogte);
        bijschriften.emplace_back(l, Rijbijschrift[rij].first);

        velden[2 + rij] = Veld(frame, QStringLiteral("var_%1%2(%3)").arg(nummer).arg(achter).arg(2 + rij));
        velden[2 + rij]->setAlignment(Qt::AlignRight);
        Plaats(velden[2 + rij], Kolom_Veld, top, Breedte_Veld, Veldhoogte);

        // Row 0 uses unit text 32, row 1 text 33, and the other rows the same text 31 as the
        // weight.
        const char* eenheid = rij == 0 ? "lbl_10" : rij == 1 ? "lbl_11" : "lbl_9";
        auto* e = Maak<QLabel>(frame, Element(tellers, eenheid));
        e->setTextFormat(Qt::PlainText);
        Plaats(e, Kolom_Eenheid, top, Breedte_Eenheid, Veldhoogte);
        bijschriften.emplace_back(e, rij == 0 ? 32 : rij == 1 ? 33 : 31);

        Plaats(Balk(frame, Balkkleur[rij]), 2385, top + 60, 90, 165);
    }
    return frame;
}

// Lays the frames out again before setting the texts.
void DV_tb_weegschaal::Form_Load()
{
    Interface_Draw();
    Set_Taal();
}

void DV_tb_weegschaal::resizeEvent(QResizeEvent* e)
{
    Toolvenster::resizeEvent(e);
    Interface_Draw();
}

// Puts each per-100-grams frame and the help frame exactly on top of the matching per-unit frame,
// so a tab change only swaps visibility.
void DV_tb_weegschaal::Interface_Draw()
{
    for (Item& item : items) {
        item.Frame_1_b->move(item.Frame_1_a->pos());
        item.Frame_2_b->move(item.Frame_2_a->pos());
    }
    Frame_hulp->move(items[0].Frame_1_a->pos());
}

// Indexes: 0 title, 1 and 2 drop-box tips, 3 to 5 tab tips, 6 to 8 tab texts, 9 to 16 frame
// titles, 17 help title; the caption labels take the indexes stored when they were built.
void DV_tb_weegschaal::Set_Taal()
{
    const TaalSectie& t = Taal_Weegschaal;
    setWindowTitle(t[0]);
    platform::Zet_Tip(items[0].Pic_drop, t[1]);
    platform::Zet_Tip(items[1].Pic_drop, t[2]);
    for (int i = 0; i < 3; ++i) {
        TabStrip->setTabToolTip(i, platform::Platte_Tip(t[3 + i]));
        TabStrip->setTabText(i, t[6 + i]);
    }
    items[0].Frame_1_a->setTitle(t[9]);
    items[1].Frame_1_a->setTitle(t[10]);
    items[0].Frame_2_a->setTitle(t[11]);
    items[1].Frame_2_a->setTitle(t[12]);
    items[0].Frame_1_b->setTitle(t[13]);
    items[1].Frame_1_b->setTitle(t[14]);
    items[0].Frame_2_b->setTitle(t[15]);
    items[1].Frame_2_b->setTitle(t[16]);
    Frame_hulp->setTitle(t[17]);
    for (const auto& [label, index] : bijschriften) label->setText(t[index]);
}

// Only one group of frames is visible at a time; any other index would hide all of them.
void DV_tb_weegschaal::TabStrip_Click()
{
    const int tab = TabStrip->currentIndex();
    for (Item& item : items) {
        item.Frame_1_a->setVisible(tab == 0);
        item.Frame_2_a->setVisible(tab == 0);
        item.Frame_1_b->setVisible(tab == 1);
        item.Frame_2_b->setVisible(tab == 1);
    }
    Frame_hulp->setVisible(tab == 2);
}

bool DV_tb_weegschaal::Pic_drop_OLEDragDrop(int box, const QString& tekst, bool vanBuiten)
{
    // Any other box number is refused, so items[box - 1] stays within the array.
    if (box != 1 && box != 2) return false;
    bool berekenen = false;
    // Errors in this drop are handled by Vang under the tag "#F16-0" for box 1 and "#F16-1" for
    // box 2.
    Vang(QStringLiteral("#F16-%1").arg(box - 1), [&] {
        const TaalSectie& t = Taal_Weegschaal;
        // One item per box.
        if (tekst.chopped(tekst.isEmpty() ? 0 : 1).contains(Driekwart)) {
            platform::Melding(t[34] + QStringLiteral("\r\n") + t[35], platform::Knoppen::Ok, platform::Icoon::Uitroep);
            return;
        }
        // The dragged text starting with "kill-" is refused with message texts 36 and 37.
        if (tekst.startsWith(QLatin1String("kill-"))) {
            platform::Melding(t[36] + QStringLiteral("\r\n") + t[37], platform::Knoppen::Ok, platform::Icoon::Uitroep);
            return;
        }
        // Only "add-" and "PMITEM-" records are read; the prefix is cut off and a trailing
        // Driekwart is removed before splitting.
        QString regel;
        if (tekst.startsWith(QLatin1String("add-"))) regel = tekst.mid(4);
        else if (tekst.startsWith(QLatin1String("PMITEM-"))) regel = tekst.mid(7);
        else return; // no kind of ours: the box keeps its item
        if (regel.endsWith(Driekwart)) regel.chop(1);
        // A record from another program is data only.
        if (vanBuiten && !Is_Geldige_Sleepregel(regel)) return;

        // The fields: each piece before a "½"; what follows the last one is
        // no field.
        QStringList temp_lst = regel.split(Half);
        // Example: "A½B½" splits into "A", "B" and "", and the empty last piece is dropped; text
        // with no ½ at all leaves no fields.
        temp_lst.removeLast();
        // Fields that are not in the record come out empty, so a short record clears the rest of
        // the boxes.
        auto veld = [&](int i) { return i < temp_lst.size() ? temp_lst[i] : QString(); };

        Item& item = items[box - 1];
        item.txt_Voedingsmiddel->setText(veld(0));
        item.txt_Voedingsmiddel->setCursorPosition(0);
        // Recordveld maps each box to its record field: weight (box 0) from field 2, unit (box 1)
        // from field 1.
        for (int i = 0; i < 9; ++i) {
            item.var_a[i]->setText(veld(Recordveld[i]));
            item.var_a[i]->setCursorPosition(0);
        }
        // A long name or unit shows its beginning, and whole as the tooltip.
        Zet_Tip_Als_Afgesneden(item.txt_Voedingsmiddel);
        Zet_Tip_Als_Afgesneden(item.var_a[1]);
        // Set only after every field is filled, so a refused or stopped drop neither recalculates
        // nor reports that it was taken.
        berekenen = true;
    });
    if (berekenen) Bereken_Item(box);
    return berekenen;
}

// Its Vang tag is "#F16-2" for box 1 and "#F16-3" for box 2, apart from the drop's own tags.
void DV_tb_weegschaal::Bereken_Item(int box)
{
    Vang(QStringLiteral("#F16-%1").arg(box + 1), [&] {
        Item& item = items[box - 1];
        const float gewicht = Naar_Enkel(Lees_Getal(item.var_a[0]->text()));
        // A zero weight cannot be divided by, so the per-100-grams frame keeps whatever it showed
        // before.
        if (gewicht == 0) return;
        std::array<float, 9> waarde{};
        for (int i = 2; i < 9; ++i) waarde[i] = Naar_Enkel(Lees_Getal(item.var_a[i]->text()));

        item.var_b[0]->setText(QStringLiteral("100"));
        for (int i = 2; i < 9; ++i) {
            // Example: weight 250 and value 10 give 10 / 250 × 100 = 4, shown with that row's
            // pattern, here "##0.00".
            const float per100 = waarde[i] / gewicht * 100.0f;
            item.var_b[i]->setText(Formatteer(per100, Patroon[i]));
        }
        const QString oz = Taal_Weegschaal[41];
        // The per-unit ounce label converts the item's own weight text; the per-100-grams label
        // always converts 100.
        item.lbl_oz_a->setText(u'(' + Gram_Naar_Oz(item.var_a[0]->text()) + u' ' + oz + u')');
        item.lbl_oz_b->setText(u'(' + Gram_Naar_Oz(QStringLiteral("100")) + u' ' + oz + u')');
    });
}

} // namespace dv
