#include "runtime/StringTable.h"

#include "runtime/ResStrings.h"

#include <algorithm>

namespace {

std::vector<StringTableEntry> BuildTable() {
    using namespace ResStr;
    std::vector<StringTableEntry> table;
    static constexpr std::u16string_view shortMonths[] = {u"Jan", u"Feb", u"Mar", u"Apr",
                                                          u"May", u"Jun", u"Jul", u"Aug",
                                                          u"Sep", u"Oct", u"Nov", u"Dec"};
    static constexpr std::u16string_view longMonths[] = {
        u"January", u"February", u"March",     u"April",   u"May",      u"June",
        u"July",    u"August",   u"September", u"October", u"November", u"December"};
    static constexpr std::u16string_view shortDays[] = {u"Sun", u"Mon", u"Tue", u"Wed",
                                                        u"Thu", u"Fri", u"Sat"};
    static constexpr std::u16string_view longDays[] = {u"Sunday",   u"Monday", u"Tuesday",
                                                       u"Wednesday", u"Thursday", u"Friday",
                                                       u"Saturday"};
    for (int i = 0; i < 12; ++i) {
        table.push_back({SShortMonthNameJan + i, shortMonths[i]});
        table.push_back({SLongMonthNameJan + i, longMonths[i]});
    }
    for (int i = 0; i < 7; ++i) {
        table.push_back({SShortDayNameSun + i, shortDays[i]});
        table.push_back({SLongDayNameSun + i, longDays[i]});
    }
    const StringTableEntry texts[] = {
        {SMsgDlgWarning, u"Warning"},
        {SMsgDlgError, u"Error"},
        {SMsgDlgInformation, u"Information"},
        {SMsgDlgConfirm, u"Confirm"},
        {SApplicationError, u"Application Error"},
        {SMsgDlgCancel, u"Cancel"},
        {SMsgDlgOK, u"OK"},
        {SMsgDlgYes, u"&Yes"},
        {SMsgDlgNo, u"&No"},
        {SMsgDlgAbort, u"&Abort"},
        {SMsgDlgRetry, u"&Retry"},
        {SMsgDlgIgnore, u"&Ignore"},
        {SMsgDlgAll, u"&All"},
        {SMsgDlgNoToAll, u"N&o to All"},
        {SMsgDlgYesToAll, u"Yes to &All"},
        {SMsgDlgHelp, u"&Help"},
        {SMsgDlgClose, u"&Close"},
        {SInvalidInteger, u"'%s' is not a valid integer value"},
        {SInvalidFloat, u"'%s' is not a valid floating point value"},
        {SZeroDivide, u"Floating point division by zero"},
        {SInvalidOp, u"Invalid floating point operation"},
        {SOverflow, u"Floating point overflow"},
        {SUnderflow, u"Floating point underflow"},
        {SDivByZero, u"Division by zero"},
        {SOutOfMemory, u"Out of memory"},
        {SListIndexError, u"List index out of bounds (%d)"},
        {SFOpenError, u"Cannot open file %s"},
        {SFCreateError, u"Cannot create file %s"},
        {SInOutError, u"I/O error %d"},
        {SOSError, u"System Error.  Code: %d.\n%s"},
        {SUnkOSError, u"A call to an OS function failed"},
        {SIniFileWriteError, u"Unable to write to %s"},
        {SApplicationErrorText, u"Exception %s: %s"},
        {SInvalidPropertyElement, u"Invalid property element: %s"},
    };
    table.insert(table.end(), std::begin(texts), std::end(texts));
    std::sort(table.begin(), table.end(),
              [](const auto& a, const auto& b) { return a.Identifier < b.Identifier; });
    return table;
}

} // namespace

const std::vector<StringTableEntry>& StringTableEntries() {
    static const std::vector<StringTableEntry> table = BuildTable();
    return table;
}

std::optional<std::u16string_view> FindStringTableEntry(std::int32_t identifier) {
    const auto& table = StringTableEntries();
    const auto it = std::lower_bound(
        table.begin(), table.end(), identifier,
        [](const StringTableEntry& entry, std::int32_t id) { return entry.Identifier < id; });
    if (it == table.end() || it->Identifier != identifier)
        return std::nullopt;
    return it->Text;
}
