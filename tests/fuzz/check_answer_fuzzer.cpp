// The update service's answer. Input: a tag name, a zero byte, then a line for ExtractTag; the
// whole input is also read as an answer, signed or not, and as base64.
#include "fuzz_check.h"
#include "protocol/answer_signature.h"
#include "protocol/base64.h"
#include "protocol/check_answer.h"
#include "text/text_case.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

bool holdsLineBreak(const std::string& field) {
    return field.find_first_of("\r\n") != std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    const tabulon::CheckAnswer answer = tabulon::ReadCheckAnswer(input);
    FUZZ_REQUIRE(answer.beginsWithError == input.starts_with("ERROR"));
    for (const std::string* field :
         {&answer.result, &answer.version, &answer.url, &answer.important}) {
        FUZZ_REQUIRE(!holdsLineBreak(*field));
    }

    // A signature covers exactly the lines the reader reads, and reads back as it was written.
    if (const auto signedAnswer = tabulon::readSignedAnswer(input, "3.3")) {
        const auto lines = tabulon::splitAnswerLines(input);
        FUZZ_REQUIRE(signedAnswer->signedBytes ==
                     tabulon::answerSignedBytes(lines, "3.3", signedAnswer->expiry));
        FUZZ_REQUIRE(tabulon::signatureLine(signedAnswer->expiry, signedAnswer->signature) ==
                     std::string(lines[tabulon::kAnswerLinesSigned]) + "\r\n");
    }
    if (const auto bytes = tabulon::fromBase64(input)) {
        FUZZ_REQUIRE(tabulon::toBase64(*bytes) == input);
    }

    const std::size_t zero = input.find('\0');
    if (zero != std::string_view::npos) {
        const std::string_view name = input.substr(0, zero);
        const std::string_view line = input.substr(zero + 1);
        const std::string content = tabulon::ExtractTag(line, name);
        if (!content.empty()) {
            const std::string lowered = tabulon::lowerAsciiCase(name);
            FUZZ_REQUIRE("<" + lowered + ">" + content + "</" + lowered + ">" == line);
        }
    }
    return 0;
}
