// tarvello-icons: paints the program's icon at every size a desktop's icon
// theme asks for, with the game's own card art, and writes the scalable one.
//
//   tarvello-icons DIR ID
//
// writes DIR/hicolor/<N>x<N>/apps/ID.png and DIR/hicolor/scalable/apps/ID.svg.
#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>

#include "core/text_file.h"
#include "tarvello_version.h"
#include "ui/app_icon.h"

namespace {

// Paints the program icon at each size in kSizes as an in-memory PNG, writes it under
// DIR/hicolor/NxN/apps, and then writes appIconSvg's bytes under DIR/hicolor/scalable/apps. The
// first failed save or write ends the run with status 1, and a wrong argument count ends it with
// status 2. Each write first creates its folder and then goes through writeFileAtomic.
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

int usage(FILE* to, int code) {
    std::fputs("usage: tarvello-icons DIR ID\n"
               "Writes the icon as DIR/hicolor/<N>x<N>/apps/ID.png and DIR/hicolor/scalable/apps/ID.svg.\n",
               to);
    return code;
}

// mkpath creates any missing parent folders. On failure it prints the folder and file and returns
// false.
bool write(const QDir& top, const QString& folder, const QString& file, const QByteArray& bytes) {
    const QString dir = top.filePath(folder);
    if (!QDir().mkpath(dir) || !tarvello::writeFileAtomic(QDir(dir).filePath(file), bytes)) {
        std::fprintf(stderr, "tarvello-icons: cannot write %s/%s\n", qPrintable(dir), qPrintable(file));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && !std::strcmp(argv[1], "--version")) return tarvello::printVersion("tarvello-icons");
    if (argc == 2 && (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h"))) return usage(stdout, 0);
    if (argc != 3) return usage(stderr, 2);
    // Painting needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir top(QString::fromLocal8Bit(argv[1]));
    const QString id = QString::fromLocal8Bit(argv[2]);
    for (int size : kSizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!tarvello::ui::appIconImage(size).save(&buffer, "PNG")) return 1;
        // Both %1 markers take the size; 48 gives "hicolor/48x48/apps".
        const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        if (!write(top, folder, id + QStringLiteral(".png"), png)) return 1;
    }
    if (!write(top, QStringLiteral("hicolor/scalable/apps"), id + QStringLiteral(".svg"), tarvello::ui::appIconSvg()))
        return 1;
    return 0;
}
