#pragma once

// The language file store and the INI readers a developer would pick instead, each doing the
// job a program does with its language file: open it, then read the value of every key.
// Each reader is used the way its own interface is meant to be used.

#include "GeneratedLanguageFile.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

class TbsINIFile;
typedef struct _GKeyFile GKeyFile;

enum class TIniReader { LanguageStore, QSettings, GKeyFile, Inih };

// "ours", "QSettings", "GKeyFile" or "inih".
std::string ReaderName(TIniReader reader);
// The reader named so; false when the name is none of them.
bool ReaderByName(const std::string& name, TIniReader& reader);

// The keys of a generated file in the form each reader takes them, made once, before any
// timing.
struct TKeysToRead {
    explicit TKeysToRead(const TGeneratedLanguageFile& file);

    QStringList Sections;
    std::vector<QStringList> Keys;
    QStringList SettingsKeys; // "section/key"
    std::vector<std::string> SectionsUtf8;
    std::vector<std::vector<std::string>> KeysUtf8;
    qsizetype Count = 0;
};

// Opens the file at `path` with `reader` and reads every key of `keys`; calls `whileLoaded`
// (when given) before the reader lets go of the file. Returns how many keys it found.
qsizetype LoadAndReadEveryKey(TIniReader reader, const QString& path, const TKeysToRead& keys,
                              const std::function<void()>& whileLoaded = {});

// What translating a form does with its section: list the keys, then read each. Each returns
// how many values it read.
qsizetype ReadWholeSection(const TbsINIFile& store, const QString& section);
qsizetype ReadWholeSection(GKeyFile* file, const char* section);

// A GKeyFile holding `bytes`; ends the program when they do not parse.
GKeyFile* GKeyFileFromBytes(const QByteArray& bytes);
