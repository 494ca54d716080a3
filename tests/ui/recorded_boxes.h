#pragma once
// Message boxes for window tests: nothing is shown, every text is kept in
// order, and each question is answered from a script.
#include <QStringList>
#include <deque>
#include <functional>

#include "ui/message_box.h"

namespace tarvello::testing {

class RecordedBoxes : public ui::MessageBoxes {
public:
    void inform(QWidget*, const QString& text) override {
        texts << text;
        informed << text;
    }
    bool ask(QWidget*, const QString& text) override {
        texts << text;
        asked << text;
        if (whileOpen) whileOpen();
        if (answers.empty()) return answer;
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }

    QStringList texts;                // every text, notices and questions
    QStringList informed;             // the notices alone
    QStringList asked;                // the questions alone
    std::deque<bool> answers;         // the next answers, Yes or No
    bool answer = true;               // once the script has run out
    std::function<void()> whileOpen;  // runs while a question waits
};

}  // namespace tarvello::testing
