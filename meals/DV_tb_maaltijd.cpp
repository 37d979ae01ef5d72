#include "DV_tb_maaltijd.h"

#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Eenheden.h"
#include "core/Fout.h"
#include "core/Gebruikersbestanden.h"
#include "core/Getallen.h"
#include "core/OpenDag.h"
#include "core/Sleeptekst.h"
#include "core/Totalen.h"
#include "core/Variabelen.h"
#include "platform/Meldingen.h"
#include "platform/Systeem.h"
#include "platform/ui/Focuslijst.h"
#include "platform/ui/Lijstkolommen.h"
#include "platform/ui/Opbouw.h"
#include "platform/ui/Typlimiet.h"
#include "platform/ui/Tekstdoel.h"
#include "shell/Plaatjes.h"

#include <QAction>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLayout>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <cmath>

namespace dv {

// What differs between the three meal windows.
struct Maaltijdgegevens {
    const char* naam;             // control name of the window
    VensterId id;
    Scherm scherm;                // entry of Scherm_Indeling
    int dagdeel;                  // meal number: drag source and move target
    QStringList DV_data_t::*lijst; // the meal list
    float* open;                  // window-open flag
    float* info;                  // info-panel flag kept while the window is closed
    QString* selectie;            // the name last worked with
    int sectie;                   // language section of texts, tooltips and messages
    int kop;                      // caption text of Taal_Core
    int dropMelding;              // first text of the drop's limit message
    int teVeel;                   // text of a drop of more records than a drag carries
    int geweigerd;                // text of a drop of records a meal cannot take
    int samenstellen;             // first text of the compose messages
    const char* code;             // error code prefix
};

namespace {

using platform::naarPixels;
using platform::naarTwips;

// Whole pixels that hold at least `twips`.
int Pixels_Omhoog(int twips) { return (twips + platform::Twips_Per_Pixel - 1) / platform::Twips_Per_Pixel; }

const Maaltijdgegevens Maaltijden[] = {
    {"DV_tb_vochtend", VensterId::Vochtend, Scherm::Vochtend, 1, &DV_data_t::L_ochtend, &Open_Vochtend,
     &Info_Ochtend, &Selectie_Ochtend, 18, 15, 23, 51, 52, 38, "#F15-"},
    {"DV_tb_vmiddag", VensterId::Vmiddag, Scherm::Vmiddag, 2, &DV_data_t::L_middag, &Open_Vmiddag, &Info_Middag,
     &Selectie_Middag, 17, 16, 23, 48, 49, 38, "#F14-"},
    {"DV_tb_vavond", VensterId::Vavond, Scherm::Vavond, 3, &DV_data_t::L_avond, &Open_Vavond, &Info_Avond,
     &Selectie_Avond, 16, 17, 47, 50, 51, 35, "#F14-"},
};

// Whether each window shows its compose panel; kept for the program run,
// also while the window is closed.
float Toon_Samenstellen[3] = {0, 0, 0};

const Maaltijdgegevens& Gegevens_Van(Maaltijd m) { return Maaltijden[static_cast<int>(m)]; }

const QString CRLF = QStringLiteral("\r\n");
const QChar Half(0x00BD);
const QChar Driekwart(0x00BE);

// Column of the list: the name that finds a row's lines again.
constexpr int Kolom_Aantal = 1;
constexpr int Kolom_Naam = 2;
constexpr int Kolom_Eenheid = 3;

Kindvenster::Gegevens Kindgegevens(Maaltijd m)
{
    const Maaltijdgegevens& g = Gegevens_Van(m);
    return {g.id, g.scherm, g.open, 10, g.naam};
}

// A minus, the picture of "a portion less".
QIcon Min_Icoon()
{
    QIcon icoon;
    for (int grootte : {16, 24, 32}) {
        QPixmap beeld(grootte, grootte);
        beeld.fill(Qt::transparent);
        QPainter p(&beeld);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(grootte / 16.0, grootte / 16.0);
        p.setPen(QPen(QColor(40, 60, 100), 1.2));
        p.setBrush(QColor(190, 50, 50));
        p.drawRoundedRect(QRectF(2.5, 6.5, 11, 3), 1, 1);
        p.end();
        icoon.addPixmap(beeld);
    }
    return icoon;
}

// The small coloured square before a caption of the info panel.
QPixmap Kleurblokje(QColor kleur)
{
    QPixmap beeld(11, 11);
    beeld.fill(kleur);
    QPainter p(&beeld);
    p.setPen(QColor(40, 60, 100));
    p.drawRect(0, 0, 10, 10);
    return beeld;
}

// Runs a step that may fail without a report: the rest goes on.
template <class F>
void Stil(F&& stap)
{
    try {
        stap();
    } catch (...) {
    }
}

} // namespace

// The list of a meal window: it starts drags of its rows, takes drops and
// keys, and hands them to the window.
class Consumptielijst final : public platform::Tekstdoel<platform::Focuslijst<QTreeWidget>> {
public:
    Consumptielijst(DV_tb_maaltijd* venster, QWidget* ouder) : Tekstdoel(ouder), venster_(venster)
    {
        setRootIsDecorated(false);
        setSelectionMode(QAbstractItemView::ExtendedSelection);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setAllColumnsShowFocus(true);
        setUniformRowHeights(true);
        setSortingEnabled(false);
        setDragEnabled(true);
        setAcceptDrops(true);
        setDragDropMode(QAbstractItemView::DragDrop);
        setDefaultDropAction(Qt::CopyAction);
        header()->setMinimumSectionSize(0);
        header()->setStretchLastSection(false);
        header()->setSectionsMovable(false);
    }

protected:
    void startDrag(Qt::DropActions) override
    {
        const QString tekst = venster_->LV_consumpties_OLEStartDrag();
        if (tekst.isEmpty()) return;
        auto* data = new QMimeData;
        data->setText(tekst);
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
        // Once the drag has ended, a "kill-" text dropped later is no longer
        // one of ours.
        Sleep_Dagdeel = 0;
    }

