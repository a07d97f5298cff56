#include "qt_background_tasks.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace tabulon {

QtBackgroundTasks::QtBackgroundTasks()
    : ThreadTasks([](std::function<void()> done) {
          // A job left running by its window may end after the application.
          if (QCoreApplication* app = QCoreApplication::instance()) {
              QMetaObject::invokeMethod(app, std::move(done), Qt::QueuedConnection);
          }
      }) {}

} // namespace tabulon
