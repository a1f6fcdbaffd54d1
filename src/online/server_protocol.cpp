/*
 * Computes a certificate as the MD5 sum of the text with the suffix appended directly.
 */
#include "online/server_protocol.h"

#include "core/utils/my_utils.h"

namespace velmora {

std::string Certificate(std::string_view text, std::string_view suffix) {
    return MyUtils::GetMd5Sum(std::string(text).append(suffix));
}

}  // namespace velmora
