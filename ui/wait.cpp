/*
 * Blocks the caller for the given time while still processing window events, so the interface
 * keeps responding.
 */
#include "ui/wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace tarvello::ui {

void Wait(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() <= ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

}  // namespace tarvello::ui
