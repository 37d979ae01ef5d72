#pragma once
// Runs the helper program andere_kopie (tests/core/andere_kopie.cpp), a
// second running copy of the program's file layer, on the users folder
// `Gebruikers_Map` for user `Gebruiker`: it makes one change and saves it.
// The wait is bounded generously and ends when the process does.

#include "core/Variabelen.h"

#include <QCoreApplication>
#include <QProcess>
#include <QString>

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

} // namespace dv::test
