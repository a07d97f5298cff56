#include "check.h"

#include "net/secure_then_plain.h"
#include "platform/messages.h"
#include "platform/wall_clock.h"
#include "protocol/check_answer.h"
#include "scramble.h"
#include "signed_answer.h"
#include "system_identity.h"
#include "text/blank_text.h"
#include "text/integer_text.h"
#include "text/translatable.h"
#include "today_date_text.h"

#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace tabulon {

namespace {

constexpr int kRequestsPerDay = 5;
constexpr int kNoticesPerDay = 3;

// The store's value as text, empty when it is missing, can't be read or there is no store.
std::string readTextOrEmpty(RegistryStore* store, const std::string& name) {
    if (store == nullptr) {
        return {};
    }
    try {
        return store->read(name).value_or(std::string());
    } catch (const std::exception&) {
        return {};
    }
}

// A whole number from the store; its default when the value is missing or not a number. A value
// that can't be read at all, or no store, throws.
std::int32_t readInteger(RegistryStore* store, const std::string& name, std::int32_t fallback) {
    if (store == nullptr) {
        throw std::runtime_error("The update check's store is not open");
    }
    const auto text = store->read(name);
    return text ? integerFromText(*text).value_or(fallback) : fallback;
}

std::int32_t readIntegerOrDefault(RegistryStore* store, const std::string& name,
                                  std::int32_t fallback) {
    try {
        return readInteger(store, name, fallback);
    } catch (const std::exception&) {
        return fallback;
    }
}

void write(RegistryStore* store, const std::string& name, const std::string& value) {
    if (store == nullptr) {
        throw std::runtime_error("The update check's store is not open");
    }
    store->write(name, value);
}

void writeIgnoringFailure(RegistryStore* store, const std::string& name, const std::string& value) {
    try {
        write(store, name, value);
    } catch (const std::exception&) {
    }
}

// The run counter after this run: "HowMany" plus one, restarted for a new program version.
std::int32_t countRun(RegistryStore* store, const std::string& installedVersion,
                      const std::string& appVersionText) {
    std::int32_t runs = readInteger(store, "HowMany", 0);
    if (runs < 0 || installedVersion != appVersionText) {
        runs = 0;
    }
    if (runs < std::numeric_limits<std::int32_t>::max()) {
        ++runs;
    }
    write(store, "HowMany", std::to_string(runs));
    write(store, "InstalledVersion", appVersionText);
    return runs;
}

// A version that reads as a whole number once its points are gone: leading blanks, an optional
// sign, then decimal digits only, within 32 bits. Empty versions and versions with letters
// never are.
bool isNumericVersion(std::string version) {
    std::erase(version, '.');
    std::size_t digits = version.find_first_not_of(' ');
    if (digits != std::string::npos && (version[digits] == '+' || version[digits] == '-')) {
        ++digits;
    }
    if (digits >= version.size() ||
        version.find_first_not_of("0123456789", digits) != std::string::npos) {
        return false;
    }
    return integerFromText(version).has_value();
}

std::string kindOf(const std::exception& failure) {
    const char* mangled = typeid(failure).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string kind = status == 0 && demangled != nullptr ? demangled : mangled;
    std::free(demangled);
    return kind;
}

// The service's answer, empty when no attempt gave one. An answer over plain http clears every
// entry so far.
std::string askService(CheckState& state, const CheckInputs& inputs, FormPoster& poster,
                       const std::vector<std::string>& lines) {
    const ServiceReply reply =
        postSecureThenPlain(poster, inputs.CheckAddress, lines, inputs.timeoutMs);
    if (reply.secureFailure) {
        state.LogCheckError("HTTPS Response:\r" + *reply.secureFailure);
    }
    if (reply.answeredOverPlain()) {
        state.ClearCheckErrors();
    }
    if (reply.plainFailure) {
        state.LogCheckError("HTTP Response:\r" + *reply.plainFailure);
    }
    return reply.answer.value_or(std::string());
}

struct Counting {
    std::string lastDate; // as read before this request was counted
    std::int32_t count = 0;
};

// Once the request is counted: asks the service, accepts or refuses its answer, and decides
// whether the notice is due. A failure that no finer rule handles ends this part only; the
// caller logs it and the check still finishes.
void requestAndDecide(CheckState& state, const CheckInputs& inputs, const CheckServices& services,
                      const std::string& machineGuid, std::int32_t runs, const Counting& counting) {
    const CheckFields fields = BuildCheckFields(inputs, *services.system, machineGuid, runs);
    for (const std::string& entry : fields.entries) {
        state.LogCheckError(entry);
    }
    const std::string text = askService(state, inputs, *services.poster, fields.lines);
    const CheckAnswer answer = ReadCheckAnswer(text);
    if (answer.beginsWithError) {
        state.LogCheckError("INVALIDSERVERRESPONSE");
    }
    if (!state.CheckFailed && answer.result != "0" && answer.result != "1") {
        state.LogCheckError("INVALIDSERVERRESPONSE");
    }
    if (!state.CheckFailed && services.signatures &&
        !isSignedForUs(text, inputs.AppVersionText, services.clock->now().unixMs / 1000,
                       *services.signatures)) {
        state.LogCheckError("INVALIDSERVERRESPONSE");
    }
    if (state.CheckFailed) {
        return;
    }
    RegistryStore* store = state.UpdateStore.get();
    state.ServerVersion = answer.version;
    write(store, "CurrentVersion", answer.version);
    state.DownloadURL = answer.url;
    write(store, "CurrentURL", ScrambleText(answer.url));
    if (!isBlank(answer.important)) {
        services.messages->warningAndWait(TABULON_TR("tabulon", "IMPORTANT"), answer.important);
    }
    const bool earlyInTheDay =
        counting.lastDate != services.today->today() || counting.count <= kNoticesPerDay;
    state.UpdateAvailable = state.ServerVersion != inputs.AppVersionText &&
                            isNumericVersion(state.ServerVersion) && state.ShowUpdateValue == 1 &&
                            earlyInTheDay;
}

} // namespace

