#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tabulon::service {

class SigningKeyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Signs update-check answers (protocol/answer_signature.h) with the maker's Ed25519 key. The key
// stays in this object: no message, error or log line holds any of it.
class AnswerSigner {
public:
    // An Ed25519 private key in PEM. Throws SigningKeyError naming the file, never its content.
    static AnswerSigner fromPemFile(const std::filesystem::path& file);

    ~AnswerSigner();
    AnswerSigner(AnswerSigner&&) noexcept;
    AnswerSigner& operator=(AnswerSigner&&) noexcept;

    // `answer` followed by its signature line, valid until `expiry` for the program of
    // `requestingVersion`. An answer that isn't six lines (an "ERROR" answer) is returned as it
    // is: the program refuses it either way.
    std::string sign(std::string_view answer, std::string_view requestingVersion,
                     std::int64_t expiry) const;

private:
    struct Key;
    explicit AnswerSigner(std::unique_ptr<Key> key);
    std::unique_ptr<Key> m_key;
};

} // namespace tabulon::service
