#include "winhttp_form_poster.h"

#include "form_body.h"
#include "platform/wide_text_windows.h"
#include "post_request.h"

#include <windows.h>
// The other system headers build on windows.h.
#include <chrono>
#include <condition_variable>
#include <exception>
#include <stdexcept>
#include <thread>
#include <utility>
#include <winhttp.h>

namespace tabulon {

namespace {

class Handle {
public:
    explicit Handle(HINTERNET handle) : m_handle(handle) {}
    ~Handle() { close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HINTERNET get() const { return m_handle; }
    // For a handle that someone else has closed.
    void forget() { m_handle = nullptr; }
    void close() {
        if (m_handle != nullptr) {
            WinHttpCloseHandle(m_handle);
            m_handle = nullptr;
        }
    }

private:
    HINTERNET m_handle;
};

// Someone answered in the maker's name with a certificate or host name that failed the check.
bool isCertificateRefusal(DWORD error) {
    switch (error) {
    case ERROR_WINHTTP_SECURE_FAILURE:
    case ERROR_WINHTTP_SECURE_INVALID_CA:
    case ERROR_WINHTTP_SECURE_CERT_CN_INVALID:
    case ERROR_WINHTTP_SECURE_CERT_DATE_INVALID:
    case ERROR_WINHTTP_SECURE_INVALID_CERT:
    case ERROR_WINHTTP_SECURE_CERT_REVOKED:
    case ERROR_WINHTTP_SECURE_CERT_WRONG_USAGE:
        return true;
    default:
        return false;
    }
}

std::string describe(DWORD error) {
    switch (error) {
    case ERROR_WINHTTP_TIMEOUT:
        return "No answer in time";
    case ERROR_WINHTTP_CANNOT_CONNECT:
        return "Could not connect to the server";
    case ERROR_WINHTTP_NAME_NOT_RESOLVED:
        return "The server's name could not be resolved";
    case ERROR_WINHTTP_CONNECTION_ERROR:
        return "The connection was reset";
    case ERROR_WINHTTP_INVALID_URL:
    case ERROR_WINHTTP_UNRECOGNIZED_SCHEME:
        return "The address is not a valid http or https address";
    default:
        break;
    }
    // WinHTTP's own codes have their texts in its module, not in the system's table.
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_FROM_SYSTEM |
            FORMAT_MESSAGE_IGNORE_INSERTS,
        GetModuleHandleW(L"winhttp.dll"), error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message = length == 0 ? std::wstring() : std::wstring(text, length);
    LocalFree(text);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r')) {
        message.pop_back();
    }
    return message.empty() ? "HTTP error " + std::to_string(error) : utf8FromWide(message);
}

[[noreturn]] void fail(DWORD error) {
    if (isCertificateRefusal(error)) {
        throw UntrustedServerError("The server's certificate was refused: " + describe(error));
    }
    throw std::runtime_error(describe(error));
}

bool isSecure(std::wstring_view address) {
    constexpr std::wstring_view scheme = L"https://";
    if (address.size() < scheme.size()) {
        return false;
    }
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        wchar_t c = address[i];
        if (c >= L'A' && c <= L'Z') {
            c = static_cast<wchar_t>(c - L'A' + L'a');
        }
        if (c != scheme[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

// One post under way, shared by the caller and the thread that runs it.
struct WinHttpFormPoster::Attempt {
    std::mutex mutex;
    std::condition_variable changed;
    HINTERNET request = nullptr;
    bool finished = false;
    // The caller gave up on it and closed its request.
    bool abandoned = false;
    bool stopped = false;
    std::string answer;
    std::exception_ptr failure;
};

namespace {

// The whole attempt, on its own thread. Its request is handed to `attempt`, which may close it
// from the caller's side once the caller gives up.
std::string perform(const std::string& address, const std::vector<std::string>& lines,
                    std::int32_t timeoutMs, WinHttpFormPoster::Attempt& attempt) {
    const std::wstring url = wideFromUtf8(address);
    const bool secure = isSecure(url);

    URL_COMPONENTS parts{};
    parts.dwStructSize = sizeof parts;
    parts.dwHostNameLength = static_cast<DWORD>(-1);
    parts.dwUrlPathLength = static_cast<DWORD>(-1);
    parts.dwExtraInfoLength = static_cast<DWORD>(-1);
    if (!WinHttpCrackUrl(url.c_str(), 0, 0, &parts) ||
        (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS)) {
        throw std::runtime_error("The address is not a valid http or https address: " + address);
    }
    const std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
    std::wstring path(parts.lpszUrlPath, parts.dwUrlPathLength);
    path.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
    if (path.empty()) {
        path = L"/";
    }

    const Handle session(WinHttpOpen(L"Tabulon", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY,
                                     WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0));
    if (session.get() == nullptr) {
        fail(GetLastError());
    }
    const int timeout = static_cast<int>(timeoutMs);
    WinHttpSetTimeouts(session.get(), timeout, timeout, timeout, timeout);
    const Handle connection(WinHttpConnect(session.get(), host.c_str(), parts.nPort, 0));
    if (connection.get() == nullptr) {
        fail(GetLastError());
    }
    Handle request(
        WinHttpOpenRequest(connection.get(), L"POST", path.c_str(), nullptr, WINHTTP_NO_REFERER,
                           WINHTTP_DEFAULT_ACCEPT_TYPES,
                           parts.nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0));
    if (request.get() == nullptr) {
        fail(GetLastError());
    }
    // As the other clients: one answer, never a redirect followed.
    DWORD policy = WINHTTP_OPTION_REDIRECT_POLICY_NEVER;
    WinHttpSetOption(request.get(), WINHTTP_OPTION_REDIRECT_POLICY, &policy, sizeof policy);
    {
        std::lock_guard lock(attempt.mutex);
        if (attempt.abandoned) {
            throw std::runtime_error("The attempt was given up");
        }
        attempt.request = request.get();
    }

    std::wstring headers = L"Content-Type: application/x-www-form-urlencoded; charset=UTF-8\r\n";
    if (secure) {
        headers += L"Connection: close\r\n";
    }
    std::string body = encodeFormBody(lines);
    DWORD error = ERROR_SUCCESS;
    DWORD status = 0;
    std::string answer;
    bool tooLarge = false;
    if (!WinHttpSendRequest(request.get(), headers.c_str(), static_cast<DWORD>(headers.size()),
                            body.data(), static_cast<DWORD>(body.size()),
                            static_cast<DWORD>(body.size()), 0) ||
        !WinHttpReceiveResponse(request.get(), nullptr)) {
        error = GetLastError();
    } else {
        DWORD size = sizeof status;
        WinHttpQueryHeaders(request.get(), WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                            WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX);
        char buffer[8192];
        for (;;) {
            DWORD read = 0;
            if (!WinHttpReadData(request.get(), buffer, sizeof buffer, &read)) {
                error = GetLastError();
                break;
            }
            if (read == 0) {
                break;
            }
            if (read > kMaxAnswerBytes - answer.size()) {
                tooLarge = true;
                break;
            }
            answer.append(buffer, read);
        }
    }
    {
        std::lock_guard lock(attempt.mutex);
        attempt.request = nullptr;
        if (attempt.abandoned) {
            // The caller closed it already.
            request.forget();
            throw std::runtime_error("The attempt was given up");
        }
    }
    request.close();
    if (tooLarge) {
        throw std::runtime_error("The answer is larger than 1 MiB");
    }
    if (error != ERROR_SUCCESS) {
        fail(error);
    }
    // The secure client judges the answer by its body alone; the plain one by its status too.
    if (!secure && status >= 400) {
        throw std::runtime_error("HTTP/1.1 " + std::to_string(status) + " from " + address);
    }
    return answer;
}

} // namespace

WinHttpFormPoster::~WinHttpFormPoster() {
    stop();
}

void WinHttpFormPoster::stop() {
    std::lock_guard lock(m_mutex);
    m_stopped = true;
    for (const auto& weak : m_attempts) {
        if (const auto attempt = weak.lock()) {
            std::lock_guard attemptLock(attempt->mutex);
            attempt->stopped = true;
            attempt->changed.notify_all();
        }
    }
    m_attempts.clear();
}

std::string WinHttpFormPoster::post(const std::string& address,
                                    const std::vector<std::string>& lines, std::int32_t timeoutMs) {
    const auto attempt = std::make_shared<Attempt>();
    {
        std::lock_guard lock(m_mutex);
        if (m_stopped) {
            throw std::runtime_error("The program is ending");
        }
        std::erase_if(m_attempts,
                      [](const std::weak_ptr<Attempt>& weak) { return weak.expired(); });
        m_attempts.push_back(attempt);
    }
    std::thread([attempt, address, lines, timeoutMs] {
        std::string answer;
        std::exception_ptr failure;
        try {
            answer = perform(address, lines, timeoutMs, *attempt);
        } catch (...) {
            failure = std::current_exception();
        }
        std::lock_guard lock(attempt->mutex);
        attempt->answer = std::move(answer);
        attempt->failure = failure;
        attempt->finished = true;
        attempt->changed.notify_all();
    }).detach();

    std::unique_lock lock(attempt->mutex);
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(2LL * timeoutMs);
    attempt->changed.wait_until(lock, deadline,
                                [&] { return attempt->finished || attempt->stopped; });
    if (!attempt->finished) {
        attempt->abandoned = true;
        // Ends the stack's wait where it obeys (Windows); the thread ends with it.
        if (attempt->request != nullptr) {
            WinHttpCloseHandle(attempt->request);
            attempt->request = nullptr;
        }
        throw std::runtime_error(attempt->stopped
                                     ? "The program is ending"
                                     : "No answer in time: the attempt's bound has passed");
    }
    if (attempt->failure) {
        std::rethrow_exception(attempt->failure);
    }
    return std::move(attempt->answer);
}

} // namespace tabulon
