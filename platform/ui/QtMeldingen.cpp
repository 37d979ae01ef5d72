#include "QtMeldingen.h"

#include "platform/Systeem.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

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
    systeem().zandloper = [](bool aan) {
        if (aan) QApplication::setOverrideCursor(Qt::WaitCursor);
        else if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    };
}

} // namespace dv::platform
