// Screen figures set at start-up: the design width, the long-screen flag, visible corners.
#pragma once
#include "engine/base/math.h"

namespace game {

// The design width in units (at least 1080; 1280 before the aspect is known).
extern int screenSize;
// The 1280-unit-wide layouts are shifted right by this, in integer division.
inline int layoutShiftX() { return (screenSize - 1280) / 2; }
// The long-screen flag of start-up (aspect figure above 188): 0 or 1.
int startupFlag();
void setStartupFlag(int flag);
// Design width from the Java aspect figure (ratio x 100): figure x 720 / 100, never below 1080.
int designWidthForAspect(int aspectFigure);

engine::Vec2 visibleLeftBottom();
engine::Vec2 visibleRightBottom();
engine::Vec2 visibleLeftTop();
engine::Vec2 visibleRightTop();

}  // namespace game
