#pragma once

#include "version/version_data.h"

#include <cstdint>
#include <string>

namespace tabulon {

// The program's identity, made once from its own version data and only read afterwards.
struct AppIdentity {
    std::string AppCompanyName;
    std::string AppProductName;
    std::string AppVersionText; // major.minor of the file version, e.g. "3.3"
    std::string AppCaption;     // "BRELLAX - Tabulon"
};

AppIdentity makeIdentity(const TEXEVersionData& data, const FileVersionNumbers& version);

// The online help: "http://" host "/help/" the product name lowered with blanks as "-" "/".
std::string helpAddress(const std::string& webHost, const std::string& productName);

// x * screenPpi / windowPpi, rounded to the nearest whole number, halves away from zero.
std::int32_t scaleDimension(std::int32_t x, std::int32_t screenPpi, std::int32_t windowPpi);

} // namespace tabulon
