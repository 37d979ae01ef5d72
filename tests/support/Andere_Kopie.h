#pragma once
// Runs the helper program andere_kopie (tests/core/andere_kopie.cpp), a
// second running copy of the program's file layer, on the users folder
// `Gebruikers_Map` for user `Gebruiker`: it makes one change and saves it.
// The wait is bounded generously and ends when the process does.
// Lopende_Kopie keeps such a copy running, one command at a time.

#include "core/Variabelen.h"

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace dv::test {

inline void Andere_Kopie(const char* opdracht, const QString& argument)
{
    QProcess kopie;
    kopie.start(QCoreApplication::applicationDirPath() + QStringLiteral("/andere_kopie"),
                {Gebruikers_Map, Gebruiker, QString::fromLatin1(opdracht), argument});
    ASSERT_TRUE(kopie.waitForStarted(60000)) << kopie.errorString().toStdString();
    ASSERT_TRUE(kopie.waitForFinished(120000)) << "the other copy did not end";
    EXPECT_EQ(kopie.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(kopie.exitCode(), 0) << kopie.readAllStandardError().toStdString();
}

// The helper program andere_kopie in its serve mode: a second running copy
// that keeps its lists in memory between commands. Each command waits for
// its answer (bounded generously, never a short time); closing its input at
// the end lets the copy end.
class Lopende_Kopie {
public:
    struct Antwoord {
        QString uitkomst; // loaded, saved, failed or error
        int boxen = -1;
        QStringList lijst; // the list in memory after the command
    };

    Lopende_Kopie()
    {
        kopie_.start(QCoreApplication::applicationDirPath() + QStringLiteral("/andere_kopie"),
                     {Gebruikers_Map, Gebruiker, QStringLiteral("serve")});
        gestart_ = kopie_.waitForStarted(60000);
        EXPECT_TRUE(gestart_) << kopie_.errorString().toStdString();
    }
    ~Lopende_Kopie()
    {
        kopie_.closeWriteChannel();
        if (!kopie_.waitForFinished(120000)) kopie_.kill();
        EXPECT_EQ(kopie_.exitCode(), 0) << kopie_.readAllStandardError().toStdString();
    }
    Lopende_Kopie(const Lopende_Kopie&) = delete;
    Lopende_Kopie& operator=(const Lopende_Kopie&) = delete;

    // Sends one command (its fields) and returns the answer.
    Antwoord operator()(const QStringList& velden)
    {
        Antwoord antwoord;
        if (!gestart_) return antwoord;
        kopie_.write((velden.join(u'\t') + u'\n').toUtf8());
        while (!kopie_.canReadLine())
            if (!kopie_.waitForReadyRead(120000)) {
                ADD_FAILURE() << "the other copy did not answer " << velden.join(u' ').toStdString();
                return antwoord;
            }
        QStringList delen = QString::fromUtf8(kopie_.readLine()).chopped(1).split(u'\t');
        antwoord.uitkomst = delen.value(0);
        antwoord.boxen = delen.value(1, QStringLiteral("-1")).toInt();
        antwoord.lijst = delen.mid(2);
        return antwoord;
    }

private:
    QProcess kopie_;
    bool gestart_ = false;
};

} // namespace dv::test
