// Who a peer is, for counting what it may hold and do: an IPv4 address, or the IPv6 network of 64 bits that one
// subscriber is given: whoever has one of its addresses has them all.
#pragma once

#include <boost/asio/ip/address.hpp>
#include <string>

namespace velmora::server {

/// An IPv4 peer seen through an IPv6 socket counts as itself; an IPv6 one as its /64, written "fd00:0:0:7::/64".
std::string SubscriberOf(const boost::asio::ip::address& address);

}  // namespace velmora::server
