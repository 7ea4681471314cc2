// Fixtures and items: doors, gate, switch, detonator, lever, TNT, exit, the special walls, keys,
// bombs, hammer, boot and the effect items.
#include <algorithm>
#include <cmath>

#include "cave_art_parts.h"

namespace cave_art {

namespace {

// Outline colour for most drawers here, also used for the door keyhole and the clock's minute
// hand.
constexpr Rgb kInk{28, 16, 36};
constexpr Rgb kWhite{255, 252, 240};
constexpr float kPi = 3.14159265f;

// Flat shape shading: edges that face the top-left catch the light, the others fall dark.
void ShadeShape(Layer& shape, const Ramp& ramp) {
  Layer shaded(shape.width, shape.height);
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      if (!shape.IsOn(x, y)) continue;
      bool lit = !shape.IsOn(x - 1, y) || !shape.IsOn(x, y - 1);
      bool dark = !shape.IsOn(x + 1, y) || !shape.IsOn(x, y + 1);
      bool deep = !shape.IsOn(x + 2, y) || !shape.IsOn(x, y + 2);
      Rgb c = ramp[3];
      if (lit && !dark) c = ramp[5];
      else if (dark) c = ramp[1];
      else if (!shape.IsOn(x - 2, y) || !shape.IsOn(x, y - 2)) c = ramp[4];
      else if (deep) c = ramp[2];
      shaded.Put(x, y, c);
    }
  }
  shape = shaded;
}

// A shape drawn flat into its own layer, shaded and laid over `layer`.
template <typename Draw>
void Part(Layer& layer, const Ramp& ramp, Draw draw) {
  // Each Part gets its own fresh layer, so overlapping parts are shaded with their own edges
  // before being laid over what is already drawn.
  Layer shape;
  draw(shape);
  ShadeShape(shape, ramp);
  Over(layer, shape);
}

// An arch-topped opening: true inside for a doorway inset by `inset` pixels.
bool InArch(int x, int y, float inset) {
  float cx = 11.5f, top = 8.0f;
  float rx = 11.0f - inset, ry = 7.0f - inset;
  if (x + 0.5f < cx - rx || x + 0.5f > cx + rx || y > 23 - (inset > 0 ? 0 : 0)) return false;
  if (y + 0.5f >= top) return true;
  float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - top) / ry;
  return dx * dx + dy * dy <= 1.0f;
}

// The stone arch that doors and the exit sit in; the opening is left undrawn.
void StoneArch(Layer& layer, Rgb stone) {
  // Only the three-pixel ring between the outer arch (inset 0) and the opening (inset 3) is
  // painted. A door or exit drawn before this call therefore keeps only its opening. Base levels
  // of 0.55±0.06 fall on ramp index 2 or 3.
  Ramp ramp = MakeRamp(stone);
  for (int y = 1; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) {
      if (!InArch(x, y, 0) || InArch(x, y, 3)) continue;
      bool outerLit = !InArch(x - 1, y, 0) || !InArch(x, y - 1, 0);
      bool innerDark = InArch(x - 1, y, 3) || InArch(x, y - 1, 3);
      // Mortar joints: horizontal at rows 5, 11, 17 and 23 on the legs (x<4 or x>19), and vertical
      // at columns 6 and 17 above row 8.
      bool joint = (y % 6 == 5 && (x < 4 || x > 19)) || (y < 8 && (x == 6 || x == 17));
      Rgb c = ramp.At(0.55f + (Hash01(x, y, 91) - 0.5f) * 0.12f);
      if (outerLit) c = ramp[5];
      if (innerDark) c = ramp[1];
      if (joint) c = ramp[1];
      layer.Put(x, y, c);
    }
  }
}

