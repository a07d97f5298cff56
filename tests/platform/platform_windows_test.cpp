// The Windows side of the platform services, on the system itself.
#include "platform/instance_mutex.h"
#include "platform/paths.h"
#include "platform/steady_tick_count.h"
#include "platform/wide_text_windows.h"
#include "platform/windows_error.h"

#include <windows.h>
// The other system headers build on windows.h.
#include <cerrno>
#include <gtest/gtest.h>
#include <string>

namespace tabulon {
namespace {

TEST(WindowsPlatform, TextCrossesToTheSystemAndBackUnchanged) {
    // The last character lies outside the Basic Multilingual Plane, so it takes four bytes in
    // UTF-8 and a surrogate pair in wide text.
    const std::string text = "Gr\u00FC\u00DFe \u2713 \U0001D11E";
    EXPECT_EQ(wideFromUtf8(text), L"Gr\u00FC\u00DFe \u2713 \U0001D11E");
    EXPECT_EQ(utf8FromWide(wideFromUtf8(text)), text);
    // The byte FF never occurs in valid UTF-8 and comes out as one replacement character. The
    // literal is split because b is a hex digit and would otherwise be read as part of the escape.
    EXPECT_EQ(wideFromUtf8("a\xFF"
                           "b"),
              L"a\uFFFDb");
    EXPECT_EQ(wideFromUtf8(""), L"");
}

TEST(WindowsPlatform, TheInstanceMutexStaysOpenAndASecondCopyMakesItAgain) {
    // The process id keeps test runs side by side from meeting each other's mutex.
    const std::string name = "BRELLAX_TabulonTest" + std::to_string(GetCurrentProcessId());
    createInstanceMutex(name);
    createInstanceMutex(name);
    // Windows removes a named mutex with its last handle, so opening it here works only because
    // createInstanceMutex leaves a handle open after returning.
    const HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, wideFromUtf8(name).c_str());
    ASSERT_NE(mutex, nullptr);
    // Not owned: anyone may take it.
    EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_OBJECT_0);
    // The successful wait made this thread the owner, so it releases the mutex before closing its
    // handle.
    ReleaseMutex(mutex);
    CloseHandle(mutex);
}

TEST(WindowsPlatform, TheProgramsFolderHoldsTheRunningExecutable) {
    const std::string path = executablePath();
    // Expects the test program to be built under exactly this file name.
    EXPECT_TRUE(path.ends_with("\\platform_windows_tests.exe")) << path;
    EXPECT_EQ(programFolder() + "\\platform_windows_tests.exe", path);
    EXPECT_NE(GetFileAttributesW(wideFromUtf8(path).c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(WindowsPlatform, TheUsersFoldersAreTwoExistingFoldersWithoutAClosingSeparator) {
    const std::string roaming = roamingAppDataFolder();
    const std::string local = userDataFolder();
    for (const std::string& folder : {roaming, local}) {
        EXPECT_NE(folder.back(), '\\') << folder;
        const DWORD attributes = GetFileAttributesW(wideFromUtf8(folder).c_str());
        EXPECT_NE(attributes, INVALID_FILE_ATTRIBUTES) << folder;
        EXPECT_NE(attributes & FILE_ATTRIBUTE_DIRECTORY, 0u) << folder;
    }
    // The history stays on this machine; the settings roam.
    EXPECT_NE(roaming, local);
}

TEST(WindowsPlatform, TheTickCountIsTheSystemsOwn) {
    SteadyTickCount ticks;
    const DWORD before = GetTickCount();
    const std::uint32_t now = ticks.now();
    const DWORD after = GetTickCount();
    // The differences are unsigned, so the check holds even when the 32-bit millisecond count
    // wraps to zero between the readings.
    EXPECT_LE(now - before, after - before);
}

TEST(WindowsPlatform, ErrorsCarryTheSystemsMessageAndTheirNearestErrno) {
    const std::string message = windowsErrorCategory().message(ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(message.empty());
    // System message texts usually end in a line break, which the category must have cut off.
    EXPECT_NE(message.back(), '\n');
    EXPECT_NE(message.back(), '\r');
    const struct {
        DWORD error;
        int errnoValue;
    } cases[] = {{ERROR_FILE_NOT_FOUND, ENOENT}, {ERROR_PATH_NOT_FOUND, ENOENT},
                 {ERROR_ACCESS_DENIED, EACCES},  {ERROR_ALREADY_EXISTS, EEXIST},
                 {ERROR_FILE_EXISTS, EEXIST},    {ERROR_DISK_FULL, ENOSPC},
                 {ERROR_GEN_FAILURE, EIO},       {ERROR_SUCCESS, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(errnoFromWindowsError(c.error), c.errnoValue) << c.error;
    }
    // Puts a known code in the thread's last-error slot for throwLastWindowsError to pick up; a
    // system call in between could overwrite it.
    SetLastError(ERROR_ACCESS_DENIED);
    try {
        throwLastWindowsError("C:\\x");
        FAIL() << "nothing thrown";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code().value(), static_cast<int>(ERROR_ACCESS_DENIED));
        EXPECT_TRUE(std::string(error.what()).starts_with("C:\\x: ")) << error.what();
    }
}

} // namespace
} // namespace tabulon
