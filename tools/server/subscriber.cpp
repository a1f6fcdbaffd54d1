/*
 * Cuts an address down to the text that its holder is counted under.
 */
#include "server/subscriber.h"

#include <algorithm>

namespace velmora::server {

std::string SubscriberOf(const boost::asio::ip::address& address) {
    namespace ip = boost::asio::ip;
    if (!address.is_v6()) return address.to_string();
    const ip::address_v6 v6 = address.to_v6();
    // Masked like the rest, all mapped IPv4 peers would share "::/64".
    if (v6.is_v4_mapped()) return ip::make_address_v4(ip::v4_mapped, v6).to_string();
    ip::address_v6::bytes_type bytes = v6.to_bytes();
    std::fill(bytes.begin() + bytes.size() / 2, bytes.end(), 0);
    return ip::address_v6(bytes).to_string() + "/64";
}

}  // namespace velmora::server
