/*
 * Finds the separator of a file to import and splits its records into sections, without keeping
 * the rows. TSeparatorFinder settles the separator first, because records cannot be cut without
 * it. TLayoutReader then goes through the records once: a marker opens a section, the next record
 * is its header, and the rest are counted as rows. What a vehicle section names is carried into
 * the sections after it. At the end the layout is refused if no fill-up section has a header or
 * one lacks a needed column.
 */
#include "fuellog/import/FileLayout.h"

#include "fuellog/CsvRecordStream.h"
#include "fuellog/import/HeaderNames.h"
#include "fuellog/import/ImportAliases.h"
#include "fuellog/import/LanguageWords.h"

namespace {

// The name of the section a record starts ("## Log", "##Refuelling"), or none.
std::optional<QString> SectionMarker(const TCsvRecord& record) {
    if (!record.Problem.isEmpty() || !record.Fields[0].trimmed().startsWith(u"##"))
        return std::nullopt;
    // Spreadsheets pad short lines with empty cells, so "## Log,,," is still a marker, while "##
    // Log,5" is an ordinary record.
    for (qsizetype i = 1; i < record.Fields.size(); ++i) {
        if (!record.Fields[i].trimmed().isEmpty())
            return std::nullopt;
    }
    return record.Fields[0].trimmed().sliced(2).trimmed();
}

// The role of the section a marker names.
TSectionRole RoleOf(const QString& name) {
    const QString lower = name.toLower();
    if (lower == u"log" || lower == u"refuelling" || lower == u"refueling")
        return TSectionRole::FillUps;
    if (lower == u"vehicle")
        return TSectionRole::Vehicle;
    return TSectionRole::Other;
}

// The columns of a header by the names it gives them, the first of a field winning, then as
// the caller chose.
void MapColumns(TImportSection& section, const QList<THeaderName>& names,
                const QMap<TImportField, int>& overrides) {
    section.Columns.fill(-1);
    for (qsizetype i = 0; i < names.size(); ++i) {
        const auto field = FieldOfColumn(names[i].Name, section.Kind);
        if (field && section.ColumnOf(*field) < 0)
            section.Columns[std::size_t(*field)] = int(i);
    }
    for (auto [field, column] : overrides.asKeyValueRange()) {
        // An override replaces the column found by name even when it points nowhere: column 7 in a
        // header of 5 becomes -1, and MissingColumn then refuses the file if the field is a needed
        // one.
        const bool inHeader = column >= 0 && column < section.Header.size();
        section.Columns[std::size_t(field)] = inHeader ? column : -1;
    }
}

void ReadHeader(TImportSection& section, const TCsvRecord& header,
                const QMap<TImportField, int>& overrides) {
    section.HeaderLine = header.Line;
    section.Header = header.Fields;
    QList<THeaderName> names;
    QStringList plain;
    for (const QString& field : header.Fields) {
        names.append(NormaliseHeader(field));
        plain.append(names.constLast().Name);
        AddHeaderUnits(names.constLast(), section.Units);
    }
    // The kind has to be known before MapColumns runs, as the same column name is looked up
    // according to the kind.
    section.Kind = DetectImportKind(section.Name, plain);
    // Named where it tells something: English names are what an unknown file is expected
    // to hold.
    if (section.Kind == TImportKind::Drivvo || section.Kind == TImportKind::Other)
        section.Language = LanguageOfHeader(plain);
    if (section.Kind == TImportKind::Other && section.Language == u"English")
        section.Language.clear();
    // The caller's columns are indexes into a fill-up header and would pick unrelated cells in
    // another section.
    MapColumns(section, names,
               section.Role == TSectionRole::FillUps ? overrides : QMap<TImportField, int>());
}

} // namespace

