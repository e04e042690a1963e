// The grey-scale sprite program: a named program state on a Sprite that tests and the host can read.
#pragma once

namespace engine {

class Sprite;

inline constexpr const char* kGreyScaleProgram = "grey_scale";

void setGreyScale(Sprite* sprite, bool on);
bool isGreyScale(const Sprite* sprite);

}  // namespace engine
