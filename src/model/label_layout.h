// Where each country's label stands on the 912 x 585 map picture, by country
// number. Written in twips as designed; at 15 twips per pixel every value is a
// whole number of pixels. The label is also its country's click target.
#pragma once

#include <array>

#include "model/game_state.h"

namespace kordanth {

inline constexpr int kTwipsPerPixel = 15;

struct LabelRect {
  int left;
  int top;
  int width;
  int height;
};

// In twips.
inline constexpr std::array<LabelRect, kCountries> kCountryLabelTwips{{
    {3240, 7200, 975, 735},   {2640, 6000, 975, 855},  {3720, 5640, 975, 975},
    {2040, 4320, 1095, 735},  {1440, 3120, 975, 735},  {2520, 3240, 975, 855},
    {1320, 2160, 975, 615},   {2280, 2520, 975, 495},  {3360, 2520, 975, 615},
    {360, 1320, 975, 975},    {1440, 1320, 1095, 495}, {3120, 720, 1815, 975},
    {4680, 2280, 975, 495},   {5040, 3120, 975, 495},  {5760, 2280, 855, 615},
    {6960, 2520, 975, 975},   {6000, 3120, 855, 375},  {6120, 3600, 975, 495},
    {5280, 3720, 975, 615},   {5160, 4680, 975, 975},  {6120, 4560, 975, 495},
    {6480, 5280, 975, 735},   {5880, 5880, 975, 495},  {6000, 6600, 975, 855},
    {7200, 6480, 735, 495},   {6960, 4080, 975, 735},  {7920, 3600, 975, 615},
    {8280, 2040, 975, 1215},  {8280, 4440, 975, 495},  {9600, 2040, 975, 1335},
    {9240, 3960, 1455, 735},  {9360, 4920, 975, 495},  {10560, 2400, 975, 735},
    {10920, 1440, 1575, 735}, {10320, 3360, 975, 495}, {11400, 3600, 975, 495},
    {11760, 2280, 1455, 735}, {10320, 5640, 855, 735}, {11040, 6600, 855, 735},
    {11880, 6720, 735, 615},  {11520, 5760, 975, 495}, {2880, 5160, 975, 495},
}};

// In pixels.
constexpr LabelRect CountryLabelPixels(int country) {
  const LabelRect &twips = kCountryLabelTwips[static_cast<std::size_t>(country)];
  return {twips.left / kTwipsPerPixel, twips.top / kTwipsPerPixel, twips.width / kTwipsPerPixel,
          twips.height / kTwipsPerPixel};
}

} // namespace kordanth
