// Commands that features add to the desktop runner.
#pragma once
#include <functional>
#include <iosfwd>
#include <string>

namespace host {

// fn reads its arguments from `args` and prints to `out`.
using HostCommand = std::function<void(std::istream& args, std::ostream& out)>;
bool registerHostCommand(const std::string& name, HostCommand fn);
// True when a registered command of that name ran.
bool runHostCommand(const std::string& name, std::istream& args, std::ostream& out);

}  // namespace host
