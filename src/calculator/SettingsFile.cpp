/*
 * Builds the paths of the settings file and the language folder, and carries the window bounds and
 * the decimals text to and from the settings. The path functions join strings and open nothing.
 * The others take a settings pointer that may be null: reading then gives the defaults and writing
 * does nothing, so a caller without a settings file needs no branch of its own.
 */
#include "calculator/SettingsFile.h"

#include <QCoreApplication>

namespace {

// These names are what the file holds; renaming one leaves values stored under the old name
// unread.
const QString kPosition = QStringLiteral("Position");
const QString kTop = QStringLiteral("Top");
const QString kLeft = QStringLiteral("Left");
const QString kHeight = QStringLiteral("Height");
const QString kWidth = QStringLiteral("Width");
const QString kSettings = QStringLiteral("Settings");
const QString kDecimal = QStringLiteral("Decimal");
const QString kDefaultDecimals = QStringLiteral("2");

// Both "a" and "a/" give "a/".
QString WithSeparator(const QString& folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

QString ExecutableFolder() {
    return QCoreApplication::applicationDirPath() + u'/';
}

QString SettingsFilePath(const QString& folder) {
    return WithSeparator(folder) + QStringLiteral("kdlc.ini");
}

QString LanguagesFolder(const QString& folder) {
    return WithSeparator(folder) + QStringLiteral("language/");
}

TWindowBounds ReadWindowBounds(const TCustomIniFile* settings) {
    TWindowBounds bounds;
    if (!settings)
        return bounds;
    // Each key missing from the file keeps its own TWindowBounds default.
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
