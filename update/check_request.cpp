#include "check_request.h"

#include "system_identity.h"

#include <exception>
#include <functional>

namespace tabulon {

namespace {

// A line that can't be made is left out and named by its entry; the request goes on without it.
void addLine(CheckFields& fields, const std::string& entry,
             const std::function<std::string()>& makeLine) {
    try {
        fields.lines.push_back(makeLine());
    } catch (const std::exception&) {
        fields.entries.push_back(entry);
    }
}

} // namespace

std::string CheckAddress(const std::string& webHost) {
    return webHost + "/php/check2.php";
}

CheckFields BuildCheckFields(const CheckInputs& inputs, SystemIdentity& system,
                             const std::string& machineGuid, std::int32_t howMany) {
    CheckFields fields;
    fields.lines = {"cmd=check", "appname=" + inputs.AppCaption, "version=" + inputs.AppVersionText,
                    "os=" + system.OsDescription()};
    addLine(fields, "Error: LocaleName2 problem!",
            [&system] { return "local=" + system.UserLocaleName(); });
    fields.lines.push_back("guid=" + machineGuid);
    addLine(fields, "Error: HM variable problem!",
            [howMany] { return "howmany=" + std::to_string(howMany); });
    return fields;
}

} // namespace tabulon
