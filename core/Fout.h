#pragma once
// Errors of the trapping procedures. A procedure that traps runs its body in
// `Vang` with its code ("#FF1-9"); anything thrown inside ends the body and
// shows the error report with that code.

#include <QString>

#include <exception>
#include <new>
#include <stdexcept>
#include <utility>

namespace dv {

// An error with the description the report shows.
class Fout : public std::exception {
public:
    explicit Fout(QString omschrijving) : omschrijving_(std::move(omschrijving)), utf8_(omschrijving_.toUtf8()) {}
    const QString& omschrijving() const { return omschrijving_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString omschrijving_;
    QByteArray utf8_;
};

// The descriptions the program uses for the common failures.
namespace Foutomschrijving {
inline const QString Overloop = QStringLiteral("Overflow");
inline const QString Deling_Door_Nul = QStringLiteral("Division by zero");
inline const QString Geen_Record = QStringLiteral("Bad record number");
inline const QString Tekst_Te_Lang = QStringLiteral("Text too long for the file (more than 65,535 bytes)");
inline const QString Ongeldige_Naam = QStringLiteral("Bad file name or number");
inline const QString Type_Fout = QStringLiteral("Type mismatch");
} // namespace Foutomschrijving

// Shows the error report: `Taal_Meldingen` 0, an empty line, the description,
// a line break, "Tessvik CODE:" and the code.
void Fout_Rapport(const QString& code, const QString& omschrijving);

// Runs `body`; on an error shows the report with `code` and returns false.
template <class F>
bool Vang(const QString& code, F&& body)
{
    try {
        std::forward<F>(body)();
        return true;
    } catch (const Fout& f) {
        Fout_Rapport(code, f.omschrijving());
    } catch (const std::bad_alloc&) {
        Fout_Rapport(code, QStringLiteral("Out of memory"));
    } catch (const std::exception& e) {
        Fout_Rapport(code, QString::fromUtf8(e.what()));
    }
    return false;
}

} // namespace dv
