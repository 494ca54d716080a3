#pragma once
// Window tests leave nothing behind for the next one.
#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace tarvello::testing {

// Deletes every top-level window and lets deferred deletions run. Deleting a
// window takes its own pop-ups with it, so all are held by guarded pointers
// first.
inline void deleteTopLevelWindows() {
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) windows.emplace_back(w);
    for (const QPointer<QWidget>& w : windows)
        if (w && !w->parent()) delete w.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace tarvello::testing
