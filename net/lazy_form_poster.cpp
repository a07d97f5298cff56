/*
 * Defers creating the real poster to the first post(), where call_once runs load() and makes other
 * first callers wait. Afterwards m_poster and m_loadError no longer change, so posts read them
 * without a lock.
 */
#include "lazy_form_poster.h"

#include "form_poster_module.h"

#include <QLibrary>
#include <QtGlobal>
#include <stdexcept>

namespace tabulon {

LazyFormPoster::LazyFormPoster(std::string moduleFolder)
    : m_moduleFolder(std::move(moduleFolder)) {}

LazyFormPoster::~LazyFormPoster() = default;

void LazyFormPoster::load() {
    // The module stays loaded for the rest of the run; the poster lives in its code.
    QLibrary module(QString::fromStdString(m_moduleFolder + "/" + TABULON_NET_MODULE));
    module.setLoadHints(QLibrary::PreventUnloadHint);
    if (auto create =
            reinterpret_cast<CreateFormPosterFunction>(module.resolve(kCreateFormPosterSymbol))) {
        m_poster.reset(create());
        // Set last, with release order, so a thread that sees true from isLoaded() also sees the
        // poster stored.
        m_loaded.store(true, std::memory_order_release);
        return;
    }
    m_loadError = module.errorString().toStdString();
    qWarning("The network module can't be loaded, so nothing can be posted: %s",
             m_loadError.c_str());
}

std::string LazyFormPoster::post(const std::string& address, const std::vector<std::string>& lines,
                                 std::int32_t timeoutMs) {
    // A failed load returns normally and so counts as done: it isn't tried again, and later posts
    // throw with the stored reason.
    std::call_once(m_loadOnce, [this] { load(); });
    if (!m_poster) {
        throw std::runtime_error("The network module can't be loaded: " + m_loadError);
    }
    return m_poster->post(address, lines, timeoutMs);
}

} // namespace tabulon
