/*
 * Opens the real main window over a started session with fake services, and finds the answer
 * buttons by solving the question on screen. The tests call start() themselves, and until then
 * session and form are null.
 */
#pragma once

#include "app/app_form.h"
#include "app_fakes.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace tabulon::test {

// A started main window over temporary folders, with recording services.
class AppWindowFixture : public ::testing::Test, protected AppFakes {
protected:
    AppWindowFixture() : AppFakes(11) {}

    // A failed ASSERT ends start() but not the test that called it.
    void start() {
        PlatformServices platform = services();
        platform.poster = poster;
        session = std::make_unique<AppSession>(std::move(platform));
        session->start();
        form = std::make_unique<TAppForm>(*session);
        form->FormCreate();
        form->show();
        // Focus and keyboard checks need the active window, so start() waits until it is active.
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // The minimum size comes with the first frame.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !form->minimumSize().isNull(); }));
    }

    // The answer button whose caption solves the question on screen ("47 + 8 = ?").
    QPushButton* rightAnswerButton() const {
        // "47 + 8 = ?" splits at the spaces into 47, + and 8, which gives 55. A question must be
        // on screen: a sign other than +, - or x is taken as division.
        const QStringList parts = form->Label1->text().split(QLatin1Char(' '));
        const long long a = parts.value(0).toLongLong();
        const long long b = parts.value(2).toLongLong();
        const QString sign = parts.value(1);
        long long answer = 0;
        if (sign == QStringLiteral("+")) {
            answer = a + b;
        } else if (sign == QStringLiteral("-")) {
            answer = a - b;
        } else if (sign == QStringLiteral("x")) {
            answer = a * b;
        } else {
            answer = a / b;
        }
        for (auto* button : answerButtons()) {
            if (button->text() == QString::number(answer)) {
                return button;
            }
        }
        return nullptr;
    }
    // Gives the first button that is not the right one, so repeated calls on one question return
    // the same button.
    QPushButton* wrongAnswerButton() const {
        QPushButton* right = rightAnswerButton();
        for (auto* button : answerButtons()) {
            if (button != right) {
                return button;
            }
        }
        return nullptr;
    }
    std::array<QPushButton*, 4> answerButtons() const {
        return {form->Button8, form->Button9, form->Button10, form->Button11};
    }

    std::shared_ptr<ScriptedFormPoster> poster = std::make_shared<ScriptedFormPoster>();
    // Declared before the form, so that the form is destroyed first.
    std::unique_ptr<AppSession> session;
    std::unique_ptr<TAppForm> form;
};

} // namespace tabulon::test
