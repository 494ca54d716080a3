/*
 * Paints the table's widgets by hand with QPainter. PictureBox draws a card, a suit tile or a
 * framed portrait from pixmaps that Pict supplies, and turns a left press and release inside it
 * into clicked(). TextPlate draws one line; it shrinks the font, then elides the text, and can add
 * a rounded plate and a stroked outline. Balloon passes its text through withPhraseBreaks. On each
 * text change or resize it searches for the largest font at which the text fits and caches the
 * body, font and flags that paintEvent then uses. paintFeltAndBar paints the ground under all of
 * them.
 */
#include "ui/table_controls.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <climits>

#include "core/table_view.h"
#include "ui/pict.h"
#include "ui/twips.h"

namespace tarvello::ui {

namespace {

const QColor kBalloonFill(160, 244, 255);
const QColor kBalloonEdge(24, 96, 112);
const QColor kGold(255, 214, 64);

// Seven percent of the shorter side, at least 2 px: a 72×100 face gets a radius of about 5.
double cornerOf(const QRectF& r) { return std::max(2.0, std::min(r.width(), r.height()) * 0.07); }

// Shrinks a font until the text fits the width, so a long player name or
// caption is never cut off.
QFont fitted(QFont f, const QString& text, int width) {
    // Steps down one pixel at a time but stops at half the starting size, and never below 6 px. A
    // 20 px font stops at 10 px even if the text is still too wide, and TextPlate then elides what
    // remains.
    if (width <= 0 || text.isEmpty()) return f;
    int size = f.pixelSize();
    const int floor = std::max(6, size / 2);
    while (size > floor && QFontMetrics(f).horizontalAdvance(text) > width) f.setPixelSize(--size);
    return f;
}

// The Unicode hiragana block; the katakana test covers full-width and half-width katakana but
// leaves out U+30FC, the long-vowel mark, which phraseBreak handles on its own. The kanji test is
// the CJK unified block plus U+3005.
bool isHiragana(QChar c) { return c.unicode() >= 0x3041 && c.unicode() <= 0x309F; }
bool isKatakana(QChar c) {
    return (c.unicode() >= 0x30A0 && c.unicode() <= 0x30FF && c.unicode() != 0x30FC) ||
           (c.unicode() >= 0xFF66 && c.unicode() <= 0xFF9D);
}
bool isKanji(QChar c) { return (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF) || c.unicode() == 0x3005; }
bool isDigit(QChar c) { return c.isDigit(); }
// Whitespace, ASCII and full-width punctuation, closing brackets and the ellipsis; a break may
// come after any of these but never before one.
bool endsPhrase(QChar c) {
    return c.isSpace() || QStringLiteral("、。，．！？!?,.）)」』】〕…").contains(c);
}

// Whether a line may break between text[i - 1] and text[i].
bool phraseBreak(const QString& text, qsizetype i) {
    // The rules are tried in order, so the ban on breaking before punctuation or "ー" wins over
    // every rule after it. Kanji followed by kanji breaks only after a digit, as in "12枚" then
    // "宣", so a counter of one kanji stays with its number.
    const QChar before = text[i - 1], after = text[i];
    if (endsPhrase(after) || after.unicode() == 0x30FC) return false;  // never before punctuation or "ー"
    if (endsPhrase(before)) return true;
    // isLetter() is true for hiragana as well, so the final clause keeps runs of hiragana
    // unbroken.
    if (isHiragana(before) && (isKanji(after) || isKatakana(after) || isDigit(after) || after.isLetter()) &&
        !isHiragana(after))
        return true;
    if ((isKanji(before) || isDigit(before)) && isKatakana(after)) return true;
    return i >= 2 && isDigit(text[i - 2]) && isKanji(before) && isKanji(after);
}

}  // namespace

QString withPhraseBreaks(const QString& text) {
    QString out;
    out.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A joiner goes before each character that may not start a line. None goes before a low
        // surrogate, because that would split a surrogate pair. "宣言します" has no allowed break, so
        // its five characters come back with four joiners.
        if (i > 0 && !phraseBreak(text, i) && !text[i].isLowSurrogate()) out += QChar(0x2060);
        out += text[i];
    }
    return out;
}

PictureBox::PictureBox(Kind kind, Pict& pict, QWidget* parent)
    : QWidget(parent), kind_(kind), pict_(pict), picture_(kPicBlank) {
    // The background is translucent so the felt shows past rounded corners and shadows.
    setAttribute(Qt::WA_TranslucentBackground);
}

