#include "charts/x_label_reader.h"

#include "platform/c_numbers.h"

namespace charts::detail {

double XLabelValue(const std::string& label) { return platform::parseDouble(label); }

}  // namespace charts::detail
