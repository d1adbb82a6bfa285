/*
 * Checks the desktop-entry section of a language file line by line and collects a problem for each
 * entry that would not do what it says. An entry passes three gates in turn: its key must be one
 * of DesktopEntryTexts, it must be the first with that key, and its value must pass TextProblem.
 * TextProblem checks the quoting, then decodes the value and applies the stricter rules of a menu
 * entry to the decoded text. The first gate that fails gives the entry's only message.
 */
#include "lngtool/checks/DesktopEntryCheck.h"

#include "lngtool/DesktopEntryTexts.h"
#include "lngtool/LanguageFileText.h"
#include "lngtool/checks/EntryValueCheck.h"
#include "localisation/bsStrUtils.h"
#include "localisation/store/bsINILines.h"

#include <QHash>

#include <algorithm>

namespace {

QString KnownKeys() {
    QStringList keys;
    for (const TDesktopEntryText& text : DesktopEntryTexts())
        keys += text.Key;
    return keys.join(QStringLiteral(", "));
}

std::optional<QString> ControlCharacterProblem(const QString& text) {
    const auto control =
        std::find_if(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 32; });
    if (control == text.cend())
        return std::nullopt;
    return QStringLiteral("the desktop shows this text on one line, so it may hold no line "
                          "break or other character below code 32 (#%1 is one)")
        .arg(control->unicode());
}

std::optional<QString> ListProblem(const QString& text) {
    QStringList words = text.split(kDesktopListSeparator);
    // "a;b;" splits into "a", "b" and an empty word, and only that last one is forgiven. A lone
    // ";" splits into two empty words, so one remains and is reported.
    if (words.size() > 1 && words.back().isEmpty())
        words.removeLast(); // the optional ";" after the last word
    if (!words.contains(QString()))
        return std::nullopt;
    return QStringLiteral("an empty word (\";\" at the start, or two in a row): separate the "
                          "words by one \";\"");
}

std::optional<QString> TextProblem(const TDesktopEntryText& entry, const QString& value) {
    // An empty value would be reported as a malformed text, with the advice to write ''.
    if (std::optional<QString> problem = TextValueProblem(value); problem && !value.isEmpty())
        return problem;
    const QString text = DecodeQuotedLiteral(value);
    if (text.isEmpty())
        return QStringLiteral("the text is empty, so the desktop shows the English one (make "
                              "the line a comment if that is meant)");
    if (std::optional<QString> problem = ControlCharacterProblem(text))
        return problem;
    return entry.IsList ? ListProblem(text) : std::nullopt;
}

} // namespace

TProblems CheckDesktopEntrySection(const TLanguageFileText& file, int sectionIndex) {
    TProblems problems;
    QHash<QString, int> firstLineOfKey;
    for (const TFileLine& line : file.Lines()) {
        if (line.Section != sectionIndex || line.Kind != TLineKind::Entry)
            continue;
        const TDesktopEntryText* entry = DesktopEntryTextOfKey(line.Key);
        if (entry == nullptr) {
            problems.push_back(
                {line.Number, QStringLiteral("\"%1\" is no text of the desktop entry (%2 are)")
                                  .arg(line.Key, KnownKeys())});
            continue;
        }
        // Looked up by the entry's own key, not by the key as the line writes it, so the two lines
        // count as repeats whenever DesktopEntryTextOfKey finds the same entry for both.
        if (const auto first = firstLineOfKey.constFind(entry->Key);
            first != firstLineOfKey.cend()) {
            problems.push_back({line.Number, QStringLiteral("\"%1\" repeats line %2; only the "
                                                            "first value is used")
                                                 .arg(line.Key)
                                                 .arg(*first)});
            continue;
        }
        // Recorded before the value is checked: a malformed first line is still the one that later
        // lines repeat.
        firstLineOfKey.insert(entry->Key, line.Number);
        if (std::optional<QString> message = TextProblem(*entry, line.Value))
            problems.push_back({line.Number, *message});
    }
    return problems;
}
