/*
 * Builds and drives the food lists tool window. The constructor makes the toolbar with its two
 * drop-down menus, the two search panels, the four list views and a three-panel status bar, and
 * Form_Load fills all four views and puts the standard view in front. Interface_Draw places every
 * control in twips from the window's size, and runs again on each resize once the window is
 * loaded. Toolbar clicks choose which view, panel and status texts are in front, and voor_ records
 * that choice. Typing in the standard search box runs a prefix search, while Enter or a category
 * pick runs a contains search; both go through Zoek and Zoek_Regels, which fill temp_zoeken before
 * the rows. Status texts go through Zet_Taaltekst so that Set_Taal can write them again in a new
 * language.
 */
#include "DV_tb_lijsten.h"
#include "DV_foodpopup.h"
#include "Lijsten_Gedeeld.h"

#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Fout.h"
#include "core/Gebruikersbestanden.h"
#include "core/Getallen.h"
#include "core/Mappen.h"
#include "core/OpenDag.h"
#include "core/RecordBestand.h"
#include "core/Settings.h"
#include "core/Shell.h"
#include "core/Sleeptekst.h"
#include "core/Totalen.h"
#include "core/Variabelen.h"
#include "core/Zoekkopie.h"
#include "platform/Http.h"
#include "platform/Meldingen.h"
#include "platform/Systeem.h"
#include "platform/ui/Lijstkolommen.h"
#include "platform/ui/Opbouw.h"
#include "platform/ui/Sorteer_Lijst.h"
#include "platform/ui/Tekstdoel.h"
#include "platform/ui/Typlimiet.h"
#include "shell/DV_Core.h"
#include "shell/Plaatjes.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDrag>
#include <QEventLoop>
#include <QDragEnterEvent>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QStatusBar>
#include <QStringMatcher>
#include <QToolTip>
#include <QHBoxLayout>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <climits>
#include <utility>