// Angles are in radians. Rows grow downward, so an increasing angle turns clockwise on screen. The
// arc is drawn as 24 short Stroke segments of radius 1.
void ArcArrow(Layer& layer, float cx, float cy, float r, float from, float to, Rgb c) {
  const int steps = 24;
  for (int i = 0; i < steps; ++i) {
    float a0 = from + (to - from) * i / steps, a1 = from + (to - from) * (i + 1) / steps;
    Stroke(layer, cx + r * std::cos(a0), cy + r * std::sin(a0), cx + r * std::cos(a1), cy + r * std::sin(a1), 1.0f, c);
  }
  // arrowhead at `to`, pointing along the arc
  float ex = cx + r * std::cos(to), ey = cy + r * std::sin(to);
  // When the arc runs toward smaller angles the tangent is flipped, so the head always points
  // onward past `to`.
  float dir = to > from ? 1.0f : -1.0f;
  float tx = -std::sin(to) * dir, ty = std::cos(to) * dir;  // tangent
  float nx = std::cos(to), ny = std::sin(to);
  // Triangle head: the tip lies 4 px ahead along the tangent, and the base corners lie 2.8 px
  // either side along the radius, set 0.5 px back.
  float xs[3] = {ex + tx * 4.0f, ex + nx * 2.8f - tx * 0.5f, ex - nx * 2.8f - tx * 0.5f};
  float ys[3] = {ey + ty * 4.0f, ey + ny * 2.8f - ty * 0.5f, ey - ny * 2.8f - ty * 0.5f};
  FillPolygon(layer, xs, ys, 3, c);
}

}  // namespace

void Glint(Layer& layer, int x, int y, int frame) {
  // Sizes by frame & 3: frame 0 shows nothing, because Sparkle returns for size 0; frames 1 to 3
  // show a plus of size 1, 2 and 1.
  static const int kSize[4] = {0, 1, 2, 1};
  Sparkle(layer, x, y, kSize[frame & 3], kWhite, Rgb{255, 236, 170});
}

void DrawHammerAt(Layer& layer, float x, float y, float angle, float length) {
  float dx = std::cos(angle), dy = std::sin(angle);
  float hx = x + dx * length, hy = y + dy * length;
  Part(layer, MakeRamp(Rgb{156, 100, 52}), [&](Layer& s) { Stroke(s, x, y, hx, hy, 1.1f, Rgb{1, 1, 1}); });
  Part(layer, MakeRamp(Rgb{150, 160, 178}), [&](Layer& s) {
    float px = -dy, py = dx;  // across the handle
    float a = length * 0.42f, b = length * 0.3f, w = std::max(1.6f, length * 0.2f);
    float xs[4] = {hx + px * a - dx * w, hx + px * a + dx * w, hx - px * b + dx * w, hx - px * b - dx * w};
    float ys[4] = {hy + py * a - dy * w, hy + py * a + dy * w, hy - py * b + dy * w, hy - py * b - dy * w};
    FillPolygon(s, xs, ys, 4, Rgb{1, 1, 1});
  });
}

void DrawDoor(int colour, int frame, Layer& layer) {
  // Rise in pixels for each frame. At frame 3 (rise 21), every opening row y≥4 samples py≥25, so
  // the doorway is fully open.
  static const int kRise[4] = {0, 7, 13, 21};
  Ramp panel = MakeRamp(kKeyColours[colour]);
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) {
      if (!InArch(x, y, 3)) continue;
      // The texture is keyed on py, not y, so the planks, iron bands and keyhole all travel up
      // with the panel.
      int py = y + kRise[frame & 3];  // the panel slides up into the arch
      if (py > 23 || !InArch(x, py, 3)) {
        // Where the lifted panel no longer covers a pixel, the dark interior shows, shading
        // lighter toward row 23.
        float depth = float(y) / 23.0f;
        layer.Put(x, y, Mix(Rgb{14, 10, 20}, Rgb{40, 30, 44}, depth));
        continue;
      }
      Rgb c = panel.At(0.58f + (Hash01(x / 4, py, 7) - 0.5f) * 0.1f);
      // Plank seams are dark at columns 6, 10, 14 and 18, with light edges at columns 3, 7, 11, 15
      // and 19.
      if ((x - 3) % 4 == 3) c = panel[2];                         // planks
      if ((x - 3) % 4 == 0) c = panel[4];
      if (py == 11 || py == 18) c = Rgb{70, 64, 76};              // iron bands
      if (py == 10 || py == 17) c = Rgb{150, 146, 160};
      if ((x == 11 || x == 12) && (py == 13 || py == 14)) c = kInk;  // keyhole
      if (x == 11 && py == 15) c = kInk;
      // The row where the panel's last row now sits. For example, at frame 1 that is y=16, whose
      // py is 23.
      if (y == kTile - 1 - kRise[frame & 3] && frame > 0) c = panel[1];  // bottom edge of the lifted panel
      layer.Put(x, y, c);
    }
  }
  // The arch is drawn after the panel, so its ring covers everything outside the opening.
  StoneArch(layer, Rgb{132, 124, 132});
  // the keystone shows the door's colour, open or shut
  FillRect(layer, 10, 1, 13, 3, panel[4]);
  layer.Put(10, 1, panel[5]);
  layer.Put(13, 3, panel[1]);
}

