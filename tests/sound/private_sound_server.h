#pragma once

#include "tests/support/temp_folder.h"

#include <QProcess>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tabulon::test {

// Sets environment variables for its lifetime and puts back what was there before.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    void set(const char* name, const std::string& value);

private:
    std::map<std::string, std::optional<std::string>> m_saved;
};

// What reached the sound server's output: mono 16-bit samples at kRecordRate.
struct Recording {
    std::vector<std::int16_t> samples;

    // How long something could be heard: the total of the 5 ms stretches that rise above a
    // faint threshold, so gaps inside or between sounds don't count.
    double heardSeconds() const;
    // Whether sound was heard and at least `silence` of quiet has followed it.
    bool soundEndedWith(std::chrono::milliseconds silence) const;
};

// A PulseAudio daemon of the test's own on a socket in a temporary folder, playing into a null
// sink whose monitor can be recorded: sounds as a user hears them, with no sound card and without
// touching the user's sound server. While it lives, this process and its children talk to it.
class PrivateSoundServer {
public:
    static constexpr int kRecordRate = 44100;

    PrivateSoundServer();
    ~PrivateSoundServer();
    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

    // Why the server could not be started (tools missing, daemon refused); empty when it runs.
    const std::string& unavailable() const { return m_unavailable; }
    // Starts the daemon again on the same socket after stop(); a fresh server to its clients.
    void start();
    // Ends the daemon, as a user's sound server going away.
    void stop();

    // Records the sink while `action` starts sounds, until they have been followed by silence.
    // Fails the test when no sound ends within a few seconds.
    Recording record(const std::function<void()>& action);
    // The same file played by the sound server's own player, as reference.
    Recording recordPaplay(const std::string& file);

private:
    // Appends what the recorder has delivered, waiting at most `waitMs` for more.
    void readRecorder(Recording& recording, int waitMs);

    TempFolder m_folder;
    std::filesystem::path m_socket;
    std::filesystem::path m_config;
    ScopedEnvironment m_environment;
    QProcess m_daemon;
    // Records the sink's monitor for as long as the daemon runs: the null sink answers a new
    // recorder only after its idle block of two seconds, so one recorder serves every recording.
    QProcess m_recorder;
    QByteArray m_unread;
    std::string m_unavailable;
};

} // namespace tabulon::test
