#pragma once

#include "store.h"

#include <cstdint>
#include <ostream>
#include <span>
#include <string>

namespace tabulon::service {

// The admin command's output. Every text comes from strangers, so each form is safe with any
// text: the listing shows control characters as escapes (a message can't drive the terminal),
// CSV quotes every field and defuses spreadsheet formulas, JSON escapes what JSON must.

// Seconds since 1970 as "YYYY-MM-DDTHH:MM:SSZ".
std::string utcTimeText(std::int64_t seconds);

void writeListing(std::ostream& out, std::span<const FeedbackRow> rows);

void writeCsvHeader(std::ostream& out);
void writeCsvRows(std::ostream& out, std::span<const FeedbackRow> rows);

// JSON is written as one array over several calls: the opening, the rows, the closing.
void writeJsonOpening(std::ostream& out);
void writeJsonRows(std::ostream& out, std::span<const FeedbackRow> rows, bool first);
void writeJsonClosing(std::ostream& out);

} // namespace tabulon::service
