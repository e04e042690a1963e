// Grey-scale program switch on sprites.
#include "engine/fx/grey_scale.h"

#include "engine/nodes/sprite.h"

namespace engine {

void setGreyScale(Sprite* sprite, bool on) {
    if (sprite) sprite->setProgramName(on ? kGreyScaleProgram : "");
}

bool isGreyScale(const Sprite* sprite) { return sprite && sprite->getProgramName() == kGreyScaleProgram; }

}  // namespace engine
