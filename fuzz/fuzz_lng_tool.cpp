// The translators' tool on any language file: "kdlc-lng check", "stats" and "update" over the
// program's own forms, run as the command line runs them, on the offscreen platform. Checks:
//  - check and stats end normally with their documented exit codes; check says "no problems"
//    exactly when it exits with 0, and reports every problem under the file's name (the
//    details a problem folds in indented under it);
//  - update either refuses with a message and leaves the file as it was, or keeps every line
//    of the file with its text, place and line end (a last line without one may gain it),
//    save that a remembered English text whose English changed becomes the earlier one, and
//    adds only blank, comment and section lines, each with a line break of its own (so
//    none joins the text after it);
//  - update run again on its own result adds nothing and leaves the bytes as they are.
#include "lngtool/FormSet.h"
#include "lngtool/RememberedEnglish.h"
#include "lngtool/commands/ToolCommands.h"

#include "FuzzCheck.h"
#include "FuzzTool.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTextStream>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

const QString kFile = QStringLiteral("fuzz.lng");

const TFormSet* g_forms = nullptr;
QString g_folder;

struct ToolRun {
    int Code = 0;
    QString Out;
    QString Err;
};

ToolRun RunTool(const QString& command, const QStringList& options = {}) {
    ToolRun run;
    QTextStream out(&run.Out);
    QTextStream err(&run.Err);
    run.Code =
        RunLanguageTool(QStringList{command, kFile} + options, {*g_forms, g_folder, out, err});
    out.flush();
    err.flush();
    return run;
}

QString FilePath() {
    return QDir(g_folder).filePath(kFile);
}

void WriteFile(QByteArrayView bytes) {
    QFile file(FilePath());
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes.data(), bytes.size()) == bytes.size());
}

QByteArray ReadFile() {
    QFile file(FilePath());
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The file's text as the tool reads it: UTF-8 when valid, else Latin-1.
QString Decode(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

struct Line {
    QString Text;
    QString End;
};

std::vector<Line> SplitLines(const QString& text) {
    std::vector<Line> lines;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype begin = pos;
        while (pos < text.size() && text[pos] != u'\r' && text[pos] != u'\n')
            ++pos;
        const qsizetype end = pos;
        if (text.mid(pos, 2) == u"\r\n")
            pos += 2;
        else if (pos < text.size())
            ++pos;
        lines.push_back({text.mid(begin, end - begin), text.mid(end, pos - end)});
    }
    return lines;
}

// The first line break of the text, CR LF when it has none.
QString OwnLineBreak(const std::vector<Line>& lines) {
    for (const Line& line : lines) {
        if (!line.End.isEmpty())
            return line.End;
    }
    return QStringLiteral("\r\n");
}

bool IsAddable(const QString& text) {
    return text.isEmpty() || text.startsWith(u';') ||
           (text.size() >= 2 && text.startsWith(u'[') && text.endsWith(u']'));
}

// Whether `now` is the remembered English `before` marked as the earlier one, as update
// marks an entry whose English changed.
bool IsEarlierEnglishOf(const QString& now, const QString& before) {
    return RememberedLineKind(now) == TRememberedLine::EarlierEnglish &&
           RememberedLineKind(before) == TRememberedLine::English &&
           RememberedValue(now) == RememberedValue(before);
}

void CheckLinesKept(const QString& before, const QString& after) {
    const std::vector<Line> old = SplitLines(before);
    const std::vector<Line> now = SplitLines(after);
    const QString lineBreak = OwnLineBreak(old);
    std::size_t next = 0; // the next old line to find
    for (const Line& line : now) {
        const bool openLast = next + 1 == old.size() && old[next].End.isEmpty();
        if (next < old.size() && line.Text == old[next].Text &&
            (line.End == old[next].End || (openLast && line.End == lineBreak))) {
            ++next;
            continue;
        }
        if (next < old.size() && IsEarlierEnglishOf(line.Text, old[next].Text)) {
            ++next;
            continue;
        }
        // An added line ends in a line break of its own: the one of the line it follows, or
        // the file's, so it never joins with the text after it.
        FUZZ_CHECK(IsAddable(line.Text));
        FUZZ_CHECK(!line.End.isEmpty());
    }
    FUZZ_CHECK(next == old.size());
}

void CheckCheck() {
    const ToolRun run = RunTool(QStringLiteral("check"));
    FUZZ_CHECK(run.Code == 0 || run.Code == 1);
    FUZZ_CHECK(run.Err.isEmpty());
    FUZZ_CHECK((run.Code == 0) == (run.Out == kFile + QStringLiteral(": no problems\n")));
    // A problem names the file; the details a problem folds in follow it, indented.
    bool afterProblem = false;
    for (const QString& line : run.Out.split(u'\n', Qt::SkipEmptyParts)) {
        const bool detail = line.startsWith(u' ');
        FUZZ_CHECK(line.startsWith(kFile + u':') || (detail && afterProblem));
        afterProblem = true;
    }
}

void CheckStats() {
    const ToolRun run = RunTool(QStringLiteral("stats"));
    FUZZ_CHECK(run.Code == 0);
    FUZZ_CHECK(run.Err.isEmpty());
    FUZZ_CHECK(!run.Out.isEmpty());
}

// With --force, so that an input without a section the program translates still reaches the
// merge instead of being left alone.
void CheckUpdate(const QByteArray& original) {
    const ToolRun first = RunTool(QStringLiteral("update"), {QStringLiteral("--force")});
    const QByteArray updated = ReadFile();
    FUZZ_CHECK(first.Code == 0 || first.Code == 1);
    if (first.Code == 1) {
        FUZZ_CHECK(!first.Err.isEmpty());
        FUZZ_CHECK(updated == original);
        return;
    }
    FUZZ_CHECK(first.Err.isEmpty());
    CheckLinesKept(Decode(original), Decode(updated));

    const ToolRun second = RunTool(QStringLiteral("update"), {QStringLiteral("--force")});
    FUZZ_CHECK(second.Code == 0);
    FUZZ_CHECK(second.Out.endsWith(kFile + QStringLiteral(": nothing to add\n")));
    FUZZ_CHECK(ReadFile() == updated);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
    const TFuzzedTool tool = StartFuzzedTool(argv);
    g_forms = tool.Forms;
    g_folder = tool.Folder;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray original(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    WriteFile(original);
    CheckCheck();
    CheckStats();
    CheckUpdate(original);
    return 0;
}
