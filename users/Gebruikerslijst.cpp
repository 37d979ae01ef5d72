/*
 * Makes a user list in which Return and Enter choose the first row as Space does. A row key that
 * leaves the current row as it was is handed to Op_Rij.
 */
#include "Gebruikerslijst.h"

#include <QKeyEvent>

namespace dv {

Gebruikerslijst::Gebruikerslijst(QWidget* ouder) : Keuzelijst(ouder) { Zonder_Huidige_Rij_Bij_Focus(); }

void Gebruikerslijst::keyPressEvent(QKeyEvent* event)
{
    const int toets = event->key();
    // The keypad flag is masked off, so Enter on the numeric keypad counts as a key without
    // modifiers.
    const bool zonderToetsen = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool enter = (toets == Qt::Key_Return || toets == Qt::Key_Enter) && zonderToetsen;
    // Return and Enter choose the first row as Space does.
    if (enter) {
        const QKeyEvent spatie(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
        if (platform::Kies_Eerste_Rij(this, &spatie)) {
            event->accept();
            return;
        }
    }
    const bool opRij =
        (toets == Qt::Key_Down || toets == Qt::Key_Up || toets == Qt::Key_Space || enter) && zonderToetsen;
    const QListWidgetItem* voor = currentItem();
    Keuzelijst::keyPressEvent(event);
    // Op_Rij is asked only when a row key left the current row unchanged, and its true result
    // marks the key as handled.
    if (opRij && voor && currentItem() == voor && Op_Rij && Op_Rij()) event->accept();
}

} // namespace dv
