#pragma once
// The dialogs of a network game: the bid dialog fSuit (and its suit-only
// form for a led Joker) and the adjutant dialog fFukukan. Each shows the
// game's model and hands the choice back; nothing here decides a rule.
#include <QWidget>
#include <array>
#include <functional>

#include "net/net_bidding.h"

class QLabel;
class QPushButton;

namespace tarvello::ui {
class Pict;
}

namespace tarvello::net {

class SuitDialog : public QWidget {
public:
    // chosen(v): the bid value (0 "パス"), or in the suit form the suit.
    SuitDialog(ui::Pict& pict, const BidDialog& model, std::function<void(int)> chosen, QWidget* parent);

private:
    void showCount(int suit);
    BidDialog model_;
    std::function<void(int)> chosen_;
    std::array<QLabel*, 5> tMaisu_{};
};

class AdjutantDialog : public QWidget {
public:
    // trump 0..3, or 5 for no trump (no bowers then).
    AdjutantDialog(ui::Pict& pict, int trump, std::function<void(int)> chosen, QWidget* parent);
};

}  // namespace tarvello::net
