/*
 * Predicts what becomes of a language file's value when it is written to a property, and words the
 * cases where the result differs from what was written. ValueProblem picks the test by the kind of
 * the target: numbers are read through the store itself, so that the check and the store agree on
 * what a number is, while texts, lists of lines and enumeration names are tested on the raw
 * string. TextValueProblem needs no target and also serves sections that belong to no form. Each
 * test returns nullopt when it has nothing to report.
 */
#include "lngtool/checks/EntryValueCheck.h"

#include "lngtool/checks/PropertyLimits.h"
#include "localisation/bsPropertyPath.h"
#include "localisation/bsStrUtils.h"
#include "localisation/store/bsINIFile.h"

#include <algorithm>

namespace {

QString Quoted(const QString& text) {
    return u'"' + text + u'"';
}

// Looks only for an unclosed quote; an empty list or empty lines are not reported.
std::optional<QString> LinesProblem(const QString& value) {
    if (!CommaListHasUnclosedQuote(value))
        return std::nullopt;
    return QStringLiteral("a quoted line is never closed, so it swallows the rest of the value "
                          "(an apostrophe inside a line is written '')");
}

std::optional<QString> IntegerProblem(const TPathTarget& target, const TbsINIFile& store,
                                      const QString& section, const QString& key) {
    // Two different defaults tell "not a number" apart from a number equal to a default.
    const std::int64_t value = store.ReadInteger(section, key, 1);
    const QString name = target.Property->Name;
    if (value == 1 && store.ReadInteger(section, key, 2) == 2)
        return Quoted(store.ReadString(section, key, {})) +
               QStringLiteral(" is not a whole number, so %1 becomes 0").arg(name);
    // The message names the value that the property ends up with: with a range of 0 to 100, 250 is
    // reported as becoming 100 and -5 as becoming 0. Both ends of the range are accepted.
    const TIntegerRange range = StoredRange(target);
    if (value < range.Min || value > range.Max) {
        return QStringLiteral("%1 is outside %2's range %3 to %4, so it becomes %5")
            .arg(value)
            .arg(name)
            .arg(range.Min)
            .arg(range.Max)
            .arg(std::clamp(value, range.Min, range.Max));
    }
    return std::nullopt;
}

std::optional<QString> FloatProblem(const TPathTarget& target, const TbsINIFile& store,
                                    const QString& section, const QString& key) {
    // The same two-default test as in IntegerProblem, but without a range test after it.
    if (store.ReadFloat(section, key, 1) == 1 && store.ReadFloat(section, key, 2) == 2)
        return Quoted(store.ReadString(section, key, {})) +
               QStringLiteral(" is not a number, so %1 becomes 0").arg(target.Property->Name);
    return std::nullopt;
}

// Names match in any case, but blanks count and an empty value matches no name. The message speaks
// of the whole form because a wrong name costs more than this one property: the lines after it are
// lost too.
std::optional<QString> EnumerationProblem(const TPathTarget& target, const QString& value) {
    for (const QString& identifier : target.Property->EnumNames) {
        if (identifier.compare(value, Qt::CaseInsensitive) == 0)
            return std::nullopt;
    }
    return Quoted(value) + QStringLiteral(" is not one of %1, so the translation of this form "
                                          "stops here and no line after it is applied")
                               .arg(target.Property->EnumNames.join(QStringLiteral(", ")));
}

} // namespace

std::optional<QString> TextValueProblem(const QString& value) {
    const std::optional<TLiteralFault> fault = QuotedLiteralFault(value);
    if (!fault)
        return std::nullopt;
    switch (*fault) {
    case TLiteralFault::TooShort:
        // TooShort covers both the empty value and a single character, which need different
        // advice. For the value x, the message suggests writing 'x'.
        return value.isEmpty()
                   ? QStringLiteral("the value is empty, so the text becomes empty "
                                    "(write '' if that is meant)")
                   : QStringLiteral("a value of one character is no quoted text, so the text "
                                    "becomes empty (write '%1')")
                         .arg(value);
    case TLiteralFault::UnclosedQuote:
        return QStringLiteral("a quote is never closed, so the text becomes empty (an "
                              "apostrophe inside a text is written '')");
    case TLiteralFault::TextAfterClosingQuote:
        return QStringLiteral("something follows a closing quote (a blank counts), so the text "
                              "becomes empty");
    }
    return std::nullopt;
}

std::optional<QString> ValueProblem(const TPathTarget& target, const TbsINIFile& store,
                                    const QString& section, const QString& key) {
    const QString value = store.ReadString(section, key, {});
    switch (target.Kind) {
    case TPathTargetKind::Integer:
        return IntegerProblem(target, store, section, key);
    case TPathTargetKind::Enumeration:
        return EnumerationProblem(target, value);
    case TPathTargetKind::Float:
        return FloatProblem(target, store, section, key);
    case TPathTargetKind::Text:
        return TextValueProblem(value);
    case TPathTargetKind::Lines:
        return LinesProblem(value);
    // Nothing to say about the value here: CheckFormSection reports such a property through
    // TargetProblem before it asks for the value.
    case TPathTargetKind::Unsettable:
        break;
    }
    return std::nullopt;
}
