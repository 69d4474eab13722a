#pragma once

// The x value of a chart's x label. The graph writes its labels from its x
// values (six decimals, none for whole-number x), and the chart reads them
// back as its points' x. The reading lives in a library of its own
// (calyx_charts_readers), apart from the logic, which reads no text as a
// number.

#include <string>

namespace charts::detail {

// The number the label starts with, in the C locale, like atof: 0 when it
// starts with none ("1.500000" is 1.5, "7 bar" 7, "" and "x" 0).
double XLabelValue(const std::string& label);

}  // namespace charts::detail
