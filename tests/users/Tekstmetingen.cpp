/*
 * Redefines QFontMetricsF::horizontalAdvance for a QString and length in the test program, so each
 * call is counted and then passed to the definition the dynamic linker finds next. A Tekstmetingen
 * stores itself in Telling when built and clears it when destroyed. Counting therefore happens
 * only while one lives.
 */
#include "Tekstmetingen.h"

#include <QFontMetricsF>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace dv::test {
namespace {
Tekstmetingen* Telling = nullptr;
}

Tekstmetingen::Tekstmetingen() { Telling = this; }
Tekstmetingen::~Tekstmetingen() { Telling = nullptr; }

} // namespace dv::test

// Qt's own measurement, found behind this one.
qreal QFontMetricsF::horizontalAdvance(const QString& text, int len) const
{
    using Meting = qreal (*)(const QFontMetricsF*, const QString&, int);
    // The lookup runs once, on the first call. Without the next definition there is no width to
    // return, so the program aborts.
    static const auto qt = [] {
        auto* f = reinterpret_cast<Meting>(dlsym(RTLD_NEXT, "_ZNK13QFontMetricsF17horizontalAdvanceERK7QStringi"));
        if (!f) {
            std::fputs("QFontMetricsF::horizontalAdvance not found behind the test's own\n", stderr);
            std::abort();
        }
        return f;
    }();
    // A negative length counts the whole text. Otherwise only the first len characters, the part
    // measured, are counted.
    if (dv::test::Telling) dv::test::Telling->Tel(len < 0 ? text : text.left(len));
    return qt(this, text, len);
}
