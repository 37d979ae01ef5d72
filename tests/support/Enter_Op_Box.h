#pragma once
// Presses Enter once on the real message box that `doe` opens, from inside
// the box's own event loop, as a user would: what the box said, and whether
// Enter was its No.

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>

namespace dv::test {

struct Enter_Op_Box_Antwoord {
    bool gedrukt = false; // a box came and Enter was pressed on it
    QString tekst;
    bool nee = false;     // Enter pressed the box's No
};

inline Enter_Op_Box_Antwoord Enter_Op_Box(const std::function<void()>& doe)
{
    Enter_Op_Box_Antwoord antwoord;
    QTimer kijker;
    QObject::connect(&kijker, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (antwoord.gedrukt || !box || !box->isVisible()) return;
        antwoord.gedrukt = true;
        antwoord.tekst = box->text();
        antwoord.nee = box->defaultButton() == box->button(QMessageBox::No);
        QTest::keyClick(box, Qt::Key_Return);
    });
    kijker.start(5);
    doe();
    return antwoord;
}

} // namespace dv::test
