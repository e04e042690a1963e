// Mail inbox list over the settings key "inbox_mails".
#include "game/progress/mail/mail_inbox_state.h"

#include <charconv>
#include <limits>

#include "engine/base/process_state.h"
#include "engine/core/notifications.h"
#include "game/app/game_clock.h"
#include "game/app/settings_access.h"
#include "game/app/packed_record.h"
#include "game/progress/items/coins.h"

namespace game {
namespace {

constexpr const char* kMailsKey = "inbox_mails";

std::vector<Mail>& list() {
    static std::vector<Mail> mails;
    return mails;
}
const bool kReset = (engine::addResetHook("mail inbox", [] { list().clear(); }), true);

// Leading decimal of text; not a number gives 0, out of range clamps.
std::int64_t toInt64(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::int64_t v = 0;
    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(first, last, v);
    if (ec == std::errc::result_out_of_range) {
        return *first == '-' ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    }
    return ec == std::errc() ? v : 0;
}

void ensureLoaded() {
    if (list().empty()) loadMails();
}

}  // namespace

std::vector<Mail> parseMails(const std::string& text, std::int64_t now) {
    std::vector<Mail> out;
    if (text.empty()) return out;
    const std::vector<std::string> pieces = splitString(text, "*", false);
    for (std::size_t i = 0; i + 4 <= pieces.size(); i += 4) {
        Mail m;
        m.place = PackedRecord::toInt32(pieces[i]);
        m.coins = PackedRecord::toInt32(pieces[i + 1]);
        m.claimed = PackedRecord::toInt32(pieces[i + 2]) != 0;
        m.time = toInt64(pieces[i + 3]);
        // Compared as time <= now - 31 days so a corrupt time cannot overflow the difference.
        const bool old = m.time <= now - kMailKeepSeconds;
        if (!m.claimed || !old) out.push_back(m);
    }
    return out;
}

std::string formatMails(const std::vector<Mail>& mails) {
    std::string out;
    for (const Mail& m : mails) {
        if (!out.empty()) out += '*';
        out += std::to_string(m.place) + '*' + std::to_string(m.coins) + '*' + (m.claimed ? '1' : '0') + '*' +
               std::to_string(m.time);
    }
    return out;
}

void loadMails() { list() = parseMails(getStoredString(kMailsKey), gameClockSeconds()); }
void saveMails() { storeString(kMailsKey, formatMails(list())); }

const std::vector<Mail>& mails() {
    ensureLoaded();
    return list();
}

int mailCount() { return static_cast<int>(mails().size()); }

void addMail(int place, int coins, std::int64_t time) {
    ensureLoaded();
    list().push_back({place, coins, false, time});
    saveMails();
}

int unreadMailCount() {
    int n = 0;
    for (const Mail& m : mails()) n += m.claimed ? 0 : 1;
    return n;
}

bool removeMail(int index) {
    ensureLoaded();
    auto& l = list();
    if (index < 0 || index >= static_cast<int>(l.size())) return false;
    const Mail target = l[static_cast<std::size_t>(index)];
    for (auto it = l.begin(); it != l.end(); ++it) {
        if (*it == target) {
            l.erase(it);
            break;
        }
    }
    saveMails();
    engine::Notifications::instance().post("mail_changed");
    return true;
}

Mail getMail(int index) {
    const auto& l = mails();
    return index < 0 || index >= static_cast<int>(l.size()) ? Mail{} : l[static_cast<std::size_t>(index)];
}

int claimMail(int index) {
    ensureLoaded();
    auto& l = list();
    if (index < 0 || index >= static_cast<int>(l.size())) return 0;
    Mail& m = l[static_cast<std::size_t>(index)];
    if (m.claimed) return 0;
    m.claimed = true;
    saveMails();
    // The coins go with the claimed mark, in the same step; the popup's coins only fly.
    addCoins(m.coins);
    return m.coins;
}

}  // namespace game
