// Cues as a user hears them: played by the real audio module into a sound server of the test's
// own, recorded from its output and measured against the server's own player.
#include "private_sound_server.h"
#include "sound/lazy_sound_player.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace tabulon {
namespace {

using test::PrivateSoundServer;
using test::Recording;

std::string soundFile(const std::string& name) {
    return std::string(TABULON_SOUNDS_DIR "/") + name;
}

// Each test gets a server and a player of its own, so a connection made in one test can't help the
// next.
class HeardSound : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running. unavailable() is empty when the
        // server can be used and otherwise holds the reason.
        if (!m_server.unavailable().empty()) {
            GTEST_SKIP() << "Sounds can't be heard here: " << m_server.unavailable();
        }
    }

    double heardFromPlayer(const std::string& file) {
        return m_server.record([&] { m_player.play(file); }).heardSeconds();
    }

    // Declared before the player, so it is built first and destroyed last, and the player never
    // outlives its server.
    PrivateSoundServer m_server;
    LazySoundPlayer m_player{TABULON_RUNTIME_DIR};
};

class HeardSoundFile : public HeardSound, public ::testing::WithParamInterface<const char*> {};

// The first cue of a fresh player too: nothing may be lost to connecting.
TEST_P(HeardSoundFile, PlaysAsLongAsTheServersOwnPlayer) {
    const std::string file = soundFile(GetParam());
    const double heard = heardFromPlayer(file);
    // Measured on the same server with the same file, so the expected length follows the cue and
    // needs no fixed number.
    const double reference = m_server.recordPaplay(file).heardSeconds();
    RecordProperty("heard_ms", static_cast<int>(heard * 1000));
    RecordProperty("paplay_ms", static_cast<int>(reference * 1000));

    // With a silent reference the bounds below would accept a silent player too.
    EXPECT_GT(reference, 0.1);
    EXPECT_GE(heard, 0.9 * reference) << "heard " << heard << " s, paplay " << reference << " s";
    EXPECT_LE(heard, 1.1 * reference) << "heard " << heard << " s, paplay " << reference << " s";
}

INSTANTIATE_TEST_SUITE_P(DefaultCues, HeardSoundFile,
                         ::testing::Values("wind.wav", "next.wav", "correct.wav", "wrong.wav"),
                         [](const auto& instance) {
                             // Test names can't contain a dot, so "wind.wav" becomes "wind".
                             const std::string name = instance.param;
                             return name.substr(0, name.find('.'));
                         });

TEST_F(HeardSound, ANewCueCutsThePlayingOne) {
    const double correct = m_server.recordPaplay(soundFile("correct.wav")).heardSeconds();
    const double next = m_server.recordPaplay(soundFile("next.wav")).heardSeconds();
    // Both cues start inside one recording, the second without waiting for the first.
    const Recording both = m_server.record([&] {
        m_player.play(soundFile("correct.wav"));
        m_player.play(soundFile("next.wav"));
    });
    RecordProperty("heard_ms", static_cast<int>(both.heardSeconds() * 1000));

    EXPECT_GE(both.heardSeconds(), 0.9 * next);
    // Leaves a tenth of the first cue for the switch. If correct.wav took 1.0 s and next.wav 0.4
    // s, up to 0.5 s would pass, while playing both in full would give 1.4 s.
    EXPECT_LE(both.heardSeconds(), next + 0.1 * correct)
        << "correct.wav " << correct << " s, next.wav " << next << " s";
}

// A FIFO no one writes would block the player for ever, a device would feed it without end.
TEST_F(HeardSound, AFileThatCannotBePlayedPlaysNothing) {
    test::TempFolder folder;
    const auto notSound = folder.write("notes.wav", "These are words, not sound.\n");
    const auto fifo = folder.path() / "fifo.wav";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto device = folder.path() / "zero.wav";
    // The link gives the device an ordinary .wav name, so the name alone doesn't show what it is.
    std::filesystem::create_symlink("/dev/zero", device);
    const std::string next = soundFile("next.wav");
    const double alone = m_server.recordPaplay(next).heardSeconds();

    // The server's player marks the end: anything the bad files made would add to it.
    QProcess marker;
    const double heard =
        m_server
            .record([&] {
                // Covers a missing file, text, an empty path, a FIFO, a device and a folder. Each
                // call has to return, or the marker would never start.
                m_player.play("/no/such/file.wav");
                m_player.play(notSound.string());
                m_player.play("");
                m_player.play(fifo.string());
                m_player.play(device.string());
                m_player.play(folder.path().string());
                marker.start(QStringLiteral("paplay"), {QString::fromStdString(next)});
            })
            .heardSeconds();
    // start() doesn't wait for the process, and destroying a QProcess that still runs would kill
    // it.
    marker.waitForFinished(10000);
    EXPECT_LE(heard, 1.1 * alone) << "heard " << heard << " s, next.wav alone " << alone << " s";
}

TEST_F(HeardSound, CuesReachASoundServerThatCameLaterOrRestarted) {
    const std::string next = soundFile("next.wav");
    const double reference = m_server.recordPaplay(next).heardSeconds();

    m_server.stop();
    // This cue finds no server. The failed attempt must not keep the same player from connecting
    // later.
    m_player.play(next);
    m_server.start();
    // Checked first, so that a server that didn't start isn't taken for a player that stayed
    // silent.
    ASSERT_EQ(m_server.unavailable(), "");
    EXPECT_GE(heardFromPlayer(next), 0.9 * reference) << "server came after the first cue";

    // Now the player has already played through the server that goes away, so it has to get over a
    // lost connection rather than a refused one.
    m_server.stop();
    m_server.start();
    ASSERT_EQ(m_server.unavailable(), "");
    EXPECT_GE(heardFromPlayer(next), 0.9 * reference) << "server restarted between cues";
}

} // namespace
} // namespace tabulon
