// The game's two tunes, compiled from assets/music/title.song (track 0, title and menus) and
// assets/music/play.song (track 1, during play).
#pragma once

#include <cstdint>
#include <vector>

// The module of `track`; empty, after a message on stderr, when its song is missing or wrong.
std::vector<uint8_t> MakeMusicTrack(int track, const char* assetsDir);
