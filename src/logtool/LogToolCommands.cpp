/*
 * Dispatches one command line and turns its outcome into an exit code. RunLogTool reads the
 * arguments into options, Run picks the command by name and number of files, and each command
 * opens the log for itself. Option values are checked by ReadLogToolOptions before any command
 * runs, so the commands here rely on them. Log errors thrown on the way end up in RunLogTool,
 * which prints them and returns 1.
 */
#include "logtool/LogToolCommands.h"

#include "fuellog/CsvExport.h"
#include "fuellog/FuelLogError.h"
#include "fuellog/LogCsv.h"
#include "fuellog/LubeLoggerCsv.h"
#include "fuellog/TFuelLog.h"
#include "fuellog/units/LocaleDefaults.h"
#include "logtool/ImportCommand.h"
#include "logtool/LogToolOptions.h"
#include "logtool/StatsCommand.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <memory>

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
// RunImport's own 2, for an open date order, passes through Run unchanged and so shares this
// number.
constexpr int kBadUsage = 2;

QString PathIn(const TLogToolContext& context, const QString& name) {
    // An absolute name comes back as it is; only relative ones are joined to the working folder.
    return QDir(context.WorkingFolder).absoluteFilePath(name);
}

QString LogPath(const TLogToolOptions& options, const TLogToolContext& context) {
    // The default log is used as given, without the working folder.
    return options.Log.isEmpty() ? context.DefaultLog : PathIn(context, options.Log);
}

QString YesOrBlank(bool flag, const char* word) {
    return flag ? QString::fromLatin1(word) : QString();
}

int List(const TLogToolOptions& options, const TLogToolContext& context) {
    const TFuelLog log(LogPath(options, context));
    // Printed as read, so a log of any length lists in the same memory.
    log.VisitFillUps(options.Vehicle, [&](const TFillUp& f) {
        // Every line has the same ten tab-separated fields. A flag that is not set leaves an empty
        // field, so the note stays the tenth.
        const QStringList fields = {f.Date.toString(Qt::ISODate),
                                    f.Vehicle,
                                    f.BeginOdometer.Text,
                                    f.EndOdometer.Text,
                                    f.Fuel.Text,
                                    f.PricePerUnit.Text,
                                    f.Total.Text,
                                    YesOrBlank(f.Partial, "partial"),
                                    YesOrBlank(f.Missed, "missed"),
                                    f.Note};
        context.Out << fields.join(u'\t') << '\n';
    });
    return kDone;
}

// The form of the export asked for; none, said why, when a LubeLogger file would hold more
// than one vehicle.
std::unique_ptr<TCsvFormat> ExportFormat(const TFuelLog& log, const TLogToolOptions& options,
                                         const TLogToolContext& context) {
    // The option reader lets only "ours" and "lubelogger" through, so whatever passes this test is
    // the latter.
    if (options.Format == u"ours")
        return std::make_unique<TFillUpsCsvFormat>(TCsvOptions{});
    // A log with no vehicle or just one needs no name, as there is nothing to mix.
    if (options.Vehicle.isEmpty() && log.Vehicles().size() > 1) {
        context.Err << "kdlc-log: LubeLogger's fuel records hold one vehicle; name it with "
                       "--vehicle\n";
        return nullptr;
    }
    return std::make_unique<TLubeLoggerCsvFormat>();
}

// The log's records, written as they are read.
int Export(const TLogToolOptions& options, const TLogToolContext& context) {
    const TFuelLog log(LogPath(options, context));
    const std::unique_ptr<TCsvFormat> format = ExportFormat(log, options, context);
    // ExportFormat has already printed the reason, so only the exit code is left to give.
    if (!format)
        return kBadUsage;
    // Standard output is settled before the test for an existing file, so --force plays no part
    // here.
    if (options.Output.isEmpty() || options.Output == u"-") {
        WriteCsv(log, options.Vehicle, *format,
                 [&context](QByteArrayView bytes) { context.Out << QString::fromUtf8(bytes); });
        return kDone;
    }
    const QString path = PathIn(context, options.Output);
    // Tested before anything is written: without --force an existing file is left as it was.
    if (QFileInfo::exists(path) && !options.Force) {
        context.Err << path << ": exists already; --force replaces it\n";
        return kFailed;
    }
    if (const TWriteResult written = WriteCsvFile(log, options.Vehicle, *format, path); !written) {
        context.Err << path << ": not written: " << written.Reason << '\n';
        return kFailed;
    }
    return kDone;
}

