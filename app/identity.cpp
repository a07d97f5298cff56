/*
 * Turns the version data of the program into its names, caption and help address, and scales pixel
 * lengths between two resolutions. The functions keep no state.
 */
#include "identity.h"

#include "text/text_case.h"

#include <algorithm>
#include <cstdlib>

namespace tabulon {

AppIdentity makeIdentity(const TEXEVersionData& data, const FileVersionNumbers& version) {
    AppIdentity identity;
    identity.AppCompanyName = data.CompanyName;
    identity.AppProductName = data.ProductName;
    identity.AppVersionText = std::to_string(version.major) + "." + std::to_string(version.minor);
    identity.AppCaption = data.CompanyName + " - " + data.ProductName;
    return identity;
}

std::string helpAddress(const std::string& webHost, const std::string& productName) {
    std::string page = lowerAsciiCase(productName);
    std::replace(page.begin(), page.end(), ' ', '-');
    return "http://" + webHost + "/help/" + page + "/";
}

std::int32_t scaleDimension(std::int32_t x, std::int32_t screenPpi, std::int32_t windowPpi) {
    // No division by zero: x comes back unscaled.
    if (windowPpi == 0) {
        return x;
    }
    // The product of two 32-bit values needs 64 bits. For 5, 96 and 64 it is 480, twice is 15 and
    // the result 8; for -5 it is -8.
    const std::int64_t product = std::int64_t{x} * screenPpi;
    const std::int64_t twice = product * 2 / windowPpi;
    // Halves away from zero: round the doubled quotient's magnitude up, then halve.
    const std::int64_t rounded = (std::llabs(twice) + 1) / 2;
    return static_cast<std::int32_t>(twice < 0 ? -rounded : rounded);
}

} // namespace tabulon
