/*
 * Splits a column name from left to right into the text outside its parentheses, which becomes the
 * name, and the texts inside them.
 */
#include "fuellog/import/HeaderNames.h"

namespace {

// `text` lower case, trimmed, its runs of blanks made one space.
QString Simplified(QStringView text) {
    return text.toString().simplified().toLower();
}

} // namespace

THeaderName NormaliseHeader(QStringView text) {
    THeaderName header;
    QString outside;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype open = text.indexOf(u'(', at);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u')', open);
        // A bracket that is never closed stays in the name: "odo (km" is "odo (km" with nothing
        // bracketed.
        if (close < 0) {
            outside += text.sliced(at);
            break;
        }
        outside += text.sliced(at, open - at);
        // Keeps the words around a bracket apart: "fuel(l)cost" is "fuel cost", not "fuelcost".
        outside += u' ';
        header.Bracketed.append(Simplified(text.sliced(open + 1, close - open - 1)));
        at = close + 1;
    }
    header.Name = Simplified(outside);
    return header;
}
