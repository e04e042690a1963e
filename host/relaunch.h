// A new game-host process in place of this one (restart, kill) and the data folder's one-owner lock.
#pragma once
#include <string>
#include <vector>

namespace host {

// Takes the data folder's lock (a file locked with flock). An inherited descriptor from a relaunch
// is kept as it is. Returns the descriptor, or -1 with why in error (another game-host owns it).
int lockDataFolder(const std::string& dir, int inheritedFd, std::string& error);

// Removes the store's files from the data folder (a fresh install); the lock stays.
void wipeStore(const std::string& dir);

// Replaces this process with game-host run with args (argv[0] excluded). The lock descriptor is
// handed on. Returns only on failure, with why in error.
void execSelf(const std::vector<std::string>& args, int lockFd, std::string& error);

}  // namespace host
