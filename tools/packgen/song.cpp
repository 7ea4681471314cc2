/*
 * Compiles a line-based song text into a four-channel tracker Module. CompileSong feeds each line
 * to a Compiler, whose Line strips comments and either runs a directive (title, tempo, speed,
 * loop, pan, sample, order, pattern) or treats the line as a channel line. Channel lines are
 * expanded for repeat groups, and each token is parsed into a Note and written into the current
 * pattern's cells, advancing that channel's row cursor. Finish closes the last pattern, turns
 * order names into pattern indices, puts the loop jump on the final position and the speed, tempo
 * and pan setup on the first, and only then writes the module out. A sample or pattern must be
 * opened before a channel line uses it, and the first failure stops compilation with a message
 * naming the line.
 */
#include "song.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <vector>

#include "instruments.h"

namespace {

// A '|' token is accepted only where the channel's row is a multiple of this, so a 64-row pattern
// holds four bars.
constexpr int kRowsPerBar = 16;
constexpr int kEffectVibrato = 0x4;
constexpr int kEffectPan = 0x8;
constexpr int kEffectVolumeSlide = 0xA;
constexpr int kEffectJump = 0xB;
constexpr int kEffectVolume = 0xC;
// Speed and tempo both go out as effect 0xF; Directive limits speed to 1–31 and tempo to 32–255,
// so the parameter alone tells them apart.
constexpr int kEffectSpeed = 0xF;
// Low nibble of the vibrato parameter; Place derives the high nibble (rate) from kVibratoHz and
// the tempo.
constexpr int kVibratoDepth = 2;
constexpr double kVibratoHz = 5;

// The name is what '@name' tokens and drum tokens look up; the instrument comes from
// MakeInstrument.
struct SongSample {
  std::string name;
  Instrument instrument;
};

// Per-channel state, reset at each 'pattern'. row is the next unwritten row, and length is
// inherited by every token without its own ':N' (default 4).
struct ChannelCursor {
  int row = 0;
  int sample = -1;  // index into the song's samples
  int length = 4;
};

struct Note {
  enum Kind { Rest, Hold, Pitch, Drum } kind = Hold;
  int note = -1;
  int sample = -1;
  int length = 0;
  // -1 means no volume effect is written.
  int volume = -1;
  bool vibrato = false;
  bool fade = false;
};

// '#' starts a comment only at the start of the line or after whitespace, so "f#4" keeps its sharp
// while "c4 # tune" loses the tail.
std::string StripComment(const std::string& line) {
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) {
      return line.substr(0, i);
    }
  }
  return line;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  std::string word;
  while (in >> word) words.push_back(word);
  return words;
}

// Only unsigned digit strings of at most six characters are accepted, which keeps std::stoi from
// overflowing; "-3" or "+3" fail.
bool ParseNumber(const std::string& text, int& value) {
  if (text.empty() || text.size() > 6) return false;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  value = std::stoi(text);
  return true;
}

constexpr int kNotANote = -100;

// Semitone above C of a note name such as "c", "f#" or "bb" (so "cb" is -1); kNotANote when
// it is not one.
int SemitoneOf(const std::string& name) {
  // For example, "g" gives 7, "f#" gives 5 + 1 = 6 and "bb" gives 11 - 1 = 10.
  static constexpr int kNatural[7] = {9, 11, 0, 2, 4, 5, 7};  // a to g
  if (name.empty() || name[0] < 'a' || name[0] > 'g') return kNotANote;
  int semitone = kNatural[name[0] - 'a'];
  if (name.size() == 1) return semitone;
  if (name.size() == 2 && name[1] == '#') return semitone + 1;
  if (name.size() == 2 && name[1] == 'b') return semitone - 1;
  return kNotANote;
}

// Line must be called for every line in order, then Finish once; after either returns false, Error
// holds the message.
class Compiler {
 public:
  bool Line(const std::string& raw, int number);
  bool Finish(Module& out);
  const std::string& Error() const { return error_; }

