// Adventure pass: time left and new round over "adventure_pass_config" (activity 25).
#include "game/events/seasonal/adventure_pass_state.h"

#include "engine/base/process_state.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/packed_record.h"

namespace game {

namespace {
// Holds the pass's 42-slot record, built on first use, and a pending-popup flag kept only in
// memory. A new round rebuilds the record around the guide step, writes its starting values and
// then saves; the flag is left as it is.
PackedRecord& record() {
    static PackedRecord r("adventure_pass_config", 42);
    return r;
}
bool gLayerPending = false;
const bool kLayerPendingReset = [] {
    // The flag is not part of the record, so resetting the process state has to clear it through
    // this hook.
    engine::addResetHook("adventure pass layer pending", [] { gLayerPending = false; });
    return true;
}();
}  // namespace

bool adventurePassLayerPending() { return gLayerPending; }
void setAdventurePassLayerPending(bool pending) { gLayerPending = pending; }

int adventurePassTimeLeft() { return activityTimeLeft(25, 345600); }

void resetAdventurePass() {
    auto& v = record().freshKeeping(42, {4});
    v[0] = 2;
    v[1] = 1;
    v[2] = 1;
    v[10] = 0;
    v[11] = 1;
    v[12] = 2;
    record().save();
}

int adventurePassGuideStep() { return record().get(4); }
void setAdventurePassGuideStep(int step) { record().set(4, step); }

}  // namespace game
