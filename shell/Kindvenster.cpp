#include "Kindvenster.h"

#include "core/Variabelen.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>

namespace dv {

namespace {
QPointer<QMdiArea>& werkgebied()
{
    static QPointer<QMdiArea> gebied;
    return gebied;
}
} // namespace

QWidget* Hoofdvenster() { return dynamic_cast<QWidget*>(vensters().core()); }

void Zonder_Eigen_Sneltoetsen(QMdiSubWindow* venster)
{
    if (QMenu* menu = venster->systemMenu())
        for (QAction* actie : menu->actions()) actie->setShortcuts({});
}

// ---- Tool windows ----------------------------------------------------------

Kindvenster::Kindvenster(const Gegevens& gegevens) : gegevens_(gegevens)
{
    setObjectName(QString::fromLatin1(gegevens.naam));
    setAttribute(Qt::WA_DeleteOnClose);
    Zonder_Eigen_Sneltoetsen(this);
}

Kindvenster::~Kindvenster()
{
    // A window destroyed with its parent (the end of the program) still
    // leaves the registry and its flag clean; the main window is gone by then.
    if (geladen_) {
        *gegevens_.openVlag = 0;
        if (vensters().venster(gegevens_.id) == registratie_) vensters().registreer(gegevens_.id, nullptr);
    }
}

QMdiArea* Kindvenster::Werkgebied() { return werkgebied(); }

void Kindvenster::Zet_Werkgebied(QMdiArea* gebied) { werkgebied() = gebied; }

void Kindvenster::Toon(Kindvenster* venster)
{
    if (QMdiArea* gebied = Werkgebied()) gebied->addSubWindow(venster);
    venster->Laad();
    venster->show();
}

Schermpositie Kindvenster::Huidige_Positie() const
{
    const QRect r = geometry();
    return {platform::naarTwips(r.width()), platform::naarTwips(r.height()), platform::naarTwips(r.x()),
            platform::naarTwips(r.y())};
}

void Kindvenster::Laad()
{
    *gegevens_.openVlag = 1;
    registratie_ = Als_Venster();
    vensters().registreer(gegevens_.id, registratie_);
    geladen_ = true;
    if (CoreVenster* core = vensters().core()) core->Zet_Knop_Ingedrukt(gegevens_.knop, true);
    const Schermpositie& p = Indeling(gegevens_.scherm);
    setGeometry(platform::naarPixels(p.Left), platform::naarPixels(p.Top), platform::naarPixels(p.Width),
                platform::naarPixels(p.Height));
    Form_Load();
}

void Kindvenster::Ontlaad()
{
    if (!geladen_) return;
    Form_Unload();
    Indeling(gegevens_.scherm) = Huidige_Positie();
    *gegevens_.openVlag = 0;
    if (Knop_Loslaten())
        if (CoreVenster* core = vensters().core()) core->Zet_Knop_Ingedrukt(gegevens_.knop, false);
    if (vensters().venster(gegevens_.id) == registratie_) vensters().registreer(gegevens_.id, nullptr);
    geladen_ = false;
}

void Kindvenster::closeEvent(QCloseEvent* event)
{
    Ontlaad();
    QMdiSubWindow::closeEvent(event);
    event->accept();
}

// ---- Modal dialogs -----------------------------------------------------------

Dialoogvenster::Dialoogvenster(VensterId id, float* openVlag, const char* naam, QWidget* eigenaar)
    : QDialog(eigenaar), id_(id), openVlag_(openVlag)
{
    setObjectName(QString::fromLatin1(naam));
}

Dialoogvenster::~Dialoogvenster()
{
    if (geladen_) {
        if (openVlag_) *openVlag_ = 0;
        if (vensters().venster(id_) == this) vensters().registreer(id_, nullptr);
    }
}

void Dialoogvenster::Toon_Modaal(Dialoogvenster* dialoog)
{
    QPointer<Dialoogvenster> bewaakt(dialoog);
    dialoog->Laad();
    dialoog->exec();
    delete bewaakt.data();
}

void Dialoogvenster::Laad()
{
    if (openVlag_) *openVlag_ = 1;
    vensters().registreer(id_, this);
    geladen_ = true;
    Form_Load();
}

void Dialoogvenster::Ontlaad()
{
    if (!geladen_) return;
    geladen_ = false;
    Form_Unload();
    if (openVlag_) *openVlag_ = 0;
    if (vensters().venster(id_) == this) vensters().registreer(id_, nullptr);
}

void Dialoogvenster::done(int resultaat)
{
    Ontlaad();
    QDialog::done(resultaat);
}

Diensten& diensten()
{
    static Diensten d;
    return d;
}

} // namespace dv
