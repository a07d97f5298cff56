// A stand-in for a helper executable that never ends and never answers, as a helper held by a
// stuck resolver or library would behave.
#include <chrono>
#include <thread>

int main() {
    for (;;) {
        std::this_thread::sleep_for(std::chrono::hours(1));
    }
}
