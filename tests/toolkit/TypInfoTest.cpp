/*
 * Looks up published properties by name and reads and writes them through the information found.
 * The lookup tests check kind, range and enumeration names; the write tests pass the same
 * information to the Set functions, then read the value back or inspect the member. The tables
 * hold one row per property or value, and each test makes its own component, so no row sees
 * another's writes. TTextProperties is a Q_OBJECT class declared in this source, which is why a
 * moc file is included at the end.
 */
#include "TestComponents.h"

#include "runtime/Exceptions.h"
#include "support/TableRows.h"
#include "toolkit/components/TypInfo.h"
#include "toolkit/files/QtText.h"

#include <gtest/gtest.h>

namespace {

using TableRows::PrintTo;

struct KindRow {
    const char* name;
    const char* lookup; // the name as a language file might spell it
    TTypeKind kind;
    // The range is compared for tkInteger only; rows of other kinds just fill in 0, 0.
    std::int64_t minValue;
    std::int64_t maxValue;
};

class PropertyKind : public testing::TestWithParam<KindRow> {};

TEST_P(PropertyKind, IsFoundIgnoringCaseWithItsKindAndRange) {
    const KindRow& row = GetParam();
    TTestComponent component;
    const auto info = GetPropInfo(&component, QString::fromLatin1(row.lookup));
    // Has to be an ASSERT: the lines below dereference the optional.
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->Kind, row.kind);
    if (row.kind == TTypeKind::tkInteger) {
        EXPECT_EQ(info->MinValue, row.minValue);
        EXPECT_EQ(info->MaxValue, row.maxValue);
    }
}

// A bool counts as an enumeration, while QChar, qint64 and a flag set are found but marked
// tkIgnored, which is not the same as not found. "name" is not declared in TTestComponent, so its
// row also shows that inherited properties are searched.
INSTANTIATE_TEST_SUITE_P(TypInfo, PropertyKind,
                         testing::ValuesIn(std::vector<KindRow>{
                             {"Integer", "NUMBER", TTypeKind::tkInteger, -2147483648LL, 2147483647},
                             {"UnsignedChar", "charset", TTypeKind::tkInteger, 0, 255},
                             {"Enumeration", "alignment", TTypeKind::tkEnumeration, 0, 0},
                             {"Boolean", "Active", TTypeKind::tkEnumeration, 0, 0},
                             {"Float", "ratio", TTypeKind::tkFloat, 0, 0},
                             {"Text", "CAPTION", TTypeKind::tkString, 0, 0},
                             {"Font", "font", TTypeKind::tkClass, 0, 0},
                             {"StringList", "lines", TTypeKind::tkClass, 0, 0},
                             {"Collection", "Items", TTypeKind::tkClass, 0, 0},
                             {"Character", "Accel", TTypeKind::tkIgnored, 0, 0},
                             {"Int64", "Big", TTypeKind::tkIgnored, 0, 0},
                             {"Set", "Style", TTypeKind::tkIgnored, 0, 0},
                             {"ComponentName", "name", TTypeKind::tkString, 0, 0},
                         }),
                         RowName());

TEST(TypInfo, QObjectsOwnPropertiesAndUnknownNamesAreNotFound) {
    TTestComponent component;
    // This one is inherited too, but QObject itself declares it, and the lookup leaves that class
    // out.
    EXPECT_FALSE(GetPropInfo(&component, QStringLiteral("objectName")).has_value());
    // The name is not trimmed: only case is ignored, so a trailing blank makes it unknown.
    EXPECT_FALSE(GetPropInfo(&component, QStringLiteral("Caption ")).has_value());
    EXPECT_FALSE(GetPropInfo(&component, QString()).has_value());
}

TEST(TypInfo, TheMostDerivedClassWinsAndClassNameIsAsDeclared) {
    TTestDerived derived;
    const auto info = GetPropInfo(&derived, QStringLiteral("Caption"));
    ASSERT_TRUE(info.has_value());
    // Both "caption" and the ancestor's "Caption" match when case is ignored. The ancestor's would
    // give tkString here.
    EXPECT_EQ(info->Kind, TTypeKind::tkInteger);
    EXPECT_EQ(ClassNameOf(&derived), QStringLiteral("TTestDerived"));
}

