// Standard output is a file the programs write like any other: a full disk, a file-size limit
// and a reader that closed its pipe early are reported with exit code 1, never lost and never
// the death of the process by a signal. First the writer itself, then the real programs.

#include "app/StandardOutput.h"

#include "support/MemoryMaps.h"
#include "support/QtPrinters.h"
#include "support/TableRows.h"
#include "support/TempFolder.h"
#include "support/WriteFaults.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <csignal>
#include <optional>
#include <string_view>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using TableRows::PrintTo;

constexpr rlim_t kFileSizeLimit = 4096;

enum class TOutput { File, FullDisk, ClosedPipe, SizeLimitedFile };

// A descriptor that the test closes when it ends: where standard output goes.
class TDescriptor {
public:
    explicit TDescriptor(int descriptor = -1) : m_descriptor(descriptor) {}
    ~TDescriptor() {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    int Get() const { return m_descriptor; }

private:
    int m_descriptor;
};

// The file the size-limited and plain outputs write, in `folder`.
QString OutputFile(const TTempFolder& folder) {
    return folder.FilePath(QStringLiteral("output"));
}

// A pipe whose reading end is closed already: every write to it fails.
int ClosedPipe() {
    int ends[2] = {-1, -1};
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return -1;
    ::close(ends[0]);
    return ends[1];
}

int Open(TOutput output, const TTempFolder& folder) {
    switch (output) {
    case TOutput::FullDisk:
        return ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    case TOutput::ClosedPipe:
        return ClosedPipe();
    case TOutput::File:
    case TOutput::SizeLimitedFile:
        break;
    }
    return ::open(QFile::encodeName(OutputFile(folder)).constData(),
                  O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

// ---------------------------------------------------------------------------------------------
// The writer, in this process (whose main ignores SIGPIPE and SIGXFSZ as the programs do).

struct WriterRow {
    const char* name;
    TOutput output;
    const char* reason; // "" when everything arrives
};

class StandardOutputWriter : public testing::TestWithParam<WriterRow> {};

TEST_P(StandardOutputWriter, ReportsTheFirstFailedOrShortWrite) {
    const WriterRow& row = GetParam();
    TTempFolder folder;
    const TDescriptor descriptor(Open(row.output, folder));
    ASSERT_GE(descriptor.Get(), 0);
    std::optional<TFileSizeLimit> limit;
    if (row.output == TOutput::SizeLimitedFile) {
        limit.emplace(kFileSizeLimit);
        ASSERT_TRUE(limit->Active());
    }
    // More than the text stream's buffer, so part of it is written before Finish().
    const QString text(20796, u'x');
    TStandardOutput out(descriptor.Get());
    out.Text() << text;
    EXPECT_EQ(out.Finish(), QString::fromUtf8(row.reason));
    if (row.output == TOutput::File) {
        EXPECT_EQ(ReadBytes(OutputFile(folder)), text.toUtf8());
    } else if (row.output == TOutput::SizeLimitedFile) {
        EXPECT_EQ(QFileInfo(OutputFile(folder)).size(), qint64(kFileSizeLimit)) << "short write";
    }
}

INSTANTIATE_TEST_SUITE_P(Outputs, StandardOutputWriter,
                         testing::ValuesIn(std::vector<WriterRow>{
                             {"File", TOutput::File, ""},
                             {"FullDisk", TOutput::FullDisk, "the disk is full"},
                             {"ClosedPipe", TOutput::ClosedPipe,
                              "the program reading it closed the pipe"},
                             {"FileSizeLimit", TOutput::SizeLimitedFile,
                              "the file would grow past the size this process may write"},
                         }),
                         RowName());

// ---------------------------------------------------------------------------------------------
// The real programs, started as a shell starts them.

struct TChildSetup {
    int StandardOutput = -1; // the child's standard output; QProcess's pipe when -1
    rlim_t FileSizeLimit = RLIM_INFINITY;
    QString Folder;
};

// Starts `program` with SIGPIPE and SIGXFSZ at their defaults and Qt's regular-expression
// compiler as the environment leaves it, as a shell hands them over: this test process
// ignores both signals and has turned the compiler off, which a child would inherit, so only
// a program that does all of it itself passes.
void Start(QProcess& process, const QString& program, const QStringList& arguments,
           const TChildSetup& setup) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.remove(QStringLiteral("QT_ENABLE_REGEXP_JIT"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(setup.Folder);
    process.setChildProcessModifier([output = setup.StandardOutput, limit = setup.FileSizeLimit] {
        if (output >= 0)
            ::dup2(output, STDOUT_FILENO);
        ::signal(SIGPIPE, SIG_DFL);
        ::signal(SIGXFSZ, SIG_DFL);
        if (limit != RLIM_INFINITY) {
            const rlimit fileSize{limit, limit};
            ::setrlimit(RLIMIT_FSIZE, &fileSize);
        }
    });
    process.start(program, arguments);
}

// Waits for the end of a run; false when it did not end, or ended by a signal.
bool EndsNormally(QProcess& process) {
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit;
}

QString ProgramPath(std::string_view program) {
    return QString::fromUtf8(program == "kdlc" ? KDL_PROGRAM : KDL_LANGUAGE_TOOL);
}

struct ProgramRow {
    const char* name;
    const char* program; // "kdlc" or "kdlc-lng", which also starts its message
    QStringList arguments;
    TOutput output;
    const char* reason;
};

class BrokenStandardOutput : public testing::TestWithParam<ProgramRow> {};

TEST_P(BrokenStandardOutput, EndsWithExitCodeOneAndSaysWhy) {
    const ProgramRow& row = GetParam();
    TTempFolder folder;
    const TDescriptor descriptor(Open(row.output, folder));
    ASSERT_GE(descriptor.Get(), 0);
    QProcess process;
    Start(process, ProgramPath(row.program), row.arguments,
          {.StandardOutput = descriptor.Get(),
           .FileSizeLimit = row.output == TOutput::SizeLimitedFile ? kFileSizeLimit : RLIM_INFINITY,
           .Folder = folder.Path()});
    ASSERT_TRUE(EndsNormally(process)) << "ended by signal " << process.exitCode();
    EXPECT_EQ(process.exitCode(), 1);
    const QString expected =
        QStringLiteral("%1: cannot write to standard output: %2\n").arg(row.program, row.reason);
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_TRUE(err.contains(expected)) << err.toStdString();
}

const QString kEnglish = QStringLiteral(KDL_SOURCE_DIR "/language/English.lng");

INSTANTIATE_TEST_SUITE_P(
    Programs, BrokenStandardOutput,
    testing::ValuesIn(std::vector<ProgramRow>{
        {"TemplateOnFullDisk", "kdlc-lng", {"template"}, TOutput::FullDisk, "the disk is full"},
        {"ExportTemplateOnFullDisk",
         "kdlc-lng",
         {"export", "--template"},
         TOutput::FullDisk,
         "the disk is full"},
        {"PseudoIntoClosedPipe",
         "kdlc-lng",
         {"pseudo"},
         TOutput::ClosedPipe,
         "the program reading it closed the pipe"},
        {"CheckOnFullDisk", "kdlc-lng", {"check", kEnglish}, TOutput::FullDisk, "the disk is full"},
        {"TemplatePastFileSizeLimit",
         "kdlc-lng",
         {"template"},
         TOutput::SizeLimitedFile,
         "the file would grow past the size this process may write"},
        {"HelpOnFullDisk", "kdlc", {"--help"}, TOutput::FullDisk, "the disk is full"},
        {"VersionIntoClosedPipe",
         "kdlc",
         {"--version"},
         TOutput::ClosedPipe,
         "the program reading it closed the pipe"},
    }),
    RowName());

// A file-size limit makes the atomic write of a file fail as a full disk would: reported,
// and the file that was there is left as it was.
TEST(LanguageTool, UnderAFileSizeLimitReportsTheFileAndKeepsIt) {
    TTempFolder folder;
    const QString target = folder.Write(QStringLiteral("kdlc.pot"), "old\n");
    QProcess tool;
    Start(tool, QStringLiteral(KDL_LANGUAGE_TOOL),
          {"export", "--template", "-o", "kdlc.pot", "--force"},
          {.FileSizeLimit = kFileSizeLimit, .Folder = folder.Path()});
    ASSERT_TRUE(EndsNormally(tool)) << "ended by signal " << tool.exitCode();
    EXPECT_EQ(tool.exitCode(), 1);
    const QString err = QString::fromLocal8Bit(tool.readAllStandardError());
    EXPECT_TRUE(err.contains(u"kdlc-lng: cannot write kdlc.pot: the file would grow past the size "
                             u"this process may write\n"))
        << err.toStdString();
    EXPECT_EQ(ReadBytes(target), "old\n");
    EXPECT_EQ(FileNames(folder.Path()), QStringList{"kdlc.pot"});
}

// True once the process waits in a write to its standard output.
bool WritesStandardOutput(qint64 pid) {
    QFile syscall(QStringLiteral("/proc/%1/syscall").arg(pid));
    return syscall.open(QIODevice::ReadOnly) && syscall.readAll().startsWith("1 0x1 ");
}

// The import of a PO file maps no memory that is both writable and executable. The tool's
// report goes into a pipe that is full already, so the tool waits in that write, after the
// import and with all it mapped, and its memory map can be read from here.
TEST(LanguageTool, ImportMapsNoWritableExecutableMemory) {
    TTempFolder folder;
    QProcess exporting;
    Start(exporting, QStringLiteral(KDL_LANGUAGE_TOOL),
          {"export", QStringLiteral(KDL_SOURCE_DIR "/language/German.lng"), "-o", "German.po"},
          {.Folder = folder.Path()});
    ASSERT_TRUE(EndsNormally(exporting));
    ASSERT_EQ(exporting.exitCode(), 0) << exporting.readAllStandardError().toStdString();

    int ends[2] = {-1, -1};
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    const TDescriptor reading(ends[0]);
    const QByteArray filling(::fcntl(ends[1], F_GETPIPE_SZ), '-');
    ASSERT_EQ(::write(ends[1], filling.constData(), filling.size()), filling.size());
    QProcess tool;
    {
        const TDescriptor writing(ends[1]);
        Start(tool, QStringLiteral(KDL_LANGUAGE_TOOL),
              {"import", "German.po", "-o", "Imported.lng"},
              {.StandardOutput = writing.Get(), .Folder = folder.Path()});
        ASSERT_TRUE(tool.waitForStarted());
    }
    QElapsedTimer waited;
    waited.start();
    while (!WritesStandardOutput(tool.processId())) {
        ASSERT_FALSE(tool.waitForFinished(20)) << tool.readAllStandardError().toStdString();
        ASSERT_LT(waited.elapsed(), 120000) << "the tool never wrote its report";
    }
    const QStringList mappings =
        WritableExecutableMappings(QStringLiteral("/proc/%1/maps").arg(tool.processId()));
    EXPECT_TRUE(QFileInfo::exists(folder.FilePath(QStringLiteral("Imported.lng"))));
    tool.kill();
    tool.waitForFinished();
    EXPECT_EQ(mappings, QStringList());
}

} // namespace
