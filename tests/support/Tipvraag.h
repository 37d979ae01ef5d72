#pragma once
// What pops up when the pointer rests on a place of a widget: the widget's
// own tooltip event, as Qt sends it when the pointer stays, and the tip it
// brings up, read as the user reads it (`test::Getoonde_Tip`). Header-only;
// needs a QApplication.

#include "tests/support/Schermteksten.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPoint>
#include <QString>
#include <QWidget>

namespace dv::test {

// Hides every tooltip at once (QToolTip::hideText lets one linger a moment).
inline void Verberg_Tips()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel")) top->hide();
}

// The tip shown when the pointer rests on `plek` of `w` (for a list, its
// viewport); empty when none comes up.
inline QString Tip_Op(QWidget* w, QPoint plek)
{
    Verberg_Tips();
    QHelpEvent vraag(QEvent::ToolTip, plek, w->mapToGlobal(plek));
    QApplication::sendEvent(w, &vraag);
    QString tip;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* label = qobject_cast<QLabel*>(top); label && top->inherits("QTipLabel") && label->isVisible())
            tip = label->text();
    Verberg_Tips();
    if (tip.isEmpty()) return {};
    const QString getoond = Getoonde_Tip(w, tip);
    Verberg_Tips();
    return getoond;
}

// The same in the middle of `w`.
inline QString Tip_Op(QWidget* w) { return Tip_Op(w, w->rect().center()); }

} // namespace dv::test
