/*
 * Builds byte images for the audio tests: RIFF WAVE files in 16-bit PCM, 8-bit PCM and Microsoft
 * ADPCM, and a one-pattern four-channel module. Wave wraps any fmt body and data bytes in the RIFF
 * container. PcmFormat gives the fmt body for PCM, and AdpcmWave writes its own extended fmt body.
 * The ADPCM encoder keeps predictor state for each channel and runs every chosen nibble back
 * through DecodeNibble, so the samples it reports are exactly what the decoder rebuilds.
 * Multi-byte WAVE fields are little-endian, written by PutLe16 and PutLe32.
 */
#include "audio/sound_images.h"

#include <algorithm>
#include <cmath>
#include <cstring>

void PutLe32(Bytes& bytes, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(value >> (8 * i)));
}

// Low byte first: 0x1234 is written as 34 12.
void PutLe16(Bytes& bytes, uint16_t value) {
  bytes.push_back(uint8_t(value));
  bytes.push_back(uint8_t(value >> 8));
}

namespace {

// Writes exactly four bytes of the tag and no terminator.
void PutTag(Bytes& bytes, const char* tag) {
  for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(tag[i]));
}

// RIFF header, the given fmt chunk body, then the data chunk.
Bytes Wave(const Bytes& format, const Bytes& data) {
  Bytes out;
  PutTag(out, "RIFF");
  // The RIFF size counts "WAVE" (4), the fmt chunk header (8) and body, and the data chunk header
  // (8) and bytes: a 16-byte fmt and 8 data bytes give 44.
  PutLe32(out, uint32_t(4 + 8 + format.size() + 8 + data.size()));
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutLe32(out, uint32_t(format.size()));
  out.insert(out.end(), format.begin(), format.end());
  PutTag(out, "data");
  PutLe32(out, uint32_t(data.size()));
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

Bytes PcmFormat(int rate, int channels, int bits) {
  Bytes format;
  PutLe16(format, 1);
  PutLe16(format, uint16_t(channels));
  PutLe32(format, uint32_t(rate));
  // Byte rate: 11025 Hz mono 16-bit gives 22050. The block align that follows is then 2.
  PutLe32(format, uint32_t(rate * channels * bits / 8));
  PutLe16(format, uint16_t(channels * bits / 8));
  PutLe16(format, uint16_t(bits));
  return format;
}

// The Microsoft ADPCM predictor pairs and step adaptation.
constexpr int kCoefficient1[7] = {256, 512, 0, 192, 240, 460, 392};
constexpr int kCoefficient2[7] = {0, -256, 0, 64, 0, -208, -232};
constexpr int kAdaptation[16] = {230, 230, 230, 230, 307, 409, 512, 614,
                                 768, 614, 512, 409, 307, 230, 230, 230};

struct AdpcmChannel {
  // Indexes the coefficient tables, 0 to 6. sample1 is the newest decoded sample, sample2 the one
  // before.
  int predictor = 0;
  int delta = 16;
  int sample1 = 0;
  int sample2 = 0;
};

// Decodes one nibble the way every MS ADPCM decoder does; the encoder uses it so that its
// reconstruction is exactly what a decoder will produce.
int DecodeNibble(AdpcmChannel& channel, int nibble) {
  // Integer division truncates toward zero, as the decoder must, for the two to agree.
  int predicted = (channel.sample1 * kCoefficient1[channel.predictor] +
                   channel.sample2 * kCoefficient2[channel.predictor]) / 256;
  // Reads the nibble as 4-bit two's complement: 13 gives -3.
  int error = nibble >= 8 ? nibble - 16 : nibble;
  int sample = std::clamp(predicted + channel.delta * error, -32768, 32767);
  // The step adapts by the unsigned nibble's table entry, and it never falls below 16.
  channel.delta = std::clamp(channel.delta * kAdaptation[nibble] / 256, 16, 65535);
  channel.sample2 = channel.sample1;
  channel.sample1 = sample;
  return sample;
}

int EncodeSample(AdpcmChannel& channel, int target, int& decoded) {
  int predicted = (channel.sample1 * kCoefficient1[channel.predictor] +
                   channel.sample2 * kCoefficient2[channel.predictor]) / 256;
  // Nearest whole number of steps: target 500, prediction 100 and delta 64 give 6.25, so 6.
  int error = int(std::lround(double(target - predicted) / channel.delta));
  // Out-of-range errors are held to -8..7, then masked to 4 bits: -3 becomes 13.
  int nibble = std::clamp(error, -8, 7) & 0x0F;
  // Decoding the chosen nibble moves the encoder's state exactly as a decoder's would move, so
  // later predictions stay in step.
  decoded = DecodeNibble(channel, nibble);
  return nibble;
}

}  // namespace