namespace {

// The vehicle a vehicle section's first row names, with its units when it spells them.
void ReadVehicle(const TImportSection& section, const TCsvRecord& row, QString& vehicle,
                 TImportUnits& units) {
    // Names are compared after normalising, and a row shorter than its header gives an empty text
    // for the cells it lacks.
    const auto cell = [&](const char* name) {
        for (qsizetype i = 0; i < section.Header.size() && i < row.Fields.size(); ++i) {
            if (NormaliseHeader(section.Header[i]).Name == QLatin1String(name))
                return row.Fields[i].trimmed();
        }
        return QString();
    };
    // Both results are replaced, even by empty ones, so that a vehicle without a name or units
    // does not inherit those of the vehicle before it.
    vehicle = cell("name");
    units = {};
    // Units given as codes are left alone: what a code means is the application's secret.
    AddUnitWord(cell("distunit"), units);
    AddUnitWord(cell("fuelunit"), units);
}

// Why a fill-up section cannot be read, or nothing.
std::optional<TCsvProblem> MissingColumn(const TImportSection& section) {
    using F = TImportField;
    const auto missing = [&](const QString& what) {
        return TCsvProblem{section.HeaderLine,
                           QStringLiteral("the header names no column for the %1").arg(what)};
    };
    if (section.ColumnOf(F::Date) < 0)
        return missing(QStringLiteral("date"));
    // Either reading will do, the plain odometer or the one at the end.
    if (section.ColumnOf(F::Odometer) < 0 && section.ColumnOf(F::EndOdometer) < 0)
        return missing(QStringLiteral("odometer"));
    if (section.ColumnOf(F::Fuel) < 0)
        return missing(QStringLiteral("fuel"));
    return std::nullopt;
}

// Builds the layout in one pass. The stream and the overrides are held by reference and must
// outlive the reader.
class TLayoutReader {
public:
    TLayoutReader(TCsvRecordStream& stream, QChar separator,
                  const QMap<TImportField, int>& overrides)
        : m_stream(stream), m_overrides(overrides) {
        m_layout.Separator = separator;
    }

    TFileLayout Read() {
        TCsvRecord record;
        while (!m_layout.Refusal && m_stream.Next(record)) {
            if (const auto name = SectionMarker(record)) {
                Start(*name, RoleOf(*name));
                continue;
            }
            // A file that does not open with a marker is one unnamed section of fill-ups, and this
            // same record is then taken as its header.
            if (m_layout.Sections.isEmpty())
                Start(QString(), TSectionRole::FillUps);
            Take(record);
        }
        if (!m_layout.Refusal)
            Check();
        return m_layout;
    }

private:
    void Start(const QString& name, TSectionRole role) {
        TImportSection section;
        section.Name = name;
        section.Role = role;
        section.Columns.fill(-1);
        m_layout.Sections.append(section);
        m_expectHeader = true;
    }

    void Take(const TCsvRecord& record) {
        TImportSection& section = m_layout.Sections.last();
        if (m_expectHeader) {
            // Only the fill-ups need their columns; a section of another kind is counted.
            if (!record.Problem.isEmpty() && section.Role == TSectionRole::FillUps) {
                // Setting the refusal also ends the loop in Read, which leaves out Check, so this
                // first reason is the one reported.
                m_layout.Refusal = TCsvProblem{record.Line, record.Problem};
                return;
            }
            ReadHeader(section, record, m_overrides);
            section.Vehicle = m_vehicle;
            section.Units = CompletedUnits(section.Units, m_vehicleUnits);
            // The stream now stands just past the header, where the first row starts. Both ends
            // are set so that a section without rows spans nothing; each row then moves RowsEnd
            // on.
            section.RowsAt = section.RowsEnd = m_stream.Position();
            section.RowsLine = m_stream.Line();
            m_expectHeader = false;
            return;
        }
        // Tested before the count goes up, so only the first row of a vehicle section is read;
        // further ones are just counted.
        if (section.Role == TSectionRole::Vehicle && section.Rows == 0)
            ReadVehicle(section, record, m_vehicle, m_vehicleUnits);
        ++section.Rows;
        section.RowsEnd = m_stream.Position();
    }

