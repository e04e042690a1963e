// Mail inbox: the reward mails of the tournament, their stored form and the list rules; no nodes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace game {

constexpr std::int64_t kMailKeepSeconds = 2'678'400;  // a claimed mail is dropped 31 days after its time
constexpr int kMailPlaceMax = 10;     // the places a round pays
constexpr int kMailCoinsCap = 90000;  // the first place's prize, the largest a mail holds
// Mails kept at most: years of rounds; a longer stored list is damaged and read to here.
constexpr int kMailMax = 1000;

struct Mail {
    int place = 0;
    int coins = 0;
    bool claimed = false;
    std::int64_t time = 0;  ///< end of the settled round, game-clock seconds
    bool operator==(const Mail&) const = default;
};

// The stored form "place*coins*claimed*time*…"; a trailing group of fewer than four is ignored;
// claimed mails older than 31 days before now are dropped.
std::vector<Mail> parseMails(const std::string& text, std::int64_t now);
std::string formatMails(const std::vector<Mail>& mails);

// The shared list (loaded on first use).
void loadMails();
void saveMails();
const std::vector<Mail>& mails();
void addMail(int place, int coins, std::int64_t time);
int unreadMailCount();
// Removes the first mail equal to mail index; saves and posts "mail_changed". False out of range.
bool removeMail(int index);
Mail getMail(int index);  // zeros out of range
// Marks mail index claimed and pays its coins in one step; its coins, or 0 when out of range or already claimed.
int claimMail(int index);
int mailCount();

}  // namespace game
