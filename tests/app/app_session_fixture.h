/*
 * Builds and starts an AppSession over fake services and temporary folders, so that tests can
 * check what a start leaves behind.
 */
#pragma once

#include "app/app_session.h"
#include "platform/paths.h"
#include "tests/app/app_fakes.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace tabulon::test {

inline const std::string kFirstStartBytes = "\xEF\xBB\xBF[Interface]\r\nPlay Sounds=Yes\r\n\r\n";

// Start-up as main() runs it, over temporary folders and this test program's own version block.
class AppSessionTest : public ::testing::Test, protected test::AppFakes {
protected:
    AppSessionTest() : AppFakes(3) {}

    // Calling it again destroys the earlier session, and references into it, but keeps the
    // folders, as a second run of the program would find them.
    AppSession& started(const std::string& executable = executablePath()) {
        PlatformServices platform = services();
        platform.executablePath = executable;
        platform.userDataFolder = [this] { return dataHome.path().string(); };
        session.emplace(std::move(platform));
        session->start();
        return *session;
    }

    // Declared before the session, so that it outlives the callback pointing here.
    TempFolder dataHome;
    std::optional<AppSession> session;
};

} // namespace tabulon::test
