#include "QtMeldingen.h"

#include "Toetsherhaling.h"
#include "platform/Systeem.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace dv::platform {

namespace {
QMessageBox::StandardButton Knop(Antwoord antwoord)
{
    switch (antwoord) {
    case Antwoord::Ja: return QMessageBox::Yes;
    case Antwoord::Nee: return QMessageBox::No;
    case Antwoord::Annuleren: return QMessageBox::Cancel;
    case Antwoord::Ok: break;
    }
    return QMessageBox::Ok;
}

// Room in a title bar beside its text: the window's icon and the frame's
// buttons (minimise, maximise, close) and margins, in pixels.
constexpr int Titelbalk_Rest = 120;

// A box is as wide as its text and buttons need, and a window manager cuts a
// title wider than its window: a box is made at least as wide as its title
// (in a bold face), within the screen.
void Breed_Genoeg_Voor_Titel(QMessageBox* box, const QString& titel)
{
    auto* raster = qobject_cast<QGridLayout*>(box->layout());
    if (!raster) return;
    // The window manager's own face is unknown: the wider of the desktop's
    // title face and the box's own, bold.
    QFont vet = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    vet.setBold(true);
    QFont eigen = box->font();
    eigen.setBold(true);
    const QScreen* scherm = box->screen();
    const int grens = scherm ? scherm->availableGeometry().width() - 40 : 980;
    const int tekst = std::max(QFontMetrics(vet).horizontalAdvance(titel), QFontMetrics(eigen).horizontalAdvance(titel));
    const int breedte = std::min(tekst + Titelbalk_Rest, grens);
    raster->addItem(new QSpacerItem(breedte, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), raster->rowCount(), 0, 1,
                    raster->columnCount());
}

// Fills `box`, shows it and waits for the answer. The box is the caller's
// from the heap: a parent that ends during the wait takes it along, and the
// answer is then the one of Escape. Enter presses `standaard`.
Antwoord Vraag(QPointer<QMessageBox> box, Icoon icoon, Knoppen knoppen, const QString& titel, const QString& tekst,
               Antwoord standaard)
{
    box->setWindowTitle(titel);
    box->setTextFormat(Qt::PlainText);
    QString weergave = tekst;
    weergave.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box->setText(weergave);
    switch (icoon) {
    case Icoon::Geen: box->setIcon(QMessageBox::NoIcon); break;
    case Icoon::Kritiek: box->setIcon(QMessageBox::Critical); break;
    case Icoon::Vraag: box->setIcon(QMessageBox::Question); break;
    case Icoon::Uitroep: box->setIcon(QMessageBox::Warning); break;
    case Icoon::Informatie: box->setIcon(QMessageBox::Information); break;
    }
    Antwoord escape = Antwoord::Ok;
    switch (knoppen) {
    case Knoppen::Ok: box->setStandardButtons(QMessageBox::Ok); break;
    case Knoppen::OkAnnuleren:
        box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        escape = Antwoord::Annuleren;
        break;
    case Knoppen::JaNee:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        escape = Antwoord::Nee;
        break;
    case Knoppen::JaNeeAnnuleren:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        escape = Antwoord::Annuleren;
        break;
    }
    if (auto* knop = qobject_cast<QPushButton*>(box->button(Knop(standaard)))) box->setDefaultButton(knop);
    Breed_Genoeg_Voor_Titel(box, titel);
    const int knop = box->exec();
    if (!box) return escape;
    delete box.data();
    switch (knop) {
    case QMessageBox::Yes: return Antwoord::Ja;
    case QMessageBox::No: return Antwoord::Nee;
    case QMessageBox::Cancel: return Antwoord::Annuleren;
    default: return Antwoord::Ok;
    }
}
} // namespace

Antwoord QtMeldingen::toon(Icoon icoon, Knoppen knoppen, const QString& titel, const QString& tekst)
{
    return toonMetStandaard(icoon, knoppen, titel, tekst, Standaard_Knop(knoppen));
}

Antwoord QtMeldingen::toonMetStandaard(Icoon icoon, Knoppen knoppen, const QString& titel, const QString& tekst,
                                       Antwoord standaard)
{
    return Vraag(new QMessageBox(QApplication::activeWindow()), icoon, knoppen, titel, tekst, standaard);
}

Antwoord QtMeldingen::toonVoorgrond(Icoon icoon, Knoppen knoppen, const QString& titel, const QString& tekst,
                                    const Voorgrond& voorgrond)
{
    // The owner first: out of the task bar, in front, active. A window
    // manager may refuse to hand over the focus; the box then still lies
    // above every window, its own owner's included.
    QWidget* eigenaar = nullptr;
    if (auto* widget = qobject_cast<QWidget*>(voorgrond.eigenaar)) eigenaar = widget->window();
    if (eigenaar && eigenaar->isVisible()) {
        if (eigenaar->isMinimized()) eigenaar->setWindowState(eigenaar->windowState() & ~Qt::WindowMinimized);
        eigenaar->raise();
        eigenaar->activateWindow();
    }
    auto* box = new QMessageBox(eigenaar ? eigenaar : QApplication::activeWindow());
    box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Once it shows: in front of everything, and the window that has the keys.
    QTimer::singleShot(0, box, [box] {
        box->raise();
        box->activateWindow();
    });
    return Vraag(box, icoon, knoppen, titel, tekst, voorgrond.standaard);
}

namespace {
// The program's own pointers, innermost last. The innermost decides: a busy
// pointer holds one entry on Qt's override-cursor stack, the normal pointer
// holds none (the windows show their own pointers). So an end shows again
// exactly the pointer from before its start, and the last end leaves Qt's
// stack as it was found.
void Aanwijzer(bool aan, Qt::CursorShape vorm)
{
    static std::vector<Qt::CursorShape> stapel;
    static bool bezet = false; // our entry is on Qt's stack
    if (aan) stapel.push_back(vorm);
    else if (!stapel.empty()) stapel.pop_back();
    const bool bezig = !stapel.empty() && stapel.back() == Qt::WaitCursor;
    if (bezig && !bezet) QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!bezig && bezet) QApplication::restoreOverrideCursor();
    bezet = bezig;
}
} // namespace

void installeerWidgetPlatform()
{
    static QtMeldingen service;
    setMessageService(&service);
    systeem().schermGrootte = [] {
        const QScreen* scherm = QGuiApplication::primaryScreen();
        return scherm ? scherm->size() : QSize(1024, 768);
    };
    systeem().beschikbaarGebied = [] {
        const QScreen* scherm = QGuiApplication::primaryScreen();
        return scherm ? scherm->availableGeometry() : QRect(0, 0, 1024, 768);
    };
    systeem().zandloper = [](bool aan) { Aanwijzer(aan, Qt::WaitCursor); };
    systeem().normaleAanwijzer = [](bool aan) { Aanwijzer(aan, Qt::ArrowCursor); };
    Zet_Toetsherhaling();
}

} // namespace dv::platform
