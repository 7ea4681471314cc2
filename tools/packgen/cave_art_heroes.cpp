// The two heroes: a hand-drawn head from assets/cave/heroes.txt on a body whose limbs the code
// poses, so all sixteen animations of eight frames come from one small description per hero.
#include <algorithm>
#include <cmath>

#include "cave_art_parts.h"

namespace cave_art {

namespace {

constexpr Rgb kInk{28, 16, 36};
constexpr float kPi = 3.14159265f;

struct HeroLook {
  const char* head;  // grid name prefix
  Rgb skin, shirt, trousers, boots, belt;
  int torsoLeft, torsoRight;  // columns of the torso seen from the front
  int legWidth;
};

constexpr HeroLook kLooks[2] = {
    // Tobin: sturdy, orange shirt, denim trousers
    {"tobin", {238, 184, 142}, {210, 96, 52}, {70, 96, 160}, {96, 62, 40}, {60, 40, 30}, 7, 16, 3},
    // Juniper: slim, green jacket, tan trousers
    {"juniper", {238, 184, 142}, {56, 150, 120}, {196, 156, 100}, {120, 64, 42}, {140, 90, 48}, 8, 15, 2},
};

enum View { kFront, kBack, kSide };

struct Pose {
  View view = kFront;
  bool faceLeft = false;   // side view only
  int dy = 0;              // the whole figure (jumps)
  int bob = 0;             // head and body, not the feet
  int headDx = 0;
  int lean = 0;            // side view: upper body leans forward
  // Arms: direction in screen degrees (0 right, 90 down) and length; 0 is the far/left arm.
  float arm[2] = {95.0f, 85.0f};
  float armLength[2] = {5.0f, 5.0f};
  // Legs: side view swing in degrees (+ forward); front and back views lift a foot.
  float leg[2] = {0.0f, 0.0f};
  int lift[2] = {0, 0};
  bool hammer = false;     // held in arm 1
};

float Rad(float degrees) { return degrees * kPi / 180.0f; }

// Draws a limb as a short shaded stroke: lit on its upper-left side.
void Limb(Layer& layer, float x0, float y0, float x1, float y1, float radius, const Ramp& ramp, int shadeBias) {
  Layer limb;
  Stroke(limb, x0, y0, x1, y1, radius, Rgb{1, 1, 1});
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      if (!limb.IsOn(x, y)) continue;
      int shade = 3 + shadeBias;
      if (!limb.IsOn(x - 1, y)) shade += 1;
      if (!limb.IsOn(x + 1, y)) shade -= 1;
      layer.Put(x, y, ramp[shade]);
    }
}

void Hand(Layer& layer, float x, float y, const Ramp& skin) {
  int hx = int(std::floor(x - 0.5f)), hy = int(std::floor(y - 0.5f));
  layer.Put(hx, hy, skin[4]);
  layer.Put(hx + 1, hy, skin[3]);
  layer.Put(hx, hy + 1, skin[3]);
  layer.Put(hx + 1, hy + 1, skin[2]);
}

void DrawFigure(const HeroLook& look, const Pose& pose, const SpriteSheet& heads, Layer& layer) {
  Ramp shirt = MakeRamp(look.shirt), trousers = MakeRamp(look.trousers), boots = MakeRamp(look.boots);
  Ramp skin = MakeRamp(look.skin);
  const int b = pose.bob;
  const bool side = pose.view == kSide;
  // mirror x for a hero facing left: every position goes through this
  auto X = [&](float x) { return side && pose.faceLeft ? 24.0f - x : x; };
  auto Col = [&](int x) { return side && pose.faceLeft ? 23 - x : x; };

  auto drawArm = [&](int i, int shadeBias) {
    float sx = side ? 11.5f + pose.lean : (i == 0 ? look.torsoLeft - 0.0f : look.torsoRight + 1.0f);
    float sy = 11.5f + b;
    float a = Rad(pose.arm[i]);
    float hx = sx + std::cos(a) * pose.armLength[i], hy = sy + std::sin(a) * pose.armLength[i];
    if (pose.hammer && i == 1) {
      DrawHammerAt(layer, X(hx), hy, side && pose.faceLeft ? kPi - a : a, side ? 6.5f : 5.5f);
    }
    Limb(layer, X(sx), sy, X(hx), hy, 0.95f, shirt, shadeBias);
    Hand(layer, X(hx), hy, skin);
  };

  auto drawLeg = [&](int i, int shadeBias) {
    float hipX, footX, footY;
    if (side) {
      hipX = 11.5f;
      float a = Rad(pose.leg[i]);
      footX = hipX + std::sin(a) * 5.0f;
      footY = 16.5f + std::cos(a) * 5.0f;
    } else {
      hipX = i == 0 ? look.torsoLeft + 1.5f + (look.legWidth == 2 ? 0.5f : 0.0f)
                    : look.torsoRight - 0.5f - (look.legWidth == 2 ? 0.5f : 0.0f);
      footX = hipX;
      footY = 20.5f - pose.lift[i];
    }
    float radius = look.legWidth == 3 ? 1.45f : 1.05f;
    Limb(layer, X(hipX), 16.0f + b * 0.5f, X(footX), footY, radius, trousers, shadeBias);
    // boot: toe forward in the side view, a little wider than the leg from the front
    int fx = int(std::floor(footX)), fy = int(std::floor(footY + 0.5f));
    for (int dy = 0; dy < 2; ++dy) {
      int x0 = side ? fx - 1 : fx - (look.legWidth == 3 ? 2 : 1);
      int x1 = side ? fx + 2 : fx + 1;
      for (int x = x0; x <= x1; ++x) layer.Put(Col(x), fy + dy, boots[dy == 0 ? 3 + shadeBias : 1 + shadeBias]);
    }
  };

  auto drawTorso = [&]() {
    int left = side ? 9 : look.torsoLeft, right = side ? 14 : look.torsoRight;
    for (int y = 10; y <= 16; ++y) {
      int shift = side && y <= 12 ? pose.lean : 0;
      for (int x = left; x <= right; ++x) {
        int shade = 3;
        if (x == left) shade = 4;
        if (x == right) shade = 2;
        if (y == 10) shade = std::max(shade - 1, 1);
        Rgb c = shirt[shade];
        if (y == 15) c = x == left ? Scale(look.belt, 1.3f) : look.belt;
        if (y == 16) c = trousers[x == left ? 4 : (x == right ? 2 : 3)];
        layer.Put(Col(x + shift), y + b, c);
      }
    }
    if (!side && pose.view == kFront) {  // a buckle or buttons
      layer.Put(11, 15 + b, Rgb{230, 200, 90});
      layer.Put(12, 15 + b, Rgb{190, 150, 60});
      layer.Put(11, 12 + b, shirt[1]);
    }
  };

  if (side) {
    drawLeg(0, -1);
    drawArm(0, -1);
    drawTorso();
    drawLeg(1, 0);
  } else {
    drawLeg(0, 0);
    drawLeg(1, 0);
    drawTorso();
    if (pose.view == kBack) {  // from behind the arms hang in front of nothing
      drawArm(0, 0);
      drawArm(1, 0);
    } else {
      drawArm(0, 0);
      drawArm(1, 0);
    }
  }
  std::string head = std::string(look.head) + (side ? "_side" : pose.view == kBack ? "_back" : "_front");
  int hx = side ? (pose.faceLeft ? 7 - pose.lean : 7 + pose.lean) : 7 + pose.headDx;
  DrawGrid(layer, heads, head, hx, 1 + b, nullptr, side && pose.faceLeft);
  if (side) drawArm(1, 0);
  Outline(layer, kInk);
  if (pose.dy != 0) layer = Shifted(layer, 0, pose.dy);
}

// ---------------------------------------------------------------- the sixteen animations

void Walk(Pose& p, int f, View view) {
  float phase = f * kPi / 4.0f;  // a full stride over eight frames
  float s = std::sin(phase);
  p.view = view;
  p.bob = std::fabs(s) < 0.5f ? -1 : 0;
  if (view == kSide) {
    p.leg[0] = -s * 32.0f;
    p.leg[1] = s * 32.0f;
    p.arm[0] = 90.0f - s * 35.0f;
    p.arm[1] = 90.0f + s * 35.0f;
  } else {
    p.lift[0] = s > 0.3f ? 2 : (s > 0 ? 1 : 0);
    p.lift[1] = s < -0.3f ? 2 : (s < 0 ? 1 : 0);
    p.arm[0] = 100.0f + (s < 0 ? s * 12.0f : 0);
    p.arm[1] = 80.0f - (s > 0 ? s * 12.0f : 0);
    p.armLength[0] = 5.0f - (s < -0.3f ? 1.0f : 0.0f);
    p.armLength[1] = 5.0f - (s > 0.3f ? 1.0f : 0.0f);
  }
}

void Push(Pose& p, int f, bool walking) {
  p.view = kSide;
  p.lean = 1;
  float shove = std::sin(f * kPi / 4.0f);
  p.arm[0] = p.arm[1] = 5.0f;
  p.armLength[0] = p.armLength[1] = 6.0f + shove;
  if (walking) {
    float s = std::sin(f * kPi / 4.0f);
    p.leg[0] = -s * 30.0f - 5.0f;
    p.leg[1] = s * 30.0f - 5.0f;
    p.bob = std::fabs(s) < 0.5f ? -1 : 0;
  } else {
    // braced, then the front foot kicks out and comes back
    static const float kKick[8] = {10, 10, 25, 55, 75, 55, 25, 10};
    p.leg[0] = -30.0f;
    p.leg[1] = kKick[f];
  }
}

void HammerSide(Pose& p, int f) {
  static const float kSwing[8] = {70, 10, -60, -120, -60, -5, 25, 45};
  p.view = kSide;
  p.hammer = true;
  p.arm[1] = kSwing[f];
  p.arm[0] = 100.0f;
  p.leg[0] = -20.0f;
  p.leg[1] = 15.0f;
  p.lean = f >= 5 ? 1 : 0;
}

void HammerFrontOrBack(Pose& p, int f, View view) {
  // down: from overhead to the floor in front; up: from the hip to high overhead
  static const float kDown[8] = {80, 10, -60, -95, -70, 0, 50, 80};
  static const float kUp[8] = {80, 40, -10, -50, -80, -95, -90, -75};
  p.view = view;
  p.hammer = true;
  p.arm[1] = view == kFront ? kDown[f] : kUp[f];
  p.armLength[1] = 4.0f;
  p.bob = (view == kFront && f >= 5) ? 1 : 0;
}

void Idle(Pose& p, int kind, int f) {
  p.view = kFront;
  if (f == 0) return;  // every idle starts and ends on the plain standing picture
  switch (kind) {
    case 0: {  // a wave
      static const float kWave[8] = {85, -20, -60, -20, -60, -20, -60, 20};
      p.arm[1] = kWave[f];
      break;
    }
    case 1: {  // a look to each side
      static const int kLook[8] = {0, -1, -1, -1, 0, 1, 1, 0};
      p.headDx = kLook[f];
      break;
    }
    case 2: {  // a hop: crouch, spring up with the feet tucked, land
      static const int kHop[8] = {0, 1, -1, -2, -2, -1, 1, 0};
      int h = kHop[f];
      if (h > 0) p.bob = 1;
      if (h < 0) {
        p.dy = -1;
        p.lift[0] = p.lift[1] = -h;
        p.arm[0] = 200.0f;
        p.arm[1] = -20.0f;
      }
      break;
    }
    default: {  // a stretch, arms high
      static const float kStretch[8] = {0, 40, 80, 100, 100, 100, 60, 20};
      float t = kStretch[f] / 100.0f;
      p.arm[0] = 95.0f + t * 150.0f;  // swings up over the left
      p.arm[1] = 85.0f - t * 150.0f;
      p.bob = t > 0.9f ? -1 : 0;
      break;
    }
  }
}

}  // namespace

