#pragma once
// The one dialog service: the folder, file and printer choices the program
// asks the user for. Every such choice goes through it, so that tests can
// replace it with a scripted fake that records each question and answers from
// a queue. The widget implementation lives in ui/QtDialogen.h.
//
// The list of installed printers is a replaceable function beside it.

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace dv::platform {

class DialogService {
public:
    virtual ~DialogService() = default;
    // The folder browser. Returns the chosen folder with "/" between its
    // parts (its case kept, no trailing "/" unless it is the root), or ""
    // when the user cancelled.
    virtual QString kiesMap(QWidget* eigenaar, const QString& titel, const QString& beginMap) = 0;
    // A file to open or to write; `filter` as Qt's name filters ("Texts (*.txt)").
    // The chosen path, or "" when the user cancelled.
    virtual QString kiesBestandOpenen(QWidget* eigenaar, const QString& titel, const QString& beginMap,
                                      const QString& filter) = 0;
    virtual QString kiesBestandOpslaan(QWidget* eigenaar, const QString& titel, const QString& beginPad,
                                       const QString& filter) = 0;
    // The printer choice: the device name of the chosen printer, or "" when
    // the user cancelled. `huidige` is the device name chosen so far.
    virtual QString kiesPrinter(QWidget* eigenaar, const QString& huidige) = 0;
};

// The service in use. Until one is installed, every choice is answered as
// cancelled (a program without a window has no one to ask).
DialogService& dialogen();
// Installs `service` (not owned); nullptr returns to the default.
void setDialogService(DialogService* service);

// The device names of the installed printers, in the system's order. Until
// the widget side installs the real list, there are none. Tests assign it.
std::function<QStringList()>& geinstalleerdePrinters();

} // namespace dv::platform
