// A stand-in for the helper executable that never ends and never answers, as a helper held by a
// stuck resolver or library would behave.
#include <unistd.h>

int main() {
    for (;;) {
        ::pause();
    }
}
