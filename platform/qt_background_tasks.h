#pragma once

#include "thread_tasks.h"

namespace tabulon {

// Jobs on threads of their own, each `done` queued to the GUI thread.
class QtBackgroundTasks final : public ThreadTasks {
public:
    QtBackgroundTasks();
};

} // namespace tabulon
