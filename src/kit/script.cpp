#include "kit/script.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

namespace {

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
  if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ') return c;
  return c == '-' ? kKeyMinus : 0;
}

// The words from `first` on, joined by single spaces: a text that may hold spaces.
std::string RestOfLine(const std::vector<std::string>& words, size_t first) {
  std::string text;
  for (size_t i = first; i < words.size(); ++i) text += (i > first ? " " : "") + words[i];
  return text;
}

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
  return command.kind == ScriptCommand::Wait || command.kind == ScriptCommand::Frames;
}

// Appends the commands of one line; false with a reason when the line is malformed.
bool ParseLine(int line, const std::vector<std::string>& words, Script& script, std::string& why) {
  const std::string& verb = words[0];
  size_t n = words.size();
  auto& out = script.commands;
  uint32_t number;

  if (verb == "clock" && n == 2 && ParseNumber(words[1], number)) {
    for (const ScriptCommand& c : out) {
      if (IsFrameCommand(c)) {
        why = "clock is only allowed before the first frame";
        return false;
      }
    }
    script.hasClock = true;
    script.startClock = number;
    return true;
  }
  if ((verb == "frame" || verb == "wait" || verb == "frames") && n == 2 && ParseNumber(words[1], number)) {
    ScriptCommand command;
    command.kind = verb == "frame" ? ScriptCommand::FrameLength
                   : verb == "wait" ? ScriptCommand::Wait
                                    : ScriptCommand::Frames;
    command.line = line;
    command.number = number;
    out.push_back(command);
    return true;
  }
  if ((verb == "key" && n == 3) || (verb == "press" && n == 2)) {
    bool press = verb == "press";
    const std::string& how = words[1];
    if (!press && how != "down" && how != "up") {
      why = "key needs 'down' or 'up'";
      return false;
    }
    ScriptCommand command = MakeInput(line, press || how == "down" ? KitEvent::KeyDown : KitEvent::KeyUp);
    if (!ParseKey(words[press ? 1 : 2], command)) {
      why = "unknown key";
      return false;
    }
    out.push_back(command);
    if (press) {
      out.push_back(MakeFrames(line, 1));
      command.event.kind = KitEvent::KeyUp;
      out.push_back(command);
    }
    return true;
  }
  if (verb == "type" && n >= 2) {
    // Each character a press of its key: down, one frame, up. Words are typed with one space
    // between them.
    for (char c : RestOfLine(words, 1)) {
      ScriptCommand command = MakeInput(line, KitEvent::KeyDown);
      command.event.a = KeyOfCharacter(c);
      if (command.event.a == 0) {
        why = "type takes letters, digits, spaces and '-'";
        return false;
      }
      out.push_back(command);
      out.push_back(MakeFrames(line, 1));
      command.event.kind = KitEvent::KeyUp;
      out.push_back(command);
    }
    return true;
  }
  if ((verb == "stylus" && n == 4) || (verb == "right" && n == 4) || (verb == "tap" && n == 3)) {
    bool tap = verb == "tap";
    bool right = verb == "right";
    const std::string& how = words[1];
    KitEvent::Kind kind = tap ? KitEvent::StylusDown
                          : how == "down" ? (right ? KitEvent::RightDown : KitEvent::StylusDown)
                          : how == "move" ? (right ? KitEvent::RightMove : KitEvent::StylusMove)
                          : how == "up"   ? (right ? KitEvent::RightUp : KitEvent::StylusUp)
                                          : KitEvent::Quit;
    if (kind == KitEvent::Quit) {
      why = "stylus and right need 'down', 'move' or 'up'";
      return false;
    }
    ScriptCommand command = MakeInput(line, kind);
    size_t first = tap ? 1 : 2;
    if (!ParseCoordinate(words[first], command.event.a) || !ParseCoordinate(words[first + 1], command.event.b)) {
      why = "bad coordinates";
      return false;
    }
    out.push_back(command);
    if (tap) {
      out.push_back(MakeFrames(line, 1));
      command.event.kind = KitEvent::StylusUp;
      out.push_back(command);
    }
    return true;
  }
  if ((verb == "shot" || verb == "dump") && n == 2) {
    ScriptCommand command;
    command.kind = verb == "shot" ? ScriptCommand::Shot : ScriptCommand::Dump;
    command.line = line;
    command.text = words[1];
    out.push_back(command);
    return true;
  }
  if (verb == "expect" && n >= 3) {
    ScriptCommand command;
    command.kind = ScriptCommand::Expect;
    command.line = line;
    command.text = words[1];
    command.value = RestOfLine(words, 2);  // a value of several words, as a name
    out.push_back(command);
    return true;
  }
  if (verb == "close" && n == 1) {
    out.push_back(MakeInput(line, KitEvent::CloseAsked));
    return true;
  }
  if (verb == "hover" && n == 3) {
    ScriptCommand command = MakeInput(line, KitEvent::Hover);
    if (!ParseCoordinate(words[1], command.event.a) || !ParseCoordinate(words[2], command.event.b)) {
      why = "bad coordinates";
      return false;
    }
    out.push_back(command);
    return true;
  }
  if (verb == "suspend" && n == 1) {
    out.push_back(MakeInput(line, KitEvent::Suspend));
    return true;
  }
  if (verb == "resume" && (n == 1 || n == 2)) {
    ScriptCommand command = MakeInput(line, KitEvent::Resume);
    if (n == 2) {
      if (!ParseNumber(words[1], number) || number > 0x7FFFFFFF) {
        why = "bad milliseconds";
        return false;
      }
      command.event.a = static_cast<int>(number);
    }
    out.push_back(command);
    return true;
  }
  why = "unknown or malformed command";
  return false;
}

}  // namespace

bool ParseScript(const std::string& text, Script& script, std::string& error) {
  std::istringstream lines(text);
  std::string raw;
  int line = 0;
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
    if (line.compare(0, prefix.size(), prefix) == 0) {
      value = line.substr(prefix.size());
      return true;
    }
  }
  return false;
}