void DrawGate(int frame, Layer& layer) {
  // Pixels the bars rise by in each frame. At frame 3 only the spikes, at row 5, show below the
  // lintel.
  static const int kRise[4] = {0, 6, 12, 17};
  int rise = kRise[frame & 3];
  Ramp iron = MakeRamp(Rgb{110, 110, 126});
  Layer bars;
  for (int bx : {5, 9, 13, 17}) {
    FillRect(bars, bx, 4 - rise, bx + 1, 21 - rise, Rgb{1, 1, 1});
    bars.Put(bx, 22 - rise, Rgb{1, 1, 1});  // spike
  }
  FillRect(bars, 4, 9 - rise, 19, 10 - rise, Rgb{1, 1, 1});
  FillRect(bars, 4, 15 - rise, 19, 16 - rise, Rgb{1, 1, 1});
  // Bar pixels that would rise into rows 0..3 are removed before shading. The lintel, drawn later,
  // also covers rows 0..4, so the bars vanish into it.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < kTile; ++x) bars.Clear(x, y);  // hidden in the lintel
  // The bars are shaded as one shape, so the crossbars join the uprights without inner edges.
  ShadeShape(bars, iron);
  Over(layer, bars);
  // posts and lintel
  Part(layer, MakeRamp(Rgb{92, 88, 104}), [](Layer& s) {
    FillRect(s, 1, 4, 3, 23, Rgb{1, 1, 1});
    FillRect(s, 20, 4, 22, 23, Rgb{1, 1, 1});
    FillRect(s, 0, 0, 23, 4, Rgb{1, 1, 1});
  });
  for (int x : {3, 8, 15, 20}) layer.Put(x, 2, Rgb{196, 196, 210});  // rivets
  // Outline inks every off pixel that touches an on pixel, so the hollow between the bars gets
  // outlined too.
  Outline(layer, kInk);
}

void DrawGateSwitch(int frame, Layer& layer) {
  frame &= 3;
  Part(layer, MakeRamp(Rgb{120, 122, 138}), [](Layer& s) {
    FillRect(s, 4, 9, 19, 22, Rgb{1, 1, 1});
    // The four corner pixels are cleared before shading, which rounds the box's corners.
    s.Clear(4, 9); s.Clear(19, 9); s.Clear(4, 22); s.Clear(19, 22);
  });
  FillRect(layer, 8, 15, 15, 17, Rgb{40, 34, 50});  // the slot the lever swings in
  // The lever swings from −50° at frame 0 to +50° at frame 3, in steps of 33.3°, about a pivot at
  // (11.5, 16), with length 11. For example, at frame 0 the tip is at about (3.1, 8.9).
  float angle = (-50.0f + frame * (100.0f / 3.0f)) * kPi / 180.0f;  // from the vertical
  float tipX = 11.5f + std::sin(angle) * 11.0f, tipY = 16.0f - std::cos(angle) * 11.0f;
  Part(layer, MakeRamp(Rgb{176, 176, 190}), [&](Layer& s) { Stroke(s, 11.5f, 16.0f, tipX, tipY, 1.0f, Rgb{1, 1, 1}); });
  // The knob and both lamps split the frames the same way: red for frames 0–1, green for frames
  // 2–3.
  Rgb knob = frame < 2 ? Rgb{226, 60, 50} : Rgb{70, 200, 80};
  Layer ball;
  ShadedEllipse(ball, tipX, tipY, 2.6f, 2.6f, MakeRamp(knob));
  Over(layer, ball);
  // lamps: A lights the left one, B the right one
  layer.Put(6, 20, frame < 2 ? Rgb{255, 90, 70} : Rgb{70, 40, 40});
  layer.Put(17, 20, frame >= 2 ? Rgb{120, 255, 120} : Rgb{40, 70, 40});
  Outline(layer, kInk);
}

