#include "requests.h"

#include "protocol/check_answer.h"
#include "protocol/form_fields.h"
#include "text/blank_text.h"
#include "text/utf8_check.h"

#include <algorithm>
#include <optional>

namespace tabulon::service {

namespace {

// Counts the bytes that are not of the form 10xxxxxx, since UTF-8 uses that form only to continue
// a character. In "é" (C3 A9) the byte C3 counts and A9 does not, which gives 1.
std::size_t codePoints(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

void checkPlainText(std::string_view name, std::string_view value) {
    if (firstInvalidUtf8(value)) {
        throw BadRequest("the field " + std::string(name) + " is not valid UTF-8");
    }
    if (value.find('\0') != std::string_view::npos) {
        throw BadRequest("the field " + std::string(name) + " holds a NUL character");
    }
}

void checkText(std::string_view name, std::string_view value, std::size_t maxChars) {
    checkPlainText(name, value);
    if (codePoints(value) > maxChars) {
        throw BadRequest("the field " + std::string(name) + " is too long");
    }
}

// The form's fields by name, each at most once and within its bound.
class Fields {
public:
    Fields(std::string_view body, const InputLimits& limits)
        : m_fields(parseForm(body, limits.fields)), m_limits(limits) {
        // A repeated name is refused because take would return the first value and silently ignore
        // the second.
        for (std::size_t i = 0; i < m_fields.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (m_fields[i].name == m_fields[j].name) {
                    throw BadRequest("the field " + m_fields[i].name.substr(0, 40) +
                                     " is given twice");
                }
            }
        }
    }

    // An absent field gives nullopt and a field sent empty gives an empty string; get turns both
    // into an empty string. The checks run when a field is taken, not when the form is parsed.
    std::optional<std::string> take(std::string_view name, std::size_t maxChars) const {
        for (const FormField& field : m_fields) {
            if (field.name == name) {
                checkText(name, field.value, maxChars);
                return field.value;
            }
        }
        return std::nullopt;
    }
    std::string get(std::string_view name) const {
        return take(name, m_limits.shortChars).value_or(std::string());
    }

    void expectCommand(std::string_view command) const {
        if (take(kCommandField, m_limits.shortChars) != command) {
            throw BadRequest("expected " + formLine(kCommandField, command));
        }
    }

private:
    std::vector<FormField> m_fields;
    // Held by reference, so the limits must outlive this object.
    const InputLimits& m_limits;
};

} // namespace

CheckRequest readCheckRequest(std::string_view body, const InputLimits& limits) {
    const Fields fields(body, limits);
    fields.expectCommand(kCheckCommand);
    // The fields that are not kept are still checked, so that no bad text passes unnoticed.
    for (const std::string_view name : {kAppNameField, kOsField, kLocaleField, kRunsField}) {
        fields.get(name);
    }
    return CheckRequest{fields.get(kVersionField), fields.get(kMachineField)};
}

FeedbackPost readFeedbackPost(std::string_view body, const InputLimits& limits) {
    const Fields fields(body, limits);
    fields.expectCommand(kFeedbackCommand);
    FeedbackPost post;
    post.feedback = fields.take(kFeedbackField, limits.messageChars).value_or(std::string());
    if (isBlank(post.feedback)) {
        throw BadRequest("the message is empty");
    }
    post.appName = fields.get(kAppNameField);
    post.version = fields.get(kVersionField);
    post.email = fields.take(kEmailField, limits.emailChars).value_or(std::string());
    return post;
}

void checkStorable(const FeedbackPost& post) {
    checkPlainText("machine", post.machine);
    checkPlainText(kAppNameField, post.appName);
    checkPlainText(kVersionField, post.version);
    checkPlainText(kFeedbackField, post.feedback);
    checkPlainText(kEmailField, post.email);
}

std::string checkAnswer(const Release& release) {
    if (release.version.empty()) {
        return errorAnswer("no version is published");
    }
    return writeCheckAnswer(AnnouncedRelease{.version = release.version,
                                             .url = release.url,
                                             .date = release.date,
                                             .important = release.important});
}

void checkPublishable(const Release& release) {
    const std::pair<const char*, const std::string*> fields[] = {{"version", &release.version},
                                                                 {"url", &release.url},
                                                                 {"important", &release.important},
                                                                 {"date", &release.date}};
    for (const auto& [name, value] : fields) {
        // Empty values pass, even an empty version, which checkAnswer then answers as nothing
        // published.
        checkText(name, *value, 10000);
        if (value->find_first_of("\r\n") != std::string::npos) {
            throw BadRequest(std::string("the ") + name + " must be one line");
        }
    }
}

} // namespace tabulon::service
