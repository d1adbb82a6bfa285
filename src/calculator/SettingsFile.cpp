#include "calculator/SettingsFile.h"

#include <QCoreApplication>

#include <memory>

namespace {

const QString kPosition = QStringLiteral("Position");
const QString kTop = QStringLiteral("Top");
const QString kLeft = QStringLiteral("Left");
const QString kHeight = QStringLiteral("Height");
const QString kWidth = QStringLiteral("Width");
const QString kSettings = QStringLiteral("Settings");
const QString kDecimal = QStringLiteral("Decimal");
const QString kDefaultDecimals = QStringLiteral("2");

std::unique_ptr<TIniFile>& SettingsFileSlot() {
    static std::unique_ptr<TIniFile> settingsFile;
    return settingsFile;
}

QString& ExecutableFolderOverride() {
    static QString folder;
    return folder;
}

} // namespace

QString ExecutableFolder() {
    const QString& folder = ExecutableFolderOverride();
    return (folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder) + u'/';
}

void SetExecutableFolderForTesting(const QString& folder) {
    QString& slot = ExecutableFolderOverride();
    slot = folder;
    while (slot.endsWith(u'/'))
        slot.chop(1);
    SettingsFileSlot().reset();
}

QString SettingsFilePath() {
    return ExecutableFolder() + QStringLiteral("kdlc.ini");
}

QString LanguagesFolder() {
    return ExecutableFolder() + QStringLiteral("language/");
}

TIniFile* SettingsFile() {
    return SettingsFileSlot().get();
}

void OpenSettingsFile() {
    auto& slot = SettingsFileSlot();
    if (!slot)
        slot = std::make_unique<TIniFile>(SettingsFilePath());
}

TWindowBounds ReadWindowBounds(const TCustomIniFile* settings) {
    TWindowBounds bounds;
    if (!settings)
        return bounds;
    bounds.Top = settings->ReadInteger(kPosition, kTop, bounds.Top);
    bounds.Left = settings->ReadInteger(kPosition, kLeft, bounds.Left);
    bounds.Height = settings->ReadInteger(kPosition, kHeight, bounds.Height);
    bounds.Width = settings->ReadInteger(kPosition, kWidth, bounds.Width);
    return bounds;
}

void WriteWindowBounds(TCustomIniFile* settings, const TWindowBounds& bounds) {
    if (!settings)
        return;
    // One change for all four, so a crash while writing never mixes two places.
    settings->WriteStrings(kPosition, {{kTop, QString::number(bounds.Top)},
                                       {kLeft, QString::number(bounds.Left)},
                                       {kHeight, QString::number(bounds.Height)},
                                       {kWidth, QString::number(bounds.Width)}});
}

QString ReadDecimalsText(const TCustomIniFile* settings) {
    return settings ? settings->ReadString(kSettings, kDecimal, kDefaultDecimals)
                    : kDefaultDecimals;
}
