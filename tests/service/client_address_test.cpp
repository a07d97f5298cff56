#include "service/client_address.h"
#include "service/form_fields.h"

#include <gtest/gtest.h>
#include <vector>

namespace tabulon::service {
namespace {

std::vector<AddressRange> ranges(std::initializer_list<const char*> texts) {
    std::vector<AddressRange> result;
    for (const char* text : texts) {
        const std::optional<AddressRange> range = parseAddressRange(text);
        EXPECT_TRUE(range) << text;
        if (range) {
            result.push_back(*range);
        }
    }
    return result;
}

struct KeyCase {
    const char* what;
    const char* peer;
    std::vector<std::string> forwardedFor;
    const char* key;
};

TEST(ClientKey, CountsTheClientNotTheProxyNorWhatTheClientClaims) {
    const std::vector<AddressRange> trusted = ranges({"127.0.0.0/8", "::1", "10.1.0.0/16"});
    const KeyCase cases[] = {
        {"an IPv4 peer as it is", "203.0.113.7", {}, "203.0.113.7"},
        {"an IPv6 peer by its /64", "2001:db8:1:2:aaaa::1", {}, "2001:db8:1:2::/64"},
        {"every address of one /64 alike",
         "2001:db8:1:2:ffff:ffff:ffff:ffff",
         {},
         "2001:db8:1:2::/64"},
        {"the next /64 apart", "2001:db8:1:3::1", {}, "2001:db8:1:3::/64"},
        {"an IPv4-mapped peer as its IPv4", "::ffff:198.51.100.4", {}, "198.51.100.4"},
        {"an untrusted peer's header ignored", "203.0.113.7", {"198.51.100.1"}, "203.0.113.7"},
        {"a trusted peer without a header is the client", "127.0.0.1", {}, "127.0.0.1"},
        {"the entry the trusted proxy added", "127.0.0.1", {"198.51.100.1"}, "198.51.100.1"},
        {"a forged entry left of the proxy's",
         "127.0.0.1",
         {"1.2.3.4, 198.51.100.1"},
         "198.51.100.1"},
        {"the proxy's own line after the client's forged one",
         "127.0.0.1",
         {"1.2.3.4", "198.51.100.1"},
         "198.51.100.1"},
        {"past a chain of trusted proxies",
         "127.0.0.1",
         {"1.2.3.4,198.51.100.1 , 10.1.2.3", "10.1.9.9"},
         "198.51.100.1"},
        {"a forwarded IPv6 client by its /64", "::1", {"2001:db8:5:6::7"}, "2001:db8:5:6::/64"},
        {"a forwarded IPv4-mapped client", "::1", {"::ffff:192.0.2.1"}, "192.0.2.1"},
        {"a trusted IPv4-mapped peer", "::ffff:127.0.0.1", {"192.0.2.9"}, "192.0.2.9"},
        {"all trusted: the leftmost", "127.0.0.1", {"10.1.0.5, 127.0.0.2"}, "10.1.0.5"},
        {"a bad entry the walk never reaches",
         "127.0.0.1",
         {"\xff\xfe, 198.51.100.1"},
         "198.51.100.1"},
        {"a peer that is no address", "unix", {"192.0.2.1"}, "unix"},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(clientKey(c.peer, c.forwardedFor, trusted), c.key) << c.what;
    }
}

TEST(ClientKey, RefusesAnEntryThatIsNoAddressOnceItIsReached) {
    const std::vector<AddressRange> trusted = ranges({"127.0.0.1"});
    const std::vector<std::string> cases[] = {
        {"\xff\xfe\x80"},   {"not-an-address"}, {"198.51.100.1:8080"},
        {"[2001:db8::1]"},  {"198.51.100.1,"},  {""},
        {"198.51.100.1 x"}, {"01.2.3.4"},       {"1.2.3.4\r\n5.6.7.8"},
    };
    for (const std::vector<std::string>& forwardedFor : cases) {
        EXPECT_THROW(clientKey("127.0.0.1", forwardedFor, trusted), BadRequest) << forwardedFor[0];
    }
}

TEST(AddressRange, ReadsAddressesAndBlocksAndNothingElse) {
    const struct {
        const char* text;
        const char* inside;
        const char* outside;
    } cases[] = {
        {"192.0.2.7", "192.0.2.7", "192.0.2.8"},
        {"10.0.0.0/8", "10.255.1.2", "11.0.0.0"},
        {"0.0.0.0/0", "203.0.113.1", "::2"},
        {"::1", "::1", "::2"},
        {"2001:db8::/32", "2001:db8:ffff::1", "2001:db9::"},
        {"::ffff:10.0.0.0/104", "10.9.9.9", "11.0.0.0"},
    };
    for (const auto& c : cases) {
        const std::optional<AddressRange> range = parseAddressRange(c.text);
        ASSERT_TRUE(range) << c.text;
        EXPECT_TRUE(range->contains(parseAddressRange(c.inside)->address)) << c.text;
        EXPECT_FALSE(range->contains(parseAddressRange(c.outside)->address)) << c.text;
    }
    for (const char* bad : {"", "10.0.0.0/33", "::/129", "10.0.0.0/", "10.0.0.0/-1", "10.0.0/8",
                            "host.example", "10.0.0.0/8x", " 10.0.0.1"}) {
        EXPECT_FALSE(parseAddressRange(bad)) << bad;
    }
}

} // namespace
} // namespace tabulon::service
