#include "QtDialogen.h"

#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace dv::platform {

QString QtDialogen::kiesMap(QWidget* eigenaar, const QString& titel, const QString& beginMap)
{
    return QDir::fromNativeSeparators(QFileDialog::getExistingDirectory(eigenaar, titel, beginMap));
}

QString QtDialogen::kiesBestandOpenen(QWidget* eigenaar, const QString& titel, const QString& beginMap,
                                      const QString& filter)
{
    return QDir::fromNativeSeparators(QFileDialog::getOpenFileName(eigenaar, titel, beginMap, filter));
}

QString QtDialogen::kiesBestandOpslaan(QWidget* eigenaar, const QString& titel, const QString& beginPad,
                                       const QString& filter)
{
    return QDir::fromNativeSeparators(QFileDialog::getSaveFileName(eigenaar, titel, beginPad, filter));
}

QString QtDialogen::kiesPrinter(QWidget* eigenaar, const QString& huidige)
{
    QPrinter printer;
    if (!huidige.isEmpty()) printer.setPrinterName(huidige);
    QPrintDialog dialoog(&printer, eigenaar);
    if (dialoog.exec() != QDialog::Accepted) return {};
    return printer.printerName();
}

void installeerWidgetDialogen()
{
    static QtDialogen service;
    setDialogService(&service);
    geinstalleerdePrinters() = [] { return QPrinterInfo::availablePrinterNames(); };
}

} // namespace dv::platform
