/*
 * Checks the grading of a click and the memory arithmetic against fixed numbers. A click becomes a
 * grade, the first grade makes a memory, later grades update it, and retrievability reads from it
 * the chance of recall at a given time. Times are in seconds, and stability is in days.
 */
#include "learning/fsrs_memory.h"

#include <cmath>
#include <gtest/gtest.h>

namespace tabulon::learning {
namespace {

constexpr std::int64_t kMemoryDay = 86400;
constexpr Fact kSevenEights{Operation::Multiplication, 7, 8};

TEST(FsrsMemory, GradesTheFirstClick) {
    struct Row {
        const char* name;
        bool right;
        std::int32_t ms;
        Grade grade;
    };
    // The right answers sit one millisecond to either side of the bound and on it. The wrong one
    // is fast, to show that speed can't lift its grade.
    const Row rows[] = {
        {"wrong, however fast", false, 400, Grade::Again},
        {"right within 3 s", true, 2999, Grade::Good},
        {"right at 3 s exactly", true, 3000, Grade::Good},
        {"right but slow", true, 3001, Grade::Hard},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(gradeOf({kSevenEights, 0, row.right, row.ms}), row.grade) << row.name;
    }
}

// Reference values worked out by hand from the published FSRS-5 formulas and weights.
TEST(FsrsMemory, UpdatesByTheFsrsRules) {
    struct Row {
        const char* name;
        FsrsMemory before;
        Grade grade;
        std::int64_t time;
        double stability;
        double difficulty;
    };
    // The state after a first Good at time 0, so each row's time is also the time elapsed. The two
    // rows at 3600 s follow the same-day rule: Good lifts the stability to 4.47 there, against
    // 8.38 after two days.
    const FsrsMemory good{3.173, 5.28243, 0};
    const Row rows[] = {
        {"recall after two days", good, Grade::Good, 2 * kMemoryDay, 8.38438, 5.27296},
        {"slow recall after two days", good, Grade::Hard, 2 * kMemoryDay, 4.37943, 6.03495},
        {"lapse after two days", good, Grade::Again, 2 * kMemoryDay, 0.98904, 6.79693},
        {"good again the same day", good, Grade::Good, 3600, 4.46686, 5.27296},
        {"wrong again the same day", good, Grade::Again, 3600, 1.58976, 6.79693},
    };
    for (const Row& row : rows) {
        const FsrsMemory after = nextMemory(row.before, row.grade, row.time);
        EXPECT_NEAR(after.stability, row.stability, 1e-3) << row.name;
        EXPECT_NEAR(after.difficulty, row.difficulty, 1e-3) << row.name;
        EXPECT_EQ(after.lastTime, row.time) << row.name;
    }
}

TEST(FsrsMemory, StartsFromTheFirstGrade) {
    // The first stability is a weight taken as it stands, hence the tight tolerance; the
    // difficulty is computed and compared with a rounded figure.
    EXPECT_NEAR(firstMemory(Grade::Again, 5).stability, 0.40255, 1e-9);
    EXPECT_NEAR(firstMemory(Grade::Hard, 5).stability, 1.18385, 1e-9);
    EXPECT_NEAR(firstMemory(Grade::Good, 5).stability, 3.173, 1e-9);
    EXPECT_NEAR(firstMemory(Grade::Good, 5).difficulty, 5.28243, 1e-4);
    EXPECT_EQ(firstMemory(Grade::Good, 5).lastTime, 5);
}

TEST(FsrsMemory, ForgetsByThePowerCurve) {
    const FsrsMemory memory{4.0, 5.0, kMemoryDay};
    EXPECT_DOUBLE_EQ(retrievability(memory, kMemoryDay), 1.0);
    // A time before the last showing counts as no time elapsed.
    EXPECT_DOUBLE_EQ(retrievability(memory, 0), 1.0);
    // From day 1 to day 5 is four days, equal to the stability, and stability is the time after
    // which the chance has fallen to 0.9.
    EXPECT_NEAR(retrievability(memory, 5 * kMemoryDay), 0.9, 1e-12);
    // 36 days over a stability of 4 gives the factor 9, and a chance of about 0.567.
    EXPECT_NEAR(retrievability(memory, 37 * kMemoryDay), 1 / std::sqrt(1 + 19.0 / 81.0 * 9), 1e-12);
}

} // namespace
} // namespace tabulon::learning