void DrawDetonator(int frame, Layer& layer) {
  frame &= 3;
  // The plunger drops 3 px per frame (rows 4, 7, 10, 13). The box is drawn after it, so the rod's
  // lower end is hidden, and at frame 3 the rod is covered completely.
  int handleY = 4 + frame * 3;
  Part(layer, MakeRamp(Rgb{170, 170, 184}), [&](Layer& s) { FillRect(s, 11, handleY, 12, 13, Rgb{1, 1, 1}); });
  Part(layer, MakeRamp(Rgb{60, 56, 66}), [&](Layer& s) { FillRect(s, 5, handleY - 1, 18, handleY + 1, Rgb{1, 1, 1}); });
  Part(layer, MakeRamp(Rgb{196, 60, 44}), [](Layer& s) { FillRect(s, 3, 13, 20, 22, Rgb{1, 1, 1}); });
  // warning stripe and a wire
  for (int x = 4; x <= 19; ++x) layer.Put(x, 17, (x / 2) % 2 ? Rgb{250, 210, 40} : Rgb{40, 34, 40});
  Line(layer, 20, 20, 22, 19, Rgb{210, 190, 60});
  Line(layer, 22, 19, 23, 21, Rgb{210, 190, 60});
  // The spark appears only once the plunger is fully down.
  if (frame == 3) Sparkle(layer, 5, 11, 1, kWhite, Rgb{255, 210, 80});
  Outline(layer, kInk);
}

void DrawTurnLever(Layer& layer) {
  // a stone mound with a lever standing up, and arrows round it telling that it turns the cave
  Layer mound;
  ShadedEllipse(mound, 12.0f, 22.0f, 9.0f, 6.0f, MakeRamp(Rgb{130, 124, 130}));
  // Row 23 is cleared so the bottom of the mound has an off row for Outline to ink.
  for (int x = 0; x < kTile; ++x) mound.Clear(x, 23);
  Over(layer, mound);
  Part(layer, MakeRamp(Rgb{176, 150, 110}), [](Layer& s) { Stroke(s, 12.0f, 18.0f, 12.0f, 7.0f, 1.0f, Rgb{1, 1, 1}); });
  Layer knob;
  ShadedEllipse(knob, 12.0f, 6.0f, 2.8f, 2.8f, MakeRamp(Rgb{220, 56, 50}));
  Over(layer, knob);
  Rgb arrow{250, 200, 60};
  // an arch of two arrows over the knob, one turning each way
  ArcArrow(layer, 12.0f, 13.0f, 9.0f, -kPi * 0.58f, -kPi * 0.97f, arrow);
  ArcArrow(layer, 12.0f, 13.0f, 9.0f, -kPi * 0.42f, -kPi * 0.03f, arrow);
  Outline(layer, kInk);
}

// Three sticks, each 5 columns wide, start at x = 4, 9 and 14; the middle one starts 2 rows
// higher.
void DrawTnt(Layer& layer) {
  Ramp red = MakeRamp(Rgb{210, 48, 40});
  for (int stick = 0; stick < 3; ++stick) {
    int x0 = 4 + stick * 5 + (stick == 1 ? 0 : 0), top = stick == 1 ? 5 : 7;
    for (int y = top; y <= 21; ++y) {
      for (int x = x0; x < x0 + 5; ++x) {
        // u runs from −0.8 to +0.8 across a stick, and the normal (u, 0, √(1−u²)) shades each
        // stick as a cylinder. The top row's normal tilts upward so it catches the light.
        float u = (x + 0.5f - (x0 + 2.5f)) / 2.5f;
        float light = Lighting(u, y == top ? -0.8f : 0.0f, std::sqrt(std::max(0.0f, 1 - u * u)));
        layer.Put(x, y, red.At(light));
      }
    }
    layer.Put(x0 + 2, top, Rgb{90, 60, 40});
  }
  Ramp band = MakeRamp(Rgb{70, 60, 56});
  for (int y : {10, 17})
    for (int x = 4; x < 19; ++x) layer.Put(x, y, band.At(y == 10 ? 0.7f : 0.5f)), layer.Put(x, y + 1, band[1]);
  // a fuse from the middle stick
  Line(layer, 11, 4, 12, 2, Rgb{200, 180, 130});
  Line(layer, 12, 2, 14, 1, Rgb{200, 180, 130});
  Outline(layer, kInk);
}