TEST(TypInfo, EnumerationsListTheirIdentifiers) {
    TTestComponent component;
    EXPECT_EQ(GetPropInfo(&component, QStringLiteral("Alignment"))->EnumNames,
              QStringList({"taLeftJustify", "taRightJustify", "taCenter"}));
    // A bool has no declared identifiers, so these two names stand for it, false first.
    EXPECT_EQ(GetPropInfo(&component, QStringLiteral("Active"))->EnumNames,
              QStringList({"False", "True"}));
}

struct OrdRow {
    const char* name;
    const char* property;
    std::int64_t written;
    std::int64_t expected;
};

class OrdWrite : public testing::TestWithParam<OrdRow> {};

TEST_P(OrdWrite, IsLimitedToTheTypesRange) {
    const OrdRow& row = GetParam();
    TTestComponent component;
    const auto info = GetPropInfo(&component, QString::fromLatin1(row.property));
    // A value outside the range must stop at the nearest end and not wrap: kept to its low eight
    // bits, 300 would become 44 and -1 would become 255, where the rows expect 255 and 0.
    SetOrdProp(&component, *info, row.written);
    EXPECT_EQ(GetOrdProp(&component, *info), row.expected);
}

INSTANTIATE_TEST_SUITE_P(TypInfo, OrdWrite,
                         testing::ValuesIn(std::vector<OrdRow>{
                             {"IntegerInRange", "Number", -120, -120},
                             {"IntegerAboveRange", "Number", 1LL << 40, 2147483647},
                             {"CharsetInRange", "Charset", 200, 200},
                             {"CharsetAbove", "Charset", 300, 255},
                             {"CharsetBelow", "Charset", -1, 0},
                         }),
                         RowName());

struct EnumRow {
    const char* name;
    const char* property;
    const char* identifier;
    const char* expected;
};

class EnumWrite : public testing::TestWithParam<EnumRow> {};

TEST_P(EnumWrite, AcceptsIdentifiersIgnoringCase) {
    const EnumRow& row = GetParam();
    TTestComponent component;
    // The member starts as false, so without this the row that writes "false" would pass even if
    // nothing were written.
    component.m_active = true;
    const auto info = GetPropInfo(&component, QString::fromLatin1(row.property));
    SetEnumProp(&component, *info, QString::fromLatin1(row.identifier));
    // Reading gives the declared spelling, not the one written: "TARIGHTJUSTIFY" comes back as
    // "taRightJustify".
    EXPECT_EQ(GetEnumProp(&component, *info), QString::fromLatin1(row.expected));
}

INSTANTIATE_TEST_SUITE_P(TypInfo, EnumWrite,
                         testing::ValuesIn(std::vector<EnumRow>{
                             {"EnumExact", "Alignment", "taCenter", "taCenter"},
                             {"EnumOtherCase", "Alignment", "TARIGHTJUSTIFY", "taRightJustify"},
                             {"BooleanFalse", "Active", "false", "False"},
                             {"BooleanTrue", "Active", "TRUE", "True"},
                         }),
                         RowName());

TEST(TypInfo, AnUnknownIdentifierFailsNamingTheTextAndChangesNothing) {
    // An empty text is an unknown identifier too, and a bool takes neither "Yes" nor "1", only its
    // two names.
    const std::pair<const char*, const char*> rows[] = {
        {"Alignment", "taMiddle"}, {"Alignment", ""}, {"Active", "Yes"}, {"Active", "1"}};
    for (const auto& [property, identifier] : rows) {
        SCOPED_TRACE(std::string(property) + "=" + identifier);
        TTestComponent component;
        // Not the first value, so a failed write that fell back to 0 would be noticed. For Active
        // the default false does the same job, since "Yes" or "1" taken as true would change it.
        component.m_alignment = TTestComponent::taCenter;
        const auto info = GetPropInfo(&component, QString::fromLatin1(property));
        try {
            SetEnumProp(&component, *info, QString::fromLatin1(identifier));
            ADD_FAILURE() << "no error";
        } catch (const EPropertyConvertError& error) {
            // The message ends with the text exactly as given; for the empty one it stops after
            // the colon and blank.
            EXPECT_EQ(ToQString(error.Message()),
                      QStringLiteral("Invalid property element: ") + QLatin1String(identifier));
        }
        EXPECT_EQ(component.m_alignment, TTestComponent::taCenter);
        EXPECT_FALSE(component.m_active);
    }
}

