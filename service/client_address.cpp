/*
 * Reduces the sender of a request to a text key, looking past trusted proxies by means of the
 * X-Forwarded-For entries. Both kinds of address are parsed into 16 bytes, so one comparison
 * serves the range tests for IPv4 and IPv6. clientKey parses the peer, walks the entries while the
 * addresses are trusted, and formats the address it stops at.
 */
#include "service/client_address.h"

#include "service/form_fields.h"

#include <arpa/inet.h>
#include <charconv>
#include <cstring>
#include <vector>

namespace tabulon::service {

namespace {

using Address = std::array<std::uint8_t, 16>;

constexpr int kMappedPrefixBits = 96;

// inet_pton's strict forms: dotted quad or RFC 4291 text, no port, no brackets, no spaces.
std::optional<Address> parseAddress(std::string_view text) {
    // INET6_ADDRSTRLEN includes the terminator, so the text must be shorter than that. It is
    // copied because inet_pton needs a terminated string, which a string_view doesn't promise.
    if (text.empty() || text.size() >= INET6_ADDRSTRLEN) {
        return std::nullopt;
    }
    char buffer[INET6_ADDRSTRLEN];
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    Address address{};
    in_addr v4{};
    if (inet_pton(AF_INET, buffer, &v4) == 1) {
        address[10] = 0xFF;
        address[11] = 0xFF;
        std::memcpy(address.data() + 12, &v4, 4);
        return address;
    }
    if (inet_pton(AF_INET6, buffer, address.data()) == 1) {
        return address;
    }
    return std::nullopt;
}

bool isMappedV4(const Address& address) {
    static constexpr std::uint8_t kPrefix[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
    return std::memcmp(address.data(), kPrefix, sizeof kPrefix) == 0;
}

std::string keyOf(Address address) {
    char text[INET6_ADDRSTRLEN];
    // This test must come first: clearing the lower half of a mapped address would give every IPv4
    // client the same key, "::/64".
    if (isMappedV4(address)) {
        inet_ntop(AF_INET, address.data() + 12, text, sizeof text);
        return text;
    }
    // The address is a by-value copy, so clearing its last 64 bits doesn't touch the caller's.
    std::memset(address.data() + 8, 0, 8);
    inet_ntop(AF_INET6, address.data(), text, sizeof text);
    return std::string(text) + "/64";
}

bool isTrusted(const Address& address, std::span<const AddressRange> trusted) {
    for (const AddressRange& range : trusted) {
        if (range.contains(address)) {
            return true;
        }
    }
    return false;
}

// The entries of every line, left to right, each without the blanks around it.
std::vector<std::string_view> entries(std::span<const std::string> lines) {
    // The views point into `lines`, which must outlive the result.
    std::vector<std::string_view> result;
    for (const std::string& line : lines) {
        std::string_view rest(line);
        for (;;) {
            const std::size_t comma = rest.find(',');
            std::string_view entry = rest.substr(0, comma);
            const std::size_t first = entry.find_first_not_of(" \t");
            entry = first == std::string_view::npos
                        ? std::string_view()
                        : entry.substr(first, entry.find_last_not_of(" \t") - first + 1);
            // Empty entries are kept: "a,,b" gives three, and clientKey refuses the middle one if
            // its walk gets that far.
            result.push_back(entry);
            if (comma == std::string_view::npos) {
                break;
            }
            rest.remove_prefix(comma + 1);
        }
    }
    return result;
}

} // namespace

bool AddressRange::contains(const Address& other) const {
    const auto whole = static_cast<std::size_t>(prefixBits / 8);
    if (std::memcmp(address.data(), other.data(), whole) != 0) {
        return false;
    }
    const int rest = prefixBits % 8;
    // Also keeps the index below in range: with 128 bits `whole` is 16, one past the last byte.
    if (rest == 0) {
        return true;
    }
    const auto mask = static_cast<std::uint8_t>(0xFF << (8 - rest));
    return (address[whole] & mask) == (other[whole] & mask);
}

std::optional<AddressRange> parseAddressRange(std::string_view text) {
    const std::size_t slash = text.find('/');
    const std::optional<Address> address = parseAddress(text.substr(0, slash));
    if (!address) {
        return std::nullopt;
    }
    const bool v4 = isMappedV4(*address) && text.substr(0, slash).find(':') == std::string::npos;
    int bits = v4 ? 32 : 128;
    if (slash != std::string_view::npos) {
        const std::string_view digits = text.substr(slash + 1);
        int given = -1;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), given);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
            given < 0 || given > bits) {
            return std::nullopt;
        }
        bits = given;
    }
    return AddressRange{*address, v4 ? bits + kMappedPrefixBits : bits};
}

std::span<const AddressRange> loopbackRanges() {
    static const AddressRange kLoopback[] = {*parseAddressRange("127.0.0.0/8"),
                                             *parseAddressRange("::1")};
    return kLoopback;
}

std::string clientKey(std::string_view peer, std::span<const std::string> forwardedFor,
                      std::span<const AddressRange> trusted) {
    std::optional<Address> client = parseAddress(peer);
    if (!client) {
        return std::string(peer);
    }
    // An untrusted peer's forwarded entries aren't read at all, since any sender can write that
    // header.
    if (isTrusted(*client, trusted)) {
        const std::vector<std::string_view> hops = entries(forwardedFor);
        for (auto hop = hops.rbegin(); hop != hops.rend(); ++hop) {
            client = parseAddress(*hop);
            if (!client) {
                throw BadRequest("X-Forwarded-For holds an entry that is no address");
            }
            if (!isTrusted(*client, trusted)) {
                break;
            }
        }
    }
    return keyOf(*client);
}

} // namespace tabulon::service
