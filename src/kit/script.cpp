/*
 * Turns the headless driver's script text into a flat list of ScriptCommand values. ParseScript
 * cuts each line at '#', splits it into words on whitespace and hands it to ParseLine, which calls
 * the reader of the first kCommands entry whose verb and word count fit. Readers append zero or
 * more commands: press, tap and each typed character expand into a down event, a one-frame step
 * and an up event. Parsing stops at the first bad line, and commands already appended stay in the
 * script.
 */
#include "kit/script.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <sstream>

namespace {

// Only plain decimal digits, no sign; at most ten of them, so strtoull cannot overflow before the
// 32-bit check: "4294967295" passes, "4294967296" has ten digits but fails, and "007" reads as 7.
bool ParseNumber(const std::string& word, uint32_t& out) {
  if (word.empty() || word.size() > 10) return false;
  for (char c : word) {
    if (c < '0' || c > '9') return false;
  }
  unsigned long long value = std::strtoull(word.c_str(), nullptr, 10);
  if (value > 0xFFFFFFFFull) return false;
  out = static_cast<uint32_t>(value);
  return true;
}

bool ParseCoordinate(const std::string& word, int& out) {
  uint32_t value;
  // Coordinates run from 0 to 100000; a minus sign fails the digit test, so no point is negative.
  if (!ParseNumber(word, value) || value > 100000) return false;
  out = static_cast<int>(value);
  return true;
}

bool IsKeyName(const std::string& word) {
  return word == "left" || word == "right" || word == "up" || word == "down" ||
         word == "action" || word == "select";
}

// Keys by their own name, as key codes (a letter alone is its key too).
struct NamedKey {
  const char* name;
  int code;
};
// Searched in order by ParseKey; "enter" and "return" give the same code.
constexpr NamedKey kNamedKeys[] = {
    {"backspace", kKeyBackspace}, {"tab", kKeyTab},          {"return", kKeyReturn},
    {"enter", kKeyReturn},        {"shift", kKeyShift},      {"pause", kKeyPause},
    {"escape", kKeyEscape},       {"space", kKeySpace},      {"pageup", kKeyPageUp},
    {"pagedown", kKeyPageDown},   {"end", kKeyEnd},          {"home", kKeyHome},
    {"arrowleft", kKeyLeft},      {"arrowup", kKeyUp},       {"arrowright", kKeyRight},
    {"arrowdown", kKeyDown},      {"delete", kKeyDelete},    {"f1", kKeyF1},
    {"minus", kKeyMinus},
};

// The key code that types a character: letters (either case), digits, the space and '-'; 0 for
// others.
int KeyOfCharacter(char c) {
  // 'a' gives 65, the code of 'A'; digits and the space are their own codes. A zero result is what
  // ReadType rejects.
  if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ') return c;
  return c == '-' ? kKeyMinus : 0;
}

// The words from `first` on, joined by single spaces: a text that may hold spaces.
std::string RestOfLine(const std::vector<std::string>& words, size_t first) {
  std::string text;
  // Runs of spaces or tabs in the input come back as one space, and the result is empty when first
  // is past the last word.
  for (size_t i = first; i < words.size(); ++i) text += (i > first ? " " : "") + words[i];
  return text;
}

// The order matters: the six IsKeyName names only set keyName, to be resolved when sent, then come
// the named keys, a single letter, and a number up to 255. So "left" goes by name while
// "arrowleft" is a key code, and "5" is no letter and gives code 5, not the code of '5'.
bool ParseKey(const std::string& word, ScriptCommand& command) {
  if (IsKeyName(word)) {
    command.keyName = word;
    return true;
  }
  for (const NamedKey& key : kNamedKeys) {
    if (word == key.name) {
      command.event.a = key.code;
      return true;
    }
  }
  if (word.size() == 1 && std::isalpha(static_cast<unsigned char>(word[0]))) {
    command.event.a = KeyOfCharacter(word[0]);
    return true;
  }
  uint32_t code;
  if (!ParseNumber(word, code) || code > 255) return false;
  command.event.a = static_cast<int>(code);
  return true;
}

ScriptCommand MakeInput(int line, KitEvent::Kind kind) {
  ScriptCommand command;
  command.kind = ScriptCommand::Input;
  command.line = line;
  command.event.kind = kind;
  return command;
}

ScriptCommand MakeFrames(int line, uint32_t count) {
  ScriptCommand command;
  command.kind = ScriptCommand::Frames;
  command.line = line;
  command.number = count;
  return command;
}

bool IsFrameCommand(const ScriptCommand& command) {
  // "frame" sets a frame length and is not counted here, so it may come before a clock line.
  return command.kind == ScriptCommand::Wait || command.kind == ScriptCommand::Frames;
}

// One line of a script: its number and its words, the command's name first.
struct ScriptLine {
  int number;
  // A reference to the caller's words: a ScriptLine lives only as the temporary ParseLine passes
  // to a reader.
  const std::vector<std::string>& words;
};

constexpr const char* kMalformed = "unknown or malformed command";

// A command's own reading of its words: appends its commands, or false with a reason.
using CommandReader = bool (*)(const ScriptLine& line, Script& script, std::string& why);

// The down, one frame and up of a press, tap or typed character.
void PushPress(Script& script, int line, ScriptCommand command, KitEvent::Kind release) {
  // The command is taken by value, so changing its kind for the release leaves the pushed down
  // event as it was; the up keeps the same key or point. "press a" gives KeyDown 65, Frames 1,
  // KeyUp 65.
  script.commands.push_back(command);
  script.commands.push_back(MakeFrames(line, 1));
  command.event.kind = release;
  script.commands.push_back(command);
}

bool ReadClock(const ScriptLine& line, Script& script, std::string& why) {
  uint32_t number;
  if (!ParseNumber(line.words[1], number)) {
    why = kMalformed;
    return false;
  }
  // Any Wait or Frames already appended rules a clock out; a second clock before them replaces the
  // first.
  for (const ScriptCommand& c : script.commands) {
    if (IsFrameCommand(c)) {
      why = "clock is only allowed before the first frame";
      return false;
    }
  }
  script.hasClock = true;
  script.startClock = number;
  return true;
}

bool ReadFrameCount(const ScriptLine& line, Script& script, std::string& why) {
  const std::string& verb = line.words[0];
  ScriptCommand command;
  // Only the three verbs kCommands routes here reach this, so anything but "frame" or "wait" is
  // "frames".
  command.kind = verb == "frame"  ? ScriptCommand::FrameLength
                 : verb == "wait" ? ScriptCommand::Wait
                                  : ScriptCommand::Frames;
  command.line = line.number;
  if (!ParseNumber(line.words[1], command.number)) {
    why = kMalformed;
    return false;
  }
  script.commands.push_back(command);
  return true;
}

bool ReadKey(const ScriptLine& line, Script& script, std::string& why) {
  const std::string& how = line.words[1];
  if (how != "down" && how != "up") {
    why = "key needs 'down' or 'up'";
    return false;
  }
  ScriptCommand command = MakeInput(line.number, how == "down" ? KitEvent::KeyDown : KitEvent::KeyUp);
  if (!ParseKey(line.words[2], command)) {
    why = "unknown key";
    return false;
  }
  script.commands.push_back(command);
  return true;
}

bool ReadPress(const ScriptLine& line, Script& script, std::string& why) {
  ScriptCommand command = MakeInput(line.number, KitEvent::KeyDown);
  if (!ParseKey(line.words[1], command)) {
    why = "unknown key";
    return false;
  }
  PushPress(script, line.number, command, KitEvent::KeyUp);
  return true;
}

// Each character a press of its key. Words are typed with one space between them.
bool ReadType(const ScriptLine& line, Script& script, std::string& why) {
  // "type ab 1" presses A, B, space and 1, three commands each and twelve in all; at a character
  // with no key, the earlier presses stay appended.
  for (char c : RestOfLine(line.words, 1)) {
    ScriptCommand command = MakeInput(line.number, KitEvent::KeyDown);
    command.event.a = KeyOfCharacter(c);
    if (command.event.a == 0) {
      why = "type takes letters, digits, spaces and '-'";
      return false;
    }
    PushPress(script, line.number, command, KitEvent::KeyUp);
  }
  return true;
}

// The two words from `first` on as a point, into the command's event.
bool ReadPoint(const ScriptLine& line, size_t first, ScriptCommand& command, std::string& why) {
  if (!ParseCoordinate(line.words[first], command.event.a) ||
      !ParseCoordinate(line.words[first + 1], command.event.b)) {
    why = "bad coordinates";
    return false;
  }
  return true;
}

// "stylus" or "right" (the right mouse button), then down, move or up, then the point.
bool ReadPointer(const ScriptLine& line, Script& script, std::string& why) {
  const bool right = line.words[0] == "right";
  const std::string& how = line.words[1];
  // Quit serves only to mark an unknown second word; this reader never appends it.
  KitEvent::Kind kind = how == "down"   ? (right ? KitEvent::RightDown : KitEvent::StylusDown)
                        : how == "move" ? (right ? KitEvent::RightMove : KitEvent::StylusMove)
                        : how == "up"   ? (right ? KitEvent::RightUp : KitEvent::StylusUp)
                                        : KitEvent::Quit;
  if (kind == KitEvent::Quit) {
    why = "stylus and right need 'down', 'move' or 'up'";
    return false;
  }
  ScriptCommand command = MakeInput(line.number, kind);
  if (!ReadPoint(line, 2, command, why)) return false;
  script.commands.push_back(command);
  return true;
}

bool ReadTap(const ScriptLine& line, Script& script, std::string& why) {
  ScriptCommand command = MakeInput(line.number, KitEvent::StylusDown);
  if (!ReadPoint(line, 1, command, why)) return false;
  PushPress(script, line.number, command, KitEvent::StylusUp);
  return true;
}

bool ReadHover(const ScriptLine& line, Script& script, std::string& why) {
  ScriptCommand command = MakeInput(line.number, KitEvent::Hover);
  if (!ReadPoint(line, 1, command, why)) return false;
  script.commands.push_back(command);
  return true;
}

// "shot FILE" or "dump FILE".
bool ReadFileCommand(const ScriptLine& line, Script& script, std::string&) {
  ScriptCommand command;
  command.kind = line.words[0] == "shot" ? ScriptCommand::Shot : ScriptCommand::Dump;
  command.line = line.number;
  // The file name is a single word, as kCommands allows exactly two.
  command.text = line.words[1];
  script.commands.push_back(command);
  return true;
}

bool ReadExpect(const ScriptLine& line, Script& script, std::string&) {
  ScriptCommand command;
  command.kind = ScriptCommand::Expect;
  command.line = line.number;
  command.text = line.words[1];
  command.value = RestOfLine(line.words, 2);  // a value of several words, as a name
  script.commands.push_back(command);
  return true;
}

// "close" and "suspend": an event without arguments.
bool ReadBareEvent(const ScriptLine& line, Script& script, std::string&) {
  // Only "close" and "suspend" are routed here, so anything but "close" is Suspend.
  const KitEvent::Kind kind = line.words[0] == "close" ? KitEvent::CloseAsked : KitEvent::Suspend;
  script.commands.push_back(MakeInput(line.number, kind));
  return true;
}

// "resume", with the milliseconds spent away when given.
bool ReadResume(const ScriptLine& line, Script& script, std::string& why) {
  ScriptCommand command = MakeInput(line.number, KitEvent::Resume);
  if (line.words.size() == 2) {
    uint32_t number;
    // The cap keeps the milliseconds within int for event.a; without a number, event.a keeps what
    // MakeInput left in it.
    if (!ParseNumber(line.words[1], number) || number > 0x7FFFFFFF) {
      why = "bad milliseconds";
      return false;
    }
    command.event.a = static_cast<int>(number);
  }
  script.commands.push_back(command);
  return true;
}

constexpr size_t kAnyWords = SIZE_MAX;

// Every command: its name, how many words its line has (the name included), its reader.
struct CommandSyntax {
  const char* verb;
  size_t fewestWords;
  size_t mostWords;
  CommandReader read;
};

// A known verb with a word count outside its range falls through to the malformed error: "key
// down" alone has two words where three are needed.
constexpr CommandSyntax kCommands[] = {
    {"clock", 2, 2, ReadClock},          {"frame", 2, 2, ReadFrameCount},
    {"wait", 2, 2, ReadFrameCount},      {"frames", 2, 2, ReadFrameCount},
    {"key", 3, 3, ReadKey},              {"press", 2, 2, ReadPress},
    {"type", 2, kAnyWords, ReadType},    {"stylus", 4, 4, ReadPointer},
    {"right", 4, 4, ReadPointer},        {"tap", 3, 3, ReadTap},
    {"shot", 2, 2, ReadFileCommand},     {"dump", 2, 2, ReadFileCommand},
    {"expect", 3, kAnyWords, ReadExpect}, {"close", 1, 1, ReadBareEvent},
    {"hover", 3, 3, ReadHover},          {"suspend", 1, 1, ReadBareEvent},
    {"resume", 1, 2, ReadResume},
};

// Appends the commands of one line; false with a reason when the line is malformed.
bool ParseLine(int line, const std::vector<std::string>& words, Script& script, std::string& why) {
  const size_t n = words.size();
  for (const CommandSyntax& command : kCommands) {
    if (words[0] == command.verb && n >= command.fewestWords && n <= command.mostWords) {
      return command.read(ScriptLine{line, words}, script, why);
    }
  }
  why = kMalformed;
  return false;
}

}  // namespace