void DrawOpenExit(int frame, Layer& layer) {
  // The swirl advances a quarter of a turn of phase per frame.
  float phase = (frame & 3) * kPi / 2.0f;
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) {
      if (!InArch(x, y, 3)) continue;
      float dx = x + 0.5f - 11.5f, dy = y + 0.5f - 14.0f;
      float r = std::sqrt(dx * dx + dy * dy);
      // A two-armed spiral: 2·atan2 gives two arms, and r·0.7 twists them outward from the centre
      // (11.5, 14).
      float swirl = 0.5f + 0.5f * std::sin(2.0f * std::atan2(dy, dx) + r * 0.7f - phase);
      // The core brightness falls linearly, from 1 at the centre to 0 at radius 11.
      float core = std::max(0.0f, 1.0f - r / 11.0f);
      float v = std::clamp(core * 0.9f + swirl * 0.35f, 0.0f, 1.0f);
      Rgb c = Mix(Rgb{30, 70, 120}, Rgb{110, 220, 255}, v);
      // Values above 0.75 blend toward white, by up to 0.75 at v=1.
      if (v > 0.75f) c = Mix(c, kWhite, (v - 0.75f) * 3.0f);
      layer.Put(x, y, c);
    }
  }
  // The arch covers everything outside the opening; the keystone is drawn cyan, with a white
  // top-left pixel.
  StoneArch(layer, Rgb{150, 140, 120});
  FillRect(layer, 10, 1, 13, 3, Rgb{120, 230, 255});
  layer.Put(10, 1, kWhite);
}

void DrawPassWall(Layer& layer) {
  // a riveted grate: objects drop through its holes unchanged
  Ramp metal = MakeRamp(Rgb{96, 126, 150});
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) {
      // The 24-pixel tile splits into a 4×4 grid of 6-pixel cells.
      int lx = x % 6, ly = y % 6;
      Rgb c = metal[3];
      if (lx == 0 || ly == 0) c = metal[4];
      if (lx == 5 || ly == 5) c = metal[2];
      // The 3×3 hole in each cell is darker on its top and left rows, which reads as a shadow
      // inside the hole.
      if (lx >= 2 && lx <= 4 && ly >= 2 && ly <= 4) c = (lx == 2 || ly == 2) ? Rgb{16, 14, 24} : Rgb{34, 30, 46};
      // The tile border overrides the cells, so adjacent wall tiles show a bevel at each tile
      // edge.
      if (x == 0 || y == 0) c = metal[5];
      if (x == 23 || y == 23) c = metal[1];
      layer.Put(x, y, c);
    }
  }
}

void DrawChangeWall(Layer& layer) {
  // dark stones with glowing runes: whatever falls through comes out changed
  Ramp stone = MakeRamp(Rgb{86, 60, 110});
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) {
      // There are four 12-pixel blocks, each with a noisy base, a light mortar level (0.9, index
      // 5) on its first row and column, and a dark one (0.22, index 1) on its last.
      int lx = x % 12, ly = y % 12;
      float level = 0.55f + (Hash01(x, y, 201) - 0.5f) * 0.12f;
      if (lx == 0 || ly == 0) level = 0.9f;
      if (lx == 11 || ly == 11) level = 0.22f;
      layer.Put(x, y, stone.At(level));
    }
  }
  Rgb rune{120, 255, 170}, glow{70, 170, 120};
  for (int by = 0; by < 2; ++by) {
    for (int bx = 0; bx < 2; ++bx) {
      int ox = bx * 12 + 2, oy = by * 12 + 2;
      // Each block gets a different rune: kind runs 0, 1, 2, 3 over the top-left, top-right,
      // bottom-left and bottom-right blocks.
      int kind = (bx + by * 2) % 4;
      // four little runes: a diamond, a ring, an arrow and a cross of dots
      for (int i = 0; i < 8; ++i) {
        int x = 0, y = 0;
        if (kind == 0) { const int p[8][2] = {{4,1},{5,2},{6,3},{7,4},{6,5},{5,6},{4,7},{3,4}}; x = p[i][0]; y = p[i][1]; }
        if (kind == 1) { const int p[8][2] = {{3,2},{5,2},{6,4},{6,5},{5,7},{3,7},{2,5},{2,4}}; x = p[i][0]; y = p[i][1]; }
        if (kind == 2) { const int p[8][2] = {{4,1},{4,2},{4,3},{4,4},{4,5},{4,6},{2,3},{6,3}}; x = p[i][0]; y = p[i][1]; }
        if (kind == 3) { const int p[8][2] = {{1,1},{7,1},{2,2},{6,2},{4,4},{2,6},{6,6},{4,7}}; x = p[i][0]; y = p[i][1]; }
        // Each dot is first drawn in the glow colour one pixel down and to the right, then in the
        // rune colour, which gives a drop shadow.
        layer.Put(ox + x + 1, oy + y + 1, glow);
        layer.Put(ox + x, oy + y, rune);
      }
    }
  }
}

