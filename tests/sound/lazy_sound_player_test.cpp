#include "sound/lazy_sound_player.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

TEST(LazySoundPlayer, LoadsTheAudioModuleOnTheFirstSoundOnly) {
    LazySoundPlayer player(TABULON_RUNTIME_DIR);
    EXPECT_FALSE(player.isLoaded());
    // With or without an audio device, playing returns at once and never throws.
    player.play(TABULON_SOUNDS_DIR "/correct.wav");
    EXPECT_TRUE(player.isLoaded());
    player.play(TABULON_SOUNDS_DIR "/next.wav");
    player.play("/no/such/file.wav");
}

TEST(LazySoundPlayer, WithoutTheModuleItPlaysNothing) {
    LazySoundPlayer player("/no/such/folder");
    player.play(TABULON_SOUNDS_DIR "/wind.wav");
    EXPECT_FALSE(player.isLoaded());
}

} // namespace
} // namespace tabulon
