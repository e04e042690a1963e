// Commands that features add to the desktop runner.
#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace host {

// fn reads its arguments from `args` and prints to `out` (a line starting "error:" fails a script).
using HostCommand = std::function<void(std::istream& args, std::ostream& out)>;
// usage: the command's arguments and what it does, one line, for --help; group: the heading it is
// listed under ("inspect", "checks", "shortcuts").
bool registerHostCommand(const std::string& name, HostCommand fn, std::string usage = {},
                         std::string group = "shortcuts");
// True when a registered command of that name ran.
bool runHostCommand(const std::string& name, std::istream& args, std::ostream& out);
// (name, usage) of every registered command of the group, by name.
std::vector<std::pair<std::string, std::string>> hostCommandUsages(const std::string& group);

// Reads the next argument as a whole decimal integer or number; false when it is missing or has
// anything else in it ("1.5" is no integer, "1abc" no number).
bool readInt(std::istream& args, long long& out);
bool readNumber(std::istream& args, double& out);

}  // namespace host
