#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tabulon {

class SystemIdentity;

// What the update check takes from the program; none of it changes during a run.
struct CheckInputs {
    std::string AppCaption;     // "BRELLAX - Tabulon", sent as the application's name
    std::string AppVersionText; // "3.3"
    std::string CheckAddress;   // the service's host and path, without a scheme
    std::int32_t timeoutMs = 10000;
};

// The update service on the maker's web site: host and path, without a scheme.
std::string CheckAddress(const std::string& webHost);

struct CheckFields {
    // name=value lines in the order the service reads them, starting with "cmd=check".
    std::vector<std::string> lines;
    // The error entry of each line that could not be made and was left out.
    std::vector<std::string> entries;
};

// The request lines for one check. `machineGuid` may be empty; `howMany` is the run counter.
CheckFields BuildCheckFields(const CheckInputs& inputs, SystemIdentity& system,
                             const std::string& machineGuid, std::int32_t howMany);

} // namespace tabulon
