#include "signed_answers.h"

#include <algorithm>

namespace tabulon::service {

SignedAnswers::SignedAnswers(AnswerSigner signer, std::chrono::seconds lifetime)
    : m_signer(std::move(signer)), m_lifetime(lifetime.count()),
      m_step(std::max<std::int64_t>(1, lifetime.count() / 24)) {}

std::shared_ptr<const std::string>
SignedAnswers::sign(const std::string& answer, const std::string& version, std::int64_t now) {
    const std::int64_t window = now / m_step;
    const std::lock_guard lock(m_mutex);
    if (window != m_window || answer != m_answer || m_signed.size() >= kMaxVersions) {
        m_signed.clear();
        m_window = window;
        m_answer = answer;
    }
    std::shared_ptr<const std::string>& kept = m_signed[version];
    if (!kept) {
        try {
            kept = std::make_shared<const std::string>(
                m_signer.sign(answer, version, window * m_step + m_lifetime));
        } catch (...) {
            m_signed.erase(version);
            throw;
        }
    }
    return kept;
}

} // namespace tabulon::service
