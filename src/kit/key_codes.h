// The kit's key codes: the Windows virtual-key numbers that the key settings store, so a stored
// key means the same key on every back end. Letters and digits are their capital ASCII codes.
#pragma once

constexpr int kKeyBackspace = 8;
constexpr int kKeyTab = 9;
constexpr int kKeyReturn = 13;  // also the keypad's Enter
constexpr int kKeyShift = 16;
constexpr int kKeyCtrl = 17;
constexpr int kKeyAlt = 18;
constexpr int kKeyPause = 19;
constexpr int kKeyCapsLock = 20;
constexpr int kKeyEscape = 27;
constexpr int kKeySpace = 32;
constexpr int kKeyPageUp = 33;
constexpr int kKeyPageDown = 34;
constexpr int kKeyEnd = 35;
constexpr int kKeyHome = 36;
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;
constexpr int kKeyInsert = 45;
constexpr int kKeyDelete = 46;
constexpr int kKeyKeypad0 = 96;  // to kKeyKeypad0 + 9
constexpr int kKeyKeypadMultiply = 106;
constexpr int kKeyKeypadPlus = 107;
constexpr int kKeyKeypadMinus = 109;
constexpr int kKeyKeypadPeriod = 110;
constexpr int kKeyKeypadDivide = 111;
constexpr int kKeyF1 = 112;  // to kKeyF1 + 11, F12
constexpr int kKeyF5 = kKeyF1 + 4;
constexpr int kKeyF6 = kKeyF1 + 5;
constexpr int kKeyNumLock = 144;
constexpr int kKeyScrollLock = 145;
constexpr int kKeySemicolon = 186;
constexpr int kKeyEquals = 187;
constexpr int kKeyComma = 188;
constexpr int kKeyMinus = 189;
constexpr int kKeyPeriod = 190;
constexpr int kKeySlash = 191;
constexpr int kKeyBackquote = 192;
constexpr int kKeyLeftBracket = 219;
constexpr int kKeyBackslash = 220;
constexpr int kKeyRightBracket = 221;
constexpr int kKeyQuote = 222;
