/*
 * Builds tables that lead from a template key to the translation in effect for it, with its line
 * number and the English remembered for it. A form's section is replayed first; then, for each
 * template entry, the line that set it last is looked up and the text is read from the replayed
 * form. Resource and desktop-entry sections need no replay: their lines are scanned once in file
 * order, the first line of each key is kept, and empty texts are dropped at the end.
 */
#include "lngtool/TranslatedTexts.h"

#include "lngtool/DesktopEntryTexts.h"
#include "lngtool/FormSet.h"
#include "lngtool/LanguageFileText.h"
#include "lngtool/RememberedEnglish.h"
#include "lngtool/SectionReplay.h"
#include "lngtool/TemplateEntries.h"
#include "localisation/bsStrUtils.h"
#include "toolkit/components/TStrings.h"
#include "toolkit/components/TypInfo.h"
#include "toolkit/controls/TForm.h"

namespace {

// The last applied line that writes the text `entry` describes, on the replayed form.
const TAppliedLine* LastSetter(const TReplayedSection& replay, const TTemplateEntry& entry) {
    // Resolved on the replayed form, not on the caller's, because the result is compared with
    // targets recorded during that replay.
    const std::optional<TPathTarget> target = ResolvePath(entry.Key, replay.Form.get());
    if (!target)
        return nullptr;
    // Searched from the end, so of two applied lines that set the same text the later one is
    // returned. The pointer leads into `replay` and is valid only while that lives.
    for (auto line = replay.Applied.rbegin(); line != replay.Applied.rend(); ++line) {
        if (SameText(line->Target, *target))
            return &*line;
    }
    return nullptr;
}

} // namespace

QHash<QString, TTranslatedText> TranslatedFormTexts(const TLanguageFileText& file, TForm& form,
                                                    const TFormSet& forms) {
    QHash<QString, TTranslatedText> texts;
    const int section = file.FindSection(ClassNameOf(&form));
    if (section < 0)
        return texts;
    const TReplayedSection replay = ReplaySection(file, section, forms);
    if (!replay.Form)
        return texts;
    for (const TTemplateEntry& entry : FormEntries(&form)) {
        const TAppliedLine* setter = LastSetter(replay, entry);
        if (setter == nullptr)
            continue;
        // Read once the replay is complete, so this is the final text on the replayed form, not
        // the raw value of the setter line.
        const QString shown = ShownText(setter->Target);
        if (!shown.isEmpty())
            texts.insert(entry.Key, {setter->Line, shown,
                                     RememberedEnglishAbove(file, setter->Line)
                                         .MadeFrom(entry.Kind == TEntryKind::Lines)});
    }
    return texts;
}

QHash<QString, TTranslatedText> TranslatedResourceTexts(const TLanguageFileText& file) {
    QHash<QString, TTranslatedText> texts;
    const int section = file.FindSection(ResourceStringsSection());
    for (const TFileLine& line : file.Lines()) {
        if (section < 0 || line.Section != section || line.Kind != TLineKind::Entry)
            continue;
        const TResourceEntry* entry = ResourceEntryOfKey(line.Key);
        if (entry == nullptr || texts.contains(entry->Key))
            continue;
        // A later line of the same identifier is never read, even when this one is empty.
        texts.insert(entry->Key, {line.Number, DecodeQuotedLiteral(line.Value),
                                  RememberedEnglishAbove(file, line.Number).MadeFrom(false)});
    }
    texts.removeIf([](const auto& item) { return item.value().Text.isEmpty(); });
    return texts;
}

QHash<QString, TTranslatedText> TranslatedDesktopEntryTexts(const TLanguageFileText& file) {
    QHash<QString, TTranslatedText> texts;
    const int section = file.FindSection(DesktopEntrySection());
    for (const TFileLine& line : file.Lines()) {
        if (section < 0 || line.Section != section || line.Kind != TLineKind::Entry)
            continue;
        const TDesktopEntryText* text = DesktopEntryTextOfKey(line.Key);
        if (text != nullptr && !texts.contains(text->Key))
            texts.insert(text->Key, {line.Number, DecodeQuotedLiteral(line.Value),
                                     RememberedEnglishAbove(file, line.Number).MadeFrom(false)});
    }
    texts.removeIf([](const auto& item) { return item.value().Text.isEmpty(); });
    return texts;
}

bool IsOutdated(const TTranslatedText& text, const QString& english) {
    // Without remembered English a text is never outdated. The comparison is exact, so "Open"
    // against "open" counts as changed.
    return text.MadeFrom && *text.MadeFrom != english;
}

QString SourceText(const TTemplateEntry& entry) {
    return entry.Kind == TEntryKind::Lines ? JoinedLines(entry.Lines) : entry.Text;
}

QString ShownText(const TPathTarget& target) {
    if (target.Kind == TPathTargetKind::Text)
        return GetStrProp(target.Object, *target.Property);
    // The cast is unchecked: a target of any kind but Text must hold a TStrings object.
    const auto* strings = static_cast<const TStrings*>(target.Object);
    QStringList lines;
    for (int i = 0; i < strings->Count(); ++i)
        lines += strings->Strings(i);
    return JoinedLines(lines);
}
