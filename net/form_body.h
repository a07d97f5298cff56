#pragma once

#include <string>
#include <vector>

namespace tabulon {

// The name=value lines as the body of an HTML form post. Each line is split at its first "="
// (a line without one is a name with an empty value); name and value are percent-encoded from
// their UTF-8 bytes, letters, digits and "-._~" kept and a space written "+"; the pairs are
// joined by "&" in the order of the lines.
std::string encodeFormBody(const std::vector<std::string>& lines);

} // namespace tabulon
