#pragma once

#include <cstdint>

// Identifiers of the string table: every message, dialog caption, button caption, month and
// day name that the run-time layer and the toolkit show. A language file may replace each of
// them in its "ResourceStrings" section, so the numbers are fixed for good: never renumber
// one, only add. docs/STRING_TABLE.md lists them with their texts.
namespace ResStr {

// Month and day names.
inline constexpr std::int32_t SShortMonthNameJan = 65312; // .. 65323 Dec
inline constexpr std::int32_t SLongMonthNameJan = 65324;  // .. 65335 December
inline constexpr std::int32_t SShortDayNameSun = 65336;   // .. 65342 Sat
inline constexpr std::int32_t SLongDayNameSun = 65343;    // .. 65349 Saturday

// Dialog captions.
inline constexpr std::int32_t SMsgDlgWarning = 65350;
inline constexpr std::int32_t SMsgDlgError = 65351;
inline constexpr std::int32_t SMsgDlgInformation = 65352;
inline constexpr std::int32_t SMsgDlgConfirm = 65353;
inline constexpr std::int32_t SApplicationError = 65354;

// Dialog button captions.
inline constexpr std::int32_t SMsgDlgCancel = 65360;
inline constexpr std::int32_t SMsgDlgOK = 65361;
inline constexpr std::int32_t SMsgDlgYes = 65362;
inline constexpr std::int32_t SMsgDlgNo = 65363;
inline constexpr std::int32_t SMsgDlgAbort = 65364;
inline constexpr std::int32_t SMsgDlgRetry = 65365;
inline constexpr std::int32_t SMsgDlgIgnore = 65366;
inline constexpr std::int32_t SMsgDlgAll = 65367;
inline constexpr std::int32_t SMsgDlgNoToAll = 65368;
inline constexpr std::int32_t SMsgDlgYesToAll = 65369;
inline constexpr std::int32_t SMsgDlgHelp = 65370;
inline constexpr std::int32_t SMsgDlgClose = 65371;

// Error messages.
inline constexpr std::int32_t SInvalidInteger = 65400;
inline constexpr std::int32_t SInvalidFloat = 65401;
inline constexpr std::int32_t SZeroDivide = 65402;
inline constexpr std::int32_t SInvalidOp = 65403;
inline constexpr std::int32_t SOverflow = 65404;
inline constexpr std::int32_t SUnderflow = 65405;
inline constexpr std::int32_t SDivByZero = 65406;
inline constexpr std::int32_t SOutOfMemory = 65407;
inline constexpr std::int32_t SListIndexError = 65408;
inline constexpr std::int32_t SFOpenError = 65409;
inline constexpr std::int32_t SFCreateError = 65410;
inline constexpr std::int32_t SInOutError = 65411;
inline constexpr std::int32_t SOSError = 65412;
inline constexpr std::int32_t SUnkOSError = 65413;
inline constexpr std::int32_t SIniFileWriteError = 65414;
inline constexpr std::int32_t SApplicationErrorText = 65415;
inline constexpr std::int32_t SInvalidPropertyElement = 65439;

inline constexpr std::int32_t First = 65312;
inline constexpr std::int32_t Last = 65535;

} // namespace ResStr
