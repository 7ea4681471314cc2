// The page-back and page-forward arrows under a paginated text.
#include "screens/dialogs.h"
#include "view/text.h"
#include "view/view_state.h"

namespace {

constexpr int kBackArrowAnchor = 49;
constexpr int kForwardArrowAnchor = 50;
constexpr int kArrowWidth = 25;
constexpr int kArrowHeight = 20;

// Page 0 also counts as the last page when pageCount is 0 or 1, so no forward arrow shows then.
bool OnLastPage() { return TextPager.currentPage >= TextPager.pageCount - 1; }

bool ArrowHit(int anchor, int px, int py) {
  const Rect box = PageArrowBox(anchor == kForwardArrowAnchor);
  // Passing true as click means a hit on either arrow plays the click, even when no page is
  // turned.
  return InRect(box.left, box.top, box.right, box.bottom, px, py, true);
}

}  // namespace

Rect PageArrowBox(bool forward) {
  const AnchorPoint at = ScreenAnchor[forward ? kForwardArrowAnchor : kBackArrowAnchor];
  // The box is 25 by 20 pixels from the anchor; an anchor at (10, 200) gives {10, 200, 35, 220}.
  return Rect{at.x, at.y, at.x + kArrowWidth, at.y + kArrowHeight};
}

void DrawPageArrows(bool backAlways) {
  if (backAlways || TextPager.currentPage > 0) {
    const AnchorPoint at = ScreenAnchor[kBackArrowAnchor];
    DrawSurface(at.x, at.y, Images[kPicturePageBack]);
  }
  if (!OnLastPage()) {
    const AnchorPoint at = ScreenAnchor[kForwardArrowAnchor];
    DrawSurface(at.x, at.y, Images[kPicturePageForward]);
  }
}

PageArrowTouch TouchPageArrows(int px, int py) {
  if (ArrowHit(kBackArrowAnchor, px, py)) {
    // The page stays as it is on the first page; the caller chooses what back means there.
    if (TextPager.currentPage <= 0) return BackOnFirstPage;
    --TextPager.currentPage;
    return TurnedBack;
  }
  if (ArrowHit(kForwardArrowAnchor, px, py)) {
    if (OnLastPage()) return ForwardOnLastPage;
    ++TextPager.currentPage;
    return TurnedForward;
  }
  return ArrowsMissed;
}
