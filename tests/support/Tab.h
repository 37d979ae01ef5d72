#pragma once
// Tab through a window as the user does.

#include <QApplication>
#include <QWidget>
#include <QtTest/QTest>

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

} // namespace dv::test
