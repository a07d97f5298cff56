#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tabulon::service {

// A request the service refuses; the message says why, in words safe to send back.
class BadRequest : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FormField {
    std::string name;
    std::string value;
};

// The fields of an "application/x-www-form-urlencoded" body, decoded ("+" is a space, "%XX" a
// byte), in their order. Throws BadRequest for a malformed escape or more than `maxFields`
// fields. Empty pairs ("a=1&&b=2") are skipped; a pair without "=" is a name with an empty value.
std::vector<FormField> parseForm(std::string_view body, std::size_t maxFields);

} // namespace tabulon::service
