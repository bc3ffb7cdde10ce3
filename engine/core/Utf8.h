#pragma once
// Text that came from outside (a damaged file's bytes in a log line) made safe for
// everything that expects UTF-8: the log file, JSON reports, the screen.
#include <string>
#include <string_view>

namespace engine {

bool IsValidUtf8(std::string_view text);
// Each byte that does not belong to a well-formed UTF-8 sequence becomes U+FFFD.
std::string ToValidUtf8(std::string_view text);

}  // namespace engine
