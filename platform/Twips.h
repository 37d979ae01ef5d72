#pragma once
// Sizes and positions are kept in twips (1/1440 inch) in 32 bits; widgets get
// pixels at 15 twips a pixel.

#include <cstdint>

namespace dv::platform {

inline constexpr std::int32_t Twips_Per_Pixel = 15;

constexpr int naarPixels(std::int32_t twips) { return static_cast<int>(twips / Twips_Per_Pixel); }
constexpr std::int32_t naarTwips(int pixels) { return static_cast<std::int32_t>(pixels) * Twips_Per_Pixel; }

} // namespace dv::platform
