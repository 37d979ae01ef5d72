#include "Dialogen.h"

namespace dv::platform {

namespace {
class GeenDialogen final : public DialogService {
public:
    QString kiesMap(QWidget*, const QString&, const QString&) override { return {}; }
    QString kiesBestandOpenen(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString kiesBestandOpslaan(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString kiesPrinter(QWidget*, const QString&) override { return {}; }
};

GeenDialogen standaardService;
DialogService* huidige = nullptr;
} // namespace

DialogService& dialogen() { return huidige ? *huidige : standaardService; }

void setDialogService(DialogService* service) { huidige = service; }

std::function<QStringList()>& geinstalleerdePrinters()
{
    static std::function<QStringList()> lijst = [] { return QStringList(); };
    return lijst;
}

} // namespace dv::platform
