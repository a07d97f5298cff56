// tabulon-verify: checks one Ed25519 signature by the maker's key with OpenSSL's EVP interface,
// so that the program itself never maps libcrypto (which stays in memory once loaded). Reads a
// request (signature_request.h) on its standard input and answers as that file says.
#include "net/helper_io.h"
#include "protocol/answer_signature.h"
#include "update/signature_request.h"

#include <cstdio>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

int fail(const char* message) {
    std::fprintf(stderr, "%s", message);
    return 1;
}

const unsigned char* bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

int main() {
    // No configuration file: the check needs none, and on Windows the path built in would be the
    // build machine's, a folder any user there might create.
    if (OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CONFIG, nullptr) != 1) {
        return fail("The signature helper could not start OpenSSL");
    }
    const std::optional<std::string> input =
        tabulon::readStandardInput(tabulon::kMaxSignatureRequestBytes);
    const std::optional<tabulon::SignatureRequest> request =
        input ? tabulon::decodeSignatureRequest(*input) : std::nullopt;
    if (!request) {
        return fail("The signature helper was given no valid request");
    }
    EVP_PKEY* key = EVP_PKEY_new_raw_public_key(
        EVP_PKEY_ED25519, nullptr, bytes(request->publicKey), request->publicKey.size());
    if (key == nullptr) {
        return fail("The maker's key is not an Ed25519 public key");
    }
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    // Ed25519 hashes the message itself: no digest is named, and the message goes in whole.
    const bool holds =
        context != nullptr && EVP_DigestVerifyInit(context, nullptr, nullptr, nullptr, key) == 1 &&
        EVP_DigestVerify(context, bytes(request->signature), request->signature.size(),
                         bytes(request->message), request->message.size()) == 1;
    EVP_MD_CTX_free(context);
    EVP_PKEY_free(key);
    if (holds && !tabulon::writeAll(STDOUT_FILENO, tabulon::kSignatureHolds)) {
        return fail("The signature helper could not hand its answer back");
    }
    return 0;
}
