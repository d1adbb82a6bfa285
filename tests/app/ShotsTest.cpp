// The pictures of "kdlc-lng shots" of the program itself: its scenes, where they show the
// texts of a language file, what they outline as clipped, and the PO export's note on where a
// text is, which must agree with the pictures.

#include "app/ProgramShots.h"
#include "lngtool/LanguageFileText.h"
#include "lngtool/shots/PictureNotes.h"
#include "lngtool/shots/ShotPicture.h"
#include "lngtool/shots/ShotSet.h"
#include "localisation/TbsCorePolyglot.h"

#include "support/QtPrinters.h"
#include "support/TempFolder.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The test compares the whole list, so the order of the scenes counts as well as their names.
const QStringList kScenes = {"calculator",    "how-to-calculate", "settings",
                             "log",           "vehicle-units",    "log-window",
                             "fill-up-entry", "statistics",       "import-preview",
                             "import-result", "log-in-use",       "settings-not-saved",
                             "error-box"};

// One caption is too long for its button and one fits, so both outcomes of the clipping test
// occur. The %s must come through unfilled.
const QByteArray kTranslation = "[Tmainfrm]\r\n"
                                "Caption='Essai'\r\n"
                                "calcbtn.Caption='A caption far too long for the button'\r\n"
                                "closebtn.Caption='Fermer'\r\n"
                                "logtexts.LogInUse='Le journal %s est pris.'\r\n"
                                "logtexts.Date='Jour'\r\n";

// The tool's setting: a localisation core in an empty folder, so the forms start with their
// built-in texts, and the program's stage.
class ProgramShots : public testing::Test {
protected:
    // The core is made before the stage, so it is there when the scenes create their forms.
    void SetUp() override {
        ASSERT_TRUE(m_folder.IsValid());
        m_core = std::make_unique<TbsCorePolyglot>(m_folder.MakeFolder("current"));
        stage = ProgramShotStage();
    }

    TTempFolder m_folder;
    std::unique_ptr<TbsCorePolyglot> m_core;
    TShotStage stage;
};

// The result points into `set`, which must outlive it; null when no shot has that name.
const TShot* ShotNamed(const TShotSet& set, const QString& name) {
    for (const TShot& shot : set.Shots) {
        if (shot.Name == name)
            return &shot;
    }
    return nullptr;
}

// Null means the shot does not show the text, which the tests also use as an expected result, as
// for a text on another page.
const TShotText* TextOf(const TShot& shot, const QString& key) {
    for (const TShotText& text : shot.Texts) {
        if (text.Key == key)
            return &text;
    }
    return nullptr;
}

// The outline is drawn just inside the place.
bool OutlinedInRed(const QImage& picture, const QRect& place) {
    // One pixel halfway down the left edge stands for the whole outline: for a place at (20, 100)
    // of 161 by 41 it is (20, 120). The colour must match exactly, so a blended edge would not
    // pass.
    return picture.pixelColor(place.left(), place.center().y()) == QColor(Qt::red);
}

TEST_F(ProgramShots, EveryScenePicturesTheTextsOfTheFileWhereTheyShow) {
    const QString path = m_folder.Write("Essai.lng", kTranslation);
    const TLanguageFileText file = TLanguageFileText::Read(path);
    const TShotSet set = TakeShots(stage, &file);
    // Comparing with an empty list, instead of asking for its size, makes a failure print the
    // scenes that were missed.
    EXPECT_EQ(set.Missed, QStringList());
    EXPECT_EQ(set.Section, "Tmainfrm");
    EXPECT_EQ(set.Language, "Essai");
    QStringList names;
    for (const TShot& shot : set.Shots) {
        names += shot.Name;
        // A picture no higher than the title bar would show nothing of the form below it.
        EXPECT_GT(shot.Picture.height(), kTitleBarHeight) << shot.Name.toStdString();
    }
    EXPECT_EQ(names, kScenes);

    const TShot& calculator = *ShotNamed(set, "calculator");
    const TShotText* caption = TextOf(calculator, "Caption");
    ASSERT_NE(caption, nullptr);
    // The form's own caption is placed over the full width of the title bar, not just around its
    // letters.
    EXPECT_EQ(caption->Place, QRect(0, 0, calculator.Picture.width(), kTitleBarHeight));
    EXPECT_EQ(caption->Translation, "Essai");
    const TShotText* calculate = TextOf(calculator, "calcbtn.Caption");
    const TShotText* close = TextOf(calculator, "closebtn.Caption");
    ASSERT_NE(calculate, nullptr);
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(calculate->Clipped);
    // The flag and the drawn pixel are checked together, here and for the button that fits, so the
    // data and the picture cannot drift apart unnoticed.
    EXPECT_TRUE(OutlinedInRed(calculator.Picture, calculate->Place));
    EXPECT_FALSE(close->Clipped);
    EXPECT_FALSE(OutlinedInRed(calculator.Picture, close->Place));
    EXPECT_EQ(close->English, "Close");
    EXPECT_EQ(close->Place.size(), QSize(161, 41)) << "the button's designed size";
    EXPECT_EQ(TextOf(calculator, "howinfo.Lines.Strings"), nullptr) << "on another page";

    const TShotText* inUse = TextOf(*ShotNamed(set, "log-in-use"), "logtexts.LogInUse");
    ASSERT_NE(inUse, nullptr);
    // The text is expected as the file holds it, with its %s, although the window shows a name in
    // that place.
    EXPECT_EQ(inUse->Translation, "Le journal %s est pris.");
    EXPECT_NE(TextOf(*ShotNamed(set, "log-window"), "logtexts.Date"), nullptr);
    EXPECT_TRUE(ShotNamed(set, "error-box")->Texts.empty()) << "its texts are the program's own";
}

TEST_F(ProgramShots, ThePoExportNamesThePlaceTheBuiltInPicturesShow) {
    // Without a language file the forms keep their built-in texts, so each place is the one the
    // export should name, and Translation stays empty.
    const TShotSet set = TakeShots(stage, nullptr);
    const TShotText* calculate = TextOf(*ShotNamed(set, "calculator"), "calcbtn.Caption");
    ASSERT_NE(calculate, nullptr);
    EXPECT_EQ(calculate->Translation, "");
    const QString note = FormatPictureNote("calculator.png", calculate->Place);

    // The tool runs as a process of its own, so its notes are worked out apart from the pictures
    // taken here; the two must agree on the button's place.
    QProcess tool;
    tool.start(QStringLiteral(KDL_LANGUAGE_TOOL), {"export", "--template"});
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    const QString po = QString::fromUtf8(tool.readAllStandardOutput());
    // Captures the unbroken run of "#." lines directly above the button's "#:" line. A dot does
    // not match a line break, so each repetition takes one line and notes of other entries stay
    // out.
    const QRegularExpression unit("((?:#\\..*\\n)+)#: Tmainfrm\\|calcbtn\\.Caption\\n");
    const QRegularExpressionMatch match = unit.match(po);
    ASSERT_TRUE(match.hasMatch());
    // The "#. " before and the line break after make the note match a whole line, so a place whose
    // last number merely begins with the same digits does not pass.
    EXPECT_TRUE(match.captured(1).contains("#. " + note + "\n")) << match.captured(1).toStdString();
    EXPECT_TRUE(po.contains("#. picture: log-window.png ")) << "the log window's texts too";
}

} // namespace