void PictureBox::setPicture(int picture) {
    if (picture == picture_) return;
    picture_ = picture;
    update();
}

void PictureBox::setHighlighted(bool on) {
    if (on == highlighted_) return;
    highlighted_ = on;
    update();
}

void PictureBox::setClickable(bool on) {
    clickable_ = on;
    // This setter does not repaint; the hover glow follows on the next enter or leave.
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    switch (kind_) {
    case Kind::Card: paintCard(p); break;
    case Kind::Portrait: paintPortrait(p); break;
    case Kind::Suit:
        if (picture_ != kPicBlank) {
            // A light tile under the mark, so that it reads on any ground.
            const QRectF tile = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(252, 250, 240));
            p.drawRoundedRect(tile, tile.width() * 0.18, tile.width() * 0.18);
            // The inset is a tenth of the width on every side, so the mark takes the middle 80% of
            // the tile.
            const int inset = width() / 10;
            const QRect mark = rect().adjusted(inset, inset, -inset, -inset);
            p.drawPixmap(mark.topLeft(), pict_.suit(picture_, mark.size()));
        }
        break;
    }
}

void PictureBox::paintCard(QPainter& p) {
    // The shadow offset is a 36th of the width, at least 2 px: 2 px for a 72 px card and 4 px for
    // 144 px. The face shrinks by that much, so the offset shadows stay inside the widget.
    const int shadow = std::max(2, width() / 36);
    const QRect face = rect().adjusted(0, 0, -shadow, -shadow);
    const double radius = cornerOf(face);
    // A blank card returns before the shadows, so an empty slot is fully transparent.
    if (picture_ == kPicBlank) return;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 34));
    p.drawRoundedRect(QRectF(face).translated(shadow, shadow), radius, radius);
    p.setBrush(QColor(0, 0, 0, 40));
    // A second shadow at half the offset darkens the area next to the card and softens the edge.
    p.drawRoundedRect(QRectF(face).translated(shadow / 2.0, shadow / 2.0), radius, radius);
    p.drawPixmap(face.topLeft(), pict_.card(picture_, face.size()));
    if (clickable_ && hover_) {
        p.setBrush(QColor(255, 240, 160, 46));
        p.setPen(QPen(kGold, std::max(2.0, width() / 45.0)));
        p.drawRoundedRect(QRectF(face).adjusted(1, 1, -1, -1), radius, radius);
    }
}

void PictureBox::paintPortrait(QPainter& p) {
    const QRectF outer = QRectF(rect()).adjusted(1, 1, -1, -1);
    const double radius = outer.width() * 0.12;
    const double ring = std::max(2.0, outer.width() / 28.0);
    // The glow fills the whole outer rectangle before the frame is drawn, so only its rim shows
    // around the frame.
    if (highlighted_) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 220, 80, 110));
        p.drawRoundedRect(outer, radius, radius);
    }
    const QRectF frame = outer.adjusted(ring, ring, -ring, -ring);
    p.setPen(QPen(highlighted_ ? kGold : QColor(255, 255, 255, 220), ring));
    p.setBrush(QColor(250, 248, 236));
    p.drawRoundedRect(frame, radius * 0.8, radius * 0.8);
    // An empty seat still shows its frame; only the picture is left out.
    if (picture_ == kPicBlank) return;
    const QRect inner = frame.adjusted(ring, ring, -ring, -ring).toRect();
    QPainterPath clip;
    clip.addRoundedRect(QRectF(inner), radius * 0.6, radius * 0.6);
    // The clip rounds the picture's corners to fit inside the frame.
    p.setClipPath(clip);
    p.drawPixmap(inner.topLeft(), pict_.portrait(picture_, inner.size()));
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
    // A press counts only on a clickable box and only with the left button.
    pressed_ = clickable_ && e->button() == Qt::LeftButton;
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    const bool inside = rect().contains(e->position().toPoint());
    // A click needs the press and the release both on this box; dragging out before letting go, or
    // releasing another button, cancels it.
    if (pressed_ && inside && e->button() == Qt::LeftButton) {
        pressed_ = false;
        emit clicked();
        return;
    }
    pressed_ = false;
}

void PictureBox::enterEvent(QEnterEvent*) {
    hover_ = true;
    // Hover is drawn only on clickable boxes, so only they need a repaint.
    if (clickable_) update();
}

void PictureBox::leaveEvent(QEvent*) {
    hover_ = false;
    if (clickable_) update();
}

