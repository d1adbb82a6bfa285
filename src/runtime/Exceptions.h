#pragma once

#include "runtime/Format.h"

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <string>

// The error classes of the system. Every error carries a message text; its class name is
// shown by the dialog that reports a failed opening of the settings file.

class Exception : public std::exception {
public:
    explicit Exception(std::u16string message);
    // The message is the string-table text of `resId`, loaded through LoadResString (so a
    // language file may replace it) and filled with `args`.
    Exception(std::int32_t resId, std::initializer_list<FormatArg> args);

    const std::u16string& Message() const noexcept { return m_message; }
    // The message in UTF-8, for logs and test output.
    const char* what() const noexcept override { return m_utf8.c_str(); }
    virtual const char* ClassName() const noexcept { return "Exception"; }

private:
    std::u16string m_message;
    std::string m_utf8;
};

#define KDL_DECLARE_EXCEPTION(Name, Base)                                                          \
    class Name : public Base {                                                                     \
    public:                                                                                        \
        using Base::Base;                                                                          \
        const char* ClassName() const noexcept override { return #Name; }                          \
    }

KDL_DECLARE_EXCEPTION(EConvertError, Exception);
KDL_DECLARE_EXCEPTION(EMathError, Exception);
KDL_DECLARE_EXCEPTION(EZeroDivide, EMathError);
KDL_DECLARE_EXCEPTION(EInvalidOp, EMathError);
KDL_DECLARE_EXCEPTION(EOverflow, EMathError);
KDL_DECLARE_EXCEPTION(EListError, Exception);
KDL_DECLARE_EXCEPTION(EStreamError, Exception);
KDL_DECLARE_EXCEPTION(EFOpenError, EStreamError);
KDL_DECLARE_EXCEPTION(EFCreateError, EStreamError);
KDL_DECLARE_EXCEPTION(EInOutError, Exception);
KDL_DECLARE_EXCEPTION(EOSError, Exception);
KDL_DECLARE_EXCEPTION(EOutOfMemory, Exception);
KDL_DECLARE_EXCEPTION(EPropertyConvertError, Exception);
KDL_DECLARE_EXCEPTION(EIniFileException, Exception);

#undef KDL_DECLARE_EXCEPTION
