#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tabulon::service {

// A block of addresses: an IPv4 or IPv6 address and how many of its leading bits count. IPv4 is
// held as IPv4-mapped IPv6 (::ffff:a.b.c.d, its prefix 96 bits longer), so both kinds compare
// alike.
struct AddressRange {
    std::array<std::uint8_t, 16> address{};
    int prefixBits = 128;

    bool contains(const std::array<std::uint8_t, 16>& other) const;
};

// "192.0.2.7", "10.0.0.0/8", "::1", "2001:db8::/32"; nothing for anything else.
std::optional<AddressRange> parseAddressRange(std::string_view text);

// The loopback blocks (127.0.0.0/8 and ::1): a proxy on the service's own machine.
std::span<const AddressRange> loopbackRanges();

// Who is posting, as the daily limit counts it: an IPv4 address as it is, an IPv6 address by its
// /64 (one subscriber's network, e.g. "2001:db8:1:2::/64"), an IPv4-mapped IPv6 address as its
// IPv4. When the peer is one of the `trusted` proxies, the client is found in the
// X-Forwarded-For values (every header line, in the order received): walking their entries from
// the right, past each trusted proxy's, the first untrusted entry is the client's. A peer that is
// not an address is its own key and trusted with nothing. Throws BadRequest when the walk reaches
// an entry that is not an address: a trusted proxy passed it on, so no address can be trusted.
std::string clientKey(std::string_view peer, std::span<const std::string> forwardedFor,
                      std::span<const AddressRange> trusted);

} // namespace tabulon::service
