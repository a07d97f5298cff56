/*
 * Checks that LazyFormPoster loads its network module at the first post and not when constructed,
 * that an exception type thrown inside the module can be caught by that type out here, and that a
 * missing module fails each post but warns once. Two tests post to a FormServer on this machine.
 * The last swaps Qt's message handler for one that collects warnings in a global, since the
 * handler is a plain function and can't carry state.
 */
#include "net/lazy_form_poster.h"
#include "test_servers.h"
#include "tests/support/temp_folder.h"

#include <QString>
#include <QtGlobal>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

namespace tabulon {
namespace {

std::vector<std::string> g_warnings;

void recordWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg) {
        g_warnings.push_back(message.toStdString());
    }
}

TEST(LazyFormPoster, LoadsTheNetworkModuleOnTheFirstPostFromAnyThread) {
    test::FormServer server;
    server.answer(200, "OK");
    LazyFormPoster poster(TABULON_RUNTIME_DIR);
    EXPECT_FALSE(poster.isLoaded());
    // Two first posts at once, as the check's worker and the Feedback dialog might make them.
    std::string answers[2];
    // Each thread writes its own element of `answers`, and the join comes before either is read,
    // so neither needs a lock.
    std::thread first([&] { answers[0] = poster.post(server.address("http"), {"a=1"}, 5000); });
    answers[1] = poster.post(server.address("http"), {"a=2"}, 5000);
    first.join();
    EXPECT_TRUE(poster.isLoaded());
    EXPECT_EQ(answers[0], "OK");
    EXPECT_EQ(answers[1], "OK");
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST(LazyFormPoster, ARefusedCertificateInsideTheModuleIsCaughtAsAnUntrustedServer) {
    // The module trusts only the system's authorities, and none of them signed this one.
    const test::TempFolder folder;
    test::FormServer server(test::makeTestCertificate(folder.path()));
    LazyFormPoster poster(TABULON_RUNTIME_DIR);
    EXPECT_THROW(poster.post(server.address("https"), {"a=1"}, 5000), UntrustedServerError);
    ASSERT_TRUE(poster.isLoaded());
    // The handshake failed before any form data was sent, so the server recorded nothing.
    EXPECT_TRUE(server.requests().empty());
}

TEST(LazyFormPoster, WithoutTheModuleEveryPostFailsAndOneWarningSaysWhy) {
    g_warnings.clear();
    // The handler belongs to the whole process, so the previous one is put back before the
    // assertion below that could end the test early.
    const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
    LazyFormPoster poster("/no/such/folder");
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            poster.post("http://127.0.0.1:1/", {"a=1"}, 1000);
            ADD_FAILURE() << "the post did not fail";
        } catch (const std::runtime_error& failure) {
            EXPECT_THAT(failure.what(), ::testing::HasSubstr("network module"));
            EXPECT_THAT(failure.what(), ::testing::HasSubstr("/no/such/folder"));
        }
    }
    qInstallMessageHandler(previous);
    EXPECT_FALSE(poster.isLoaded());
    ASSERT_EQ(g_warnings.size(), 1u);
    EXPECT_THAT(g_warnings.front(), ::testing::HasSubstr("/no/such/folder"));
}

} // namespace
} // namespace tabulon
