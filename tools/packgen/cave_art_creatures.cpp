// The creatures: a round beetle that follows the right-hand wall, a moth that follows the left-hand
// wall (each in every cave theme's colours, four frames per heading family) and the wandering slime.
#include <cmath>

#include "cave_art_parts.h"

namespace cave_art {

namespace {

constexpr Rgb kInk{28, 16, 36};  // the outline of every creature
constexpr Rgb kEyeWhite{250, 248, 240};

// Eye at (x, y) with its pupil pushed by (lookX, lookY).
void Eye(Layer& layer, int x, int y, int lookX, int lookY) {
  FillRect(layer, x - 1, y - 1, x + 1, y + 1, kEyeWhite);
  layer.Put(x + lookX, y + lookY, kInk);
  layer.Put(x + lookX, y + lookY + 1 > y + 1 ? y + 1 : y + lookY + 1, kInk);
}

// Drawn heading left (or up); the right-or-down family is its mirror image.
void Beetle(const Theme& theme, int frame, Layer& layer) {
  Ramp shell = MakeRamp(theme.rightCreature);
  int bob = frame % 2;
  // legs, three a side, shuffling
  for (int i = 0; i < 3; ++i) {
    int phase = (frame + i) % 2;
    int lx = 7 + i * 5;
    Line(layer, lx, 16 + bob, lx - 2 + phase * 2, 21, kInk);
    Line(layer, lx + 1, 16 + bob, lx - 1 + phase * 2, 21, kInk);
  }
  ShadedEllipse(layer, 12.0f, 11.5f + bob, 9.0f, 7.0f, shell);
  // the shell's seam and a band that glows round as it walks
  for (int y = 6; y <= 19; ++y)
    if (layer.IsOn(12, y + bob) && y > 5 + bob) layer.Put(13, y + bob, shell[1]);
  int glow = frame;
  const int spots[4][2] = {{8, 10}, {16, 10}, {17, 15}, {8, 15}};
  for (int i = 0; i < 4; ++i) {
    Rgb c = i == glow ? Rgb{255, 250, 200} : shell[4];
    layer.Put(spots[i][0], spots[i][1] + bob, c);
    layer.Put(spots[i][0] + 1, spots[i][1] + bob, i == glow ? shell[5] : shell[3]);
  }
  // head with two big eyes looking the way it goes
  ShadedEllipse(layer, 6.0f, 13.0f + bob, 4.0f, 3.5f, MakeRamp(Scale(theme.rightCreature, 0.45f)));
  Eye(layer, 4, 12 + bob, -1, 0);
  Eye(layer, 8, 12 + bob, -1, 0);
  // feelers
  Line(layer, 4, 10 + bob, 1, 6 + (frame % 2), kInk);
  Line(layer, 7, 10 + bob, 6, 5 + ((frame + 1) % 2), kInk);
  Outline(layer, kInk);
}

void Moth(const Theme& theme, int frame, Layer& layer) {
  static const float kSpread[4] = {1.0f, 0.72f, 0.42f, 0.72f};  // one wing beat over four frames
  float s = kSpread[frame];
  Ramp wing = MakeRamp(theme.leftCreature);
  Ramp body = MakeRamp(Mix(Scale(theme.leftCreature, 0.4f), Rgb{60, 40, 50}, 0.5f));
  int lift = frame == 2 ? -1 : 0;
  Ramp spot = MakeRamp(Mix(theme.leftCreature, Rgb{255, 240, 200}, 0.5f));
  // lower wings first, then the upper ones over them, each with its own dark edge
  for (int pass = 0; pass < 2; ++pass) {
    for (int side = -1; side <= 1; side += 2) {
      Layer w;
      if (pass == 0) ShadedEllipse(w, 12 + side * 5.0f * s, 16.0f + lift, 4.5f * s + 0.6f, 4.0f, wing);
      else ShadedEllipse(w, 12 + side * 6.5f * s, 9.0f + lift, 6.5f * s + 0.6f, 5.5f, wing);
      if (pass == 1 && s > 0.5f) {  // an eye spot on each upper wing
        float ex = 12 + side * 7.0f * s;
        FillEllipse(w, ex, 9.5f + lift, 1.8f, 1.8f, spot[4]);
        w.Put(int(ex), 9 + lift, kInk);
      }
      SoftOutline(w, 0.4f);
      Over(layer, w);
    }
  }
  // body and head
  ShadedEllipse(layer, 12.0f, 13.0f + lift, 2.2f, 7.0f, body);
  for (int y = 10; y < 20; y += 3) layer.Put(11, y + lift, body[5]);
  ShadedEllipse(layer, 12.0f, 5.5f + lift, 3.0f, 2.6f, body);
  layer.Put(10, 5 + lift, kEyeWhite);
  layer.Put(11, 5 + lift, kInk);
  layer.Put(13, 5 + lift, kEyeWhite);
  layer.Put(14, 5 + lift, kInk);
  // feelers leaning the way it goes
  Line(layer, 11, 3 + lift, 7, 0, kInk);
  Line(layer, 13, 3 + lift, 14, 0, kInk);
  Outline(layer, kInk);
}

}  // namespace

void DrawWallCreature(const Theme& theme, int kind, bool rightOrDown, int frame, Layer& layer) {
  Layer drawn;
  if (kind == 0) Beetle(theme, frame & 3, drawn);
  else Moth(theme, frame & 3, drawn);
  layer = rightOrDown ? Mirrored(drawn) : drawn;
}

void DrawWanderCreature(int frame, Layer& layer) {
  // squash and stretch as it hops; the bottom stays on the floor
  static const float kWidth[4] = {9.5f, 8.8f, 7.8f, 8.8f};
  static const float kHeight[4] = {6.5f, 7.4f, 8.6f, 7.4f};
  frame &= 3;
  float rx = kWidth[frame], ry = kHeight[frame];
  float cy = 21.5f - ry;
  Ramp jelly = MakeRamp(Rgb{96, 200, 110});
  ShadedEllipse(layer, 12.0f, cy, rx, ry, jelly);
  // a little foot of slime either side
  layer.Put(int(12 - rx), 21, jelly[1]);
  layer.Put(int(12 + rx) - 1, 21, jelly[1]);
  // glossy highlight and one big eye that looks about
  FillEllipse(layer, 9.0f, cy - ry * 0.45f, 2.0f, 1.2f, jelly[5]);
  static const int kLook[4] = {-1, 0, 1, 0};
  int ex = 13, ey = int(cy);
  FillEllipse(layer, ex + 0.5f, ey + 0.5f, 3.0f, 3.0f, kEyeWhite);
  FillRect(layer, ex + kLook[frame], ey - 1, ex + kLook[frame] + 1, ey + 1, kInk);
  layer.Put(ex + kLook[frame], ey - 1, Rgb{120, 120, 140});
  // a mouth
  Line(layer, 10, ey + 3, 12, ey + 3, Scale(jelly[0], 0.8f));
  Outline(layer, kInk);
}

}  // namespace cave_art
