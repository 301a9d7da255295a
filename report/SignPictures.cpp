/*
 * Draws the twelve zodiac sign pictures and the about picture onto the caller's painter, in the
 * 200 by 200 square of SignPictureSize. Each sign is one table row holding its names, its symbol's
 * code point and an element index. The element picks a palette, Background lays down the gradient
 * and tick wheel in those colours, and DrawSignPicture adds a white disc, the glyph and both
 * names. Each drawing function saves and restores the painter, so the caller's pen, brush, font
 * and hints come back unchanged.
 */
#include "report/SignPictures.hpp"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <array>
#include <cmath>

namespace report {
namespace {

struct Sign {
    const char* english;
    const char* sanskrit;
    char32_t glyph;
    int element;  // 0 fire, 1 earth, 2 air, 3 water
};

// Indexed 0 to 11 in zodiac order, which is the index SignOfEnglishName returns and
// DrawSignPicture takes. The elements cycle fire, earth, air, water, so a sign's index modulo 4 is
// its element.
constexpr std::array<Sign, 12> Signs{{
    {"Aries", "Mesha", 0x2648, 0},
    {"Taurus", "Vrishabha", 0x2649, 1},
    {"Gemini", "Mithuna", 0x264A, 2},
    {"Cancer", "Kataka", 0x264B, 3},
    {"Leo", "Simha", 0x264C, 0},
    {"Virgo", "Kanya", 0x264D, 1},
    {"Libra", "Thula", 0x264E, 2},
    {"Scorpio", "Vrishcika", 0x264F, 3},
    {"Sagittarius", "Dhanush", 0x2650, 0},
    {"Capricorn", "Makara", 0x2651, 1},
    {"Aquarius", "Kumbha", 0x2652, 2},
    {"Pisces", "Meena", 0x2653, 3},
}};

struct Palette {
    QColor inner, outer, ring, glyph;
};

constexpr int Size = SignPictureSize;

// Element 3, and any value outside 0 to 2, falls to the default water colours. Inner and outer
// feed the background gradient, and glyph is the symbol's pen.
Palette ElementPalette(int element) {
    switch (element) {
        case 0: return {QColor("#fbe3c4"), QColor("#d9825b"), QColor("#a8441f"), QColor("#8c2f0e")};
        case 1: return {QColor("#eef0d8"), QColor("#9fae7a"), QColor("#5e6b3a"), QColor("#4a5628")};
        case 2: return {QColor("#eef3fb"), QColor("#9db8da"), QColor("#4f6f9c"), QColor("#34507a")};
        default: return {QColor("#e2f2f1"), QColor("#6fa7b0"), QColor("#2f6872"), QColor("#1f4f58")};
    }
}

void Background(QPainter& p, const Palette& c) {
    // The gradient's centre sits above the middle, at (100, about 83), with radius 150, so the
    // corners shade toward the outer colour.
    QRadialGradient g(QPointF(Size / 2.0, Size / 2.4), Size * 0.75);
    g.setColorAt(0, c.inner);
    g.setColorAt(1, c.outer);
    p.fillRect(QRect(0, 0, Size, Size), g);
    // A faint ring of twelve ticks, the zodiac wheel.
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(100, 92), 74, 74);
    // Twelve ticks 30 degrees apart, each running from radius 70 to 78, so each one straddles the
    // ring of radius 74.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        p.drawLine(QPointF(100 + 70 * std::cos(a), 92 + 70 * std::sin(a)),
                   QPointF(100 + 78 * std::cos(a), 92 + 78 * std::sin(a)));
    }
}

QFont Face(int pixelSize, bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

}  // namespace

// The match is exact and case-sensitive, so "aries" or "Aries " gives no index.
std::optional<int> SignOfEnglishName(const QString& englishName) {
    for (std::size_t i = 0; i < Signs.size(); ++i)
        if (englishName == QLatin1String(Signs[i].english)) return static_cast<int>(i);
    return std::nullopt;
}

// The index is taken modulo 12, so 13 names Taurus.
QString EnglishSignName(int sign) { return QString::fromLatin1(Signs[static_cast<std::size_t>(sign % 12)].english); }

void DrawSignPicture(QPainter& p, int sign) {
    const Sign& s = Signs[static_cast<std::size_t>(sign % 12)];
    const Palette c = ElementPalette(s.element);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    Background(p, c);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    // The disc of radius 58 lies inside the tick ring and sits behind the glyph.
    p.drawEllipse(QPointF(100, 92), 58, 58);
    p.setPen(c.glyph);
    p.setFont(Face(70, false));
    // This 116-pixel box is centred on (100, 92), the disc's centre, so the glyph sits in the
    // disc.
    p.drawText(QRect(42, 34, 116, 116), Qt::AlignCenter, QString::fromUcs4(&s.glyph, 1));
    p.setPen(QColor("#3b2a1a"));
    p.setFont(Face(17, true));
    p.drawText(QRect(0, 164, Size, 22), Qt::AlignCenter, QString::fromLatin1(s.english));
    p.setPen(QColor(59, 42, 26, 190));
    p.setFont(Face(11, false));
    p.drawText(QRect(0, 184, Size, 14), Qt::AlignCenter, QString::fromLatin1(s.sanskrit));
    p.restore();
}

void DrawAboutPicture(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, Size);
    sky.setColorAt(0, QColor("#1b1f3a"));
    sky.setColorAt(1, QColor("#3d2b4f"));
    p.fillRect(QRect(0, 0, Size, Size), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    // Forty stars at fixed places, so every drawing is the same. x steps by 53 modulo 200, and y
    // stays in the top 150 pixels, above the title; star 1 sits at (53, 110).
    for (int i = 0; i < 40; ++i) p.drawEllipse(QPointF((i * 53) % Size, (i * 97 + 13) % 150), 0.9, 0.9);
    // This nested save confines the translate and rotate to the planet, so the text after the
    // inner restore is drawn level.
    p.save();
    p.translate(100, 86);
    p.rotate(-18);
    QRadialGradient body(QPointF(-12, -14), 60);
    body.setColorAt(0, QColor("#f5deb0"));
    body.setColorAt(1, QColor("#b8894a"));
    // The ring's far half behind the planet, the near half in front.
    QPen ring(QColor("#e8cf9a"), 5);
    p.setPen(ring);
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree, counter-clockwise from three o'clock. So 0 to
    // 180*16 is the upper half of the flattened ellipse, and it is painted before the body so that
    // the body covers it.
    p.drawArc(QRectF(-78, -18, 156, 36), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(QPointF(0, 0), 40, 40);
    p.setPen(ring);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(-78, -18, 156, 36), 180 * 16, 180 * 16);
    p.restore();
    p.setPen(QColor("#f6e7c8"));
    p.setFont(Face(18, true));
    p.drawText(QRect(0, 150, Size, 26), Qt::AlignCenter, QStringLiteral("Sade Sati"));
    p.setFont(Face(11, false));
    p.drawText(QRect(0, 174, Size, 18), Qt::AlignCenter, QStringLiteral("Shani's seven and a half years"));
    p.restore();
}

}  // namespace report
