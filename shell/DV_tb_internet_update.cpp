/*
 * Shows a small work-area window that asks the version server whether a newer program version
 * exists, reporting each step as a status text and on a progress bar that runs from 0 to 5. Laad
 * registers the window, remembers the active window and focus, and places it. Connect sends the
 * request and waits in a nested event loop, while a single-shot timer cancels a request that gets
 * no answer. The state-change handler collects the answer into txt_data, and Analyseer_Antwoord
 * reads the server's version and reports a newer one. Sluit ends the check only once: it stops the
 * timer and the request, unregisters the window, emits gesloten and hands activation back.
 */
#include "DV_tb_internet_update.h"

#include "core/Serveradressen.h"
#include "core/Declarations_language_vars.h"
#include "core/Fout.h"
#include "core/Variabelen.h"
#include "platform/ui/Opbouw.h"
#include "platform/Http.h"
#include "platform/Meldingen.h"
#include "platform/Systeem.h"
#include "platform/Twips.h"
#include "platform/Versiecontrole.h"
#include "shell/Dialogen.h"
#include "shell/Kindvenster.h"
#include "shell/Plaatjes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFont>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace dv {

namespace {
using platform::naarPixels;

// Window size in twips; Plaats_Venster converts it with naarPixels and centres the window with it.
constexpr int Breedte = 4650;
constexpr int Hoogte = 1650;

using platform::Maak;
using platform::Plaats;

// Returns the same label with a bold font, so it can wrap a Maak call in a single expression.
QLabel* Vet(QLabel* label)
{
    QFont vet = label->font();
    vet.setBold(true);
    label->setFont(vet);
    return label;
}
} // namespace

