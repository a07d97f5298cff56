#pragma once

#include "history/progress_report.h"
#include "report_text.h"

#include <string>

namespace tabulon {

// Writes a learner's progress report as a PDF of A4 pages at `path`: the texts, a chart for each
// operation and level practised, the weakest facts and the grid of the Easy multiplication and
// division facts. Throws std::runtime_error when the file can't be written.
void writeProgressPdf(const std::string& path, const learners::ReportText& text,
                      const history::ProgressReport& report);

} // namespace tabulon
