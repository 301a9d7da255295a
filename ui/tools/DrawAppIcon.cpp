// Draws the program's icon into a hicolor icon tree under the folder given:
// scalable/apps/NAME.svg and SIZExSIZE/apps/NAME.png from 16 to 512 pixels,
// all from the one drawing below. Saturn and its ring over a night sky.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgGenerator>
#include <array>
#include <cstdio>

namespace {

// The PNG writer scales by size / Side, so a 48-pixel icon paints at 48 / 256 = 0.1875 of these
// units, and the SVG's view box is this same square.
constexpr double Side = 256;  // the drawing's own units
constexpr std::array PngSizes{16, 22, 24, 32, 48, 64, 128, 256, 512};

// Small sizes leave out the stars, which would only blur.
void DrawIcon(QPainter& p, bool stars) {
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tile;
    // The tile stands 8 units in from every edge and is 240 across, so every PNG keeps a
    // transparent margin around it.
    tile.addRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
    QLinearGradient sky(0, 8, 0, 248);
    sky.setColorAt(0, QColor("#1b1f3a"));
    sky.setColorAt(1, QColor("#4a2f5c"));
    p.fillPath(tile, sky);
    if (stars) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 190));
        constexpr std::array<std::array<double, 3>, 7> Stars{
            {{48, 52, 3}, {196, 44, 2.5}, {214, 112, 2}, {38, 150, 2}, {76, 206, 2.5}, {186, 204, 3}, {128, 34, 2}}};
        for (const auto& s : Stars) p.drawEllipse(QPointF(s[0], s[1]), s[2], s[2]);
    }
    // save and restore keep the move to the planet's centre and the 20 degree turn to the planet
    // and ring, so the painter leaves as it came in.
    p.save();
    p.translate(128, 132);
    p.rotate(-20);
    const QPen ring(QColor("#f0d8a4"), 13, Qt::SolidLine, Qt::RoundCap);
    const QRectF ringBox(-112, -30, 224, 60);
    QRadialGradient body(QPointF(-20, -24), 96);
    body.setColorAt(0, QColor("#fbe7bd"));
    body.setColorAt(1, QColor("#c08a45"));
    // The ring's far half behind the planet, the near half in front.
    p.setPen(ring);
    p.setBrush(Qt::NoBrush);
    // Arc angles count in sixteenths of a degree, counter-clockwise from three o'clock: 0 to 180 *
    // 16 is the upper half of the ring box, and the later arc from 180 * 16 is the lower half.
    p.drawArc(ringBox, 0, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(QPointF(0, 0), 62, 62);
    p.setPen(ring);
    p.setBrush(Qt::NoBrush);
    p.drawArc(ringBox, 180 * 16, 180 * 16);
    p.restore();
}

bool WriteSvg(const QDir& root, const QString& name) {
    if (!root.mkpath(QStringLiteral("scalable/apps"))) return false;
    QSvgGenerator svg;
    svg.setFileName(root.filePath(QStringLiteral("scalable/apps/%1.svg").arg(name)));
    svg.setSize(QSize(Side, Side));
    svg.setViewBox(QRectF(0, 0, Side, Side));
    svg.setTitle(QStringLiteral("Sade Sati"));
    svg.setDescription(QStringLiteral("Saturn and its ring over a night sky"));
    QPainter p;
    // begin fails if the generator cannot open its file, and whatever end returns is the result.
    if (!p.begin(&svg)) return false;
    DrawIcon(p, true);
    return p.end();
}

bool WritePng(const QDir& root, const QString& name, int size) {
    const QString folder = QStringLiteral("%1x%1/apps").arg(size);
    if (!root.mkpath(folder)) return false;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(size / Side, size / Side);
    // Stars are drawn only from 32 pixels up, so the 16, 22 and 24 pixel icons get the tile,
    // planet and ring alone.
    DrawIcon(p, size >= 32);
    p.end();
    return image.save(root.filePath(QStringLiteral("%1/%2.png").arg(folder, name)), "PNG");
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: draw_app_icon FOLDER NAME\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);
    // Once ok is false, the && skips every later write, so the first failure stops the rest and
    // one message follows; exit 2 means wrong usage and 1 a failed write.
    bool ok = root.mkpath(QStringLiteral(".")) && WriteSvg(root, name);
    for (const int size : PngSizes) ok = ok && WritePng(root, name, size);
    if (!ok) std::fprintf(stderr, "cannot write the icons under %s\n", argv[1]);
    return ok ? 0 : 1;
}
