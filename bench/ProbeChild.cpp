/*
 * Carries a probe request to a second process of the same executable and back. RunProbeChild
 * writes the request as command-line arguments and RunProbeIfAsked parses them in the child, so
 * the order of the arguments must stay the same in both.
 */
#include "ProbeChild.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <cstdlib>
#include <cstring>

std::optional<QByteArray> RunProbeChild(const char* option, const TProbeRequest& request) {
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(option), QString::fromStdString(ReaderName(request.Reader)),
                 request.Path, QString::number(request.Sections),
                 QString::number(request.LinesPerSection)});
    // Waits without a time limit. The exit code means something only after a normal exit, so that
    // is tested first.
    if (!probe.waitForFinished(-1) || probe.exitStatus() != QProcess::NormalExit ||
        probe.exitCode() != 0)
        return std::nullopt;
    return probe.readAllStandardOutput().trimmed();
}

std::optional<int> RunProbeIfAsked(int argc, char** argv, const char* option,
                                   int (*probe)(const TProbeRequest&)) {
    if (argc < 2 || std::strcmp(argv[1], option) != 0)
        return std::nullopt;
    TProbeRequest request;
    // Six counts the program name, the option and the four request fields.
    if (argc != 6 || !ReaderByName(argv[2], request.Reader)) {
        std::fprintf(stderr, "usage: %s %s READER FILE SECTIONS LINES_PER_SECTION\n", argv[0],
                     option);
        return 2;
    }
    request.Path = QFile::decodeName(argv[3]);
    request.Sections = std::atoi(argv[4]);
    request.LinesPerSection = std::atoi(argv[5]);
    return probe(request);
}
