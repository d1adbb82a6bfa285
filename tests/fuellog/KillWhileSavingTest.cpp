#include "LogFiles.h"
#include "NumberedFillUp.h"
#include "fuellog/TFuelLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <random>

#include <sys/types.h>

namespace {

// Starts the writer on `path` and kills it without warning `milliseconds` after it has begun
// to write.
void WriteAndKill(const QString& path, int milliseconds) {
    QProcess writer;
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer.start(QStringLiteral(KDL_FUELLOG_WRITER), {path});
    ASSERT_TRUE(writer.waitForReadyRead(60'000)) << "the writer did not start to write";
    QThread::msleep(milliseconds);
    ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
    ASSERT_TRUE(writer.waitForFinished());
    ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit) << "the writer stopped by itself";
}

// A real process records fill-ups one transaction after another and is killed at random
// moments while it writes: while it creates the file, mid-transaction, mid-sync. After every kill
// the file must be sound and hold fill-ups 0 to n-1, each whole, with n never going down.
TEST(KillWhileSaving, LeavesTheLogAsBeforeOrWithTheWholeFillUp) {
    TTempFolder folder;
    const QString path = folder.FilePath(QStringLiteral("kdlc.sqlite"));
    std::mt19937 random(20);
    std::uniform_int_distribution<int> delay(0, 80);
    qsizetype recorded = 0;
    for (int kill = 0; kill < 25; ++kill) {
        WriteAndKill(path, delay(random));
        if (!QFile::exists(path))
            continue; // killed before its first fill-up made the file
        ASSERT_EQ(SqlValue(path, QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
        const QList<TFillUp> fillUps = TFuelLog(path).FillUps();
        ASSERT_GE(fillUps.size(), recorded) << "after kill " << kill;
        for (qsizetype n = 0; n < fillUps.size(); ++n) {
            TFillUp expected = NumberedFillUp(int(n));
            expected.Id = fillUps[n].Id;
            ASSERT_EQ(fillUps[n], expected) << "fill-up " << n << " after kill " << kill;
        }
        recorded = fillUps.size();
    }
    EXPECT_GT(recorded, 0) << "the writer never got to write";
}

} // namespace