int Stats(const TLogToolOptions& options, const TLogToolContext& context) {
    const TFuelLog log(LogPath(options, context));
    // The values fill TStatsRequest by position, so they must follow the order of its fields. An
    // unknown consumption code has been refused earlier, which leaves the locale's default for the
    // case where the option was not given.
    TStatsRequest request{
        options.Vehicle,
        {},
        TStatsGrouping::Whole,
        options.Csv,
        ConsumptionFormFromCode(options.Consumption).value_or(DefaultConsumptionForm(QLocale()))};
    // The text has already passed a parse and print-back check in ReadLogToolOptions, so this
    // parse gives a valid date. An option left out keeps the range's initial value at that end.
    if (!options.From.isEmpty())
        request.Range.From = QDate::fromString(options.From, Qt::ISODate);
    if (!options.To.isEmpty())
        request.Range.To = QDate::fromString(options.To, Qt::ISODate);
    if (options.By == u"month")
        request.Grouping = TStatsGrouping::Month;
    else if (options.By == u"year")
        request.Grouping = TStatsGrouping::Year;
    PrintStatistics(log, request, context.Out);
    return kDone;
}

int Run(const TLogToolOptions& options, const TLogToolContext& context) {
    // A known command with a stray argument, such as "list extra.csv", matches no branch and ends
    // at the usage text with code 2, as does an unknown command.
    if (options.Command == u"list" && options.Files.isEmpty())
        return List(options, context);
    if (options.Command == u"export" && options.Files.isEmpty())
        return Export(options, context);
    if (options.Command == u"stats" && options.Files.isEmpty())
        return Stats(options, context);
    // The braces fill TImportRequest by position. Its folder flag is set only for the default log:
    // a log named with --log never has its folder made by this command.
    if (options.Command == u"import" && options.Files.size() == 1)
        return RunImport(PathIn(context, options.Files.first()), LogPath(options, context),
                         {options.Vehicle, options.DryRun, options.DateOrder,
                          context.MakesLogFolder && options.Log.isEmpty()},
                         context.Out, context.Err);
    context.Err << LogToolUsage();
    return kBadUsage;
}

} // namespace

QString LogToolUsage() {
    return QStringLiteral(
        "usage: kdlc-log list [--vehicle NAME]\n"
        "       kdlc-log export [--vehicle NAME] [--format ours|lubelogger] [-o FILE] [--force]\n"
        "       kdlc-log import FILE [--vehicle NAME] [--dry-run] [--day-first|--month-first]\n"
        "       kdlc-log stats [--vehicle NAME] [--by month|year] [--from DATE] [--to DATE]"
        " [--csv]\n"
        "                      [--consumption L/100km|km/L|\"mpg US\"|\"mpg UK\"]\n"
        "Each takes --log FILE for another log than the program's own.\n"
        "Exit codes: 0 done, 1 rows refused or nothing written, 2 bad usage.\n");
}

int RunLogTool(const QStringList& arguments, const TLogToolContext& context) {
    // Holds only when --help is the sole argument. "list --help" goes on to the option reader,
    // which refuses it as an unknown option.
    if (arguments == QStringList{QStringLiteral("--help")}) {
        context.Out << LogToolUsage();
        return kDone;
    }
    const TLogToolOptions options = ReadLogToolOptions(arguments);
    if (!options.Error.isEmpty()) {
        context.Err << "kdlc-log: " << options.Error << '\n' << LogToolUsage();
        return kBadUsage;
    }
    // Only EFuelLogError is caught; an exception of another type passes on to the caller.
    try {
        return Run(options, context);
    } catch (const EFuelLogError& error) {
        context.Err << error.MessageText() << '\n';
        return kFailed;
    }
}