DV_tb_internet_update::DV_tb_internet_update()
{
    setObjectName(QStringLiteral("DV_tb_internet_update"));
    // A title, but no close, minimise or maximise button: the window closes itself.
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowIcon(QIcon(Teken_Plaatje(Plaatje::Bijwerken, 16)));
    Zonder_Eigen_Sneltoetsen(this);

    auto* inhoud = new QWidget(this);
    inhoud->setObjectName(QStringLiteral("DV_tb_internet_update_inhoud"));
    pic_mannetje = Maak<QLabel>(inhoud, QStringLiteral("pic_mannetje"));
    pic_mannetje->setPixmap(Teken_Plaatje(Plaatje::Bijwerken, 32));
    Plaats(pic_mannetje, 120, 240, 495, 495);
    lbl_2 = Vet(Maak<QLabel>(inhoud, QStringLiteral("lbl_2")));
    Plaats(lbl_2, 840, 240, 735, 195);
    lbl_versie = Maak<QLabel>(inhoud, QStringLiteral("lbl_versie"));
    // The two value lines reach to the window's right margin, so that the
    // longest status and the server's version show whole.
    Plaats(lbl_versie, 1560, 240, 2880, 195);
    lbl_1 = Vet(Maak<QLabel>(inhoud, QStringLiteral("lbl_1")));
    Plaats(lbl_1, 840, 520, 735, 195);
    lbl_status = Maak<QLabel>(inhoud, QStringLiteral("lbl_status"));
    Plaats(lbl_status, 1560, 520, 2880, 195);

    StatusBar = Maak<QStatusBar>(inhoud, QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    Paneel_1 = Maak<QLabel>(StatusBar, QStringLiteral("StatusBar_Panel(1)"));
    ProgressBar = Maak<QProgressBar>(StatusBar, QStringLiteral("ProgressBar"));
    ProgressBar->setTextVisible(false);
    StatusBar->addWidget(Paneel_1);
    // The stretch factor 1 lets the progress bar fill the status bar's width left after the panel.
    StatusBar->addWidget(ProgressBar, 1);

    auto* opbouw = new QVBoxLayout;
    opbouw->setContentsMargins(0, 0, 0, 0);
    // The stretch above the status bar keeps it at the bottom of the content.
    opbouw->addStretch(1);
    opbouw->addWidget(StatusBar);
    inhoud->setLayout(opbouw);
    setWidget(inhoud);

    Inet1 = new platform::HttpClient(this);
    Inet1->setObjectName(QStringLiteral("Inet1"));
    // Every state change of the request goes to Inet1_StateChanged, which stores the answer or
    // reports an error.
    connect(Inet1, &platform::HttpClient::staatGewijzigd, this,
            [this](platform::HttpStaat staat) { Inet1_StateChanged(staat); });
    Timeout_timer = new QTimer(this);
    Timeout_timer->setObjectName(QStringLiteral("Timeout_timer"));
    // One time-out per request; Connect starts it just before Execute.
    Timeout_timer->setSingleShot(true);
    Timeout_timer->setTimerType(Qt::PreciseTimer); // a coarse timer may fire up to 5% early
    connect(Timeout_timer, &QTimer::timeout, this, [this] { Timeout_timer_Timer(); });
}

DV_tb_internet_update::~DV_tb_internet_update()
{
    // Only clears the registry entry if it still points to this window, so another window
    // registered under the same id stays registered.
    if (geladen_ && vensters().venster(VensterId::Internet_Update) == this)
        vensters().registreer(VensterId::Internet_Update, nullptr);
}

void DV_tb_internet_update::Laad()
{
    // A check started by the settings' Save closes the settings dialog, and
    // the wizard behind it, as this window opens.
    if (Open_Properties == 1) vensters().sluit(VensterId::Properties);
    if (Open_Wizzard == 1) vensters().sluit(VensterId::Wizzard);
    // Remembered before this window becomes active, so that Geef_Focus_Terug can return to them.
    if (QMdiArea* gebied = mdiArea()) vorigVenster_ = gebied->activeSubWindow();
    vorigeFocus_ = QApplication::focusWidget();
    Versiecontrole_Gedaan = 1;
    // Clears any time-out and answer flag left from an earlier check, so an old answer cannot stop
    // the new time-out.
    Timeout_timer->stop();
    Antwoord_Ontvangen = 0;
    vensters().registreer(VensterId::Internet_Update, this);
    // Set only after registering; Sluit and the destructor unregister only while it is true.
    geladen_ = true;
    Set_Taal();
    Plaats_Venster();
    repaint();
}

void DV_tb_internet_update::Set_Taal()
{
    // Takes the texts at indexes 0, 1, 2 and 21 of Taal_Internet_Update.
    setWindowTitle(Taal_Internet_Update[0]);
    lbl_2->setText(Taal_Internet_Update[1]);
    lbl_1->setText(Taal_Internet_Update[2]);
    Paneel_1->setText(Taal_Internet_Update[21]);
}

// Centres the window horizontally over the menu toolbar's width, or over the core window's outer
// width without a toolbar. It centres vertically in the core window's height less 1215 twips. With
// a height of 9000 and a width of 12000, top = (9000 - 1215 - 1650) / 2 = 3067 and left = (12000 -
// 4650) / 2 = 3675. Without a core window it goes to 0, 0.
void DV_tb_internet_update::Plaats_Venster()
{
    int top = 0;
    int left = 0;
    if (CoreVenster* core = vensters().core()) {
        int balk = core->Buitenbreedte();
        if (QWidget* hoofd = Hoofdvenster())
            if (auto* menuBalk = hoofd->findChild<QWidget*>(QStringLiteral("menu_toolbar")))
                balk = platform::naarTwips(menuBalk->width());
        top = (core->Buitenhoogte() - 1215 - Hoogte) / 2;
        left = (balk - Breedte) / 2;
    }
    setGeometry(naarPixels(left), naarPixels(top), naarPixels(Breedte), naarPixels(Hoogte));
    Paneel_1->setFixedWidth(naarPixels(1000));
    // Five steps: Connect reaches 1 and 2, Analyseer_Antwoord 3 to 5, and a time-out jumps to 5.
    ProgressBar->setMaximum(5);
    ProgressBar->setValue(0);
    ProgressBar->raise();
}

bool DV_tb_internet_update::IsConnected() const { return platform::internetVerbinding()(); }

void DV_tb_internet_update::Status(int item, const QString& achter)
{
    lbl_status->setText(QStringLiteral(": ") + Taal_Internet_Update[item] + achter);
    // The repaint makes the text appear even while the check is blocked in a wait.
    lbl_status->repaint();
}

void DV_tb_internet_update::Voortgang(int waarde) { ProgressBar->setValue(waarde); }

void DV_tb_internet_update::Unload()
{
    // Ignored while Connect runs, so the window is not closed out from under the running check.
    if (!bezig_) Sluit();
}

void DV_tb_internet_update::Connect()
{
    QPointer<DV_tb_internet_update> zelf(this);
    bezig_ = true;
    // Clears bezig_ on every way out of Connect, including the early returns, unless the window is
    // gone.
    struct Klaar {
        QPointer<DV_tb_internet_update>& venster;
        ~Klaar()
        {
            if (venster) venster->bezig_ = false;
        }
    } klaar{zelf};
    // After every wait: the window may have been closed (the check then
    // ends) or destroyed with the main window (nothing of it may be touched).
    const auto voorbij = [&] { return !zelf || gesloten_; };
    Vang(QStringLiteral("#F10-0"), [&] {
        lbl_versie->setText(QStringLiteral(": ") + Programma_Versie);
        Status(3);
        Voortgang(1);
        const QUrl adres = platform::Versie_Verzoek(Versie_Adres(), Programma_Versie);
        platform::systeem().wacht(1000);
        if (voorbij()) return;
        Voortgang(2);
        if (!IsConnected()) {
            Status(4);
            platform::systeem().wacht(1000);
            if (zelf) Sluit();
            return;
        }
        // Started before Execute, so the time-out covers the whole request.
        Timeout_timer->start(Versiecontrole_Timeout());
        Inet1->Execute(adres);
        // The nested loop ends when the request finishes, when Sluit emits gesloten (for example
        // from the time-out), or when the window is destroyed.
        if (Inet1->StillExecuting()) {
            QEventLoop lus;
            QObject::connect(Inet1, &platform::HttpClient::beeindigd, &lus, &QEventLoop::quit);
            QObject::connect(this, &DV_tb_internet_update::gesloten, &lus, &QEventLoop::quit);
            QObject::connect(this, &QObject::destroyed, &lus, &QEventLoop::quit);
            lus.exec();
        }
        if (voorbij()) return;
        if (Inet1->StillExecuting()) {
            // The wait was broken off: the program is ending.
            Sluit();
            return;
        }
        Analyseer_Antwoord();
    });
}

void DV_tb_internet_update::Inet1_StateChanged(platform::HttpStaat staat)
{
    switch (staat) {
    case platform::HttpStaat::Fout: {
        // The request has ended: the time-out has nothing left to end.
        Timeout_timer->stop();
        // The message box may wait for the user while the window is destroyed; zelf shows whether
        // Sluit can still be called.
        QPointer<DV_tb_internet_update> zelf(this);
        platform::Melding(Taal_Internet_Update[7] + QStringLiteral("\r\n") + Taal_Internet_Update[8] +
                              QStringLiteral("\r\n\r\n") + Inet1->ResponseInfo(),
                          platform::Knoppen::Ok, platform::Icoon::Kritiek);
        if (zelf) Sluit();
        break;
    }
    case platform::HttpStaat::Antwoord_Compleet: {
        // Marks the answer as received, so a later time-out does nothing.
        Antwoord_Ontvangen = 1;
        QString tekst;
        // Reads the answer in chunks of up to 24 until an empty chunk comes back.
        for (QString stuk = Inet1->GetChunk(24); !stuk.isEmpty(); stuk = Inet1->GetChunk(24)) tekst += stuk;
        txt_data = tekst;
        break;
    }
    default:
        break;
    }
}

void DV_tb_internet_update::Timeout_timer_Timer()
{
    // Acts only if no answer has come and the window is still open.
    if (Antwoord_Ontvangen != 0 || gesloten_) return;
    {
        // The hourglass lasts only while the status is set and the request cancelled, and is gone
        // before Sluit hides the window.
        platform::Zandloper zandloper;
        Status(4);
        Voortgang(5);
        Inet1->Cancel();
    }
    // The gesloten signal from Sluit also ends the wait loop in Connect.
    Sluit();
}

void DV_tb_internet_update::Analyseer_Antwoord()
{
    QPointer<DV_tb_internet_update> zelf(this);
    const auto voorbij = [&] { return !zelf || gesloten_; };
    Vang(QStringLiteral("#F10-1"), [&] {
        // An empty answer counts as no answer: the window closes without a message.
        if (txt_data.isEmpty()) {
            Antwoord_Ontvangen = 0;
            Sluit();
            return;
        }
        Status(9);
        Voortgang(3);
        Inet1->Cancel();
        platform::systeem().wacht(1000);
        if (voorbij()) return;
        lst_dvfoodinfo = platform::Versie_Antwoord(txt_data);
        Status(10);
        Voortgang(4);
        platform::systeem().wacht(1000);
        if (voorbij()) return;
        // The server's version is the first item of the parsed answer; an empty list gives an
        // empty string, which skips the message.
        const QString serverVersie = lst_dvfoodinfo.value(0);
        Status(11, QStringLiteral(" ") + serverVersie);
        Voortgang(5);
        if (!serverVersie.isEmpty() && platform::Is_Nieuwere_Versie(serverVersie, Programma_Versie)) {
            platform::Melding(Taal_Internet_Update[12] + QStringLiteral("\r\n") + Taal_Internet_Update[13] +
                                  QStringLiteral("\r\n\r\n") + Taal_Internet_Update[14],
                              platform::Knoppen::Ok, platform::Icoon::Informatie, Taal_Internet_Update[12]);
            if (voorbij()) return;
        }
        Sluit();
    });
}

void DV_tb_internet_update::Sluit()
{
    // Makes Sluit run once, whichever of the check's endings calls it first.
    if (gesloten_) return;
    gesloten_ = true;
    Timeout_timer->stop();
    Inet1->Cancel();
    if (geladen_ && vensters().venster(VensterId::Internet_Update) == this)
        vensters().registreer(VensterId::Internet_Update, nullptr);
    geladen_ = false;
    // A receiver of gesloten may delete the window; zelf shows whether it still exists.
    QPointer<DV_tb_internet_update> zelf(this);
    emit gesloten();
    if (!zelf) return;
    // Shown, this window became the work area's active window; hidden or
    // deleted, the area would activate the window made first (the morning
    // window) rather than the one that was active. Unless the user has
    // gone to another window meanwhile, the activation and the focus go
    // back to where they were.
    const bool actief = mdiArea() && mdiArea()->activeSubWindow() == this;
    hide();
    if (actief) Geef_Focus_Terug();
}

void DV_tb_internet_update::Geef_Focus_Terug()
{
    QMdiArea* gebied = mdiArea();
    // Does nothing if the earlier window has since gone or been hidden.
    if (!gebied || !vorigVenster_ || !vorigVenster_->isVisible()) return;
    gebied->setActiveSubWindow(vorigVenster_);
    // The earlier focus widget gets focus back only if it is still inside that window, visible and
    // enabled.
    if (vorigeFocus_ && vorigVenster_->isAncestorOf(vorigeFocus_) && vorigeFocus_->isVisible() &&
        vorigeFocus_->isEnabled())
        vorigeFocus_->setFocus(Qt::OtherFocusReason);
}

void DV_tb_internet_update::closeEvent(QCloseEvent* event)
{
    // The user cannot close the window; it closes itself when the check ends.
    if (!gesloten_) {
        event->ignore();
        return;
    }
    // Once Sluit has set gesloten_, the close goes through the default handling.
    QMdiSubWindow::closeEvent(event);
}

} // namespace dv
