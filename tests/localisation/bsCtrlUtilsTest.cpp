/*
 * Checks how TranslateComponent writes the lines of a language-file section into a tree of
 * components, and which lines it leaves without effect. Table rows give a file's content, a fresh
 * Ttestfrm takes the walk, and properties read back as text are compared with the row. A second
 * group runs each content twice, through TranslateComponent and through a plain loop that looks a
 * key up when its turn comes, and requires equal outcomes even when a setter edits the store in
 * mid-walk. The rest covers the error that stops a walk, other root classes, a null file and the
 * search for child controls.
 */
#include "localisation/bsCtrlUtils.h"

#include "common/DecimalSeparator.h"
#include "localisation/store/bsINIFile.h"
#include "runtime/Exceptions.h"
#include "toolkit/components/TypInfo.h"
#include "toolkit/files/QtText.h"

#include "TestForms.h"
#include "support/QtPrinters.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using TableRows::PrintTo;

// Builds the store straight from bytes, so a row can hold malformed lines exactly as a file would.
// Each call gives a separate store, which matters where a test writes to it.
TbsINIFile Store(const QByteArray& content) {
    return TbsINIFile(u"test.lng"_s, content);
}

// One language file applied to a fresh Ttestfrm; `probe` reads what the row is about.
struct WalkCase {
    const char* name;
    QByteArray content;
    // Runs after the walk and turns the property into text, so that numbers, Booleans, lists and
    // captions can share one comparison with `expected`.
    std::function<QString(const Ttestfrm&)> probe;
    QString expected;
};

class TranslateForm : public testing::TestWithParam<WalkCase> {
protected:
    // The Ratio rows depend on this separator: with the point set, 2.5 is a number, while 2,5 is
    // not and gives 0.
    void SetUp() override { SetDecimalSeparator(u'.'); }
};

TEST_P(TranslateForm, AppliesTheSection) {
    const WalkCase& c = GetParam();
    Ttestfrm form;
    const TbsINIFile file = Store(c.content);
    TranslateComponent(&form, &file);
    EXPECT_EQ(c.probe(form), c.expected);
}

// Takes the base class, so one function reads labels wherever they sit in the tree, whether owned
// by the form or by the group box.
QString Caption(const TControl* control) {
    return control->Caption();
}

const auto kLabel = [](const Ttestfrm& f) { return Caption(f.begodolbl); };
const auto kWidth = [](const Ttestfrm& f) { return QString::number(f.begodo->Width()); };
// Charset is reached through the label's Font, so a row using this also shows that a path can pass
// through a held object before it ends at a number.
const auto kCharset = [](const Ttestfrm& f) {
    return QString::number(f.begodolbl->Font()->Charset());
};
// The bar makes the borders between strings visible: 'How To', 'That''s it. ', reads back as How
// To|That's it. | because the comma at the end adds an empty third string. An empty list and a
// list of one empty string both give an empty text, so this cannot tell them apart.
const auto kLines = [](const Ttestfrm& f) { return f.howinfo->Lines()->ToStringList().join(u'|'); };
const auto kList = [](const Ttestfrm& f) { return f.probe->List()->ToStringList().join(u'|'); };
// Lists the captions of the whole collection, so a row shows both that the right item changed and
// that its neighbours did not: index 2 gives item|item|c.
const auto kItems = [](const Ttestfrm& f) {
    QStringList captions;
    for (int i = 0; i < f.probe->Items()->Count(); ++i)
        captions.append(f.probe->Item(i)->Caption());
    return captions.join(u'|');
};

// A row whose key has no effect expects the value a new form starts with, such as label, one|two,
// item or q, so that value must differ from the one in the file. Numbers are clamped to the
// property's type: 300 into Charset gives 255, -40000 into a short gives -32768 and -5 into an
// unsigned int gives 0. In Caption.Caption the first name resolves to the form's own property, so
// the label named Caption keeps its text.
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
         // Both lines are walked, but they name the same key and so get the first line's value:
         // the setter receives 'a' twice and 'b' not at all, hence a/2.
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

// GoogleTest needs the names from the generator to be unique within the suite and free of blanks
// and punctuation, which is why the rows are named with underscores.
INSTANTIATE_TEST_SUITE_P(Keys, TranslateForm, testing::ValuesIn(kWalkCases), RowName());

