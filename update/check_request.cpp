/*
 * Turns the program's inputs, the system's answers and the run counter into the ordered name=value
 * lines of one check. The locale and run counter lines go through addLine, which swaps a failure
 * for an error entry; an exception from another line leaves BuildCheckFields altogether.
 */
#include "check_request.h"

#include "protocol/form_fields.h"
#include "protocol/service_paths.h"
#include "system_identity.h"

#include <exception>
#include <functional>

namespace tabulon {

namespace {

// A line that can't be made is left out and named by its entry; the request goes on without it.
void addLine(CheckFields& fields, const std::string& entry,
             const std::function<std::string()>& makeLine) {
    try {
        // makeLine runs before the push, so a throw leaves no half-made line behind.
        fields.lines.push_back(makeLine());
    } catch (const std::exception&) {
        fields.entries.push_back(entry);
    }
}

} // namespace

std::string CheckAddress(const std::string& webHost) {
    return webHost + kCheckPath;
}

CheckFields BuildCheckFields(const CheckInputs& inputs, SystemIdentity& system,
                             const std::string& machineGuid, std::int32_t howMany) {
    CheckFields fields;
    fields.lines = {
        formLine(kCommandField, kCheckCommand), formLine(kAppNameField, inputs.AppCaption),
        formLine(kVersionField, inputs.AppVersionText), formLine(kOsField, system.OsDescription())};
    addLine(fields, "Error: LocaleName2 problem!",
            [&system] { return formLine(kLocaleField, system.UserLocaleName()); });
    // Added even when machineGuid is empty, which keeps the order of the lines.
    fields.lines.push_back(formLine(kMachineField, machineGuid));
    addLine(fields, "Error: HM variable problem!",
            [howMany] { return formLine(kRunsField, std::to_string(howMany)); });
    return fields;
}

} // namespace tabulon
