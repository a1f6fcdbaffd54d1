/*
 * Picks the number of decimals by the size of the value and leaves the formatting to ToText.
 */
#include "core/utils/num_utils.h"

#include "engine/base/math.h"
#include "engine/text/format.h"

namespace velmora::NumUtils {

std::string NumToString(double value) {
    return ToText(value, "F0");
}

std::string NumToPercentString(double value) {
    // A whole number drops its decimals: 12 reads 12, while 12.34 reads 12.3.
    if (value >= 100 || value == ToInt(value)) return NumToString(value);
    return ToText(value, value < 10 ? "F2" : "F1");
}

std::string NumToWithPercentString(double value) {
    return NumToPercentString(value) + "%";
}

std::string NumToStringWithPoint(double value) {
    return value == 0 || value >= 1000 ? NumToString(value) : ToText(value, "#.##");
}

}  // namespace velmora::NumUtils
