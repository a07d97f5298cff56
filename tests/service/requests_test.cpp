/*
 * Checks how form posts become feedback and check requests, and how the answer to a check is
 * written. Bodies go in as raw percent-encoded text, and the tests compare the decoded bytes or
 * expect a BadRequest. The answer tests make a round trip instead: checkAnswer writes a Release
 * and ReadCheckAnswer, the reading side, takes it apart again, so a change of format on one side
 * alone fails here. The tests share no state.
 */
#include "protocol/check_answer.h"
#include "service/requests.h"

#include <gtest/gtest.h>

namespace tabulon::service {
namespace {

TEST(ServiceForm, DecodesFieldsInOrder) {
    // Decoding has to follow the split: %26 and %3D become & and = inside a value without starting
    // a new field. A + turns into a space while %2B stays a plus, the empty piece between && gives
    // no field, email without = gets an empty value, and x=1=2 is split at its first = only.
    const auto fields = parseForm("cmd=feedback&feedback=a%26b%3Dc+d%2B%C3%A7&&email&x=1=2", 16);
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields[0].name, "cmd");
    EXPECT_EQ(fields[1].value, "a&b=c d+\xC3\xA7");
    EXPECT_EQ(fields[2].name, "email");
    EXPECT_EQ(fields[2].value, "");
    EXPECT_EQ(fields[3].value, "1=2");
}

TEST(ServiceForm, RefusesMalformedEscapesAndTooManyFields) {
    // An escape needs two hex digits, in a name as well as in a value. In a=%%41 the second
    // percent sign is no hex digit, so the text is refused and not read as a percent sign followed
    // by an escaped A.
    for (const char* body : {"a=%", "a=%4", "a=%G1", "a=%%41", "%zz=1"}) {
        EXPECT_THROW(parseForm(body, 16), BadRequest) << body;
    }
    // The limit itself is still allowed: three fields pass with a limit of 3 and the fourth
    // throws.
    EXPECT_NO_THROW(parseForm("a=1&b=2&c=3", 3));
    EXPECT_THROW(parseForm("a=1&b=2&c=3&d=4", 3), BadRequest);
}

struct RefusedPost {
    const char* what;
    std::string body;
};

class RefusedFeedback : public ::testing::TestWithParam<RefusedPost> {};

TEST_P(RefusedFeedback, IsABadRequest) {
    EXPECT_THROW(readFeedbackPost(GetParam().body, InputLimits{}), BadRequest);
}

// Among the encodings, %C3%28 is a lead byte without its continuation byte, %C0%AF spells a slash
// in two bytes, and %ED%A0%80 would be U+D800. The blank message decodes to spaces and a line
// break, so being blank is judged after decoding.
INSTANTIATE_TEST_SUITE_P(
    Posts, RefusedFeedback,
    ::testing::Values(
        RefusedPost{"no command", "feedback=hi"},
        RefusedPost{"another command", "cmd=check&feedback=hi"},
        RefusedPost{"no message", "cmd=feedback&appname=x"},
        RefusedPost{"a blank message", "cmd=feedback&feedback=+%0D%0A+"},
        RefusedPost{"invalid UTF-8", "cmd=feedback&feedback=%C3%28"},
        RefusedPost{"an overlong form", "cmd=feedback&feedback=%C0%AF"},
        RefusedPost{"a surrogate", "cmd=feedback&feedback=%ED%A0%80"},
        RefusedPost{"a NUL", "cmd=feedback&feedback=a%00b"},
        RefusedPost{"a field twice", "cmd=feedback&feedback=a&feedback=b"},
        RefusedPost{"a long message", "cmd=feedback&feedback=" + std::string(20101, 'a')},
        RefusedPost{"a long address", "cmd=feedback&feedback=a&email=" + std::string(101, 'a')},
        RefusedPost{"a long app name", "cmd=feedback&feedback=a&appname=" + std::string(201, 'a')},
        RefusedPost{"bad UTF-8 in a field not stored", "cmd=check&os=%FF"}),
    [](const ::testing::TestParamInfo<RefusedPost>& post) {
        // A gtest parameter name may hold only letters, digits and underscores, so "a field twice"
        // becomes a_field_twice. Two descriptions must not end up with the same name.
        std::string name;
        for (const char c : std::string(post.param.what)) {
            // The cast matters because isalnum is undefined for a negative char.
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST(ServiceFeedback, TakesWhatTheProgramSends) {
    // The longest message the memo allows: 10000 characters, each a line break sent as two,
    // after a mark; and characters beyond the ASCII range count once each.
    const std::string breaks = [] {
        std::string text;
        for (int i = 0; i < 10000; ++i) {
            text += "%0D%0A";
        }
        return text;
    }();
    const FeedbackPost longest = readFeedbackPost(
        "cmd=feedback&appname=BRELLAX+-+Tabulon&version=3.3&feedback=I+dislike+it%21%0D" + breaks +
            "x&email=a%2Bb%40example.org",
        InputLimits{});
    EXPECT_EQ(longest.appName, "BRELLAX - Tabulon");
    EXPECT_EQ(longest.version, "3.3");
    // The mark's text is 13 characters and its %0D one more, which makes 14; the 10000 breaks give
    // two bytes each, and the closing x is the last one.
    EXPECT_EQ(longest.feedback.size(), 14u + 20000u + 1u);
    EXPECT_EQ(longest.email, "a+b@example.org");

    std::string wide;
    for (int i = 0; i < 10000; ++i) {
        // Each round adds one character of four bytes. The 40000 bytes are accepted although 20101
        // plain letters are refused above, so the limit must count characters, not bytes.
        wide += "%F0%9F%98%80";
    }
    EXPECT_EQ(readFeedbackPost("cmd=feedback&feedback=" + wide, InputLimits{}).feedback.size(),
              40000u);
}

TEST(ServiceCheck, ReadsVersionAndMachineAndToleratesMissingLines) {
    const CheckRequest full = readCheckRequest(
        "cmd=check&appname=BRELLAX+-+Tabulon&version=3.3&os=Debian+GNU%2FLinux+12&local=en-US&"
        "guid=0a1b&howmany=4",
        InputLimits{});
    EXPECT_EQ(full.version, "3.3");
    EXPECT_EQ(full.machine, "0a1b");

    // An empty guid and absent local and howmany fields are no error; the machine is then just
    // empty.
    const CheckRequest bare =
        readCheckRequest("cmd=check&appname=x&version=3.2&os=y&guid=", InputLimits{});
    EXPECT_EQ(bare.version, "3.2");
    EXPECT_EQ(bare.machine, "");
    // The command is checked too: a valid version doesn't save a post with another cmd.
    EXPECT_THROW(readCheckRequest("cmd=feedback&version=3.3", InputLimits{}), BadRequest);
}

// The answer as the program's own reader sees it.
TEST(ServiceCheckAnswer, ReadsBackThroughTheProgramsParser) {
    // The address holds &, = and angle brackets, which must come back unchanged although the
    // answer uses tags in angle brackets itself.
    const Release release{"3.4", "https://www.brellax.example/download/?a=1&b=<2>",
                          "Please update: the old version loses scores.", "2026-12-16"};
    const CheckAnswer answer = ReadCheckAnswer(checkAnswer(release));
    EXPECT_FALSE(answer.beginsWithError);
    EXPECT_EQ(answer.result, "1");
    EXPECT_EQ(answer.version, release.version);
    EXPECT_EQ(answer.url, release.url);
    EXPECT_EQ(answer.important, release.important);

    const CheckAnswer quiet = ReadCheckAnswer(checkAnswer(Release{"3.4", "", "", ""}));
    EXPECT_EQ(quiet.result, "1");
    EXPECT_EQ(quiet.url, "");
    EXPECT_EQ(quiet.important, "");
}

TEST(ServiceCheckAnswer, IsAnErrorWithoutAPublishedVersion) {
    // A default Release has an empty version, which is how a store without a published release
    // reports itself.
    const CheckAnswer answer = ReadCheckAnswer(checkAnswer(Release{}));
    EXPECT_TRUE(answer.beginsWithError);
    EXPECT_EQ(answer.version, "");
}

TEST(ServiceCheckAnswer, PublishesOnlyOneLineOfValidTextPerField) {
    EXPECT_NO_THROW(checkPublishable(Release{"3.4", "https://x/", "Ça va \"bien\"", "2026-12-16"}));
    // A line break inside a field would let its text start a line of its own, here one that looks
    // like a second result, so it is refused before publishing.
    EXPECT_THROW(checkPublishable(Release{"3.4\r\n<result>0", "", "", ""}), BadRequest);
    EXPECT_THROW(checkPublishable(Release{"3.4", "", "two\nlines", ""}), BadRequest);
    EXPECT_THROW(checkPublishable(Release{"3.4", "\xFF", "", ""}), BadRequest);
}

} // namespace
} // namespace tabulon::service