 private:
  // Always returns false, so callers can write 'return Fail(...)'.
  bool Fail(const std::string& message) {
    error_ = "line " + std::to_string(line_) + ": " + message;
    return false;
  }
  bool Directive(const std::vector<std::string>& words);
  bool ChannelLine(int channel, const std::vector<std::string>& words);
  bool Expand(const std::vector<std::string>& words, size_t& at, bool nested,
              std::vector<std::string>& out);
  bool Token(int channel, const std::string& token);
  bool ParseNote(ChannelCursor& cursor, const std::string& token, Note& note);
  bool Place(int channel, const Note& note);
  bool SetEffect(ModPattern& pattern, int row, int channel, int effect, int parameter);
  bool ClosePattern();
  int SampleNamed(const std::string& name) const;
  bool PutSetup(ModPattern& pattern);

  std::string error_;
  int line_ = 0;
  std::string title_;
  // These defaults apply when the song has no tempo or speed directive.
  int tempo_ = 125;
  int speed_ = 6;
  int loop_ = 0;
  // -1 leaves that channel without a pan effect.
  int pans_[kModChannels] = {-1, -1, -1, -1};
  std::vector<SongSample> samples_;
  std::vector<std::string> orderNames_;
  std::vector<std::string> patternNames_;
  std::vector<ModPattern> patterns_;
  ChannelCursor cursors_[kModChannels];
  bool inPattern_ = false;
};

int Compiler::SampleNamed(const std::string& name) const {
  for (size_t i = 0; i < samples_.size(); ++i) {
    if (samples_[i].name == name) return int(i);
  }
  return -1;
}

// Padding turns "[c4 d4]2" into " [ c4 d4 ]2": '[' stands alone while ']' stays joined to its
// count, which Expand reads from the same word.
bool Compiler::Line(const std::string& raw, int number) {
  line_ = number;
  std::string text = StripComment(raw);
  // Brackets stand apart from the tokens they enclose.
  std::string spaced;
  for (char c : text) {
    if (c == '[') {
      spaced += " [ ";
    } else if (c == ']') {
      spaced += " ]";
    } else {
      spaced += c;
    }
  }
  std::vector<std::string> words = Words(spaced);
  if (words.empty()) return true;
  // A first word that is a single digit 1 to 4 marks a channel line; any other first word is a
  // directive.
  if (words[0].size() == 1 && words[0][0] >= '1' && words[0][0] <= '4') {
    return ChannelLine(words[0][0] - '1', words);
  }
  return Directive(words);
}

bool Compiler::Directive(const std::vector<std::string>& words) {
  const std::string& name = words[0];
  auto number = [&](size_t i, int low, int high, int& value) {
    if (i >= words.size() || !ParseNumber(words[i], value) || value < low || value > high) {
      return Fail("'" + name + "' needs a number from " + std::to_string(low) + " to " +
                  std::to_string(high));
    }
    return true;
  };
  if (name == "title") {
    title_.clear();
    for (size_t i = 1; i < words.size(); ++i) title_ += (i > 1 ? " " : "") + words[i];
    return true;
  }
  if (name == "tempo") return number(1, 32, 255, tempo_);
  if (name == "speed") return number(1, 1, 31, speed_);
  if (name == "loop") return number(1, 0, 127, loop_);
  if (name == "pan") {
    if (words.size() != 1 + kModChannels) return Fail("'pan' needs four positions");
    for (int c = 0; c < kModChannels; ++c) {
      if (!number(size_t(c) + 1, 0, 255, pans_[c])) return false;
    }
    return true;
  }
  if (name == "sample") {
    int volume = 0;
    // The size check runs first, so number(3, ...) never reads past the words.
    if (words.size() != 4 || !number(3, 0, 64, volume)) return Fail("use: sample NAME KIND VOLUME");
    if (SampleNamed(words[1]) >= 0) return Fail("sample '" + words[1] + "' is defined twice");
    if (samples_.size() >= size_t(kModMaxSamples)) return Fail("too many samples");
    SongSample sample{words[1], {}};
    if (!MakeInstrument(words[2], sample.instrument)) {
      return Fail("unknown kind '" + words[2] + "'");
    }
    sample.instrument.sample.volume = volume;
    samples_.push_back(std::move(sample));
    return true;
  }
  if (name == "order") {
    // A later 'order' replaces an earlier one; names are resolved only in Finish, so patterns may
    // be defined after the order.
    orderNames_.assign(words.begin() + 1, words.end());
    return true;
  }
  if (name == "pattern") {
    if (words.size() != 2) return Fail("use: pattern NAME");
    // The previous pattern is checked for complete channels before a new one starts.
    if (!ClosePattern()) return false;
    if (std::find(patternNames_.begin(), patternNames_.end(), words[1]) != patternNames_.end()) {
      return Fail("pattern '" + words[1] + "' is defined twice");
    }
    patternNames_.push_back(words[1]);
    patterns_.emplace_back();
    // Instrument choice and note length do not carry from one pattern into the next.
    for (ChannelCursor& cursor : cursors_) cursor = ChannelCursor{};
    inPattern_ = true;
    return true;
  }
  return Fail("unknown word '" + name + "'");
}

