// Mail inbox list over the settings key "inbox_mails".
#include "game/progress/mail/mail_inbox_state.h"


#include "engine/base/process_state.h"
#include "engine/core/notifications.h"
#include "game/app/game_clock.h"
#include "game/app/settings_access.h"
#include "game/app/packed_record.h"
#include "game/progress/items/coins.h"

namespace game {
namespace {

constexpr const char* kMailsKey = "inbox_mails";

// The one shared list. An empty vector also stands for "not loaded yet", so clearing it is enough
// to make the next access read the settings again.
std::vector<Mail>& list() {
    static std::vector<Mail> mails;
    return mails;
}
const bool kReset = (engine::addResetHook("mail inbox", [] { list().clear(); }), true);

// The group order place, coins, claimed, time is repeated in the registration below, in
// parseMails() and in formatMails(); change all of them together.
constexpr std::size_t kMailFields = 4;
const bool kMailSlots = registerStoredFields(
    kMailsKey, repeatedGroup({rangeSlot("place", 0, kMailPlaceMax), countSlot("coins", kMailCoinsCap),
                              anySlot("claimed (any non-zero)"), timeSlot("round end")},
                             kMailMax));

// An inbox that is really empty is read again on each access, which just yields an empty list
// again.
void ensureLoaded() {
    if (list().empty()) loadMails();
}

}  // namespace

std::vector<Mail> parseMails(const std::string& text, std::int64_t now) {
    std::vector<Mail> out;
    if (text.empty()) return out;
    (void)kMailSlots;
    StoredFields f(kMailsKey, text);
    // Takes whole groups only: with 9 fields i is 0 and then 4, and the ninth field is left over.
    for (std::size_t i = 0; i + kMailFields <= f.size(); i += kMailFields) {
        Mail m;
        m.place = f[i];
        m.coins = f[i + 1];
        m.claimed = f[i + 2] != 0;
        // A damaged time reads as now: the mail shows as new and a claimed one goes in 31 days.
        m.time = f.ok(i + 3) ? f[i + 3] : now;
        // Compared as time <= now - 31 days so a corrupt time cannot overflow the difference.
        const bool old = m.time <= now - kMailKeepSeconds;
        // Unclaimed mails stay whatever their age. With now = 3,000,000 the limit is 321,600: a
        // claimed mail of that time is dropped, one of 321,601 is kept.
        if (!m.claimed || !old) out.push_back(m);
    }
    if (f.stored() % kMailFields != 0) f.damage("a mail cut short");
    return out;
}

// Mails {1, 500, false, 100} and {2, 300, true, 200} give "1*500*0*100*2*300*1*200". An empty list
// gives an empty string, which parseMails() reads back as no mails.
std::string formatMails(const std::vector<Mail>& mails) {
    std::string out;
    for (const Mail& m : mails) {
        if (!out.empty()) out += '*';
        out += std::to_string(m.place) + '*' + std::to_string(m.coins) + '*' + (m.claimed ? '1' : '0') + '*' +
               std::to_string(m.time);
    }
    return out;
}

// Expired mails are left out in memory only; the stored string loses them at the next saveMails().
void loadMails() { list() = parseMails(getStoredString(kMailsKey), gameClockSeconds()); }
void saveMails() { storeString(kMailsKey, formatMails(list())); }

const std::vector<Mail>& mails() {
    ensureLoaded();
    return list();
}

int mailCount() { return static_cast<int>(mails().size()); }

void addMail(int place, int coins, std::int64_t time) {
    // Must come before the push: a mail added to an unloaded list would make it look loaded, and
    // the save would overwrite the stored mails.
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
            // Erasing invalidates the iterator, so the loop has to stop here.
            l.erase(it);
            break;
        }
    }
    saveMails();
    // Posted after the erase and save, so a listener that reads the list finds the mail gone.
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
    // Marked and saved before the coins are paid; a second call for the same mail stops at the
    // check above and pays nothing.
    m.claimed = true;
    saveMails();
    // The coins go with the claimed mark, in the same step; the popup's coins only fly.
    addCoins(m.coins);
    return m.coins;
}

}  // namespace game
