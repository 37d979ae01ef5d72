#include "QtMeldingen.h"

#include "platform/Systeem.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include <vector>

namespace dv::platform {

Antwoord QtMeldingen::toon(Icoon icoon, Knoppen knoppen, const QString& titel, const QString& tekst)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(titel);
    box.setTextFormat(Qt::PlainText);
    QString weergave = tekst;
    weergave.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box.setText(weergave);
    switch (icoon) {
    case Icoon::Geen: box.setIcon(QMessageBox::NoIcon); break;
    case Icoon::Kritiek: box.setIcon(QMessageBox::Critical); break;
    case Icoon::Vraag: box.setIcon(QMessageBox::Question); break;
    case Icoon::Uitroep: box.setIcon(QMessageBox::Warning); break;
    case Icoon::Informatie: box.setIcon(QMessageBox::Information); break;
    }
    switch (knoppen) {
    case Knoppen::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Knoppen::OkAnnuleren: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Knoppen::JaNee: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Knoppen::JaNeeAnnuleren:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return Antwoord::Ja;
    case QMessageBox::No: return Antwoord::Nee;
    case QMessageBox::Cancel: return Antwoord::Annuleren;
    default: return Antwoord::Ok;
    }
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
}

} // namespace dv::platform
