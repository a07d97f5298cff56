#include "curl_form_poster.h"

#include "form_body.h"
#include "post_request.h"

#include <algorithm>
#include <chrono>
#include <curl/curl.h>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace tabulon {

namespace {

using Clock = std::chrono::steady_clock;

// What one attempt has heard so far: the answer, and when the server last sent anything once
// the connection stood.
struct Transfer {
    std::string body;
    bool tooLarge = false;
    bool connected = false;
    Clock::time_point lastHeard;
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* transferPointer) {
    auto& transfer = *static_cast<Transfer*>(transferPointer);
    transfer.lastHeard = Clock::now();
    const std::size_t bytes = size * count;
    if (bytes > kMaxAnswerBytes - transfer.body.size()) {
        transfer.tooLarge = true;
        return 0;
    }
    transfer.body.append(data, bytes);
    return bytes;
}

std::size_t hearHeader(char*, std::size_t size, std::size_t count, void* transferPointer) {
    static_cast<Transfer*>(transferPointer)->lastHeard = Clock::now();
    return size * count;
}

// Called once the connection, TLS included, stands and before the request goes out.
int hearConnected(void* transferPointer, char*, char*, int, int) {
    auto& transfer = *static_cast<Transfer*>(transferPointer);
    transfer.connected = true;
    transfer.lastHeard = Clock::now();
    return CURL_PREREQFUNC_OK;
}

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

struct MultiDeleter {
    void operator()(CURLM* handle) const { curl_multi_cleanup(handle); }
};

struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Keeps an easy handle in a multi handle, and takes it out before either is cleaned up.
class Attached {
public:
    Attached(CURLM* multi, CURL* easy) : m_multi(multi), m_easy(easy) {
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
            throw std::runtime_error("Can't start the HTTP client");
        }
    }
    ~Attached() { curl_multi_remove_handle(m_multi, m_easy); }
    Attached(const Attached&) = delete;
    Attached& operator=(const Attached&) = delete;

private:
    CURLM* m_multi;
    CURL* m_easy;
};

// Runs the transfer and gives curl's result, or nothing when the connected server said nothing
// for `silence`. libcurl has no such bound for HTTP: its low-speed check averages over several
// seconds that include the request sent, so a silent server would hold an attempt far longer.
std::optional<CURLcode> perform(CURL* easy, Transfer& transfer, std::chrono::milliseconds silence) {
    const std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!multi) {
        throw std::runtime_error("Can't create an HTTP client");
    }
    const Attached attached(multi.get(), easy);
    for (;;) {
        int running = 0;
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
            throw std::runtime_error("The HTTP client failed");
        }
        if (running == 0) {
            break;
        }
        // libcurl's own time-outs shorten this wait further.
        std::chrono::milliseconds wait(1000);
        if (transfer.connected) {
            const auto quiet = std::chrono::duration_cast<std::chrono::milliseconds>(
                Clock::now() - transfer.lastHeard);
            if (quiet >= silence) {
                return std::nullopt;
            }
            wait = std::min(wait, silence - quiet);
        }
        if (curl_multi_poll(multi.get(), nullptr, 0, static_cast<int>(wait.count()), nullptr) !=
            CURLM_OK) {
            throw std::runtime_error("The HTTP client failed");
        }
    }
    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
    if (message == nullptr || message->msg != CURLMSG_DONE) {
        throw std::runtime_error("The HTTP client ended without a result");
    }
    return message->data.result;
}

bool isSecure(std::string_view address) {
    constexpr std::string_view scheme = "https://";
    if (address.size() < scheme.size()) {
        return false;
    }
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        char c = address[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != scheme[i]) {
            return false;
        }
    }
    return true;
}

std::unique_ptr<curl_slist, ListDeleter> headers(bool secure) {
    std::unique_ptr<curl_slist, ListDeleter> list;
    const auto add = [&list](const char* header) {
        // Appending keeps the head of a list that exists; only the first line makes it.
        curl_slist* head = curl_slist_append(list.get(), header);
        if (head == nullptr) {
            throw std::runtime_error("Out of memory for the request headers");
        }
        if (!list) {
            list.reset(head);
        }
    };
    add("Content-Type: application/x-www-form-urlencoded; charset=UTF-8");
    // Without this curl waits for "100 Continue" before sending a longer form.
    add("Expect:");
    if (secure) {
        add("Connection: close");
    }
    return list;
}