bool ParseScript(const std::string& text, Script& script, std::string& error) {
  std::istringstream lines(text);
  std::string raw;
  int line = 0;
  // Line numbers count every line, blank and comment lines too, so messages match the file. A '#'
  // anywhere ends the line, so no file name or expected value can hold one. The script is not
  // cleared first: commands append to what it held.
  while (std::getline(lines, raw)) {
    ++line;
    size_t hash = raw.find('#');
    if (hash != std::string::npos) raw.erase(hash);
    std::istringstream wordStream(raw);
    std::vector<std::string> words;
    for (std::string word; wordStream >> word;) words.push_back(word);
    if (words.empty()) continue;
    std::string why;
    if (!ParseLine(line, words, script, why)) {
      error = "line " + std::to_string(line) + ": " + why + ": " + raw;
      return false;
    }
  }
  return true;
}

bool DumpFieldValue(const std::string& dump, const std::string& name, std::string& value) {
  std::istringstream lines(dump);
  std::string line;
  std::string prefix = name + ": ";
  while (std::getline(lines, line)) {
    // The first line that starts with exactly "name: " wins, case and all; the value is the rest
    // of that line, and a bare "name:" has no space after it and does not match.
    if (line.compare(0, prefix.size(), prefix) == 0) {
      value = line.substr(prefix.size());
      return true;
    }
  }
  return false;
}
