// The windowed game's start, on SDL's dummy video driver so no display is needed: a second copy
// on the same data folder is refused, another folder is not blocked, and a machine without a
// sound card gets one plain line about it and nothing else on stderr.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "game_run.h"

namespace {

constexpr const char* kWindowed =
    "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0";
// A windowed run goes on until the window is closed: here after a few frames, as the player
// would. The timeout only keeps a run that never closes from holding up the tests.
constexpr const char* kCloseAfterAFewFrames = "timeout 60 env DELVERS_CLOSE_AFTER_FRAMES=20 ";

TEST(WindowStart, ASecondCopyOnTheSameDataFolderIsRefusedAnotherFolderIsNot) {
  ScratchDir dir;
  dir.AddPack();
  // The first copy holds its data folder's lock.
  const int first = open(dir.File("delvers.lock").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(first, 0);
  ASSERT_EQ(flock(first, LOCK_EX | LOCK_NB), 0);
  GameRun second = RunGame(dir, "", kWindowed);
  EXPECT_EQ(second.exitCode, 1);
  EXPECT_EQ(second.errors, "Delvers is already running.\n");

  ScratchDir other;
  other.AddPack();
  GameRun elsewhere = RunGame(other, "", std::string(kCloseAfterAFewFrames) + kWindowed);
  EXPECT_EQ(elsewhere.exitCode, 0) << "it ran until its window closed: " << elsewhere.errors;
  EXPECT_TRUE(std::filesystem::exists(other.File("delvers.lock")));
  close(first);
}

TEST(WindowStart, NoSoundDeviceIsOneLineAndNothingElse) {
  ScratchDir dir;
  dir.AddPack();
  // ALSA asked for a card that does not exist reports it on stderr by itself, line after line.
  GameRun run = RunGame(dir, "",
                        std::string(kCloseAfterAFewFrames) +
                            "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=alsa "
                            "ALSA_CARD=NoSuchCard ASAN_OPTIONS=detect_leaks=0");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.errors, "no sound device, playing silently\n");
}

}  // namespace
