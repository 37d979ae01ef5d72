#pragma once
// A fixture's hold on the tool window of kind `Id` that it opens: opened
// through the registry as the program opens it, its controls found by their
// control names. Header-only.

#include "core/Vensters.h"

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace dv::test {

template <class V, VensterId Id>
class Toolvensterhouder {
public:
    V* Open()
    {
        vensters().toon(Id);
        venster = dynamic_cast<V*>(vensters().venster(Id));
        EXPECT_NE(venster, nullptr);
        return venster;
    }
    // The control `naam` of the window (a failure when there is none).
    template <class T = QWidget>
    T* Kind(const QString& naam) const
    {
        T* w = venster->template findChild<T*>(naam);
        EXPECT_NE(w, nullptr) << naam.toStdString();
        return w;
    }

    V* venster = nullptr;
};

} // namespace dv::test