void CheckNow(CheckState& state, const CheckInputs& inputs, const CheckServices& services) {
    state.ClearCheckErrors();
    std::string machineGuid;
    try {
        machineGuid = services.system->ReadMachineGuid();
    } catch (const std::exception&) {
        state.LogCheckError("Error: GUID generate problem!");
    }
    try {
        state.UpdateStore = services.registry->open();
    } catch (const std::exception&) {
        state.LogCheckError("Error: Registry open problem!");
    }
    RegistryStore* store = state.UpdateStore.get();

    Counting counting{readTextOrEmpty(store, "LastUpdateCheck"),
                      readIntegerOrDefault(store, "LastUpdateCheckCount", 0)};
    const std::string installedVersion = readTextOrEmpty(store, "InstalledVersion");
    const std::int32_t runs = countRun(store, installedVersion, inputs.AppVersionText);

    const std::string url = readTextOrEmpty(store, "CurrentURL");
    if (!url.empty()) {
        state.DownloadURL = UnscrambleText(url);
    }
    state.ShowUpdateValue = readIntegerOrDefault(store, "ShowUpdate", 1);

    const bool dayIsFull =
        counting.lastDate == services.today->today() && counting.count >= kRequestsPerDay;
    if (state.ShowUpdateValue != 0 && !dayIsFull) {
        counting.count = counting.lastDate == services.today->today() ? counting.count + 1 : 1;
        writeIgnoringFailure(store, "LastUpdateCheck", services.today->today());
        writeIgnoringFailure(store, "LastUpdateCheckCount", std::to_string(counting.count));
        try {
            requestAndDecide(state, inputs, services, machineGuid, runs, counting);
        } catch (const std::exception& failure) {
            state.LogCheckError(kindOf(failure) + " Error:\r" + failure.what());
        }
    }
    state.CheckFinished.store(true, std::memory_order_release);
}

} // namespace tabulon