Bytes Pcm16Wave(int rate, int channels, const std::vector<int16_t>& samples) {
  Bytes data;
  for (int16_t sample : samples) PutLe16(data, uint16_t(sample));
  return Wave(PcmFormat(rate, channels, 16), data);
}

Bytes Pcm8Wave(int rate, int channels, const std::vector<uint8_t>& samples) {
  return Wave(PcmFormat(rate, channels, 8), Bytes(samples.begin(), samples.end()));
}

int AdpcmSamplesPerBlock(int channels, int blockAlign) {
  // Each channel's 7-byte header leaves bytes that hold two samples each, plus the 2 samples in
  // the header. Mono with blockAlign 64 gives (64 - 7) × 2 + 2 = 116.
  return (blockAlign - 7 * channels) * 2 / channels + 2;
}

Bytes AdpcmWave(int rate, int channels, int blockAlign, const std::vector<int16_t>& samples,
                std::vector<int16_t>& decoded) {
  int perBlock = AdpcmSamplesPerBlock(channels, blockAlign);
  int frames = int(samples.size()) / channels;
  decoded.assign(samples.size(), 0);

  Bytes data;
  for (int start = 0, block = 0; start < frames; start += perBlock, ++block) {
    // State starts over in every block, so each block decodes on its own.
    AdpcmChannel state[2];
    Bytes header[4];  // predictor, delta, sample1, sample2; each channel in turn
    for (int c = 0; c < channels; ++c) {
      state[c].predictor = (block + c) % 7;  // try the predictors in turn
      state[c].delta = 64;
      // The first two frames go raw into the header, and sample2 holds the earlier one.
      state[c].sample2 = samples[size_t(start) * channels + c];
      state[c].sample1 = samples[size_t(start + 1) * channels + c];
      decoded[size_t(start) * channels + c] = int16_t(state[c].sample2);
      decoded[size_t(start + 1) * channels + c] = int16_t(state[c].sample1);
      header[0].push_back(uint8_t(state[c].predictor));
      PutLe16(header[1], uint16_t(state[c].delta));
      PutLe16(header[2], uint16_t(state[c].sample1));
      PutLe16(header[3], uint16_t(state[c].sample2));
    }
    // Fields are written one at a time: every channel's predictor, then every delta, then sample1,
    // then sample2.
    for (const Bytes& part : header) data.insert(data.end(), part.begin(), part.end());
    // Nibbles, high first, channels interleaved.
    int nibbleCount = (perBlock - 2) * channels;
    uint8_t pending = 0;
    for (int n = 0; n < nibbleCount; ++n) {
      int frame = start + 2 + n / channels;
      int c = n % channels;
      int out = 0;
      int nibble = EncodeSample(state[c], samples[size_t(frame) * channels + c], out);
      decoded[size_t(frame) * channels + c] = int16_t(out);
      // An even nibble waits in the high half of a byte; the odd one after it completes the byte.
      if (n % 2 == 0) {
        pending = uint8_t(nibble << 4);
      } else {
        data.push_back(uint8_t(pending | nibble));
      }
    }
  }

  Bytes format;
  PutLe16(format, 2);
  PutLe16(format, uint16_t(channels));
  PutLe32(format, uint32_t(rate));
  // Average byte rate: 22050 × 64 / 116 truncates to 12165.
  PutLe32(format, uint32_t(rate * blockAlign / perBlock));
  PutLe16(format, uint16_t(blockAlign));
  PutLe16(format, 4);
  // 32 = 2 + 2 + 7 pairs × 4 bytes.
  PutLe16(format, 32);  // extra bytes: samples per block, count, 7 coefficient pairs
  PutLe16(format, uint16_t(perBlock));
  PutLe16(format, 7);
  for (int i = 0; i < 7; ++i) {
    // Each coefficient is stored as a signed 16-bit value, so negative ones keep their sign.
    PutLe16(format, uint16_t(int16_t(kCoefficient1[i])));
    PutLe16(format, uint16_t(int16_t(kCoefficient2[i])));
  }
  return Wave(format, data);
}

