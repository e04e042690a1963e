// Store keys of the home quest (its record's own spellings).
#pragma once

namespace game::quest_keys {

inline constexpr const char* kType = "quest_type";
inline constexpr const char* kEndTime = "quest_end_time";
inline constexpr const char* kCurrent = "quest_current_count";
inline constexpr const char* kTarget = "quest_finish_count";
inline constexpr const char* kNextTarget = "quest_next_finish_count";
inline constexpr const char* kRewardKind = "quest_reward_item";
inline constexpr const char* kRewardCount = "quest_reward_item_count";

}  // namespace game::quest_keys
