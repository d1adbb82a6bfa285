#pragma once

// Extended-precision arithmetic that reports what the floating-point unit flags:
// division by zero raises EZeroDivide ("Floating point division by zero"), an invalid
// operation such as 0/0 raises EInvalidOp ("Invalid floating point operation"), a result
// beyond the range of long double raises EOverflow ("Floating point overflow").
// Underflow, denormal operands and inexact results are not errors.

long double CheckedSubtract(long double a, long double b);
long double CheckedMultiply(long double a, long double b);
long double CheckedDivide(long double a, long double b);
