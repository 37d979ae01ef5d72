#include "DV_tb_lijsten.h"
#include "DV_foodpopup.h"

#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Eenheden.h"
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
#include "platform/Codec1252.h"
#include "platform/Http.h"
#include "platform/Meldingen.h"
#include "platform/Systeem.h"
#include "platform/ui/Lijstkolommen.h"
#include "platform/ui/Opbouw.h"
#include "platform/ui/Sorteer_Lijst.h"
#include "platform/ui/Tekstdoel.h"
#include "shell/DV_Core.h"
#include "shell/Plaatjes.h"

#include <QApplication>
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
#include <QElapsedTimer>
#include <QExplicitlySharedDataPointer>
#include <QStringMatcher>
#include <QToolTip>
#include <QHBoxLayout>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <climits>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <vector>
#include <utility>

namespace dv {

using platform::Maak;
using platform::naarPixels;
using platform::naarTwips;
using platform::Plaats;

namespace {

const QString& T(int item) { return Taal_Lijsten[item]; }

const QString Regeleinde = QStringLiteral("\r\n");

// Column widths in twips: "#", the name (the view's width less the rest),
// the unit, the weight and the nutrient.
constexpr int Breedte_Eenheid = 1500;
constexpr int Breedte_Gewicht = 1000;
constexpr int Breedte_Nutrient = 1000;
constexpr int Breedte_Rest = 3860;

// The smallest outer size of the window.
constexpr int Min_Breedte = 7400;
constexpr int Min_Hoogte = 1500;

constexpr int Max_Sleep = Sleep_Max_Records;

// The nutrient column by the profile's priority: header item and field.
struct Nutrient {
    int item;
    int veld;
};
std::optional<Nutrient> Nutrient_Kolom()
{
    const QString& p = Profiel[ProfielLid::Priority];
    if (p == u"0") return Nutrient{45, Veld::Kj};
    if (p == u"1") return Nutrient{46, Veld::Kcal};
    if (p == u"2") return Nutrient{47, Veld::FatU};
    if (p == u"3") return Nutrient{48, Veld::FatS};
    if (p == u"4") return Nutrient{49, Veld::Carbs};
    if (p == u"5") return Nutrient{50, Veld::Protein};
    return std::nullopt;
}

// The weight column: 0 grams, 1 ounces, none otherwise.
std::optional<int> Gewicht_Kolom()
{
    const QString& g = Settings[SettingsLid::Gewichtseenheid];
    if (g == u"0") return 0;
    if (g == u"1") return 1;
    return std::nullopt;
}

// The first `n` fields of a record; text after the last "½" is no field and
// a missing field reads as empty.
std::array<QStringView, 9> Eerste_Velden(QStringView regel)
{
    std::array<QStringView, 9> velden{};
    std::size_t n = 0;
    Per_Stuk(regel, Veld_Einde[0], [&](QStringView veld) {
        velden[n++] = veld;
        return n < velden.size();
    });
    return velden;
}

// The progress bar moves in at most about a hundred steps: a repaint per
// row would cost more than the row.
int Stap(qsizetype aantal) { return int(std::max<qsizetype>(1, aantal / 100)); }

// What the rows of one fill share: the list they show (a shared copy of the
// backing list as it stood at the fill), their columns and the ounce texts
// the fill worked out.
struct Vulling : QSharedData {
    QStringList lijst;
    // The weight column and the nutrient column (-1 where the fill has none)
    // and the number of columns.
    int gewicht = -1;
    int nutrient = -1;
    int kolommen = 3;
    bool ounces = false;
    QStringList oz;
};

// A row of a view. It keeps only the number of its line and what the fill
// worked out of the line, and gives the cells' texts when the view asks for
// them: a broad search fills thousands of rows, and the view asks only for
// those on screen. A text set on the row itself (setText, setData) goes
// before what it works out.
class Voedselrij final : public QTreeWidgetItem {
public:
    static constexpr int Soort = QTreeWidgetItem::UserType + 1;

    Voedselrij(const QExplicitlySharedDataPointer<Vulling>& vulling, qint32 nummer, float nutrient, qint32 oz)
        : QTreeWidgetItem(Soort), vulling_(vulling), nummer_(nummer), nutrient_(nutrient), oz_(oz)
    {
    }

    // The text of the name, unit or grams cell as a part of the line; empty
    // for any other column and for a field the line lacks.
    QStringView Cel(int kolom) const
    {
        const Vulling& v = *vulling_;
        if (kolom == v.gewicht && v.ounces) return v.oz[oz_];
        const int veld = kolom == 1 ? 0 : kolom == 2 ? 1 : kolom == v.gewicht ? 2 : -1;
        return veld < 0 ? QStringView() : Veld_Van(v.lijst[nummer_ - 1], veld);
    }

    QVariant data(int kolom, int rol) const override
    {
        QVariant eigen = QTreeWidgetItem::data(kolom, rol);
        if (eigen.isValid() || kolom < 0 || kolom >= vulling_->kolommen) return eigen;
        if (rol == Qt::DisplayRole || rol == Qt::EditRole) {
            if (kolom == 0) return Geheel(nummer_);
            if (kolom == vulling_->nutrient) return Formatteer(nutrient_, u"#####0");
            return Cel(kolom).toString();
        }
        // The weight and the nutrient stand to the right.
        if (rol == Qt::TextAlignmentRole && kolom >= 3)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        return eigen;
    }

    // The view's own text sort, as Qt sorts rows: by the text of the sort
    // column, character codes compared, case counted.
    bool operator<(const QTreeWidgetItem& ander) const override
    {
        const int kolom = treeWidget() ? treeWidget()->sortColumn() : 0;
        if (ander.type() == Soort) {
            const auto& b = static_cast<const Voedselrij&>(ander);
            if (Deel_Van_Regel(kolom) && b.Deel_Van_Regel(kolom)) return Cel(kolom) < b.Cel(kolom);
        }
        return QTreeWidgetItem::operator<(ander);
    }

    // Field `veld` (0 to 2) of `regel`; empty when the line lacks it.
    static QStringView Veld_Van(QStringView regel, int veld)
    {
        QStringView gevonden;
        int i = 0;
        Per_Stuk(regel, Veld_Einde[0], [&](QStringView stuk) {
            if (i++ < veld) return true;
            gevonden = stuk;
            return false;
        });
        return gevonden;
    }

private:
    // Whether the cell of `kolom` is a part of the line that no text set on
    // the row replaces.
    bool Deel_Van_Regel(int kolom) const
    {
        const Vulling& v = *vulling_;
        return (kolom == 1 || kolom == 2 || (kolom == v.gewicht && !v.ounces)) &&
               !QTreeWidgetItem::data(kolom, Qt::DisplayRole).isValid();
    }

