#pragma once
// Raw file bytes for the tests of the record files.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>

namespace dv::test {

// A signed 32-bit little-endian count.
inline QByteArray le32(std::int32_t n)
{
    const auto u = static_cast<std::uint32_t>(n);
    const char b[4] = {char(u & 0xFF), char((u >> 8) & 0xFF), char((u >> 16) & 0xFF), char((u >> 24) & 0xFF)};
    return QByteArray(b, 4);
}

inline QByteArray leesBytes(const QString& p)
{
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void schrijfBytes(const QString& p, const QByteArray& bytes)
{
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << p.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

} // namespace dv::test