bool Compiler::ClosePattern() {
  if (!inPattern_) return true;
  for (int c = 0; c < kModChannels; ++c) {
    int row = cursors_[c].row;
    // A channel may be left empty (row 0) or filled to the end; a partly filled channel is an
    // error.
    if (row != 0 && row != kModRows) {
      return Fail("pattern '" + patternNames_.back() + "': channel " + std::to_string(c + 1) +
                  " fills " + std::to_string(row) + " of 64 rows");
    }
  }
  inPattern_ = false;
  return true;
}

// Copies tokens into `out`, repeating every "[ ... ]N" group N times.
bool Compiler::Expand(const std::vector<std::string>& words, size_t& at, bool nested,
                      std::vector<std::string>& out) {
  // Recursion handles nested groups. On return from a nested call, words[at - 1] is the closing
  // "]N" word, and its tail gives the count: "[ c4 - ]2" yields c4 - c4 -. A bare "]" has no count
  // and fails.
  while (at < words.size()) {
    const std::string& word = words[at++];
    if (word == "[") {
      std::vector<std::string> group;
      if (!Expand(words, at, true, group)) return false;
      int times = 0;
      if (!ParseNumber(words[at - 1].substr(1), times) || times < 1) {
        return Fail("a group needs its count after ']'");
      }
      for (int i = 0; i < times; ++i) out.insert(out.end(), group.begin(), group.end());
    } else if (word[0] == ']') {
      if (!nested) return Fail("']' without '['");
      return true;
    } else {
      out.push_back(word);
    }
  }
  // Running out of words inside a group is an error; at the top level it is the normal end.
  return nested ? Fail("'[' without ']'") : true;
}

bool Compiler::ChannelLine(int channel, const std::vector<std::string>& words) {
  if (!inPattern_) return Fail("channel line outside a pattern");
  std::vector<std::string> tokens;
  size_t at = 1;
  if (!Expand(words, at, false, tokens)) return false;
  for (const std::string& token : tokens) {
    if (!Token(channel, token)) return false;
  }
  return true;
}

// A token has the form HEAD[:LENGTH[marks]], for example "c4:8v40~". Marks are '~' (vibrato), '>'
// (fade) and 'vN' (volume 0–64), and they are read only after a length. The new length is stored
// in the cursor for the tokens that follow.
bool Compiler::ParseNote(ChannelCursor& cursor, const std::string& token, Note& note) {
  size_t colon = token.find(':');
  std::string head = token.substr(0, colon);
  if (colon != std::string::npos) {
    size_t end = colon + 1;
    while (end < token.size() && std::isdigit(static_cast<unsigned char>(token[end]))) ++end;
    int length = 0;
    if (!ParseNumber(token.substr(colon + 1, end - colon - 1), length) || length < 1 ||
        length > kModRows) {
      return Fail("bad length in '" + token + "'");
    }
    cursor.length = length;
    for (size_t i = end; i < token.size();) {
      char c = token[i++];
      if (c == '~') {
        note.vibrato = true;
      } else if (c == '>') {
        note.fade = true;
      } else if (c == 'v') {
        size_t digits = i;
        while (digits < token.size() && std::isdigit(static_cast<unsigned char>(token[digits]))) {
          ++digits;
        }
        if (!ParseNumber(token.substr(i, digits - i), note.volume) || note.volume > 64) {
          return Fail("bad volume in '" + token + "'");
        }
        i = digits;
      } else {
        return Fail("unknown mark '" + std::string(1, c) + "' in '" + token + "'");
      }
    }
  }
  note.length = cursor.length;

  if (head == "-") {
    note.kind = Note::Rest;
  } else if (head == ".") {
    note.kind = Note::Hold;
  } else if (int drum = SampleNamed(head); drum >= 0 && samples_[size_t(drum)].instrument.drum) {
    note.kind = Note::Drum;
    note.sample = drum;
    note.note = kDrumNote;
  } else {
    // The last character is the octave and the rest is the note name: "f#3" gives semitone 6 in
    // octave 3.
    int semitone = head.size() >= 2 ? SemitoneOf(head.substr(0, head.size() - 1)) : kNotANote;
    int octave = head.empty() ? -1 : head.back() - '0';
    if (semitone == kNotANote || octave < 0 || octave > 9) {
      return Fail("'" + head + "' is neither a note nor a drum");
    }
    if (cursor.sample < 0) return Fail("a note before any '@instrument'");
    const Instrument& instrument = samples_[size_t(cursor.sample)].instrument;
    note.kind = Note::Pitch;
    note.sample = cursor.sample;
    // With octaveAtC2 of 3, "c3" maps to (3 - 3 + 1) * 12 + 0 = 12 and "a3" to 21.
    note.note = (octave - instrument.octaveAtC2 + 1) * 12 + semitone;
    if (note.note < 0 || note.note >= kModNotes) {
      return Fail("'" + head + "' is out of the range of '" +
                  samples_[size_t(cursor.sample)].name + "'");
    }
  }
  bool sounds = note.kind == Note::Pitch || note.kind == Note::Drum;
  if (!sounds && (note.vibrato || note.fade || note.volume >= 0)) {
    return Fail("marks belong to notes, not to '" + head + "'");
  }
  if (note.vibrato && note.fade) return Fail("a note cannot both fade and have vibrato");
  return true;
}

