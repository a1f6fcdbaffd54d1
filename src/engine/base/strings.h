// Small helpers for UTF-8 texts. Case and white space mean their ASCII forms, and nothing depends on the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

bool Contains(std::string_view text, std::string_view part);
std::string Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Empty pieces are kept: "a,,b" has three, and "" has one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// Numbers may have a sign and surrounding white space, decimals also a "." and an exponent. Anything else, and a value
/// that does not fit, is no number: the Try forms answer nothing, the others throw std::invalid_argument.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
int ParseInt(std::string_view text);
std::int64_t ParseInt64(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

/// Percent-encodes every byte but letters, digits and "-_.~". A space becomes "%20".
std::string UrlEscape(std::string_view text);
/// Undoes percent-encoding and reads "+" as a space. A malformed escape is left as it is.
std::string UrlUnescape(std::string_view text);

}  // namespace velmora
