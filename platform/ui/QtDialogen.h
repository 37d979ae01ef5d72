#pragma once
// The dialog service on real widgets: QFileDialog for folders and files,
// QPrintDialog for the printer; the installed printers from QPrinterInfo.

#include "platform/Dialogen.h"

namespace dv::platform {

class QtDialogen final : public DialogService {
public:
    QString kiesMap(QWidget* eigenaar, const QString& titel, const QString& beginMap) override;
    QString kiesBestandOpenen(QWidget* eigenaar, const QString& titel, const QString& beginMap,
                              const QString& filter) override;
    QString kiesBestandOpslaan(QWidget* eigenaar, const QString& titel, const QString& beginPad,
                               const QString& filter) override;
    QString kiesPrinter(QWidget* eigenaar, const QString& huidige) override;
};

// Installs the widget dialog service and the list of installed printers.
void installeerWidgetDialogen();

} // namespace dv::platform
