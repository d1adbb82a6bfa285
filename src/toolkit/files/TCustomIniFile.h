#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>
#include <vector>

// The shared base of the INI files: the settings file on disk (TIniFile) and the language
// file store in memory (TbsINIFile). A subclass supplies the text operations; the typed
// reads and writes here go through ReadString and WriteString, so they behave alike in both.
class TCustomIniFile {
public:
    explicit TCustomIniFile(QString fileName) : m_fileName(std::move(fileName)) {}
    virtual ~TCustomIniFile() = default;
    TCustomIniFile(const TCustomIniFile&) = delete;
    TCustomIniFile& operator=(const TCustomIniFile&) = delete;

    const QString& FileName() const { return m_fileName; }

    // The key's value, or `defaultValue` when the section or the key is missing.
    virtual QString ReadString(const QString& section, const QString& key,
                               const QString& defaultValue) const = 0;
    virtual void WriteString(const QString& section, const QString& key, const QString& value) = 0;
    using TKeyValues = std::vector<std::pair<QString, QString>>;
    // Writes each key of `values` in order; a subclass may write them as one change.
    virtual void WriteStrings(const QString& section, const TKeyValues& values);
    // The keys of `section` in order; empty when it is missing.
    virtual QStringList ReadSection(const QString& section) const = 0;
    // The names of all sections in order.
    virtual QStringList ReadSections() const = 0;
    virtual void EraseSection(const QString& section) = 0;
    virtual void DeleteKey(const QString& section, const QString& key) = 0;
    virtual void UpdateFile() = 0;

    // ReadString with an empty default, converted by ParseInteger; `defaultValue` for a text
    // that is not an integer, the empty text included. Never fails.
    std::int32_t ReadInteger(const QString& section, const QString& key,
                             std::int32_t defaultValue) const;
    // ReadString with an empty default: the empty text gives `defaultValue` at once, else the
    // text is converted by ParseNumber with the current decimal separator; `defaultValue`
    // for a text that is not a number. Never fails.
    double ReadFloat(const QString& section, const QString& key, double defaultValue) const;
    // The value's plain decimal text, "-" for negative values.
    void WriteInteger(const QString& section, const QString& key, std::int32_t value);

private:
    QString m_fileName;
};
