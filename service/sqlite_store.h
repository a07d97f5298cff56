#pragma once

#include "store.h"

#include <filesystem>
#include <memory>

namespace tabulon::service {

// The embedded store: one SQLite file in write-ahead-log mode with synchronous=FULL, so that a
// committed transaction survives a crash or a power cut. Writes go through one connection; reads
// take connections of their own, which the log lets run beside a commit.
std::unique_ptr<Store> openSqliteStore(const std::filesystem::path& file);

} // namespace tabulon::service
