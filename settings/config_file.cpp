#include "settings/config_file.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

#include "core/number_fields.h"
#include "core/random.h"
#include "core/text_file.h"

namespace tarvello {

namespace {

constexpr int16_t kDefaultSpeed = kDefaultRules[rule::kSpeed];
constexpr int16_t kDefaultSeatSetting = kDefaultRules[rule::kSeat];

// Field positions (0-based) of the two values that become a seat index and
// a timer period.
constexpr int kSeatField = 12;
constexpr int kSpeedField = 13;

bool isLineEnd(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }
bool isSeparator(QChar c) { return c == QLatin1Char(',') || isLineEnd(c); }
bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

class FieldReader {
public:
    explicit FieldReader(const QString& text) : text_(text) {}

    // The name: the text between the first two double quotes; what follows
    // the closing quote up to the separator is dropped. An unquoted name runs
    // to the separator.
    bool name(QString& out) {
        skipBlanks();
        if (atEnd()) return false;
        if (text_[pos_] == QLatin1Char('"')) {
            const qsizetype close = text_.indexOf(QLatin1Char('"'), pos_ + 1);
            if (close < 0) return false;
            out = text_.mid(pos_ + 1, close - pos_ - 1);
            pos_ = close + 1;
            while (!atEnd() && !isSeparator(text_[pos_])) ++pos_;
        } else {
            out = raw().trimmed();
        }
        skipSeparator();
        return true;
    }

    // True when nothing but blanks is left: the file is short.
    bool exhausted() {
        skipBlanks();
        return atEnd();
    }

    bool number(int16_t& out) {
        skipBlanks();
        if (atEnd()) return false;
        const QString field = raw().trimmed();
        skipSeparator();
        const std::optional<double> value = decimalValue(field.toUtf8(), Exponent::Allowed);
        if (!value) return false;
        const double rounded = roundHalfEven(*value);
        if (rounded < std::numeric_limits<int16_t>::min() || rounded > std::numeric_limits<int16_t>::max())
            return false;
        out = static_cast<int16_t>(rounded);
        return true;
    }

private:
    bool atEnd() const { return pos_ >= text_.size(); }
    void skipBlanks() {
        while (!atEnd() && isBlank(text_[pos_])) ++pos_;
    }
    QString raw() {
        const qsizetype start = pos_;
        while (!atEnd() && !isSeparator(text_[pos_])) ++pos_;
        return text_.mid(start, pos_ - start);
    }
    // A comma, or one line end (CR LF counts as one).
    void skipSeparator() {
        if (atEnd()) return;
        if (text_[pos_] == QLatin1Char('\r') && pos_ + 1 < text_.size() && text_[pos_ + 1] == QLatin1Char('\n'))
            ++pos_;
        ++pos_;
    }

