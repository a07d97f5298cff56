// ReadVersionData on Windows: the executable's version resource, read as the system reads it.
#include "platform/wide_text_windows.h"
#include "platform/windows_error.h"
#include "version_data.h"
#include "version_fields.h"

#include <windows.h>
// The other system headers build on windows.h.
#include <cstdio>
#include <vector>

namespace tabulon {

void ReadVersionData(const std::string& path, TEXEVersionData& record, FileVersionNumbers* fixed) {
    const std::wstring file = wideFromUtf8(path);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
    if (size == 0) {
        throwLastWindowsError(path);
    }
    std::vector<unsigned char> buffer(size);
    if (!GetFileVersionInfoW(file.c_str(), 0, size, buffer.data())) {
        throwLastWindowsError(path);
    }

    struct Translation {
        WORD language;
        WORD codePage;
    };
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(buffer.data(), L"\\VarFileInfo\\Translation\\", &value, &length) ||
        length < sizeof(Translation)) {
        throwLastWindowsError(path);
    }
    const auto* first = static_cast<const Translation*>(value);
    wchar_t key[9];
    std::swprintf(key, 9, L"%.4x%.4x", unsigned{first->language}, unsigned{first->codePage});

    FileVersionNumbers numbers;
    if (fixed != nullptr) {
        if (!VerQueryValueW(buffer.data(), L"\\", &value, &length) ||
            length < sizeof(VS_FIXEDFILEINFO)) {
            throwLastWindowsError(path);
        }
        const auto* info = static_cast<const VS_FIXEDFILEINFO*>(value);
        numbers = {HIWORD(info->dwFileVersionMS), LOWORD(info->dwFileVersionMS),
                   HIWORD(info->dwFileVersionLS), LOWORD(info->dwFileVersionLS)};
    }

    TEXEVersionData filled = record;
    for (const VersionField& field : kVersionFields) {
        const std::wstring entry = L"\\StringFileInfo\\" + std::wstring(key) + L"\\" +
                                   wideFromUtf8(std::string(field.name));
        if (VerQueryValueW(buffer.data(), entry.c_str(), &value, &length) && length > 0) {
            filled.*field.field = utf8FromWide(static_cast<const wchar_t*>(value));
        }
    }
    record = std::move(filled);
    if (fixed != nullptr) {
        *fixed = numbers;
    }
}

} // namespace tabulon