    QExplicitlySharedDataPointer<Vulling> vulling_;
    qint32 nummer_;
    float nutrient_;
    qint32 oz_; // in Vulling::oz
};

} // namespace

// ---- The views -----------------------------------------------------------------

Lijstweergave::Lijstweergave(DV_tb_lijsten* venster, int nummer, QWidget* ouder)
    : QTreeWidget(ouder), venster_(venster), nummer_(nummer)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setAllColumnsShowFocus(true);
    header()->setSortIndicatorShown(true);
    header()->setStretchLastSection(false);
    platform::Verbind_Kolomklik(this, [this](int kolom) { venster_->ColumnClick(nummer_, kolom + 1); });
}

void Lijstweergave::startDrag(Qt::DropActions)
{
    const std::optional<QString> tekst = venster_->Sleep_Tekst_Maken(nummer_);
    if (!tekst) return;
    auto* data = new QMimeData;
    data->setText(*tekst);
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

// A drop here is a copy too: another program is never told Move.
void Lijstweergave::dragEnterEvent(QDragEnterEvent* event) { platform::Als_Kopie(event); }

void Lijstweergave::dragMoveEvent(QDragMoveEvent* event) { platform::Als_Kopie(event); }

void Lijstweergave::dropEvent(QDropEvent* event)
{
    if (!platform::Als_Kopie(event)) return;
    // Only a drag from one of this program's own meal lists may take
    // portions out of the day: Qt names the source widget only for drags
    // inside the program.
    bool uitMaaltijd = false;
    if (auto* bron = qobject_cast<QWidget*>(event->source()))
        for (VensterId id : {VensterId::Vochtend, VensterId::Vmiddag, VensterId::Vavond})
            if (auto* maaltijd = dynamic_cast<QWidget*>(vensters().venster(id)))
                if (maaltijd->isAncestorOf(bron)) uitMaaltijd = true;
    venster_->Drop(nummer_, event->mimeData()->text(), uitMaaltijd);
}

void Lijstweergave::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        // The click first selects the row under the mouse when it is not
        // selected yet, as a right click in a list does.
        if (QTreeWidgetItem* rij = itemAt(event->position().toPoint()); rij && !rij->isSelected()) {
            clearSelection();
            rij->setSelected(true);
            setCurrentItem(rij);
        }
        venster_->MouseDown(nummer_, Qt::RightButton, event->globalPosition().toPoint());
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

void Lijstweergave::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) venster_->Click(nummer_);
}

void Lijstweergave::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) venster_->DblClick(nummer_);
}

