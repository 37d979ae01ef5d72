#include "QtVertaling.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace dv {

namespace {
QPointer<QTranslator>& vertaler()
{
    static QPointer<QTranslator> v;
    return v;
}
} // namespace

void Volg_Taal()
{
    QCoreApplication* toepassing = QCoreApplication::instance();
    if (!toepassing) return;
    const QLocale::Language taal = Taal_In_Gebruik();
    if (QTranslator* oud = vertaler()) {
        if (QLocale(oud->language()).language() == taal) return;
        QCoreApplication::removeTranslator(oud);
        delete oud;
    }
    if (taal == QLocale::English) return; // Qt's own texts are English
    auto* nieuw = new QTranslator(toepassing);
    if (nieuw->load(QLocale(taal), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(nieuw);
        vertaler() = nieuw;
    } else {
        delete nieuw; // no translation of Qt into this language: Qt's English stays
    }
}

} // namespace dv
