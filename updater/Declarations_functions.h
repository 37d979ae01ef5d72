#pragma once
// The updater's links to its surroundings: the application-data folder, the
// main program's version read from the bytes of its program file, a replace-all
// on texts, and asking a running main program to close.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace dv::update {

// The key under which the original platform kept the application-data folder;
// the one key Lees_Register knows.
inline const QString AppData_Sleutel =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders\\AppData");

// The value stored under `sleutel`: for the application-data key the user's
// application-data folder (without a trailing "/"); "" for any other key or
// when it cannot be read.
QString Lees_Register(const QString& sleutel);

// The "FileVersion" text of the version block in the bytes of a program file,
// without its zero bytes; nothing when the bytes hold no such key. Reads the
// 32-bit layout (keys and values in UTF-16LE, each entry's value behind its
// type 1) and, when that layout's "StringFileInfo" is missing, the older
// 16-bit layout (single-byte keys and values).
std::optional<QString> Lees_Bestandsversie_Bytes(QByteArrayView bytes);
// The same for the file at `pad`; nothing when it is missing, empty or
// unreadable.
std::optional<QString> Lees_Bestandsversie(const QString& pad);

// The byte pattern of a key of the 32-bit layout: the byte 1, then for each
// character of the key a zero byte and the character (the key's low bytes);
// an empty key gives nothing.
QByteArray Maak_Versiesleutel(QStringView sleutel);

// Replaces every `zoek` in `tekst` by `door`, searching again from the start
// after each replacement; `tekst` unchanged when it holds no `zoek` (an empty
// `zoek` never matches). A replacement that holds `zoek` itself is replaced
// once only, so the procedure always ends.
QString Vervang_Tekst(QString tekst, const QString& zoek, const QString& door);

// Asks every running main program to close through its close channel; true
// when one runs (listens), whether or not it answered within `wachtMs`: a
// program on a busy machine takes the command once it gets to it. Does not
// wait for it to end: the main program asks its user first when the open day
// has unsaved changes.
bool Sluit_Hoofdprogramma(int wachtMs = 2000);
// True when a main program runs (listens on its close channel).
bool Hoofdprogramma_Loopt(int wachtMs = 1000);

} // namespace dv::update
