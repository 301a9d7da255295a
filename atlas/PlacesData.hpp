#pragma once
// The place list built into the program: zlib-compressed UTF-8 text made by
// scripts/make-atlas.mjs from GeoNames data (CC BY 4.0).

#include <span>

namespace atlas {

std::span<const unsigned char> BuiltInPlacesData() noexcept;

}  // namespace atlas
