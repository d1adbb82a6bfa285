// Any integer a settings or language file can hold, written to geometry and font properties
// the way a language file writes them (published properties) and the way the settings file's
// window place is applied (SetBounds): out-of-range values are limited, in-range values kept.
#include "support/QtPrinters.h"

#include "support/TableRows.h"
#include "toolkit/components/TypInfo.h"
#include "toolkit/controls/TEdit.h"
#include "toolkit/controls/TForm.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

namespace {

using TableRows::PrintTo;

// The limits come from the classes' own constants, so the tables below follow any change to them.
// They must stay far enough inside the int range that kCoord + 1 and -kCoord - 1 can be computed.
constexpr int kCoord = TControl::MaxCoordinate;
constexpr int kExtent = TControl::MaxExtent;
constexpr int kHeight = TFont::MaxHeight;
constexpr int kSize = TFont::MaxSize;

struct LimitRow {
    const char* name;
    // Held as 64 bits for SetOrdProp and GetOrdProp, though each table entry fits in an int, the
    // range a file can supply.
    std::int64_t written;
    std::int64_t expected;
};

// Positions are limited on both sides, so negative ones such as -1 survive. The values one step
// beyond each limit show that the limit itself is the last value kept.
const std::vector<LimitRow> kCoordinates = {
    {"IntMin", INT_MIN, -kCoord},
    {"IntMinPlusOne", INT_MIN + 1, -kCoord},
    {"BelowLowerLimit", -kCoord - 1, -kCoord},
    {"AtLowerLimit", -kCoord, -kCoord},
    {"MinusOne", -1, -1},
    {"Zero", 0, 0},
    {"Word", 65536, 65536},
    {"AtUpperLimit", kCoord, kCoord},
    {"AboveUpperLimit", kCoord + 1, kCoord},
    {"NearIntMax", 2147483600, kCoord},
    {"IntMax", INT_MAX, kCoord},
};

// Unlike a position, an extent has zero as its lower limit, so -1 becomes 0 instead of keeping its
// sign.
const std::vector<LimitRow> kSizes = {
    {"IntMin", INT_MIN, 0},
    {"MinusOne", -1, 0},
    {"Zero", 0, 0},
    {"Word", 65536, 65536},
    {"AtLimit", kExtent, kExtent},
    {"AboveLimit", kExtent + 1, kExtent},
    {"NearIntMax", 2147483600, kExtent},
    {"IntMax", INT_MAX, kExtent},
};

// The sign is kept: -11 and 13 both come back unchanged, and the limit applies to the magnitude on
// either side of zero. The 65536 that a position keeps is already too large here.
const std::vector<LimitRow> kFontHeights = {
    {"IntMin", INT_MIN, -kHeight},
    {"BelowLowerLimit", -kHeight - 1, -kHeight},
    {"AtLowerLimit", -kHeight, -kHeight},
    {"FormDefault", -11, -11},
    {"Zero", 0, 0},
    {"CellHeight", 13, 13},
    {"AtUpperLimit", kHeight, kHeight},
    {"Word", 65536, kHeight},
    {"IntMax", INT_MAX, kHeight},
};

// A size in points is multiplied by 96/72 to get pixels at 96 dpi, which would turn 1610612736
// into 2147483648, one more than INT_MAX. That row therefore fits in an int as written but not
// once scaled.
const std::vector<LimitRow> kFontSizes = {
    {"IntMin", INT_MIN, -kSize},      {"BelowLowerLimit", -kSize - 1, -kSize},
    {"AtLowerLimit", -kSize, -kSize}, {"Eight", 8, 8},
    {"AtUpperLimit", kSize, kSize},   {"AboveUpperLimit", kSize + 1, kSize},
    {"Word", 65536, kSize},           {"ScaledPastIntMax", 1610612736, kSize},
    {"IntMax", INT_MAX, kSize},
};

enum class Holder { Form, Edit };

struct PropertyCase {
    const char* name;
    Holder holder;
    const char* path; // as a language file key spells it
    const std::vector<LimitRow>* rows;
};

// A hidden form with an edit box on it, as the program's forms are while being translated.
class LimitedProperty : public testing::TestWithParam<PropertyCase> {
protected:
    // The constructor argument alone does not set the parent, so the edit box is placed on the
    // form here.
    LimitedProperty() { m_edit->SetParent(&m_form); }

    QObject* Holding(Holder holder) {
        // The cast gives both branches a common type; TForm* and TEdit* do not convert to each
        // other.
        return holder == Holder::Form ? static_cast<QObject*>(&m_form) : m_edit;
    }

