#pragma once

#include "version_data.h"

#include <array>
#include <string>
#include <string_view>

namespace tabulon {

// The twelve string-table entries of a version block, in the record's order.
struct VersionField {
    std::string_view name;
    std::string TEXEVersionData::*field;
};

inline constexpr std::array<VersionField, 12> kVersionFields{{
    {"CompanyName", &TEXEVersionData::CompanyName},
    {"FileDescription", &TEXEVersionData::FileDescription},
    {"FileVersion", &TEXEVersionData::FileVersion},
    {"InternalName", &TEXEVersionData::InternalName},
    {"LegalCopyright", &TEXEVersionData::LegalCopyright},
    {"LegalTrademarks", &TEXEVersionData::LegalTrademarks},
    {"OriginalFileName", &TEXEVersionData::OriginalFileName},
    {"ProductName", &TEXEVersionData::ProductName},
    {"ProductVersion", &TEXEVersionData::ProductVersion},
    {"Comments", &TEXEVersionData::Comments},
    {"PrivateBuild", &TEXEVersionData::PrivateBuild},
    {"SpecialBuild", &TEXEVersionData::SpecialBuild},
}};

} // namespace tabulon