// A cell holds one effect, so any clash is an error; this is why vibrato and fade exclude each
// other and why the setup looks for free cells.
bool Compiler::SetEffect(ModPattern& pattern, int row, int channel, int effect, int parameter) {
  ModCell& cell = pattern.cells[row][channel];
  if (cell.hasEffect) {
    return Fail("two effects on channel " + std::to_string(channel + 1) + ", row " +
                std::to_string(row));
  }
  cell.effect = effect;
  cell.parameter = parameter;
  cell.hasEffect = true;
  return true;
}

// The cursor advances for every kind of note. A Hold writes nothing, so whatever the channel was
// playing carries on.
bool Compiler::Place(int channel, const Note& note) {
  ChannelCursor& cursor = cursors_[channel];
  ModPattern& pattern = patterns_.back();
  int row = cursor.row;
  if (row + note.length > kModRows) {
    return Fail("channel " + std::to_string(channel + 1) + " runs past the end of the pattern");
  }
  cursor.row += note.length;
  if (note.kind == Note::Hold) return true;
  // A rest fades the channel out within a few ticks: cutting it dead would click.
  if (note.kind == Note::Rest) return SetEffect(pattern, row, channel, kEffectVolumeSlide, 0xF);

  ModCell& cell = pattern.cells[row][channel];
  cell.sample = note.sample + 1;
  cell.note = note.note;
  if (note.volume >= 0 && !SetEffect(pattern, row, channel, kEffectVolume, note.volume)) {
    return false;
  }
  if (note.vibrato) {
    // A tick lasts 2.5 / tempo seconds. At tempo 125 that is 0.02 s, and 64 * 0.02 * 5 = 6.4 gives
    // rate 6. Vibrato starts two rows in, so the attack stays plain.
    double tickSeconds = 2.5 / tempo_;
    int rate = std::clamp(int(std::lround(64 * tickSeconds * kVibratoHz)), 1, 15);
    for (int r = row + 2; r < row + note.length; ++r) {
      if (!SetEffect(pattern, r, channel, kEffectVibrato, rate << 4 | kVibratoDepth)) return false;
    }
  }
  // The length check keeps slides from being zero in the division below.
  if (note.fade && note.length > 1) {
    int volume = note.volume >= 0 ? note.volume
                                  : samples_[size_t(note.sample)].instrument.sample.volume;
    // Volume slides act on speed - 1 ticks of each row after the first. At volume 64, length 4 and
    // speed 6, slides is 15 and step is ceil(64 / 15) = 5.
    int slides = (note.length - 1) * std::max(speed_ - 1, 1);
    int step = std::clamp((volume + slides - 1) / slides, 1, 15);
    for (int r = row + 1; r < row + note.length; ++r) {
      if (!SetEffect(pattern, r, channel, kEffectVolumeSlide, step)) return false;
    }
  }
  return true;
}

