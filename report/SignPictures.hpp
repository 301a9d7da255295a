#pragma once
// The twelve sign pictures and the about picture, drawn on a painter in a
// 200 x 200 square: the desktop program keeps them as JPEG files drawn at
// build time, the printed report draws them as vector graphics.

#include <QString>
#include <optional>

class QPainter;

namespace report {

inline constexpr int SignPictureSize = 200;

// Index 0 (Aries) .. 11 (Pisces) of an English sign name.
std::optional<int> SignOfEnglishName(const QString& englishName);
QString EnglishSignName(int sign);

// Sign 0 (Aries) .. 11 (Pisces): its glyph and names on a calm background
// in the colours of its element.
void DrawSignPicture(QPainter& p, int sign);

// Saturn and its ring on a night sky.
void DrawAboutPicture(QPainter& p);

}  // namespace report
