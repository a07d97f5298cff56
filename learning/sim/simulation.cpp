#include "learning/sim/simulation.h"

#include "learning/sim/learner_process.h"
#include "learning/sim/learner_protocol.h"

#include <atomic>
#include <csignal>
#include <exception>
#include <mutex>
#include <pthread.h>
#include <thread>

namespace tabulon::learning {

namespace {

// The first error of any thread, which stops the others at their next learner.
class FirstError {
public:
    void keep(std::exception_ptr error) {
        const std::lock_guard lock(m_mutex);
        if (!m_error) {
            m_error = std::move(error);
        }
        m_stopped = true;
    }
    bool stopped() const { return m_stopped; }
    void rethrow() const {
        if (m_error) {
            std::rethrow_exception(m_error);
        }
    }

private:
    std::mutex m_mutex;
    std::exception_ptr m_error;
    std::atomic<bool> m_stopped = false;
};

void runJob(const SimOptions& options, const std::string& policy, std::int32_t job,
            std::chrono::milliseconds answerBound, std::vector<CourseOutcome>& outcomes,
            FirstError& error) {
    // A learner that ends early is reported from the failed write, not by a signal; the
    // signal a write raises goes to this thread and goes with it.
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
    try {
        CourseSettings course = options.course;
        course.policyName = policy;
        LearnerProcess process(options.learnerCommand,
                               "learner process " + std::to_string(job + 1) + " of " + policy,
                               answerBound);
        for (std::int32_t i = job; i < options.learners && !error.stopped(); i += options.jobs) {
            const std::int32_t number = i + 1;
            try {
                outcomes[static_cast<std::size_t>(i)] =
                    runCourse(process, course, number, learnerSeed(options.seed, number));
            } catch (const ProtocolError& broken) {
                throw ProtocolError("learner " + std::to_string(number) + " (" + broken.what() +
                                    ")");
            }
        }
        process.finish();
    } catch (...) {
        error.keep(std::current_exception());
    }
}

} // namespace

std::uint64_t learnerSeed(std::uint64_t runSeed, std::int32_t number) {
    // SplitMix64 of the pair, so that near seeds give unrelated learners.
    std::uint64_t z = runSeed * 0x9e3779b97f4a7c15ULL + static_cast<std::uint64_t>(number);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    // Kept below 2^53, so that a learner in any language reads it as an exact number.
    return (z ^ (z >> 31)) >> 11;
}

std::vector<PolicyFigures> runSimulation(const SimOptions& options,
                                         std::chrono::milliseconds answerBound) {
    std::vector<std::vector<CourseOutcome>> outcomes(
        options.policies.size(),
        std::vector<CourseOutcome>(static_cast<std::size_t>(options.learners)));
    FirstError error;
    {
        std::vector<std::jthread> threads;
        for (std::size_t p = 0; p < options.policies.size(); ++p) {
            for (std::int32_t job = 0; job < std::min(options.jobs, options.learners); ++job) {
                threads.emplace_back(runJob, std::cref(options), std::cref(options.policies[p]),
                                     job, answerBound, std::ref(outcomes[p]), std::ref(error));
            }
        }
    }
    error.rethrow();
    std::vector<PolicyFigures> figures;
    for (std::size_t p = 0; p < options.policies.size(); ++p) {
        figures.push_back(figuresOf(options.policies[p], outcomes[p]));
    }
    return figures;
}

} // namespace tabulon::learning
