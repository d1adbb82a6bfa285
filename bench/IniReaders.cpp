/*
 * Gives four INI readers the same job: load a file, look up every key listed and count those
 * found. LoadAndReadEveryKey picks the function for a reader; each calls `whileLoaded`, if set,
 * after the lookups but before its loaded data is released, so that the caller can measure with
 * the file still in memory. TKeysToRead holds the names in the form each reader takes, prepared
 * beforehand so that converting them is no part of the reading. The functions at the end read one
 * section or parse from memory.
 */
#include "IniReaders.h"

#include "localisation/store/bsINIFile.h"

#include <INIReader.h>
#include <QFile>
#include <QSettings>
#include <glib.h>

#include <map>

namespace {

qsizetype ReadWithStore(const QString& path, const TKeysToRead& keys,
                        const std::function<void()>& whileLoaded) {
    const TbsINIFile store(path);
    qsizetype found = 0;
    // Sections and Keys run in parallel: Keys[s] belongs to Sections[s].
    for (qsizetype s = 0; s < keys.Sections.size(); ++s)
        for (const QString& key : keys.Keys[s])
            found += !store.ReadString(keys.Sections[s], key, QString()).isNull();
    if (whileLoaded)
        whileLoaded();
    return found;
}

qsizetype ReadWithQSettings(const QString& path, const TKeysToRead& keys,
                            const std::function<void()>& whileLoaded) {
    const QSettings settings(path, QSettings::IniFormat);
    qsizetype found = 0;
    for (const QString& key : keys.SettingsKeys)
        found += settings.value(key).isValid();
    if (whileLoaded)
        whileLoaded();
    return found;
}

qsizetype ReadWithGKeyFile(const QString& path, const TKeysToRead& keys,
                           const std::function<void()>& whileLoaded) {
    GKeyFile* file = g_key_file_new();
    GError* error = nullptr;
    // A file that cannot be loaded ends the program, since a count from it would mean nothing.
    if (!g_key_file_load_from_file(file, QFile::encodeName(path).constData(), G_KEY_FILE_NONE,
                                   &error))
        qFatal("GKeyFile cannot read %s: %s", qPrintable(path), error->message);
    qsizetype found = 0;
    for (size_t s = 0; s < keys.SectionsUtf8.size(); ++s) {
        for (const std::string& key : keys.KeysUtf8[s]) {
            // Returns a string the caller owns, or null for a missing key; g_free accepts both.
            gchar* value =
                g_key_file_get_value(file, keys.SectionsUtf8[s].c_str(), key.c_str(), nullptr);
            found += value != nullptr;
            g_free(value);
        }
    }
    if (whileLoaded)
        whileLoaded();
    g_key_file_free(file);
    return found;
}

qsizetype ReadWithInih(const QString& path, const TKeysToRead& keys,
                       const std::function<void()>& whileLoaded) {
    const INIReader reader(QFile::encodeName(path).toStdString());
    // ParseError is 0 on success, otherwise the first bad line's number, or -1 when the file
    // cannot be opened.
    if (reader.ParseError() != 0)
        qFatal("inih cannot read %s (line %d)", qPrintable(path), reader.ParseError());
    qsizetype found = 0;
    for (size_t s = 0; s < keys.SectionsUtf8.size(); ++s)
        for (const std::string& key : keys.KeysUtf8[s])
            found += !reader.Get(keys.SectionsUtf8[s], key, std::string()).empty();
    if (whileLoaded)
        whileLoaded();
    return found;
}

const std::map<TIniReader, std::string>& ReaderNames() {
    // One table serves both directions, name from reader and reader from name, so the two cannot
    // disagree.
    static const std::map<TIniReader, std::string> names = {
        {TIniReader::LanguageStore, "ours"},
        {TIniReader::QSettings, "QSettings"},
        {TIniReader::GKeyFile, "GKeyFile"},
        {TIniReader::Inih, "inih"},
    };
    return names;
}

} // namespace

std::string ReaderName(TIniReader reader) {
    // at() throws std::out_of_range for a reader without an entry in the table.
    return ReaderNames().at(reader);
}

// Names must match exactly, case included; `reader` is left untouched when none does.
bool ReaderByName(const std::string& name, TIniReader& reader) {
    for (const auto& [candidate, candidateName] : ReaderNames()) {
        if (candidateName == name) {
            reader = candidate;
            return true;
        }
    }
    return false;
}

TKeysToRead::TKeysToRead(const TGeneratedLanguageFile& file)
    : Sections(file.Sections), Keys(file.Keys) {
    for (qsizetype s = 0; s < Sections.size(); ++s) {
        SectionsUtf8.push_back(Sections[s].toStdString());
        // The reference holds only for this round of the loop, since the next emplace_back may
        // move the vector's elements.
        std::vector<std::string>& utf8 = KeysUtf8.emplace_back();
        for (const QString& key : Keys[s]) {
            // QSettings addresses a value by one path: section "Tform7" and key "Caption" become
            // "Tform7/Caption".
            SettingsKeys.append(Sections[s] + u'/' + key);
            utf8.push_back(key.toStdString());
        }
        Count += Keys[s].size();
    }
}

qsizetype LoadAndReadEveryKey(TIniReader reader, const QString& path, const TKeysToRead& keys,
                              const std::function<void()>& whileLoaded) {
    switch (reader) {
    case TIniReader::LanguageStore:
        return ReadWithStore(path, keys, whileLoaded);
    case TIniReader::QSettings:
        return ReadWithQSettings(path, keys, whileLoaded);
    case TIniReader::GKeyFile:
        return ReadWithGKeyFile(path, keys, whileLoaded);
    case TIniReader::Inih:
        return ReadWithInih(path, keys, whileLoaded);
    }
    // Reached only with a value that is none of the enumerators.
    return 0;
}

qsizetype ReadWholeSection(const TbsINIFile& store, const QString& section) {
    qsizetype read = 0;
    // Lists the section's keys first, then looks each one up by name, so both steps are part of
    // the work.
    for (const QString& key : store.ReadSection(section))
        read += !store.ReadString(section, key, QString()).isNull();
    return read;
}

qsizetype ReadWholeSection(GKeyFile* file, const char* section) {
    // Starts at 0 so that a missing section, for which GLib returns null, reads nothing;
    // g_strfreev accepts that null.
    gsize count = 0;
    gchar** keys = g_key_file_get_keys(file, section, &count, nullptr);
    qsizetype read = 0;
    for (gsize k = 0; k < count; ++k) {
        gchar* value = g_key_file_get_value(file, section, keys[k], nullptr);
        read += value != nullptr;
        g_free(value);
    }
    g_strfreev(keys);
    return read;
}

// The caller owns the result and releases it with g_key_file_free.
GKeyFile* GKeyFileFromBytes(const QByteArray& bytes) {
    GKeyFile* file = g_key_file_new();
    GError* error = nullptr;
    if (!g_key_file_load_from_data(file, bytes.constData(), static_cast<gsize>(bytes.size()),
                                   G_KEY_FILE_NONE, &error))
        qFatal("GKeyFile cannot parse the generated file: %s", error->message);
    return file;
}
