/*
 * Passes each signature to a verifier that a dynamically loaded library creates on the first call
 * of holds(). The call_once lets threads that arrive together wait for a single load. A failed
 * load is not tried again: m_verifier stays null and later calls return false.
 */
#include "lazy_signature_verifier.h"

#include "protocol/base64.h"
#include "signature_module.h"

#include <QLibrary>
#include <QtDebug>
#include <string>

namespace tabulon {

LazySignatureVerifier::LazySignatureVerifier(std::string moduleFolder, std::string publicKey)
    : m_moduleFolder(std::move(moduleFolder)), m_publicKey(std::move(publicKey)) {}

LazySignatureVerifier::~LazySignatureVerifier() = default;

bool LazySignatureVerifier::holds(std::string_view message, std::string_view signature) const {
    std::call_once(m_loaded, [this] { load(); });
    return m_verifier && m_verifier->holds(message, signature);
}

void LazySignatureVerifier::load() const {
    // The module stays loaded for the rest of the run; the verifier lives in its code.
    QLibrary module(QString::fromStdString(m_moduleFolder + "/" + TABULON_SIGNATURE_MODULE));
    // Has to come before resolve(), which loads the library with the hints set by then.
    module.setLoadHints(QLibrary::PreventUnloadHint);
    if (auto create = reinterpret_cast<CreateSignatureVerifierFunction>(
            module.resolve(kCreateSignatureVerifierSymbol))) {
        const std::string key = fromBase64(m_publicKey).value_or(std::string());
        // The key's bytes live only until the end of this block, so the created verifier must not
        // keep the pointer.
        m_verifier.reset(create(reinterpret_cast<const unsigned char*>(key.data()), key.size()));
        if (!m_verifier) {
            qWarning("The update check refuses every answer: the maker's key is not an Ed25519 "
                     "public key");
        }
    } else {
        qWarning("The update check refuses every answer: the signature module could not be "
                 "loaded: %s",
                 qUtf8Printable(module.errorString()));
    }
}

} // namespace tabulon
