#pragma once
// A scripted dialog service for tests: records every question (kind, title)
// and answers from a queue; "" answers as a cancelled choice. A question that
// no answer was queued for fails the test, and so does a queued answer that
// no question took. Header-only; installs itself for its lifetime.

#include "platform/Dialogen.h"

#include <QString>

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace dv::test {

class ScriptedDialogen final : public platform::DialogService {
public:
    enum class Soort { Map, Openen, Opslaan, Printer };
    struct Vraag {
        Soort soort;
        QString titel;
        QString begin = {}; // the folder or path the choice opens in
    };

    ScriptedDialogen() { platform::setDialogService(this); }
    ~ScriptedDialogen() override
    {
        platform::setDialogService(nullptr);
        EXPECT_TRUE(antwoorden_.empty()) << antwoorden_.size() << " queued choice(s) were not asked for";
    }
    ScriptedDialogen(const ScriptedDialogen&) = delete;
    ScriptedDialogen& operator=(const ScriptedDialogen&) = delete;

    // Queues the answer to the next question ("" = cancelled).
    ScriptedDialogen& verwacht(const QString& antwoord)
    {
        antwoorden_.push_back(antwoord);
        return *this;
    }
    const std::vector<Vraag>& vragen() const { return vragen_; }

    QString kiesMap(QWidget*, const QString& titel, const QString& begin) override
    {
        return antwoord(Soort::Map, titel, begin);
    }
    QString kiesBestandOpenen(QWidget*, const QString& titel, const QString&, const QString&) override
    {
        return antwoord(Soort::Openen, titel);
    }
    QString kiesBestandOpslaan(QWidget*, const QString& titel, const QString& begin, const QString&) override
    {
        return antwoord(Soort::Opslaan, titel, begin);
    }
    QString kiesPrinter(QWidget*, const QString&) override { return antwoord(Soort::Printer, QString()); }

private:
    QString antwoord(Soort soort, const QString& titel, const QString& begin = {})
    {
        vragen_.push_back({soort, titel, begin});
        if (antwoorden_.empty()) {
            ADD_FAILURE() << "dialog nobody expected: " << titel.toStdString();
            return {};
        }
        QString a = antwoorden_.front();
        antwoorden_.pop_front();
        return a;
    }

    std::deque<QString> antwoorden_;
    std::vector<Vraag> vragen_;
};

} // namespace dv::test
