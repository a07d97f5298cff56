/*
 * Holds the formulas that carry one fact's memory from showing to showing. A showing is graded,
 * the first grade sets up the memory, and each later grade derives a new memory from the one
 * before. The functions keep no state of their own, so the caller must store the result and pass
 * showings in order of time.
 */
#include "learning/fsrs_memory.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tabulon::learning {

namespace {

// The default weights of FSRS-5, fitted by its authors on the reviews of the open
// srs-benchmark (open-spaced-repetition, "The Algorithm", FSRS-5).
constexpr std::array<double, 19> kW = {0.40255, 1.18385, 3.173,  15.69105, 7.1949, 0.5345, 1.4604,
                                       0.0046,  1.54575, 0.1192, 1.01925,  1.9395, 0.11,   0.29605,
                                       2.2698,  0.2315,  2.9898, 0.51655,  0.6621};
constexpr double kDecay = -0.5;
// Chosen so that the chance is 0.9 after one stability: 0.9^(1 / decay) - 1.
constexpr double kFactor = 19.0 / 81.0;
constexpr double kSecondsPerDay = 86400.0;
constexpr double kMinStability = 0.01;

double elapsedDays(const FsrsMemory& memory, std::int64_t time) {
    // Clamped at zero so that an earlier time cannot bring the base of the power in retrievability
    // below 1.
    return std::max<double>(0, static_cast<double>(time - memory.lastTime) / kSecondsPerDay);
}

double initialDifficulty(double grade) {
    return kW[4] - std::exp(kW[5] * (grade - 1)) + 1;
}

double clampDifficulty(double difficulty) {
    return std::clamp(difficulty, 1.0, 10.0);
}

double nextDifficulty(double difficulty, double grade) {
    // Good leaves the difficulty as it is here, and lower grades raise it, less so near 10: Again
    // at 5.5 adds 1.4604 * 2 * 4.5 / 9, about 1.46.
    const double damped = difficulty - kW[6] * (grade - 3) * (10 - difficulty) / 9;
    // Mean reversion towards the difficulty of a first "Easy".
    return clampDifficulty(kW[7] * initialDifficulty(4) + (1 - kW[7]) * damped);
}

double recallStability(double d, double s, double r, Grade grade) {
    const double hardPenalty = grade == Grade::Hard ? kW[15] : 1.0;
    return s * (1 + std::exp(kW[8]) * (11 - d) * std::pow(s, -kW[9]) *
                        (std::exp(kW[10] * (1 - r)) - 1) * hardPenalty);
}

double lapseStability(double d, double s, double r) {
    const double lapse =
        kW[11] * std::pow(d, -kW[12]) * (std::pow(s + 1, kW[13]) - 1) * std::exp(kW[14] * (1 - r));
    // A miss never leaves the memory more stable than it was.
    return std::min(lapse, s);
}

bool sameDay(std::int64_t a, std::int64_t b) {
    // Days change at multiples of 86400 seconds, so two showings a minute apart can fall on
    // different days.
    return std::floor(static_cast<double>(a) / kSecondsPerDay) ==
           std::floor(static_cast<double>(b) / kSecondsPerDay);
}

} // namespace

Grade gradeOf(const Showing& showing) {
    if (!showing.right) {
        return Grade::Again;
    }
    return showing.responseMs <= kFluentWithinMs ? Grade::Good : Grade::Hard;
}

double retrievability(const FsrsMemory& memory, std::int64_t time) {
    return std::pow(1 + kFactor * elapsedDays(memory, time) / memory.stability, kDecay);
}

FsrsMemory firstMemory(Grade grade, std::int64_t time) {
    const auto g = static_cast<int>(grade);
    return {kW[static_cast<std::size_t>(g - 1)], clampDifficulty(initialDifficulty(g)), time};
}

FsrsMemory nextMemory(const FsrsMemory& memory, Grade grade, std::int64_t time) {
    const double g = static_cast<int>(grade);
    const double s = memory.stability;
    double stability = 0;
    if (sameDay(memory.lastTime, time)) {
        // Good multiplies the stability by about 1.41, Hard by 0.84 and Again by 0.50.
        stability = s * std::exp(kW[17] * (g - 3 + kW[18]));
    } else {
        const double r = retrievability(memory, time);
        stability = grade == Grade::Again ? lapseStability(memory.difficulty, s, r)
                                          : recallStability(memory.difficulty, s, r, grade);
    }
    // The floor keeps stability above zero, as retrievability divides by it and recallStability
    // raises it to a negative power.
    return {std::max(stability, kMinStability), nextDifficulty(memory.difficulty, g), time};
}

} // namespace tabulon::learning
