#pragma once

#include "check_request.h"
#include "check_state.h"

#include <memory>

namespace tabulon {

class FormPoster;
class Messages;
class RegistryStoreOpener;
class SignatureVerifier;
class SystemIdentity;
class TodayDateText;
class WallClock;

// The outside world of the check, kept by its owner for the whole run; the worker borrows it.
// The poster is shared with the feedback.
struct CheckServices {
    std::shared_ptr<RegistryStoreOpener> registry;
    std::shared_ptr<SystemIdentity> system;
    std::shared_ptr<TodayDateText> today;
    std::shared_ptr<FormPoster> poster;
    // Shows the service's "IMPORTANT" message and waits until it is closed.
    std::shared_ptr<Messages> messages;
    // Set when the program carries the maker's key: then only an answer signed for this version
    // and not expired by the clock is taken, whichever scheme brought it.
    std::shared_ptr<SignatureVerifier> signatures = nullptr;
    std::shared_ptr<WallClock> clock = nullptr;
};

// One whole update check: counts the run, sends at most five requests a day (first over
// https, then over http), stores the announced version and download address, and decides
// whether the notice is to be shown. Sets CheckFinished as its last step. A failure to count
// the run ("HowMany", "InstalledVersion") ends it at once by throwing, CheckFinished unset.
void CheckNow(CheckState& state, const CheckInputs& inputs, const CheckServices& services);

} // namespace tabulon
