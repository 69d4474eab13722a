#pragma once

// The three grids of the detailed-efficiency pages as their layout gives
// them, and the stepping of their two counts: plain values that the pages
// lay out on their grids.

#include <string>
#include <vector>

#include "dialogs/common/correlation_grids.h"

namespace compressor {

using dialogs::GridLayout;

// Captions 2000 twips wide, coefficients centred.
inline constexpr dialogs::CorrelationGridStyle kDetailedGridStyle = {
    .pointsCaptionTwips = 2000, .coefficientsCaptionTwips = 2000, .centredCoefficients = true};

// The points grid of n points and the polynomial grid of degree d in the
// pages' style (dialogs/common/correlation_grids.h).
GridLayout PointsGridLayout(int count, const std::string& xLabel, const std::string& yLabel,
                            const std::vector<std::string>& x, const std::vector<std::string>& y);
GridLayout PolynomialGridLayout(int degree, const std::string& label, const std::vector<std::string>& coefficients);
// The map grid: a header row ("C1" to "C10") and column (the label in row
// 1), ten coefficient columns, centred, every column 1500 twips.
GridLayout MapGridLayout(const std::string& label, const std::vector<std::string>& coefficients);

// The arrows beside a count: the value clamped into [lower, upper], then the
// up arrow (delta -1) adds one below the upper limit and the down arrow
// (delta +1) takes one off above the lower limit.
int StepCount(int value, int lower, int upper, int delta);

}  // namespace compressor
