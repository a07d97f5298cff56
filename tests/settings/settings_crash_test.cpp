// The settings file under a writer that is killed at any moment, or that runs out of room: the
// file on disk is always one the program wrote whole.
#include "settings/ini_file.h"
#include "settings/settings.h"
#include "settings/settings_keys.h"
#include "tests/support/temp_folder.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <poll.h>
#include <random>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tabulon {
namespace {

// Keys the counting child never changes. Every round checks that they came through the kill
// unaltered.
constexpr const char* kOtherKeys[][3] = {
    {"Interface", "Play Sounds", "Yes"},
    {"Interface", "Text Foreground Color", "clNavy"},
    {"Interface", "Sound1", "sounds/operation.wav"},
    {"Stats", "Sessions", "12"},
    {"Window", "Left", "-40"},
};

// Builds the text in memory only: UpdateFile is not called, so the path "unused" is never written.
std::string initialFile() {
    IniFile settings("unused", "");
    for (const auto& [section, key, value] : kOtherKeys) {
        settings.WriteString(section, key, value);
    }
    settings.WriteString(keys::kStats, keys::kCorrectCount, "0");
    settings.WriteString(keys::kStats, keys::kWrongCount, "0");
    return settings.serialize();
}

// A seed from the environment (TABULON_TEST_SEED) to replay a failure, else a fresh one.
std::uint32_t testSeed() {
    if (const char* fixed = std::getenv("TABULON_TEST_SEED")) {
        // Text that doesn't start with a number gives seed 0.
        return static_cast<std::uint32_t>(std::strtoul(fixed, nullptr, 10));
    }
    return std::random_device{}();
}

std::string seedTrace(std::uint32_t seed) {
    return "seed " + std::to_string(seed) +
           " (replay with TABULON_TEST_SEED=" + std::to_string(seed) + ")";
}

struct Counts {
    long long correct = 0;
    long long wrong = 0;
};

// A missing count reads as -1, which is below any earlier count and so fails the checks that
// counts never fall. Text that is no number makes stoll throw.
Counts countsIn(const IniFile& settings) {
    return {std::stoll(settings.ReadString(keys::kStats, keys::kCorrectCount, "-1")),
            std::stoll(settings.ReadString(keys::kStats, keys::kWrongCount, "-1"))};
}

// A pipe may take only part of the text, so the rest is sent in further turns. An interrupted
// write is tried again; any other error ends the writing quietly, and the reader just gets less.
void writeWhole(int fd, const std::string& text) {
    std::string_view rest = text;
    while (!rest.empty()) {
        const ssize_t count = ::write(fd, rest.data(), rest.size());
        if (count < 0 && errno != EINTR) {
            return;
        }
        if (count > 0) {
            rest.remove_prefix(static_cast<std::size_t>(count));
        }
    }
}

// The child: adds to both counts for ever, the way a practice session does, and reports each
// pair of counts once both are on disk.
[[noreturn]] void countForever(const std::string& path, int progress) {
    // No exception may leave the child's code, or the child would go on as a second copy of the
    // test program. Exit status 3 shows the parent that the child ended by itself.
    try {
        for (;;) {
            // The file is opened anew for each pair, so every addition starts from what is on disk
            // and not from values kept in memory.
            IniFile settings(path);
            Settings typed(settings, "unused");
            typed.countAnswer(LifetimeCount::Right);
            typed.countAnswer(LifetimeCount::Wrong);
            const Counts counts = countsIn(settings);
            // The line goes out only after both calls have returned, so the parent can hold the
            // file to every pair it reads.
            writeWhole(progress,
                       std::to_string(counts.correct) + " " + std::to_string(counts.wrong) + "\n");
        }
    } catch (...) {
        ::_exit(3);
    }
}

// Reads what the child reported; false when no line came within the bound.
bool readReport(int fd, std::string& reported, bool untilEnd) {
    char buffer[4096];
    for (;;) {
        // Without untilEnd one full line is enough. With it, reading goes on until the writing end
        // is closed.
        if (!untilEnd && reported.find('\n') != std::string::npos) {
            return true;
        }
        // The bound is ten seconds for each wait, not for the whole read. A timeout and a failed
        // poll both give false.
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, 10000) <= 0) {
            return false;
        }
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        // The end of the pipe is what untilEnd waits for, but a failure for a caller still waiting
        // for a line.
        if (count == 0) {
            return untilEnd;
        }
        if (count > 0) {
            reported.append(buffer, static_cast<std::size_t>(count));
        }
    }
}

// Takes over a pair only when both numbers were read, so a cut-off last line is dropped: "1 1\n2
// 2\n3" gives 2 and 2. Without a full pair the fallback stands.
Counts lastReported(const std::string& reported, Counts fallback) {
    std::istringstream lines(reported);
    Counts counts = fallback;
    Counts line;
    while (lines >> line.correct >> line.wrong) {
        counts = line;
    }
    return counts;
}

