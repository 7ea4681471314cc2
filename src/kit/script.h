// The headless driver's script: one command a line, '#' starts a comment.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/backend.h"

struct ScriptCommand {
  enum Kind { FrameLength, Wait, Frames, Input, Shot, Dump, Expect };
  Kind kind = Frames;
  int line = 0;           // line number in the script, for messages
  uint32_t number = 0;    // milliseconds or frame count
  KitEvent event;         // Input: the event; a key given by name is resolved when it is sent
  std::string keyName;    // "left", "right", "up", "down", "action", "select", or empty
  std::string text;       // Shot/Dump: file; Expect: field name
  std::string value;      // Expect: expected value
};

struct Script {
  std::vector<ScriptCommand> commands;
  bool hasClock = false;
  uint32_t startClock = 0;
};

// Parses a whole script. On a malformed line returns false with "line N: reason" in error.
bool ParseScript(const std::string& text, Script& script, std::string& error);

// The value of one "name: value" line of a state dump; false when the field is absent.
bool DumpFieldValue(const std::string& dump, const std::string& name, std::string& value);
