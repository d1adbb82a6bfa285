/*
 * Holds a translation against its English text, one rule after the other. Each rule is a function
 * that returns a message for the translator, or nullopt when the rule is kept; TranslationProblem
 * runs them in a fixed order and returns the first message only.
 */
#include "lngtool/checks/TranslationRules.h"

#include "lngtool/checks/Placeholders.h"

namespace {

QString Which(bool translation) {
    return translation ? QStringLiteral("the translation") : QStringLiteral("the English text");
}

} // namespace

std::optional<QString> NulProblem(QStringView translation) {
    if (!translation.contains(QChar(u'\0')))
        return std::nullopt;
    return QStringLiteral("the text holds a NUL character (#0, or a code like #256 whose last "
                          "eight bits are 0), which no window shows and no PO or XLIFF file "
                          "can carry, so export leaves this translation out");
}

// Both texts may have the break or both may lack it; only a difference is a problem. Which turns
// the translation's side into the name of the text that has the break: for "\nOpen" and "Öffnen",
// `starts` is false, so the message says that the English text starts with a line break and the
// translation does not.
std::optional<QString> LineBreakEndProblem(QStringView english, QStringView translation) {
    const bool starts = translation.startsWith(u'\n');
    if (english.startsWith(u'\n') != starts)
        return QStringLiteral("%1 starts with a line break and %2 does not; PO tools refuse "
                              "that, so start both alike")
            .arg(Which(starts), Which(!starts));
    const bool ends = translation.endsWith(u'\n');
    if (english.endsWith(u'\n') != ends)
        return QStringLiteral("%1 ends with a line break (#10, or an empty last line) and %2 "
                              "does not; PO tools refuse that, so end both alike")
            .arg(Which(ends), Which(!ends));
    return std::nullopt;
}

std::optional<QString> TranslationProblem(QStringView english, QStringView translation) {
    // Must come first: an untranslated text would otherwise break the line break rule wherever the
    // English starts or ends with one.
    if (translation.isEmpty())
        return std::nullopt;
    if (std::optional<QString> problem = NulProblem(translation))
        return problem;
    if (std::optional<QString> problem = PlaceholderProblem(english, translation))
        return problem;
    return LineBreakEndProblem(english, translation);
}
