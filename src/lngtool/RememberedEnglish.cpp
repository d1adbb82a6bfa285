/*
 * Recognises two kinds of comment line by their prefix, strips the prefix, and ties such lines to
 * the entry below them by line number. Lookups by position go through LineAt, which gives nullptr
 * outside the file, so the functions can look one or two lines up or down without checking bounds
 * first. Values stay encoded as they stand in the file until DecodedEnglish is asked for them.
 */
#include "lngtool/RememberedEnglish.h"

#include "lngtool/LanguageFileText.h"
#include "lngtool/LineLists.h"
#include "localisation/bsStrUtils.h"

namespace {

// Neither prefix starts the other, so the order of the tests does not matter. The match is exact,
// with case and the closing space: "; en:'Yes'" is an ordinary comment.
constexpr QStringView kEnglishPrefix = u"; en: ";
constexpr QStringView kEarlierEnglishPrefix = u"; en was: ";

// The line numbered `number`, or nullptr beyond the file.
const TFileLine* LineAt(const TLanguageFileText& file, int number) {
    if (number < 1 || number > static_cast<int>(file.Lines().size()))
        return nullptr;
    return &file.Lines()[static_cast<std::size_t>(number - 1)];
}

TRememberedLine KindAt(const TLanguageFileText& file, int number) {
    const TFileLine* line = LineAt(file, number);
    return line == nullptr ? TRememberedLine::None : RememberedLineKind(line->Text);
}

bool IsEntryAt(const TLanguageFileText& file, int number) {
    const TFileLine* line = LineAt(file, number);
    return line != nullptr && line->Kind == TLineKind::Entry;
}

// Line `number` must be a remembered line: the pointer from LineAt is used without a test, so
// callers check KindAt first.
void Take(const TLanguageFileText& file, int number, TRememberedEnglish& remembered) {
    const QString value = RememberedValue(LineAt(file, number)->Text).toString();
    if (KindAt(file, number) == TRememberedLine::English) {
        remembered.EnglishLine = number;
        remembered.English = value;
    } else {
        remembered.EarlierLine = number;
        remembered.Earlier = value;
    }
}

} // namespace

TRememberedLine RememberedLineKind(QStringView line) {
    if (line.startsWith(kEnglishPrefix))
        return TRememberedLine::English;
    if (line.startsWith(kEarlierEnglishPrefix))
        return TRememberedLine::EarlierEnglish;
    return TRememberedLine::None;
}

QStringView RememberedValue(QStringView line) {
    switch (RememberedLineKind(line)) {
    case TRememberedLine::English:
        return line.sliced(kEnglishPrefix.size());
    case TRememberedLine::EarlierEnglish:
        return line.sliced(kEarlierEnglishPrefix.size());
    case TRememberedLine::None:
        break;
    }
    return {};
}

QString EnglishLine(const QString& encodedValue) {
    return kEnglishPrefix.toString() + encodedValue;
}

QString EarlierEnglishLine(const QString& encodedValue) {
    return kEarlierEnglishPrefix.toString() + encodedValue;
}

// The fault checks come before decoding, so a malformed value gives nullopt rather than a
// half-read text.
std::optional<QString> DecodedEnglish(QStringView value, bool isLines) {
    if (isLines)
        return CommaListHasUnclosedQuote(value) ? std::nullopt
                                                : std::optional(JoinedLines(SplitCommaList(value)));
    return QuotedLiteralFault(value) ? std::nullopt : std::optional(DecodeQuotedLiteral(value));
}

std::optional<QString> TRememberedEnglish::MadeFrom(bool isLines) const {
    // A malformed earlier value gives nullopt; there is no fallback to English.
    if (EarlierLine > 0)
        return DecodedEnglish(Earlier, isLines);
    if (EnglishLine > 0)
        return DecodedEnglish(English, isLines);
    return std::nullopt;
}

TRememberedEnglish RememberedEnglishAbove(const TLanguageFileText& file, int entryLine) {
    TRememberedEnglish remembered;
    const TRememberedLine first = KindAt(file, entryLine - 1);
    if (first == TRememberedLine::None)
        return remembered;
    Take(file, entryLine - 1, remembered);
    const TRememberedLine second = KindAt(file, entryLine - 2);
    // Two lines of the same kind do not both count: the one nearer the entry wins.
    if (second != TRememberedLine::None && second != first)
        Take(file, entryLine - 2, remembered);
    return remembered;
}

bool RemembersForAnEntry(const TLanguageFileText& file, int number) {
    const TRememberedLine kind = KindAt(file, number);
    if (kind == TRememberedLine::None)
        return false;
    if (IsEntryAt(file, number + 1))
        return true;
    const TRememberedLine next = KindAt(file, number + 1);
    return next != TRememberedLine::None && next != kind && IsEntryAt(file, number + 2);
}
