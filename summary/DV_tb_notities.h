#pragma once
// DV_tb_notities: the diary tool window (button 11 of the main toolbar).
//
// The window edits a working copy of the open day's notes
// (`DV_data.txt_notities`) and copies it back there only with its own button
// Save diary; the main window's Save then writes the day file. The notes hold
// at most `Max_Notities` characters, a line break counting two (CR LF as the
// day file keeps it). "½" and "¾" are the separators of the program's files:
// typed, they are swallowed; pasted, they block Save diary. Characters the
// day file cannot hold (outside Windows-1252) never enter the box.
// Every key press that gives a character, and every change of the text by
// the user, marks the day changed and enables both Save buttons. The main
// window's Save stores the box's text first (Bewaar_Werktekst), and closing
// the window keeps it in the day's notes; a text Save diary would refuse
// keeps the window open. Only clearing the day lets the text go.

#include "shell/Kindvenster.h"

#include "platform/ui/Typlimiet.h"

class QLabel;
class QStatusBar;
class QToolBar;
class QToolButton;

namespace dv {

// The notes' text box: keeps its text within the limit and the code page.
class Notitievak final : public platform::Tekstvlak {
    Q_OBJECT
public:
    explicit Notitievak(QWidget* ouder);

    // The length of a text as the limit counts it: a line break is two.
    static int Lengte(QStringView tekst);
    // The box's text with CR LF line breaks, and its length so counted.
    QString Tekst() const;
    int Lengte() const { return Lengte(toPlainText()); }

signals:
    // A key press that gives a character code (Backspace, Enter and Ctrl
    // combinations included), whether or not the box took the character.
    void Toetsdruk();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    // "½" and "¾" are taken only pasted or dropped (Save diary refuses
    // them); a line break counts two.
    bool Neemt(QChar c, bool geplakt) const override;
    int Telt(QChar c) const override;
};

class DV_tb_notities final : public Toolvenster<NotitiesVenster> {
    Q_OBJECT
public:
    DV_tb_notities();

    void Interface_Draw();
    // The box gets the stored notes; the counter follows.
    void Refresh_Tekst();
    void Set_Taal() override;

    // Button 1 of `Toolbar`.
    void Toolbar_ButtonClick(int knop);

    bool Bewaar_Werktekst() override;

protected:
    void Form_Load() override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* object, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    int Tekstbreedte(const QString& tekst) const;
    int Min_Breedte_Pixels() const;
    void Tel_Tekens();
    // True when the text was stored; false when it was refused.
    bool Bewaar_Notities();
    // The day changed: both Save buttons enabled.
    void Gewijzigd();

    Notitievak* txt_notities;
    QToolBar* Toolbar;
    QAction* knop_bewaar;
    QStatusBar* StatusBar;
    QLabel* Paneel[3];
    QWidget* inhoud;
    bool vullen_ = false; // Refresh_Tekst is filling the box
};

} // namespace dv