void DrawKey(int colour, int frame, Layer& layer) {
  Ramp ramp = MakeRamp(kKeyColours[colour]);
  Part(layer, ramp, [](Layer& s) {
    FillEllipse(s, 7.5f, 12.0f, 5.0f, 5.0f, Rgb{1, 1, 1});
    FillRect(s, 11, 11, 21, 13, Rgb{1, 1, 1});
    FillRect(s, 16, 14, 17, 16, Rgb{1, 1, 1});
    FillRect(s, 19, 14, 21, 17, Rgb{1, 1, 1});
  });
  // The hole in the bow is punched after shading. For example, (7,11) is at distance² 0.5 and is
  // cleared, while (6,10) is at 4.5 and stays. The following Outline then also inks the rim of the
  // hole.
  for (int y = 10; y <= 13; ++y)
    for (int x = 6; x <= 9; ++x)
      if ((x - 7.5f) * (x - 7.5f) + (y - 11.5f) * (y - 11.5f) < 3.2f) layer.Clear(x, y);
  Outline(layer, kInk);
  Glint(layer, 5, 8, frame);
}

void DrawBomb(bool lit, int frame, Layer& layer) {
  frame &= 3;
  // A lit bomb's body flashes reddish on odd frames.
  Rgb body = lit && (frame % 2 == 1) ? Rgb{120, 60, 70} : Rgb{76, 78, 96};
  ShadedEllipse(layer, 11.0f, 14.0f, 7.8f, 7.8f, MakeRamp(body));
  Part(layer, MakeRamp(Rgb{160, 160, 170}), [](Layer& s) { FillRect(s, 14, 5, 17, 8, Rgb{1, 1, 1}); });
  Line(layer, 17, 4, 18, 3, Rgb{214, 196, 150});
  Line(layer, 18, 3, 20, 3, Rgb{214, 196, 150});
  // An unlit fuse ends in a dull tip pixel; a lit one gets the spark instead.
  if (!lit) layer.Put(21, 2, Rgb{160, 140, 110});
  Outline(layer, kInk);
  // The spark and the glint are drawn after Outline, so they are never outlined.
  if (lit) {
    static const int kSize[4] = {2, 1, 3, 2};
    Sparkle(layer, 21, 2, kSize[frame], Rgb{255, 250, 200}, frame % 2 ? Rgb{255, 120, 30} : Rgb{255, 200, 60});
  } else {
    Glint(layer, 8, 10, frame);
  }
}

void DrawHammer(int frame, Layer& layer) {
  // At −π/4 the handle points up to the right, from (4,21) to about (14.25, 10.75).
  DrawHammerAt(layer, 4.0f, 21.0f, -kPi / 4.0f, 14.5f);
  Outline(layer, kInk);
  Glint(layer, 13, 7, frame);
}

void DrawBoot(int frame, Layer& layer) {
  Ramp leather = MakeRamp(Rgb{150, 90, 46});
  Part(layer, leather, [](Layer& s) {
    FillRect(s, 8, 5, 14, 16, Rgb{1, 1, 1});
    float xs[5] = {8, 17, 20.5f, 20.5f, 8}, ys[5] = {13, 14, 16, 20, 20};
    FillPolygon(s, xs, ys, 5, Rgb{1, 1, 1});
  });
  FillRect(layer, 7, 4, 15, 6, Rgb{220, 190, 120});  // cuff
  // The second fill darkens row 6, the bottom of the cuff.
  FillRect(layer, 7, 6, 15, 6, Rgb{170, 140, 90});
  FillRect(layer, 7, 20, 21, 21, Rgb{56, 44, 40});   // sole
  // Laces go at rows 8, 11 and 14.
  for (int y = 8; y <= 14; y += 3) layer.Put(14, y, Rgb{240, 230, 200});  // laces
  // a small wing: this boot kicks things far
  Part(layer, MakeRamp(Rgb{236, 236, 246}), [](Layer& s) {
    float xs[4] = {7.5f, 2, 1, 7.5f}, ys[4] = {8, 6, 11, 13};
    FillPolygon(s, xs, ys, 4, Rgb{1, 1, 1});
  });
  Line(layer, 3, 9, 6, 10, Rgb{170, 170, 196});
  Outline(layer, kInk);
  Glint(layer, 11, 8, frame);
}

