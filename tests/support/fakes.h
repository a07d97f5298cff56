#pragma once

#include "feedback/beeper.h"
#include "feedback/busy_cursor.h"
#include "platform/background_tasks.h"
#include "platform/form_poster.h"
#include "platform/messages.h"
#include "platform/random_source.h"
#include "platform/shell_opener.h"
#include "platform/sound_player.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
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
    // Records the box and returns once `whileShown` (when set) returns: a test holds the caller
    // there for as long as the box would be up.
    void warningAndWait(const std::string& caption, const std::string& text) override {
        waitedWarnings.push_back({caption, text});
        if (whileShown) {
            whileShown();
        }
    }
    std::string shown(const MarkedText& text) override { return text.shown(language); }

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
    std::vector<std::pair<std::string, std::string>> waitedWarnings;
    std::function<void()> whileShown;
    // How the boxes show the logic's marked texts: a test of a translated window sets it.
    ShownText language = untranslated;
};

// Answers each post with the next scripted answer, or throws its failure, and records what was
// posted. Running out of script fails loudly.
class ScriptedFormPoster final : public FormPoster {
public:
    struct Reply {
        bool fails = false;
        // The failure is a refused certificate or host name.
        bool untrusted = false;
        // The answer's body, or the failure's message.
        std::string text;
    };
    struct Post {
        std::string address;
        std::vector<std::string> lines;
        std::int32_t timeoutMs = 0;
    };

    static Reply answer(std::string body) { return {false, false, std::move(body)}; }
    static Reply failure(std::string message) { return {true, false, std::move(message)}; }
    static Reply untrusted(std::string message) { return {true, true, std::move(message)}; }

    explicit ScriptedFormPoster(std::vector<Reply> script = {})
        : m_script(script.begin(), script.end()) {}

    std::string post(const std::string& address, const std::vector<std::string>& lines,
                     std::int32_t timeoutMs) override {
        posts.push_back({address, lines, timeoutMs});
        if (m_script.empty()) {
            throw std::logic_error("scripted form poster ran out of answers");
        }
        Reply reply = m_script.front();
        m_script.pop_front();
        if (reply.untrusted) {
            throw UntrustedServerError(reply.text);
        }
        if (reply.fails) {
            throw std::runtime_error(reply.text);
        }
        return reply.text;
    }

    std::vector<Post> posts;

private:
    std::deque<Reply> m_script;
};

class CountingBeeper final : public Beeper {
public:
    void beep() override { ++beeps; }
    int beeps = 0;
};

class CountingCursor final : public BusyCursor {
public:
    void show() override { ++shown; }
    void restore() override { --shown; }
    int shown = 0;
};

// Holds the job until the test lets it run, as a worker thread would.
class HeldTasks final : public BackgroundTasks {
public:
    void run(std::function<void()> work, std::function<void()> done) override {
        m_work = std::move(work);
        m_done = std::move(done);
    }
    // A held job has not started, so there is nothing to wait for.
    void wait() override {}
    bool pending() const { return static_cast<bool>(m_work); }
    void finish() {
        auto work = std::exchange(m_work, nullptr);
        auto done = std::exchange(m_done, nullptr);
        work();
        if (done) {
            done();
        }
    }

private:
    std::function<void()> m_work;
    std::function<void()> m_done;
};

} // namespace tabulon::test