namespace dv {

using platform::Maak;
using platform::naarPixels;
using platform::naarTwips;
using platform::Plaats;
using lijsten::Regeleinde;
using lijsten::T;

namespace {

// The smallest outer size of the window.
constexpr int Min_Breedte = 7400;
constexpr int Min_Hoogte = 1500;
// The characters the internet search box takes.
constexpr int Zoektekst_Limiet = 50;

} // namespace

// ---- The window ----------------------------------------------------------------

DV_tb_lijsten::DV_tb_lijsten()
    : Toolvenster({VensterId::Lijsten, Scherm::Lijsten, &Open_Lijsten, 8, "DV_tb_lijsten"})
{
    // Every control is a child of vlak_, the dock's widget, so the layout reads the inner size
    // from vlak_ rather than from the window.
    vlak_ = new QWidget;
    setWidget(vlak_);
    // The minimum is given in twips and converted, as are all sizes in this window.
    setMinimumSize(naarPixels(Min_Breedte), naarPixels(Min_Hoogte));

    // The toolbar: a row of buttons that never folds one away.
    Toolbar = Maak<QWidget>(vlak_, QStringLiteral("Toolbar"));
    auto* rij = new QHBoxLayout(Toolbar);
    rij->setContentsMargins(2, 2, 2, 2);
    rij->setSpacing(1);
    // The icons are indexed from 0 and the buttons from 1, so button i takes plaatjes[i - 1].
    // Buttons 1 to 4 match the Weergave values Zoeken, Eigen, Favo and Internet, which
    // Toolbar_ButtonClick compares with.
    const Plaatje plaatjes[] = {Plaatje::Lijsten, Plaatje::Profiel, Plaatje::Favoriet, Plaatje::Rapport};
    for (int i = 1; i <= 4; ++i) {
        auto* knop = Maak<QToolButton>(Toolbar, QStringLiteral("Toolbar_") + Geheel(i));
        knop->setIcon(Knop_Icoon(plaatjes[i - 1]));
        knop->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        knop->setCheckable(true);
        knop->setAutoRaise(true);
        knop->setIconSize(QSize(16, 16));
        connect(knop, &QToolButton::clicked, this, [this, i] { Toolbar_ButtonClick(i); });
        // knoppen_[0] stays nullptr, and every loop over the buttons runs from 1 to 4.
        knoppen_[i] = knop;
        rij->addWidget(knop);
    }
    rij->addStretch(1);
    // Each entry passes its button, its position and its key to Toolbar_ButtonMenuClick. The
    // position counts the separator, so in menu2_ ADD is 1 and COPY is 3, and Set_Taal reaches
    // them as actions().at(0) and at(2).
    auto menuEntry = [this](QMenu* menu, int knop, int positie, const char* sleutel) {
        QAction* actie = menu->addAction(QString());
        actie->setObjectName(QString::fromLatin1(sleutel));
        connect(actie, &QAction::triggered, this, [this, knop, positie, sleutel] {
            Toolbar_ButtonMenuClick(knop, positie, QString::fromLatin1(sleutel));
        });
    };
    menu2_ = new QMenu(this);
    menu2_->setObjectName(QStringLiteral("Toolbar_2_menu"));
    menuEntry(menu2_, 2, 1, "ADD");
    menu2_->addSeparator();
    menuEntry(menu2_, 2, 3, "COPY");
    // In MenuButtonPopup mode a click on the button itself still reaches Toolbar_ButtonClick; only
    // the arrow opens the menu.
    knoppen_[2]->setMenu(menu2_);
    knoppen_[2]->setPopupMode(QToolButton::MenuButtonPopup);
    menu4_ = new QMenu(this);
    menu4_->setObjectName(QStringLiteral("Toolbar_4_menu"));
    menuEntry(menu4_, 4, 1, "NL");
    menuEntry(menu4_, 4, 2, "UK");
    knoppen_[4]->setMenu(menu4_);
    knoppen_[4]->setPopupMode(QToolButton::MenuButtonPopup);

    Pic_toevoegen = Maak<QToolButton>(vlak_, QStringLiteral("Pic_toevoegen"));
    Pic_toevoegen->setIcon(Knop_Icoon(Plaatje::Toevoegen));
    Pic_toevoegen->setAutoRaise(true);
    connect(Pic_toevoegen, &QToolButton::clicked, this, [this] { Pic_toevoegen_Click(); });
    Pic_opties = Maak<QToolButton>(vlak_, QStringLiteral("Pic_opties"));
    Pic_opties->setIcon(Knop_Icoon(Plaatje::Info));
    Pic_opties->setAutoRaise(true);
    connect(Pic_opties, &QToolButton::clicked, this, [this] { Pic_opties_Click(); });

    Pic_zoek = Maak<QWidget>(vlak_, QStringLiteral("Pic_zoek"));
    txt_zoekuitleg = Maak<QLabel>(Pic_zoek, QStringLiteral("txt_zoekuitleg"));
    // A search text takes what typing gives (no tab, line break or format
    // character pasted in), at most 25 characters.
    auto* zoeken = Maak<platform::Invoerregel>(Pic_zoek, QStringLiteral("txt_zoeken"));
    platform::Zet_Typlimiet(zoeken);
    txt_zoeken = zoeken;
    txt_zoeken->setMaxLength(25);
    // The filter routes this box's key releases to eventFilter, which starts the searches.
    txt_zoeken->installEventFilter(this);
    txt_catuitleg = Maak<QLabel>(Pic_zoek, QStringLiteral("txt_catuitleg"));
    combo_cat = Maak<QComboBox>(Pic_zoek, QStringLiteral("combo_cat"));
    // Editable so that it shows a text of its own (emptied by typing in the
    // search box), but nothing can be typed into it.
    combo_cat->setEditable(true);
    combo_cat->lineEdit()->setReadOnly(true);
    combo_cat->setInsertPolicy(QComboBox::NoInsert);
    // vult_combo_ is true only while Populate_Food_List_Default clears or fills the list, so no
    // category search runs in the middle of that fill.
    connect(combo_cat, &QComboBox::activated, this, [this] {
        if (!vult_combo_) combo_cat_Click();
    });

    Pic_internet = Maak<QWidget>(vlak_, QStringLiteral("Pic_internet"));
    txt_internetzoektext = Maak<QLabel>(Pic_internet, QStringLiteral("txt_internetzoektext"));
    auto* zoektekst = Maak<platform::Invoerregel>(Pic_internet, QStringLiteral("txt_internet"));
    // A search text is a food's name or part of it; the service takes it in
    // the code page.
    platform::Zet_Typlimiet(zoektekst, Zoektekst_Limiet);
    txt_internet = zoektekst;
    txt_server = Maak<QLabel>(Pic_internet, QStringLiteral("txt_server"));
    txt_server->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txt_internet->installEventFilter(this);
    // The client belongs to the window; each change of its state goes to Inet1_StateChanged.
    Inet1 = new platform::HttpClient(this);
    Inet1->setObjectName(QStringLiteral("Inet1"));
    connect(Inet1, &platform::HttpClient::staatGewijzigd, this,
            [this](platform::HttpStaat staat) { Inet1_StateChanged(staat); });

    // The names are indexed like the views, so entry 0 and views_[0] are left unused.
    const char* namen[] = {"", "LV_browse_zoeken", "LV_browse_eigen", "LV_browse_favo", "LV_browse_internet"};
    for (int i = 1; i <= 4; ++i) {
        views_[i] = new Lijstweergave(this, i, vlak_);
        views_[i]->setObjectName(QString::fromLatin1(namen[i]));
    }

    StatusBar = Maak<QStatusBar>(vlak_, QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    // Panel 1 names the view in front and panel 2 holds a count; Interface_Draw gives panel 3 a
    // fixed width.
    for (int p = 1; p <= 3; ++p) {
        auto* paneel = new QLabel(StatusBar);
        paneel->setObjectName(QStringLiteral("StatusBar_") + Geheel(p));
        paneel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        paneel->setTextFormat(Qt::PlainText);
        // At least a line of text high: the status bar takes its height from
        // its panels before they have their texts.
        paneel->setMinimumHeight(QFontMetrics(paneel->font()).size(0, QStringLiteral("Xg")).height() +
                                 2 * paneel->frameWidth());
        StatusBar->addWidget(paneel);
        panelen_[p] = paneel;
    }
    // The bar lives in the status bar. Interface_Draw lays it over panel 2, and it is shown only
    // while Populate_Food_List_Default fills the standard view.
    ProgressBar = Maak<QProgressBar>(StatusBar, QStringLiteral("ProgressBar"));
    ProgressBar->setTextVisible(false);
    ProgressBar->hide();

    // This has to run after both menus exist, because Set_Taal writes the menu texts by their
    // action index.
    Set_Taal();
}

void DV_tb_lijsten::Form_Load()
{
    Vang(QStringLiteral("#F11-0"), [this] {
        Set_Taal();
        // geladen_ is set before show(), so the resize events that showing causes already lay out
        // the window.
        geladen_ = true;
        Interface_Draw();
        show();
        Pic_toevoegen->hide();
        Pic_internet->hide();
        // Lees_Strikt gives nothing when the setting is not a number, and that is reported as a
        // type error. A value of 0 hides the internet button.
        const std::optional<double> internet = Lees_Strikt(Settings[SettingsLid::Internet_Zoeken]);
        if (!internet) throw Fout(Foutomschrijving::Type_Fout);
        if (*internet == 0) knoppen_[Internet]->hide();
        Set_Server_Keuze();
        // The window opens on the standard view. The own-list menu entries stay disabled until the
        // own list is in front (see Toolbar_ButtonClick).
        for (int i = 1; i <= 4; ++i) knoppen_[i]->setChecked(i == Zoeken);
        for (QAction* a : menu2_->actions()) a->setEnabled(false);
        for (int i = 1; i <= 4; ++i) views_[i]->setVisible(i == Zoeken);
        Pic_zoek->show();
        voor_ = Zoeken;
        Populate_Food_List_Custom();
        Populate_Food_List_Favo();
        Populate_Food_List_Default();
        Populate_Food_List_Internet();
        // Each load resets every view's sort state to column 1, ascending and kept sorted.
        // Sorteer_Kolom and Sorteer_Omgekeerd keep their values across openings.
        for (int v : {Zoeken, Eigen, Favo, Internet}) {
            sortering_[v] = Sortering{};
            Houd_Gesorteerd(views_[v]);
        }
        // The window opens ready for a food's name.
        txt_zoeken->setFocus();
    });
}

void DV_tb_lijsten::Form_Unload()
{
    geladen_ = false;
    // A search still waiting ends here; its reply is not wanted any more.
    Inet1->Cancel();
    // Quitting the loop ends the wait inside Zoek_Op_Internet, so that call returns after the
    // window has unloaded.
    if (zoekLus_) zoekLus_->quit();
}

void DV_tb_lijsten::resizeEvent(QResizeEvent* event)
{
    Toolvenster::resizeEvent(event);
    // Before Form_Load only the base class sees resizes; the layout needs the texts and the views
    // that loading sets up.
    if (!geladen_) return;
    Interface_Draw();
    Set_Kolombreedtes();
}

bool DV_tb_lijsten::eventFilter(QObject* object, QEvent* event)
{
    // Enter in the internet box is passed on as character 13. The event is not consumed: the base
    // filter's answer is returned.
    if (object == txt_internet && event->type() == QEvent::KeyPress) {
        const int toets = static_cast<QKeyEvent*>(event)->key();
        if (toets == Qt::Key_Return || toets == Qt::Key_Enter) txt_internet_KeyPress(13);
    }
    if (object == txt_zoeken && event->type() == QEvent::KeyRelease) {
        const int toets = static_cast<QKeyEvent*>(event)->key();
        if (toets == Qt::Key_Return || toets == Qt::Key_Enter) {
            // Enter searches the box as it stands: a prefix search still
            // waiting would be replaced at once.
            wachtendeToets_.reset();
            txt_zoeken_KeyUp(13);
        } else {
            // Key releases that pile up while a long list is being filled
            // are answered by one search of the box as it then stands, which
            // is what the last of them would show: typing never waits for
            // the rows of a text already typed past.
            if (!wachtendeToets_)
                QTimer::singleShot(0, this, [this] {
                    // std::exchange takes the waiting key and clears it in one step. A release
                    // that arrives during this search therefore schedules a fresh single shot
                    // rather than being lost. For example, quick releases of 'a', 'p', 'p' during
                    // a long fill give one search, with the last key.
                    if (const std::optional<int> t = std::exchange(wachtendeToets_, std::nullopt))
                        txt_zoeken_KeyUp(*t);
                });
            wachtendeToets_ = toets;
        }
    }
    return Toolvenster::eventFilter(object, event);
}

QTreeWidget* DV_tb_lijsten::View(int weergave) const
{
    // Any number outside 1 to 4 gives nullptr.
    return weergave >= 1 && weergave <= 4 ? views_[weergave] : nullptr;
}

const QStringList& DV_tb_lijsten::Backing_List(int weergave) const
{
    switch (weergave) {
    case Eigen: return DV_data.Custom_list;
    case Favo: return DV_data.Favorites_list;
    case Internet: return temp_internet;
    // Zoeken, and any other number, fall back to temp_zoeken.
    default: return temp_zoeken;
    }
}

// ---- Layout --------------------------------------------------------------------

void DV_tb_lijsten::Interface_Draw()
{
    Vang(QStringLiteral("#F11-1"), [this] {
        int W = naarTwips(width());
        int H = naarTwips(height());
        // The comma operator resizes first and then reads the width again, so the layout below
        // uses the size the window really has.
        if (W < Min_Breedte) resize(naarPixels(Min_Breedte), height()), W = naarTwips(width());
        if (H < Min_Hoogte) resize(width(), naarPixels(Min_Hoogte)), H = naarTwips(height());

        // The two picture buttons are 255 twips square. Example: at W = 7400, Pic_opties sits at
        // 6925, Pic_toevoegen at 6610, and the toolbar is max(0, 6925 - 375) = 6550 wide.
        const int pic = 255;
        const int optiesLeft = W - pic - 220;
        Plaats(Pic_opties, optiesLeft, 60, pic, pic);
        Plaats(Pic_toevoegen, optiesLeft - pic - 60, 60, pic, pic);
        const int toolHoogte = naarTwips(Toolbar->sizeHint().height());
        Plaats(Toolbar, 0, 0, std::max(0, optiesLeft - pic - 120), toolHoogte);
        const int toolBodem = toolHoogte;
        const int picHoogte = 640;
        Plaats(Pic_zoek, 0, toolBodem, W - 120, picHoogte);
        Plaats(Pic_internet, 0, toolBodem, W - 120, picHoogte);

        // The status bar along the bottom of the window's inside; no view
        // reaches under it.
        const int binnenB = naarTwips(vlak_->width());
        const int binnenH = naarTwips(vlak_->height());
        const int balkH = naarTwips(StatusBar->sizeHint().height());
        Plaats(StatusBar, 0, binnenH - balkH, binnenB, balkH);
        const int balkTop = binnenH - balkH;
        // A view's height is clamped so that its bottom stops at the status bar and never goes
        // below zero. Example: top 1000, wanted 5000, balkTop 4500 gives 3500.
        auto hoogte = [balkTop](int top, int h) { return std::max(0, std::min(h, balkTop - top)); };
        const int lvTop = toolBodem + picHoogte;
        // The standard and internet views start below their 640-twip search panel. The own list
        // and the favourites have no panel and start right under the toolbar. They overlap, but
        // only one view is visible at a time.
        Plaats(views_[Zoeken], 0, lvTop, W - 120, hoogte(lvTop, H - 1000 - picHoogte));
        Plaats(views_[Eigen], 0, toolBodem, W - 120, hoogte(toolBodem, H - 960));
        Plaats(views_[Favo], 0, toolBodem, W - 120, hoogte(toolBodem, H - 960));
        Plaats(views_[Internet], 0, lvTop, W - 120, hoogte(lvTop, H - 1000 - picHoogte));

        // Inside the two search panels.
        const int label = naarTwips(txt_zoekuitleg->sizeHint().height());
        const int comboH = naarTwips(combo_cat->sizeHint().height());
        // The search box takes what the category list leaves; where its
        // caption would not fit, the list gives way down to its own caption.
        const int paneel = W - 120;
        // The category list wants 2535 twips. Example: with paneel = 7280 and nodigZoek = 5000,
        // 7280 - 2535 - 180 = 4565 is too little, so comboB becomes max(nodigCat, 2100).
        int comboB = 2535;
        const int nodigZoek = naarTwips(txt_zoekuitleg->fontMetrics().horizontalAdvance(txt_zoekuitleg->text()) + 4);
        const int nodigCat = naarTwips(txt_catuitleg->fontMetrics().horizontalAdvance(txt_catuitleg->text()) + 4);
        if (paneel - comboB - 180 < nodigZoek) comboB = std::max(nodigCat, paneel - 180 - nodigZoek);
        const int serverB = 2175;
        Plaats(txt_internetzoektext, 60, 60, std::max(0, W - serverB - 240), label);
        Plaats(txt_server, W - serverB - 180, 60, serverB, label);
        // The box is raised 20 twips so that it overlaps the bottom of its caption.
        const int zoekTop = 60 + label - 20;
        const int zoekB = std::max(0, paneel - comboB - 180);
        Plaats(txt_zoeken, 60, zoekTop, zoekB, comboH);
        Plaats(txt_zoekuitleg, 60, 60, zoekB, label);
        Plaats(combo_cat, 60 + zoekB + 60, zoekTop, comboB, comboH);
        Plaats(txt_catuitleg, 60 + zoekB + 60, 60, comboB, label);
        Plaats(txt_internet, 60, zoekTop, std::max(0, W - 240 - 120), comboH);

        // Status panels: 1500, the rest less 2500, 1000.
        panelen_[1]->setFixedWidth(naarPixels(1500));
        // The three widths add up to W. Example: W = 7400 gives 1500, 4900 and 1000.
        panelen_[2]->setFixedWidth(naarPixels(std::max(0, W - 2500)));
        panelen_[3]->setFixedWidth(naarPixels(1000));
        const QRect p2 = panelen_[2]->geometry();
        // The bar sits 40 twips inside panel 2 and is 80 twips narrower, so the panel's frame
        // stays visible.
        ProgressBar->setGeometry(p2.x() + naarPixels(40), naarPixels(40), std::max(0, p2.width() - naarPixels(80)),
                                 std::max(0, StatusBar->height() - naarPixels(60)));
        ProgressBar->raise();
    });
}

void DV_tb_lijsten::Set_Kolombreedtes()
{
    Vang(QStringLiteral("#F11-3"), [this] {
        // Only views that have at least one column get widths.
        for (int v : {Eigen, Favo, Zoeken, Internet})
            if (views_[v]->columnCount() >= 1) Zet_Kolombreedtes(views_[v]);
    });
}

// ---- Language, server, toolbar -------------------------------------------------

void DV_tb_lijsten::Set_Taal()
{
    setWindowTitle(T(0));
    // Both tables are indexed by button, and entry 0 is unused; button 4 takes items 51 and 52.
    const int tips[] = {0, 1, 2, 3, 51};
    const int teksten[] = {0, 4, 5, 6, 52};
    for (int i = 1; i <= 4; ++i) {
        platform::Zet_Tip(knoppen_[i], T(tips[i]));
        knoppen_[i]->setText(T(teksten[i]));
    }
    // actions() includes the separator, so index 2 is the COPY entry.
    menu2_->actions().at(0)->setText(T(7));
    menu2_->actions().at(2)->setText(T(8));
    menu4_->actions().at(0)->setText(T(66));
    menu4_->actions().at(1)->setText(T(67));
    platform::Zet_Tip(Pic_opties, T(9));
    platform::Zet_Tip(Pic_toevoegen, T(13));
    txt_zoekuitleg->setText(T(10));
    txt_catuitleg->setText(T(12));
    txt_internetzoektext->setText(T(54));
    // What the window wrote itself: the server line, the status bar and
    // the columns of the lists, as they stand.
    for (auto t = taalteksten_.cbegin(); t != taalteksten_.cend(); ++t)
        t.key()->setText(t.value().first + T(t.value().second));
    // Captions are rewritten from column 1 onward, because column 0 is the hidden "#". A list
    // shorter than the header leaves the rest of the captions as they were.
    for (int v : {Eigen, Favo, Zoeken, Internet}) {
        const QList<int>& items = kolomItems_[static_cast<std::size_t>(v)];
        for (int k = 1; k < items.size() && k < views_[v]->columnCount(); ++k)
            views_[v]->headerItem()->setText(k, T(items[k]));
    }
}

void DV_tb_lijsten::Tel_Regels(int weergave)
{
    // Nothing is written when another view is in front; the count is followed by a space and then
    // language item 23.
    if (voor_ == weergave) Zet_Taaltekst(panelen_[2], 23, Geheel(Backing_List(weergave).size()) + u' ');
}

void DV_tb_lijsten::Zet_Taaltekst(QLabel* label, int item, const QString& voor)
{
    // insert replaces any earlier entry for the same label, so each label keeps only its latest
    // text.
    taalteksten_.insert(label, {voor, item});
    label->setText(voor + T(item));
}

void DV_tb_lijsten::Set_Server_Keuze()
{
    Vang(QStringLiteral("#F11-20"), [this] {
        const std::optional<double> server = Lees_Strikt(Settings[SettingsLid::Voedingsserver]);
        if (!server) throw Fout(Foutomschrijving::Type_Fout);
        // 0 disables the NL entry and enables UK, and 1 does the reverse, so the entry of the
        // current server cannot be picked. Any other number leaves the menu and the label
        // unchanged.
        if (*server == 0) {
            menu4_->actions().at(0)->setEnabled(false);
            menu4_->actions().at(1)->setEnabled(true);
            Zet_Taaltekst(txt_server, 64);
        } else if (*server == 1) {
            menu4_->actions().at(0)->setEnabled(true);
            menu4_->actions().at(1)->setEnabled(false);
            Zet_Taaltekst(txt_server, 65);
        }
    });
}

void DV_tb_lijsten::Toolbar_ButtonClick(int knop)
{
    Vang(QStringLiteral("#F11-18"), [this, knop] {
        if (knop < 1 || knop > 4) return;
        for (int v : {Eigen, Favo, Zoeken, Internet}) views_[v]->setVisible(v == knop);
        Pic_zoek->setVisible(knop == Zoeken);
        Pic_internet->setVisible(knop == Internet);
        // The add button shows only for the own list and the internet view.
        Pic_toevoegen->setVisible(knop == Eigen || knop == Internet);
        for (int i = 1; i <= 4; ++i) knoppen_[i]->setChecked(i == knop);
        // The menu entries of button 2 work only when the own list is in front.
        for (QAction* a : menu2_->actions()) a->setEnabled(knop == Eigen);
        voor_ = knop;
        struct Status {
            int naam;
            qsizetype aantal;
            int tekst;
        };
        // Each view gives its name item, the size of its list and its count item. The standard
        // view counts DV_data.Default_list, and the internet view counts temp_internet with item
        // 55.
        const Status s = knop == Zoeken  ? Status{22, DV_data.Default_list.size(), 23}
                         : knop == Eigen ? Status{24, DV_data.Custom_list.size(), 23}
                         : knop == Favo  ? Status{25, DV_data.Favorites_list.size(), 23}
                                         : Status{14, temp_internet.size(), 55};
        Zet_Taaltekst(panelen_[1], s.naam);
        Zet_Taaltekst(panelen_[2], s.tekst, Geheel(s.aantal) + u' ');
    });
}

void DV_tb_lijsten::Toolbar_ButtonMenuClick(int knop, int positie, const QString& sleutel)
{
    Vang(QStringLiteral("#F11-19"), [&] {
        if (positie == 1 && sleutel == u"ADD") {
            CORE_New_Item();
        } else if ((positie == 1 && sleutel == u"NL") || (positie == 2 && sleutel == u"UK")) {
            // A choice that could not be written is not taken: the server
            // stays the one the settings file names.
            const QString server = sleutel == u"NL" ? QStringLiteral("0") : QStringLiteral("1");
            // Wijzig_Settings gives false when the change could not be written; then neither the
            // menu nor the URLs change.
            if (!Wijzig_Settings([&] { Settings[SettingsLid::Voedingsserver] = server; })) return;
            Set_Server_Keuze();
            Set_Server_URLs();
        } else if (positie == 3 && sleutel == u"COPY") {
            Kopieer_Eigen_Lijst();
        }
        (void)knop;
    });
}

void DV_tb_lijsten::Kopieer_Eigen_Lijst()
{
    Vang(QStringLiteral("#F11-21"), [this] {
        // The copy is named after the user: it may not replace a standard
        // database that ships with the program.
        if (Is_Standaard_Database(Gebruiker + QStringLiteral(".dat"))) {
            platform::Melding(T(68) + Regeleinde + T(69), platform::Knoppen::Ok, platform::Icoon::Kritiek);
            return;
        }
        const QString vraag = T(26) + Regeleinde + T(27) + Regeleinde + T(28) + Regeleinde + Regeleinde + T(29);
        if (platform::Melding(vraag, platform::Knoppen::JaNeeAnnuleren, platform::Icoon::Vraag, T(30),
                              platform::Antwoord::Nee) !=
            platform::Antwoord::Ja)
            return;
        // The user's name becomes a file name in the program folder: it must
        // be one plain name.
        if (!Is_Veilige_Naam(Gebruiker)) throw Fout(Foutomschrijving::Ongeldige_Naam);
        // The target is in the program's Databases folder, and the source is the user's own
        // Custom.dat.
        const QString doel = Programma_Map + QStringLiteral("Databases/") + Gebruiker + QStringLiteral(".dat");
        const QString bron = Gebruikers_Map + Gebruiker + QStringLiteral("/Databases/Custom.dat");
        QFile in(bron);
        if (!in.open(QIODevice::ReadOnly)) throw Fout(QStringLiteral("File not found: ") + bron);
        const QByteArray bytes = in.readAll();
        // A read that fails part-way is reported with Qt's error text rather than writing a
        // partial copy.
        if (in.error() != QFileDevice::NoError) throw Fout(in.errorString());
        // Written whole or not at all: the earlier copy stays until the new
        // one is complete.
        try {
            Schrijf_Bestand(doel, bytes);
        } catch (const Fout& fout) {
            throw Fout(QStringLiteral("Path/File access error: ") + doel + QStringLiteral(": ") + fout.omschrijving());
        }
        // The databases are reloaded and then the three views built from them are refilled; the
        // internet view stays as it is.
        Laad_Databases();
        Populate_Food_List_Custom();
        Populate_Food_List_Favo();
        Populate_Food_List_Default();
    });
}

void DV_tb_lijsten::Pic_opties_Click()
{
    Vang(QStringLiteral("#F11-16"), [this] {
        // This works like a right click on the checked view at the button's top-left corner in
        // global coordinates, so the options menu opens there.
        for (int i = 1; i <= 4; ++i)
            if (knoppen_[i]->isChecked())
                MouseDown(i, Qt::RightButton, Pic_opties->mapToGlobal(QPoint(0, 0)));
    });
}

void DV_tb_lijsten::Pic_toevoegen_Click()
{
    Vang(QStringLiteral("#F11-17"), [this] { CORE_New_Item(); });
}

// ---- Standard list: categories and search --------------------------------------

void DV_tb_lijsten::Populate_Food_List_Default()
{
    Vang(QStringLiteral("#F11-22"), [this] {
        temp_zoeken.clear();
        // The flag is set around every change of the list, so the category handler is held off
        // while it changes.
        vult_combo_ = true;
        combo_cat->clear();
        vult_combo_ = false;
        Maak_Kolommen(views_[Zoeken]);
        // With an empty standard list the view keeps only its columns, the category list stays
        // empty and the status panels are left as they were.
        if (DV_data.Default_list.isEmpty()) return;
        platform::Zandloper zandloper;
        // QProgressBar takes an int, so the range is capped at INT_MAX.
        ProgressBar->setRange(0, int(std::min<qsizetype>(DV_data.Default_list.size(), INT_MAX)));
        ProgressBar->show();
        vult_combo_ = true;
        // Each entry loses its last four characters for display, and combo_cat_Click adds ".dat"
        // back. For example, "Fruit.dat" shows as "Fruit" and is searched as "fruit.dat".
        for (const QString& categorie : DV_data.lst_categorien) combo_cat->addItem(categorie.chopped(std::min<qsizetype>(4, categorie.size())));
        vult_combo_ = false;
        combo_cat->setCurrentIndex(0);
        // The box is editable, so its shown text is set apart from its current index.
        combo_cat->setEditText(combo_cat->itemText(0));
        // The list shows each category whole, however narrow the box.
        combo_cat->view()->setMinimumWidth(combo_cat->view()->sizeHintForColumn(0) + 24);
        // The first category is searched at once, so the view opens filled. The two status texts
        // after this replace the count that the search wrote.
        combo_cat_Click();
        Zet_Taaltekst(panelen_[1], 35);
        Zet_Taaltekst(panelen_[2], 34, Geheel(DV_data.Default_list.size()) + u' ');
        Rechts_Uitlijnen(views_[Zoeken]);
        ProgressBar->setValue(0);
        ProgressBar->hide();
    });
}

void DV_tb_lijsten::combo_cat_Click()
{
    Vang(QStringLiteral("#F11-2"), [this] {
        // A long category name shows from its beginning.
        combo_cat->lineEdit()->setCursorPosition(0);
        platform::Zet_Tip(combo_cat, combo_cat->currentText());
        // This is a contains search for the shown name plus ".dat" over the standard and own
        // lines.
        Zoek_Voedingsmiddelen(combo_cat->currentText() + QStringLiteral(".dat"));
    });
}

void DV_tb_lijsten::Zoek_Voedingsmiddelen(const QString& tekst)
{
    Vang(QStringLiteral("#F11-42"), [this, tekst] {
        // An empty text searches nothing: the view and the box stay as they stand.
        if (tekst.isEmpty()) return;
        // Emptying the box is a step that Ctrl+Z takes back; a box already
        // empty keeps its undo history (the list's refill after an undo that
        // emptied it leaves its redo).
        if (!txt_zoeken->text().isEmpty()) txt_zoeken->clear();
        // The text is lower-cased because Zoek_Regels compares it with lower-case copies of the
        // lines; false makes it a contains search.
        Zoek(tekst.toLower(), false);
    });
}

void DV_tb_lijsten::txt_zoeken_KeyUp(int toets)
{
    Vang(QStringLiteral("#F11-44"), [this, toets] {
        // 13 is Enter, as passed on by eventFilter.
        if (toets == 13) {
            Zoek_Voedingsmiddelen(txt_zoeken->text());
            return;
        }
        temp_zoeken.clear();
        // The category text is emptied because the typed text takes over the view.
        combo_cat->setEditText(QString());
        Maak_Kolommen(views_[Zoeken]);
        // An emptied box goes back to the category view: the list is rebuilt and its first
        // category is searched.
        if (txt_zoeken->text().isEmpty()) {
            Populate_Food_List_Default();
            return;
        }
        Zoek(txt_zoeken->text().toLower(), true);
    });
}

// Both searches: the standard list first, then the own list; every matching
// line whole into temp_zoeken, then the rows. `begin`: the line begins with
// the text (typing), otherwise it contains it (Enter, category).
void DV_tb_lijsten::Zoek(const QString& tekst, bool begin)
{
    // Zoek_Regels replaces temp_zoeken; clearing it first and rebuilding the columns leaves the
    // view empty if the search throws.
    temp_zoeken.clear();
    QTreeWidget* view = views_[Zoeken];
    Maak_Kolommen(view);
    {
        platform::Zandloper zandloper;
        temp_zoeken = Zoek_Regels(tekst, begin);
        // Vul_Rijen reports whether the rows already follow the view's sort, so that
        // Houd_Gesorteerd can skip sorting them again.
        const bool geordend = Vul_Rijen(view, temp_zoeken);
        // Right alignment is skipped only for a prefix search that found nothing.
        if (!begin || !temp_zoeken.isEmpty()) Rechts_Uitlijnen(view);
        Houd_Gesorteerd(view, geordend);
    }
    // The count is written once the block above has ended.
    Zet_Taaltekst(panelen_[2], 41, Geheel(temp_zoeken.size()) + u' ');
}

QStringList Zoek_Regels(const QString& tekst, bool begin)
{
    QStringList gevonden;
    // Each list is paired with its lower-case copy. van() gives lines at the same indexes, so the
    // hit at i maps back to lijst->at(i).
    const std::pair<const QStringList*, Kleine_Letters*> lijsten[] = {{&DV_data.Default_list, &Zoekkopie_Standaard()},
                                                                     {&DV_data.Custom_list, &Zoekkopie_Eigen()}};
    // The matcher is built once and used for every line in the contains case.
    const QStringMatcher zoeker(tekst);
    for (const auto& [lijst, cache] : lijsten) {
        const QStringList& klein = cache->van(*lijst);
        for (qsizetype i = 0; i < klein.size(); ++i) {
            // Example: with tekst "app", a line "apple pie½…" matches both ways, but "pineapple½…"
            // matches only when begin is false.
            const bool past = begin ? klein[i].startsWith(tekst) : zoeker.indexIn(klein[i]) >= 0;
            // The original line is kept rather than its lower-case form, and standard hits come
            // before own-list hits.
            if (past) gevonden.append(lijst->at(i));
        }
    }
    return gevonden;
}

// ---- Sorting -------------------------------------------------------------------

void DV_tb_lijsten::ColumnClick(int weergave, int kolom)
{
    // Each view has its own error code; entry 0 is unused, and numbers outside 1 to 4 return
    // before any code is read.
    const char* codes[] = {"", "#F11-35", "#F11-36", "#F11-37", "#F11-7"};
    if (weergave < 1 || weergave > 4) return;
    Vang(QString::fromLatin1(codes[weergave]), [this, weergave, kolom] {
        QTreeWidget* view = views_[weergave];
        Sortering& s = sortering_[weergave];
        // kolom is 1-based and c is 0-based, so c <= 0 leaves out the hidden "#" column as well as
        // any number out of range.
        const int c = kolom - 1;
        if (c <= 0 || c >= view->columnCount()) return;
        // Columns 3 and 4 are sorted through Sorteer_Lijst using the shared toggle, which flips on
        // every such click in any view. houden is cleared so that Houd_Gesorteerd does not later
        // sort those rows again by text.
        if (c == 3 || c == 4) {
            platform::Sorteer_Lijst(view, c, !Sorteer_Omgekeerd);
            Sorteer_Omgekeerd = !Sorteer_Omgekeerd;
            s.houden = false;
            s.richting = Qt::DescendingOrder;
            return;
        }
        // A second click on the same column flips its direction, and a new column starts
        // descending. Example: clicking header 2 (c = 1) gives descending, and clicking it again
        // gives ascending.
        if (c == Sorteer_Kolom[weergave])
            s.richting = s.richting == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        else
            s.richting = Qt::DescendingOrder;
        s.kolom = c;
        s.houden = true;
        // The column is kept in Sorteer_Kolom, which outlives the window, so the next opening
        // knows the last column sorted.
        Sorteer_Kolom[weergave] = c;
        Houd_Gesorteerd(view);
    });
}

} // namespace dv
