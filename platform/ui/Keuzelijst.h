#pragma once
// A list whose rows can be chosen by keyboard from its first key, also a list
// of one row.
//
// With rows and none selected, the first Down or Up selects the current row
// (the first row when there is none) where Qt would move past it: the first
// Down chose the second row, and in a list of one row Down and Up did
// nothing. Space selects that row too. The keys that act on the selection
// (Delete, Enter) then act on it. Shift or Ctrl with that first key choose
// the row too: Qt would select the first two rows (Shift+Down) or move on to
// the second unchosen (Ctrl+Down), where there is as yet no selection to
// extend or keep. The next key does what it does in any list (Shift+Down
// extends the selection from the chosen row, Ctrl+Down moves on without
// choosing). With a row selected, or with Alt or Meta held, every key does
// what it does in any list.
//
// A list may also keep no current row when it gets the focus without one
// (`Zonder_Huidige_Rij_Bij_Focus`): Qt would make the first row current,
// unchosen, and tell the list's owner so, as if that row were picked. Such a
// list shows its focus round its inside until a key chooses a row (see
// Focuslijst.h).
//
// `Keuzelijst<Focuslijst<QTreeWidget>>`, `Keuzelijst<Focuslijst<QListWidget>>`, ...

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTreeView>

namespace dv::platform {

// The row that the first Down, Up or Space of `lijst` chooses: selects it and
// says so (the key is then taken); false when the key is left to the list.
inline bool Kies_Eerste_Rij(QAbstractItemView* lijst, const QKeyEvent* event)
{
    const int toets = event->key();
    if (toets != Qt::Key_Down && toets != Qt::Key_Up && toets != Qt::Key_Space) return false;
    const Qt::KeyboardModifiers keuzetoetsen = Qt::ShiftModifier | Qt::ControlModifier | Qt::KeypadModifier;
    if ((event->modifiers() & ~keuzetoetsen) != Qt::NoModifier) return false;
    QItemSelectionModel* keuze = lijst->selectionModel();
    const QAbstractItemModel* model = lijst->model();
    if (!keuze || !model || lijst->selectionMode() == QAbstractItemView::NoSelection || keuze->hasSelection())
        return false;
    QModelIndex rij = lijst->currentIndex();
    if (!rij.isValid()) {
        if (model->rowCount(lijst->rootIndex()) == 0) return false;
        // The first column that shows, where Qt puts a current row.
        int kolom = 0;
        if (const auto* boom = qobject_cast<const QTreeView*>(lijst)) {
            const QHeaderView* kop = boom->header();
            for (int plek = 0; plek < kop->count(); ++plek)
                if (!kop->isSectionHidden(kop->logicalIndex(plek))) {
                    kolom = kop->logicalIndex(plek);
                    break;
                }
        }
        rij = model->index(0, kolom, lijst->rootIndex());
    }
    QItemSelectionModel::SelectionFlags hoe = QItemSelectionModel::ClearAndSelect;
    if (lijst->selectionBehavior() == QAbstractItemView::SelectRows) hoe |= QItemSelectionModel::Rows;
    keuze->setCurrentIndex(rij, hoe);
    lijst->scrollTo(rij);
    return true;
}

template <class Lijst>
class Keuzelijst : public Lijst {
public:
    using Lijst::Lijst;

    // The list keeps no current row when it gets the focus without one.
    void Zonder_Huidige_Rij_Bij_Focus() { zonderHuidige_ = true; }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (Kies_Eerste_Rij(this, event)) {
            event->accept();
            return;
        }
        Lijst::keyPressEvent(event);
    }

    void focusInEvent(QFocusEvent* event) override
    {
        QItemSelectionModel* keuze = this->selectionModel();
        if (!zonderHuidige_ || !keuze || this->currentIndex().isValid()) {
            Lijst::focusInEvent(event);
            return;
        }
        // The row Qt makes current is made and undone unseen: nothing hears
        // of it.
        const QSignalBlocker stil(keuze);
        Lijst::focusInEvent(event);
        if (this->currentIndex().isValid()) keuze->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    }

private:
    bool zonderHuidige_ = false;
};

} // namespace dv::platform
