# The two entry points of the README. Each installs what is missing, configures and builds.
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
WINDOWS_BUILD ?= build-windows
FUZZ_SECONDS ?= 60
JOBS       ?= $(shell nproc)
# `make test` compiles each test program once: the sanitizer build runs the tests of the logic, the
# windows and the network, the plain build those of the program as shipped (its sound, what the X
# server shows, the installed program and its package). `make run` shares the plain build.
PROGRAM_TESTS ?= audio;x11;e2e
LOGIC_TESTS   ?= unit;window;network

.PHONY: run test deps configure build build-asan bench package fuzz clean service service-load windows windows-steps

# Each target installs the packages it needs (scripts/install-deps.sh names the sets): `make run`
# those of the build and the program, `make test` also those its tests use.
DEPS ?= build
build-asan: DEPS = test
test: DEPS = test windows
package: DEPS = package
bench: DEPS = bench
service-load: DEPS = service-load
# A fresh build folder that `make run` configures builds no tests, so it needs none of their
# packages; one that `make test` has configured keeps its tests.
TESTING = $(if $(wildcard $(BUILD)/CMakeCache.txt),,-DBUILD_TESTING=OFF)

deps:
	./scripts/install-deps.sh $(DEPS)

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTABULON_WERROR=ON $(TESTING) \
		-DTABULON_BENCHMARKS=OFF "-DTABULON_TEST_LABELS=$(PROGRAM_TESTS)"

build: configure
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTABULON_SANITIZE=ON -DTABULON_WERROR=ON \
		-DTABULON_BENCHMARKS=OFF "-DTABULON_TEST_LABELS=$(LOGIC_TESTS)"
	cmake --build $(ASAN_BUILD) -j $(JOBS)

run: build
	./$(BUILD)/tabulon

# The Windows build, its package and its tests under Wine go on in the background from the start,
# compiling at a lower priority; their report comes last, from $(WINDOWS_BUILD)/make-test.log
# without the compiler's progress. The Windows build carries a key of the build folder's own, so
# that the installed program's run checks signed answers through the installed signature helper.
# The program's tests wait on X servers and time what they see, so they run once both Linux
# builds are done, with no compiler of the same priority beside them on a small machine; the
# sanitizer build's tests follow. Every test runs even when another fails, and make fails if any
# did.
test: deps
	@mkdir -p $(WINDOWS_BUILD); windows_log=$(WINDOWS_BUILD)/make-test.log; \
	key=$$(./scripts/windows/test-key.sh $(WINDOWS_BUILD)) || exit 1; \
	TABULON_UPDATE_KEY=$$key TABULON_SIGNING_KEY=$(WINDOWS_BUILD)/test-signing-key.pem \
		$(MAKE) --no-print-directory windows-steps "WINDOWS_NICE=nice -n 10" >$$windows_log 2>&1 & \
	windows=$$!; \
	$(MAKE) --no-print-directory build TESTING=-DBUILD_TESTING=ON; program_built=$$?; \
	$(MAKE) --no-print-directory build-asan; logic_built=$$?; \
	program_passed=1; \
	if [ $$program_built -eq 0 ]; then \
		(cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)); \
		program_passed=$$?; \
	else echo "The program's build failed."; fi; \
	logic_passed=1; \
	if [ $$logic_built -eq 0 ]; then \
		(cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)); \
		logic_passed=$$?; \
	else echo "The sanitizer build failed."; fi; \
	wait $$windows; windows_passed=$$?; \
	echo "=== The Windows build and its tests under Wine (all of it in $$windows_log) ==="; \
	grep -v '^\[[0-9]*/[0-9]*\] ' $$windows_log; \
	[ $$windows_passed -eq 0 ] || echo "The Windows build or one of its tests failed."; \
	[ $$program_passed -eq 0 ] && [ $$logic_passed -eq 0 ] && [ $$windows_passed -eq 0 ]

# Every fuzz target for FUZZ_SECONDS each (clang, ASan and UBSan), in a build folder of its own.
fuzz:
	./scripts/install-deps.sh fuzz
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DTABULON_FUZZ=ON -DTABULON_BENCHMARKS=OFF -DTABULON_WERROR=ON
	./tests/fuzz/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(JOBS)

# The program for Windows, cross-built with mingw-w64 in $(WINDOWS_BUILD) (scripts/windows), its
# installer and portable zip there, and its tests and the installer's run through Wine. Qt,
# SQLite, OpenSSL's libcrypto and GoogleTest are built from Debian's sources once, into a cache
# outside the work tree (TABULON_WINDOWS_CACHE, by default ~/.cache/tabulon-windows).
windows: DEPS = windows
windows: deps
	$(MAKE) --no-print-directory windows-steps

WINDOWS_NICE ?=
windows-steps:
	$(WINDOWS_NICE) ./scripts/windows/build.sh $(WINDOWS_BUILD) $(JOBS)
	$(WINDOWS_NICE) ./scripts/windows/package.sh $(WINDOWS_BUILD)
	./scripts/windows/test.sh $(WINDOWS_BUILD) $(JOBS)

# The Debian packages in the build folder: the program's, tabulon_<version>_<arch>.deb, and the
# service's own, tabulon-service_<version>_<arch>.deb.
package: build
	cd $(BUILD) && cpack -G DEB && cpack --config CPackServiceConfig.cmake

# The benchmarks, built in the plain build only for this.
bench: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTABULON_WERROR=ON $(TESTING) \
		-DTABULON_BENCHMARKS=ON
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	./scripts/run-benchmarks.sh $(BUILD)

# The maker's web service on 127.0.0.1 with SQLite in $(SERVICE_DATA); prints "127.0.0.1:PORT".
# SERVICE_PORT=0 takes any free port.
SERVICE_DATA ?= $(BUILD)/service-data
SERVICE_PORT ?= 0
service: configure
	cmake --build $(BUILD) -j $(JOBS) --target tabulon_service tabulon_service_admin
	./scripts/run-service.sh $(BUILD) $(SERVICE_DATA) $(SERVICE_PORT)

# The service's load test on 127.0.0.1 (wrk), bounded in time, beside nginx and PHP doing the same
# jobs; figures in the README.
# SERVICE_STORE=postgresql measures it over a PostgreSQL server of its own.
SERVICE_STORE ?= sqlite
service-load: configure
	cmake --build $(BUILD) -j $(JOBS) --target tabulon_service tabulon_service_admin
	./scripts/service-load.sh $(BUILD) $(SERVICE_STORE)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WINDOWS_BUILD)
