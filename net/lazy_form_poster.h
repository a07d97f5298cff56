#pragma once

#include "platform/form_poster.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace tabulon {

// Loads the network module beside the executable on the first post, so start-up never pays for
// the HTTP and TLS libraries. The first post may come from any thread, and posts may run at
// once on several. Without the module every post fails with the reason.
class LazyFormPoster final : public FormPoster {
public:
    explicit LazyFormPoster(std::string moduleFolder);
    ~LazyFormPoster() override;

    std::string post(const std::string& address, const std::vector<std::string>& lines,
                     std::int32_t timeoutMs) override;
    // Whether the network module is loaded and posts go to it.
    bool isLoaded() const { return m_loaded.load(std::memory_order_acquire); }

private:
    void load();

    std::string m_moduleFolder;
    std::once_flag m_loadOnce;
    std::atomic<bool> m_loaded = false;
    std::unique_ptr<FormPoster> m_poster;
    std::string m_loadError;
};

} // namespace tabulon
