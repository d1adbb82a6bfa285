/*
 * Works out the range in which an integer value is stored unchanged, by intersecting the range of
 * the property's type with the limits of the setter that receives it.
 */
#include "lngtool/checks/PropertyLimits.h"

#include "localisation/bsPropertyPath.h"
#include "toolkit/components/TypInfo.h"
#include "toolkit/controls/TControl.h"
#include "toolkit/controls/TFont.h"
#include "toolkit/controls/TForm.h"

#include <algorithm>
#include <limits>

namespace {

bool Named(const TPathTarget& target, const char* name) {
    return target.Property->Name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// The setter's own limits, or the widest range when it has none.
TIntegerRange SetterRange(const TPathTarget& target) {
    // The widest range changes nothing in the intersection, so only the type's own limits remain.
    constexpr TIntegerRange kAny{std::numeric_limits<std::int64_t>::min(),
                                 std::numeric_limits<std::int64_t>::max()};
    if (qobject_cast<const TFont*>(target.Object) != nullptr) {
        if (Named(target, "Height"))
            return {-TFont::MaxHeight, TFont::MaxHeight};
        if (Named(target, "Size"))
            return {-TFont::MaxSize, TFont::MaxSize};
        return kAny;
    }
    if (qobject_cast<const TControl*>(target.Object) == nullptr)
        return kAny;
    if (Named(target, "Left") || Named(target, "Top"))
        return {-TControl::MaxCoordinate, TControl::MaxCoordinate};
    // The lower end is 0, so a negative size counts as out of range.
    if (Named(target, "Width") || Named(target, "Height"))
        return {0, TControl::MaxExtent};
    // Client sizes are limited here for forms only; on another control they fall through to the
    // widest range.
    if (qobject_cast<const TForm*>(target.Object) != nullptr &&
        (Named(target, "ClientWidth") || Named(target, "ClientHeight")))
        return {0, TControl::MaxExtent};
    return kAny;
}

} // namespace

TIntegerRange StoredRange(const TPathTarget& target) {
    const TIntegerRange setter = SetterRange(target);
    // The larger minimum and the smaller maximum win: a type that goes down to -2147483648 and a
    // setter that starts at 0 give 0.
    return {std::max(target.Property->MinValue, setter.Min),
            std::min(target.Property->MaxValue, setter.Max)};
}
