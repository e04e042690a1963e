// Farm record "farm_config": experience, cash and guide step as other features call them.
#include "game/farm/farm_state.h"

#include "engine/core/notifications.h"
#include "game/progress/packed_record.h"

namespace game {

namespace {
PackedRecord& record() {
    static PackedRecord r("farm_config", 248);
    return r;
}
}  // namespace

int farmCash() { return record().get(kFarmCash); }
int farmExp() { return record().get(kFarmExp); }

void addFarmCash(int n) {
    record().change(kFarmCash, n);
    engine::Notifications::instance().post("farm_cash_change");
}

void addFarmExp(int n) {
    record().change(kFarmExp, n);
    engine::Notifications::instance().post("farm_exp_change");
}

}  // namespace game
