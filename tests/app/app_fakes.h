#pragma once

#include "app/app_session.h"
#include "platform/paths.h"
#include "tests/support/fakes.h"
#include "tests/support/scripted_pickers.h"
#include "tests/support/temp_folder.h"

#include <cstdint>

namespace tabulon::test {

// The outside world of an app session under test: temporary folders and recording fakes, given
// as main() gives the real ones. A test sets what its case needs on the services it is handed.
class AppFakes {
public:
    explicit AppFakes(std::uint32_t seed) : random(seed) {}

    PlatformServices services() {
        return PlatformServices{
            .messages = messages,
            .shell = shell,
            .sound = sound,
            .random = random,
            .seedRandom = [] {},
            .executablePath = executablePath(),
            .programFolder = programFolder.path().string(),
            .appDataFolder = [this] { return appData.path().string(); },
            .webHost = "www.brellax.example",
            .poster = nullptr,
            .beeper = beeper,
            .busyCursor = cursor,
            .pickers = pickers,
            .tasks = tasks,
        };
    }

    TempFolder programFolder;
    TempFolder appData;
    RecordingMessages messages;
    RecordingShell shell;
    RecordingSoundPlayer sound;
    SeededRandom random;
    CountingBeeper beeper;
    CountingCursor cursor;
    // Jobs wait until the test lets them run.
    HeldTasks tasks;
    ScriptedPickers pickers;
};

} // namespace tabulon::test
