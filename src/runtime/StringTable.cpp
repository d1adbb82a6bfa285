/*
 * Holds the built-in English texts and finds one by its number. The table is built once, on first
 * use, from parallel arrays for the months and days and a list of single texts. It is then sorted,
 * because the lookup is a binary search, and stays unchanged afterwards.
 */
#include "runtime/StringTable.h"

#include "runtime/ResStrings.h"

#include <algorithm>

namespace {

// The entries hold views, not copies, so each text and name must outlive the table. String
// literals do; a string built in this function would not.
std::vector<StringTableEntry> BuildTable() {
    using namespace ResStr;
    std::vector<StringTableEntry> table;
    // The position in each array decides the identifier, so the order is fixed: "Mar" at index 2
    // gets 65312 + 2 = 65314.
    static constexpr std::u16string_view shortMonths[] = {u"Jan", u"Feb", u"Mar", u"Apr",
                                                          u"May", u"Jun", u"Jul", u"Aug",
                                                          u"Sep", u"Oct", u"Nov", u"Dec"};
    static constexpr std::u16string_view longMonths[] = {
        u"January", u"February", u"March",     u"April",   u"May",      u"June",
        u"July",    u"August",   u"September", u"October", u"November", u"December"};
    // The week starts with Sunday, to match the first identifier of each day block.
    static constexpr std::u16string_view shortDays[] = {u"Sun", u"Mon", u"Tue", u"Wed",
                                                        u"Thu", u"Fri", u"Sat"};
    static constexpr std::u16string_view longDays[] = {
        u"Sunday", u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday"};
    // These names are paired with the texts by index alone, so a change of order in one array must
    // be made in the other too.
    static constexpr std::u16string_view shortMonthNames[] = {
        u"ShortMonthJan", u"ShortMonthFeb", u"ShortMonthMar", u"ShortMonthApr",
        u"ShortMonthMay", u"ShortMonthJun", u"ShortMonthJul", u"ShortMonthAug",
        u"ShortMonthSep", u"ShortMonthOct", u"ShortMonthNov", u"ShortMonthDec"};
    static constexpr std::u16string_view longMonthNames[] = {
        u"LongMonthJan", u"LongMonthFeb", u"LongMonthMar", u"LongMonthApr",
        u"LongMonthMay", u"LongMonthJun", u"LongMonthJul", u"LongMonthAug",
        u"LongMonthSep", u"LongMonthOct", u"LongMonthNov", u"LongMonthDec"};
    static constexpr std::u16string_view shortDayNames[] = {
        u"ShortDaySun", u"ShortDayMon", u"ShortDayTue", u"ShortDayWed",
        u"ShortDayThu", u"ShortDayFri", u"ShortDaySat"};
    static constexpr std::u16string_view longDayNames[] = {
        u"LongDaySun", u"LongDayMon", u"LongDayTue", u"LongDayWed",
        u"LongDayThu", u"LongDayFri", u"LongDaySat"};
    // At i = 11 the identifiers are 65323 and 65335, the last of the two month blocks. Short and
    // long names are added in turn, so the table is out of order until the sort below.
    for (int i = 0; i < 12; ++i) {
        table.push_back({SShortMonthNameJan + i, shortMonths[i], shortMonthNames[i]});
        table.push_back({SLongMonthNameJan + i, longMonths[i], longMonthNames[i]});
    }
    // At i = 6 the identifiers are 65342 and 65349, which ends just below SMsgDlgWarning at 65350.
    for (int i = 0; i < 7; ++i) {
        table.push_back({SShortDayNameSun + i, shortDays[i], shortDayNames[i]});
        table.push_back({SLongDayNameSun + i, longDays[i], longDayNames[i]});
    }
    // A new text may stand anywhere in this list, since the sort follows, but its identifier must
    // be unique: the lookup returns only one entry for a number. Placeholders take their arguments
    // in order, so those in SOSError need the code first and the message second.
    const StringTableEntry texts[] = {
        {SMsgDlgWarning, u"Warning", u"Warning"},
        {SMsgDlgError, u"Error", u"Error"},
        {SMsgDlgInformation, u"Information", u"Information"},
        {SMsgDlgConfirm, u"Confirm", u"Confirm"},
        {SApplicationError, u"Application Error", u"ApplicationError"},
        {SMsgDlgCancel, u"Cancel", u"Cancel"},
        {SMsgDlgOK, u"OK", u"OK"},
        {SMsgDlgYes, u"&Yes", u"Yes"},
        {SMsgDlgNo, u"&No", u"No"},
        {SMsgDlgAbort, u"&Abort", u"Abort"},
        {SMsgDlgRetry, u"&Retry", u"Retry"},
        {SMsgDlgIgnore, u"&Ignore", u"Ignore"},
        {SMsgDlgAll, u"&All", u"All"},
        {SMsgDlgNoToAll, u"N&o to All", u"NoToAll"},
        {SMsgDlgYesToAll, u"Yes to &All", u"YesToAll"},
        {SMsgDlgHelp, u"&Help", u"Help"},
        {SMsgDlgClose, u"&Close", u"Close"},
        {SInvalidInteger, u"'%s' is not a valid integer value", u"InvalidInteger"},
        {SInvalidFloat, u"'%s' is not a valid floating point value", u"InvalidFloat"},
        {SZeroDivide, u"Floating point division by zero", u"ZeroDivide"},
        {SInvalidOp, u"Invalid floating point operation", u"InvalidOp"},
        {SOverflow, u"Floating point overflow", u"Overflow"},
        {SUnderflow, u"Floating point underflow", u"Underflow"},
        {SDivByZero, u"Division by zero", u"DivByZero"},
        {SOutOfMemory, u"Out of memory", u"OutOfMemory"},
        {SListIndexError, u"List index out of bounds (%d)", u"ListIndexError"},
        {SFOpenError, u"Cannot open file %s", u"FOpenError"},
        {SFCreateError, u"Cannot create file %s", u"FCreateError"},
        {SInOutError, u"I/O error %d", u"InOutError"},
        {SOSError, u"System Error.  Code: %d.\n%s", u"OSError"},
        {SUnkOSError, u"A call to an OS function failed", u"UnkOSError"},
        {SIniFileWriteError, u"Unable to write to %s", u"IniFileWriteError"},
        {SApplicationErrorText, u"Exception %s: %s", u"ApplicationErrorText"},
        {SInvalidPropertyElement, u"Invalid property element: %s", u"PropertyElement"},
    };
    table.insert(table.end(), std::begin(texts), std::end(texts));
    // Both the binary search and the promised ascending order of StringTableEntries depend on this
    // sort.
    std::sort(table.begin(), table.end(),
              [](const auto& a, const auto& b) { return a.Identifier < b.Identifier; });
    return table;
}

} // namespace

const std::vector<StringTableEntry>& StringTableEntries() {
    // The language guarantees that this initialisation runs once even when several threads arrive
    // together, and the returned reference stays valid until the program's statics are destroyed.
    static const std::vector<StringTableEntry> table = BuildTable();
    return table;
}

std::optional<std::u16string_view> FindStringTableEntry(std::int32_t identifier) {
    const auto& table = StringTableEntries();
    // Finds the first entry that is not below the identifier, which need not be the one asked for:
    // 65355 is not in the table and lands on 65360.
    const auto it = std::lower_bound(
        table.begin(), table.end(), identifier,
        [](const StringTableEntry& entry, std::int32_t id) { return entry.Identifier < id; });
    // The end is tested first because it must not be dereferenced; 65535, for example, lies beyond
    // the last entry, 65439.
    if (it == table.end() || it->Identifier != identifier)
        return std::nullopt;
    return it->Text;
}
