#pragma once
// fRule: the rules in force, as the game window read them when the current
// game began. Opened from the game window's menu; shows, never edits.
#include <QWidget>

namespace tarvello {

namespace ui {
class App;
}

class RuleWindow : public QWidget {
public:
    explicit RuleWindow(ui::App& app);
};

QWidget* makeRuleWindow(ui::App& app);

}  // namespace tarvello
