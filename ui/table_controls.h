#pragma once
// The painted controls of the game table: picture boxes for cards, suit
// marks and portraits, text plates, and the characters' speech balloons.
// Each one shows what it is given and nothing more; the game window feeds
// them from the table's display state.
#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

class QPainter;

namespace tarvello::ui {

class Pict;

class PictureBox : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Card, Suit, Portrait };

    PictureBox(Kind kind, Pict& pict, QWidget* parent);

    // A card code 0..53, a suit 0..3 / 5, or a portrait index; kPicBlank
    // shows nothing.
    void setPicture(int picture);
    int picture() const { return picture_; }
    // A frame that marks the seat to act (portraits).
    void setHighlighted(bool on);
    // Hand pictures answer clicks and light up under the pointer.
    void setClickable(bool on);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    void paintCard(QPainter& p);
    void paintPortrait(QPainter& p);

    Kind kind_;
    Pict& pict_;
    int picture_;
    bool highlighted_ = false;
    bool clickable_ = false;
    bool hover_ = false;
    bool pressed_ = false;
};

// A line of text on the table: optionally on a rounded plate, optionally
// outlined so it stays readable over cards.
class TextPlate : public QWidget {
    Q_OBJECT
public:
    explicit TextPlate(QWidget* parent);

    void setText(const QString& text);
    QString text() const { return text_; }
    void setColour(const QColor& c);
    void setPlate(const QColor& fill, const QColor& border = QColor());
    void setOutline(const QColor& c, double widthPx);
    void setTextFont(const QFont& f);
    void setAlignment(Qt::Alignment a);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString text_;
    QColor colour_ = Qt::black;
    QColor plate_;
    QColor border_;
    QColor outline_;
    double outlineWidth_ = 0;
    QFont font_;
    Qt::Alignment align_ = Qt::AlignCenter;
};

// Japanese has no spaces, and the general line-breaking rules allow a break
// between almost any two kana or kanji ("宣言しま／す"). A balloon line may
// end only where a phrase does: after punctuation or a space, where
// hiragana give way to kanji, katakana or digits, where kanji or digits give
// way to katakana, and after a number's counter ("12枚／宣言"). The text
// comes back with a word joiner (U+2060) wherever a break is not allowed.
QString withPhraseBreaks(const QString& text);

// A speech balloon: cyan, with its tail pointing down at the portrait,
// sized to its text. The widget spans the whole space a balloon may take;
// the balloon itself grows upwards from the tail and picks a smaller type
// only when the text would not fit otherwise, so nothing is ever cut off.
class Balloon : public QWidget {
    Q_OBJECT
public:
    explicit Balloon(QWidget* parent);

    void setText(const QString& text);
    QString text() const { return text_; }
    // The rectangle of the balloon's body within the widget (empty when
    // silent); also the font it chose.
    QRect bodyRect() const;
    QFont chosenFont() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void layoutText();

    QString text_;
    QString wrapped_;  // text_ with its phrases held together
    QRect body_;
    QRect textRect_;
    QFont font_;
    int flags_ = 0;
};

// The green felt of a card table and the dark bar across its top with its
// gold edge, painted under a table window's controls.
void paintFeltAndBar(QPainter& p, const QRectF& felt, const QRect& bar);

}  // namespace tarvello::ui
