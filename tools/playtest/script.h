// Play scripts: one command a line, as listed in docs/testing.md. Blank lines and lines that begin with "#" are
// skipped.
#pragma once

#include <iosfwd>
#include <string>

#include "playtest/driver.h"

namespace velmora::playtest {

/// Runs each line as it is read, up to the end, `quit` or `kill`; `dump` writes to stdout.
/// The first line that fails throws an Error of the form "name:12: tap Shop: Shop is not on screen".
void RunScript(Driver& driver, std::istream& script, const std::string& name);

/// The commands and their arguments, one a line.
std::string ListCommands();

}  // namespace velmora::playtest
