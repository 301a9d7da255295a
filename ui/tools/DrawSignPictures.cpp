// Draws the twelve 200 x 200 sign pictures and the about picture as JPEG
// files into the folder given.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <functional>

#include "report/SignPictures.hpp"

namespace {

bool Save(const QDir& dir, const QString& name, const std::function<void(QPainter&)>& draw) {
    // Each picture is a square of SignPictureSize on a side, with no alpha, since JPEG keeps none.
    QImage image(report::SignPictureSize, report::SignPictureSize, QImage::Format_RGB32);
    QPainter p(&image);
    draw(p);
    p.end();
    const QString path = dir.filePath(name + QStringLiteral(".jpg"));
    // 92 is the JPEG quality on Qt's 0 to 100 scale.
    if (!image.save(path, "JPG", 92)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_sign_pictures FOLDER\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) return 1;
    // Signs 0 to 11 are saved, each file named by EnglishSignName; the first failed save ends the
    // program with 1 and leaves the later pictures and About unwritten.
    for (int sign = 0; sign < 12; ++sign)
        if (!Save(dir, report::EnglishSignName(sign), [sign](QPainter& p) { report::DrawSignPicture(p, sign); }))
            return 1;
    // The exit is 0 only when all thirteen pictures were saved.
    return Save(dir, QStringLiteral("About"), [](QPainter& p) { report::DrawAboutPicture(p); }) ? 0 : 1;
}
