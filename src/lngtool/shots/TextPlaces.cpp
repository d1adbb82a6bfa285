/*
 * Searches the widgets of a window for a text of the program and answers with its rectangle in the
 * picture. FindTextPlace tries the title, then hands each visible widget to InWidget, which picks
 * a search by the widget's class; the searches through headers, cells and graphics items stop at
 * the first match that has a place. Comparing goes through ShowsProgramText, which splits the
 * pattern with ParsePattern and lets MatchesFrom try the pieces; graphics texts that fail it get a
 * second chance as cut-off ones in CutOffFrom. Nothing is kept between calls.
 */
#include "lngtool/shots/TextPlaces.h"

#include "lngtool/shots/ShotPicture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

#include <algorithm>

namespace {

// Only the cells of so many rows are looked at: a table in view shows fewer.
constexpr int kRowsLookedAt = 200;
// What Qt Charts puts where it cuts a text off.
const QString kChartEllipsis = QStringLiteral("...");

// A pattern as the texts between its placeholders, and the placeholders' kinds: Kinds[i],
// "s" or "d", stands between Pieces[i] and Pieces[i + 1].
struct TPattern {
    // Starts with one empty piece, so there is one more piece than there are kinds, and last() has
    // something to append to. "Fuel log: %s" becomes the pieces "Fuel log: " and "" with the kinds
    // "s".
    QStringList Pieces{QString()};
    QString Kinds;
};

TPattern ParsePattern(const QString& text) {
    TPattern pattern;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Only "%s" and "%d" split the text; a "%" at the very end stays a character of its piece,
        // so "100%" is a single piece.
        if (text[i] == u'%' && i + 1 < text.size() &&
            (text[i + 1] == u's' || text[i + 1] == u'd')) {
            pattern.Kinds += text[++i];
            pattern.Pieces += QString();
        } else {
            pattern.Pieces.last() += text[i];
        }
    }
    return pattern;
}

// True when `shown` is piece `piece` of the pattern and all that follows it: "%d" takes a
// whole number, "%s" any text, tried where the next piece occurs.
bool MatchesFrom(QStringView shown, const TPattern& pattern, qsizetype piece) {
    if (!shown.startsWith(pattern.Pieces[piece]))
        return false;
    shown = shown.sliced(pattern.Pieces[piece].size());
    // After the last piece nothing may be left over, otherwise a pattern would match any text that
    // merely starts like it.
    if (piece + 1 == pattern.Pieces.size())
        return shown.isEmpty();
    if (pattern.Kinds[piece] == u'd') {
        // A minus sign alone is no number: `end` moves past at least one digit before the rest is
        // tried. Each count of digits gets its turn, shortest first, because the next piece may
        // begin with a digit itself: "%d0" matches "100" only once the number has taken "10".
        qsizetype end = shown.startsWith(u'-') ? 1 : 0;
        while (end < shown.size() && shown[end].isDigit()) {
            ++end;
            if (MatchesFrom(shown.sliced(end), pattern, piece + 1))
                return true;
        }
        return false;
    }
    const QString& next = pattern.Pieces[piece + 1];
    // Later occurrences are tried when an earlier one fails: for "%s: %d" and "a: b: 3" the ": "
    // at 1 leaves "b: 3", which is no number, and the one at 4 leaves "3". "%s" may also stand for
    // nothing, as the search begins at 0. An empty next piece is found at every position; the one
    // at size() leaves nothing over and so ends a pattern such as "Fuel log: %s", which is why the
    // bound includes size().
    for (qsizetype at = shown.indexOf(next); at >= 0 && at <= shown.size();
         at = shown.indexOf(next, at + 1)) {
        if (MatchesFrom(shown.sliced(at), pattern, piece + 1))
            return true;
    }
    return false;
}

