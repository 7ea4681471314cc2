// Generated stand-in sounds and music: valid, short and quiet.
#pragma once

#include <cstdint>
#include <vector>

// A RIFF WAVE file, 16-bit mono 22050 Hz: a soft tick whose pitch and length follow `sound`.
std::vector<uint8_t> MakePlaceholderSound(int sound);
// A four-channel ProTracker module ("M.K.") of one pattern playing one quiet looped note.
std::vector<uint8_t> MakePlaceholderMusic(int track);