TEST(TypInfo, FloatTextAndObjectPropertiesAreWrittenAndRead) {
    TTestComponent component;
    SetFloatProp(&component, *GetPropInfo(&component, QStringLiteral("Ratio")), 2.5);
    SetStrProp(&component, *GetPropInfo(&component, QStringLiteral("Caption")),
               QStringLiteral("Fahrt"));
    // 2.5 has an exact binary form, so comparing for equality is sound here.
    EXPECT_EQ(component.m_ratio, 2.5);
    EXPECT_EQ(component.m_caption, QStringLiteral("Fahrt"));

    // The three getters have different return types, yet each object arrives as a QObject pointer;
    // the Is functions below then tell the classes apart.
    QObject* font = GetObjectProp(&component, *GetPropInfo(&component, QStringLiteral("Font")));
    QObject* lines = GetObjectProp(&component, *GetPropInfo(&component, QStringLiteral("Lines")));
    QObject* items = GetObjectProp(&component, *GetPropInfo(&component, QStringLiteral("Items")));
    // The property must lead to the component's own font, not to a copy, or writes through it
    // would be lost.
    EXPECT_EQ(font, component.Font());
    EXPECT_TRUE(IsStrings(lines));
    EXPECT_FALSE(IsCollection(lines));
    EXPECT_TRUE(IsCollection(items));
    EXPECT_FALSE(IsStrings(font));
    EXPECT_TRUE(IsComponent(&component));
    EXPECT_FALSE(IsComponent(font));
    EXPECT_FALSE(IsWinControl(&component));
    // Null is a valid argument and belongs to no class.
    EXPECT_FALSE(IsStrings(nullptr));
}

// Text properties as a setter sees them: every write calls it, the same text again too; a
// property without a setter is left alone; what a setter raises reaches the caller.
class TTextProperties : public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)
    Q_PROPERTY(QString Fixed READ Fixed)
    Q_PROPERTY(QString Refused READ Fixed WRITE Refuse)

public:
    using TComponent::TComponent;
    QString Title() const { return m_title; }
    void SetTitle(const QString& title) {
        m_title = title;
        // Counts calls, not changes, so a write skipped because the text is equal leaves the count
        // too low.
        ++m_titleWrites;
    }
    QString Fixed() const { return QStringLiteral("fixed"); }
    // Throws on every call, so the test can see the exception pass through the property write.
    void Refuse(const QString& text) { throw EConvertError(std::u16string(AsU16(text))); }

    QString m_title;
    int m_titleWrites = 0;
};

TEST(TypInfo, TextIsWrittenThroughTheSetterEveryTime) {
    TTextProperties object(nullptr);
    // FindPropInfo takes the name as a UTF-16 literal and its result is dereferenced unchecked, so
    // a missing property would crash the test instead of failing it.
    const TPropInfo& title = *FindPropInfo(&object, u"title");
    SetStrProp(&object, title, QStringLiteral("Fahrt"));
    SetStrProp(&object, title, QStringLiteral("Fahrt"));
    EXPECT_EQ(object.m_title, QStringLiteral("Fahrt"));
    EXPECT_EQ(object.m_titleWrites, 2);

    // Without a setter the write must neither throw nor change what the getter returns.
    SetStrProp(&object, *GetPropInfo(&object, QStringLiteral("Fixed")), QStringLiteral("x"));
    EXPECT_EQ(GetStrProp(&object, *GetPropInfo(&object, QStringLiteral("Fixed"))),
              QStringLiteral("fixed"));
    EXPECT_THROW(
        SetStrProp(&object, *GetPropInfo(&object, QStringLiteral("Refused")), QStringLiteral("x")),
        EConvertError);
}

TEST(TypInfo, APropertyOfAHeldObjectIsReachedThroughIt) {
    TTestComponent component;
    TFont* font = component.Font();
    // The held object is passed as the target itself, with information looked up on it and not on
    // the component. The limit applies here as well: 300 is stored as 255.
    SetOrdProp(font, *GetPropInfo(font, QStringLiteral("charset")), 300);
    SetStrProp(font, *GetPropInfo(font, QStringLiteral("NAME")), QStringLiteral("Arial"));
    EXPECT_EQ(font->Charset(), 255);
    EXPECT_EQ(font->Name(), QStringLiteral("Arial"));
    EXPECT_EQ(GetPropInfo(font, QStringLiteral("Style"))->Kind, TTypeKind::tkIgnored);
    EXPECT_EQ(GetPropInfo(font, QStringLiteral("Color"))->Kind, TTypeKind::tkInteger);
}

} // namespace

#include "TypInfoTest.moc"
