/*
 * Composes the full message for the base class and keeps its parts beside it.
 */
#include "fuellog/FuelLogError.h"

namespace {

std::u16string MessageOf(const QString& path, const QString& detail) {
    // Both places are filled in one pass, so a "%2" within the path is left alone.
    return QStringLiteral("Unable to use the fuel log %1: %2.").arg(path, detail).toStdU16String();
}

} // namespace

EFuelLogError::EFuelLogError(TLogFault fault, const QString& path, const QString& detail)
    : Exception(MessageOf(path, detail)), m_fault(fault), m_path(path), m_detail(detail) {}

QString EFuelLogError::MessageText() const {
    return QString::fromStdU16String(Message());
}
