#include "localisation/TbsCorePolyglot.h"
#include "localisation/TbsPolyglotManager.h"
#include "runtime/LoadResString.h"
#include "runtime/ResStrings.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <set>
#include <string>
#include <thread>
#include <vector>

// Resource strings loaded on several threads while the user-interface thread switches
// languages, folders and the redirection itself. Every load must give one of the texts that
// some state of the core could give, and the run must be free of data races (it is built for
// ThreadSanitizer).

namespace {

constexpr int kWorkers = 4;
constexpr int kLoadsPerWorker = 400;
constexpr int kSwitchRounds = 150;

void WriteLanguage(const QString& path, const QByteArray& yes) {
    WriteBytes(path, "[ResourceStrings]\n65362_Yes='" + yes + "'\n65439_x='no match'\n");
}

TEST(ResourceStringConcurrency, LoadsSeeWholeStatesWhileLanguagesChange) {
    TTempFolder folder;
    ASSERT_TRUE(folder.IsValid());
    const QString folderA = folder.MakeFolder(QStringLiteral("a"));
    const QString folderB = folder.MakeFolder(QStringLiteral("b"));
    WriteLanguage(folderA + QStringLiteral("/English.lng"), "A-en");
    WriteLanguage(folderA + QStringLiteral("/Deutsch.lng"), "A-de");
    WriteLanguage(folderB + QStringLiteral("/English.lng"), "B-en");
    WriteLanguage(folderB + QStringLiteral("/Deutsch.lng"), "B-de");

    TbsCorePolyglot core(folder.Path());
    TbsPolyglotManager manager(nullptr);
    std::atomic<int> passes{0};
    manager.BeforeAllTranslate = [&](QObject*) { passes.fetch_add(1); };
    core.SetLanguagesFolder(folderA);

    // 65362 has a key in every file; 65363 has none, so the string table always answers it
    // (the scan passes the key 65439_x on the way).
    const std::set<std::u16string> expectedYes = {u"&Yes", u"A-en", u"A-de", u"B-en", u"B-de"};
    const std::u16string tableNo = LoadStringTableText(ResStr::SMsgDlgNo);

    std::latch start(kWorkers + 1);
    std::vector<std::vector<std::u16string>> unexpected(kWorkers);
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&, w] {
            start.arrive_and_wait();
            for (int i = 0; i < kLoadsPerWorker; ++i) {
                std::u16string yes = LoadResString(ResStr::SMsgDlgYes);
                if (!expectedYes.contains(yes))
                    unexpected[w].push_back(yes);
                std::u16string no = LoadResString(ResStr::SMsgDlgNo);
                if (no != tableNo)
                    unexpected[w].push_back(no);
            }
        });
    }

    start.arrive_and_wait();
    for (int round = 0; round < kSwitchRounds; ++round) {
        core.SelectLanguage(QStringLiteral("Deutsch"));
        core.SetLanguagesFolder(round % 2 ? folderA : folderB);
        core.SelectLanguage(QStringLiteral("English"));
        core.SetHookActive(false);
        core.SetHookActive(true);
        core.SelectLanguage(QString());
        core.SelectLanguageOrFirst(QStringLiteral("Deutsch"));
    }
    for (std::thread& worker : workers)
        worker.join();

    for (int w = 0; w < kWorkers; ++w) {
        SCOPED_TRACE(w);
        EXPECT_TRUE(unexpected[w].empty()) << unexpected[w].size() << " unexpected texts";
    }
    EXPECT_GT(passes.load(), kSwitchRounds);
}

} // namespace