    void Check() {
        bool fillUps = false;
        for (const TImportSection& section : m_layout.Sections) {
            // A marker followed by no record leaves its section without a header; it is passed
            // over and does not count as holding fill-ups.
            if (section.Role != TSectionRole::FillUps || section.Header.isEmpty())
                continue;
            fillUps = true;
            if (const auto problem = MissingColumn(section)) {
                m_layout.Refusal = problem;
                return;
            }
        }
        if (!fillUps)
            m_layout.Refusal = TCsvProblem{0, m_layout.Sections.isEmpty()
                                                  ? QStringLiteral("the file holds no header row")
                                                  : QStringLiteral("the file holds no fill-ups")};
    }

    TCsvRecordStream& m_stream;
    const QMap<TImportField, int>& m_overrides;
    TFileLayout m_layout;
    bool m_expectHeader = false;
    // The vehicle last read, with its units below; they hold for every section after it until
    // another vehicle section has a row.
    QString m_vehicle;
    TImportUnits m_vehicleUnits;
};

bool IsSeparator(QChar c) {
    return c == u',' || c == u';' || c == u'\t';
}

} // namespace

// All state is in members, so a line or a quoted text may be split between pieces. Stop at true:
// looking further would add the next line's separators to the counts.
bool TSeparatorFinder::Look(QStringView piece) {
    for (const QChar c : piece) {
        // Quotes and spaces do not settle what the line is; the first other character does.
        // Separators of a line starting with # are not counted, so the padding of "## Log,,,"
        // cannot decide for the comma.
        if (!m_lineKnown && c != u'"' && c != u' ') {
            m_lineKnown = true;
            m_marker = c == u'#';
        }
        if (c == u'"') {
            // A doubled quote inside a quoted text flips this twice and so changes nothing.
            m_quoted = !m_quoted;
        } else if (!m_quoted && (c == u'\n' || c == u'\r')) {
            // A line without separators, such as a marker or a blank one, leaves the counts at
            // zero and the search goes on. For "Date;\"Odo, km\";Fuel" they are 0, 2, 0, as the
            // comma is quoted.
            if (m_counts[0] + m_counts[1] + m_counts[2] > 0)
                return true;
            m_lineKnown = false;
        } else if (!m_quoted && !m_marker && IsSeparator(c)) {
            ++m_counts[c == u',' ? 0 : c == u';' ? 1 : 2];
        }
    }
    return false;
}

// Comma wins its ties and semicolon beats tab: counts of 2, 2, 0 give a comma, and 1, 2, 2 a
// semicolon.
QChar TSeparatorFinder::Separator() const {
    if (m_counts[1] > m_counts[0] && m_counts[1] >= m_counts[2])
        return u';';
    if (m_counts[2] > m_counts[0] && m_counts[2] > m_counts[1])
        return u'\t';
    return u',';
}

QChar DetectSeparator(QStringView text) {
    TSeparatorFinder finder;
    // The result is not needed: a text ending without a line break returns false, yet its counts
    // are complete.
    finder.Look(text);
    return finder.Separator();
}

TFileLayout ReadFileLayout(QStringView text, const QMap<TImportField, int>& overrides) {
    const QChar separator = DetectSeparator(text);
    TCsvRecordStream stream(text, separator);
    return TLayoutReader(stream, separator, overrides).Read();
}

// Goes through the source twice, first only as far as the separator needs and then from the start
// for the records.
TFileLayout ReadFileLayout(const TImportSource& source, const QMap<TImportField, int>& overrides) {
    TSeparatorFinder finder;
    LookAtText(source, [&finder](QStringView piece) { return finder.Look(piece); });
    const QChar separator = finder.Separator();
    TImportReading reading(source, separator);
    return TLayoutReader(reading.Records(), separator, overrides).Read();
}
