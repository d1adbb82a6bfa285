#include "localisation/bsCtrlUtils.h"

#include "common/DecimalSeparator.h"
#include "localisation/bsINIFile.h"
#include "runtime/Exceptions.h"
#include "toolkit/QtText.h"

#include "TestForms.h"
#include "support/QtPrinters.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using TableRows::PrintTo;

TbsINIFile Store(const QByteArray& content) {
    return TbsINIFile(u"test.lng"_s, content);
}

// One language file applied to a fresh Ttestfrm; `probe` reads what the row is about.
struct WalkCase {
    const char* name;
    QByteArray content;
    std::function<QString(const Ttestfrm&)> probe;
    QString expected;
};

class TranslateForm : public testing::TestWithParam<WalkCase> {
protected:
    void SetUp() override { SetDecimalSeparator(u'.'); }
};

TEST_P(TranslateForm, AppliesTheSection) {
    const WalkCase& c = GetParam();
    Ttestfrm form;
    const TbsINIFile file = Store(c.content);
    TranslateComponent(&form, &file);
    EXPECT_EQ(c.probe(form), c.expected);
}

QString Caption(const TControl* control) {
    return control->Caption();
}

const auto kLabel = [](const Ttestfrm& f) { return Caption(f.begodolbl); };
const auto kWidth = [](const Ttestfrm& f) { return QString::number(f.begodo->Width()); };
const auto kCharset = [](const Ttestfrm& f) {
    return QString::number(f.begodolbl->Font()->Charset());
};
const auto kLines = [](const Ttestfrm& f) { return f.howinfo->Lines()->ToStringList().join(u'|'); };
const auto kList = [](const Ttestfrm& f) { return f.probe->List()->ToStringList().join(u'|'); };
const auto kItems = [](const Ttestfrm& f) {
    QStringList captions;
    for (int i = 0; i < f.probe->Items()->Count(); ++i)
        captions.append(f.probe->Item(i)->Caption());
    return captions.join(u'|');
};

