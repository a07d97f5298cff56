#include "curl_form_poster.h"

#include "form_body.h"

#include <curl/curl.h>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string_view>

namespace tabulon {

namespace {

struct Answer {
    std::string body;
    bool tooLarge = false;
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* answerPointer) {
    auto& answer = *static_cast<Answer*>(answerPointer);
    const std::size_t bytes = size * count;
    if (bytes > CurlFormPoster::kMaxAnswerBytes - answer.body.size()) {
        answer.tooLarge = true;
        return 0;
    }
    answer.body.append(data, bytes);
    return bytes;
}

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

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
    Answer answer;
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
    set(curl, CURLOPT_WRITEDATA, &answer);
    set(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeoutMs));
    set(curl, CURLOPT_TIMEOUT_MS, 2L * timeoutMs);
    set(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    set(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!m_options.caFile.empty()) {
        set(curl, CURLOPT_CAINFO, m_options.caFile.c_str());
    }

    const CURLcode result = curl_easy_perform(curl);
    if (answer.tooLarge) {
        throw std::runtime_error("The answer is larger than 1 MiB");
    }
    if (result != CURLE_OK) {
        throw std::runtime_error(failureMessage(curl, result, detail));
    }
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // The secure client judges the answer by its body alone; the plain one by its status too.
    if (!secure && status >= 400) {
        throw std::runtime_error("HTTP/1.1 " + std::to_string(status) + " from " + address);
    }
    return std::move(answer.body);
}

} // namespace tabulon
