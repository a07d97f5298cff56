#pragma once

#include "practice_view.h"
#include "question_generator.h"

#include <cstdint>
#include <string>

namespace tabulon {

class IniFile;
class RandomSource;
class SoundCues;

// The success rate of a set in whole per cent, rounded half to even, followed by " %".
std::string successRateText(std::int32_t rightCount, std::int32_t wrongCount);

// The practice loop of the main window: choose an operation and a level, answer ten questions,
// see the statistics. Lifetime answer counts go to the settings file at every click; colours
// are read from it at every use.
class PracticeSession {
public:
    static constexpr std::int32_t kQuestionsPerSet = 10;

    PracticeSession(PracticeView& view, IniFile& settings, SoundCues& cues, RandomSource& random);

    // The Menu screen of a new run: counters 0, idle labels, the operation buttons and "M&ore".
    void start();

    void OperationButtonClick(std::int16_t operation);  // Button1Click .. Button4Click
    void LevelButtonClick(std::int16_t level);          // Button5Click .. Button7Click
    void AnswerButtonClick(const std::string& caption); // Button8Click .. Button11Click
    void Button12Click();                               // "&Next >>>"
    void Button13Click();                               // "<<< &Menu"

    // Resets the screens to their idle look: question labels empty in their colours, result
    // hidden, every practice control hidden but "<<< &Menu".
    void HizayaGir();
    // Shows a new question: plays the new-question cue, generates it, shows it and its answers.
    void SoruGoster();
    // Makes the question on screen for the chosen operation and level.
    void Generate(std::int16_t islemno, std::int16_t levelno);
    // A right answer: fills in the question, shows "Correct", enables "&Next >>>", counts it.
    void Correct();
    // A wrong answer: shows "Wrong" and counts it; the question counts as missed.
    void Wrong();

    const QuestionRecord& question() const { return m_question; }
    std::int32_t QuestionNo() const { return m_questionNo; }
    std::int32_t RightCount() const { return m_rightCount; }
    std::int32_t WrongCount() const { return m_wrongCount; }
    bool QuestionMissed() const { return m_questionMissed; }

private:
    void showMenuScreen();

    PracticeView& m_view;
    IniFile& m_settings;
    SoundCues& m_cues;
    RandomSource& m_random;

    QuestionRecord m_question;
    std::int16_t m_chosenOperation = 0;
    std::int16_t m_chosenLevel = 0;
    std::int32_t m_questionNo = 0;
    std::int32_t m_rightCount = 0;
    std::int32_t m_wrongCount = 0;
    bool m_questionMissed = false;
};

} // namespace tabulon
