#pragma once
// What a box accepts: one rule for each kind of box, whatever route the text
// takes into it. Typed keys, a dead key or an input method's text, a paste
// (Ctrl+V, Shift+Insert, the middle button, the box's menu) and a dropped
// text all keep the characters that typing keeps, a separator entered as
// typing enters it, up to the box's limit; when nothing is left, the box
// stays as it was. The rule holds after every change, an undo or a redo
// too, whatever text the box started from, and every change it accepts is
// one step that Ctrl+Z undoes. A text the program puts in stays whole.

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QStringView>

#include <optional>

class QComboBox;
class QWidget;

namespace dv::platform {

enum class Invoersoort {
    Tekst,    // stored text: every character Windows-1252 holds that typing gives
    Veld,     // a field of the settings file: the same but for its separators "½" and "¾"
    Cijfers,  // whole numbers: the digits
    Decimaal, // decimal numbers: the digits, and "." and "," as the locale's separator
};

// What a box of one line of `soort` keeps of `tekst`, composed first (a
// letter followed by a combining accent becomes the one accented letter):
// the characters it accepts, "." and "," written as the locale's decimal
// separator in a decimal box (dropped when that separator is neither). A
// text box keeps no control character: a line break (CR LF, CR, LF) and a
// tab become a blank.
QString Toegelaten(QStringView tekst, Invoersoort soort);

// A box of one line, with a rule (`Zet_Invoer`) or none (a search box).
// Qt's line edit judges a change only as a whole, and starts its undo
// history anew when a judgement rewrites the text; here a change that brings
// in what the rule refuses is taken back whole, and what the rule keeps of
// it comes in as a change of its own, once the event that brought it has
// been handled. A number box refuses a drop that carries files. A drop from
// elsewhere is a copy. A drag of the selection within the box (the left
// button pressed on it and moved past the drag distance) moves it, in one
// step of the undo history, keeping all it moves (a character the rule
// refuses that the program put in too); with Ctrl held it is a copy, which
// the rule judges. After an undo or a redo, by whatever route, the
// selection and the cursor lie inside the text as it is shown, so that the
// next change goes where the cursor stands and is a step of its own.
class Invoerregel : public QLineEdit {
public:
    explicit Invoerregel(QWidget* ouder = nullptr);

