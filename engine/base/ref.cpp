// The death hook behind Ref::markWatched.
#include "engine/base/ref.h"

namespace engine::detail {
namespace {
RefDeathHook gHook = nullptr;
}
void setRefDeathHook(RefDeathHook hook) { gHook = hook; }
void runRefDeathHook(Ref* dying) {
    if (gHook) gHook(dying);
}
}  // namespace engine::detail
