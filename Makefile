# Front door over CMake: `make test` and `make run` do all the set-up a fresh Debian 12 machine needs.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build test test-desktop test-long test-sanitize fuzz run screenshot package clean

all: build

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory test-desktop

# The window with the real desktop programs (Orca, ...) under a private Xvfb, session bus and AT-SPI
# bus: tests/desktop/*_test.py, one line a test.
test-desktop: build
	scripts/install-deps
	tests/desktop/run $(BUILD_DIR)

# The whole suite again under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer: any
# report fails. The test programs also run while building, when the tests are listed.
SANITIZE_DIR ?= build-asan
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp
test-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=ON
	$(SANITIZER_ENV) cmake --build $(SANITIZE_DIR) -j $(JOBS)
	$(SANITIZER_ENV) ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

# Each fuzzer for FUZZ_SECONDS on a copy of its seed corpus in fuzz/corpus/.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 30
fuzz: deps
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DBUILD_FUZZERS=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers
	fuzz/run $(FUZZ_DIR) $(FUZZ_SECONDS)

# About a million random commands on the window; a failure names the seed that replays it.
test-long: build
	ROADROUTE_SEEDS=300 ROADROUTE_STEPS=3334 QT_QPA_PLATFORM=offscreen \
	  $(BUILD_DIR)/tests/window_tests --gtest_filter='RandomCommands.*'

# Stops before any set-up when there is no desktop to open the window on.
run:
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: no desktop display (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2; \
	  echo "Run it on an X11 or Wayland desktop, or use 'make screenshot' to render the window into $(BUILD_DIR)/window.png." >&2; \
	  exit 1; \
	fi
	@$(MAKE) --no-print-directory build
	$(BUILD_DIR)/window/roadroute

screenshot: build
	$(BUILD_DIR)/tools/screenshot $(BUILD_DIR)/window.png
	QT_SCALE_FACTOR=2 $(BUILD_DIR)/tools/screenshot $(BUILD_DIR)/window@2x.png
	@echo "Wrote $(BUILD_DIR)/window.png and $(BUILD_DIR)/window@2x.png (at scale 2)"

# The Debian package, built in a directory of its own: $(PACKAGE_DIR)/roadroute_<version>_<arch>.deb.
PACKAGE_DIR ?= build-package
package: deps
	cmake -S . -B $(PACKAGE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(PACKAGE_DIR) -j $(JOBS) --target package

# The benchmarks, built for speed in a directory of their own; prints their tables.
BENCH_DIR ?= build-bench
.PHONY: bench
bench: deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_BENCHMARKS=ON
	cmake --build $(BENCH_DIR) -j $(JOBS) --target benchmarks
	bench/run $(BENCH_DIR)

clean:
	rm -rf $(BUILD_DIR)
