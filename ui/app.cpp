/*
 * Builds and tracks the program's windows. A factory registered for an id makes that window when
 * it is opened, and an id without one gets a placeholder whose button leads back to the menu. Each
 * opened window deletes itself when closed and is held through a guarded pointer, so find returns
 * null once it is gone. The picture store is made from the game state on first use.
 */
#include "ui/app.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "ui/pict.h"
#include "ui/twips.h"
#include "ui/widgets.h"

namespace tarvello::ui {

App::App(GameState& state, SoundSink& sound) : state_(state), sound_(sound) {}

App::~App() = default;

Pict& App::pict() {
    if (!pict_) pict_ = std::make_unique<Pict>(state_);
    return *pict_;
}

// Registering the same id again replaces its factory.
void App::registerWindow(WindowId id, Factory factory) { factories_[id] = std::move(factory); }

QWidget* App::open(WindowId id) {
    auto it = factories_.find(id);
    // A factory may return null; then nothing is shown or recorded.
    QWidget* w = it != factories_.end() ? it->second(*this) : placeholder(id);
    if (!w) return nullptr;
    w->setAttribute(Qt::WA_DeleteOnClose);
    // Opening an id again points open_ at the new window; an earlier window of that kind stays up,
    // but find no longer returns it.
    open_[id] = w;
    w->show();
    keepOnScreen(w);
    return w;
}

void App::quit() {
    // Set before the windows close, so anything that checks quitting() while closeAllWindows runs
    // sees it true.
    quitting_ = true;
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

QWidget* App::find(WindowId id) const {
    auto it = open_.find(id);
    return it != open_.end() ? it->second.data() : nullptr;
}

QString App::caption(WindowId id) {
    switch (id) {
    case WindowId::Menu: return QStringLiteral("Tarvello２ Menu");
    case WindowId::Game: return QStringLiteral("Tarvello");
    case WindowId::RecordWindow: return QStringLiteral("ナポレオン譜");
    case WindowId::RecordChooser: return QStringLiteral("ナポレオン譜のロード");
    case WindowId::Replay: return QStringLiteral("リプレイ");
    case WindowId::RecordInput: return QStringLiteral("ナポレオン譜入力");
    case WindowId::RecordToText: return QStringLiteral(".npf→テキスト");
    case WindowId::TextToRecord: return QStringLiteral("テキスト→.npf");
    case WindowId::Config: return QStringLiteral("コンフィグ設定");
    case WindowId::Rule: return QStringLiteral("ルール確認");
    case WindowId::SeriesResults: return QStringLiteral("成績発表");
    case WindowId::OverallResults: return QStringLiteral("総合成績");
    case WindowId::Network: return QStringLiteral("ネットワーク対戦");
    }
    // Reached only for a value outside the listed ids, giving an empty caption.
    return {};
}

QWidget* App::placeholder(WindowId id) {
    // An activity still to come: an empty window with its caption that
    // leads back to the menu.
    auto* w = new ActivityWindow(*this);
    fixWindow(w, 4800, 2400, caption(id));
    w->setObjectName(QStringLiteral("placeholder"));
    auto* label = new QLabel(QStringLiteral("準備中です。"), w);
    label->setAlignment(Qt::AlignCenter);
    place(label, 240, 600, 4320, 480);
    auto* back = new QPushButton(QStringLiteral("メニューに戻る"), w);
    back->setObjectName(QStringLiteral("back"));
    place(back, 1560, 1560, 1680, 420);
    connect(back, &QPushButton::clicked, w, [this, w] {
        // The menu opens before this window closes, so a window stays on screen throughout.
        showMenu();
        w->close();
    });
    return w;
}

}  // namespace tarvello::ui