void Lijstweergave::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete) {
        venster_->KeyDown(nummer_, 46);
        return;
    }
    // Ctrl+A types the character 1.
    const bool ctrlA = event->key() == Qt::Key_A && (event->modifiers() & Qt::ControlModifier);
    if (ctrlA || event->text() == QStringLiteral("\x01")) {
        venster_->KeyPress(nummer_, 1);
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

bool Lijstweergave::viewportEvent(QEvent* event)
{
    // A name that its column cuts shows whole as the tooltip of its row,
    // measured against the column as it is now.
    if (event->type() == QEvent::ToolTip) {
        auto* hulp = static_cast<QHelpEvent*>(event);
        const QTreeWidgetItem* rij = itemAt(hulp->pos());
        const QString naam = rij && columnCount() > 1 ? rij->text(1) : QString();
        if (!naam.isEmpty() && (isColumnHidden(1) || platform::Celmaat(this)(naam) > columnWidth(1))) {
            QToolTip::showText(hulp->globalPos(), platform::Platte_Tip(naam), viewport(), visualItemRect(rij));
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QTreeWidget::viewportEvent(event);
}

void Lijstweergave::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu key (or Shift+F10) opens the options menu as the right mouse
    // button does, beside the current row, so that the item commands can be
    // reached from the keyboard. A right click has opened it already.
    if (event->reason() == QContextMenuEvent::Mouse) return;
    QPoint plaats = viewport()->mapToGlobal(QPoint(0, 0));
    if (QTreeWidgetItem* rij = currentItem(); rij && rij->isSelected())
        plaats = viewport()->mapToGlobal(visualItemRect(rij).bottomLeft());
    event->accept();
    venster_->MouseDown(nummer_, Qt::RightButton, plaats);
}

// ---- The window ----------------------------------------------------------------

DV_tb_lijsten::DV_tb_lijsten()
    : Toolvenster({VensterId::Lijsten, Scherm::Lijsten, &Open_Lijsten, 8, "DV_tb_lijsten"})
{
    vlak_ = new QWidget;
    setWidget(vlak_);
    setMinimumSize(naarPixels(Min_Breedte), naarPixels(Min_Hoogte));

    // The toolbar: a row of buttons that never folds one away.
    Toolbar = Maak<QWidget>(vlak_, QStringLiteral("Toolbar"));
    auto* rij = new QHBoxLayout(Toolbar);
    rij->setContentsMargins(2, 2, 2, 2);
    rij->setSpacing(1);
    const Plaatje plaatjes[] = {Plaatje::Lijsten, Plaatje::Profiel, Plaatje::Favoriet, Plaatje::Rapport};
    for (int i = 1; i <= 4; ++i) {
        auto* knop = Maak<QToolButton>(Toolbar, QStringLiteral("Toolbar_") + Geheel(i));
        knop->setIcon(Knop_Icoon(plaatjes[i - 1]));
        knop->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        knop->setCheckable(true);
        knop->setAutoRaise(true);
        knop->setIconSize(QSize(16, 16));
        connect(knop, &QToolButton::clicked, this, [this, i] { Toolbar_ButtonClick(i); });
        knoppen_[i] = knop;
        rij->addWidget(knop);
    }
    rij->addStretch(1);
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
    txt_zoeken = Maak<QLineEdit>(Pic_zoek, QStringLiteral("txt_zoeken"));
    txt_zoeken->setMaxLength(25);
    txt_zoeken->installEventFilter(this);
    txt_catuitleg = Maak<QLabel>(Pic_zoek, QStringLiteral("txt_catuitleg"));
    combo_cat = Maak<QComboBox>(Pic_zoek, QStringLiteral("combo_cat"));
    // Editable so that it shows a text of its own (emptied by typing in the
    // search box), but nothing can be typed into it.
    combo_cat->setEditable(true);
    combo_cat->lineEdit()->setReadOnly(true);
    combo_cat->setInsertPolicy(QComboBox::NoInsert);
    connect(combo_cat, &QComboBox::activated, this, [this] {
        if (!vult_combo_) combo_cat_Click();
    });

    Pic_internet = Maak<QWidget>(vlak_, QStringLiteral("Pic_internet"));
    txt_internetzoektext = Maak<QLabel>(Pic_internet, QStringLiteral("txt_internetzoektext"));
    txt_internet = Maak<QLineEdit>(Pic_internet, QStringLiteral("txt_internet"));
    txt_server = Maak<QLabel>(Pic_internet, QStringLiteral("txt_server"));
    txt_server->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txt_internet->installEventFilter(this);
    Inet1 = new platform::HttpClient(this);
    Inet1->setObjectName(QStringLiteral("Inet1"));
    connect(Inet1, &platform::HttpClient::staatGewijzigd, this,
            [this](platform::HttpStaat staat) { Inet1_StateChanged(staat); });

    const char* namen[] = {"", "LV_browse_zoeken", "LV_browse_eigen", "LV_browse_favo", "LV_browse_internet"};
    for (int i = 1; i <= 4; ++i) {
        views_[i] = new Lijstweergave(this, i, vlak_);
        views_[i]->setObjectName(QString::fromLatin1(namen[i]));
    }

    StatusBar = Maak<QStatusBar>(vlak_, QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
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
    ProgressBar = Maak<QProgressBar>(StatusBar, QStringLiteral("ProgressBar"));
    ProgressBar->setTextVisible(false);
    ProgressBar->hide();

    Set_Taal();
}

void DV_tb_lijsten::Form_Load()
{
    Vang(QStringLiteral("#F11-0"), [this] {
        Set_Taal();
        geladen_ = true;
        Interface_Draw();
        show();
        Pic_toevoegen->hide();
        Pic_internet->hide();
        const std::optional<double> internet = Lees_Strikt(Settings[SettingsLid::Internet_Zoeken]);
        if (!internet) throw Fout(Foutomschrijving::Type_Fout);
        if (*internet == 0) knoppen_[Internet]->hide();
        Set_Server_Keuze();
        for (int i = 1; i <= 4; ++i) knoppen_[i]->setChecked(i == Zoeken);
        for (QAction* a : menu2_->actions()) a->setEnabled(false);
        for (int i = 1; i <= 4; ++i) views_[i]->setVisible(i == Zoeken);
        Pic_zoek->show();
        voor_ = Zoeken;
        Populate_Food_List_Custom();
        Populate_Food_List_Favo();
        Populate_Food_List_Default();
        Populate_Food_List_Internet();
        for (int v : {Zoeken, Eigen, Favo, Internet}) {
            sortering_[v] = Sortering{};
            Houd_Gesorteerd(views_[v]);
        }
    });
}

void DV_tb_lijsten::Form_Unload()
{
    geladen_ = false;
    // A search still waiting ends here; its reply is not wanted any more.
    Inet1->Cancel();
    if (zoekLus_) zoekLus_->quit();
}

void DV_tb_lijsten::resizeEvent(QResizeEvent* event)
{
    Toolvenster::resizeEvent(event);
    if (!geladen_) return;
    Interface_Draw();
    Set_Kolombreedtes();
}

bool DV_tb_lijsten::eventFilter(QObject* object, QEvent* event)
{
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
    return weergave >= 1 && weergave <= 4 ? views_[weergave] : nullptr;
}

const QStringList& DV_tb_lijsten::Backing_List(int weergave) const
{
    switch (weergave) {
    case Eigen: return DV_data.Custom_list;
    case Favo: return DV_data.Favorites_list;
    case Internet: return temp_internet;
    default: return temp_zoeken;
    }
}

// ---- Layout --------------------------------------------------------------------

void DV_tb_lijsten::Interface_Draw()
{
    Vang(QStringLiteral("#F11-1"), [this] {
        int W = naarTwips(width());
        int H = naarTwips(height());
        if (W < Min_Breedte) resize(naarPixels(Min_Breedte), height()), W = naarTwips(width());
        if (H < Min_Hoogte) resize(width(), naarPixels(Min_Hoogte)), H = naarTwips(height());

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
        auto hoogte = [balkTop](int top, int h) { return std::max(0, std::min(h, balkTop - top)); };
        const int lvTop = toolBodem + picHoogte;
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
        int comboB = 2535;
        const int nodigZoek = naarTwips(txt_zoekuitleg->fontMetrics().horizontalAdvance(txt_zoekuitleg->text()) + 4);
        const int nodigCat = naarTwips(txt_catuitleg->fontMetrics().horizontalAdvance(txt_catuitleg->text()) + 4);
        if (paneel - comboB - 180 < nodigZoek) comboB = std::max(nodigCat, paneel - 180 - nodigZoek);
        const int serverB = 2175;
        Plaats(txt_internetzoektext, 60, 60, std::max(0, W - serverB - 240), label);
        Plaats(txt_server, W - serverB - 180, 60, serverB, label);
        const int zoekTop = 60 + label - 20;
        const int zoekB = std::max(0, paneel - comboB - 180);
        Plaats(txt_zoeken, 60, zoekTop, zoekB, comboH);
        Plaats(txt_zoekuitleg, 60, 60, zoekB, label);
        Plaats(combo_cat, 60 + zoekB + 60, zoekTop, comboB, comboH);
        Plaats(txt_catuitleg, 60 + zoekB + 60, 60, comboB, label);
        Plaats(txt_internet, 60, zoekTop, std::max(0, W - 240 - 120), comboH);

        // Status panels: 1500, the rest less 2500, 1000.
        panelen_[1]->setFixedWidth(naarPixels(1500));
        panelen_[2]->setFixedWidth(naarPixels(std::max(0, W - 2500)));
        panelen_[3]->setFixedWidth(naarPixels(1000));
        const QRect p2 = panelen_[2]->geometry();
        ProgressBar->setGeometry(p2.x() + naarPixels(40), naarPixels(40), std::max(0, p2.width() - naarPixels(80)),
                                 std::max(0, StatusBar->height() - naarPixels(60)));
        ProgressBar->raise();
    });
}

void DV_tb_lijsten::Set_Kolombreedtes()
{
    Vang(QStringLiteral("#F11-3"), [this] {
        for (int v : {Eigen, Favo, Zoeken, Internet}) {
            QTreeWidget* view = views_[v];
            if (view->columnCount() < 1) continue;
            const int breedtes[] = {0, naarTwips(view->width()) - Breedte_Rest, Breedte_Eenheid, Breedte_Gewicht,
                                    Breedte_Nutrient};
            for (int k = 0; k < 5 && k < view->columnCount(); ++k)
                view->setColumnWidth(k, naarPixels(std::max(0, breedtes[k])));
        }
    });
}

// ---- Language, server, toolbar -------------------------------------------------

void DV_tb_lijsten::Set_Taal()
{
    setWindowTitle(T(0));
    const int tips[] = {0, 1, 2, 3, 51};
    const int teksten[] = {0, 4, 5, 6, 52};
    for (int i = 1; i <= 4; ++i) {
        platform::Zet_Tip(knoppen_[i], T(tips[i]));
        knoppen_[i]->setText(T(teksten[i]));
    }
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
    for (int v : {Eigen, Favo, Zoeken, Internet}) {
        const QList<int>& items = kolomItems_[static_cast<std::size_t>(v)];
        for (int k = 1; k < items.size() && k < views_[v]->columnCount(); ++k)
            views_[v]->headerItem()->setText(k, T(items[k]));
    }
}

void DV_tb_lijsten::Zet_Taaltekst(QLabel* label, int item, const QString& voor)
{
    taalteksten_.insert(label, {voor, item});
    label->setText(voor + T(item));
}

void DV_tb_lijsten::Set_Server_Keuze()
{
    Vang(QStringLiteral("#F11-20"), [this] {
        const std::optional<double> server = Lees_Strikt(Settings[SettingsLid::Voedingsserver]);
        if (!server) throw Fout(Foutomschrijving::Type_Fout);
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
        Pic_toevoegen->setVisible(knop == Eigen || knop == Internet);
        for (int i = 1; i <= 4; ++i) knoppen_[i]->setChecked(i == knop);
        for (QAction* a : menu2_->actions()) a->setEnabled(knop == Eigen);
        voor_ = knop;
        struct Status {
            int naam;
            qsizetype aantal;
            int tekst;
        };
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
            Settings[SettingsLid::Voedingsserver] = sleutel == u"NL" ? QStringLiteral("0") : QStringLiteral("1");
            Set_Server_Keuze();
            Set_Server_URLs();
            Bewaar_Settings();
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
        const QString doel = Programma_Map + QStringLiteral("Databases/") + Gebruiker + QStringLiteral(".dat");
        const QString bron = Gebruikers_Map + Gebruiker + QStringLiteral("/Databases/Custom.dat");
        QFile in(bron);
        if (!in.open(QIODevice::ReadOnly)) throw Fout(QStringLiteral("File not found: ") + bron);
        const QByteArray bytes = in.readAll();
        if (in.error() != QFileDevice::NoError) throw Fout(in.errorString());
        // Written whole or not at all: the earlier copy stays until the new
        // one is complete.
        try {
            Schrijf_Bestand(doel, bytes);
        } catch (const Fout& fout) {
            throw Fout(QStringLiteral("Path/File access error: ") + doel + QStringLiteral(": ") + fout.omschrijving());
        }
        Laad_Databases();
        Populate_Food_List_Custom();
        Populate_Food_List_Favo();
        Populate_Food_List_Default();
    });
}

void DV_tb_lijsten::Pic_opties_Click()
{
    Vang(QStringLiteral("#F11-16"), [this] {
        for (int i = 1; i <= 4; ++i)
            if (knoppen_[i]->isChecked())
                MouseDown(i, Qt::RightButton, Pic_opties->mapToGlobal(QPoint(0, 0)));
    });
}

void DV_tb_lijsten::Pic_toevoegen_Click()
{
    Vang(QStringLiteral("#F11-17"), [this] { CORE_New_Item(); });
}

// ---- Filling the views ---------------------------------------------------------

void DV_tb_lijsten::Maak_Kolommen(QTreeWidget* view)
{
    view->clear();
    QList<int> items{0, 31, 32};
    if (const auto g = Gewicht_Kolom()) items << (*g == 0 ? 33 : 53);
    if (const auto n = Nutrient_Kolom()) items << n->item;
    QStringList koppen{QStringLiteral("#")};
    for (qsizetype k = 1; k < items.size(); ++k) koppen << T(items[k]);
    for (int v : {Eigen, Favo, Zoeken, Internet})
        if (views_[v] == view) kolomItems_[static_cast<std::size_t>(v)] = items;
    view->setColumnCount(int(koppen.size()));
    view->setHeaderLabels(koppen);
    for (int k = 0; k < koppen.size(); ++k)
        view->headerItem()->setTextAlignment(k, Qt::AlignLeft | Qt::AlignVCenter);
    const int breedtes[] = {0, naarTwips(view->width()) - Breedte_Rest, Breedte_Eenheid, Breedte_Gewicht,
                            Breedte_Nutrient};
    for (int k = 0; k < koppen.size(); ++k) view->setColumnWidth(k, naarPixels(std::max(0, breedtes[k])));
}

void DV_tb_lijsten::Rechts_Uitlijnen(QTreeWidget* view)
{
    for (int k = 3; k < view->columnCount(); ++k)
        view->headerItem()->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
}

bool DV_tb_lijsten::Vul_Rijen(QTreeWidget* view, const QStringList& lijst)
{
    if (lijst.isEmpty()) return false;
    if (lijst.size() > std::numeric_limits<qint32>::max()) throw Fout(Foutomschrijving::Overloop);
    platform::Zandloper zandloper;
    const qint32 aantal = qint32(lijst.size());
    const auto rijenTal = static_cast<std::size_t>(aantal);
    ProgressBar->setRange(0, aantal);
    ProgressBar->setValue(0);
    ProgressBar->show();
    // The progress bar moves in about a hundred steps, and only once the
    // fill has taken long enough to be seen: a repaint costs more than
    // hundreds of rows.
    const int stap = Stap(aantal);
    QElapsedTimer klok;
    klok.start();
    const auto voortgang = [&](qint32 i) {
        if (i % stap == 0 && klok.elapsed() >= 100) ProgressBar->setValue(i);
    };

    QExplicitlySharedDataPointer<Vulling> vulling(new Vulling);
    vulling->lijst = lijst;
    const auto gewicht = Gewicht_Kolom();
    const auto nutrient = Nutrient_Kolom();
    if (gewicht) vulling->gewicht = vulling->kolommen++, vulling->ounces = *gewicht == 1;
    if (nutrient) vulling->nutrient = vulling->kolommen++;

    // What may fail is worked out for every line, in order, before any row
    // is made: a line that fails leaves the view without rows. Equal weights
    // share their text in ounces.
    std::vector<float> nutrienten(nutrient ? rijenTal : 0);
    std::vector<qint32> oz(vulling->ounces ? rijenTal : 0);
    std::unordered_map<std::u16string_view, qint32> gezien;
    if (nutrient || vulling->ounces)
        for (qint32 i = 0; i < aantal; ++i) {
            const auto velden = Eerste_Velden(lijst[i]);
            if (vulling->ounces) {
                const QStringView gram = velden[Veld::Gram];
                const std::u16string_view sleutel(gram.utf16(), std::size_t(gram.size()));
                const auto [plek, nieuw] = gezien.try_emplace(sleutel, qint32(vulling->oz.size()));
                if (nieuw) vulling->oz.append(Gram_Naar_Oz(gram.toString()));
                oz[std::size_t(i)] = plek->second;
            }
            if (nutrient) nutrienten[std::size_t(i)] = Naar_Enkel(Lees_Getal(velden[std::size_t(nutrient->veld)]));
        }

    // A view that keeps its rows sorted gets them in order, as its own sort
    // would leave them: by the text of its sort column, rows of equal text in
    // the order of the list. Sorting the rows in the view afterwards costs
    // many times more.
    const Sortering& s = sortering_[static_cast<Lijstweergave*>(view)->nummer()];
    const bool geordend = s.houden && (s.kolom == 1 || s.kolom == 2);
    struct Plek {
        QStringView sleutel; // the text of the sort column
        qint32 regel;
    };
    std::vector<Plek> volgorde(rijenTal);
    for (qint32 i = 0; i < aantal; ++i)
        volgorde[std::size_t(i)] = {geordend ? Voedselrij::Veld_Van(lijst[i], s.kolom - 1) : QStringView(), i};
    if (geordend && s.richting == Qt::AscendingOrder)
        std::stable_sort(volgorde.begin(), volgorde.end(), [](const Plek& a, const Plek& b) { return a.sleutel < b.sleutel; });
    else if (geordend)
        std::stable_sort(volgorde.begin(), volgorde.end(), [](const Plek& a, const Plek& b) { return b.sleutel < a.sleutel; });

    QList<QTreeWidgetItem*> rijen;
    rijen.reserve(aantal);
    for (qint32 n = 0; n < aantal; ++n) {
        voortgang(n);
        const qint32 i = volgorde[std::size_t(n)].regel;
        rijen.append(new Voedselrij(vulling, i + 1, nutrient ? nutrienten[std::size_t(i)] : 0.0f,
                                    vulling->ounces ? oz[std::size_t(i)] : -1));
    }
    view->addTopLevelItems(rijen);
    ProgressBar->setValue(0);
    ProgressBar->hide();
    return geordend;
}

void DV_tb_lijsten::Houd_Gesorteerd(QTreeWidget* view, bool geordend)
{
    const auto* lv = static_cast<Lijstweergave*>(view);
    const Sortering& s = sortering_[lv->nummer()];
    if (!s.houden) return;
    view->header()->setSortIndicator(s.kolom, s.richting);
    if (!geordend) view->sortItems(s.kolom, s.richting);
}

void DV_tb_lijsten::Vul_View(int weergave)
{
    QTreeWidget* view = views_[weergave];
    Maak_Kolommen(view);
    const bool geordend = Vul_Rijen(view, Backing_List(weergave));
    Rechts_Uitlijnen(view);
    Houd_Gesorteerd(view, geordend);
}

void DV_tb_lijsten::Populate_Food_List_Custom()
{
    Vang(QStringLiteral("#F11-23"), [this] {
        Vul_View(Eigen);
        QTreeWidget* view = views_[Eigen];
        QTreeWidgetItem* eerste = nullptr;
        for (int r = 0; r < view->topLevelItemCount(); ++r) {
            QTreeWidgetItem* rij = view->topLevelItem(r);
            const bool kies = !Selectie_Eigen.isEmpty() && rij->text(1) == Selectie_Eigen;
            rij->setSelected(kies);
            if (kies && !eerste) eerste = rij;
        }
        if (eerste) view->scrollToItem(eerste);
    });
}

void DV_tb_lijsten::Populate_Food_List_Favo()
{
    Vang(QStringLiteral("#F11-25"), [this] { Vul_View(Favo); });
}

void DV_tb_lijsten::Populate_Food_List_Internet()
{
    Vang(QStringLiteral("#F11-24"), [this] { Vul_View(Internet); });
}

// ---- Standard list: categories and search --------------------------------------

void DV_tb_lijsten::Populate_Food_List_Default()
{
    Vang(QStringLiteral("#F11-22"), [this] {
        temp_zoeken.clear();
        vult_combo_ = true;
        combo_cat->clear();
        vult_combo_ = false;
        Maak_Kolommen(views_[Zoeken]);
        if (DV_data.Default_list.isEmpty()) return;
        platform::Zandloper zandloper;
        ProgressBar->setRange(0, int(std::min<qsizetype>(DV_data.Default_list.size(), INT_MAX)));
        ProgressBar->show();
        vult_combo_ = true;
        for (const QString& categorie : DV_data.lst_categorien) combo_cat->addItem(categorie.chopped(std::min<qsizetype>(4, categorie.size())));
        vult_combo_ = false;
        combo_cat->setCurrentIndex(0);
        combo_cat->setEditText(combo_cat->itemText(0));
        // The list shows each category whole, however narrow the box.
        combo_cat->view()->setMinimumWidth(combo_cat->view()->sizeHintForColumn(0) + 24);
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
        txt_zoeken->setText(combo_cat->currentText() + QStringLiteral(".dat"));
        Zoek_Voedingsmiddelen();
    });
}

void DV_tb_lijsten::Zoek_Voedingsmiddelen()
{
    Vang(QStringLiteral("#F11-42"), [this] {
        if (txt_zoeken->text().isEmpty()) return;
        const QString tekst = txt_zoeken->text().toLower();
        txt_zoeken->clear();
        Zoek(tekst, false);
    });
}

void DV_tb_lijsten::txt_zoeken_KeyUp(int toets)
{
    Vang(QStringLiteral("#F11-44"), [this, toets] {
        if (toets == 13) {
            Zoek_Voedingsmiddelen();
            return;
        }
        temp_zoeken.clear();
        combo_cat->setEditText(QString());
        Maak_Kolommen(views_[Zoeken]);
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
    temp_zoeken.clear();
    QTreeWidget* view = views_[Zoeken];
    Maak_Kolommen(view);
    {
        platform::Zandloper zandloper;
        temp_zoeken = Zoek_Regels(tekst, begin);
        const bool geordend = Vul_Rijen(view, temp_zoeken);
        if (!begin || !temp_zoeken.isEmpty()) Rechts_Uitlijnen(view);
        Houd_Gesorteerd(view, geordend);
    }
    Zet_Taaltekst(panelen_[2], 41, Geheel(temp_zoeken.size()) + u' ');
}

QStringList Zoek_Regels(const QString& tekst, bool begin)
{
    QStringList gevonden;
    const std::pair<const QStringList*, Kleine_Letters*> lijsten[] = {{&DV_data.Default_list, &Zoekkopie_Standaard()},
                                                                     {&DV_data.Custom_list, &Zoekkopie_Eigen()}};
    const QStringMatcher zoeker(tekst);
    for (const auto& [lijst, cache] : lijsten) {
        const QStringList& klein = cache->van(*lijst);
        for (qsizetype i = 0; i < klein.size(); ++i) {
            const bool past = begin ? klein[i].startsWith(tekst) : zoeker.indexIn(klein[i]) >= 0;
            if (past) gevonden.append(lijst->at(i));
        }
    }
    return gevonden;
}

// ---- Sorting -------------------------------------------------------------------

void DV_tb_lijsten::ColumnClick(int weergave, int kolom)
{
    const char* codes[] = {"", "#F11-35", "#F11-36", "#F11-37", "#F11-7"};
    if (weergave < 1 || weergave > 4) return;
    Vang(QString::fromLatin1(codes[weergave]), [this, weergave, kolom] {
        QTreeWidget* view = views_[weergave];
        Sortering& s = sortering_[weergave];
        const int c = kolom - 1;
        if (c <= 0 || c >= view->columnCount()) return;
        if (c == 3 || c == 4) {
            platform::Sorteer_Lijst(view, c, !Sorteer_Omgekeerd);
            Sorteer_Omgekeerd = !Sorteer_Omgekeerd;
            s.houden = false;
            s.richting = Qt::DescendingOrder;
            return;
        }
        if (c == Sorteer_Kolom[weergave])
            s.richting = s.richting == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        else
            s.richting = Qt::DescendingOrder;
        s.kolom = c;
        s.houden = true;
        Sorteer_Kolom[weergave] = c;
        Houd_Gesorteerd(view);
    });
}

// ---- Drag and drop -------------------------------------------------------------

std::optional<QString> DV_tb_lijsten::Sleep_Tekst_Maken(int weergave)
{
    const char* codes[] = {"", "#F11-13", "#F11-34", "#F11-41", "#F11-14"};
    if (weergave < 1 || weergave > 4) return std::nullopt;
    std::optional<QString> resultaat;
    Vang(QString::fromLatin1(codes[weergave]), [&] {
        QTreeWidget* view = views_[weergave];
        const QStringList& lijst = Backing_List(weergave);
        const int tekstItem = weergave == Eigen ? 39 : 19;
        int aantal = 0;
        QString body;
        for (int r = 0; r < view->topLevelItemCount(); ++r) {
            QTreeWidgetItem* rij = view->topLevelItem(r);
            if (rij->isSelected()) {
                ++aantal;
                const qint64 nummer = Lees_Cijfers(rij->text(0));
                // A row outside its list (the list changed since the view
                // was filled) carries nothing rather than another record.
                if (nummer < 1 || nummer > lijst.size()) throw Fout(Foutomschrijving::Geen_Record);
                body += lijst[nummer - 1] + Item_Einde;
            }
            if (aantal > Max_Sleep) {
                platform::Melding(T(tekstItem) + Regeleinde + T(tekstItem + 1), platform::Knoppen::Ok,
                                  platform::Icoon::Uitroep);
                return;
            }
        }
        resultaat = QStringLiteral("add-") + body;
    });
    return resultaat;
}

void DV_tb_lijsten::Drop(int weergave, const QString& tekst, bool uitMaaltijd)
{
    const char* codes[] = {"", "#F11-12", "#F11-33", "#F11-40", "#F11-15"};
    if (weergave < 1 || weergave > 4) return;
    Vang(QString::fromLatin1(codes[weergave]), [&] {
        const bool kill = tekst.startsWith(u"kill-") && uitMaaltijd && Sleep_Dagdeel >= 1 && Sleep_Dagdeel <= 3;
        // The pieces of a "kill-" text: names each ended by "½"; text after
        // the last "¾" is no piece.
        QStringList namen;
        if (kill) {
            Lijst_Splitsen(QStringView(tekst).mid(5), namen);
            namen.removeAll(QString());
        }
        // The own list and the favourites are a user's files: without a
        // chosen user there is nowhere to write them.
        const bool gebruiker = !Gebruiker.isEmpty() && Is_Veilige_Naam(Gebruiker);

        if (weergave == Favo) {
            if (kill && tekst.size() - 5 > 6 && gebruiker)
                for (const QString& naam : namen) Voeg_Toe_Aan_Favo(naam);
            return;
        }
        if (kill) {
            const QString bron = Geheel(qint64(Sleep_Dagdeel));
            for (const QString& naam : namen) Verplaats_Consumptie(bron, naam, QStringLiteral("0"));
            Dag_Gewijzigd = 1;
            if (CoreVenster* core = vensters().core()) core->Zet_Knop_Ingeschakeld(4, true);
        } else if (weergave == Eigen && tekst.startsWith(u"PMITEM-")) {
            // A record from another program is data only.
            const QString record = tekst.mid(7);
            if (gebruiker && Is_Geldige_Sleepregel(record)) {
                DV_data.Custom_list.append(record);
                Bewaar_Custom_List(Gebruikers_Map + Gebruiker + QStringLiteral("/Databases/Custom.dat"));
                Populate_Food_List_Custom();
            }
        }
        // The meal window of the latest meal drag and the totals, when that
        // window is open (a closed one shows its list when it opens).
        const VensterId maaltijden[] = {VensterId::Vochtend, VensterId::Vmiddag, VensterId::Vavond};
        if (Sleep_Dagdeel >= 1 && Sleep_Dagdeel <= 3)
            if (MaaltijdVenster* m = vensters().maaltijd(maaltijden[int(Sleep_Dagdeel) - 1])) m->Refresh_Consumpties();
        Bereken_Totalen();
    });
}

void DV_tb_lijsten::MouseDown(int weergave, Qt::MouseButton knop, const QPoint& plaats)
{
    const char* codes[] = {"", "#F11-10", "#F11-32", "#F11-39", "#F11-11"};
    if (weergave < 1 || weergave > 4 || knop != Qt::RightButton) return;
    Vang(QString::fromLatin1(codes[weergave]), [&] {
        QTreeWidget* view = views_[weergave];
        int aantal = 0;
        for (int r = 0; r < view->topLevelItemCount(); ++r) {
            if (view->topLevelItem(r)->isSelected()) ++aantal;
            if (aantal > 1) {
                platform::Melding(T(15) + Regeleinde + T(16), platform::Knoppen::Ok, platform::Icoon::Uitroep);
                return;
            }
        }
        const bool een = aantal == 1;
        // Details, new item, remove, favourites by the view.
        bool aan[4] = {};
        switch (weergave) {
        case Zoeken: aan[0] = een, aan[3] = een; break;
        case Eigen: aan[0] = een, aan[1] = true, aan[2] = een, aan[3] = een; break;
        case Favo: aan[0] = een, aan[2] = een; break;
        case Internet: aan[0] = een, aan[1] = een; break;
        }
        const char* entries[] = {"mnu_item_info", "mnu_item_voegtoe", "mnu_item_del", "mnu_item_favo"};
        CoreVenster* core = vensters().core();
        if (!core) return;
        for (int i = 0; i < 4; ++i) core->Zet_Menu_Ingeschakeld(QString::fromLatin1(entries[i]), aan[i]);
        if (auto* hoofd = dynamic_cast<DV_Core*>(core))
            if (QMenu* menu = hoofd->mnu_opties()) menu->popup(plaats);
    });
}

// ---- Item commands -------------------------------------------------------------

namespace {

// What a command on "the selected item" reports when the view has rows but
// none is selected.
const QString Geen_Selectie = QStringLiteral("Object variable or With block variable not set");

const char* Bronwoord(int weergave)
{
    switch (weergave) {
    case DV_tb_lijsten::Zoeken: return "zoeken";
    case DV_tb_lijsten::Eigen: return "custom";
    case DV_tb_lijsten::Favo: return "favo";
    default: return "internet";
    }
}

// The own-list and favourites files of the current user, or nothing when
// there is no user whose folder may be written.
std::optional<QString> Gebruikersbestand(const char* naam)
{
    if (Gebruiker.isEmpty() || !Is_Veilige_Naam(Gebruiker)) return std::nullopt;
    return Gebruikers_Map + Gebruiker + QStringLiteral("/Databases/") + QString::fromLatin1(naam);
}

// Removes the last line of `lijst` that begins with `record`; at most one.
void Verwijder_Laatste(QStringList& lijst, const QString& record)
{
    for (qsizetype i = lijst.size() - 1; i >= 0; --i)
        if (lijst[i].startsWith(record)) {
            lijst.removeAt(i);
            return;
        }
}

} // namespace

QTreeWidgetItem* DV_tb_lijsten::Gekozen_Rij(int weergave) const
{
    QTreeWidget* view = views_[weergave];
    if (QTreeWidgetItem* rij = view->currentItem(); rij && rij->isSelected()) return rij;
    for (int r = 0; r < view->topLevelItemCount(); ++r)
        if (view->topLevelItem(r)->isSelected()) return view->topLevelItem(r);
    return nullptr;
}

QString DV_tb_lijsten::Record_Van(int weergave, const QTreeWidgetItem* rij) const
{
    if (!rij) throw Fout(Geen_Selectie);
    const QStringList& lijst = Backing_List(weergave);
    const qint64 nummer = Lees_Cijfers(rij->text(0));
    if (nummer < 1 || nummer > lijst.size()) throw Fout(Foutomschrijving::Geen_Record);
    return lijst[nummer - 1];
}

void DV_tb_lijsten::KeyPress(int weergave, int teken)
{
    const char* codes[] = {"", "#F11-9", "#F11-5", "#F11-6", "#F11-8"};
    if (weergave < 1 || weergave > 4) return;
    Vang(QString::fromLatin1(codes[weergave]), [&] {
        if (teken != 1) return;
        QTreeWidget* view = views_[weergave];
        for (int r = 0; r < view->topLevelItemCount(); ++r) view->topLevelItem(r)->setSelected(true);
    });
}

void DV_tb_lijsten::KeyDown(int weergave, int toets)
{
    if (weergave != Eigen && weergave != Favo) return;
    Vang(QString::fromLatin1(weergave == Eigen ? "#F11-45" : "#F11-46"), [&] {
        QTreeWidget* view = views_[weergave];
        if (toets != 46 || view->topLevelItemCount() == 0) return;
        QStringList records;
        for (int r = 0; r < view->topLevelItemCount(); ++r)
            if (view->topLevelItem(r)->isSelected()) records << Record_Van(weergave, view->topLevelItem(r));
        for (const QString& record : records) {
            if (weergave == Eigen) Verwijder_Uit_Custom(record);
            else Verwijder_Uit_Favo(record);
        }
        Zet_Taaltekst(panelen_[2], 23, Geheel(Backing_List(weergave).size()) + u' ');
        if (weergave == Eigen) Populate_Food_List_Custom();
        Populate_Food_List_Favo();
    });
}

void DV_tb_lijsten::DblClick(int weergave)
{
    const char* codes[] = {"", "#F11-27", "#F11-29", "#F11-30", "#F11-31"};
    if (weergave < 1 || weergave > 4) return;
    Vang(QString::fromLatin1(codes[weergave]), [&] {
        if (Backing_List(weergave).isEmpty()) return;
        const QString record = Record_Van(weergave, Gekozen_Rij(weergave));
        // The details window is modal: this window waits until it closes.
        DV_foodpopup::ShowItem(record, QString::fromLatin1(Bronwoord(weergave)));
    });
}

void DV_tb_lijsten::Click(int weergave)
{
    if (weergave != Eigen) return;
    Vang(QStringLiteral("#F11-28"), [&] {
        if (DV_data.Custom_list.isEmpty()) return;
        // A click beside the rows selects nothing and changes nothing.
        if (QTreeWidgetItem* rij = Gekozen_Rij(Eigen)) Selectie_Eigen = rij->text(1);
    });
}

void DV_tb_lijsten::Verwijder_Uit_Custom(const QString& record)
{
    Vang(QStringLiteral("#F11-26"), [&] {
        Verwijder_Laatste(DV_data.Custom_list, record);
        if (const auto pad = Gebruikersbestand("Custom.dat")) Bewaar_Custom_List(*pad);
        Verwijder_Uit_Favo(record);
    });
}

void DV_tb_lijsten::Verwijder_Uit_Favo(const QString& record)
{
    Vang(QStringLiteral("#F11-38"), [&] {
        Verwijder_Laatste(DV_data.Favorites_list, record);
        if (const auto pad = Gebruikersbestand("Favorites.dat")) Bewaar_Favo_List(*pad);
    });
}

void DV_tb_lijsten::CORE_show_info_mnu()
{
    Vang(QStringLiteral("#F11-47"), [this] {
        for (int v : {Zoeken, Eigen, Favo, Internet})
            if (knoppen_[v]->isChecked()) DblClick(v);
    });
}

void DV_tb_lijsten::CORE_Add_To_Favo()
{
    Vang(QStringLiteral("#F11-48"), [this] {
        if (voor_ != Zoeken && voor_ != Eigen) return;
        Voeg_Toe_Aan_Favo(Record_Van(voor_, Gekozen_Rij(voor_)));
    });
}

void DV_tb_lijsten::CORE_New_Item()
{
    Vang(QStringLiteral("#F11-49"), [this] {
        if (voor_ == Eigen || voor_ == Internet) vensters().toon(VensterId::Add_Voedingsmiddel, Toon::Modaal);
    });
}

void DV_tb_lijsten::CORE_Del_Item()
{
    Vang(QStringLiteral("#F11-50"), [this] {
        if (voor_ == Eigen) {
            Verwijder_Uit_Custom(Record_Van(Eigen, Gekozen_Rij(Eigen)));
            Populate_Food_List_Custom();
            Populate_Food_List_Favo();
        } else if (voor_ == Favo) {
            Verwijder_Uit_Favo(Record_Van(Favo, Gekozen_Rij(Favo)));
            Populate_Food_List_Favo();
        }
    });
}

// ---- Internet search -----------------------------------------------------------

QByteArray Query_Waarde(QStringView waarde)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray uit;
    for (const char c : platform::naar1252(waarde)) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' || b == '_' ||
            b == '.' || b == '~') {
            uit += char(b);
        } else {
            uit += '%';
            uit += hex[b >> 4];
            uit += hex[b & 0xF];
        }
    }
    return uit;
}

QStringList Zoek_Records(QStringView antwoord)
{
    const auto geldig = [](QStringView record) {
        if (record.size() > Max_Zoekrecord || record.contains(Item_Einde)) return false;
        return std::none_of(record.begin(), record.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
    };
    QStringList records;
    qsizetype begin = 0;
    for (qsizetype einde = antwoord.indexOf(Record_Scheiding); einde >= 0;
         begin = einde + 1, einde = antwoord.indexOf(Record_Scheiding, begin)) {
        const QStringView record = antwoord.mid(begin, einde - begin);
        if (geldig(record)) records << record.toString();
    }
    return records;
}

void DV_tb_lijsten::txt_internet_KeyPress(int teken)
{
    Vang(QStringLiteral("#F11-43"), [&] {
        // The search runs after the key has reached the box, so that the
        // wait never runs inside the key's own handling.
        if (teken == 13) QTimer::singleShot(0, this, [this] { Zoek_Op_Internet(); });
    });
}

void DV_tb_lijsten::Zoekvak_Vrij(bool vrij)
{
    txt_internet->setEnabled(vrij);
    // Free, the box has the desktop's colour of an entry box (the "window"
    // colour of the desktop's scheme); locked, light grey.
    QPalette kleuren = txt_internet->palette();
    const QColor kleur = vrij ? QApplication::palette(txt_internet).color(QPalette::Active, QPalette::Base)
                              : QColor(224, 224, 224);
    kleuren.setColor(QPalette::Base, kleur);
    kleuren.setColor(QPalette::Disabled, QPalette::Base, kleur);
    txt_internet->setPalette(kleuren);
}

void DV_tb_lijsten::Zoek_Op_Internet()
{
    if (zoekLus_ || !geladen_) return;
    QPointer<DV_tb_lijsten> zelf(this);
    Vang(QStringLiteral("#F11-51"), [&] {
        temp_internet.clear();
        DV_data.txt_internetzoekdata.clear();
        views_[Internet]->clear();
        views_[Internet]->setColumnCount(0);
        views_[Internet]->setHeaderLabels({});
        const QString zoektekst = txt_internet->text();
        const QByteArray adres = platform::naar1252(Zoek_URL) + "?item=" + Query_Waarde(zoektekst);
        Zoekvak_Vrij(false);
        Zet_Taaltekst(panelen_[2], 56);

        Inet1->zetMaxGrootte(Max_Zoekantwoord);
        Inet1->zetTimeout(Zoek_Timeout_Ms);
        Inet1->Execute(QUrl::fromEncoded(adres));
        if (Inet1->StillExecuting()) {
            platform::Zandloper zandloper;
            QEventLoop lus;
            zoekLus_ = &lus;
            connect(Inet1, &platform::HttpClient::beeindigd, &lus, &QEventLoop::quit);
            connect(Inet1, &QObject::destroyed, &lus, &QEventLoop::quit);
            lus.exec();
            if (!zelf) return;
            zoekLus_ = nullptr;
        }
        // The window was closed, or the program is ending: the request is
        // given up and nothing of it is kept.
        if (!geladen_ || Inet1->StillExecuting()) {
            Inet1->Cancel();
            DV_data.txt_internetzoekdata.clear();
            return;
        }

        const QString antwoord = DV_data.txt_internetzoekdata;
        QString& opdrachten = Settings[SettingsLid::Opdrachten];
        opdrachten = opdrachten.isEmpty() ? QStringLiteral("1") : Geheel(Lees_Cijfers(opdrachten) + 1);
        Bewaar_Settings();
        Zoekvak_Vrij(true);

        if (antwoord.contains(Record_Scheiding)) {
            temp_internet = Zoek_Records(antwoord);
            Populate_Food_List_Internet();
            txt_internet->clear();
            Zet_Taaltekst(panelen_[2], 55, Geheel(temp_internet.size()) + u' ');
        } else {
            platform::Melding(T(57) + QStringLiteral(" '") + zoektekst + QStringLiteral("'") + Regeleinde + T(58),
                              platform::Knoppen::Ok, platform::Icoon::Informatie);
            if (!zelf || !geladen_) return;
            txt_internet->clear();
            Zet_Taaltekst(panelen_[2], 23, Geheel(temp_internet.size()) + u' ');
        }
    });
    if (zelf) {
        zoekLus_ = nullptr;
        if (geladen_) Zoekvak_Vrij(true);
    }
}

void DV_tb_lijsten::Inet1_StateChanged(platform::HttpStaat staat)
{
    switch (staat) {
    case platform::HttpStaat::Fout:
        platform::Melding(T(62) + Regeleinde + T(63), platform::Knoppen::Ok, platform::Icoon::Kritiek,
                          QStringLiteral("Error #F11-4"));
        break;
    case platform::HttpStaat::Antwoord_Compleet: {
        QString tekst;
        for (QString stuk = Inet1->GetChunk(24); !stuk.isEmpty(); stuk = Inet1->GetChunk(24)) tekst += stuk;
        DV_data.txt_internetzoekdata = tekst;
        break;
    }
    default:
        break;
    }
}

} // namespace dv