bool Compiler::Token(int channel, const std::string& token) {
  ChannelCursor& cursor = cursors_[channel];
  // A bar line only checks alignment and does not move the cursor.
  if (token == "|") {
    if (cursor.row % kRowsPerBar != 0) {
      return Fail("channel " + std::to_string(channel + 1) + ": a bar ends at row " +
                  std::to_string(cursor.row));
    }
    return true;
  }
  // '@name' selects the instrument for later pitched notes on this channel.
  if (token[0] == '@') {
    int sample = SampleNamed(token.substr(1));
    if (sample < 0) return Fail("no sample named '" + token.substr(1) + "'");
    cursor.sample = sample;
    return true;
  }
  Note note;
  return ParseNote(cursor, token, note) && Place(channel, note);
}

// Speed and tempo on the song's first row, each channel's pan on its first free row.
bool Compiler::PutSetup(ModPattern& pattern) {
  // Speed is placed before tempo, each on the highest-numbered channel whose first-row cell has no
  // effect, so SetEffect cannot fail there. Each pan then goes on the first row where its channel
  // is free.
  const int setup[2][2] = {{kEffectSpeed, speed_}, {kEffectSpeed, tempo_}};
  int placed = 0;
  for (int c = kModChannels - 1; c >= 0 && placed < 2; --c) {
    if (pattern.cells[0][c].hasEffect) continue;
    SetEffect(pattern, 0, c, setup[placed][0], setup[placed][1]);
    ++placed;
  }
  if (placed < 2) return Fail("the first row needs two channels free of effects");
  for (int c = 0; c < kModChannels; ++c) {
    if (pans_[c] < 0) continue;
    int row = 0;
    while (row < kModRows && pattern.cells[row][c].hasEffect) ++row;
    if (row == kModRows) return Fail("no row free for channel " + std::to_string(c + 1) + "'s pan");
    SetEffect(pattern, row, c, kEffectPan, pans_[c]);
  }
  return true;
}

// Out is assigned only at the end, so on any failure the caller's module is left unchanged.
bool Compiler::Finish(Module& out) {
  if (!ClosePattern()) return false;
  if (orderNames_.empty()) return Fail("the song has no 'order'");
  if (samples_.empty()) return Fail("the song has no samples");
  Module module;
  module.title = title_;
  module.patterns = patterns_;
  for (const SongSample& sample : samples_) module.samples.push_back(sample.instrument.sample);
  for (const std::string& name : orderNames_) {
    auto found = std::find(patternNames_.begin(), patternNames_.end(), name);
    if (found == patternNames_.end()) return Fail("the order names no pattern '" + name + "'");
    module.order.push_back(int(found - patternNames_.begin()));
  }
  if (module.order.size() > 128) return Fail("more than 128 positions");
  if (loop_ >= int(module.order.size())) return Fail("the loop position is past the end");

  // The last position jumps back to the loop position; it gets a pattern of its own so the
  // jump fires only there.
  int last = module.order.back();
  // If the last pattern also plays at other positions, a copy takes the last position so the jump
  // fires only there: order A B A becomes 0 1 2 with pattern 2 a copy of A.
  if (std::count(module.order.begin(), module.order.end(), last) > 1) {
    module.patterns.push_back(module.patterns[size_t(last)]);
    last = int(module.patterns.size()) - 1;
    module.order.back() = last;
  }
  ModPattern& final = module.patterns[size_t(last)];
  // The jump takes the highest-numbered channel whose last-row cell is still free.
  int channel = kModChannels - 1;
  while (channel >= 0 && final.cells[kModRows - 1][channel].hasEffect) --channel;
  if (channel < 0) return Fail("the last row needs a channel free of effects for the loop");
  SetEffect(final, kModRows - 1, channel, kEffectJump, loop_);

  // The first position may be played again later; its setup is harmless there.
  if (!PutSetup(module.patterns[size_t(module.order[0])])) return false;
  // Checked after the copy above, which may add one pattern.
  if (module.patterns.size() > 64) return Fail("more than 64 patterns");
  module.restart = loop_;
  out = std::move(module);
  return true;
}

}  // namespace

// Lines are numbered from 1 for error messages, and the first failing line stops compilation
// before Finish runs.
bool CompileSong(const std::string& text, Module& out, std::string& error) {
  Compiler compiler;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    if (!compiler.Line(line, ++number)) {
      error = compiler.Error();
      return false;
    }
  }
  if (!compiler.Finish(out)) {
    error = compiler.Error();
    return false;
  }
  return true;
}