    TForm m_form{nullptr};
    // Must stay declared after m_form, whose address it takes, because members are constructed in
    // declaration order.
    TEdit* m_edit = new TEdit(&m_form);
};

// Follows "Font.Height" through the object-typed properties to the integer property.
std::pair<QObject*, TPropInfo> ResolveInteger(QObject* object, const QString& path) {
    const QStringList segments = path.split(u'.');
    // Stops before the last segment: "Font.Height" takes one step, to the font object, while
    // "Left" takes none and stays on the control.
    for (qsizetype i = 0; i + 1 < segments.size(); ++i)
        object = GetObjectProp(object, *GetPropInfo(object, segments[i]));
    // The path must name existing properties, since the lookup result is dereferenced directly.
    return {object, *GetPropInfo(object, segments.back())};
}

TEST_P(LimitedProperty, KeepsInRangeValuesAndLimitsTheRest) {
    const PropertyCase& c = GetParam();
    const auto [object, info] = ResolveInteger(Holding(c.holder), QString::fromLatin1(c.path));
    ASSERT_EQ(info.Kind, TTypeKind::tkInteger);
    // The rows are written one after another to the same object, so each starts from the value the
    // previous one left. The fixture is new for each property.
    for (const LimitRow& row : *c.rows) {
        SCOPED_TRACE(row.name);
        SetOrdProp(object, info, row.written);
        EXPECT_EQ(GetOrdProp(object, info), row.expected);
    }
    // The widget shows what the control holds.
    EXPECT_EQ(m_edit->Widget()->geometry(), m_edit->BoundsRect());
    // The form's widget is compared with the client area, and by size alone; its position is not
    // checked.
    EXPECT_EQ(m_form.Widget()->size(), QSize(m_form.ClientWidth(), m_form.ClientHeight()));
}

// Client sizes use the same table as outer sizes, so both must obey the same limits. The rows hold
// pointers to the tables, which live as long as the program.
INSTANTIATE_TEST_SUITE_P(Toolkit, LimitedProperty,
                         testing::ValuesIn(std::vector<PropertyCase>{
                             {"ControlLeft", Holder::Edit, "Left", &kCoordinates},
                             {"ControlTop", Holder::Edit, "Top", &kCoordinates},
                             {"ControlWidth", Holder::Edit, "Width", &kSizes},
                             {"ControlHeight", Holder::Edit, "Height", &kSizes},
                             {"ControlFontHeight", Holder::Edit, "Font.Height", &kFontHeights},
                             {"ControlFontSize", Holder::Edit, "Font.Size", &kFontSizes},
                             {"FormLeft", Holder::Form, "Left", &kCoordinates},
                             {"FormTop", Holder::Form, "Top", &kCoordinates},
                             {"FormWidth", Holder::Form, "Width", &kSizes},
                             {"FormHeight", Holder::Form, "Height", &kSizes},
                             {"FormClientWidth", Holder::Form, "ClientWidth", &kSizes},
                             {"FormClientHeight", Holder::Form, "ClientHeight", &kSizes},
                             {"FormFontHeight", Holder::Form, "Font.Height", &kFontHeights},
                             {"FormFontSize", Holder::Form, "Font.Size", &kFontSizes},
                         }),
                         RowName());

struct BoundsRow {
    const char* name;
    int left, top, width, height; // as given to SetBounds
    // QRect derives its right edge as left + width - 1, so kCoord and kExtent must also fit in an
    // int when added together.
    QRect expected;
};

class LimitedBounds : public testing::TestWithParam<BoundsRow> {};

TEST_P(LimitedBounds, AreKeptWithinTheLimitsByControlsAndForms) {
    const BoundsRow& row = GetParam();
    TForm form(nullptr);
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);

    // The edit box is checked before the form itself is resized, so its result does not depend on
    // the form's new bounds.
    edit->SetBounds(row.left, row.top, row.width, row.height);
    EXPECT_EQ(edit->BoundsRect(), row.expected);
    EXPECT_EQ(edit->Widget()->geometry(), row.expected);

    form.SetBounds(row.left, row.top, row.width, row.height);
    EXPECT_EQ(form.BoundsRect(), row.expected);
    EXPECT_EQ(form.Widget()->size(), row.expected.size());
}

// Each of the four numbers is limited separately: in SettingsNearIntMax both coordinates move to
// their limits while 400 x 300 stays as given.
INSTANTIATE_TEST_SUITE_P(
    Toolkit, LimitedBounds,
    testing::ValuesIn(std::vector<BoundsRow>{
        {"InRange", -5, 7, 400, 300, QRect(-5, 7, 400, 300)},
        {"SettingsNearIntMax", 2147483600, INT_MIN, 400, 300, QRect(kCoord, -kCoord, 400, 300)},
        {"AllIntMax", INT_MAX, INT_MAX, INT_MAX, INT_MAX, QRect(kCoord, kCoord, kExtent, kExtent)},
        {"AllIntMin", INT_MIN, INT_MIN, INT_MIN, INT_MIN, QRect(-kCoord, -kCoord, 0, 0)},
        {"AtTheLimits", kCoord, -kCoord, kExtent, kExtent,
         QRect(kCoord, -kCoord, kExtent, kExtent)},
    }),
    RowName());

} // namespace
