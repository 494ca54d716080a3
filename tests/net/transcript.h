#pragma once
// Reading what tarvello-net --transcript writes (one JSON object a line:
// "dir" sent or received, "seat", "text", "t"), and the tool's game lines.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace tarvello::net::testing {

// The card plays among messages, copies of a broadcast counted once: what
// every machine at a table must agree on. A host's are the ones it sent, a
// client's the ones it took.
class CardPlays {
public:
    explicit CardPlays(bool host) : host_(host) {}
    void add(bool sent, const QString& text) {
        if (!text.startsWith(u'タ') || sent != host_) return;
        if (plays_.isEmpty() || plays_.last() != text) plays_ << text;
    }
    const QStringList& plays() const { return plays_; }

private:
    bool host_;
    QStringList plays_;
};

inline QStringList cardsOf(const QString& transcriptPath, bool host) {
    QFile f(transcriptPath);
    if (!f.open(QIODevice::ReadOnly)) return {};
    CardPlays plays(host);
    while (!f.atEnd()) {
        const QJsonObject line = QJsonDocument::fromJson(f.readLine()).object();
        plays.add(line.value(QStringLiteral("dir")).toString() == QStringLiteral("sent"),
                  line.value(QStringLiteral("text")).toString());
    }
    return plays.plays();
}

// The line the tool prints for each finished game.
inline QStringList gameLines(const QString& out) {
    QStringList lines;
    for (const QString& line : out.split('\n'))
        if (line.contains(QStringLiteral("ナポレオン seat"))) lines << line;
    return lines;
}

}  // namespace tarvello::net::testing