    bool Tekst_Gedropt(const QString& tekst, bool vanBuiten) override
    {
        return venster_->LV_consumpties_OLEDragDrop(tekst, vanBuiten);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        venster_->LV_consumpties_KeyDown(event->key(), event->modifiers());
        if (event->key() == Qt::Key_A && (event->modifiers() & Qt::ControlModifier)) venster_->LV_consumpties_KeyPress(1);
        QTreeWidget::keyPressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QTreeWidget::mouseReleaseEvent(event);
        venster_->LV_consumpties_Click();
    }

    // The list shows its focus on its current row: when Tab or Shift+Tab
    // brings the focus in, that row is scrolled into view, or the list would
    // take the focus with nothing to show it. A click is left alone: it
    // chooses the row under the mouse, which must not move away first.
    void focusInEvent(QFocusEvent* event) override
    {
        Tekstdoel::focusInEvent(event);
        if (event->reason() != Qt::TabFocusReason && event->reason() != Qt::BacktabFocusReason) return;
        if (QTreeWidgetItem* rij = currentItem()) scrollToItem(rij);
    }

private:
    DV_tb_maaltijd* venster_;
};

VensterId DV_tb_maaltijd::Id(Maaltijd maaltijd) { return Gegevens_Van(maaltijd).id; }

const Maaltijdgegevens& DV_tb_maaltijd::g() const { return Gegevens_Van(maaltijd_); }

QStringList& DV_tb_maaltijd::Lijst() const { return DV_data.*(g().lijst); }

QString DV_tb_maaltijd::Code(int nummer) const { return QString::fromLatin1(g().code) + Geheel(nummer); }

const QString& DV_tb_maaltijd::Tekst(int index) const { return Taal[g().sectie][index]; }

DV_tb_maaltijd::DV_tb_maaltijd(Maaltijd maaltijd) : Toolvenster(Kindgegevens(maaltijd)), maaltijd_(maaltijd)
{
    using platform::Maak;
    using platform::Plaats;

    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    setMinimumSize(Pixels_Omhoog(5000), Pixels_Omhoog(2800));

    inhoud_ = new QWidget;
    inhoud_->setObjectName(QStringLiteral("inhoud"));

    Toolbar = Maak<QToolBar>(inhoud_, QStringLiteral("Toolbar"));
    Toolbar->setIconSize(QSize(16, 16));
    Toolbar->setMovable(false);
    Toolbar->setFloatable(false);

    Toolbar_control = Maak<QToolBar>(inhoud_, QStringLiteral("Toolbar_control"));
    Toolbar_control->setIconSize(QSize(16, 16));
    Toolbar_control->setMovable(false);
    Toolbar_control->setFloatable(false);
    const QIcon controle[] = {Knop_Icoon(Plaatje::Toevoegen), Min_Icoon(), QIcon(), Knop_Icoon(Plaatje::Verwijderen)};
    for (int i = 0; i < 4; ++i) {
        QAction* actie = Toolbar_control->addAction(controle[i], QString());
        const QString naam = QStringLiteral("Toolbar_control_") + Geheel(i + 1);
        actie->setObjectName(naam);
        Toolbar_control->widgetForAction(actie)->setObjectName(naam);
        if (i == 2) actie->setEnabled(false); // a spacer: no action
        connect(actie, &QAction::triggered, this, [this, i] { Toolbar_control_ButtonClick(i + 1); });
        // Buttons 345 x 330, the spacer 120 wide: 1155 in all.
        Toolbar_control->widgetForAction(actie)->setFixedSize(naarPixels(i == 2 ? 120 : 345), naarPixels(330));
    }
    Toolbar_control->layout()->setContentsMargins(0, 0, 0, 0);
    Toolbar_control->layout()->setSpacing(0);

    LV_consumpties = new Consumptielijst(this, inhoud_);
    LV_consumpties->setObjectName(QStringLiteral("LV_consumpties"));

    // The two view buttons are buttons of their own, as the food lists' are:
    // Tab reaches them and Enter or Space presses them (a toolbar's own
    // buttons take no focus). Made after the list, they follow it in the tab
    // order: the list comes first and has the focus when the window opens.
    const Plaatje balk[] = {Plaatje::Uittreksel, Plaatje::Consumpties};
    for (int i = 0; i < 2; ++i) {
        QToolButton* knop = Maak<QToolButton>(Toolbar, QStringLiteral("Toolbar_") + Geheel(i + 1));
        knop->setIcon(Knop_Icoon(balk[i]));
        knop->setIconSize(QSize(16, 16));
        knop->setAutoRaise(true);
        connect(knop, &QToolButton::clicked, this, [this, i] { Toolbar_ButtonClick(i + 1); });
        Toolbar->addWidget(knop);
        weergaveknoppen_[static_cast<std::size_t>(i)] = knop;
    }

    // The info panel: six captions with their values in two columns.
    Info_bar = Maak<QFrame>(inhoud_, QStringLiteral("Info_bar"));
    const QColor kleuren[] = {QColor(235, 180, 30), QColor(60, 150, 70), QColor(190, 50, 50),
                              QColor(70, 120, 200), QColor(150, 90, 170), QColor(120, 120, 120)};
    for (int n = 1; n <= 6; ++n) {
        const int rij = (n - 1) % 3;
        const int top = 60 + rij * 240;
        const bool rechts = n > 3;
        auto* kleur = Maak<QLabel>(Info_bar, QStringLiteral("Bar_kleur(") + Geheel(n - 1) + QStringLiteral(")"));
        kleur->setPixmap(Kleurblokje(kleuren[n - 1]));
        Plaats(kleur, rechts ? 2760 : 120, top + 30, 180, 180);
        txt[n] = Maak<QLabel>(Info_bar, QStringLiteral("txt_") + Geheel(n));
        // The right column's captions take 60 twips of their values' room:
        // "Carbohydrates" needs it, the values (at most "9999 g") do not.
        Plaats(txt[n], rechts ? 3000 : 360, top, rechts ? 1140 : 840, 240);
        lbl_nfo[n] = Maak<QLabel>(Info_bar, QStringLiteral("lbl_nfo_") + Geheel(n));
        // A value of the left column ends before the right column's colour
        // block, which would hide the end of a long energy total.
        Plaats(lbl_nfo[n], rechts ? 4140 : 1200, top, rechts ? 1020 : 2760 - 15 - 1200, 240);
    }

    // The compose panel: unit, the meal's weight, name and Save.
    Pic_SP = Maak<QFrame>(inhoud_, QStringLiteral("Pic_SP"));
    txt[7] = Maak<QLabel>(Pic_SP, QStringLiteral("txt_7"));
    Plaats(txt[7], 360, 15, 780, 255);
    txt_nfo_7 = Maak<QLineEdit>(Pic_SP, QStringLiteral("txt_nfo_7"));
    Plaats(txt_nfo_7, 1140, 0, 1455, 300);
    txt_nfo_7->setMaxLength(14);
    platform::Zet_Typlimiet(txt_nfo_7); // stored in the own list's file
    txt[9] = Maak<QLabel>(Pic_SP, QStringLiteral("txt_9"));
    Plaats(txt[9], 3000, 15, 1080, 255);
    lbl_nfo[7] = Maak<QLabel>(Pic_SP, QStringLiteral("lbl_nfo_7"));
    Plaats(lbl_nfo[7], 4080, 15, 1080, 255);
    txt[8] = Maak<QLabel>(Pic_SP, QStringLiteral("txt_8"));
    Plaats(txt[8], 360, 375, 780, 255);
    txt_nfo_8 = Maak<QLineEdit>(Pic_SP, QStringLiteral("txt_nfo_8"));
    Plaats(txt_nfo_8, 1140, 360, 2775, 300);
    txt_nfo_8->setMaxLength(35);
    platform::Zet_Typlimiet(txt_nfo_8);
    cmd_opslaan = Maak<QPushButton>(Pic_SP, QStringLiteral("cmd_opslaan"));
    Plaats(cmd_opslaan, 4080, 360, 1095, 285);
    connect(cmd_opslaan, &QPushButton::clicked, this, [this] { cmd_opslaan_Click(); });

    // The totals texts that the combined item is made of; never shown.
    for (int i = 0; i <= 7; ++i) {
        var[i] = Maak<QLineEdit>(inhoud_, QStringLiteral("var(") + Geheel(i) + QStringLiteral(")"));
        var[i]->setVisible(false);
    }

    StatusBar = Maak<QStatusBar>(inhoud_, QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    for (int p = 1; p <= 3; ++p) {
        panelen_[p] = Maak<QLabel>(StatusBar, QStringLiteral("StatusBar_") + Geheel(p));
        panelen_[p]->setFrameShape(QFrame::Panel);
        panelen_[p]->setFrameShadow(QFrame::Sunken);
        // At least a line of text high from the start: the status bar takes its
        // height from its panels before they have their texts.
        panelen_[p]->setMinimumHeight(QFontMetrics(panelen_[p]->font()).size(0, QStringLiteral("Xg")).height() +
                                      2 * panelen_[p]->frameWidth());
        // The third panel takes the room the bar has left (up to its width).
        StatusBar->addWidget(panelen_[p], p == 3 ? 1 : 0);
    }

    setWidget(inhoud_);
    gebouwd_ = true;
}

// ---- Load, layout, unload --------------------------------------------------

void DV_tb_maaltijd::Form_Load()
{
    Vang(Code(0), [&] {
        Toon_Info = *g().info;
        // The compose panel opens whole or not at all: arranging the windows
        // anew (as a new or opened day does) closes the info panels, and the
        // compose panel with them, so the new day's list takes drops.
        if (Toon_Info == 0) Toon_Samenstellen[static_cast<int>(maaltijd_)] = 0;
        Interface_Draw();
        Set_Taal();
        Refresh_Consumpties();
        Bereken_Totalen();
    });
}

void DV_tb_maaltijd::Form_Unload() { *g().info = Toon_Info; }

bool DV_tb_maaltijd::Knop_Loslaten() const
{
    // This window's flag is 0 already: the button stays pressed while
    // another meal window is open.
    return Open_Vochtend != 1 && Open_Vmiddag != 1 && Open_Vavond != 1;
}

void DV_tb_maaltijd::resizeEvent(QResizeEvent* event)
{
    Toolvenster::resizeEvent(event);
    if (!gebouwd_ || tekent_) return;
    Interface_Draw();
    Zet_Kolombreedtes();
}

QSize DV_tb_maaltijd::Binnenvlak() const
{
    QRect vlak = contentsRect();
    if (const QLayout* rij = layout()) vlak = vlak.marginsRemoved(rij->contentsMargins());
    return vlak.size();
}

void DV_tb_maaltijd::Interface_Draw()
{
    if (tekent_) return;
    tekent_ = true;
    Vang(Code(1), [&] {
        using platform::Plaats;
        int W = naarTwips(width());
        int H = naarTwips(height());
        if (W < 5000 || H < 2800) {
            W = std::max(W, 5000);
            H = std::max(H, 2800);
            resize(Pixels_Omhoog(W), Pixels_Omhoog(H));
        }
        const float& samenstellen = Toon_Samenstellen[static_cast<int>(maaltijd_)];
        const int balkHoogte = Toolbar->sizeHint().height();
        const int statusHoogte = StatusBar->sizeHint().height();
        const int infoH = 820;
        const int samenstelH = 705;
        const int infoHoogte = naarPixels(infoH);
        const int samenstelHoogte = naarPixels(samenstelH);
        // The caption and the frame take the rest of the window's height.
        const int rand = height() - Binnenvlak().height();
        Zet_Samenstelhoogte(samenstellen == 1,
                            naarTwips(rand + balkHoogte + statusHoogte + infoHoogte + samenstelHoogte));

        const QSize binnen = Binnenvlak();
        const int statusTop = binnen.height() - statusHoogte;
        Toolbar->setGeometry(0, 0, binnen.width(), balkHoogte);
        StatusBar->setGeometry(0, statusTop, binnen.width(), statusHoogte);

        const int controleB = 1155;
        Plaats(Toolbar_control, W - controleB - 160, 20, controleB, 330);

        const int breedte = naarPixels(W - 120);
        Info_bar->setGeometry(0, Info_bar->y(), breedte, infoHoogte);
        Pic_SP->setGeometry(0, Pic_SP->y(), breedte, samenstelHoogte);
        const int knopBreedte = 1095;
        Plaats(cmd_opslaan, W - 120 - knopBreedte - 60, 360, knopBreedte, 285);
        Plaats(txt_nfo_8, 1140, 360, std::max(0, W - 1140 - knopBreedte - 240), 300);

        // The list runs from under the toolbar down to the status bar's top,
        // less the room of the panels shown under it, which then end there:
        // nothing lies over the status bar, and a row scrolled to shows whole.
        // A current row in view stays in view as the list grows shorter
        // under it (a panel shown, the window made lower): the list's focus
        // shows on that row.
        QTreeWidgetItem* huidig = LV_consumpties->currentItem();
        const bool huidigInBeeld =
            huidig && LV_consumpties->viewport()->rect().intersects(LV_consumpties->visualItemRect(huidig));
        auto lijst = [&](int panelen) {
            LV_consumpties->setGeometry(0, balkHoogte, breedte, std::max(0, statusTop - panelen - balkHoogte));
        };
        const auto onderLijst = [&] { return LV_consumpties->geometry().bottom() + 1; };
        const int tussen = naarPixels(120); // between the list and the info panel shown alone
        lijst(0);
        Info_bar->hide();
        if (Toon_Info == 1) {
            lijst(tussen + infoHoogte);
            Info_bar->setGeometry(0, onderLijst() + tussen, breedte, infoHoogte);
            Info_bar->show();
        }
        if (samenstellen == 1) {
            // The info panel's room is kept also while it is hidden.
            lijst(infoHoogte + samenstelHoogte);
            Info_bar->setGeometry(0, onderLijst(), breedte, infoHoogte);
            Pic_SP->setGeometry(0, onderLijst() + infoHoogte, breedte, samenstelHoogte);
            Pic_SP->show();
            LV_consumpties->setEnabled(false);
        } else {
            // The focus in the panel (its Save, one of its boxes) goes to the
            // list as the panel closes: it stays in this window, where hiding
            // the panel would pass it on to the next window.
            LV_consumpties->setEnabled(true);
            if (Pic_SP->isAncestorOf(focusWidget())) LV_consumpties->setFocus(Qt::OtherFocusReason);
            Pic_SP->hide();
        }
        if (huidigInBeeld && huidig == LV_consumpties->currentItem()) LV_consumpties->scrollToItem(huidig);
        Toolbar_control->raise();
        StatusBar->raise();

        panelen_[1]->setFixedWidth(naarPixels(1000));
        panelen_[2]->setFixedWidth(naarPixels(3000));
        // The bar lies inside the window's frame, narrower than W: panel 3
        // takes at most the design's width and never more than the bar has
        // left, or it would lie over the end of panel 2 and cross a long
        // total there. The panels take their widths now, so that their texts
        // are fitted to them.
        panelen_[3]->setMinimumWidth(0);
        panelen_[3]->setMaximumWidth(std::max(0, naarPixels(W - 4000)));
        if (QLayout* rij = StatusBar->layout()) rij->activate();
        // The totals and the panels hold values of the day: whole at the
        // panels' widths now.
        for (int p = 1; p <= 3; ++p) platform::Zet_Passend(panelen_[p], panelen_[p]->text());
    });
    tekent_ = false;
}

void DV_tb_maaltijd::Zet_Samenstelhoogte(bool samenstellen, int naastLijst)
{
    const int laagst = Pixels_Omhoog(2800);
    if (!samenstellen) {
        setMinimumHeight(laagst);
        if (!gegroeid_.isNull() && geometry() == gegroeid_) setGeometry(voorSamenstellen_);
        gegroeid_ = voorSamenstellen_ = QRect();
        return;
    }
    // The header and three rows, and a scroll bar when the columns are wider
    // than the list.
    QTreeWidget* lv = LV_consumpties;
    QStyleOptionViewItem rij;
    rij.initFrom(lv);
    rij.font = lv->font();
    rij.features = QStyleOptionViewItem::HasDisplay;
    rij.text = QStringLiteral("0");
    int rijHoogte = lv->style()->sizeFromContents(QStyle::CT_ItemViewItem, &rij, QSize(), lv).height();
    if (lv->topLevelItemCount() > 0) rijHoogte = std::max(rijHoogte, lv->sizeHintForRow(0));
    int lijst = lv->header()->sizeHint().height() + 3 * rijHoogte + 2 * lv->frameWidth();
    if (lv->header()->length() > lv->viewport()->width()) lijst += lv->horizontalScrollBar()->sizeHint().height();
    const QRect gebied = parentWidget() ? parentWidget()->rect() : platform::systeem().beschikbaarGebied();
    const int hoogte = std::max(laagst, std::min(Pixels_Omhoog(naarTwips(lijst) + naastLijst), gebied.height()));
    if (height() < hoogte) {
        if (gegroeid_.isNull()) voorSamenstellen_ = geometry();
        const int top = std::max(gebied.top(), std::min(y(), gebied.bottom() + 1 - hoogte));
        setGeometry(x(), top, width(), hoogte);
        gegroeid_ = geometry();
    }
    setMinimumHeight(hoogte);
}

void DV_tb_maaltijd::Toolbar_ButtonClick(int index)
{
    Vang(Code(3), [&] {
        float& samenstellen = Toon_Samenstellen[static_cast<int>(maaltijd_)];
        if (index == 1) {
            Toon_Info = Toon_Info == 1 ? 0 : 1;
        } else if (index == 2) {
            samenstellen = Toon_Info = samenstellen == 1 ? 0 : 1;
        } else {
            return;
        }
        Interface_Draw();
    });
}

void DV_tb_maaltijd::Toolbar_control_ButtonClick(int index)
{
    Vang(Code(6), [&] {
        if (index == 1) Consumptie_Plus();
        else if (index == 2) Consumptie_Min();
        else if (index == 4) Verwijder_Consumpties();
    });
}

void DV_tb_maaltijd::LV_consumpties_Click()
{
    Vang(Code(2), [&] {
        // A list with rows but none current keeps the remembered name.
        if (LV_consumpties->topLevelItemCount() == 0) return;
        if (QTreeWidgetItem* rij = LV_consumpties->currentItem()) *g().selectie = rij->text(Kolom_Naam);
    });
}

// ---- Language and the values the totals write -----------------------------

void DV_tb_maaltijd::Set_Taal()
{
    platform::Zet_Tip(weergaveknoppen_[0], Tekst(2));
    platform::Zet_Tip(weergaveknoppen_[1], Tekst(3));
    const QList<QAction*> controle = Toolbar_control->actions();
    platform::Zet_Tip(controle[0], Tekst(5));
    platform::Zet_Tip(controle[1], Tekst(6));
    platform::Zet_Tip(controle[3], Tekst(1));
    for (int n = 1; n <= 9; ++n) txt[n]->setText(Tekst(6 + n));
    cmd_opslaan->setText(Tekst(16));
    panelen_[1]->setText(Tekst(17));
    // Once the list is filled, what it wrote from the day follows too: the
    // caption, the columns and the status bar's total.
    if (kolomItems_.isEmpty()) return;
    setWindowTitle(Venstertitel());
    for (int k = 1; k < kolomItems_.size() && k < LV_consumpties->columnCount(); ++k)
        LV_consumpties->headerItem()->setText(k, Taal_Vochtend[kolomItems_[k]]);
    Toon_Maaltijdtotalen(Id(maaltijd_));
}

QString DV_tb_maaltijd::Venstertitel() const
{
    const QString spatie = QStringLiteral(" ");
    return Taal_Core[g().kop] + spatie + DV_data.L_gegevens.value(Daggegevens::Weekdag) + spatie +
           Maak_Datum(DV_data.L_gegevens.value(Daggegevens::Date));
}

void DV_tb_maaltijd::Zet_Lbl_Nfo(int n, const QString& tekst)
{
    if (n >= 1 && n <= 7) platform::Zet_Passend(lbl_nfo[n], tekst);
}

void DV_tb_maaltijd::Herteken_Info_bar() { Info_bar->update(); }

void DV_tb_maaltijd::Zet_Var(int i, const QString& tekst)
{
    if (i >= 0 && i <= 7) var[i]->setText(tekst);
}

void DV_tb_maaltijd::Zet_Statuspaneel(int paneel, const QString& tekst)
{
    if (paneel >= 1 && paneel <= 3) platform::Zet_Passend(panelen_[paneel], tekst);
}

// ---- The list ----------------------------------------------------------------

void DV_tb_maaltijd::Refresh_Consumpties()
{
    QTreeWidget* lv = LV_consumpties;
    const QStringList& lijst = Lijst();
    int gewichtKolom = -1;
    int stofKolom = -1;
    bool gevuld = false;
    Vang(Code(9), [&] {
        setWindowTitle(Venstertitel());

        lv->clear();
        QList<int> items = {0, 27, 28, 29};
        const double eenheid = Lees_Getal(Settings[SettingsLid::Gewichtseenheid]);
        if (eenheid == 0) items << 30;
        else if (eenheid == 1) items << 50;
        if (items.size() == 5) gewichtKolom = 4;
        const QString& prioriteit = Profiel[ProfielLid::Priority];
        static const char* const Prioriteiten[] = {"0", "1", "2", "3", "4", "5"};
        for (int p = 0; p < 6; ++p) {
            if (prioriteit == QLatin1String(Prioriteiten[p])) {
                stofKolom = static_cast<int>(items.size());
                items << 31 + p;
            }
        }
        QStringList koppen{QStringLiteral("#")};
        for (qsizetype k = 1; k < items.size(); ++k) koppen << Taal_Vochtend[items[k]];
        kolomItems_ = items;
        lv->setColumnCount(static_cast<int>(koppen.size()));
        lv->setHeaderLabels(koppen);
        for (int k = 0; k < koppen.size(); ++k) {
            lv->setColumnWidth(k, 0);
            lv->headerItem()->setTextAlignment(k, Qt::AlignLeft | Qt::AlignVCenter);
        }

        // Fold: one row per distinct line, with the number of its lines.
        DV_data.Dupe_list.clear();
        DV_data.Dupe_list_teller.clear();
        for (const QString& regel : lijst) {
            if (DV_data.Dupe_list.contains(regel)) continue;
            DV_data.Dupe_list_teller.append(Geheel(lijst.count(regel)));
            DV_data.Dupe_list.append(regel);
        }
        if (lijst.isEmpty()) {
            // A meal emptied by its last removal or move changes the day
            // summary's list as much as any other change.
            if (Open_Daguittreksel == 1)
                if (DaguittrekselVenster* uittreksel = vensters().daguittreksel()) uittreksel->Refresh_Daguittreksel();
            return;
        }
        DV_data.temp_filter = Velden(DV_data.Dupe_list[0]);
        gevuld = true;
    });
    if (!gevuld) return;

    // From the first row on, a step that fails is passed over silently.
    const double eenheid = Lees_Getal(Settings[SettingsLid::Gewichtseenheid]);
    const QString prioriteit = Profiel[ProfielLid::Priority];
    QList<QTreeWidgetItem*> rijen;
    for (qsizetype k = 0; k < DV_data.Dupe_list.size(); ++k) {
        Stil([&] {
            DV_data.temp_filter = Velden(DV_data.Dupe_list[k]);
            const QStringList& velden = DV_data.temp_filter;
            const QString telling = DV_data.Dupe_list_teller.value(k);
            const double aantal = Lees_Getal(telling);
            auto* rij = new QTreeWidgetItem;
            rijen << rij;
            rij->setText(0, Geheel(k + 1));
            rij->setText(Kolom_Aantal, telling);
            rij->setText(Kolom_Naam, velden.value(Veld::Product));
            rij->setText(Kolom_Eenheid, velden.value(Veld::Eenheid));
            if (gewichtKolom >= 0) {
                Stil([&] {
                    const double portie = eenheid == 1 ? Lees_Getal(Gram_Naar_Oz(velden.value(Veld::Gram)))
                                                       : Lees_Getal(velden.value(Veld::Gram));
                    rij->setText(gewichtKolom, Algemeen(aantal * portie));
                });
            }
            if (stofKolom >= 0) {
                Stil([&] {
                    static constexpr int Velden_Van[] = {Veld::Kj, Veld::Kcal, Veld::FatU,
                                                         Veld::FatS, Veld::Carbs, Veld::Protein};
                    static const char16_t* const Formaten[] = {u"#####0", u"####0", u"###0",
                                                               u"###0", u"###0", u"###0"};
                    const int p = prioriteit.at(0).unicode() - u'0';
                    const double stof = Lees_Getal(velden.value(Velden_Van[p])) * aantal;
                    rij->setText(stofKolom, Formatteer(stof, Formaten[p]));
                });
            }
        });
    }
    lv->addTopLevelItems(rijen);

    Stil([&] {
        const Qt::Alignment rechts = Qt::AlignRight | Qt::AlignVCenter;
        for (int kolom : {Kolom_Aantal, gewichtKolom, stofKolom}) {
            if (kolom < 0) continue;
            lv->headerItem()->setTextAlignment(kolom, rechts);
            for (QTreeWidgetItem* rij : rijen) rij->setTextAlignment(kolom, rechts);
        }
    });

    // The selection follows the name last worked with.
    Stil([&] {
        lv->clearSelection();
        lv->setCurrentItem(nullptr, 0, QItemSelectionModel::NoUpdate);
        const QString& naam = *g().selectie;
        for (QTreeWidgetItem* rij : rijen) {
            if (rij->text(Kolom_Naam) != naam) continue;
            rij->setSelected(true);
            lv->setCurrentItem(rij, 0, QItemSelectionModel::NoUpdate);
            lv->scrollToItem(rij);
        }
    });

    Stil([&] {
        if (Open_Daguittreksel == 1)
            if (DaguittrekselVenster* uittreksel = vensters().daguittreksel()) uittreksel->Refresh_Daguittreksel();
    });
    Zet_Kolombreedtes();
}

void DV_tb_maaltijd::Zet_Kolombreedtes()
{
    Stil([&] {
        QTreeWidget* lv = LV_consumpties;
        if (lv->topLevelItemCount() > 0) {
            static constexpr double Delen[] = {0, 0.09, 0.4, 0.22, 0.12, 0.1};
            const double breedte = lv->width();
            QList<int> breedtes;
            for (double deel : Delen) breedtes << static_cast<int>(static_cast<float>(deel * breedte));
            // The count, the weight and the nutrient never show cut: they
            // take what they need from the name (then from the unit); a name
            // that is cut shows whole as its row's tooltip, and a unit that
            // is cut as its cell's.
            platform::Zet_Lijstkolommen(lv, breedtes, Kolom_Naam, {Kolom_Aantal, 4, 5}, Kolom_Eenheid);
            // The "#" column stays at no width rather than hidden: the current
            // cell is in it, and from a hidden cell Shift and an arrow key
            // no longer extend the selection.
            lv->setColumnHidden(0, false);
        }
    });
    LV_consumpties->setFrameShape(QFrame::NoFrame);
}

// ---- Portions ----------------------------------------------------------------

QString DV_tb_maaltijd::Huidige_Naam() const
{
    QTreeWidgetItem* rij = LV_consumpties->currentItem();
    return rij ? rij->text(Kolom_Naam) : QString();
}

void DV_tb_maaltijd::Markeer_Gewijzigd()
{
    Dag_Gewijzigd = 1;
    if (CoreVenster* core = vensters().core()) core->Zet_Knop_Ingeschakeld(4, true);
}

void DV_tb_maaltijd::Limiet_Melding(int eerste)
{
    platform::Melding(Tekst(eerste) + CRLF + Tekst(eerste + 1) + CRLF + CRLF + Tekst(eerste + 2), platform::Knoppen::Ok,
                      platform::Icoon::Kritiek);
}

void DV_tb_maaltijd::Weiger_Records()
{
    platform::Melding(Tekst(g().geweigerd), platform::Knoppen::Ok, platform::Icoon::Kritiek);
}

void DV_tb_maaltijd::Consumptie_Plus()
{
    Vang(Code(4), [&] {
        QStringList& lijst = Lijst();
        if (lijst.size() >= Max_Consumpties) {
            Limiet_Melding(18);
            return;
        }
        Markeer_Gewijzigd();
        if (LV_consumpties->topLevelItemCount() == 0 || !LV_consumpties->currentItem()) return;
        const QString naam = Huidige_Naam();
        *g().selectie = naam;
        const QString sleutel = naam + Half;
        for (const QString& regel : lijst) {
            if (!regel.startsWith(sleutel)) continue;
            lijst.append(QString(regel));
            Refresh_Consumpties();
            Bereken_Totalen();
            return;
        }
    });
}

void DV_tb_maaltijd::Consumptie_Min()
{
    Vang(Code(5), [&] {
        QStringList& lijst = Lijst();
        Markeer_Gewijzigd();
        if (LV_consumpties->topLevelItemCount() > 0 && LV_consumpties->currentItem()) {
            const QString naam = Huidige_Naam();
            *g().selectie = naam;
            const QString sleutel = naam + Half;
            for (qsizetype j = lijst.size() - 1; j >= 0; --j) {
                if (!lijst[j].startsWith(sleutel)) continue;
                lijst.removeAt(j);
                break;
            }
        }
        Refresh_Consumpties();
        Bereken_Totalen();
    });
}

void DV_tb_maaltijd::Verwijder_Consumpties()
{
    Vang(Code(12), [&] {
        Markeer_Gewijzigd();
        QTreeWidget* lv = LV_consumpties;
        if (lv->topLevelItemCount() == 0) return;
        QStringList& lijst = Lijst();
        for (int r = 0; r < lv->topLevelItemCount(); ++r) {
            QTreeWidgetItem* rij = lv->topLevelItem(r);
            if (!rij->isSelected()) continue;
            const QString sleutel = rij->text(Kolom_Naam) + Half;
            lijst.removeIf([&](const QString& regel) { return regel.startsWith(sleutel); });
        }
        Refresh_Consumpties();
        Bereken_Totalen();
    });
}

// ---- Keys and drag and drop ----------------------------------------------------

void DV_tb_maaltijd::LV_consumpties_KeyDown(int toets, Qt::KeyboardModifiers modifiers)
{
    // The modifiers are not read, except that + and - count only on the
    // numeric keypad.
    if (toets == Qt::Key_Delete) Verwijder_Consumpties();
    else if (toets == Qt::Key_Plus && (modifiers & Qt::KeypadModifier)) Consumptie_Plus();
    else if (toets == Qt::Key_Minus && (modifiers & Qt::KeypadModifier)) Consumptie_Min();
}

void DV_tb_maaltijd::LV_consumpties_KeyPress(int teken)
{
    Vang(Code(11), [&] {
        if (teken == 1) LV_consumpties->selectAll();
    });
}

QString DV_tb_maaltijd::LV_consumpties_OLEStartDrag()
{
    QString tekst;
    Vang(Code(8), [&] {
        Sleep_Dagdeel = static_cast<float>(g().dagdeel);
        tekst = QStringLiteral("kill-");
        QTreeWidget* lv = LV_consumpties;
        for (int r = 0; r < lv->topLevelItemCount(); ++r) {
            QTreeWidgetItem* rij = lv->topLevelItem(r);
            if (rij->isSelected()) tekst += rij->text(Kolom_Naam) + Half + Driekwart;
        }
    });
    return tekst;
}

bool DV_tb_maaltijd::LV_consumpties_OLEDragDrop(const QString& tekst, bool vanBuiten)
{
    bool genomen = false;
    Vang(Code(7), [&] {
        QStringList& lijst = Lijst();
        // Records from another program come at most as many as the lists
        // window's drags carry (with a message of their own), and never take
        // the meal past its limit.
        const qsizetype erbij = vanBuiten && tekst.startsWith(QLatin1String("add-")) ? tekst.count(Driekwart) : 0;
        if (lijst.size() < Max_Consumpties && erbij > Sleep_Max_Records) {
            platform::Melding(Tekst(g().teVeel), platform::Knoppen::Ok, platform::Icoon::Uitroep);
            return;
        }
        if (lijst.size() >= Max_Consumpties || lijst.size() + erbij > Max_Consumpties) {
            Limiet_Melding(g().dropMelding);
            return;
        }
        // One kind per text, told by the prefix of the text as dropped. Only a
        // drop that adds or moves a line changes the day: any other leaves the
        // day, the list and its selection as they were.
        if (tekst.startsWith(QLatin1String("add-"))) {
            const QStringView body = QStringView(tekst).mid(4);
            // Records from another program are data only: taken whole or
            // not at all.
            QStringList regels;
            if (!vanBuiten) {
                Lijst_Splitsen(body, regels);
            } else if (std::optional<QStringList> goed = Sleepregels(body)) {
                regels = std::move(*goed);
            } else {
                Weiger_Records();
                return;
            }
            if (regels.isEmpty()) return;
            Markeer_Gewijzigd();
            lijst.append(regels);
        } else if (tekst.startsWith(QLatin1String("PMITEM-"))) {
            const QString regel = tekst.mid(7);
            if (!Is_Maaltijdrecord(regel, false)) {
                Weiger_Records();
                return;
            }
            Markeer_Gewijzigd();
            lijst.append(regel + QStringLiteral("Pondimo.exe") + Half);
        } else if (tekst.startsWith(QLatin1String("kill-")) && !vanBuiten) {
            // Rows of a meal window: one portion of each moves here. Outside
            // a drag of a meal window Sleep_Dagdeel is 0 and nothing moves.
            const int bron = static_cast<int>(Sleep_Dagdeel);
            if (Sleep_Dagdeel != bron || bron < 1 || bron > 3) return;
            QStringList& bronLijst = DV_data.*(Maaltijden[bron - 1].lijst);
            const QStringList voor = lijst;
            const QStringList bronVoor = bronLijst;
            QStringList stukken;
            Lijst_Splitsen(QStringView(tekst).mid(5), stukken);
            const QString bronCode = Geheel(bron);
            const QString doelCode = Geheel(g().dagdeel);
            for (const QString& stuk : stukken) Verplaats_Consumptie(bronCode, stuk, doelCode);
            if (lijst == voor && bronLijst == bronVoor) return;
            Markeer_Gewijzigd();
            if (MaaltijdVenster* bronVenster = vensters().maaltijd(Maaltijden[bron - 1].id))
                bronVenster->Refresh_Consumpties();
        } else {
            return;
        }
        genomen = true;

        *g().selectie = QString();
        Refresh_Consumpties();
        Bereken_Totalen();
        QTreeWidget* lv = LV_consumpties;
        if (const int rijen = lv->topLevelItemCount(); rijen > 0) {
            QTreeWidgetItem* laatste = lv->topLevelItem(rijen - 1);
            laatste->setSelected(true);
            lv->setCurrentItem(laatste, 0, QItemSelectionModel::NoUpdate);
            lv->scrollToItem(laatste);
        }
    });
    return genomen;
}

// ---- Combining the meal into one food item ------------------------------------

void DV_tb_maaltijd::cmd_opslaan_Click()
{
    Vang(Code(10), [&] {
        using platform::Icoon;
        using platform::Knoppen;
        const int s = g().samenstellen;
        QTreeWidget* lv = LV_consumpties;
        if (lv->topLevelItemCount() < 2) {
            platform::Melding(Tekst(s) + CRLF + Tekst(s + 1), Knoppen::Ok, Icoon::Uitroep);
            return;
        }
        // A name of blanks only is no name.
        const QString naam = txt_nfo_8->text().trimmed();
        if (naam.isEmpty()) {
            platform::Melding(Tekst(s + 2) + CRLF + Tekst(s + 3), Knoppen::Ok, Icoon::Uitroep);
            return;
        }
        const QString eenheid = txt_nfo_7->text().trimmed();

        QString opmerkingen;
        for (int r = 0; r < lv->topLevelItemCount(); ++r) {
            const QTreeWidgetItem* rij = lv->topLevelItem(r);
            opmerkingen += rij->text(Kolom_Aantal) + QStringLiteral("x ") + rij->text(Kolom_Naam) + CRLF;
        }

        QStringList teksten = {naam, eenheid, opmerkingen};
        for (const QLineEdit* v : var) teksten << v->text();
        for (const QString& t : teksten) {
            if (t.contains(Half) || t.contains(Driekwart)) {
                platform::Melding(Tekst(s + 4) + CRLF + Tekst(s + 5) + CRLF + Tekst(s + 6), Knoppen::Ok,
                                  Icoon::Kritiek);
                return;
            }
        }

        const QString sleutel = naam + Half;
        for (const QString& item : DV_data.Custom_list) {
            if (item.startsWith(sleutel)) {
                platform::Melding(Tekst(s + 7) + CRLF + Tekst(s + 8), Knoppen::Ok, Icoon::Kritiek);
                return;
            }
        }

        auto totaal = [&](int i, const char16_t* formaat) { return Formatteer(Lees_Getal(var[i]->text()), formaat); };
        const QStringList velden = {naam,
                                    eenheid,
                                    totaal(7, u"#####0"),
                                    totaal(0, u"#####0"),
                                    totaal(1, u"#####0"),
                                    totaal(4, u"###0"),
                                    totaal(2, u"####0"),
                                    totaal(3, u"###0"),
                                    totaal(5, u"###0"),
                                    totaal(6, u"##0.000"),
                                    QStringLiteral("0"),
                                    opmerkingen};
        QString record;
        for (const QString& veld : velden) record += veld + Half;

        // The meal becomes the new item only once the own list holds it on
        // disk; a failed write (already reported) takes it out again.
        DV_data.Custom_list.append(record);
        if (!Bewaar_Custom_List(Gebruikers_Map + Gebruiker + QStringLiteral("/Databases/Custom.dat"))) {
            DV_data.Custom_list.removeLast();
            return;
        }
        if (LijstenVenster* lijsten = vensters().lijsten_geladen()) lijsten->Populate_Food_List_Custom();

        QStringList& lijst = Lijst();
        lijst.clear();
        lijst.append(record);
        Refresh_Consumpties();
        Bereken_Totalen();

        platform::Melding(naam + QStringLiteral(" ") + Tekst(s + 9), Knoppen::Ok, Icoon::Informatie);

        txt_nfo_7->clear();
        txt_nfo_8->clear();
        Toon_Samenstellen[static_cast<int>(maaltijd_)] = 0;
        Toon_Info = 0;
        Interface_Draw();
    });
}

} // namespace dv
