// A meal window itself: its controls, its opening, layout, panels and
// closing, its toolbars' buttons, its language and the values the totals
// write into it.

#include "DV_tb_maaltijd.h"
#include "Maaltijd_Intern.h"

#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Eenheden.h"
#include "core/Fout.h"
#include "core/Getallen.h"
#include "core/Totalen.h"
#include "core/Variabelen.h"
#include "platform/Systeem.h"
#include "platform/ui/Opbouw.h"
#include "platform/ui/Typlimiet.h"
#include "shell/Plaatjes.h"

#include <QAction>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

namespace dv {

using namespace maaltijdvenster;

namespace {

using platform::naarPixels;
using platform::naarTwips;

// Whole pixels that hold at least `twips`.
int Pixels_Omhoog(int twips) { return (twips + platform::Twips_Per_Pixel - 1) / platform::Twips_Per_Pixel; }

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

} // namespace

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
    auto* eenheid = Maak<platform::Invoerregel>(Pic_SP, QStringLiteral("txt_nfo_7"));
    platform::Zet_Typlimiet(eenheid); // stored in the own list's file
    txt_nfo_7 = eenheid;
    Plaats(txt_nfo_7, 1140, 0, 1455, 300);
    txt_nfo_7->setMaxLength(14);
    txt[9] = Maak<QLabel>(Pic_SP, QStringLiteral("txt_9"));
    Plaats(txt[9], 3000, 15, 1080, 255);
    lbl_nfo[7] = Maak<QLabel>(Pic_SP, QStringLiteral("lbl_nfo_7"));
    Plaats(lbl_nfo[7], 4080, 15, 1080, 255);
    txt[8] = Maak<QLabel>(Pic_SP, QStringLiteral("txt_8"));
    Plaats(txt[8], 360, 375, 780, 255);
    auto* naam = Maak<platform::Invoerregel>(Pic_SP, QStringLiteral("txt_nfo_8"));
    platform::Zet_Typlimiet(naam);
    txt_nfo_8 = naam;
    Plaats(txt_nfo_8, 1140, 360, 2775, 300);
    txt_nfo_8->setMaxLength(35);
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

} // namespace dv
