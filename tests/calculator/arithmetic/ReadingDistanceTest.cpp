#include "calculator/arithmetic/ReadingDistance.h"

#include <gtest/gtest.h>

namespace {

struct DistanceCase {
    const char* begin;
    double beginValue;
    const char* end;
    double endValue;
    char16_t separator;
    const char* shown;
};

// As many decimals as the readings were typed with, whatever the binary values make of them.
TEST(ReadingDistance, HasTheDecimalsTheReadingsWereTypedWith) {
    const DistanceCase cases[] = {
        {"54321.9", 54321.9, "54768.3", 54768.3, u'.', "446.4"},
        {"1000,5", 1000.5, "1446", 1446, u',', "445,5"},
        {"0", 0, "12.345", 12.345, u'.', "12.345"},
        {"1100.10", 1100.1, "1500.2", 1500.2, u'.', "400.10"},
        {"1500", 1500, "1000", 1000, u'.', "-500"},
        {" 20 ", 20, "30", 30, u'.', "10"},
        {"", 54321.9, "", 54768.3, u'.', "446.400000000001"}, // no text: as the value gives it
    };
    for (const DistanceCase& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(FormatReadingDistance(QString::fromLatin1(c.begin), c.beginValue,
                                        QString::fromLatin1(c.end), c.endValue, c.separator),
                  QString::fromLatin1(c.shown));
    }
}

} // namespace
