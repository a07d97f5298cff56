#pragma once

#include "answer_signer.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace tabulon::service {

// The update check's answer signed for each version that asks. A signature costs some 25 µs and
// checks are answered on the server's one event loop, so each one is kept and served again
// until the answer changes or the next step of the lifetime (a 24th of it) begins: an answer is
// then valid for between 23/24 of the lifetime and all of it. Callable from any thread.
class SignedAnswers {
public:
    SignedAnswers(AnswerSigner signer, std::chrono::seconds lifetime);

    // `answer` with its signature line for `version`, at `now` (seconds since 1970). Throws
    // SigningKeyError.
    std::shared_ptr<const std::string> sign(const std::string& answer, const std::string& version,
                                            std::int64_t now);

private:
    // Kept per version; past it the kept ones are dropped, so that requests naming versions
    // without end can't grow it.
    static constexpr std::size_t kMaxVersions = 64;

    AnswerSigner m_signer;
    std::int64_t m_lifetime;
    std::int64_t m_step;
    std::mutex m_mutex;
    std::string m_answer;
    std::int64_t m_window = -1;
    std::unordered_map<std::string, std::shared_ptr<const std::string>> m_signed;
};

} // namespace tabulon::service
