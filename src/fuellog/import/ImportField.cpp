/*
 * Names the import fields from a table indexed by the enum's value, so both must keep the same
 * order.
 */
#include "fuellog/import/ImportField.h"

QString ImportFieldName(TImportField field) {
    static const char* const kNames[kImportFieldCount] = {
        "vehicle", "date",    "odometer", "begin odometer", "end odometer", "fuel", "price",
        "total",   "partial", "full",     "missed fill-up", "note",         "tags"};
    return QString::fromLatin1(kNames[int(field)]);
}
