// Dialog pieces placed by anchor index: titles in the large font, buttons and their hits.
#pragma once

#include "screens/dialogs.h"
#include "view/text.h"

inline void DrawTitleAt(const char* title, int anchor) {
  DrawText(title, ScreenAnchor[anchor].x, ScreenAnchor[anchor].y, 2);
}
inline void DrawButtonAt(const char* label, int anchor) {
  DrawButton(ScreenAnchor[anchor].x, ScreenAnchor[anchor].y, label, false);
}
inline bool ButtonAtHit(const char* label, int anchor, int px, int py) {
  return ButtonHit(ScreenAnchor[anchor].x, ScreenAnchor[anchor].y, label, px, py);
}
inline void DrawOkCancel() {
  DrawButtonAt(kOkLabel, 2);
  DrawButtonAt(kCancelLabel, 3);
}
inline bool OkHit(int px, int py) { return ButtonAtHit(kOkLabel, 2, px, py); }
inline bool CancelHit(int px, int py) { return ButtonAtHit(kCancelLabel, 3, px, py); }