const WalkCase kWalkCases[] = {
    // Names
    {"section_header_case_ignored", "[TTESTFRM]\nbegodolbl.Caption='Hello'\n", kLabel, u"Hello"_s},
    {"other_class_section_unread", "[Tmainfrm]\nbegodolbl.Caption='Hello'\n", kLabel, u"label"_s},
    {"path_names_case_ignored", "[Ttestfrm]\nBEGODOLBL.caption='Hi'\n", kLabel, u"Hi"_s},
    {"blank_before_equals_reaches_nothing", "[Ttestfrm]\nbegodolbl.Caption ='Hi'\n", kLabel,
     u"label"_s},
    {"root_property", "[Ttestfrm]\nCaption='Main'\n", [](const Ttestfrm& f) { return f.Caption(); },
     u"Main"_s},
    {"unknown_component_skipped", "[Ttestfrm]\nnobody.Caption='x'\nbegodolbl.Caption='y'\n", kLabel,
     u"y"_s},
    {"repeated_key_keeps_first_value", "[Ttestfrm]\nbegodolbl.Caption='a'\nbegodolbl.Caption='b'\n",
     kLabel, u"a"_s},
    {"repeated_key_written_twice", "[Ttestfrm]\nprobe.Caption='a'\nprobe.Caption='b'\n",
     [](const Ttestfrm& f) {
         return f.probe->Caption() + u'/' + QString::number(f.probe->CaptionWrites);
     },
     u"a/2"_s},
    // Integers
    {"integer", "[Ttestfrm]\nbegodo.Width=120\n", kWidth, u"120"_s},
    {"integer_not_a_number_is_0", "[Ttestfrm]\nbegodo.Width=abc\n", kWidth, u"0"_s},
    {"integer_trailing_blank_is_0", "[Ttestfrm]\nbegodo.Width=120 \n", kWidth, u"0"_s},
    {"integer_clamped_to_type_max", "[Ttestfrm]\nbegodolbl.Font.Charset=300\n", kCharset, u"255"_s},
    {"integer_clamped_to_type_min", "[Ttestfrm]\nprobe.Level=-40000\n",
     [](const Ttestfrm& f) { return QString::number(f.probe->Level()); }, u"-32768"_s},
    {"negative_into_unsigned_is_0", "[Ttestfrm]\nprobe.Interval=-5\n",
     [](const Ttestfrm& f) { return QString::number(f.probe->Interval()); }, u"0"_s},
    {"unsigned_keeps_int_max", "[Ttestfrm]\nprobe.Interval=2147483647\n",
     [](const Ttestfrm& f) { return QString::number(f.probe->Interval()); }, u"2147483647"_s},
    {"colour_hex", "[Ttestfrm]\nhowinfo.Font.Color=$FF0000\n",
     [](const Ttestfrm& f) { return QString::number(f.howinfo->Font()->Color()); }, u"16711680"_s},
    // Enumerations and Booleans
    {"enumeration_case_ignored", "[Ttestfrm]\nhowinfo.Alignment=TACENTER\n",
     [](const Ttestfrm& f) { return QString::number(f.howinfo->Alignment()); }, u"2"_s},
    {"boolean", "[Ttestfrm]\nbegodo.ReadOnly=true\n",
     [](const Ttestfrm& f) { return QString::number(f.begodo->ReadOnly()); }, u"1"_s},
    // Floating point
    {"float", "[Ttestfrm]\nprobe.Ratio=2.5\n",
     [](const Ttestfrm& f) { return QString::number(f.probe->Ratio()); }, u"2.5"_s},
    {"float_not_a_number_is_0", "[Ttestfrm]\nprobe.Ratio=2,5\n",
     [](const Ttestfrm& f) { return QString::number(f.probe->Ratio()); }, u"0"_s},
    // Texts
    {"quoted_literal_decoded", "[Ttestfrm]\nbegodolbl.Caption='Beginning'#13#10'odometer'\n",
     kLabel, u"Beginning\r\nodometer"_s},
    {"single_character_text_empties", "[Ttestfrm]\nbegodolbl.Caption=X\n", kLabel, u""_s},
    {"unclosed_literal_empties", "[Ttestfrm]\nbegodolbl.Caption='abc\n", kLabel, u""_s},
    {"ignored_kind_untouched", "[Ttestfrm]\nprobe.Letter=ab\n",
     [](const Ttestfrm& f) { return QString(f.probe->Letter()); }, u"q"_s},
    // Held objects
    {"property_of_held_object", "[Ttestfrm]\nprobe.Sub.Title='T'\n",
     [](const Ttestfrm& f) { return f.probe->Sub()->Title(); }, u"T"_s},
    {"held_object_none_skipped", "[Ttestfrm]\nprobe.Nothing.Title='T'\nbegodolbl.Caption='y'\n",
     kLabel, u"y"_s},
    {"path_ending_at_object_writes_nothing", "[Ttestfrm]\nprobe.Sub='T'\n",
     [](const Ttestfrm& f) { return f.probe->Sub()->Title(); }, u"sub"_s},
    // String lists
    {"strings_replaced", "[Ttestfrm]\nprobe.List.Strings='How To', 'That''s it. ',\n", kList,
     u"How To|That's it. |"_s},
    {"strings_of_a_memo", "[Ttestfrm]\nhowinfo.Lines.Strings='How To', 'That''s it.'\n", kLines,
     u"How To|That's it."_s},
    {"strings_empty_value_empties", "[Ttestfrm]\nhowinfo.Lines.Strings=\n", kLines, u""_s},
    {"strings_lower_case_does_nothing", "[Ttestfrm]\nhowinfo.Lines.strings='x'\n", kLines,
     u"one|two"_s},
    {"strings_without_segment_does_nothing", "[Ttestfrm]\nhowinfo.Lines='x'\n", kLines,
     u"one|two"_s},
    // Collections
    {"collection_index_0", "[Ttestfrm]\nprobe.Items.(0).Caption='a'\n", kItems, u"a|item|item"_s},
    {"collection_named_index", "[Ttestfrm]\nprobe.Items.Items(2).Caption='c'\n", kItems,
     u"item|item|c"_s},
    {"collection_unclosed_index", "[Ttestfrm]\nprobe.Items.x(1.Caption='b'\n", kItems,
     u"item|b|item"_s},
    {"collection_index_out_of_range", "[Ttestfrm]\nprobe.Items.(5).Caption='x'\n", kItems,
     u"item|item|item"_s},
    {"collection_negative_index", "[Ttestfrm]\nprobe.Items.(-1).Caption='x'\n", kItems,
     u"item|item|item"_s},
    {"collection_without_index", "[Ttestfrm]\nprobe.Items.Caption='x'\n", kItems,
     u"item|item|item"_s},
    // Precedence and child controls
    {"property_wins_over_owned_component", "[Ttestfrm]\nCaption.Caption='x'\n",
     [](const Ttestfrm& f) { return f.Caption() + u'/' + Caption(f.captionLabel); },
     u"x/caption label"_s},
    {"owned_component_wins_over_child_control", "[Ttestfrm]\ngrp.dup.Caption='x'\n",
     [](const Ttestfrm& f) { return Caption(f.ownedDup) + u'/' + Caption(f.childDup); },
     u"x/child"_s},
    {"child_control_of_group_box", "[Ttestfrm]\ngrp.ENDODOLBL.Caption='End'\n",
     [](const Ttestfrm& f) { return Caption(f.endodolbl); }, u"End"_s},
};

