#pragma once
// Tab through a window as the user does.

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <QtTest/QTest>

#include <functional>

namespace dv::test {

// Presses Tab from where the focus stands in the window of `doel` until
// `doel` has the focus; false when it never gets there (or there is no
// `doel`).
inline bool Tab_Naar(QWidget* doel)
{
    if (!doel) return false;
    QWidget* venster = doel->window();
    QApplication::setActiveWindow(venster);
    for (int i = 0; i < 200 && QApplication::focusWidget() != doel; ++i) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : venster, Qt::Key_Tab);
    }
    return QApplication::focusWidget() == doel;
}

// Whether `w`, which has the focus, shows it: `w` (or the control whose focus
// it takes, as a box's text field does for its box) looks otherwise than it
// does once the focus has left the window's controls. The focus comes back as
// Tab brings it.
inline bool Focus_Getoond(QWidget* w)
{
    if (!w || QApplication::focusWidget() != w) return false;
    QWidget* beeld = w;
    while (beeld->parentWidget() && beeld->parentWidget()->focusProxy() == beeld) beeld = beeld->parentWidget();
    const QImage met = beeld->grab().toImage();
    w->clearFocus();
    const QImage zonder = beeld->grab().toImage();
    w->setFocus(Qt::TabFocusReason);
    return met != zonder;
}

// Tabs once round the window `venster` from the control with the focus (or
// the first, when none of it has the focus) and calls `bij` on each control
// that Tab stops at, while it has the focus; the round ends where it began,
// or where Tab stays in a control (a diary takes Tab as a character).
inline void Tab_Rond(QWidget* venster, const std::function<void(QWidget*)>& bij)
{
    QApplication::setActiveWindow(venster->window());
    if (!venster->isAncestorOf(QApplication::focusWidget())) QTest::keyClick(venster, Qt::Key_Tab);
    QWidget* eerste = QApplication::focusWidget();
    QWidget* w = eerste;
    for (int i = 0; i < 100 && w; ++i) {
        bij(w);
        QTest::keyClick(w, Qt::Key_Tab);
        QWidget* volgende = QApplication::focusWidget();
        if (volgende == eerste || volgende == w) return;
        w = volgende;
    }
}

} // namespace dv::test
