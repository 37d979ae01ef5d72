// The food lists window's four views: drags, drops, clicks and keys handed
// to the window.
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

// ---- The views -----------------------------------------------------------------

Lijstweergave::Lijstweergave(DV_tb_lijsten* venster, int nummer, QWidget* ouder)
    : Keuzelijst(ouder), venster_(venster), nummer_(nummer)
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
    if (!venster_->Drop(nummer_, event->mimeData()->text(), uitMaaltijd)) platform::Geweigerd(event);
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
    // On the empty area below the rows it does nothing, as a click there.
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint())) venster_->DblClick(nummer_);
}

void Lijstweergave::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete) {
        venster_->KeyDown(nummer_, 46);
        return;
    }
    // Enter on a row opens its details, as a double-click does: the row
    // becomes the selection as it does under the mouse.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        QTreeWidgetItem* rij = currentItem();
        if (!rij) return;
        if (!rij->isSelected()) setCurrentItem(rij, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        venster_->DblClick(nummer_);
        return;
    }
    // Ctrl+A types the character 1.
    const bool ctrlA = event->key() == Qt::Key_A && (event->modifiers() & Qt::ControlModifier);
    if (ctrlA || event->text() == QStringLiteral("\x01")) {
        venster_->KeyPress(nummer_, 1);
        return;
    }
    Keuzelijst::keyPressEvent(event);
}

bool Lijstweergave::viewportEvent(QEvent* event)
{
    // A text that its column cuts shows whole as its tooltip, measured
    // against the column as it is now: the cell under the pointer its own
    // text, and where that fits, the row its name.
    if (event->type() == QEvent::ToolTip) {
        auto* hulp = static_cast<QHelpEvent*>(event);
        const QModelIndex plek = indexAt(hulp->pos());
        const QTreeWidgetItem* rij = itemFromIndex(plek);
        const platform::Celmaat maat(this);
        const auto afgekapt = [&](int kolom) {
            const QString tekst = rij && kolom >= 1 && kolom < columnCount() ? rij->text(kolom) : QString();
            return !tekst.isEmpty() && (isColumnHidden(kolom) || maat(tekst) > columnWidth(kolom)) ? tekst : QString();
        };
        QString tip = afgekapt(plek.column());
        if (tip.isEmpty()) tip = afgekapt(1);
        if (!tip.isEmpty()) {
            QToolTip::showText(hulp->globalPos(), platform::Platte_Tip(tip), viewport(), visualRect(plek));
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

} // namespace dv