TextPlate::TextPlate(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    // Mouse events pass through to the widgets underneath. font_ starts as the font the widget
    // inherits.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    font_ = font();
}

void TextPlate::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    update();
}

void TextPlate::setColour(const QColor& c) {
    if (c == colour_) return;
    colour_ = c;
    update();
}

void TextPlate::setPlate(const QColor& fill, const QColor& border) {
    if (fill == plate_ && border == border_) return;
    plate_ = fill;
    border_ = border;
    update();
}

void TextPlate::setOutline(const QColor& c, double widthPx) {
    outline_ = c;
    outlineWidth_ = widthPx;
    update();
}

void TextPlate::setTextFont(const QFont& f) {
    font_ = f;
    update();
}

void TextPlate::setAlignment(Qt::Alignment a) {
    align_ = a;
    update();
}

void TextPlate::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The one-pixel inset keeps the border pen from being clipped at the widget's edge.
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (plate_.isValid()) {
        // The radius is 42% of the height, capped at half the width: a 200×30 plate gets about
        // 12.6 px, almost a pill.
        const double radius = std::min(box.height() * 0.42, box.width() * 0.5);
        p.setPen(border_.isValid() ? QPen(border_, std::max(1.0, height() / 22.0)) : Qt::NoPen);
        p.setBrush(plate_);
        p.drawRoundedRect(box, radius, radius);
    }
    if (text_.isEmpty()) return;
    // The padding keeps the text clear of the plate's rounded ends; without a plate the text may
    // use the full width.
    const int pad = plate_.isValid() ? std::max(2, height() / 5) : 0;
    const QRect area = rect().adjusted(pad, 0, -pad, 0);
    // The outline sticks out on both sides, so a 2 px outline takes 4 px off the room for the
    // text.
    const int room = area.width() - static_cast<int>(outlineWidth_ * 2);
    const QFont f = fitted(font_, text_, room);
    // Still too long at the smallest type: cut with "…" (the full text is
    // the tooltip where it matters, the names).
    const QString text = QFontMetrics(f).elidedText(text_, Qt::ElideRight, std::max(0, room));
    if (outlineWidth_ <= 0) {
        p.setFont(f);
        p.setPen(colour_);
        p.drawText(area, static_cast<int>(align_) | Qt::TextSingleLine, text);
        return;
    }
    // Outlined text: drawn as a path so the outline stays even around every
    // stroke of the kana and kanji.
    const QFontMetrics fm(f);
    const int w = fm.horizontalAdvance(text);
    double x = area.left();
    // addText places text at an origin on the baseline, so alignment is worked out here:
    // horizontally from the text's advance, and vertically by centring the font's height and then
    // adding its ascent.
    if (align_ & Qt::AlignHCenter) x = area.left() + (area.width() - w) / 2.0;
    else if (align_ & Qt::AlignRight) x = area.right() - w;
    const double baseline = area.top() + (area.height() - fm.height()) / 2.0 + fm.ascent();
    // The Japanese face has no bold cut and the synthetic one comes and goes
    // with the size; a stroke in the letters' own colour gives the same
    // weight at every scale.
    QFont regular = f;
    regular.setBold(false);
    // At 20 px a bold font gets a 1 px stroke. The outline pen is widened by the same amount, so
    // the outline still stands outlineWidth_ beyond the thicker letters.
    const double heavy = f.bold() ? f.pixelSize() / 20.0 : 0.0;
    QPainterPath path;
    path.addText(x, baseline, regular, text);
    p.setPen(QPen(outline_, outlineWidth_ * 2 + heavy, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(heavy > 0 ? QPen(colour_, heavy, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
    p.setBrush(colour_);
    // The fill is drawn over the wide stroke, so only the part of the outline outside the letters
    // stays visible.
    p.drawPath(path);
}

Balloon::Balloon(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Balloon::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    // The word joiners are computed once per text, not on each layout.
    wrapped_ = withPhraseBreaks(text);
    layoutText();
    update();
}

QRect Balloon::bodyRect() const { return body_; }
QFont Balloon::chosenFont() const { return font_; }

// The fitting depends on the widget's size, so each resize lays the text out again.
void Balloon::resizeEvent(QResizeEvent*) { layoutText(); }

void Balloon::layoutText() {
    body_ = QRect();
    if (text_.isEmpty() || width() <= 0) return;
    // The tail takes the bottom seventh of the height. The -2 in each limit leaves room for the
    // edge pen.
    const int tail = height() / 7;
    const int pad = std::max(4, width() / 18);
    const int maxTextW = width() - 2 * pad - 2;
    const int maxTextH = height() - tail - 2 * pad - 2;
    // From the comfortable size down; the first size at which the wrapped
    // text fits the space wins.
    QFont f = parentWidget() ? parentWidget()->font() : font();
    const int largest = std::max(8, height() / 6);
    QRect bounds;
    int flags = 0;
    // Lines broken at phrase ends, down to a size still easy to read; only a
    // text that will not go so breaks inside its phrases.
    const int readable = std::max(8, largest * 3 / 5);
    bool fits = false;
    for (int pass = 0; pass < 2 && !fits; ++pass) {
        // TextWrapAnywhere breaks even where a word joiner stands; the joiners guide only the
        // first pass.
        flags = Qt::AlignHCenter | Qt::AlignVCenter | (pass == 0 ? Qt::TextWordWrap : Qt::TextWrapAnywhere);
        for (int size = largest; size >= (pass == 0 ? readable : 6); --size) {
            f.setPixelSize(size);
            // The height is effectively unbounded, so the measured height is what the text needs
            // at this width.
            bounds = QFontMetrics(f).boundingRect(QRect(0, 0, maxTextW, INT_MAX / 2), flags, wrapped_);
            fits = bounds.height() <= maxTextH && bounds.width() <= maxTextW;
            if (fits) break;
        }
    }
    // If nothing fits even at 6 px, that last size and its bounds are kept, and the body is capped
    // at the widget's size below.
    font_ = f;
    flags_ = flags;
    // The body is at least two fifths of the width and is centred. Its bottom sits on the tail, so
    // a longer text makes it grow upwards.
    const int minW = width() * 2 / 5;
    const int bw = std::min(width() - 2, std::max(minW, bounds.width() + 2 * pad));
    const int bh = std::min(height() - tail - 2, bounds.height() + 2 * pad);
    body_ = QRect((width() - bw) / 2, height() - tail - bh, bw, bh);
    textRect_ = body_.adjusted(pad, pad, -pad, -pad);
}

void Balloon::paintEvent(QPaintEvent*) {
    // Without text or width, body_ is empty and nothing is painted.
    if (body_.isEmpty()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(body_).adjusted(1, 1, -1, -1);
    const double radius = std::min(body.height(), body.width()) * 0.3;
    // The tail leans towards the portrait, which sits at the left of the
    // seat's column.
    const double tipX = width() * 0.3;
    // The base sits just right of the tip and is clamped between the rounded corners, so the tail
    // joins the straight part of the bottom edge.
    const double baseX = std::clamp(tipX + width() * 0.06, body.left() + radius, body.right() - radius);
    QPainterPath shape;
    shape.addRoundedRect(body, radius, radius);
    QPainterPath tail;
    tail.moveTo(baseX - width() * 0.07, body.bottom() - 2);
    tail.lineTo(tipX, height() - 2);
    tail.lineTo(baseX + width() * 0.05, body.bottom() - 2);
    tail.closeSubpath();
    // Uniting the tail with the body makes the outline one shape, with no edge drawn across the
    // joint.
    shape = shape.united(tail);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawPath(shape.translated(2, 3));
    p.setPen(QPen(kBalloonEdge, std::max(1.5, width() / 110.0)));
    p.setBrush(kBalloonFill);
    p.drawPath(shape);
    p.setFont(font_);
    p.setPen(QColor(20, 28, 36));
    p.drawText(textRect_, flags_, wrapped_);
}

void paintFeltAndBar(QPainter& p, const QRectF& felt, const QRect& bar) {
    // The cloth is lightest in the middle and darkens towards a radius of 70% of the width.
    QRadialGradient cloth(felt.center(), felt.width() * 0.7);
    cloth.setColorAt(0.0, QColor(150, 214, 140));
    cloth.setColorAt(0.65, QColor(120, 192, 112));
    cloth.setColorAt(1.0, QColor(84, 156, 82));
    p.fillRect(felt, cloth);
    QLinearGradient wood(bar.topLeft(), bar.bottomLeft());
    wood.setColorAt(0.0, QColor(40, 92, 52));
    wood.setColorAt(1.0, QColor(22, 60, 32));
    p.fillRect(bar, wood);
    // The gold line along the bar's bottom edge is px(15) wide, at least 1 px.
    p.setPen(QPen(QColor(222, 188, 92), std::max(1, px(15))));
    p.drawLine(bar.bottomLeft(), bar.bottomRight());
}

}  // namespace tarvello::ui
