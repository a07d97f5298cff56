/*
 * Checks when LazySoundPlayer loads its audio module and what it logs, without listening to any
 * sound. A LogCapture is created before the player and takes over Qt's message handler while it
 * lives. The tests then look at its lines: none when only the sound server is absent, a single
 * warning when the module can't be loaded.
 */
#include "private_sound_server.h"
#include "sound/lazy_sound_player.h"

#include <QtGlobal>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tabulon {
namespace {

using test::ScopedEnvironment;
using test::TempFolder;

// Collects what the code under test logs through Qt while it lives.
class LogCapture {
public:
    LogCapture() {
        // The lines are static and outlive each capture, so those of an earlier test have to go
        // first.
        s_lines.clear();
        // Qt takes a plain function pointer, so the lambda can't capture this and stores into the
        // static list instead. Only one capture should live at a time.
        m_previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext&, const QString& text) {
                s_lines.push_back({type, text.toStdString()});
            });
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    // A copy would put the previous handler back a second time, and too early.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        QtMsgType type;
        std::string text;
    };
    const std::vector<Line>& lines() const { return s_lines; }

private:
    static inline std::vector<Line> s_lines;
    QtMessageHandler m_previous;
};

TEST(LazySoundPlayer, LoadsTheAudioModuleOnTheFirstSoundAndPlaysQuietlyWithoutASoundServer) {
    // A server address where none listens, and no falling back to a sound card behind it.
    TempFolder folder;
    ScopedEnvironment environment;
    // Set before the player exists, so the module already finds this address when the first sound
    // loads it.
    environment.set("PULSE_SERVER", "unix:" + (folder.path() / "no-server").string());
    environment.set("CANBERRA_DRIVER", "pulse");
    LogCapture log;

    LazySoundPlayer player(TABULON_RUNTIME_DIR);
    EXPECT_FALSE(player.isLoaded());
    player.play(TABULON_SOUNDS_DIR "/correct.wav");
    EXPECT_TRUE(player.isLoaded());
    player.play(TABULON_SOUNDS_DIR "/next.wav");
    player.play("/no/such/file.wav");
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
}

TEST(LazySoundPlayer, WithoutTheModuleItSaysWhyOnceAndPlaysNothing) {
    LogCapture log;
    LazySoundPlayer player("/no/such/folder");
    player.play(TABULON_SOUNDS_DIR "/wind.wav");
    player.play(TABULON_SOUNDS_DIR "/next.wav");
    EXPECT_FALSE(player.isLoaded());

    // Two sounds were asked for, but the failed load is logged only once.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].type, QtWarningMsg);
    EXPECT_NE(log.lines()[0].text.find("/no/such/folder/" TABULON_SOUND_MODULE), std::string::npos)
        << log.lines()[0].text;
    EXPECT_NE(log.lines()[0].text.find("No such file"), std::string::npos) << log.lines()[0].text;
}

} // namespace
} // namespace tabulon
