// Amounts and percentages as labels show them: no digit grouping, halves rounded away from zero.
#pragma once

#include <string>

namespace velmora::NumUtils {

std::string NumToString(double value);
/// Without the sign. The smaller a broken number, the more decimals: 5.50, 12.3, 151.
std::string NumToPercentString(double value);
std::string NumToWithPercentString(double value);
std::string NumToStringWithPoint(double value);

}  // namespace velmora::NumUtils
