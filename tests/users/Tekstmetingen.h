#pragma once
// Counts the texts measured in a font while a `Tekstmetingen` lives: every
// call of `QFontMetricsF::horizontalAdvance` on a text, by the text measured.
// The users' test program defines that function itself (Tekstmetingen.cpp),
// ahead of Qt's, and hands every call on to Qt's own, so the widths are those
// Qt gives.

#include <QHash>
#include <QString>

namespace dv::test {

class Tekstmetingen {
public:
    Tekstmetingen();
    ~Tekstmetingen();
    Tekstmetingen(const Tekstmetingen&) = delete;
    Tekstmetingen& operator=(const Tekstmetingen&) = delete;

    // How often `tekst` was measured.
    int operator[](const QString& tekst) const { return geteld_.value(tekst); }
    const QHash<QString, int>& Alle() const { return geteld_; }

    // Called for each measurement.
    void Tel(const QString& tekst) { ++geteld_[tekst]; }

private:
    QHash<QString, int> geteld_;
};

} // namespace dv::test
