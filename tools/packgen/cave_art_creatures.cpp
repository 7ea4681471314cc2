#include "cave_art_parts.h"
namespace cave_art {
void DrawWallCreature(const Theme& theme, int kind, bool rightOrDown, int frame, Layer& layer) {
  (void)kind; (void)rightOrDown; (void)frame;
  ShadedEllipse(layer, 12, 12, 8, 8, MakeRamp(theme.rightCreature));
}
void DrawWanderCreature(int frame, Layer& layer) { (void)frame; ShadedEllipse(layer, 12, 12, 8, 8, MakeRamp({90, 200, 90})); }
}