template <typename Value> void set(CURL* handle, CURLoption option, Value value) {
    const CURLcode result = curl_easy_setopt(handle, option, value);
    if (result != CURLE_OK) {
        throw std::runtime_error(std::string("Can't set up the HTTP client: ") +
                                 curl_easy_strerror(result));
    }
}

std::string failureMessage(CURL* handle, CURLcode result, const char* detail) {
    std::string message = detail[0] != '\0' ? detail : curl_easy_strerror(result);
    curl_off_t connectTime = 0;
    if (result == CURLE_OPERATION_TIMEDOUT &&
        curl_easy_getinfo(handle, CURLINFO_CONNECT_TIME_T, &connectTime) == CURLE_OK &&
        connectTime > 0) {
        message = "No answer in time: " + message;
    }
    return message;
}

} // namespace

CurlFormPoster::CurlFormPoster() : CurlFormPoster(Options{}) {}

CurlFormPoster::CurlFormPoster(Options options) : m_options(std::move(options)) {
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string CurlFormPoster::post(const std::string& address, const std::vector<std::string>& lines,
                                 std::int32_t timeoutMs) {
    const std::unique_ptr<CURL, EasyDeleter> handle(curl_easy_init());
    if (!handle) {
        throw std::runtime_error("Can't create an HTTP client");
    }
    CURL* curl = handle.get();
    const bool secure = isSecure(address);
    const std::string body = encodeFormBody(lines);
    const auto requestHeaders = headers(secure);
    Transfer transfer;
    char detail[CURL_ERROR_SIZE] = {};

    set(curl, CURLOPT_ERRORBUFFER, detail);
    set(curl, CURLOPT_URL, address.c_str());
    set(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    set(curl, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    set(curl, CURLOPT_NOSIGNAL, 1L);
    set(curl, CURLOPT_POST, 1L);
    set(curl, CURLOPT_POSTFIELDS, body.c_str());
    set(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    set(curl, CURLOPT_HTTPHEADER, requestHeaders.get());
    set(curl, CURLOPT_WRITEFUNCTION, &collect);
    set(curl, CURLOPT_WRITEDATA, &transfer);
    set(curl, CURLOPT_HEADERFUNCTION, &hearHeader);
    set(curl, CURLOPT_HEADERDATA, &transfer);
    set(curl, CURLOPT_PREREQFUNCTION, &hearConnected);
    set(curl, CURLOPT_PREREQDATA, &transfer);
    set(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeoutMs));
    // Each byte heard restarts the silence bound, so a server that drips is held by this one.
    set(curl, CURLOPT_TIMEOUT_MS, 2L * timeoutMs);
    // A name look-up still running in its thread at the time-out is left behind, not awaited.
    set(curl, CURLOPT_QUICK_EXIT, 1L);
    set(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    set(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!m_options.caFile.empty()) {
        set(curl, CURLOPT_CAINFO, m_options.caFile.c_str());
    }

    const std::optional<CURLcode> result =
        perform(curl, transfer, std::chrono::milliseconds(timeoutMs));
    if (transfer.tooLarge) {
        throw std::runtime_error("The answer is larger than 1 MiB");
    }
    if (!result) {
        throw std::runtime_error("No answer in time: the server said nothing for " +
                                 std::to_string(timeoutMs) + " ms");
    }
    if (*result == CURLE_PEER_FAILED_VERIFICATION) {
        throw UntrustedServerError(failureMessage(curl, *result, detail));
    }
    if (*result != CURLE_OK) {
        throw std::runtime_error(failureMessage(curl, *result, detail));
    }
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // The secure client judges the answer by its body alone; the plain one by its status too.
    if (!secure && status >= 400) {
        throw std::runtime_error("HTTP/1.1 " + std::to_string(status) + " from " + address);
    }
    return std::move(transfer.body);
}

} // namespace tabulon
