#pragma once

#include <string>

namespace tabulon::learners {

// Every answer click of the history at `historyPath` as CSV for a spreadsheet, a header line
// first, every field quoted and none able to start a formula, lines ended by CR LF (RFC 4180).
// Throws sqlite::SqliteError when the history can't be read.
std::string answersCsv(const std::string& historyPath);

} // namespace tabulon::learners
