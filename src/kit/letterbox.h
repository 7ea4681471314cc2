// Window geometry for showing the small logical screen on a desktop: the whole-number scale of
// a new window, where the picture sits in a window of any size, and the way back from a window
// pixel to a logical point. Pure arithmetic, shared by the window back end and its tests.
#pragma once

#include "kit/kit.h"

// The largest whole factor whose window fits in the usable desktop (at least 1).
int DefaultWindowScale(int usableWidth, int usableHeight, int logicalWidth, int logicalHeight);

// The whole factor of a new window: the one asked for on the command line (`asked` > 0) when it
// fits, else the last run's (`lastRun` > 0), no larger than `fits` either way, else `fits`.
// `fits` <= 0: the desktop's size is not known; an asked or last factor is then taken as it is
// (2 without either).
int NewWindowScale(int asked, int lastRun, int fits);

// Where the logical screen is drawn in an output of outWidth x outHeight pixels: scaled by the
// largest whole factor that fits and centred, with bars around it. An output smaller than the
// logical screen gets the largest picture of the right shape that fits.
Rect FitLetterbox(int outWidth, int outHeight, int logicalWidth, int logicalHeight);

// The logical point under output pixel (x, y); points on the bars clamp to the nearest edge.
void OutputToLogical(const Rect& picture, int logicalWidth, int logicalHeight, int x, int y,
                     int& logicalX, int& logicalY);