    // Whether the box holds numbers (a drop of files is refused).
    bool Is_Getal() const { return getal_; }

protected:
    bool event(QEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    friend class Invoer_Validator;
    friend void Zet_Invoer(Invoerregel* box, Invoersoort soort, int limiet);

    // What the rule kept of a change it took back: `tekst` in place of
    // `lengte` characters from `plek` of `voor`, the text the box holds again.
    struct Wachtend {
        QString voor;
        int plek = 0;
        int lengte = 0;
        QString tekst;
    };

    // Puts in what the rule kept of the change it took back, as a change of
    // its own; `apart`: a step of its own in the undo history, as a paste
    // or a drop is (typed text runs on).
    void Voer_Uit(bool apart);

    // After an undo or a redo: the selection and the cursor inside the text,
    // and the next change a step of its own.
    void Herstel();
    // What comes next starts a step of its own in the undo history.
    void Sluit_Stap();

    std::optional<Wachtend> wachtend_;
    bool geweigerd_ = false; // the rule took back the last change
    bool herroepen_ = false; // an undo or a redo waits for `Herstel`
    bool verplaatst_ = false; // a move within the box is being made
    int diepte_ = 0;         // events of the box being handled
    bool getal_ = false;
    // What the user's change replaces, as the box showed it when the change
    // began: the selection, or the cursor (`Onthoud`).
    void Onthoud();
    int van_ = 0, tot_ = 0;

    // A drag of the selection: where the left button went down on it (a
    // drag not yet begun), and what the drag carries from where.
    void Sleep();
    bool Op_Selectie(QPoint plek) const;
    std::optional<QPoint> druk_;
    int sleep_van_ = 0, sleep_tot_ = 0;
    QString sleep_voor_;   // the text the drag began from
    QElapsedTimer dubbel_; // since the last double click (a third click selects all)
    QPoint dubbel_plek_;
};

// Makes `box` accept only what `soort` keeps, by every route, and no more
// than `limiet` characters (0: no limit); a longer text the program put in
// stays whole and can only get shorter.
void Zet_Invoer(Invoerregel* box, Invoersoort soort, int limiet = 0);
// A box of stored text: `Zet_Invoer` with `Invoersoort::Tekst`.
void Zet_Typlimiet(Invoerregel* box, int limiet = 0);
// An editable drop-down types through an `Invoerregel` with the rule.
Invoerregel* Zet_Invoer(QComboBox* box, Invoersoort soort, int limiet = 0);
// A box that takes no typing (a list to choose from): every key with a
// character is dropped, except Tab, Escape and Enter.
void Zet_Geen_Typen(QWidget* box);

// A box of several lines of stored text (notes, remarks, the diary): no
// character outside Windows-1252, no control character but the line break
// (CR LF and CR become it) and, where Tab types, the tab, and at most
// `Zet_Limiet` characters, by every route. Enter, with any modifier, types a
// line break, which counts; Tab moves on where the box is set so. A key that
// brings text brings only what the rule keeps of it, whatever its modifiers
// (Ctrl+Shift with a format character, Ctrl+Alt as some keyboards send
// AltGr); a shortcut stays one. The text is composed first, as in a box of
// one line. A drag within the box moves what it carries, all of it: also in a
// box that holds more than its limit, and what the rule refuses that the
// program put in.
// A drop from elsewhere is a copy. A box with a rule of its own (the diary)
// says which characters it takes and how each counts.
class Tekstvlak : public QPlainTextEdit {
public:
    explicit Tekstvlak(QWidget* ouder = nullptr) : QPlainTextEdit(ouder) {}
    void Zet_Limiet(int limiet) { limiet_ = limiet; }
    int Limiet() const { return limiet_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    bool canInsertFromMimeData(const QMimeData* bron) const override;
    void insertFromMimeData(const QMimeData* bron) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

    // What the box keeps of `tekst`, line breaks as "\n", cut to what fits
    // in place of the selection and of `erbij` more of the limit (what else
    // it replaces); `geplakt`: a paste or a drop, not typed. It composes and
    // judges `tekst` piece by piece and stops once the room is full, so a
    // long text costs what the box can keep of it.
    QString Passend(QStringView tekst, bool geplakt, int erbij = 0) const;
    // How much the box can still take in place of its selection.
    int Ruimte() const;

    // The box's own rule: whether it takes `c` (after the common rule), and
    // how much of the limit `c` takes ("\n" for a line break).
    virtual bool Neemt(QChar c, bool geplakt) const;
    virtual int Telt(QChar c) const;

private:
    int Lengte_Van(QStringView tekst) const;
    // How much of the limit the range an input method's commit replaces
    // holds (besides the selection).
    int Vervangen(const QInputMethodEvent* e) const;
    // Whether `e` carries the drag this box started from its selection.
    bool Eigen_Sleep(const QDropEvent* e) const;

    // An input method's composition that shows (its preedit) ends before a
    // key, a drop, a paste or the box's menu changes anything: Qt 6.4 keeps a
    // preedit on the line the cursor leaves, and its text layout crashes on
    // it.
    void Rond_Samenstelling_Af();
    // Clears the preedit that shows, where it shows, without the input
    // method.
    void Wis_Samenstelling();
    // What comes next starts a step of its own in the undo history: Qt's
    // text document joins an insertion to the one before it while it counts
    // as modified, so a key after a paste, a drop, a move, an undo or a redo
    // would join that step. (The box clears the document's mark for it; the
    // program does not use the mark.)
    void Sluit_Stap();

    int limiet_ = 0;
    // An input method's commit put in, judged (the preedit after a commit
    // that ends a line where the cursor then is).
    void Neem_In(QInputMethodEvent* e);
    QTextCursor samenstelling_; // where an input method's preedit shows (none: null)
    bool valt_ = false;          // Qt's drop is putting its text in
};

} // namespace dv::platform
