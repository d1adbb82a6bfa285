// The page of "kdlc-lng shots" as text: what a browser makes of it is checked by
// tests/app/check-shots-page.sh.

#include "lngtool/shots/ShotIndex.h"
#include "lngtool/shots/PictureNotes.h"
#include "lngtool/shots/ShotSet.h"

#include "support/QtPrinters.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// One picture with two texts that differ on purpose: the first is translated, holds all five
// characters that HTML escapes and is flagged as clipped; the second has an empty translation and
// no flag.
TShotSet OneShot() {
    TShot shot{
        "log-in-use", "Question: the log is in use", QImage(200, 100, QImage::Format_RGB32), {}};
    shot.Texts.push_back({"logtexts.LogInUse", "The fuel log %s is in use.",
                          "Le <journal> %s & \"l'autre\".", QRect(40, 30, 120, 20), true});
    shot.Texts.push_back({"Caption", "Kordalu", "", QRect(0, 0, 200, 24), false});
    // The last list holds a note on a picture that could not be made; the page has to show it as
    // well.
    return {"Tmainfrm", "French", {shot}, {"log-window: the module is missing"}};
}

TEST(ShotIndex, EachKeyLinksToItsBoxAndBackWithEveryTextEscaped) {
    const TShotSet set = OneShot();
    const QString page = WriteShotIndex(set, "/tmp/French.lng");
    const TShot& shot = set.Shots[0];
    for (const TShotText& text : shot.Texts) {
        // Both ids come from the same shot and key, so the box on the picture and the table row
        // can link to each other; a mismatch on either side breaks a link.
        const QString place = PlaceId(shot, text.Key);
        const QString row = RowId(shot, text.Key);
        EXPECT_TRUE(page.contains("id=\"" + place + "\" href=\"#" + row + "\""))
            << place.toStdString();
        EXPECT_TRUE(page.contains("<tr id=\"" + row + "\"")) << row.toStdString();
        EXPECT_TRUE(page.contains("<a href=\"#" + place + "\">")) << place.toStdString();
    }
    // QRect(40, 30, 120, 20) in pixels of the picture, written as left, top, width and height.
    EXPECT_TRUE(page.contains("left: 40px; top: 30px; width: 120px; height: 20px"));
    EXPECT_TRUE(page.contains("class=\"place clipped\""));
    EXPECT_TRUE(page.contains("Le &lt;journal&gt; %s &amp; &quot;l&#39;autre&quot;."));
    EXPECT_TRUE(page.contains("not translated: shows the English"));
    EXPECT_TRUE(page.contains("<img src=\"log-in-use.png\" width=\"200\" height=\"100\""));
    EXPECT_TRUE(page.contains("log-window: the module is missing"));
    // The space and the "<" each become an underscore, which keeps the id usable inside an
    // attribute and a link.
    EXPECT_EQ(PlaceId(shot, "a b<c"), "place-log-in-use-a_b_c");
}

TEST(PictureNote, NamesThePictureAndThePlaceInIt) {
    EXPECT_EQ(FormatPictureNote("calculator.png", QRect(10, 65, 158, 13)),
              "picture: calculator.png 10,65 158x13");
    // Without a stage, as in tests and tools that have no windows to picture.
    EXPECT_EQ(PictureNote("Tmainfrm|calcbtn.Caption"), "");
}

} // namespace
