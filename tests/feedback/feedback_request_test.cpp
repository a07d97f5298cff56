/*
 * Checks the steps of a feedback post one by one, mostly from tables of inputs and expected
 * results. They form a chain: presses give a mark, mark and memo become a message, the message and
 * the sender become request lines, postFeedback sends these over HTTPS and perhaps HTTP, and
 * isFeedbackDelivered judges the answer. postFeedback returns an empty string when no attempt gets
 * an accepted answer, and an empty string counts as not delivered, so a failure needs no other
 * signal.
 */
#include "feedback/feedback_choice.h"
#include "feedback/feedback_request.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

using test::ScriptedFormPoster;

TEST(FeedbackChoiceTest, OnlyTheLeftButtonTogglesAndAtMostOneMarkIsSet) {
    struct Case {
        const char* what;
        std::vector<std::pair<FeedbackMark, PointerButton>> presses;
        FeedbackMark expected;
    };
    constexpr auto like = FeedbackMark::Like;
    constexpr auto dislike = FeedbackMark::Dislike;
    constexpr auto left = PointerButton::Left;
    const Case cases[] = {
        {"nothing pressed", {}, FeedbackMark::None},
        {"like", {{like, left}}, like},
        {"like twice leaves none", {{like, left}, {like, left}}, FeedbackMark::None},
        {"like then dislike leaves dislike", {{like, left}, {dislike, left}}, dislike},
        {"dislike then like leaves like", {{dislike, left}, {like, left}}, like},
        {"right click changes nothing", {{like, PointerButton::Right}}, FeedbackMark::None},
        {"middle click changes nothing", {{dislike, PointerButton::Middle}}, FeedbackMark::None},
        {"right click leaves the mark",
         {{like, left}, {like, PointerButton::Right}, {dislike, PointerButton::Right}},
         like},
        {"middle click leaves the mark",
         {{dislike, left}, {dislike, PointerButton::Middle}, {like, PointerButton::Other}},
         dislike},
    };
    for (const Case& c : cases) {
        // A new choice for each row, so that a mark left by one row can't toggle in the next.
        FeedbackChoice choice;
        for (const auto& [panel, button] : c.presses) {
            choice.press(panel, button);
        }
        EXPECT_EQ(choice.mark(), c.expected) << c.what;
        EXPECT_EQ(choice.isChosen(like), c.expected == like) << c.what;
        EXPECT_EQ(choice.isChosen(dislike), c.expected == dislike) << c.what;
        // None is not a choice: isChosen gives false for it even when no mark is set.
        EXPECT_FALSE(choice.isChosen(FeedbackMark::None)) << c.what;
    }
}

TEST(FeedbackMessageTest, MarksEndInALoneCarriageReturnAndTheMemoIsTrimmed) {
    struct Case {
        const char* what;
        FeedbackMark mark;
        std::string memo;
        std::string expected;
    };
    const Case cases[] = {
        {"like and a word", FeedbackMark::Like, "Great", "I like it!\rGreat"},
        {"dislike", FeedbackMark::Dislike, "Too slow", "I dislike it!\rToo slow"},
        {"no mark", FeedbackMark::None, "Fine", "Fine"},
        {"spaces, tabs and breaks around", FeedbackMark::None, " \t\n Two\nlines \n\n ",
         "Two\r\nlines"},
        {"inner breaks as CR LF", FeedbackMark::Like, "a\n\nb", "I like it!\ra\r\n\r\nb"},
        {"non-ASCII kept", FeedbackMark::None, "\xC2\xA0Schön", "\xC2\xA0Schön"},
        {"only blanks", FeedbackMark::Like, " \n \n", "I like it!\r"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(assembleFeedbackMessage(c.mark, c.memo), c.expected) << c.what;
    }
}

TEST(FeedbackRequestTest, LinesInOrderWithTheAddressOnlyWhenGiven) {
    const FeedbackSender sender{"BRELLAX - Tabulon", "3.3"};
    const std::vector<std::string> base = {"cmd=feedback", "appname=BRELLAX - Tabulon",
                                           "version=3.3", "feedback=I like it!\rGreat"};
    EXPECT_EQ(feedbackRequestLines(sender, "I like it!\rGreat", ""), base);
    // An address of blanks counts as none, so the email line is left out rather than sent empty.
    EXPECT_EQ(feedbackRequestLines(sender, "I like it!\rGreat", "   \t"), base);
    std::vector<std::string> withAddress = base;
    withAddress.push_back("email=me@example.com");
    EXPECT_EQ(feedbackRequestLines(sender, "I like it!\rGreat", "  me@example.com "), withAddress);
}

TEST(FeedbackAnswerTest, DeliveredOnlyWhenTheAnswerIsExactlyOk) {
    // Blanks and line breaks around the answer are ignored; what is left must be OK in capitals,
    // so "OK\r\n" passes and "OK\nThanks" fails.
    for (const char* answer : {"OK", "OK\r\n", "OK\n", "  OK  ", "\r\nOK\r\n\r\n", "\tOK\r"}) {
        EXPECT_TRUE(isFeedbackDelivered(answer)) << '"' << answer << '"';
    }
    for (const char* answer : {"", "ok", "Ok", "OK.", "OK\nThanks", "OK\r\nsecond line", "O K",
                               "NOT OK", "<html>OK</html>"}) {
        EXPECT_FALSE(isFeedbackDelivered(answer)) << '"' << answer << '"';
    }
}

TEST(PostFeedbackTest, SecureFirstAndPlainOnlyWhenNobodyAnswered) {
    const std::vector<std::string> lines = {"cmd=feedback", "feedback=x"};
    const std::string endpoint = "host.example/php/feedback.php";
    {
        // An answer of any kind ends it, even an error page.
        ScriptedFormPoster poster({ScriptedFormPoster::answer("<h1>500</h1>")});
        EXPECT_EQ(postFeedback(poster, endpoint, lines), "<h1>500</h1>");
        ASSERT_EQ(poster.posts.size(), 1u);
        EXPECT_EQ(poster.posts[0].address, "https://host.example/php/feedback.php");
        EXPECT_EQ(poster.posts[0].lines, lines);
        EXPECT_EQ(poster.posts[0].timeoutMs, 3000);
    }
    {
        ScriptedFormPoster poster(
            {ScriptedFormPoster::failure("no TLS"), ScriptedFormPoster::answer("OK")});
        EXPECT_EQ(postFeedback(poster, endpoint, lines), "OK");
        ASSERT_EQ(poster.posts.size(), 2u);
        EXPECT_EQ(poster.posts[1].address, "http://host.example/php/feedback.php");
        EXPECT_EQ(poster.posts[1].lines, lines);
        // The second attempt gets a full 3000 ms of its own, so a send that needs both is allowed
        // 6000 ms in all.
        EXPECT_EQ(poster.posts[1].timeoutMs, 3000);
    }
    {
        ScriptedFormPoster poster(
            {ScriptedFormPoster::failure("time-out"), ScriptedFormPoster::failure("refused")});
        EXPECT_EQ(postFeedback(poster, endpoint, lines), "");
        EXPECT_EQ(poster.posts.size(), 2u);
    }
    {
        // Someone answered in the maker's name: nothing more goes out.
        ScriptedFormPoster poster(
            {ScriptedFormPoster::untrusted("certificate"), ScriptedFormPoster::answer("OK")});
        // The script's OK stays unused: a plain attempt here would return "OK" and make a second
        // post.
        EXPECT_EQ(postFeedback(poster, endpoint, lines), "");
        EXPECT_EQ(poster.posts.size(), 1u);
    }
}

} // namespace
} // namespace tabulon
