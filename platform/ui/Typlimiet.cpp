#include "Typlimiet.h"

#include "platform/Codec1252.h"

#include <QLineEdit>
#include <QValidator>

namespace dv::platform {
namespace {

class Limiet_Validator final : public QValidator {
public:
    Limiet_Validator(QLineEdit* box, int limiet) : QValidator(box), limiet_(limiet), vorige_(box->text().size())
    {
        connect(box, &QLineEdit::textChanged, this, [this](const QString& t) { vorige_ = t.size(); });
    }
    State validate(QString& tekst, int&) const override
    {
        if (!isIn1252(QStringView(tekst))) return Invalid;
        if (limiet_ > 0 && tekst.size() > limiet_ && tekst.size() > vorige_) return Invalid;
        return Acceptable;
    }

private:
    int limiet_;
    qsizetype vorige_;
};

} // namespace

void Zet_Typlimiet(QLineEdit* box, int limiet) { box->setValidator(new Limiet_Validator(box, limiet)); }

} // namespace dv::platform
