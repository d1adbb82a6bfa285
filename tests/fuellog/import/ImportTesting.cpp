/*
 * Turns fixture files and literal bytes into import previews, and previews into strings that tests
 * can compare. PreviewOf chains the importer's two steps, decoding the bytes to text and then
 * previewing that text.
 */
#include "ImportTesting.h"

#include "support/TempFolder.h"

QByteArray Fixture(const char* name) {
    return ReadBytes(QStringLiteral(KDL_IMPORT_FIXTURES "/") + QString::fromLatin1(name));
}

TImportPreview PreviewOf(const QByteArray& bytes, const TImportOptions& options,
                         const TImportTarget& target) {
    return PreviewImport(DecodeImportText(bytes), target, options);
}

// The readings, fuel and money go in by Text, so a changed spelling such as 60 for 60.00 shows up.
std::string RowText(const TFillUp& f) {
    const QStringList parts = {f.Vehicle,
                               f.Date.toString(Qt::ISODate),
                               f.BeginOdometer.Text,
                               f.EndOdometer.Text,
                               f.Fuel.Text,
                               f.PricePerUnit.Text,
                               f.Total.Text,
                               f.Partial ? QStringLiteral("partial") : QStringLiteral("full"),
                               f.Missed ? QStringLiteral("missed") : QStringLiteral("-"),
                               f.Note};
    // An empty field keeps its bar, so a row with neither vehicle nor note begins and ends with
    // one.
    return parts.join(u'|').toStdString();
}

std::vector<std::string> RowTexts(const TImportPreview& preview) {
    std::vector<std::string> texts;
    for (const TImportRow& row : preview.Rows)
        texts.push_back(RowText(row.FillUp));
    return texts;
}