Bytes TestModule(int firstNote, int rows) {
  constexpr int kPeriods[12] = {428, 381, 339, 320, 285, 254, 226, 214, 190, 170, 160, 143};
  constexpr int kToneLength = 32;    // bytes, one looped cycle
  constexpr int kPluckLength = 2048;  // bytes, played once

  // ProTracker header: a 20-byte title, 31 sample headers of 30 bytes ending at 950, then the song
  // length, one more byte, a 128-entry order table from 952, and the tag at 1080. Everything not
  // set stays zero.
  Bytes module(1084, 0);
  std::memcpy(module.data(), "test module", 11);
  auto putSample = [&](int index, int length, int loopStart, int loopLength) {
    // Lengths and loop points are stored as big-endian counts of 2-byte words, high byte first.
    uint8_t* header = module.data() + 20 + 30 * index;
    header[22] = uint8_t(length / 2 >> 8);
    header[23] = uint8_t(length / 2);
    header[25] = 64;  // volume
    header[26] = uint8_t(loopStart / 2 >> 8);
    header[27] = uint8_t(loopStart / 2);
    header[28] = uint8_t(loopLength / 2 >> 8);
    header[29] = uint8_t(loopLength / 2);
  };
  // Header 0 is sample number 1, the 32-byte tone looped whole; header 1 is sample 2, the pluck.
  putSample(0, kToneLength, 0, kToneLength);
  putSample(1, kPluckLength, 0, 2);  // a loop of one word means no loop
  module[950] = 1;                   // song length
  module[951] = 127;
  module[952] = 0;                   // the one pattern
  std::memcpy(module.data() + 1080, "M.K.", 4);

  // 64 rows × 4 channels × 4 bytes per cell.
  Bytes pattern(1024, 0);
  auto putNote = [&](int row, int channel, int sample, int period, int effect, int parameter) {
    uint8_t* cell = pattern.data() + row * 16 + channel * 4;
    // A cell splits the sample number across bytes 0 and 2 and puts the 12-bit period in the low
    // half of byte 0 and all of byte 1.
    cell[0] = uint8_t((sample & 0xF0) | (period >> 8));
    cell[1] = uint8_t(period);
    cell[2] = uint8_t((sample & 0x0F) << 4 | effect);
    cell[3] = uint8_t(parameter);
  };
  // The held tone on channel 1 starts on row 0, seven scale steps above firstNote, wrapping at 12.
  putNote(0, 1, 1, kPeriods[(firstNote + 7) % 12], 0, 0);
  for (int row = 0; row < rows; row += 4) {
    // With 16 rows, plucks fall on rows 0, 4, 8 and 12, on notes firstNote to firstNote + 3,
    // wrapping at 12.
    putNote(row, 0, 2, kPeriods[(firstNote + row / 4) % 12], 0, 0);
  }
  if (rows < 64) putNote(rows - 1, 3, 0, 0, 0xD, 0);  // pattern break: the module ends here
  module.insert(module.end(), pattern.begin(), pattern.end());

  // Sample data follows the pattern in header order. The tone is a triangle from -48 at byte 0 up
  // to 48 at byte 16 and back.
  for (int i = 0; i < kToneLength; ++i) {
    int rise = i < kToneLength / 2 ? i : kToneLength - i;
    module.push_back(uint8_t(int8_t(rise * 6 - 48)));
  }
  for (int i = 0; i < kPluckLength; ++i) {
    double decay = std::exp(-3.0 * i / kPluckLength);
    // The pluck decays from 90 to about 4 at its end, and its sign flips every 16 bytes.
    int level = int(90 * decay) * ((i / 16) % 2 == 0 ? 1 : -1);
    module.push_back(uint8_t(int8_t(level)));
  }
  return module;
}
