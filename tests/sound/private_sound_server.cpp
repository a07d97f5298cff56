/*
 * Runs a PulseAudio daemon on a socket in a temporary folder and captures, through a parec
 * process, whatever is played into its null sink. The constructor sets the environment before the
 * daemon starts, since child processes inherit it. Starting the server launches the daemon, then
 * the recorder; a recording drains old bytes, runs the action and reads until sound has been
 * followed by quiet. Samples travel from the recorder's pipe through m_unread into a Recording,
 * whose methods share one loudness test.
 */
#include "private_sound_server.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/prctl.h>

namespace tabulon::test {

namespace {

using namespace std::chrono_literals;

constexpr const char* kSinkName = "tabulon_test";
// Integer division: 44100 / 200 is 220 samples, a shade under 5 ms.
constexpr std::size_t kBlockSamples = PrivateSoundServer::kRecordRate / 200;
// About 1 % of full scale: far above the null sink's digital silence, far below any cue.
constexpr int kThreshold = 328;
// One deadline covers both waits in start(): for the daemon's socket and for the recorder's first
// bytes.
constexpr auto kStartDeadline = 10s;
constexpr auto kSoundDeadline = 10s;
constexpr auto kSilenceAfterSound = 300ms;
constexpr int kPollMs = 10;

// The magnitude is taken as an int, where that of -32768 fits. A sample of exactly 328 or -328
// still counts as quiet.
bool loud(std::int16_t sample) {
    return std::abs(static_cast<int>(sample)) > kThreshold;
}

QString qtext(const std::string& text) {
    return QString::fromStdString(text);
}

// A daemon or recorder left behind by a crashed test would run on forever.
void endWithParent(QProcess& process) {
    // Runs in the child between fork and exec, so it must be set before start(); the setting
    // survives the exec. Linux ties the signal to the end of the thread that forked, not of the
    // whole process.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

// May block for up to ten seconds: five after the polite SIGTERM, five more after SIGKILL.
void endProcess(QProcess& process) {
    if (process.state() == QProcess::NotRunning) {
        return;
    }
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

} // namespace

// One loud sample makes its whole block count, and a short last block counts in full. 500 samples
// form blocks of 220, 220 and 60; if only the first and last hold something loud, the result is
// 440 / 44100, about 0.01 s.
double Recording::heardSeconds() const {
    std::size_t loudBlocks = 0;
    for (std::size_t start = 0; start < samples.size(); start += kBlockSamples) {
        const auto first = samples.begin() + static_cast<std::ptrdiff_t>(start);
        const auto last = samples.begin() + static_cast<std::ptrdiff_t>(
                                                std::min(samples.size(), start + kBlockSamples));
        if (std::any_of(first, last, loud)) {
            ++loudBlocks;
        }
    }
    return static_cast<double>(loudBlocks * kBlockSamples) / PrivateSoundServer::kRecordRate;
}

bool Recording::soundEndedWith(std::chrono::milliseconds silence) const {
    // Searching from the end makes the distance to the hit the number of quiet samples after the
    // last loud one. An empty or wholly quiet recording has no hit and has not "ended".
    const auto lastLoud = std::find_if(samples.rbegin(), samples.rend(), loud);
    if (lastLoud == samples.rend()) {
        return false;
    }
    const auto quietSamples = static_cast<std::size_t>(lastLoud - samples.rbegin());
    // 300 ms needs 300 * 44100 / 1000 = 13230 quiet samples.
    return quietSamples >=
           static_cast<std::size_t>(silence.count()) * PrivateSoundServer::kRecordRate / 1000;
}

ScopedEnvironment::~ScopedEnvironment() {
    for (const auto& [name, value] : m_saved) {
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }
}

void ScopedEnvironment::set(const char* name, const std::string& value) {
    // Only the first change of a name saves the old value, so setting it twice still restores what
    // was there before this object. A name that was unset is saved as nullopt and unset again.
    if (m_saved.count(name) == 0) {
        const char* old = std::getenv(name);
        m_saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    ::setenv(name, value.c_str(), 1);
}

PrivateSoundServer::PrivateSoundServer() {
    // Checked before anything is created or set: with a tool missing, the environment stays as it
    // was and no process starts.
    for (const char* tool : {"pulseaudio", "parec", "paplay"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            m_unavailable = std::string("PulseAudio is not installed (no ") + tool +
                            "; packages pulseaudio and pulseaudio-utils)";
            return;
        }
    }
    const auto folder = m_folder.path();
    const auto runtime = folder / "runtime";
    for (const auto& made : {runtime, folder / "home", folder / "state"}) {
        std::filesystem::create_directories(made);
    }
    m_socket = runtime / "native";
    // The recorder asks for this sink's monitor by name, so script and recorder both take it from
    // kSinkName.
    m_config = m_folder.write(
        "server.pa", std::string("load-module module-null-sink sink_name=") + kSinkName +
                         "\nload-module module-native-protocol-unix auth-anonymous=1 socket=" +
                         m_socket.string() + "\n");

    // Everything the daemon and its clients look up stays inside the folder.
    m_environment.set("HOME", (folder / "home").string());
    m_environment.set("XDG_CONFIG_HOME", (folder / "home" / ".config").string());
    m_environment.set("XDG_RUNTIME_DIR", runtime.string());
    m_environment.set("PULSE_RUNTIME_PATH", runtime.string());
    m_environment.set("PULSE_STATE_PATH", (folder / "state").string());
    m_environment.set("PULSE_SERVER", "unix:" + m_socket.string());
    start();
}

// The body runs before the members are destroyed, so both processes end before the environment is
// put back and the folder deleted.
PrivateSoundServer::~PrivateSoundServer() {
    stop();
}

void PrivateSoundServer::start() {
    // -n with -F: only our own script, no user or system configuration. As root the daemon
    // warns but runs when --system=false is explicit.
    endWithParent(m_daemon);
    // The daemon logs to stderr; merged into stdout, the log is what readAll() puts into the
    // failure message below.
    m_daemon.setProcessChannelMode(QProcess::MergedChannels);
    m_daemon.start(QStringLiteral("pulseaudio"),
                   {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                    QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                    QStringLiteral("--system=false"), QStringLiteral("--realtime=no"),
                    QStringLiteral("--high-priority=no"), QStringLiteral("--log-target=stderr"),
                    QStringLiteral("-F"), qtext(m_config.string())});
    const auto deadline = std::chrono::steady_clock::now() + kStartDeadline;
    // The socket file appearing is the sign that the daemon accepts clients. A file left from an
    // earlier run would end this wait at once, which is why stop() removes it.
    while (!std::filesystem::exists(m_socket)) {
        // waitForFinished() doubles as the 10 ms pause. It also returns false for a process that
        // never started, hence the separate look at the state.
        if (m_daemon.waitForFinished(kPollMs) || m_daemon.state() == QProcess::NotRunning ||
            std::chrono::steady_clock::now() > deadline) {
            m_unavailable = "PulseAudio did not start: " + m_daemon.readAll().toStdString() +
                            m_daemon.errorString().toStdString();
            stop();
            return;
        }
    }
    m_unavailable.clear();

    endWithParent(m_recorder);
    m_recorder.start(QStringLiteral("parec"),
                     {QStringLiteral("--device=%1.monitor").arg(QString::fromLatin1(kSinkName)),
                      QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                      QStringLiteral("--rate=%1").arg(kRecordRate), QStringLiteral("--channels=1"),
                      QStringLiteral("--latency-msec=10")});
    // The monitor streams silence while nothing plays: the first bytes mean it listens.
    Recording ignored;
    // If the recorder ends early, m_unavailable stays empty and record() reports the failure
    // instead.
    while (ignored.samples.empty() && m_recorder.state() != QProcess::NotRunning &&
           std::chrono::steady_clock::now() < deadline) {
        readRecorder(ignored, kPollMs);
    }
}

// The recorder is a client of the daemon, so it ends first. Processes that aren't running are
// skipped, so this can follow a failed start or an earlier stop().
void PrivateSoundServer::stop() {
    endProcess(m_recorder);
    endProcess(m_daemon);
    std::error_code ignored;
    std::filesystem::remove(m_socket, ignored);
}

void PrivateSoundServer::readRecorder(Recording& recording, int waitMs) {
    if (m_recorder.bytesAvailable() == 0) {
        m_recorder.waitForReadyRead(waitMs);
    }
    m_unread += m_recorder.readAllStandardOutput();
    // A read can end in the middle of a sample: 441 bytes give 220 samples, and the odd byte waits
    // in m_unread for the next call.
    const auto whole = static_cast<std::size_t>(m_unread.size()) / sizeof(std::int16_t);
    if (whole == 0) {
        return;
    }
    const auto old = recording.samples.size();
    recording.samples.resize(old + whole);
    std::memcpy(recording.samples.data() + old, m_unread.constData(), whole * sizeof(std::int16_t));
    m_unread.remove(0, static_cast<qsizetype>(whole * sizeof(std::int16_t)));
}

Recording PrivateSoundServer::record(const std::function<void()>& action) {
    Recording recording;
    if (m_recorder.state() != QProcess::Running) {
        ADD_FAILURE() << "the sound server's output can't be recorded: "
                      << m_recorder.readAllStandardError().toStdString();
        return recording;
    }
    // Whatever came before the action is not part of it.
    readRecorder(recording, 0);
    // Only whole samples are dropped; an odd byte stays in m_unread and keeps the following ones
    // aligned.
    recording.samples.clear();

    action();
    const auto deadline = std::chrono::steady_clock::now() + kSoundDeadline;
    // A pause of 300 ms or more between two sounds ends the recording after the first; shorter
    // gaps don't.
    while (!recording.soundEndedWith(kSilenceAfterSound) &&
           std::chrono::steady_clock::now() < deadline) {
        // The program's event loop runs while its sounds play; so it does here.
        QCoreApplication::processEvents();
        readRecorder(recording, kPollMs);
    }
    // Not fatal: after a timeout the caller still gets what was recorded.
    EXPECT_TRUE(recording.soundEndedWith(kSilenceAfterSound))
        << "no sound was heard and ended within " << kSoundDeadline.count() << " s";
    return recording;
}

Recording PrivateSoundServer::recordPaplay(const std::string& file) {
    QProcess player;
    endWithParent(player);
    // The action only launches the player, so that record() can read while it plays. The player is
    // declared outside because it must outlive the recording.
    Recording recording = record([&] { player.start(QStringLiteral("paplay"), {qtext(file)}); });
    player.waitForFinished(10000);
    EXPECT_EQ(player.state(), QProcess::NotRunning);
    EXPECT_EQ(player.exitCode(), 0) << player.readAllStandardError().toStdString();
    return recording;
}

} // namespace tabulon::test
