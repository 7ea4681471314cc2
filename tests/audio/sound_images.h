// Small sound and module images built by the tests: RIFF WAVE files in PCM and Microsoft ADPCM,
// and four-channel ProTracker modules.
#pragma once

#include <cstdint>
#include <vector>

using Bytes = std::vector<uint8_t>;

// PCM WAVE from interleaved 16-bit samples.
Bytes Pcm16Wave(int rate, int channels, const std::vector<int16_t>& samples);
// PCM WAVE from interleaved unsigned 8-bit samples (128 is silence).
Bytes Pcm8Wave(int rate, int channels, const std::vector<uint8_t>& samples);

// A Microsoft ADPCM WAVE, encoded here block by block. `decoded` receives the samples a
// correct decoder must give back (interleaved), which are close to, not equal to, the input.
// The input must fill whole blocks: (samplesPerBlock) frames each.
Bytes AdpcmWave(int rate, int channels, int blockAlign, const std::vector<int16_t>& samples,
                std::vector<int16_t>& decoded);
int AdpcmSamplesPerBlock(int channels, int blockAlign);

// A one-pattern ProTracker module ("M.K.") of `rows` rows: a plucked note every four rows on
// channel 0, walking through a scale that starts `firstNote` steps up, over a held looped tone on
// channel 1. Rows after `rows` are cut by a pattern break, so one pass lasts rows x 120 ms.
Bytes TestModule(int firstNote, int rows);

// Appends a 32-bit little-endian number.
void PutLe32(Bytes& bytes, uint32_t value);
void PutLe16(Bytes& bytes, uint16_t value);
