#pragma once

#include "text/translatable.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tabulon {

class ShellOpener;

// The maker's home page: "http://" host "/".
std::string homePageAddress(const std::string& webHost);

// What the notice's link opens: the download address when its scheme is http or https (in any
// letter case), otherwise, an empty address included, the home page. The service may only send
// the user to a web page, never make the system open a file or run something.
std::string noticeLinkAddress(const std::string& downloadUrl, const std::string& homeAddress);

// The most of the announced version the notice shows; a longer one is cut with "…".
inline constexpr std::size_t kNoticeVersionBytes = 64;

// "Click to download <product> <version>", or the pattern's translation filled with them.
inline constexpr const char* kNoticeLinkPattern = TABULON_TR("tabulon", "Click to download %1 %2");
std::string noticeLinkText(const std::string& productName, const std::string& serverVersion,
                           std::string_view pattern = kNoticeLinkPattern);

// The notice's life in ticks of its 1 s timer, starting at 11 and never reset. One per run: the
// session keeps it and hands it to every notice.
class NoticeLife {
public:
    // Takes one tick off and tells whether that tick reached 0; later ticks go on below 0.
    bool tick() { return --m_left == 0; }
    std::int64_t left() const { return m_left; }

private:
    std::int64_t m_left = 11;
};

// What every update notice of the run is made with.
struct NoticeServices {
    std::string productName;
    // Opened in place of a download address that is not a web address.
    std::string homeAddress;
    ShellOpener& shell;
    NoticeLife& life;
};

} // namespace tabulon
