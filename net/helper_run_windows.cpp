#include "helper_run.h"
#include "platform/wide_text_windows.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>
#include <windows.h>

namespace tabulon {

namespace {

constexpr std::size_t kMaxMessageBytes = 4096;

[[noreturn]] void failWithLastError(const std::string& what) {
    throw std::runtime_error(what + ": Windows error " + std::to_string(::GetLastError()));
}

class OwnedHandle {
public:
    OwnedHandle() = default;
    explicit OwnedHandle(HANDLE handle) : m_handle(handle) {}
    ~OwnedHandle() { reset(); }
    OwnedHandle(OwnedHandle&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
    OwnedHandle& operator=(OwnedHandle&& other) noexcept {
        reset(std::exchange(other.m_handle, nullptr));
        return *this;
    }

    HANDLE get() const { return m_handle; }
    void reset(HANDLE handle = nullptr) {
        if (m_handle != nullptr) {
            ::CloseHandle(m_handle);
        }
        m_handle = handle;
    }

private:
    HANDLE m_handle = nullptr;
};

// The helper's end is inheritable, ours is not.
struct Pipe {
    OwnedHandle ours;
    OwnedHandle helpers;
};

Pipe makePipe(const std::string& name, bool helperReads) {
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE reading = nullptr;
    HANDLE writing = nullptr;
    if (::CreatePipe(&reading, &writing, &inheritable, 0) == 0) {
        failWithLastError("Can't start the " + name);
    }
    Pipe pipe = helperReads ? Pipe{OwnedHandle(writing), OwnedHandle(reading)}
                            : Pipe{OwnedHandle(reading), OwnedHandle(writing)};
    if (::SetHandleInformation(pipe.ours.get(), HANDLE_FLAG_INHERIT, 0) == 0) {
        failWithLastError("Can't start the " + name);
    }
    return pipe;
}

// The helper gets the three pipe ends as its standard handles and no other handle of this process,
// so that a helper started meanwhile from another thread holds none of these pipes open.
OwnedHandle startHelper(const HelperCall& call, const Pipe& input, const Pipe& output,
                        const Pipe& errors) {
    std::array<HANDLE, 3> inherited{input.helpers.get(), output.helpers.get(),
                                    errors.helpers.get()};
    SIZE_T size = 0;
    ::InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    std::vector<char> storage(size);
    const auto attributes = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage.data());
    if (::InitializeProcThreadAttributeList(attributes, 1, 0, &size) == 0) {
        failWithLastError("Can't start the " + call.name);
    }
    const bool listed =
        ::UpdateProcThreadAttribute(attributes, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST,
                                    inherited.data(), sizeof inherited, nullptr, nullptr) != 0;
    STARTUPINFOEXW startup{};
    startup.StartupInfo.cb = sizeof startup;
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    startup.StartupInfo.hStdInput = inherited[0];
    startup.StartupInfo.hStdOutput = inherited[1];
    startup.StartupInfo.hStdError = inherited[2];
    startup.lpAttributeList = attributes;
    std::wstring path = wideFromUtf8(call.path);
    std::replace(path.begin(), path.end(), L'/', L'\\');
    std::wstring commandLine = L"\"" + path + L"\"";
    PROCESS_INFORMATION process{};
    const bool started =
        listed && ::CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                   EXTENDED_STARTUPINFO_PRESENT | CREATE_NO_WINDOW, nullptr,
                                   nullptr, &startup.StartupInfo, &process) != 0;
    const DWORD error = ::GetLastError();
    ::DeleteProcThreadAttributeList(attributes);
    if (!started) {
        ::SetLastError(error);
        failWithLastError("Can't start the " + call.name + " " + call.path);
    }
    ::CloseHandle(process.hThread);
    return OwnedHandle(process.hProcess);
}

// Reads `from` to its end into `text`, keeping at most `limit` bytes; calls `overflowed` once
// more came.
template <typename Overflowed>
void readToEnd(HANDLE from, std::string& text, std::size_t limit, Overflowed overflowed) {
    std::array<char, 64 * 1024> buffer;
    DWORD got = 0;
    while (::ReadFile(from, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr) != 0 &&
           got > 0) {
        const std::size_t room = limit - std::min(limit, text.size());
        if (got > room) {
            overflowed();
        }
        text.append(buffer.data(), std::min<std::size_t>(got, room));
    }
}

} // namespace

// Blocking pipes, each served by a thread of its own; killing the helper ends them all.
HelperOutcome runHelper(const HelperCall& call) {
    if (call.stopEvent != -1) {
        throw std::logic_error("The Windows helper runner takes no stop event");
    }
    Pipe input = makePipe(call.name, true);
    Pipe output = makePipe(call.name, false);
    Pipe errors = makePipe(call.name, false);
    const OwnedHandle helper = startHelper(call, input, output, errors);
    input.helpers.reset();
    output.helpers.reset();
    errors.helpers.reset();

    HelperOutcome outcome;
    std::atomic<bool> tooLarge{false};
    std::string message;
    std::thread feeding([&input, unsent = call.input]() mutable {
        DWORD sent = 0;
        // A helper that stopped reading says why through its exit status.
        while (!unsent.empty() &&
               ::WriteFile(input.ours.get(), unsent.data(),
                           static_cast<DWORD>(std::min<std::size_t>(unsent.size(), 1 << 20)), &sent,
                           nullptr) != 0) {
            unsent.remove_prefix(sent);
        }
        input.ours.reset();
    });
    std::thread reading([&] {
        readToEnd(output.ours.get(), outcome.output, call.outputLimit, [&] {
            tooLarge = true;
            ::TerminateProcess(helper.get(), 1);
        });
    });
    std::thread readingErrors(
        [&] { readToEnd(errors.ours.get(), message, kMaxMessageBytes, [] {}); });

    const DWORD waited =
        ::WaitForSingleObject(helper.get(), static_cast<DWORD>(call.bound.count()));
    const DWORD waitError = ::GetLastError();
    if (waited != WAIT_OBJECT_0) {
        ::TerminateProcess(helper.get(), 1);
        ::WaitForSingleObject(helper.get(), INFINITE);
    }
    feeding.join();
    reading.join();
    readingErrors.join();
    if (waited == WAIT_TIMEOUT) {
        throw std::runtime_error("No answer in time: the " + call.name + " was stopped after " +
                                 std::to_string(call.bound.count()) + " ms");
    }
    if (waited != WAIT_OBJECT_0) {
        ::SetLastError(waitError);
        failWithLastError("Can't wait for the " + call.name);
    }
    outcome.outputTooLarge = tooLarge;
    outcome.message = std::move(message);
    DWORD status = 0;
    ::GetExitCodeProcess(helper.get(), &status);
    outcome.exited = true;
    outcome.status = static_cast<int>(status);
    return outcome;
}

} // namespace tabulon
