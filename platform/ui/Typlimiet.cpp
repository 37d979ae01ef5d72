#include "Typlimiet.h"

#include "core/Omgeving.h"
#include "platform/Codec1252.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QValidator>

#include <algorithm>

namespace dv::platform {

QString Toegelaten(QStringView tekst, Invoersoort soort)
{
    QString uit;
    uit.reserve(tekst.size());
    QString teken;
    for (const QChar c : tekst) {
        switch (soort) {
        case Invoersoort::Tekst:
            if (isIn1252(c)) uit += c;
            break;
        case Invoersoort::Veld:
            if (isIn1252(c) && c != QChar(0x00BD) && c != QChar(0x00BE)) uit += c;
            break;
        case Invoersoort::Cijfers:
            if (c >= u'0' && c <= u'9') uit += c;
            break;
        case Invoersoort::Decimaal:
            if (c >= u'0' && c <= u'9') {
                uit += c;
            } else if (c == u'.' || c == u',') {
                if (teken.isNull()) teken = Get_Decimaal_Teken();
                if (teken == u"." || teken == u",") uit += teken;
            }
            break;
        }
    }
    return uit;
}

namespace {

// Judges every change the user makes to a line edit, by whatever route: the
// part the change brings in keeps what the box's kind accepts, up to the
// limit; the rest of the text stays as it was. A change that keeps nothing
// is refused, so the box, its undo history included, stays as it was. The
// program's own texts (setText: the box is then not modified) pass whole.
class Invoer_Validator final : public QValidator {
public:
    Invoer_Validator(QLineEdit* box, Invoersoort soort, int limiet)
        : QValidator(box), box_(box), soort_(soort), limiet_(limiet), vorige_(box->text())
    {
        connect(box, &QLineEdit::textChanged, this, [this](const QString& t) { vorige_ = t; });
    }

    State validate(QString& tekst, int& cursor) const override
    {
        if (!box_->isModified() || tekst == vorige_) return Acceptable;
        // The part that came in: what lies between the text the new one
        // shares with the old at its beginning and at its end. The cursor
        // stands behind what came in.
        const qsizetype n = tekst.size(), oud = vorige_.size();
        qsizetype achter = 0;
        const qsizetype max_achter = std::min<qsizetype>(std::clamp<qsizetype>(n - cursor, 0, n), oud);
        while (achter < max_achter && tekst[n - 1 - achter] == vorige_[oud - 1 - achter]) ++achter;
        qsizetype voor = 0;
        const qsizetype max_voor = std::min(n, oud) - achter;
        while (voor < max_voor && tekst[voor] == vorige_[voor]) ++voor;
        QString nieuw = Toegelaten(QStringView(tekst).mid(voor, n - voor - achter), soort_);
        if (limiet_ > 0) {
            // Up to the limit; a longer text the program put in may stay as
            // long, and only get shorter.
            const qsizetype ruimte = std::max<qsizetype>(limiet_, oud) - voor - achter;
            if (nieuw.size() > ruimte) nieuw.truncate(std::max<qsizetype>(ruimte, 0));
        }
        // What keeps nothing of what it brings changes nothing, a selection
        // it was typed or pasted over included.
        if (nieuw.isEmpty() && n - voor - achter > 0) return Invalid;
        QString uitkomst = tekst.left(voor) + nieuw + tekst.right(achter);
        if (uitkomst == tekst) return Acceptable;
        if (uitkomst == vorige_) return Invalid;
        tekst = uitkomst;
        cursor = int(voor + nieuw.size());
        return Acceptable;
    }

private:
    QLineEdit* box_;
    Invoersoort soort_;
    int limiet_;
    QString vorige_;
};

class Geen_Typen final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* toets = static_cast<QKeyEvent*>(event);
        switch (toets->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter: return false;
        default: break;
        }
        return !toets->text().isEmpty() && !(toets->modifiers() & Qt::ControlModifier);
    }
};

} // namespace

void Zet_Invoer(QLineEdit* box, Invoersoort soort, int limiet)
{
    box->setValidator(new Invoer_Validator(box, soort, limiet));
}

void Zet_Typlimiet(QLineEdit* box, int limiet) { Zet_Invoer(box, Invoersoort::Tekst, limiet); }

void Zet_Geen_Typen(QWidget* box) { box->installEventFilter(new Geen_Typen(box)); }

QString Tekstvlak::Passend(QStringView tekst, bool) const
{
    QString passend = Toegelaten(tekst, Invoersoort::Tekst);
    if (limiet_ > 0) {
        const QTextCursor c = textCursor();
        const qsizetype ruimte =
            qsizetype(limiet_) - (toPlainText().size() - std::abs(c.position() - c.anchor()));
        if (passend.size() > ruimte) passend.truncate(std::max<qsizetype>(ruimte, 0));
    }
    return passend;
}

void Tekstvlak::keyPressEvent(QKeyEvent* e)
{
    const QString tekst = e->text();
    // Keys without a character, shortcuts (Ctrl+V comes back through
    // insertFromMimeData), Backspace, and the keys that move the focus or
    // close the dialog pass as they are.
    const bool bediening = e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab || e->key() == Qt::Key_Escape;
    if (tekst.isEmpty() || (e->modifiers() & Qt::ControlModifier) || tekst == u"\b" || bediening) {
        QPlainTextEdit::keyPressEvent(e);
        return;
    }
    // Enter types a line break.
    const QString getypt = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter ? QStringLiteral("\n") : tekst;
    const QString passend = Passend(getypt, false);
    if (passend == getypt) QPlainTextEdit::keyPressEvent(e);
    else e->accept(); // a character refused when typed, or one past the limit
}

void Tekstvlak::inputMethodEvent(QInputMethodEvent* e)
{
    if (e->commitString().isEmpty()) {
        QPlainTextEdit::inputMethodEvent(e);
        return;
    }
    QInputMethodEvent gefilterd(e->preeditString(), e->attributes());
    gefilterd.setCommitString(Passend(e->commitString(), false), e->replacementStart(), e->replacementLength());
    QPlainTextEdit::inputMethodEvent(&gefilterd);
}

bool Tekstvlak::canInsertFromMimeData(const QMimeData* bron) const { return bron->hasText(); }

void Tekstvlak::insertFromMimeData(const QMimeData* bron)
{
    if (!bron->hasText()) return;
    const QString passend = Passend(bron->text(), true);
    if (!passend.isEmpty()) textCursor().insertText(passend);
    ensureCursorVisible();
}

} // namespace dv::platform
