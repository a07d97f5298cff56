#pragma once

#include "practice/practice_view.h"

#include <vector>

namespace tabulon::test {

// The main window's screen as far as a test of the practice loop's outcome needs it: only the
// statistics it showed are kept.
class StatisticsView final : public PracticeView {
public:
    void setQuestionText(const std::string&) override {}
    void setQuestionColours(ColourValue, ColourValue) override {}
    void showResult(const std::string&, ColourValue, ColourValue) override {}
    void hideResult() override {}
    void setControlVisible(PracticeControl, bool) override {}
    void setAnswerCaptions(const AnswerChoiceList&) override {}
    void setNextEnabled(bool) override {}
    void makeNextDefault() override {}
    void processPendingMessages() override {}
    void layOut() override {}
    void showStatistics(const StatisticsReport& report) override { reports.push_back(report); }

    std::vector<StatisticsReport> reports;
};

} // namespace tabulon::test
