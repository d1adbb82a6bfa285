#include "runtime/FloatMath.h"

#include "runtime/Exceptions.h"
#include "runtime/ResStrings.h"

#include <cfenv>

namespace {

enum class Op { Subtract, Multiply, Divide };

// The operands pass through volatile storage so that the compiler can neither fold the
// operation at compile time nor move it across the flag tests.
long double Compute(Op op, long double a, long double b) {
    volatile long double x = a;
    volatile long double y = b;
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile long double result = 0;
    switch (op) {
    case Op::Subtract:
        result = x - y;
        break;
    case Op::Multiply:
        result = x * y;
        break;
    case Op::Divide:
        result = x / y;
        break;
    }
    const int flags = std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
    if (flags & FE_INVALID)
        throw EInvalidOp(ResStr::SInvalidOp, {});
    if (flags & FE_DIVBYZERO)
        throw EZeroDivide(ResStr::SZeroDivide, {});
    if (flags & FE_OVERFLOW)
        throw EOverflow(ResStr::SOverflow, {});
    return result;
}

} // namespace

long double CheckedSubtract(long double a, long double b) {
    return Compute(Op::Subtract, a, b);
}
long double CheckedMultiply(long double a, long double b) {
    return Compute(Op::Multiply, a, b);
}
long double CheckedDivide(long double a, long double b) {
    return Compute(Op::Divide, a, b);
}
