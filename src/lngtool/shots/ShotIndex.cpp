/*
 * Builds the whole HTML page as one string: head and style, heading with navigation, a section for
 * each shot, then the script. A section lays positioned links over its picture and lists the same
 * texts in a table; both take their ids from PlaceId and RowId, which is what makes the links
 * between box and row meet. Names, keys and texts pass through HtmlEscaped before they enter the
 * markup, or through IdPart where they form an id.
 */
#include "lngtool/shots/ShotIndex.h"

#include "lngtool/shots/ShotSet.h"

#include <QFileInfo>

namespace {

// The .shot block is the frame the .place boxes are positioned in, so left and top count from the
// picture's corner. With border-box sizing the thicker border on hover grows inwards and the box
// keeps its size. The pre-wrap rule keeps the line breaks of texts with several lines.
const char* const kStyle = R"(<style>
body { font-family: sans-serif; margin: 1.5em; color: #222; }
nav li { display: inline-block; margin-right: 1.2em; }
.shot { position: relative; display: inline-block; line-height: 0; border: 1px solid #999; }
.shot img { display: block; }
.place { position: absolute; box-sizing: border-box; border: 1px dashed rgba(30, 90, 200, 0.6); }
.place.clipped { border: 2px solid red; }
.place:hover, .place:target { border: 2px solid #e08000; background: rgba(255, 170, 0, 0.3); }
table { border-collapse: collapse; margin: 0.8em 0 2.5em; }
th, td { border: 1px solid #bbb; padding: 0.25em 0.5em; text-align: left; vertical-align: top; }
td { white-space: pre-wrap; }
tr:target { background: #ffeaa0; }
.untranslated { color: #777; font-style: italic; }
tr.clipped td:last-child { color: #c00; font-weight: bold; }
#status { color: #c00; font-weight: bold; }
#status:empty { display: none; }
</style>
)";

// Says on the page which pictures did not load, and records for a browser test how many did.
const char* const kPictureCheck = R"(<script>
window.addEventListener('load', function () {
  var pictures = Array.prototype.slice.call(document.images);
  var missing = pictures.filter(function (p) { return !(p.complete && p.naturalWidth > 0); });
  var status = document.getElementById('status');
  status.setAttribute('data-pictures', String(pictures.length));
  status.setAttribute('data-shown', String(pictures.length - missing.length));
  if (missing.length > 0)
    status.textContent = 'These pictures could not be loaded: ' +
      missing.map(function (p) { return p.getAttribute('src'); }).join(', ');
});
</script>
)";

// Keeps ASCII letters and digits, dot, hyphen and underscore; each other UTF-16 unit becomes one
// underscore, so "grp.a b" gives "grp.a_b". Ids and the links to them must both go through here,
// or they no longer match.
QString IdPart(const QString& text) {
    QString id;
    for (const QChar c : text) {
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                           (c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'_';
        id += plain ? c : u'_';
    }
    return id;
}

QString Heading(const TShotSet& set, const QString& fileName) {
    const QString name = HtmlEscaped(QFileInfo(fileName).fileName());
    QString out = QStringLiteral("<h1>%1 in the windows of KDL-Calculator</h1>\n").arg(name);
    out += QStringLiteral(
               "<p>Every window and box of the program in the language of <code>%1</code>, as "
               "<code>kdlc-lng shots</code> drew them. Under each picture are the texts of the "
               "language file it shows; a key leads to its place in the picture, outlined in red "
               "where the window cuts the text off. Texts are measured with the fonts of the "
               "machine that drew the pictures, so leave a few pixels to spare.</p>\n")
               .arg(name);
    // The status paragraph must be written with nothing inside, not even a space: the style hides
    // it only while it is empty, and the script finds it by this id.
    out += QStringLiteral("<p id=\"status\"></p>\n<nav><ul>\n");
    for (const TShot& shot : set.Shots)
        out += QStringLiteral("<li><a href=\"#shot-%1\">%2</a></li>\n")
                   .arg(IdPart(shot.Name), HtmlEscaped(shot.Title));
    out += QStringLiteral("</ul></nav>\n");
    // Scenes that gave no picture are named here, so a reader does not take the page for complete;
    // with none missed the list is left out.
    if (!set.Missed.isEmpty()) {
        out += QStringLiteral("<p>Not pictured:</p>\n<ul>\n");
        for (const QString& missed : set.Missed)
            out += QStringLiteral("<li>") + HtmlEscaped(missed) + QStringLiteral("</li>\n");
        out += QStringLiteral("</ul>\n");
    }
    return out;
}

// Picture pixels become CSS pixels one to one, which holds because Section gives the image the
// picture's own width and height. A place 32,64 of 121x21 becomes left 32px, top 64px, width
// 121px, height 21px.
QString Boxes(const TShot& shot) {
    QString out;
    for (const TShotText& text : shot.Texts) {
        out += QStringLiteral("<a class=\"place%1\" id=\"%2\" href=\"#%3\" title=\"%4\" "
                              "style=\"left: %5px; top: %6px; width: %7px; height: %8px\"></a>\n")
                   .arg(text.Clipped ? QStringLiteral(" clipped") : QString(),
                        PlaceId(shot, text.Key), RowId(shot, text.Key), HtmlEscaped(text.Key))
                   .arg(text.Place.x())
                   .arg(text.Place.y())
                   .arg(text.Place.width())
                   .arg(text.Place.height());
    }
    return out;
}

QString Row(const TShot& shot, const TShotText& text) {
    // An empty translation means the window shows English. The span for it is markup and goes in
    // as it is, while a real translation has to be escaped, so the choice is made before the row
    // is put together.
    const QString translation =
        text.Translation.isEmpty()
            ? QStringLiteral("<span class=\"untranslated\">not translated: shows the "
                             "English</span>")
            : HtmlEscaped(text.Translation);
    // One arg call fills all seven markers in a single pass, so a translation that itself contains
    // "%1" is left as it is.
    return QStringLiteral("<tr id=\"%1\"%2><td><a href=\"#%3\"><code>%4</code></a></td>"
                          "<td>%5</td><td>%6</td><td>%7</td></tr>\n")
        .arg(RowId(shot, text.Key), text.Clipped ? QStringLiteral(" class=\"clipped\"") : QString(),
             PlaceId(shot, text.Key), HtmlEscaped(text.Key), HtmlEscaped(text.English), translation,
             text.Clipped ? QStringLiteral("clipped") : QStringLiteral("fits"));
}

QString Table(const TShot& shot) {
    // Without texts a sentence takes the place of a table that would hold nothing but its header.
    if (shot.Texts.empty())
        return QStringLiteral("<p>No text of a language file shows here: the program writes "
                              "these in English whatever the language.</p>\n");
    QString out = QStringLiteral("<table>\n<thead><tr><th>Key</th><th>English</th>"
                                 "<th>Translation</th><th>Clipped</th></tr></thead>\n<tbody>\n");
    for (const TShotText& text : shot.Texts)
        out += Row(shot, text);
    return out + QStringLiteral("</tbody>\n</table>\n");
}

// The section's id is the target of the link Heading writes for the same shot, so both must build
// it from IdPart of the name.
QString Section(const TShot& shot) {
    QString out = QStringLiteral("<section id=\"shot-%1\">\n<h2>%2</h2>\n")
                      .arg(IdPart(shot.Name), HtmlEscaped(shot.Title));
    // The size is given in the tag so that the boxes already fit before the picture has loaded.
    // The source is relative, so the page and its pictures must lie in the same folder.
    out += QStringLiteral("<div class=\"shot\"><img src=\"%1.png\" width=\"%2\" height=\"%3\" "
                          "alt=\"%4\">\n")
               .arg(HtmlEscaped(shot.Name))
               .arg(shot.Picture.width())
               .arg(shot.Picture.height())
               .arg(HtmlEscaped(shot.Title));
    out += Boxes(shot) + QStringLiteral("</div>\n");
    return out + Table(shot) + QStringLiteral("</section>\n");
}

} // namespace

// The shot's name is part of the id because one key can show in several pictures on the page, and
// an id may occur only once. The prefix keeps the box apart from the row of the same text.
QString PlaceId(const TShot& shot, const QString& key) {
    return QStringLiteral("place-") + IdPart(shot.Name) + u'-' + IdPart(key);
}

QString RowId(const TShot& shot, const QString& key) {
    return QStringLiteral("text-") + IdPart(shot.Name) + u'-' + IdPart(key);
}

// The single quote is replaced last, since the other way round the "&" of its reference would be
// escaped again. "it's" becomes "it&#39;s".
QString HtmlEscaped(const QString& text) {
    return text.toHtmlEscaped().replace(u'\'', QStringLiteral("&#39;"));
}

// The head declares UTF-8, so whoever saves the returned string must encode it that way.
QString WriteShotIndex(const TShotSet& set, const QString& fileName) {
    QString out = QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n"
                                 "<meta charset=\"utf-8\">\n<title>%1 in the windows of "
                                 "KDL-Calculator</title>\n")
                      .arg(HtmlEscaped(QFileInfo(fileName).fileName()));
    out += QString::fromUtf8(kStyle) + QStringLiteral("</head>\n<body>\n");
    out += Heading(set, fileName);
    for (const TShot& shot : set.Shots)
        out += Section(shot);
    // The script waits for the window's load event, by which time each image has either loaded or
    // failed.
    return out + QString::fromUtf8(kPictureCheck) + QStringLiteral("</body>\n</html>\n");
}
