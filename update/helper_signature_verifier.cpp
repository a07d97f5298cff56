/*
 * Decides on a signature by sending key, signature and message in one request to a helper process
 * and comparing its output with a fixed answer. The constructor decodes the key once; holds() then
 * gives up at the first test that fails, so true needs a usable key, a signature of the right
 * size, a normal exit with status 0 and the exact output.
 */
#include "helper_signature_verifier.h"

#include "net/helper_run.h"
#include "protocol/answer_signature.h"
#include "protocol/base64.h"
#include "signature_request.h"

#include <QtDebug>
#include <stdexcept>
#include <string>

namespace tabulon {

namespace {

void refuse(const std::string& why) {
    qWarning("The update check refuses the answer: %s", why.c_str());
}

} // namespace

std::string signatureHelperIn(const std::string& programFolder) {
    return programFolder + "/" + TABULON_SIGNATURE_HELPER_NAME;
}

HelperSignatureVerifier::HelperSignatureVerifier(Options options)
    : m_helperPath(std::move(options.helperPath)),
      m_key(fromBase64(options.publicKey).value_or(std::string())), m_bound(options.bound) {
    // Text that isn't base64 arrives here as an empty key, so an empty m_key stands for both kinds
    // of bad key.
    if (m_key.size() != kPublicKeyBytes) {
        m_key.clear();
    }
}

bool HelperSignatureVerifier::holds(std::string_view message, std::string_view signature) const {
    if (m_key.empty()) {
        refuse("the maker's key is not an Ed25519 public key");
        return false;
    }
    // Refused without a warning and without the cost of starting the helper.
    if (signature.size() != kSignatureBytes) {
        return false;
    }
    try {
        const std::string request = encodeSignatureRequest({m_key, signature, message});
        const HelperOutcome outcome = runHelper(
            {m_helperPath, "signature helper", request, m_bound, kSignatureHolds.size(), -1});
        if (outcome.outputTooLarge) {
            refuse("the signature helper answered more than it may");
            return false;
        }
        // Tested before the exit status, because status holds a signal number when the helper did
        // not exit by itself.
        if (!outcome.exited) {
            refuse("the signature helper ended by signal " + std::to_string(outcome.status));
            return false;
        }
        if (outcome.status != 0) {
            refuse(outcome.message.empty()
                       ? "the signature helper failed with status " + std::to_string(outcome.status)
                       : outcome.message);
            return false;
        }
        return outcome.output == kSignatureHolds;
    } catch (const std::runtime_error& failure) {
        refuse(failure.what());
        return false;
    }
}

} // namespace tabulon
