// What one form post costs: libcurl inside the calling process, as the program once posted, and
// the program's way, a run of the helper executable per post, against loopback servers.
#include "net/curl_form_poster.h"
#include "net/helper_form_poster.h"
#include "tests/net/test_servers.h"
#include "tests/support/temp_folder.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using tabulon::FormPoster;

// Members are built top to bottom and destroyed in reverse: the folder must exist before the
// certificate is made in it, and the certificate before the secure server takes it. On the way out
// the servers go before the folder.
struct Servers {
    tabulon::test::TempFolder folder;
    tabulon::test::TestCertificate certificate = tabulon::test::makeTestCertificate(folder.path());
    tabulon::test::FormServer plain;
    tabulon::test::FormServer secure{certificate};

    std::string address(bool https) const {
        return https ? secure.address("https") : plain.address("http");
    }
};

Servers& servers() {
    // Built on the first call and shared by every later benchmark run. The callers below reach it
    // before their timed loop, so starting the servers is not measured.
    static Servers running;
    return running;
}

template <typename Poster, typename Options> void post(benchmark::State& state, Options options) {
    const bool https = state.range(0) != 0;
    Poster poster(std::move(options));
    const std::string address = servers().address(https);
    const std::vector<std::string> lines = {"cmd=check", "appname=BRELLAX - Tabulon", "version=3.3",
                                            "message=Hello,\r\nworld"};
    // The poster, address and lines are made once above, leaving just the post itself in the
    // measured time.
    for (auto _ : state) {
        benchmark::DoNotOptimize(poster.post(address, lines, 5000));
    }
    state.SetLabel(https ? "https" : "http");
}

void postInProcess(benchmark::State& state) {
    post<tabulon::CurlFormPoster>(
        state, tabulon::CurlFormPoster::Options{servers().certificate.certificateFile.string()});
}

void postThroughHelper(benchmark::State& state) {
    post<tabulon::HelperFormPoster>(
        state, tabulon::HelperFormPoster::Options{TABULON_POST_HELPER,
                                                  servers().certificate.certificateFile.string()});
}

// Argument 0 posts over http and 1 over https. Real time is used because a post mostly waits on a
// server or another process, which this thread's CPU time would miss.
BENCHMARK(postInProcess)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(postThroughHelper)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