TEST(SettingsFileCrashSafety, AWriterKilledAtAnyMomentNeverBreaksOrRollsBackTheFile) {
    const std::uint32_t seed = testSeed();
    SCOPED_TRACE(seedTrace(seed));
    std::mt19937 engine(seed);
    test::TempFolder folder;
    const std::string path = folder.write("settings.ini", initialFile()).string();

    // Both counts start at 0, as initialFile writes them.
    Counts before;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int progress[2];
        ASSERT_EQ(::pipe(progress), 0);
        // Each round's child carries on with the file the last kill left behind, so damage would
        // also show in later rounds.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(progress[0]);
            countForever(path, progress[1]);
        }
        ::close(progress[1]);

        // A random moment: after 0 or 1 reported pairs, then up to 0.4 ms more.
        std::string reported;
        if (std::uniform_int_distribution(0, 1)(engine) == 1) {
            ASSERT_TRUE(readReport(progress[0], reported, false)) << "the child reported nothing";
        }
        // Spins instead of sleeping, since a sleep can overrun by more than the 400 microseconds
        // being spread over.
        const auto spinUntil =
            std::chrono::steady_clock::now() +
            std::chrono::microseconds(std::uniform_int_distribution(0, 400)(engine));
        while (std::chrono::steady_clock::now() < spinUntil) {
        }
        ::kill(child, SIGKILL);
        int status = 0;
        // Once the child is reaped it can't write any more, so the file read below no longer
        // changes.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended by itself, status " << status;
        // The parent closed its own writing end after the fork. Otherwise the pipe would never end
        // and this read would run into its timeout.
        ASSERT_TRUE(readReport(progress[0], reported, true));
        ::close(progress[0]);

        const IniFile after(path);
        for (const auto& [section, key, value] : kOtherKeys) {
            EXPECT_EQ(after.ReadString(section, key, "(missing)"), value) << section << "/" << key;
        }
        const Counts now = countsIn(after);
        // The counts may be ahead of the last report but never behind it. If the child reported 8
        // 8 and was killed after the next right answer, the file holds 9 and 8 and passes every
        // check.
        const Counts durable = lastReported(reported, before);
        EXPECT_GE(now.correct, durable.correct);
        EXPECT_GE(now.wrong, durable.wrong);
        EXPECT_GE(now.correct, before.correct);
        EXPECT_GE(now.wrong, before.wrong);
        // The right count is always written first, so the wrong one never gets ahead of it.
        EXPECT_LE(now.wrong, now.correct);
        // Later rounds would build on the broken file and repeat the failure, so the first one
        // ends the test.
        if (::testing::Test::HasFailure()) {
            return;
        }
        before = now;
    }
}

TEST(SettingsFileCrashSafety, AFullDiskLeavesTheOldFileWholeAndReportsTheFailure) {
    const std::uint32_t seed = testSeed();
    SCOPED_TRACE(seedTrace(seed));
    std::mt19937 engine(seed);
    test::TempFolder folder;
    const std::string original = initialFile();
    const std::string path = folder.write("settings.ini", original).string();

    IniFile grown(path);
    grown.WriteString("Notes", "Text", std::string(3000, 'n'));
    // The limits below stay under this size in bytes, so the new text never fits and every save
    // has to fail.
    const auto newSize = static_cast<int>(grown.serialize().size());

    for (int round = 0; round < 20; ++round) {
        // Room for none, part or all but the last byte of the new file.
        const auto limit = static_cast<rlim_t>(
            round == 0 ? 0 : std::uniform_int_distribution(0, newSize - 1)(engine));
        SCOPED_TRACE("file size limit " + std::to_string(limit));
        int message[2];
        ASSERT_EQ(::pipe(message), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(message[0]);
            ::signal(SIGXFSZ, SIG_IGN);
            // The limit is set in the child alone, because a lowered hard limit can't be raised
            // again without privilege. With SIGXFSZ ignored, a write beyond it fails with EFBIG
            // instead of killing the process.
            const rlimit size{limit, limit};
            if (::setrlimit(RLIMIT_FSIZE, &size) != 0) {
                ::_exit(2);
            }
            try {
                // Works on the child's copy of grown, so each round tries to save the same text
                // over the same old file.
                grown.UpdateFile();
            } catch (const std::runtime_error& failure) {
                writeWhole(message[1], failure.what());
                ::_exit(0);
            }
            ::_exit(1);
        }
        ::close(message[1]);
        // The message is read to its end before waiting, so the child can't be stuck on a full
        // pipe while the parent waits for it.
        std::string reported;
        ASSERT_TRUE(readReport(message[0], reported, true));
        ::close(message[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0) << "1: UpdateFile reported success; 2: no limit";

        EXPECT_NE(reported.find("settings.ini"), std::string::npos) << reported;
        EXPECT_NE(reported.find(std::strerror(EFBIG)), std::string::npos) << reported;
        EXPECT_EQ(folder.read("settings.ini"), original);
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            files.push_back(entry.path().filename().string());
        }
        EXPECT_EQ(files, std::vector<std::string>{"settings.ini"}) << "a temporary file was left";
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
}

} // namespace
} // namespace tabulon