    const QString& text_;
    qsizetype pos_ = 0;
};

// The file says where the human sits and how fast the timer runs; values no
// seat or timer can take are read as the defaults rather than passed on.
void mendRead(ConfigRead& r) {
    if (r.valid[kSeatField - 1]) {
        int16_t& seat = r.numbers[kSeatField - 1];
        if (seat < 0 || seat > 5) seat = kDefaultSeatSetting;
    }
    if (r.valid[kSpeedField - 1]) {
        int16_t& speed = r.numbers[kSpeedField - 1];
        if (speed <= 0) speed = kDefaultSpeed;
    }
}

QString formatNumber(double value) {
    if (value == 0) return QStringLiteral("0");
    if (value == std::trunc(value) && std::fabs(value) < 1e15) return QString::number(static_cast<qint64>(value));
    QString text = QString::number(value, 'f', 15);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    if (text == QLatin1String("-0")) text = QStringLiteral("0");
    return text;
}

}  // namespace

ConfigRead ParseConfig(const QByteArray& bytes) {
    ConfigRead r;
    const std::optional<QString> text = fromShiftJis(bytes);
    if (!text) return r;
    FieldReader reader(*text);
    if (!reader.name(r.name)) return r;
    r.fields = 1;
    // A malformed field is skipped and the reading goes on with the next
    // one, as the game's read does; `fields` counts only the unbroken run
    // from the start, which is what the settings window takes.
    bool unbroken = true;
    for (size_t i = 0; i < r.numbers.size() && !reader.exhausted(); ++i) {
        r.valid[i] = reader.number(r.numbers[i]);
        unbroken = unbroken && r.valid[i];
        if (unbroken) ++r.fields;
    }
    mendRead(r);
    return r;
}

ConfigRead ReadConfigFile(const QString& path) {
    FileReadError error = FileReadError::None;
    const std::optional<QByteArray> bytes = readFileBytes(path, &error);
    if (!bytes) {
        ConfigRead nothing;
        nothing.tooLarge = error == FileReadError::TooLarge;
        return nothing;
    }
    return ParseConfig(*bytes);
}

void LoadConfigForGame(GameState& s, const QString& path) {
    s.strConfig[9] = path.toStdString();
    const ConfigRead r = ReadConfigFile(path);
    if (r.fields > 0) s.strConfig[0] = r.name.toStdString();
    for (int f = 1; f < kConfigFields; ++f) {
        if (!r.valid[f - 1]) continue;
        // Field f + 1 of the file; the speed goes to the timer, not intRule.
        if (f == kSpeedField) s.intInterval = r.numbers[f - 1];
        else s.intRule[f - 1] = r.numbers[f - 1];
    }
    if (!r.complete()) {
        s.intInterval = kDefaultSpeed;
        s.intRule[rule::kSeat] = kDefaultSeatSetting;
        s.strConfig[0] = kDefaultPlayerName.toStdString();
        for (int i = rule::kNapoleonWinPoints; i <= rule::kSupportPoints; ++i) s.intRule[i] = kDefaultRules[i];
    }
    s.intPlayerSeat = humanSeatOf(s.intRule[rule::kSeat]);
}

void applyDefaultRules(GameState& s, int16_t seatOption) {
    for (size_t i = 0; i < kDefaultRules.size(); ++i) s.intRule[i] = kDefaultRules[i];
    s.intRule[rule::kSeat] = seatOption;
    s.intInterval = kDefaultSpeed;
    s.strConfig[0] = kDefaultPlayerName.toStdString();
}

bool LoadConfigForSettings(GameState& s, const QString& path) {
    const ConfigRead r = ReadConfigFile(path);
    if (r.fields > 0) s.strConfig[0] = r.name.toStdString();
    for (int f = 1; f < r.fields; ++f) s.intRule[f - 1] = r.numbers[f - 1];
    if (!r.complete()) s.intRule[rule::kSpeed] = kDefaultSpeed;
    return r.complete();
}

double LeadingNumber(const QString& text) {
    static const QRegularExpression leading(QStringLiteral(R"(^\s*([+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?))"));
    const QRegularExpressionMatch m = leading.match(text);
    if (!m.hasMatch()) return 0;
    bool ok = false;
    const double value = m.captured(1).toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

QString FormatConfigLine(const QString& name, const std::array<double, kConfigFields - 1>& numbers) {
    QString line = QLatin1Char('"') + name + QLatin1Char('"');
    for (double n : numbers) line += QLatin1Char(',') + formatNumber(n);
    return line;
}

QString ConfigNameProblem(const QString& name) {
    if (name.contains(QLatin1Char('"')))
        return QStringLiteral("プレイヤーの名前に「\"」(ダブルクォーテーション)は使えません。");
    for (QChar c : name)
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("プレイヤーの名前に改行などの制御文字は使えません。");
    if (fromShiftJis(toShiftJis(name)) != name)
        return QStringLiteral("プレイヤーの名前に、この設定ファイルに書き込めない文字が含まれています。");
    return {};
}

bool WriteConfigFile(const QString& path, const QString& name,
                     const std::array<double, kConfigFields - 1>& numbers) {
    return writeFileAtomic(path, toShiftJis(FormatConfigLine(name, numbers) + QStringLiteral("\r\n")));
}

}  // namespace tarvello
