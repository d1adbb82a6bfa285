// The log window's columns in each shipped language and at a large font: every header and
// every figure fits its column, the note keeps its least width, and a screen wide enough for
// the columns opens the window without a sideways scroll bar.

#include "calculator/logwindowhost/LogWindowTexts.h"
#include "common/DecimalSeparator.h"
#include "fuellog/TFuelLog.h"
#include "localisation/bsStrUtils.h"
#include "logwindow/LogTableModel.h"
#include "logwindow/LogWindow.h"

#include "support/TableRows.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

using TableRows::PrintTo;

// A screen on which every column fits at any font these tests use.
const QSize kWideScreen(3840, 2160);
// The screen most users have at least.
const QSize kTypicalScreen(1280, 1024);

// The logtexts entries of a shipped language file written into `texts`.
void ReadLogTexts(const QString& language, TLogWindowTexts& texts) {
    QFile file(QStringLiteral(KDL_SOURCE_DIR "/language/%1.lng").arg(language));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << language.toStdString();
    const QString prefix = QStringLiteral("logtexts.");
    int read = 0;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (!line.startsWith(prefix))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        const QByteArray name = line.mid(prefix.size(), equals - prefix.size()).toLatin1();
        ASSERT_TRUE(texts.setProperty(name, DecodeQuotedLiteral(line.mid(equals + 1))))
            << name.toStdString();
        ++read;
    }
    EXPECT_GT(read, 20) << language.toStdString();
}

TLogNumber Number(const char* text) {
    return {QString::fromLatin1(text), QString::fromLatin1(text).toDouble()};
}

// Fill-ups with figures as wide as a log commonly holds, both marks set.
QList<TFillUp> WideFillUps() {
    TFillUp f;
    f.Vehicle = QStringLiteral("car");
    f.Date = QDate(2026, 12, 16);
    f.BeginOdometer = Number("1222222.2");
    f.EndOdometer = Number("1234567.8");
    f.Fuel = Number("123.45");
    f.PricePerUnit = Number("123.456");
    f.Total = Number("12345.67");
    f.Partial = true;
    TFillUp g = f;
    g.Date = QDate(2026, 12, 24);
    g.BeginOdometer = Number("1234567.8");
    g.EndOdometer = Number("1238888.8");
    g.Partial = false;
    g.Missed = true;
    return {f, g};
}

// The room the widest cell of `column` needs, as the table's delegate measures it, with the
// grid line drawn inside the cell.
int CellsWidth(const QTableView& table, int column) {
    int width = 0;
    for (int row = 0; row < table.model()->rowCount(); ++row)
        width = std::max(width, table.sizeHintForIndex(table.model()->index(row, column)).width());
    return width + (table.showGrid() ? 1 : 0);
}

struct TColumnsCase {
    const char* name;
    const char* Language;
    int PointSize = 0;          // 0: the application's own font
    bool FontWhileOpen = false; // the font is chosen with the window open
    const char* OpenedIn = "";  // the language chosen with the window open, after this one
};

const TColumnsCase kColumnsCases[] = {
    {.name = "English", .Language = "English"},
    {.name = "German", .Language = "German"},
    {.name = "French", .Language = "French"},
    {.name = "English16pt", .Language = "English", .PointSize = 16},
    {.name = "German16pt", .Language = "German", .PointSize = 16},
    {.name = "French16pt", .Language = "French", .PointSize = 16},
    {.name = "German16ptWhileOpen", .Language = "German", .PointSize = 16, .FontWhileOpen = true},
    {.name = "GermanChosenWhileOpen", .Language = "German", .OpenedIn = "English"},
};

class LogColumns : public testing::TestWithParam<TColumnsCase> {
protected:
    void SetUp() override {
        SetDecimalSeparator(u'.');
        m_font = QApplication::font();
        log = std::make_unique<TFuelLog>(folder.FilePath(QStringLiteral("kdlc.sqlite")));
        log->AddAll(WideFillUps());
    }
    void TearDown() override {
        window.reset();
        QApplication::setFont(m_font);
    }

    // The case's language and font, chosen before or after the window opens as it says.
    void Open(const TColumnsCase& row) {
        const bool late = *row.OpenedIn != '\0';
        ReadLogTexts(QString::fromLatin1(late ? row.OpenedIn : row.Language), texts);
        if (row.PointSize != 0 && !row.FontWhileOpen)
            SetPointSize(row.PointSize);
        window = std::make_unique<TLogWindow>(*log, QStringLiteral("car"));
        if (late)
            ReadLogTexts(QString::fromLatin1(row.Language), texts);
        if (row.FontWhileOpen)
            SetPointSize(row.PointSize);
        // A new font reaches the widgets as posted events, which post the window's measuring.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
    }
    static void SetPointSize(int points) {
        QFont font = QApplication::font();
        font.setPointSize(points);
        QApplication::setFont(font);
    }
    // Shown at `size`, laid out as the user would see it.
    void ShowAt(const QSize& size) {
        window->resize(size);
        window->show();
        QCoreApplication::processEvents();
    }

    TTempFolder folder;
    TLogWindowTexts texts{nullptr};
    std::unique_ptr<TFuelLog> log;
    std::unique_ptr<TLogWindow> window;

private:
    QFont m_font;
};

TEST_P(LogColumns, EveryHeaderAndFigureFitsItsColumn) {
    Open(GetParam());
    const QTableView& table = window->Table();
    const QHeaderView& header = *table.horizontalHeader();
    for (int column = 0; column < TLogTableModel::ColumnCount; ++column) {
        SCOPED_TRACE(window->Model().headerData(column, Qt::Horizontal).toString().toStdString());
        EXPECT_LE(header.sectionSizeHint(column), header.sectionSize(column));
        if (column != TLogTableModel::NoteColumn) {
            EXPECT_LE(CellsWidth(table, column), header.sectionSize(column));
        }
    }
    EXPECT_GE(window->NoteMinimumWidth(), 20 * QFontMetrics(table.font()).averageCharWidth());
}

TEST_P(LogColumns, AWideEnoughScreenShowsEveryColumnWithoutScrolling) {
    const TColumnsCase& row = GetParam();
    Open(row);
    const QSize first = window->FirstSize(kWideScreen);
    if (row.PointSize == 0) {
        EXPECT_LE(first.width(), kTypicalScreen.width()) << "the columns need a wider screen";
    }
    ShowAt(first);
    EXPECT_EQ(window->Table().horizontalScrollBar()->maximum(), 0);
    EXPECT_GE(window->Table().horizontalHeader()->sectionSize(TLogTableModel::NoteColumn),
              window->NoteMinimumWidth());
}

INSTANTIATE_TEST_SUITE_P(Languages, LogColumns, testing::ValuesIn(kColumnsCases), RowName());

// On a screen narrower than the columns the window fills the screen and the table scrolls
// sideways, the note keeping its least width rather than being squeezed.
TEST_F(LogColumns, ANarrowScreenScrollsRatherThanSqueezeTheNote) {
    Open({.name = "", .Language = "German", .PointSize = 16});
    const QSize narrow(800, 600);
    const QSize first = window->FirstSize(narrow);
    EXPECT_EQ(first.width(), narrow.width());
    ShowAt(first);
    EXPECT_GT(window->Table().horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(window->Table().horizontalHeader()->sectionSize(TLogTableModel::NoteColumn),
              window->NoteMinimumWidth());

    ShowAt(window->FirstSize(kWideScreen));
    EXPECT_EQ(window->Table().horizontalScrollBar()->maximum(), 0) << "the note stretches again";
}

} // namespace
