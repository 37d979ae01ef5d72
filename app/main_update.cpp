// DorvUpdate: fetches a newer Dorvane Food, checks it and puts it in place.

#include "platform/Systeem.h"
#include "platform/ui/Focusstijl.h"
#include "platform/ui/QtMeldingen.h"
#include "updater/DV_update.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv)
{
    // A file size limit is a failed write with its report, never the end of
    // the program with the typed work lost.
    dv::platform::Bestandsgrens_Als_Fout();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("DorvUpdate"));
    QFont lettertype(QStringLiteral("Liberation Sans"));
    lettertype.setPointSizeF(8.25);
    QApplication::setFont(lettertype);
    // The updater's own texts are English; Qt's buttons follow the desktop's language.
    QTranslator qt;
    if (qt.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qt);
    dv::platform::installeerWidgetPlatform();
    // Every control shows its focus, as in the diary.
    dv::platform::Zet_Focusstijl();
    dv::update::DV_update venster;
    venster.Form_Load();
    venster.show();
    return QApplication::exec();
}
