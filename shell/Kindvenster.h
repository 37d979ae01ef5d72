#pragma once
// The plumbing every window of the program stands on.
//
// A tool window (`Kindvenster`) lives inside the main window's work area. Its
// load sets its open flag to 1, registers it in `vensters()`, presses its
// check button on the main toolbar and takes its size and place from its
// entry of the layout table; its unload writes its size and place back (whole
// twips), sets the flag to 0, releases the button and unregisters it. Closing
// never asks. A window class derives from `Toolvenster<Interface>`, where
// Interface is what the core knows of it (`LijstenVenster`, ...), and adds its
// own work in Form_Load / Form_Unload.
//
// A modal dialog (`Dialoogvenster`) has an open flag and a registration too,
// without toolbar button or layout entry.

#include "core/Schermindeling.h"
#include "core/Vensters.h"

#include <QDialog>
#include <QMdiSubWindow>

#include <functional>

class QMdiArea;

namespace dv {

// The main window as a widget (owner of the owned modal dialogs), or nullptr.
QWidget* Hoofdvenster();

// Takes the shortcuts off a tool window's own system menu (Qt gives its Close
// Ctrl+W and Ctrl+F4): the main window's shortcuts hold while a tool window
// is active.
void Zonder_Eigen_Sneltoetsen(QMdiSubWindow* venster);

class Kindvenster : public QMdiSubWindow {
    Q_OBJECT
public:
    struct Gegevens {
        VensterId id;
        Scherm scherm;     // entry of Scherm_Indeling
        float* openVlag;   // Open_Lijsten, ...
        int knop;          // check button of `menu_toolbar`
        const char* naam;  // control name, e.g. "DV_tb_lijsten"
    };

    ~Kindvenster() override;

    const Gegevens& gegevens() const { return gegevens_; }

    // The work area tool windows open in (the main window sets it); without
    // one a tool window opens as a window of its own.
    static QMdiArea* Werkgebied();
    static void Zet_Werkgebied(QMdiArea* gebied);

    // Loads and shows a new window (the openers call this).
    static void Toon(Kindvenster* venster);

protected:
    explicit Kindvenster(const Gegevens& gegevens);

    // The window as the core sees it.
    virtual Venster* Als_Venster() = 0;
    // The window's own work after the load contract has run.
    virtual void Form_Load() {}
    // The window's own work before the unload contract runs.
    virtual void Form_Unload() {}
    // Whether the unload releases the toolbar button (windows that share a
    // button release it only when the last of them closes).
    virtual bool Knop_Loslaten() const { return true; }

    void closeEvent(QCloseEvent* event) override;

    // Size and place in twips, as the layout table holds them.
    Schermpositie Huidige_Positie() const;

private:
    void Laad();
    void Ontlaad();

    Gegevens gegevens_;
    Venster* registratie_ = nullptr; // what Laad registered
    bool geladen_ = false;
};

// Base of a tool window class: `class DV_tb_notities : public Toolvenster<Venster>`.
template <class Interface>
class Toolvenster : public Kindvenster, public Interface {
public:
    void Unload() override { close(); }

protected:
    using Kindvenster::Kindvenster;
    Venster* Als_Venster() override { return this; }
};

// Opens the tool window of type W unless it is loaded already (then it is
// brought to the front).
template <class W, class... Args>
void Open_Toolvenster(VensterId id, Args&&... args)
{
    if (auto* geladen = dynamic_cast<QWidget*>(vensters().venster(id))) {
        geladen->raise();
        return;
    }
    Kindvenster::Toon(new W(std::forward<Args>(args)...));
}

// Venster is a virtual base, so that a dialog can also take the interface
// other windows call it by (`class DV_browsefiles : public Dialoogvenster,
// public BrowsefilesVenster`).
class Dialoogvenster : public QDialog, public virtual Venster {
    Q_OBJECT
public:
    ~Dialoogvenster() override;

    void Unload() override { reject(); }

    // Loads the dialog and runs it modal; `eigenaar` (nullptr: none) owns it.
    // The dialog is deleted when it has closed.
    static void Toon_Modaal(Dialoogvenster* dialoog);

    void done(int resultaat) override;

protected:
    // `openVlag` may be nullptr for a dialog without an open flag.
    Dialoogvenster(VensterId id, float* openVlag, const char* naam, QWidget* eigenaar);

    virtual void Form_Load() {}
    virtual void Form_Unload() {}

private:
    void Laad();
    void Ontlaad();

    VensterId id_;
    float* openVlag_;
    bool geladen_ = false;
};

// Print jobs and other procedures of later subsystems that the main window
// calls; each subsystem fills its own at registration. An empty one does
// nothing.
struct Diensten {
    std::function<void()> Print_Daguittreksel;
    std::function<void()> Print_Reisformulier;
};
Diensten& diensten();

} // namespace dv
