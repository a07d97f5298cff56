/*
 * Renders stored feedback rows for three readers: a person at a terminal, CSV tools and JSON
 * tools. The writers append to the caller's stream and keep no state, so rows can be passed in
 * pages; for JSON the caller brackets the pages with the opening and closing calls and says which
 * page comes first. Text goes through the escaper of its format on the way out, while ids and
 * times are written directly.
 */
#include "admin.h"

#include "text/csv_field.h"
#include "text/utf8_check.h"

#include <cstdio>
#include <ctime>
#include <optional>

namespace tabulon::service {

namespace {

std::string hexEscape(const char* prefix, unsigned code, int digits) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%s%0*X", prefix, digits, code);
    return buffer;
}

// Line breaks become a new line indented like the first; other control characters (C0, DEL
// and C1) become visible escapes.
std::string forTerminal(const std::string& text, const std::string& indent) {
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\r' || byte == '\n') {
            // CRLF counts as one break: without the skip, "a\r\nb" would show an empty line
            // between a and b.
            if (byte == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            shown += "\n" + indent;
        } else if (byte == '\t') {
            shown += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            shown += hexEscape("\\x", byte, 2);
        } else if (byte == 0xC2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            shown += hexEscape("\\u", static_cast<unsigned char>(text[++i]), 4);
        } else {
            shown += text[i];
        }
    }
    return shown;
}

// Expects valid UTF-8, which jsonString ensures by cutting the text at bad bytes. Apart from the
// two line separators, bytes from 0x80 up are copied as they are.
void appendJson(std::string& json, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '"' || byte == '\\') {
            json += '\\';
            json += text[i];
        } else if (byte == '\n') {
            json += "\\n";
        } else if (byte == '\r') {
            json += "\\r";
        } else if (byte == '\t') {
            json += "\\t";
        } else if (byte < 0x20) {
            json += hexEscape("\\u", byte, 4);
        } else if (byte == 0xE2 && i + 2 < text.size() && text[i + 1] == '\x80' &&
                   (text[i + 2] == '\xA8' || text[i + 2] == '\xA9')) {
            // U+2028 and U+2029 end a line in JavaScript, though not in JSON.
            json += text[i + 2] == '\xA8' ? "\\u2028" : "\\u2029";
            // With the loop's own ++i this steps over all three bytes of the separator.
            i += 2;
        } else {
            json += text[i];
        }
    }
}

// JSON is UTF-8: a byte that breaks it (a row stored before the service checked) becomes U+FFFD.
std::string jsonString(std::string_view text) {
    std::string json = "\"";
    for (std::optional<std::size_t> bad = firstInvalidUtf8(text); bad;
         bad = firstInvalidUtf8(text)) {
        appendJson(json, text.substr(0, *bad));
        json += "\\uFFFD";
        text.remove_prefix(*bad + 1);
    }
    appendJson(json, text);
    return json + "\"";
}

} // namespace

std::string utcTimeText(std::int64_t seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&time, &parts);
    char buffer[32];
    // The date has to stay in front at its fixed width: today() in admin_main.cpp cuts off the
    // first ten characters.
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return buffer;
}

void writeListing(std::ostream& out, std::span<const FeedbackRow> rows) {
    const std::string indent = "    ";
    for (const FeedbackRow& row : rows) {
        const FeedbackPost& post = row.post;
        out << '#' << row.id << "  " << utcTimeText(post.receivedAt) << "  "
            << forTerminal(post.machine, indent) << "  " << forTerminal(post.appName, indent) << ' '
            << forTerminal(post.version, indent);
        if (!post.email.empty()) {
            out << "  <" << forTerminal(post.email, indent) << '>';
        }
        out << '\n' << indent << forTerminal(post.feedback, indent) << "\n\n";
    }
}

void writeCsvHeader(std::ostream& out) {
    // The order of these columns must match the order in which writeCsvRows writes the fields.
    out << "id,received_at,machine,app_name,version,email,message\r\n";
}

void writeCsvRows(std::ostream& out, std::span<const FeedbackRow> rows) {
    for (const FeedbackRow& row : rows) {
        const FeedbackPost& post = row.post;
        out << row.id << ',' << utcTimeText(post.receivedAt) << ',' << csvField(post.machine) << ','
            << csvField(post.appName) << ',' << csvField(post.version) << ','
            << csvField(post.email) << ',' << csvField(post.feedback) << "\r\n";
    }
}

void writeJsonOpening(std::ostream& out) {
    out << '[';
}

void writeJsonRows(std::ostream& out, std::span<const FeedbackRow> rows, bool first) {
    for (const FeedbackRow& row : rows) {
        const FeedbackPost& post = row.post;
        // The separator goes before a row, so no comma is left after the last one. A later page
        // must come with `first` false, or its first row would lack the comma; an empty page
        // writes nothing.
        out << (first ? "\n" : ",\n") << "{\"id\": " << row.id << ", \"received_at\": \""
            << utcTimeText(post.receivedAt) << "\", \"machine\": " << jsonString(post.machine)
            << ", \"app_name\": " << jsonString(post.appName)
            << ", \"version\": " << jsonString(post.version)
            << ", \"email\": " << jsonString(post.email)
            << ", \"message\": " << jsonString(post.feedback) << '}';
        first = false;
    }
}

void writeJsonClosing(std::ostream& out) {
    // With no rows between opening and closing, the output is an empty array and still valid JSON.
    out << "\n]\n";
}

} // namespace tabulon::service
