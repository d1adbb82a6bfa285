// Part of module bsPolyglotUn: the core, manager, translator, hook and resource-string lookup.
#include "localisation/TranslatedLoadResString.h"

#include "localisation/TbsCorePolyglot.h"

std::u16string TranslatedLoadResString(const TResStringRec* rec) {
    if (rec == nullptr)
        return {};
    // Must come before the narrowing cast below, which an address might not survive.
    if (rec->Identifier > MaxStringTableIdentifier)
        return ResStringAtAddress(*rec);
    const auto identifier = static_cast<std::int32_t>(rec->Identifier);
    if (const TbsCorePolyglot* core = TbsCorePolyglot::GetCorePolyglot()) {
        std::u16string text;
        if (core->FindResourceString(identifier, text))
            return text;
    }
    return LoadStringTableText(identifier);
}
