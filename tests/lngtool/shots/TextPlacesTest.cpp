// Finding a text of the program in a window built of Qt's own widgets, as the pictures of
// "kdlc-lng shots" find the log window's and the boxes' texts.

#include "lngtool/shots/TextPlaces.h"
#include "lngtool/shots/ShotPicture.h"

#include "support/QtPrinters.h"
#include "support/TableRows.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using TableRows::PrintTo;

// One case: the text as the program holds it, with its %s and %d, what a widget displays, and
// whether the second may come from the first.
struct MatchRow {
    const char* name;
    QString pattern;
    QString shown;
    bool shows;
};

class ProgramText : public testing::TestWithParam<MatchRow> {};

TEST_P(ProgramText, MatchesWhatTheProgramFillsIn) {
    // The function takes the displayed text first and the pattern second, the reverse of the row's
    // order. Both are strings, so a swap would still compile.
    const MatchRow& row = GetParam();
    EXPECT_EQ(ShowsProgramText(row.shown, row.pattern), row.shows);
}

// "Added from %s: %d." against "Added from /a: b.csv: 2." is the case for trying again: the first
// ": " lies inside the path and is followed by "b.csv", not a number, so the match has to end %s
// at the later one. In "ab%sba" against "aba", "ab" uses up the only b, which leaves "a" for "ba".
// A pattern without fixed text must match nothing, or "%s" would be found in any widget.
INSTANTIATE_TEST_SUITE_P(
    ShowsProgramText, ProgramText,
    testing::ValuesIn(std::vector<MatchRow>{
        {"Plain", "Total", "Total", true},
        {"PlainIsWhole", "Total", "Total price", false},
        {"FilledIn", "Fuel log: %s", "Fuel log: My car", true},
        {"FilledWithNothing", "Fuel log: %s", "Fuel log: ", true},
        {"TextAroundMissing", "Fuel log: %s", "Fuel log:", false},
        {"TwoInOrder", "Added from %s: %d.", "Added from /a: b.csv: 2.", true},
        {"SecondPieceMissing", "Added from %s: %d.", "Added from /a.csv 2.", false},
        {"PiecesOverlapNot", "ab%sba", "aba", false},
        {"NumberAtTheEnd", "average of %d", "average of 3", true},
        {"NumberIsDigits", "average of %d", "average of three", false},
        {"NegativeNumber", "Line %d", "Line -2", true},
        {"NumberFirst", "%d: %s", "3: begin_odometer", true},
        {"NumberFirstNotAnySentence", "%d: %s", "Added from /a.csv: 2.", false},
        {"TextTriedWhereverTheNextPieceIs", "%s: %d.", "a: b: 12.", true},
        {"NothingOfItsOwn", "%s", "anything", false},
        {"Empty", "", "", false},
        {"PercentAlone", "100 %", "100 %", true},
    }),
    RowName());

// A window with a title, a narrow button, a label of two lines, a table with a narrow column
// and a chart-like graphics view with a text cut off.
class LogLikeWindow : public testing::Test {
protected:
    void SetUp() override {
        window.setWindowTitle("Fuel log: My car");
        auto* layout = new QVBoxLayout(&window);
        button = new QPushButton("&Delete the selected fill-ups", &window);
        // Too narrow for the caption, so the button is the case of a text cut by its widget.
        button->setFixedWidth(40);
        label = new QLabel("Nothing was added from a.csv:\nLine 3: no date.", &window);
        model.setHorizontalHeaderLabels({"Date", "Fuel\nper 100"});
        model.appendRow({new QStandardItem("2026-09-02"), new QStandardItem("yes")});
        table = new QTableView(&window);
        table->setModel(&model);
        // The sections exist only once the model is set, so the resize has to follow setModel.
        table->horizontalHeader()->resizeSection(1, 20);
        auto* scene = new QGraphicsScene(&window);
        // The text itself ends in dots, so it counts as cut although its item is not narrowed.
        chartText = scene->addText("Cost per dist...");
        view = new QGraphicsView(scene, &window);
        for (QWidget* widget : {static_cast<QWidget*>(button), static_cast<QWidget*>(label),
                                static_cast<QWidget*>(table), static_cast<QWidget*>(view)})
            layout->addWidget(widget);
        window.resize(400, 500);
        // Showing the window activates the layout; before that the widgets lack the geometry the
        // places are computed from.
        window.show();
    }

    QWidget window;
    QStandardItemModel model;
    // These pointers own nothing: the window deletes its child widgets and the scene, and the
    // scene deletes its text item.
    QPushButton* button = nullptr;
    QLabel* label = nullptr;
    QTableView* table = nullptr;
    QGraphicsView* view = nullptr;
    QGraphicsTextItem* chartText = nullptr;
};

TEST_F(LogLikeWindow, FindsEachTextWhereItShowsAndWhetherItIsCut) {
    const QHeaderView& header = *table->horizontalHeader();
    // A header section's rectangle in viewport coordinates, which take scrolling into account,
    // moved into the picture's.
    const auto section = [&](int column) {
        return PicturePlace(window, *header.viewport(),
                            {header.sectionViewportPosition(column), 0, header.sectionSize(column),
                             header.viewport()->height()});
    };
    const QRect chart =
        PicturePlace(window, *view->viewport(),
                     view->mapFromScene(chartText->sceneBoundingRect()).boundingRect());
    // The label is found by its second line alone, yet its place is the whole label. "yes" stands
    // in the narrowed column but is expected uncut, unlike the heading above it.
    const struct {
        QString pattern;
        QRect place;
        bool clipped;
    } rows[] = {
        {"Fuel log: %s", TitleBarPlace(window), false},
        {"&Delete the selected fill-ups", PicturePlace(window, *button, button->rect()), true},
        {"Line %d: %s.", PicturePlace(window, *label, label->rect()), false},
        {"Date", section(0), false},
        {"Fuel\nper 100", section(1), true},
        {"yes", PicturePlace(window, *table->viewport(), table->visualRect(model.index(0, 1))),
         false},
        {"Cost per distance unit", chart, true},
    };
    for (const auto& row : rows) {
        const std::optional<TTextPlace> found = FindTextPlace(window, row.pattern);
        // Stops the test here, since the lines below dereference the result.
        ASSERT_TRUE(found.has_value()) << row.pattern.toStdString();
        EXPECT_EQ(found->Place, row.place) << row.pattern.toStdString();
        EXPECT_EQ(found->Clipped, row.clipped) << row.pattern.toStdString();
    }
    // 400 is the width SetUp gives the window.
    EXPECT_EQ(TitleBarPlace(window), QRect(0, 0, 400, kTitleBarHeight));
    EXPECT_EQ(FindTextPlace(window, "Delete"), std::nullopt) << "a whole text only";
    // The loop above found "Date" in this header, so only the skip list can make the result empty.
    EXPECT_EQ(FindTextPlace(window, "Date", {table->horizontalHeader()}), std::nullopt)
        << "a widget skipped";
}

} // namespace
