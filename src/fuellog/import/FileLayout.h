#pragma once

#include "fuellog/LogCsv.h"
#include "fuellog/import/ImportField.h"
#include "fuellog/import/ImportKind.h"
#include "fuellog/import/ImportText.h"
#include "fuellog/import/ImportUnits.h"

#include <QChar>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

// How a file to import is laid out: its separator, and its sections. A file of one table is
// one section; a backup or an export of several tables holds a line "## Name" before each
// table, followed by its header and its rows.

enum class TSectionRole {
    FillUps, // rows to import
    Vehicle, // the vehicle the fill-up sections after it belong to
    Other,   // rows of another kind (costs, services): counted, not read
};

struct TImportSection {
    QString Name; // after "##"; empty for a file without sections
    TSectionRole Role = TSectionRole::FillUps;
    TImportKind Kind = TImportKind::Other;
    QString Language; // of the column names, for the kinds that write them in the user's
    int HeaderLine = 0;
    QStringList Header; // as written
    // The column each field is read from, -1 for none.
    std::array<int, kImportFieldCount> Columns;
    TImportUnits Units;
    QString Vehicle; // named by the vehicle section before this one; empty when none did
    // Where the rows start, as a position in the text and its line, and where they end.
    qsizetype RowsAt = 0;
    int RowsLine = 0;
    qsizetype RowsEnd = 0;
    int Rows = 0;

    int ColumnOf(TImportField field) const { return Columns[std::size_t(field)]; }
};

struct TFileLayout {
    QChar Separator = u',';
    QList<TImportSection> Sections;
    std::optional<TCsvProblem> Refusal; // the file cannot be imported
};

// The separator of the first line that is not a section marker: whichever of comma,
// semicolon and tab it holds most of outside quotes; a comma when it holds none.
QChar DetectSeparator(QStringView text);

// DetectSeparator of a text looked at a piece at a time.
class TSeparatorFinder {
public:
    // Looks at the next piece; true once the separator is found.
    bool Look(QStringView piece);
    QChar Separator() const;

private:
    int m_counts[3] = {0, 0, 0}; // comma, semicolon, tab
    bool m_quoted = false;
    bool m_lineKnown = false; // whether the line's first character that tells has been seen
    bool m_marker = false;
};

// Reads the layout of `text`. `overrides` names the column (an index into the header, or
// -1 for none) of fields the caller chose itself, in every fill-up section.
TFileLayout ReadFileLayout(QStringView text, const QMap<TImportField, int>& overrides);
// The same of a source, read from its start (and raising TImportFileFault as it says).
TFileLayout ReadFileLayout(const TImportSource& source, const QMap<TImportField, int>& overrides);