bool DrawHeroPicture(int hero, int index, const std::string& assetsDir, Picture& out) {
  const SpriteSheet& heads = LoadSprites(assetsDir, "heroes.txt");
  if (!heads.loaded || hero < 0 || hero > 1 || index < 0 || index >= 128) return false;
  int animation = index / 8, f = index % 8;
  Pose pose;
  switch (animation) {
    case 0: case 1: case 2: case 3: Idle(pose, animation, f); break;
    case 4: Walk(pose, f, kBack); break;                                   // walk up
    case 5: Walk(pose, f, kFront); break;                                  // walk down
    case 6: Walk(pose, f, kSide); break;                                   // walk right
    case 7: Push(pose, f, false); break;                                   // push or kick right
    case 8: Push(pose, f, true); break;                                    // push while walking right
    case 9: HammerSide(pose, f); break;                                    // hammer right
    case 10: Walk(pose, f, kSide); pose.faceLeft = true; break;            // walk left
    case 11: Push(pose, f, false); pose.faceLeft = true; break;            // push or kick left
    case 12: Push(pose, f, true); pose.faceLeft = true; break;             // push while walking left
    case 13: HammerSide(pose, f); pose.faceLeft = true; break;             // hammer left
    case 14: HammerFrontOrBack(pose, f, kFront); break;                    // hammer down
    default: HammerFrontOrBack(pose, f, kBack); break;                     // hammer up
  }
  Layer layer;
  DrawFigure(kLooks[hero], pose, heads, layer);
  ToPicture(layer, out);
  return true;
}

}  // namespace cave_art
