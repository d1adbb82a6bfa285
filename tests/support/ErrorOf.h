#pragma once

#include "runtime/Exceptions.h"

#include <string>
#include <utility>

// What `operation` raised, as "<class>: <message>", or "" when it raised nothing; one
// expectation then pins the class and the message and fails readably when nothing was
// raised. Only errors of class E (and those derived from it) are caught: any other error
// fails the test on its own.
template <class E = Exception, class Operation> std::string ErrorOf(Operation&& operation) {
    try {
        std::forward<Operation>(operation)();
    } catch (const E& error) {
        return std::string(error.ClassName()) + ": " + error.what();
    }
    return {};
}