void DrawFreezeItem(int frame, Layer& layer) {
  ShadedEllipse(layer, 12.0f, 12.0f, 9.5f, 9.5f, MakeRamp(Rgb{110, 170, 226}));
  float turn = (frame & 3) * kPi / 12.0f;  // a sixth of a turn over the four frames repeats the flake
  for (int arm = 0; arm < 6; ++arm) {
    // The six arms are 60° apart, so after four 15° steps the flake matches frame 0 again.
    float a = turn + arm * kPi / 3.0f;
    float ex = 12.0f + std::cos(a) * 7.5f, ey = 12.0f + std::sin(a) * 7.5f;
    Line(layer, 12, 12, int(std::lround(ex - 0.5f)), int(std::lround(ey - 0.5f)), kWhite);
    // Each arm has a pair of branches 4.5 px from the centre, at ±45° from the arm and 2.5 px
    // long.
    float bx = 12.0f + std::cos(a) * 4.5f, by = 12.0f + std::sin(a) * 4.5f;
    for (int side = -1; side <= 1; side += 2) {
      float b = a + side * kPi / 4.0f;
      Line(layer, int(bx), int(by), int(std::lround(bx + std::cos(b) * 2.5f - 0.5f)),
           int(std::lround(by + std::sin(b) * 2.5f - 0.5f)), Rgb{200, 236, 255});
    }
  }
  Outline(layer, kInk);
}

void DrawReverseItem(int frame, Layer& layer) {
  ShadedEllipse(layer, 12.0f, 12.0f, 9.5f, 9.5f, MakeRamp(Rgb{150, 96, 200}));
  float turn = (frame & 3) * kPi / 4.0f;  // the pair of arrows looks the same after half a turn
  Rgb arrow{255, 220, 90};
  // The two arcs each sweep 0.7π and start half a turn apart. A π/4 step per frame covers π over
  // the four frames, so frame 3 runs straight on into frame 0.
  ArcArrow(layer, 11.5f, 11.5f, 5.5f, turn, turn + kPi * 0.7f, arrow);
  ArcArrow(layer, 11.5f, 11.5f, 5.5f, turn + kPi, turn + kPi * 1.7f, arrow);
  Outline(layer, kInk);
}

void DrawDoubleTimeItem(int frame, Layer& layer) {
  frame &= 3;
  Ramp wood = MakeRamp(Rgb{160, 100, 50});
  Ramp glass = MakeRamp(Rgb{170, 210, 230});
  Rgb sand{240, 200, 90}, sandDark{200, 150, 60};
  float topX[3] = {6.5f, 17.5f, 12.0f}, topY[3] = {5.0f, 5.0f, 12.0f};
  float botX[3] = {12.0f, 17.5f, 6.5f}, botY[3] = {12.0f, 19.0f, 19.0f};
  // The glass is two triangles meeting at (12,12). The sand below is placed only on pixels the
  // glass has already turned on.
  FillPolygon(layer, topX, topY, 3, glass[4]);
  FillPolygon(layer, botX, botY, 3, glass[4]);
  // the sand runs down over the four frames
  int topSand = 6 + frame;  // the upper heap's surface
  for (int y = topSand; y < 12; ++y)
    for (int x = 6; x < 18; ++x)
      if (layer.IsOn(x, y) && std::fabs(x + 0.5f - 12.0f) < (12.0f - y) * 0.78f) layer.Put(x, y, sand);
  // The lower heap is 2+frame rows tall, ending at row 18, with a half-width of (y−(18−heap))·1.5.
  // For example, at frame 0 it fills rows 17–18, and the stream at column 11 fills rows 12..16.
  int heap = 2 + frame;
  for (int y = 19 - heap; y < 19; ++y)
    for (int x = 6; x < 18; ++x)
      if (layer.IsOn(x, y) && std::fabs(x + 0.5f - 12.0f) < (y - (18 - heap)) * 1.5f) layer.Put(x, y, y == 18 ? sandDark : sand);
  for (int y = 12; y < 19 - heap; ++y) layer.Put(11, y, sand);
  layer.Put(8, 6, kWhite);
  layer.Put(8, 17, kWhite);
  // The wooden caps and posts are drawn last, over the glass edges.
  Part(layer, wood, [](Layer& s) { FillRect(s, 4, 2, 19, 4, Rgb{1, 1, 1}); FillRect(s, 4, 19, 19, 21, Rgb{1, 1, 1}); });
  Part(layer, wood, [](Layer& s) { FillRect(s, 5, 5, 5, 18, Rgb{1, 1, 1}); FillRect(s, 18, 5, 18, 18, Rgb{1, 1, 1}); });
  Outline(layer, kInk);
}