// A button's text as drawn: "&&" shows one "&", a single "&" underlines the next character.
QString WithoutMnemonics(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skipping the "&" and copying the next character at once, whatever it is, turns "Save &&
        // &Exit" into "Save & Exit". An "&" at the end has nothing to mark and is kept.
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

// An empty rectangle counts as no place, so the loops that call this go on to the next candidate
// instead of answering with something that cannot be seen.
std::optional<TTextPlace> Place(const QWidget& window, const QWidget& widget, const QRect& rect,
                                bool clipped = false) {
    const QRect place = PicturePlace(window, widget, rect);
    if (place.isEmpty())
        return std::nullopt;
    return TTextPlace{place, clipped};
}

// Adds up the width the button needs: the text without its "&" marks, which take no room, the icon
// with a blank's width beside it, the style's margin once and its frame on both sides. Only the
// width is compared.
bool ButtonClips(const QAbstractButton& button) {
    const QFontMetrics metrics(button.font());
    int needed = metrics.horizontalAdvance(WithoutMnemonics(button.text()));
    if (!button.icon().isNull())
        needed += button.iconSize().width() + metrics.horizontalAdvance(u' ');
    const QStyle* style = button.style();
    needed += style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
              2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    return needed > button.width();
}

bool ShownWhole(const QString& text, const QString& pattern) {
    if (ShowsProgramText(text, pattern))
        return true;
    const QStringList lines = text.split(u'\n');
    // A single line was compared as the whole text already. A pattern that holds a line break
    // itself can match only as a whole, since no single line contains one.
    return lines.size() > 1 && std::any_of(lines.cbegin(), lines.cend(), [&](const QString& line) {
               return ShowsProgramText(line, pattern);
           });
}

// A section's size is its width in a horizontal header and its height in a vertical one; the other
// dimension is that of the header itself. The lines are measured as a block: two lines of 16
// pixels with a margin of 4 need 2 * 16 + 2 * 4 = 40 pixels of height.
bool SectionClips(const QHeaderView& header, int logical, const QString& text) {
    const QFontMetrics metrics(header.font());
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    const QStringList lines = text.split(u'\n');
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int high = static_cast<int>(lines.size()) * metrics.height();
    if (header.orientation() == Qt::Horizontal)
        return widest + 2 * margin > header.sectionSize(logical) ||
               high + 2 * margin > header.height();
    return widest + 2 * margin > header.width() || high + 2 * margin > header.sectionSize(logical);
}

std::optional<TTextPlace> InHeader(const QWidget& window, const QHeaderView& header,
                                   const QString& pattern) {
    if (header.model() == nullptr)
        return std::nullopt;
    for (int visual = 0; visual < header.count(); ++visual) {
        // Sections are walked in the order they are shown in, but the model, the sizes and the
        // positions are asked for by logical index, which differs once sections have been moved.
        const int logical = header.logicalIndex(visual);
        const QString text =
            header.model()->headerData(logical, header.orientation(), Qt::DisplayRole).toString();
        if (header.isSectionHidden(logical) || !ShowsProgramText(text, pattern))
            continue;
        // Counted from the viewport's edge with scrolling taken into account, so the rectangle
        // must go to Place together with the viewport, not the header.
        const int start = header.sectionViewportPosition(logical);
        const int size = header.sectionSize(logical);
        const QRect rect = header.orientation() == Qt::Horizontal
                               ? QRect(start, 0, size, header.viewport()->height())
                               : QRect(0, start, header.viewport()->width(), size);
        if (auto place =
                Place(window, *header.viewport(), rect, SectionClips(header, logical, text)))
            return place;
    }
    return std::nullopt;
}

std::optional<TTextPlace> InCells(const QWidget& window, const QAbstractItemView& view,
                                  const QString& pattern) {
    const QAbstractItemModel* model = view.model();
    if (model == nullptr)
        return std::nullopt;
    const QModelIndex root = view.rootIndex();
    const int rows = std::min(model->rowCount(root), kRowsLookedAt);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < model->columnCount(root); ++column) {
            const QModelIndex index = model->index(row, column, root);
            const QRect rect = view.visualRect(index);
            // visualRect is in viewport coordinates, so cells scrolled out of view fail this test
            // before the model is asked for their text.
            if (!rect.intersects(view.viewport()->rect()) ||
                !ShowsProgramText(index.data(Qt::DisplayRole).toString(), pattern))
                continue;
            if (auto place = Place(window, *view.viewport(), rect))
                return place;
        }
    }
    return std::nullopt;
}

// Items of other classes give an empty text, which InGraphics passes over.
QString ItemText(const QGraphicsItem& item) {
    if (const auto* text = qgraphicsitem_cast<const QGraphicsTextItem*>(&item))
        return text->toPlainText();
    if (const auto* text = qgraphicsitem_cast<const QGraphicsSimpleTextItem*>(&item))
        return text->text();
    return {};
}

