#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>

namespace tabulon::learning {

// One learner program, started as `/bin/sh -c COMMAND` with its standard input and output on
// pipes; its standard error stays the simulator's. The process ends when this object goes.
class LearnerProcess {
public:
    // `name` says which learner process this is in error messages; `answerBound` is how long
    // a line may take. Throws ProtocolError when the command can't be started.
    LearnerProcess(const std::string& command, std::string name,
                   std::chrono::milliseconds answerBound);
    ~LearnerProcess();
    LearnerProcess(const LearnerProcess&) = delete;
    LearnerProcess& operator=(const LearnerProcess&) = delete;

    // Sends one line and then waits for the learner's line in answer, without its LF.
    std::string ask(const std::string& line);
    // Sends one line that has no answer.
    void tell(const std::string& line);
    // Says `bye` and waits for the process to end.
    void finish();

    const std::string& name() const { return m_name; }

private:
    void write(const std::string& line);
    void checkNothingUnasked(const std::string& before);
    std::string readLine(const std::string& question);
    [[noreturn]] void fail(const std::string& what) const;

    std::string m_name;
    std::chrono::milliseconds m_answerBound;
    pid_t m_pid = -1;
    int m_toLearner = -1;
    int m_fromLearner = -1;
    std::string m_pending;
    std::string m_lastSent;
};

} // namespace tabulon::learning