INSTANTIATE_TEST_SUITE_P(Keys, TranslateForm, testing::ValuesIn(kWalkCases), RowName());

TEST(TranslateComponentErrors, UnknownEnumerationIdentifierStopsTheWalk) {
    const struct {
        const char* value;
        const char16_t* shown;
    } cases[] = {{"taMiddle", u"taMiddle"}, {"2", u"2"}, {"'taCenter'", u"'taCenter'"}, {"", u""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        Ttestfrm form;
        const TbsINIFile file = Store(QByteArray("[Ttestfrm]\nbegodolbl.Caption='before'\n"
                                                 "howinfo.Alignment=") +
                                      c.value + "\nbegodo.Text='after'\n");
        try {
            TranslateComponent(&form, &file);
            ADD_FAILURE() << "no error raised";
        } catch (const EPropertyConvertError& e) {
            EXPECT_EQ(ToQString(e.Message()),
                      u"Invalid property element: "_s + QString::fromUtf16(c.shown));
        }
        EXPECT_EQ(form.begodolbl->Caption(), u"before"_s);
        EXPECT_EQ(form.begodo->Text(), u"edit"_s);
        EXPECT_EQ(form.howinfo->Alignment(), TMemo::taLeftJustify);
    }
}

TEST(TranslateComponentRoots, DataModuleAndFrameUseTheirClassSections) {
    const TbsINIFile file = Store("[TTestDataModule]\nprobe.Caption='dm'\n"
                                  "[TTestFrame]\ntitle.Caption='frame'\n");
    TTestDataModule dataModule;
    TTestFrame frame;
    TranslateComponent(&dataModule, &file);
    TranslateComponent(&frame, &file);
    EXPECT_EQ(dataModule.probe->Caption(), u"dm"_s);
    EXPECT_EQ(frame.title->Caption(), u"frame"_s);
}

TEST(TranslateComponentRoots, NoFileChangesNothing) {
    Ttestfrm form;
    TranslateComponent(&form, nullptr);
    EXPECT_EQ(form.begodolbl->Caption(), u"label"_s);
}

TEST(FindChildControlTest, FindsByNameInChildOrder) {
    Ttestfrm form;
    EXPECT_EQ(FindChildControl(nullptr, u"x"_s), nullptr);
    EXPECT_EQ(FindChildControl(form.grp, u"DUP"_s), form.childDup);
    EXPECT_EQ(FindChildControl(form.grp, u"begodo"_s), nullptr); // the form's child, not grp's
    TLabel unnamed(&form);
    unnamed.SetParent(form.grp);
    EXPECT_EQ(FindChildControl(form.grp, QString()), &unnamed);
}

} // namespace
