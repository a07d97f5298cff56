/*
 * Gathers what Windows tells about the machine: an identifier, a locale name and one line on the
 * system. The locale is taken in the constructor and handed out unchanged later, while the other
 * two are looked up at each call. Registry keys are held by Key, and string values are read
 * through readString(). What that throws reaches the caller of ReadMachineGuid(), but
 * OsDescription() catches it and goes on with less detail.
 */
#include "windows_system_identity.h"

#include "hashed_machine_id.h"
#include "platform/wide_text_windows.h"
#include "platform/windows_error.h"
#include "text/windows_description.h"

#include <windows.h>
// The other system headers build on windows.h.
#include <stdexcept>

namespace tabulon {

namespace {

constexpr const wchar_t* kCryptographyKey = L"SOFTWARE\\Microsoft\\Cryptography";
constexpr const wchar_t* kCurrentVersionKey = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";

// Owns one open registry key and closes it on destruction; copying is barred because two owners
// would close the same handle twice. A key that can't be opened leaves get() null, which callers
// test before they read.
class Key {
public:
    // Read only, in the 64-bit view also from a 32-bit build.
    explicit Key(const wchar_t* path) {
        if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, path, 0, KEY_READ | KEY_WOW64_64KEY, &m_key) !=
            ERROR_SUCCESS) {
            m_key = nullptr;
        }
    }
    ~Key() {
        if (m_key != nullptr) {
            RegCloseKey(m_key);
        }
    }
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    HKEY get() const { return m_key; }

private:
    HKEY m_key = nullptr;
};

// The string value `name`: nothing when it does not exist; throws when it can't be read or holds
// something other than a string.
bool readString(HKEY key, const wchar_t* name, std::wstring& value) {
    DWORD type = 0;
    DWORD size = 0;
    // The first query passes no buffer and fetches just the type and the size in bytes, so the
    // type is known before any text is read.
    LONG result = RegQueryValueExW(key, name, nullptr, &type, nullptr, &size);
    if (result == ERROR_FILE_NOT_FOUND) {
        return false;
    }
    if (result == ERROR_SUCCESS && type != REG_SZ) {
        throw std::runtime_error("The registry value " + utf8FromWide(name) + " is not a string");
    }
    // One character more than reported. A 36-character text stored with its terminator is 74
    // bytes, so the buffer gets 38 characters, or 76 bytes.
    std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
    size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    if (result == ERROR_SUCCESS) {
        result = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(text.data()),
                                  &size);
    }
    if (result != ERROR_SUCCESS) {
        SetLastError(static_cast<DWORD>(result));
        throwLastWindowsError("The registry value " + utf8FromWide(name));
    }
    // The second query has set size to the bytes really read. A registry string may be stored with
    // or without a terminator, so trailing nulls are dropped: 74 bytes give 37 characters, then
    // 36.
    text.resize(size / sizeof(wchar_t));
    while (!text.empty() && text.back() == L'\0') {
        text.pop_back();
    }
    value = std::move(text);
    return true;
}

// Joins the language and country codes of the user's locale, such as "en" and "US" to "en-US".
// When Windows gives no locale name, "en-US" is looked up instead; when either code is missing,
// the result is "xx".
std::string localeNameNow() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    if (GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) == 0) {
        wcscpy(name, L"en-US");
    }
    wchar_t language[16] = {};
    wchar_t country[16] = {};
    if (GetLocaleInfoEx(name, LOCALE_SISO639LANGNAME, language, 16) == 0 ||
        GetLocaleInfoEx(name, LOCALE_SISO3166CTRYNAME, country, 16) == 0 || language[0] == 0 ||
        country[0] == 0) {
        return "xx";
    }
    return utf8FromWide(language) + "-" + utf8FromWide(country);
}

} // namespace

// Taken once here, so a change of locale while the object lives does not show in UserLocaleName().
WindowsSystemIdentity::WindowsSystemIdentity() : m_localeName(localeNameNow()) {}

std::string WindowsSystemIdentity::ReadMachineGuid() {
    const Key key(kCryptographyKey);
    std::wstring guid;
    if (key.get() == nullptr || !readString(key.get(), L"MachineGuid", guid)) {
        return {};
    }
    std::string digits;
    // Keeps the identifier without its punctuation: "{1A2B-3C4D}" becomes "1A2B3C4D". A character
    // outside ASCII becomes "?", since it would not fit in one char.
    for (const wchar_t c : guid) {
        if (c != L'-' && c != L'{' && c != L'}') {
            digits += c < 0x80 ? static_cast<char>(c) : '?';
        }
    }
    return appSpecificMachineGuid(digits);
}

std::string WindowsSystemIdentity::UserLocaleName() {
    return m_localeName;
}

std::string WindowsSystemIdentity::OsDescription() {
    WindowsVersion version;
    // RtlGetVersion tells the truth where GetVersionEx answers what the manifest allows.
    using RtlGetVersionFunction = LONG(WINAPI*)(OSVERSIONINFOEXW*);
    OSVERSIONINFOEXW info{};
    // Must be set before the call: RtlGetVersion tells by this size that it was given the longer
    // structure, the one with the service pack fields.
    info.dwOSVersionInfoSize = sizeof info;
    const auto rtlGetVersion = reinterpret_cast<RtlGetVersionFunction>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion")));
    // Zero is the success status. When the function is not found or fails, the version fields keep
    // their defaults and the description is still made.
    if (rtlGetVersion != nullptr && rtlGetVersion(&info) == 0) {
        version.major = info.dwMajorVersion;
        version.minor = info.dwMinorVersion;
        version.build = info.dwBuildNumber;
        version.servicePack = info.wServicePackMajor;
    }
    BOOL wow64 = FALSE;
    IsWow64Process(GetCurrentProcess(), &wow64);
    // A 64-bit build runs only on 64-bit Windows. A 32-bit build has 4-byte pointers, so there the
    // WOW64 flag decides.
    version.is64Bit = sizeof(void*) == 8 || wow64 != FALSE;
    const Key key(kCurrentVersionKey);
    if (key.get() != nullptr) {
        std::wstring display;
        try {
            if (readString(key.get(), L"DisplayVersion", display)) {
                version.displayVersion = utf8FromWide(display);
            }
        } catch (const std::exception&) {
            // A description without the display version is still one.
        }
        // A number, so it is queried directly: readString() would throw on its type. A value that
        // is missing, of another type or too long for a DWORD leaves updateBuildRevision
        // untouched.
        DWORD ubr = 0;
        DWORD size = sizeof ubr;
        DWORD type = 0;
        if (RegQueryValueExW(key.get(), L"UBR", nullptr, &type, reinterpret_cast<BYTE*>(&ubr),
                             &size) == ERROR_SUCCESS &&
            type == REG_DWORD) {
            version.updateBuildRevision = ubr;
        }
    }
    return formatWindowsDescription(version);
}

} // namespace tabulon