// A text the chart cut off ("Cost per dist..."): the start of the pattern's only piece.
bool CutOffFrom(const QString& shown, const QString& pattern) {
    const QStringList pieces = ParsePattern(pattern).Pieces;
    // The ellipsis alone is refused, because the empty start left of it would fit every pattern.
    // Only a cut within the first piece is recognised: once a filled-in value shows before the
    // ellipsis, the start is longer than that piece.
    if (!shown.endsWith(kChartEllipsis) || shown.size() <= kChartEllipsis.size())
        return false;
    return pieces.first().startsWith(shown.chopped(kChartEllipsis.size()));
}

std::optional<TTextPlace> InGraphics(const QWidget& window, const QGraphicsView& view,
                                     const QString& pattern) {
    if (view.scene() == nullptr)
        return std::nullopt;
    for (const QGraphicsItem* item : view.scene()->items(Qt::AscendingOrder)) {
        const QString text = ItemText(*item);
        if (!item->isVisible() || text.isEmpty())
            continue;
        // The whole match goes first, so a text whose own pattern ends in "..." is not taken for a
        // cut-off one.
        const bool whole = ShowsProgramText(text, pattern);
        if (!whole && !CutOffFrom(text, pattern))
            continue;
        // The view may scale or turn the scene, so mapFromScene gives a polygon; its bounding
        // rectangle is what can be marked in the picture.
        const QRect rect = view.mapFromScene(item->sceneBoundingRect()).boundingRect();
        if (auto place = Place(window, *view.viewport(), rect, !whole))
            return place;
    }
    return std::nullopt;
}

std::optional<TTextPlace> InWidget(const QWidget& window, const QWidget& widget,
                                   const QString& pattern) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        // Both sides lose their marks, so a button showing "Save" is found for the pattern "&Save"
        // too.
        if (!ShowsProgramText(WithoutMnemonics(button->text()), WithoutMnemonics(pattern)))
            return std::nullopt;
        return Place(window, widget, widget.rect(), ButtonClips(*button));
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return ShownWhole(label->text(), pattern) ? Place(window, widget, widget.rect())
                                                  : std::nullopt;
    if (const auto* list = qobject_cast<const QComboBox*>(&widget))
        return ShowsProgramText(list->currentText(), pattern) ? Place(window, widget, widget.rect())
                                                              : std::nullopt;
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget))
        return ShowsProgramText(edit->text(), pattern) ? Place(window, widget, widget.rect())
                                                       : std::nullopt;
    // Has to come before the item view test: QHeaderView is itself a QAbstractItemView and would
    // otherwise be searched for cells.
    if (const auto* header = qobject_cast<const QHeaderView*>(&widget))
        return InHeader(window, *header, pattern);
    if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget))
        return InCells(window, *view, pattern);
    if (const auto* view = qobject_cast<const QGraphicsView*>(&widget))
        return InGraphics(window, *view, pattern);
    return std::nullopt;
}

} // namespace

bool ShowsProgramText(const QString& shown, const QString& pattern) {
    const TPattern parsed = ParsePattern(pattern);
    // Patterns such as "%s" or "%s%d", and the empty one, would fit texts that have nothing to do
    // with them.
    if (std::all_of(parsed.Pieces.cbegin(), parsed.Pieces.cend(),
                    [](const QString& piece) { return piece.isEmpty(); }))
        return false;
    return MatchesFrom(shown, parsed, 0);
}

std::optional<TTextPlace> FindTextPlace(const QWidget& window, const QString& pattern,
                                        const QSet<const QWidget*>& skipped) {
    if (ShowsProgramText(window.windowTitle(), pattern))
        return TTextPlace{TitleBarPlace(window), false};
    // findChildren goes down the whole tree, so leaving out a skipped widget does not leave out
    // its children: they come up in their own turn. isVisibleTo asks about visibility within
    // `window`, which holds even while the window itself is not shown.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // A window of its own (the log window beside the main one) is pictured apart.
        if (widget->window() != &window || !widget->isVisibleTo(&window) ||
            skipped.contains(widget))
            continue;
        if (auto place = InWidget(window, *widget, pattern))
            return place;
    }
    return std::nullopt;
}
