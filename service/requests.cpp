/*
 * Turns the form body of an update check or a feedback post into a typed request, and a release
 * into the text answer. Both readers build a Fields from the body, require the matching cmd first
 * and then pull out values through take, which checks encoding and length on the way. A failed
 * check throws BadRequest, so a request that is returned holds checked text.
 */
#include "requests.h"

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

void checkText(std::string_view name, std::string_view value, std::size_t maxChars) {
    // The encoding comes first because codePoints counts characters only when the text is valid
    // UTF-8.
    if (firstInvalidUtf8(value)) {
        throw BadRequest("the field " + std::string(name) + " is not valid UTF-8");
    }
    if (value.find('\0') != std::string_view::npos) {
        throw BadRequest("the field " + std::string(name) + " holds a NUL character");
    }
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
        // An absent cmd is nullopt, which equals no command and so is refused too.
        if (take("cmd", m_limits.shortChars) != command) {
            throw BadRequest("expected cmd=" + std::string(command));
        }
    }

private:
    std::vector<FormField> m_fields;
    // Held by reference, so the limits must outlive this object.
    const InputLimits& m_limits;
};

// The cast matters where char is signed: the bytes of non-ASCII characters would be negative there
// and pass for blanks. An empty text counts as blank.
bool isBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

} // namespace

CheckRequest readCheckRequest(std::string_view body, const InputLimits& limits) {
    const Fields fields(body, limits);
    fields.expectCommand("check");
    // The fields that are not kept are still checked, so that no bad text passes unnoticed.
    for (const char* name : {"appname", "os", "local", "howmany"}) {
        fields.get(name);
    }
    return CheckRequest{fields.get("version"), fields.get("guid")};
}

FeedbackPost readFeedbackPost(std::string_view body, const InputLimits& limits) {
    const Fields fields(body, limits);
    fields.expectCommand("feedback");
    // receivedAt and machine do not come from the form; they keep their defaults for the caller to
    // fill in.
    FeedbackPost post;
    post.feedback = fields.take("feedback", limits.messageChars).value_or(std::string());
    if (isBlank(post.feedback)) {
        throw BadRequest("the message is empty");
    }
    post.appName = fields.get("appname");
    post.version = fields.get("version");
    post.email = fields.take("email", limits.emailChars).value_or(std::string());
    return post;
}

std::string checkAnswer(const Release& release) {
    if (release.version.empty()) {
        return "ERROR: no version is published\r\n";
    }
    // Lines 3 and 5 are not read by the program; they keep the other fields on their lines.
    return "<version>" + release.version + "</version>\r\n<url>" + release.url +
           "</url>\r\n<date>" + release.date +
           "</date>\r\n<result>1</result>\r\n<size></size>\r\n" + "<important>" +
           release.important + "</important>\r\n";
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
