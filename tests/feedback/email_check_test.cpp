/*
 * Runs IsValidEmail over two tables of addresses, one to accept and one to refuse. Each entry
 * becomes a test of its own, named by its first field, so a new case needs only a new row in the
 * right table.
 */
#include "feedback/email_check.h"

#include <gtest/gtest.h>
#include <ostream>

namespace tabulon {
namespace {

// GoogleTest uses what as part of the test name, so it may hold only letters, digits and
// underscores and must be unique within its table.
struct EmailCase {
    const char* what;
    const char* address;
};

// Makes GoogleTest show the address instead of the bytes of two pointers.
void PrintTo(const EmailCase& c, std::ostream* os) {
    *os << '"' << c.address << '"';
}

// Each table needs its own fixture class, since a TEST_P runs for every value given to its class.
class AcceptedEmail : public ::testing::TestWithParam<EmailCase> {};
class RefusedEmail : public ::testing::TestWithParam<EmailCase> {};

TEST_P(AcceptedEmail, IsValid) {
    EXPECT_TRUE(IsValidEmail(GetParam().address)) << GetParam().address;
}

TEST_P(RefusedEmail, IsNotValid) {
    EXPECT_FALSE(IsValidEmail(GetParam().address)) << GetParam().address;
}

std::string caseName(const ::testing::TestParamInfo<EmailCase>& info) {
    return info.param.what;
}

// After the first dot of the host the check is loose: the doubled dot in host.co-op..uk passes.
INSTANTIATE_TEST_SUITE_P(
    Addresses, AcceptedEmail,
    ::testing::Values(EmailCase{"plain", "learner@example.com"},
                      EmailCase{"one_letter_dot_one_letter", "a@b.c"},
                      EmailCase{"capitals_kept_as_they_are", "Learner.Name@Example.COM"},
                      EmailCase{"signs_before_the_at", "first.last+tag_x-y@mail.example.org"},
                      EmailCase{"hyphen_in_the_host", "me@my-host.example"},
                      EmailCase{"dots_and_hyphens_after_the_first_dot", "me@host.co-op..uk"},
                      EmailCase{"digits_only", "1@2.3"}),
    caseName);

// Blanks at either end are refused, so trimming is up to the caller. The last literal is split
// because the a of "ample" would otherwise be read as another hex digit of \xFF.
INSTANTIATE_TEST_SUITE_P(
    Addresses, RefusedEmail,
    ::testing::Values(EmailCase{"empty", ""}, EmailCase{"no_at_sign", "learner.example.com"},
                      EmailCase{"no_dot_after_the_at", "learner@example"},
                      EmailCase{"empty_part_before_the_dot", "learner@.com"},
                      EmailCase{"nothing_before_the_at", "@example.com"},
                      EmailCase{"trailing_dot", "learner@example.com."},
                      EmailCase{"trailing_hyphen", "learner@example.com-"},
                      EmailCase{"underscore_after_the_at", "learner@my_host.com"},
                      EmailCase{"non_ascii_letter_after_the_at", "learner@exämple.com"},
                      EmailCase{"non_ascii_letter_before_the_at", "lérner@example.com"},
                      EmailCase{"space_before", " learner@example.com"},
                      EmailCase{"space_after", "learner@example.com "},
                      EmailCase{"two_at_signs", "a@b@example.com"},
                      EmailCase{"line_break_inside", "learner@exam\nple.com"},
                      EmailCase{"not_utf8", "learner@ex\xFF"
                                            "ample.com"}),
    caseName);

} // namespace
} // namespace tabulon
