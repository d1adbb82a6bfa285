/*
 * Keeps a list of living text holders, each adding itself when built and removing itself when
 * destroyed, and answers with the newest. Patterns are filled from those texts.
 */
#include "calculator/logwindowhost/LogWindowTexts.h"

#include "runtime/Format.h"
#include "toolkit/files/QtText.h"

#include <QList>

#include <vector>

namespace {

// The holders alive, in creation order: the last is in force.
QList<const TLogWindowTexts*>& LiveHolders() {
    static QList<const TLogWindowTexts*> holders;
    return holders;
}

} // namespace

TLogWindowTexts::TLogWindowTexts(TComponent* owner) : TTextHolder(owner) {
    LiveHolders().append(this);
}

TLogWindowTexts::~TLogWindowTexts() {
    // Removal is by pointer, so holders may die in any order and the newest one left takes over.
    LiveHolders().removeOne(this);
}

const TLogWindowTexts& LogTexts() {
    // Once built, the fallback stays in the list until the program ends. The list is constructed
    // before it and so outlives it.
    if (LiveHolders().isEmpty()) {
        // Registers itself like any holder, so a holder created later takes over.
        static const TLogWindowTexts builtIn(nullptr);
    }
    return *LiveHolders().constLast();
}

QString FillLogText(const QString& pattern, std::initializer_list<TLogTextArg> args) {
    std::vector<FormatArg> filled;
    filled.reserve(args.size());
    for (const TLogTextArg& arg : args) {
        // Numbers stay integers for "%d"; the other alternative is text for "%s".
        if (const auto* number = std::get_if<std::int64_t>(&arg))
            filled.emplace_back(*number);
        else
            filled.emplace_back(AsU16(std::get<QString>(arg)));
    }
    return ToQString(Format(AsU16(pattern), filled));
}

QString TextWithUnit(const QString& text, const QString& unit) {
    return unit.isEmpty() ? text : FillLogText(LogTexts().StatsWithUnit, {text, unit});
}
