#pragma once

#include "file_names.h"

#include <string>

namespace tabulon {

// Moves the SQLite database at `from`, with its write-ahead log and its index ("-wal" and
// "-shm" beside it), to `to`, when there is one at `from` and none at `to`; returns whether it
// moved. Each file is renamed, never copied and never over another file, so a database open
// elsewhere keeps its files. The log and the index go first and the database last: a database
// is never seen without its log, and a move cut short is finished by the next one. When a file
// can't be moved, those already moved go back and the error is thrown, naming the file: the
// database stays whole at `from`.
bool moveDatabase(const std::string& from, const std::string& to);

} // namespace tabulon
