#include "fuellog/import/ImportText.h"

#include "fuellog/CsvText.h"
#include "toolkit/files/FileLimits.h"

namespace {

// Where UTF-16 code units stop being UTF-16: a lone surrogate, or an odd last byte.
struct TUtf16Fault {
    int Line = 1;
    QString Reason;
};

// The text of UTF-16 `bytes` (its mark already dropped), or where it breaks.
std::optional<TUtf16Fault> DecodeUtf16(QByteArrayView bytes, bool bigEndian, QString& text) {
    text.reserve(bytes.size() / 2);
    for (qsizetype at = 0; at + 1 < bytes.size(); at += 2) {
        const auto high = uchar(bytes[bigEndian ? at : at + 1]);
        const auto low = uchar(bytes[bigEndian ? at + 1 : at]);
        text.append(QChar(char16_t(high << 8 | low)));
    }
    int line = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool crAlone = c == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n');
        if (c == u'\n' || crAlone)
            ++line;
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return TUtf16Fault{line, QStringLiteral("half of a UTF-16 character pair")};
    }
    if (bytes.size() % 2)
        return TUtf16Fault{line, QStringLiteral("the file ends in half a UTF-16 character")};
    return std::nullopt;
}

TImportSource FromUtf16(QByteArrayView bytes, bool bigEndian) {
    TImportSource source;
    if (const auto fault = DecodeUtf16(bytes, bigEndian, source.Text)) {
        source.Text.clear();
        source.Refusal = TCsvProblem{fault->Line, fault->Reason};
    }
    return source;
}

} // namespace

TImportSource DecodeImportText(QByteArrayView bytes) {
    if (bytes.startsWith("\xFF\xFE"))
        return FromUtf16(bytes.sliced(2), false);
    if (bytes.startsWith("\xFE\xFF"))
        return FromUtf16(bytes.sliced(2), true);
    TCsvText decoded = DecodeCsvText(bytes);
    TImportSource source;
    if (decoded.NotUtf8) {
        source.Refusal = TCsvProblem{
            decoded.NotUtf8->Line,
            QStringLiteral("the byte 0x%1 in column %2 is not UTF-8; save the file as UTF-8")
                .arg(QString::number(decoded.NotUtf8->Byte, 16).toUpper())
                .arg(decoded.NotUtf8->Column)};
        return source;
    }
    source.Text = std::move(decoded.Text);
    return source;
}

TImportSource ReadImportFile(const QString& path) {
    const TReadResult file = ReadFileBounded(path, kCsvFileLimit);
    if (!file)
        return {QString(),
                TCsvProblem{0, QStringLiteral("the file cannot be read (%1)").arg(file.Reason)}};
    return DecodeImportText(file.Bytes);
}