// An enumeration accepts identifiers only. A number, an identifier in quotes and an empty value
// raise the same error as an unknown name, unlike integers and floats, where a value that cannot
// be read becomes 0.
TEST(TranslateComponentErrors, UnknownEnumerationIdentifierStopsTheWalk) {
    const struct {
        const char* value;
        // The text expected at the end of the message. It repeats the value as the file has it,
        // quotes included, because enumeration values are not decoded as text literals.
        const char16_t* shown;
    } cases[] = {{"taMiddle", u"taMiddle"}, {"2", u"2"}, {"'taCenter'", u"'taCenter'"}, {"", u""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        Ttestfrm form;
        // The failing line stands between two good ones, so the form shows afterwards where the
        // walk stopped.
        const TbsINIFile file = Store(QByteArray("[Ttestfrm]\nbegodolbl.Caption='before'\n"
                                                 "howinfo.Alignment=") +
                                      c.value + "\nbegodo.Text='after'\n");
        // Caught by hand because the message is checked too. ADD_FAILURE does not leave the test,
        // so the checks on the form below still run when no error came.
        try {
            TranslateComponent(&form, &file);
            ADD_FAILURE() << "no error raised";
        } catch (const EPropertyConvertError& e) {
            EXPECT_EQ(ToQString(e.Message()),
                      u"Invalid property element: "_s + QString::fromUtf16(c.shown));
        }
        // Nothing is rolled back: the caption written before the error stays, while the edit after
        // it and the memo's alignment keep their starting values.
        EXPECT_EQ(form.begodolbl->Caption(), u"before"_s);
        EXPECT_EQ(form.begodo->Text(), u"edit"_s);
        EXPECT_EQ(form.howinfo->Alignment(), TMemo::taLeftJustify);
    }
}

// The section is chosen by the class of the root passed in. Both roots share one store here, and
// each takes only the lines under its own class name.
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

// A null file is a permitted argument and leaves the form as it was built.
TEST(TranslateComponentRoots, NoFileChangesNothing) {
    Ttestfrm form;
    TranslateComponent(&form, nullptr);
    EXPECT_EQ(form.begodolbl->Caption(), u"label"_s);
}

// The walk as it reads without shortcuts: the section's keys listed, then each key resolved
// and its value looked up in the store at the moment it is written.
void TranslateKeyByKey(TComponent* root, const TbsINIFile& file) {
    const QString section = ClassNameOf(root);
    // The list of keys is taken once, before the first write. A line that a setter adds later is
    // therefore not visited, while a value that a setter changes is seen, since the lookup happens
    // inside the loop.
    for (const QString& key : file.ReadSection(section))
        TranslatePath(file, section, key, key, root);
}

// What a walk leaves behind: the texts and values it can reach, every caption the probe was
// given in order, and the message of the error that stopped it.
QStringList Outcome(const std::function<void(Ttestfrm&)>& walk) {
    // Each walk gets its own form, so nothing written by one run can show up in the other.
    Ttestfrm form;
    QStringList outcome;
    try {
        walk(form);
    } catch (const Exception& e) {
        // The message goes in front of the values, so a walk that stopped has one entry more than
        // a walk that finished and the two cannot compare equal.
        outcome.append(ToQString(e.Message()));
    }
    // The casts give the braced list a single element type; without them the mix of form and label
    // pointers could not be deduced.
    for (const TControl* control :
         {static_cast<const TControl*>(&form), static_cast<const TControl*>(form.begodolbl),
          static_cast<const TControl*>(form.endodolbl), static_cast<const TControl*>(form.ownedDup),
          static_cast<const TControl*>(form.childDup),
          static_cast<const TControl*>(form.captionLabel)})
        outcome.append(control->Caption());
    // The final values alone would hide a repeated or reordered write. CaptionLog adds the
    // sequence for the probe, which is why the rows about order and repeated keys use
    // probe.Caption.
    outcome << form.begodo->Text() << QString::number(form.begodo->Width()) << kLines(form)
            << kList(form) << kItems(form) << form.probe->Sub()->Title()
            << QString::number(form.probe->Ratio()) << form.probe->CaptionLog.join(u'|');
    return outcome;
}

struct WalkVersusKeyByKey {
    const char* name;
    QByteArray content;
    // Installs setter side effects on the form, given the store being applied.
    std::function<void(TbsINIFile&, Ttestfrm&)> prepare;
};

class TranslateComponentAsKeyByKey : public testing::TestWithParam<WalkVersusKeyByKey> {
protected:
    // The every_kind row writes Ratio from 2.5, and both walks have to read it with the same
    // separator.
    void SetUp() override { SetDecimalSeparator(u'.'); }
};

// The walk takes values from the lines it lists and decodes a repeated key's value once; it
// must write exactly what looking every key up again would, in the same order, whatever
// the setters do to the store meanwhile.
TEST_P(TranslateComponentAsKeyByKey, WritesWhatLookingEveryKeyUpWrites) {
    const WalkVersusKeyByKey& c = GetParam();
    // Runs one of the two walks from the start and returns what it left. Form and store are both
    // rebuilt, because the installed setters may have changed the store.
    const auto run = [&](bool keyByKey) {
        return Outcome([&](Ttestfrm& form) {
            // The store lives only as long as the walk, but the callback installed on the form
            // keeps a reference to it. After the walk returns, Outcome must therefore only read
            // the form; setting the probe's caption there would use a destroyed store.
            TbsINIFile file = Store(c.content);
            // Rows without side effects pass nullptr, which makes an empty std::function; calling
            // that would throw.
            if (c.prepare)
                c.prepare(file, form);
            if (keyByKey)
                TranslateKeyByKey(&form, file);
            else
                TranslateComponent(&form, &file);
        });
    };
    // The key-by-key run is the reference. No row states its expected values, so a row proves
    // agreement between the walks, not that a particular text was written.
    EXPECT_EQ(run(false), run(true));
}

// A probe whose setter writes `value` under `key` when it is given the caption "a".
const auto kWriteOnCaptionA = [](QByteArray key, QString value) {
    // Key and value are copied into both lambdas because they outlive this call. The store is held
    // by reference, since the write has to reach the very store being walked.
    return [key, value](TbsINIFile& file, Ttestfrm& form) {
        form.probe->AfterCaptionWrite = [&file, key, value](const QString& caption) {
            // Reacting to "a" alone limits the write to the first caption. With PROBE.CAPTION set
            // to 'z', the probe is given a, the first line then holds 'z', and the later
            // probe.Caption line yields z, which triggers no further write; its own 'c' is not
            // used.
            if (caption == u"a"_s)
                file.WriteString(u"Ttestfrm"_s, QString::fromUtf8(key), value);
        };
    };
};

// Lines sharing a key in any letter case are answered by the first of them, so in
// repeated_keys_in_any_case the probe is given 'a' four times. The setter rows change the store
// between two lines of one walk: a value or key position remembered from before the write must not
// be used if the write made it stale.
const WalkVersusKeyByKey kWalkVersusKeyByKeyCases[] = {
    {"every_kind",
     "[Ttestfrm]\nCaption='Main'\nbegodolbl.Caption='a'#13#10'b'\nbegodo.Width=120\n"
     "howinfo.Lines.Strings='x','y'\nprobe.List.Strings=p,q,\nprobe.Items.(1).Caption='i'\n"
     "probe.Sub.Title='t'\nprobe.Ratio=2.5\ngrp.endodolbl.Caption='e'\ngrp.dup.Caption='d'\n",
     nullptr},
    {"repeated_keys_in_any_case",
     "[Ttestfrm]\nprobe.Caption='a'\nbegodolbl.Caption='l'\nPROBE.caption='b'\n"
     "probe.Caption=bad\nBEGODOLBL.CAPTION='m'\nprobe.Caption='c'\n",
     nullptr},
    {"repeated_key_of_other_kinds",
     "[Ttestfrm]\nbegodo.Width=5\nhowinfo.Lines.Strings='x'\nBEGODO.width=7\n"
     "howinfo.Lines.strings='z'\nhowinfo.lines.Strings='y'\n",
     nullptr},
    {"lines_without_equals_and_empty_keys",
     "[Ttestfrm]\nprobe.Caption\n=x\nprobe.Caption='a'\n=y\nprobe.Caption\n", nullptr},
    {"malformed_texts", "[Ttestfrm]\nprobe.Caption='a\nprobe.Caption=\nbegodolbl.Caption=x\n",
     nullptr},
    {"first_of_two_sections_of_the_name",
     "[Ttestfrm]\nprobe.Caption='one'\n[TTESTFRM]\nprobe.Caption='two'\nCaption='x'\n", nullptr},
    {"enumeration_error_stops_the_walk",
     "[Ttestfrm]\nprobe.Caption='a'\nhowinfo.Alignment=taNowhere\nprobe.Caption='b'\n", nullptr},
    {"setter_rewrites_a_later_text",
     "[Ttestfrm]\nprobe.Caption='a'\nbegodolbl.Caption='old'\nprobe.Caption='c'\n",
     kWriteOnCaptionA("begodolbl.Caption", u"'new'"_s)},
    {"setter_rewrites_a_repeated_text",
     "[Ttestfrm]\nprobe.Caption='a'\nbegodolbl.Caption='b'\nprobe.Caption='c'\n",
     kWriteOnCaptionA("PROBE.CAPTION", u"'z'"_s)},
    {"setter_adds_a_line_the_walk_never_lists",
     "[Ttestfrm]\nprobe.Caption='a'\nbegodolbl.Caption='b'\n",
     kWriteOnCaptionA("begodo.Text", u"'added'"_s)},
    {"setter_rewrites_enough_to_rebuild_the_text",
     "[Ttestfrm]\nprobe.Caption='a'\nbegodolbl.Caption='b'\nprobe.Caption='c'\n",
     [](TbsINIFile& file, Ttestfrm& form) {
         // Runs on each caption write and replaces the label's text three times with 3000
         // characters, so the store's text grows far beyond its first size. The label's line comes
         // later in the walk and must get the last version, 3000 times the letter c.
         form.probe->AfterCaptionWrite = [&file](const QString&) {
             for (int i = 0; i < 3; ++i)
                 file.WriteString(u"Ttestfrm"_s, u"begodolbl.Caption"_s,
                                  u"'"_s + QString(3000, QChar(u'a' + i)) + u"'"_s);
         };
     }},
    {"setter_deletes_a_later_key",
     "[Ttestfrm]\nprobe.Caption='a'\nbegodolbl.Caption='b'\nprobe.Caption='c'\n",
     [](TbsINIFile& file, Ttestfrm& form) {
         // The deleted key was already listed when the walk began, so its turn still comes
         // although the store no longer has a line for it.
         form.probe->AfterCaptionWrite = [&file](const QString&) {
             file.DeleteKey(u"Ttestfrm"_s, u"begodolbl.Caption"_s);
         };
     }},
    {"setter_erases_the_section",
     "[Ttestfrm]\nprobe.Caption='a'\nbegodolbl.Caption='b'\nprobe.Caption='c'\n",
     [](TbsINIFile& file, Ttestfrm& form) {
         // Removes the section being walked, so the remaining keys, including the repeated
         // probe.Caption, have nothing left to look up.
         form.probe->AfterCaptionWrite = [&file](const QString&) {
             file.EraseSection(u"Ttestfrm"_s);
         };
     }},
};

INSTANTIATE_TEST_SUITE_P(Sections, TranslateComponentAsKeyByKey,
                         testing::ValuesIn(kWalkVersusKeyByKeyCases), RowName());

// The search goes by parent, not by owner: grp owns one label called dup and is the parent of
// another, and the child is the one returned. Letter case is ignored, and a null parent gives
// null.
TEST(FindChildControlTest, FindsByNameInChildOrder) {
    Ttestfrm form;
    EXPECT_EQ(FindChildControl(nullptr, u"x"_s), nullptr);
    EXPECT_EQ(FindChildControl(form.grp, u"DUP"_s), form.childDup);
    EXPECT_EQ(FindChildControl(form.grp, u"begodo"_s), nullptr); // the form's child, not grp's
    // The form owns this label but grp becomes its parent. Declared after the form, it is
    // destroyed before it.
    TLabel unnamed(&form);
    unnamed.SetParent(form.grp);
    // An empty name is compared like any other and finds a child that has no name, so a caller
    // that wants no match for it has to test for it first.
    EXPECT_EQ(FindChildControl(form.grp, QString()), &unnamed);
}

} // namespace
