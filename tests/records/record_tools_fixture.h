#pragma once
// What the record tool window tests share: a working folder of their own,
// an App with the record windows registered (the menu stays a placeholder,
// so opening it clears nothing), message boxes that are recorded and
// answered from a script, a sound that is counted, and small helpers to
// click controls and write records.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/game_state.h"
#include "ui/game_window.h"
#include "core/sound.h"
#include "core/text_file.h"
#include "records/chooser_window.h"
#include "records/npf_file.h"
#include "records/npf_txt_window.h"
#include "records/record_input_window.h"
#include "records/record_window.h"
#include "records/replay_window.h"
#include "records/txt_nph_window.h"
#include "ui/app.h"
#include "ui/message_box.h"
#include "tests/support/card_notation.h"
#include "tests/ui/recorded_boxes.h"
#include "tests/ui/window_cleanup.h"

namespace tarvello::testing {

// What the Napoleon (C) of dealtRecord plays, trick by trick.
inline constexpr const char* kDealtNapoleonPlays = "D9 DJ DQ DK H2 H3 H4 H5 SK SA";

// A record that can be dealt again: seat s was dealt the card codes
// 10s..10s+9 (A: C2..CJ, B: CQ..D8, C: D9..H5, D: H6..S2, E: S3..SQ) and the
// kitty was the spade K, spade A and the Joker. The Napoleon (C) took it and
// laid away the diamond 10, the Joker and the diamond A, so a kitty card went
// straight back. Spade trump, 13 bid; the adjutant card is the spade 3, which
// E plays in the first trick.
inline NpfRecord dealtRecord() {
    NpfRecord r;
    const std::vector<Card> napoleonPlays = cards(kDealtNapoleonPlays);
    for (int t = 0; t < 10; ++t) {
        for (int seat = 0; seat < 5; ++seat)
            r.tricks[t][seat] = seat == 2 ? napoleonPlays[t] : static_cast<int16_t>(10 * seat + t);
        r.winners[t] = static_cast<int16_t>((t * 3 + 1) % 5);
    }
    const std::vector<Card> kitty = cards("SK SA Jo"), discards = cards("D10 Jo DA");
    std::copy(kitty.begin(), kitty.end(), r.kitty);
    std::copy(discards.begin(), discards.end(), r.discards);
    r.trump = kSpade;
    r.bid = 13;
    r.napoleon = 2;
    r.adjutantCard = card("S3");
    return r;
}

class CountedSound : public SoundSink {
public:
    void Sound(int code, int count) override { calls.emplace_back(code, count); }
    int total(int code) const {
        int n = 0;
        for (const auto& [c, count] : calls)
            if (c == code) n += count;
        return n;
    }
    std::vector<std::pair<int, int>> calls;
};

class RecordToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        previousFolder = QDir::currentPath();
        QDir::setCurrent(dir.path());
        ui::setMessageBoxes(&boxes);
        app = std::make_unique<ui::App>(state, sound);
        app->registerWindow(ui::WindowId::Game, makeGameWindow);
        app->registerWindow(ui::WindowId::RecordWindow, makeRecordWindow);
        app->registerWindow(ui::WindowId::RecordChooser, makeRecordChooserWindow);
        app->registerWindow(ui::WindowId::Replay, makeReplayWindow);
        app->registerWindow(ui::WindowId::RecordInput, makeRecordInputWindow);
        app->registerWindow(ui::WindowId::RecordToText, makeRecordToTextWindow);
        app->registerWindow(ui::WindowId::TextToRecord, makeTextToRecordWindow);
    }

    void TearDown() override {
        tarvello::testing::deleteTopLevelWindows();
        app.reset();
        ui::setMessageBoxes(nullptr);
        QDir::setCurrent(previousFolder);
    }

    // Lets windows closed with WA_DeleteOnClose go away.
    static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The window of that kind that is open and showing.
    QWidget* shown(ui::WindowId id) const {
        QWidget* w = app->find(id);
        return w && w->isVisible() ? w : nullptr;
    }

    template <class T>
    static T* child(QWidget* window, const QString& name) {
        T* c = window->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }

    static void click(QWidget* window, const QString& name) {
        if (auto* b = child<QAbstractButton>(window, name)) b->click();
    }

    // A left click on a picture or a label that answers clicks.
    static void press(QWidget* w) {
        ASSERT_NE(w, nullptr);
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        QMouseEvent down(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(w, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QCoreApplication::sendEvent(w, &up);
    }

    static void press(QWidget* window, const QString& name) { press(child<QWidget>(window, name)); }

    QString path(const QString& name) const { return dir.filePath(name); }

    QString writeRecord(const QString& name, const NpfRecord& r) const {
        EXPECT_TRUE(FuSave(r, path(name)));
        return path(name);
    }

    static QByteArray bytesOf(const QString& file) { return readFileBytes(file).value_or(QByteArray()); }

    QTemporaryDir dir;
    QString previousFolder;
    GameState state;
    CountedSound sound;
    RecordedBoxes boxes;
    std::unique_ptr<ui::App> app;
};

}  // namespace tarvello::testing