void DrawLifeItem(int frame, Layer& layer) {
  // Scale factors per frame, so the heart pulses.
  static const float kBeat[4] = {1.0f, 1.1f, 1.0f, 0.92f};
  float s = 8.6f * kBeat[frame & 3];
  Ramp red = MakeRamp(Rgb{226, 44, 70});
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) {
      // v is flipped so that up is positive. A point is inside the heart when (u²+v²−1)³ − u²v³ ≤
      // 0.
      float u = (x + 0.5f - 12.0f) / s, v = -(y + 0.5f - 12.5f) / s;
      float a = u * u + v * v - 1.0f;
      if (a * a * a - u * u * v * v * v > 0.0f) continue;
      // light: bright on the upper-left lobe, darker towards the tip
      float lobe = std::sqrt((u + 0.5f) * (u + 0.5f) + (v - 0.35f) * (v - 0.35f));
      float light = 0.95f - lobe * 0.45f - std::max(0.0f, -v) * 0.2f;
      layer.Put(x, y, red.At(light));
    }
  }
  // Two rings: a darkened copy of each edge colour first, then the ink around that.
  SoftOutline(layer, 0.3f);
  Outline(layer, kInk);
  layer.Put(8, 9, kWhite);
  layer.Put(9, 8, kWhite);
}

void DrawClock(int frame, Layer& layer) {
  frame &= 3;
  // two bells and little feet: an alarm clock
  ShadedEllipse(layer, 5.5f, 5.0f, 3.2f, 3.0f, MakeRamp(Rgb{220, 170, 60}));
  ShadedEllipse(layer, 18.5f, 5.0f, 3.2f, 3.0f, MakeRamp(Rgb{220, 170, 60}));
  Line(layer, 6, 21, 4, 23, Rgb{120, 90, 40});
  Line(layer, 17, 21, 19, 23, Rgb{120, 90, 40});
  ShadedEllipse(layer, 12.0f, 13.0f, 9.5f, 9.5f, MakeRamp(Rgb{220, 170, 60}));
  // Two copies of the face, offset by half a pixel, fill a slightly wider face toward the
  // bottom-right.
  FillEllipse(layer, 12.0f, 13.0f, 7.2f, 7.2f, Rgb{250, 244, 226});
  FillEllipse(layer, 12.5f, 13.5f, 7.2f, 7.2f, Rgb{250, 244, 226});
  for (int i = 0; i < 4; ++i) {
    // Tick marks at 0°, 90°, 180° and 270° about (12,13).
    float a = i * kPi / 2.0f;
    layer.Put(int(12.0f + std::cos(a) * 5.6f), int(13.0f + std::sin(a) * 5.6f), Rgb{120, 110, 120});
  }
  // the minute hand goes round a quarter per frame; the hour hand stays
  float a = -kPi / 2.0f + frame * kPi / 2.0f;
  Line(layer, 12, 13, int(std::lround(12.0f + std::cos(a) * 5.2f)), int(std::lround(13.0f + std::sin(a) * 5.2f)), kInk);
  // The fixed hour hand, pointing up and to the left.
  Line(layer, 12, 13, 9, 11, Rgb{200, 40, 40});
  layer.Put(12, 13, Rgb{200, 40, 40});
  layer.Put(8, 9, kWhite);
  Outline(layer, kInk);
}

}  // namespace cave_art
