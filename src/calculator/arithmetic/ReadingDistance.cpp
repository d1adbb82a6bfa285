/*
 * Writes the difference of two readings to the finer typed precision, which rounds away binary
 * subtraction noise.
 */
#include "calculator/arithmetic/ReadingDistance.h"

#include "calculator/arithmetic/NumberFormat.h"

#include <algorithm>

int TypedDecimals(const QString& typed) {
    const QString text = typed.trimmed();
    // The later of the two marks counts, so "1,234.5" has 1 decimal but "1,234" has 3.
    const qsizetype mark = std::max(text.lastIndexOf(u'.'), text.lastIndexOf(u','));
    if (mark < 0)
        return 0;
    int digits = 0;
    for (qsizetype i = mark + 1; i < text.size() && text[i].isDigit(); ++i)
        ++digits;
    return digits;
}

QString FormatReadingDistance(const QString& beginText, double begin, const QString& endText,
                              double end, char16_t separator) {
    const double distance = end - begin; // as the log computes it
    if (beginText.trimmed().isEmpty() || endText.trimmed().isEmpty())
        return FormatGeneral(distance, separator);
    // Capped because FormatFixed takes 19 or more as the default 2 decimals, not as 18.
    const int decimals =
        std::min(std::max(TypedDecimals(beginText), TypedDecimals(endText)), int(kMaxDecimals));
    return FormatFixed(distance, decimals, separator);
}
