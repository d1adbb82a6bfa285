/*
 * Reads the arguments in one pass, then checks the values that have a fixed form. The first
 * problem found fills Error and stops further checks, so a caller must look at Error before using
 * any other field. The command's name and the number of files are not checked here.
 */
#include "logtool/LogToolOptions.h"

#include "fuellog/units/Units.h"

#include <QDate>

#include <utility>

namespace {

// Takes the value of the option at `i` (the next argument); false when there is none.
bool TakeValue(const QStringList& arguments, qsizetype& i, QString& value) {
    // Moves `i` onto the value, so the caller's loop steps past it. The value is taken whatever it
    // looks like: "-o -" stores "-", and "--vehicle --force" names a vehicle "--force".
    if (i + 1 >= arguments.size())
        return false;
    value = arguments[++i];
    return true;
}

// Points into `options`, so writing through the result sets the field; null means the name is no
// option with a value. An option given twice keeps its last value.
QString* ValueOption(TLogToolOptions& options, const QString& name) {
    if (name == u"--log")
        return &options.Log;
    if (name == u"--vehicle")
        return &options.Vehicle;
    if (name == u"--format")
        return &options.Format;
    if (name == u"-o")
        return &options.Output;
    if (name == u"--by")
        return &options.By;
    if (name == u"--from")
        return &options.From;
    if (name == u"--to")
        return &options.To;
    if (name == u"--consumption")
        return &options.Consumption;
    return nullptr;
}

} // namespace

TLogToolOptions ReadLogToolOptions(const QStringList& arguments) {
    TLogToolOptions options;
    options.Format = QStringLiteral("ours");
    if (arguments.isEmpty()) {
        options.Error = QStringLiteral("a command is needed");
        return options;
    }
    options.Command = arguments.first();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (QString* value = ValueOption(options, argument)) {
            if (!TakeValue(arguments, i, *value))
                options.Error = QStringLiteral("%1 needs a value").arg(argument);
        } else if (argument == u"--force") {
            options.Force = true;
        } else if (argument == u"--dry-run") {
            options.DryRun = true;
        } else if (argument == u"--csv") {
            options.Csv = true;
        } else if (argument == u"--day-first") {
            options.DateOrder = TDateOrder::DayFirst;
        } else if (argument == u"--month-first") {
            options.DateOrder = TDateOrder::MonthFirst;
        } else if (argument.startsWith(u'-') && argument != u"-") {
            // A lone "-" does not come here; it counts as a file.
            options.Error = QStringLiteral("unknown option %1").arg(argument);
        } else {
            options.Files.append(argument);
        }
        // Stops at once, so a later argument can't overwrite the first message.
        if (!options.Error.isEmpty())
            break;
    }
    // The format starts as "ours", so an empty one can only have been typed and is refused. The
    // checks below take empty as not given.
    if (options.Error.isEmpty() && options.Format != u"ours" && options.Format != u"lubelogger")
        options.Error =
            QStringLiteral("--format is ours or lubelogger, not %1").arg(options.Format);
    if (options.Error.isEmpty() && !options.By.isEmpty() && options.By != u"month" &&
        options.By != u"year")
        options.Error = QStringLiteral("--by is month or year, not %1").arg(options.By);
    if (options.Error.isEmpty() && !options.Consumption.isEmpty() &&
        !ConsumptionFormFromCode(options.Consumption))
        options.Error = QStringLiteral("--consumption is L/100km, km/L, \"mpg US\" or "
                                       "\"mpg UK\", not %1")
                            .arg(options.Consumption);
    for (const auto& [name, date] :
         {std::pair("--from", &options.From), std::pair("--to", &options.To)}) {
        // Printing the parsed date back must give the same text. "2026-02-30" parses to an invalid
        // date, which prints as empty, and "2026-2-3" is refused too.
        if (options.Error.isEmpty() && !date->isEmpty() &&
            QDate::fromString(*date, Qt::ISODate).toString(Qt::ISODate) != *date)
            options.Error = QStringLiteral("%1 needs a date as 2026-12-31, not %2")
                                .arg(QString::fromLatin1(name), *date);
    }
    return options;
}
