/*
 * Builds the texts and addresses the update notice shows and opens.
 */
#include "update_notice.h"

#include "text/display_text.h"
#include "text/text_case.h"

namespace tabulon {

std::string homePageAddress(const std::string& webHost) {
    return "http://" + webHost + "/";
}

std::string noticeLinkAddress(const std::string& downloadUrl, const std::string& homeAddress) {
    const std::string lowered = lowerAsciiCase(downloadUrl);
    const bool webPage = lowered.starts_with("http://") || lowered.starts_with("https://");
    return webPage ? downloadUrl : homeAddress;
}

std::string noticeLinkText(const std::string& productName, const std::string& serverVersion,
                           std::string_view pattern) {
    return fillIn(pattern, {productName, clippedForDisplay(serverVersion, kNoticeVersionBytes)});
}

} // namespace tabulon
