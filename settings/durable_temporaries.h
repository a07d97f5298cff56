#pragma once

#include "text/marked_text.h"

#include <optional>
#include <string>
#include <string_view>

namespace tabulon {

// What the durable writes of every system share: the names of their temporary files and the
// error of one that can't be made.

// A temporary file is named path + kTemporaryInfix + "<pid>-<n>".
inline constexpr char kTemporaryInfix[] = ".tmp";

std::string temporaryName(const std::string& path, unsigned long long process,
                          unsigned long long counter);

// The writer's process of a temporary whose name goes on with `rest` after the infix, when `rest`
// is "<pid>-<n>" as temporaryName() makes it; zero and ids above `largest` are no process.
std::optional<unsigned long long> temporaryWriter(std::string_view rest,
                                                  unsigned long long largest);

// "Cannot create file ..." with the system's reason, `error` an errno value.
MarkedError<> temporaryCreateError(const std::string& path, int error);

} // namespace tabulon
