#pragma once

#include <cstdint>
#include <string>

namespace tabulon {

// "2.4 s"; "-" before any answer.
std::string secondsText(std::int32_t milliseconds);

} // namespace tabulon
