#pragma once
// What the settings and menu window tests share: a working folder of their
// own, an App with the windows of this folder registered, message boxes that
// are recorded instead of shown, and helpers to find and click controls.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "core/game_state.h"
#include "core/sound.h"
#include "settings/config_window.h"
#include "settings/menu_window.h"
#include "settings/rule_window.h"
#include "ui/app.h"
#include "ui/message_box.h"
#include "tests/ui/recorded_boxes.h"
#include "tests/ui/window_cleanup.h"

namespace tarvello::testing {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        previousFolder = QDir::currentPath();
        QDir::setCurrent(dir.path());
        ui::setMessageBoxes(&boxes);
        app = std::make_unique<ui::App>(state, sound);
        app->registerWindow(ui::WindowId::Menu, makeMenuWindow);
        app->registerWindow(ui::WindowId::Config, makeConfigWindow);
        app->registerWindow(ui::WindowId::Rule, makeRuleWindow);
    }

    void TearDown() override {
        tarvello::testing::deleteTopLevelWindows();
        app.reset();
        ui::setMessageBoxes(nullptr);
        QDir::setCurrent(previousFolder);
    }

    // Lets windows closed with WA_DeleteOnClose go away.
    static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    template <class T>
    static T* child(QWidget* window, const char* name) {
        T* c = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    static void click(QWidget* window, const char* name) {
        if (auto* b = child<QAbstractButton>(window, name)) b->click();
    }

    QString configPath() const { return dir.filePath(QStringLiteral("config.dat")); }

    QTemporaryDir dir;
    QString previousFolder;
    GameState state;
    SilentSound sound;
    RecordedBoxes boxes;
    std::unique_ptr<ui::App> app;
};

}  // namespace tarvello::testing
