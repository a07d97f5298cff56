#pragma once

#include "platform/messages.h"
#include "platform/random_source.h"
#include "platform/shell_opener.h"
#include "platform/sound_player.h"

#include <cstdint>
#include <deque>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace tabulon::test {

// Answers randomBelow() with the scripted numbers in order and records each bound asked for.
// Running out of script, or a number not below the bound, fails loudly.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<std::int32_t> script)
        : m_script(script.begin(), script.end()) {}

    std::int32_t randomBelow(std::int32_t n) override {
        if (m_script.empty()) {
            throw std::logic_error("scripted random source ran out of numbers");
        }
        const std::int32_t value = m_script.front();
        m_script.pop_front();
        if (value < 0 || value >= n) {
            throw std::logic_error("scripted number " + std::to_string(value) + " is not below " +
                                   std::to_string(n));
        }
        bounds.push_back(n);
        return value;
    }

    std::size_t remaining() const { return m_script.size(); }
    std::vector<std::int32_t> bounds;

private:
    std::deque<std::int32_t> m_script;
};

// Answers the given numbers first, then a fixed-seed Mersenne Twister: long runs that are the
// same on every machine, and a test can still force the first draws of a question.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed, std::vector<std::int32_t> prefix = {})
        : m_engine(seed), m_prefix(prefix.begin(), prefix.end()) {}

    std::int32_t randomBelow(std::int32_t n) override {
        if (m_prefix.empty()) {
            return std::uniform_int_distribution<std::int32_t>(0, n - 1)(m_engine);
        }
        const std::int32_t value = m_prefix.front();
        m_prefix.pop_front();
        if (value < 0 || value >= n) {
            throw std::logic_error("forced number " + std::to_string(value) + " is not below " +
                                   std::to_string(n));
        }
        return value;
    }

private:
    std::mt19937 m_engine;
    std::deque<std::int32_t> m_prefix;
};

class RecordingSoundPlayer final : public SoundPlayer {
public:
    void play(const std::string& file) override { played.push_back(file); }
    std::vector<std::string> played;
};

class RecordingShell final : public ShellOpener {
public:
    void open(const std::string& address) override { opened.push_back(address); }
    void openTextFile(const std::string& path) override { textFiles.push_back(path); }
    std::vector<std::string> opened;
    std::vector<std::string> textFiles;
};

class RecordingMessages final : public Messages {
public:
    void error(const std::string& text) override { errors.push_back(text); }
    void information(const std::string& text) override { informations.push_back(text); }
    void warning(const std::string& text) override { warnings.push_back(text); }
    void titled(MessageIcon icon, const std::string& caption, const std::string& text) override {
        titledBoxes.push_back({icon, caption, text});
    }
    bool question(const std::string& caption, const std::string& text) override {
        questions.push_back({caption, text});
        return nextAnswer;
    }

    struct TitledBox {
        MessageIcon icon;
        std::string caption;
        std::string text;
        bool operator==(const TitledBox&) const = default;
    };
    std::vector<std::string> errors;
    std::vector<std::string> informations;
    std::vector<std::string> warnings;
    std::vector<TitledBox> titledBoxes;
    std::vector<std::pair<std::string, std::string>> questions;
    // What question() answers.
    bool nextAnswer = true;
};

} // namespace tabulon::test
