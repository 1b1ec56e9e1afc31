# Front door over CMake: `make test` and `make run` do all the set-up a fresh Debian 13 or 12 machine
# needs.
# A build folder is configured once (scripts/configure); after that its build re-runs CMake itself.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
# Warnings fail `make test` always; .ci/run sets this to fail the other builds of ours on them too.
WARNINGS_AS_ERRORS ?= OFF

.PHONY: all build build-tests test test-desktop test-desktop-stress test-long test-sanitize fuzz \
  benchmarks bench run screenshot package test-package windows windows-tests test-windows \
  screenshot-windows package-windows benchmarks-windows bench-windows test-fresh format \
  format-check clean

all: build

build:
	@scripts/install-deps run
	@scripts/configure $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j $(JOBS)

build-tests:
	@scripts/install-deps test
	@scripts/configure $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTS=ON \
	  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build-tests
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory test-desktop

# The window with the real desktop programs (Orca, ...) under a private Xvfb, session bus and AT-SPI
# bus, and on Wayland under a private weston: tests/desktop/*_test.py, one line a test.
test-desktop: build-tests
	tests/desktop/run $(BUILD_DIR)

# The desktop tests on a busy machine: STRESS_ROUNDS (10) rounds of STRESS_COPIES (4) runs at
# once, with ctest -j running the suite beside them; prints every failure with its logs. Not part
# of `make test`.
test-desktop-stress: build-tests
	tests/desktop/stress $(BUILD_DIR)

# The whole suite again under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer: any
# report fails.
SANITIZE_DIR ?= build-asan
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp
test-sanitize:
	@scripts/install-deps test
	@scripts/configure $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=ON \
	  -DBUILD_TESTS=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WARNINGS_AS_ERRORS)
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	$(SANITIZER_ENV) ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

# Each fuzzer for FUZZ_SECONDS on a copy of its seed corpus in fuzz/corpus/.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 30
fuzz:
	@scripts/install-deps test
	@CXX=clang++ scripts/configure $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_FUZZERS=ON \
	  -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WARNINGS_AS_ERRORS)
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers
	fuzz/run $(FUZZ_DIR) $(FUZZ_SECONDS)

# About a million random commands on the window; a failure names the seed that replays it.
test-long: build-tests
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
	$(BUILD_DIR)/tools/map_screenshot $(BUILD_DIR)/map.png $(BUILD_DIR)/map-added.png \
	  $(BUILD_DIR)/map-step.png
	@echo "Wrote $(BUILD_DIR)/window.png, $(BUILD_DIR)/window@2x.png (at scale 2)," \
	  "$(BUILD_DIR)/map.png, $(BUILD_DIR)/map-added.png and $(BUILD_DIR)/map-step.png"

# The Debian package, built in a directory of its own: $(PACKAGE_DIR)/roadroute_<version>_<arch>.deb.
# A user's build: a new compiler's warnings stay warnings.
# ROADROUTE_MAINTAINER='Name <address>' sets the package's Maintainer, kept in the build's cache.
PACKAGE_DIR ?= build-package
package:
	@scripts/install-deps test
	@scripts/configure $(PACKAGE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_COMPILE_WARNING_AS_ERROR=OFF \
	  $(if $(ROADROUTE_MAINTAINER),"-DROADROUTE_MAINTAINER=$(ROADROUTE_MAINTAINER)")
	cmake --build $(PACKAGE_DIR) -j $(JOBS) --target package

# The package as a distribution would check it: lintian, appstreamcli and desktop-file-validate,
# failing on any error or warning. Older packages go first, so that only this build's is checked.
test-package:
	rm -f $(PACKAGE_DIR)/roadroute_*.deb
	@$(MAKE) --no-print-directory package
	tests/package_lint.sh $(PACKAGE_DIR)/roadroute_*.deb

# The Windows side, cross-built with mingw-w64 into $(WINDOWS_DIR); its tests run under Wine in a
# private session (tests/wine/in-session): an Xvfb with openbox, a Wine prefix and its wineserver.
WINDOWS_DIR ?= build-windows
WINDOWS_CONFIGURE = scripts/configure $(WINDOWS_DIR) \
  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo
windows:
	@scripts/install-deps windows
	@$(WINDOWS_CONFIGURE)
	cmake --build $(WINDOWS_DIR) -j $(JOBS)

windows-tests:
	@scripts/install-deps windows
	@$(WINDOWS_CONFIGURE) -DBUILD_TESTS=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
	cmake --build $(WINDOWS_DIR) -j $(JOBS)

# The installer and the zip of the program that `make windows` built: $(WINDOWS_DIR)/
# roadroute-<version>-windows-x64-setup.exe and roadroute-<version>-windows-x64.zip.
package-windows: windows
	cmake --build $(WINDOWS_DIR) --target windows_packages

# The installer test installs what package-windows builds.
test-windows: windows-tests
	cmake --build $(WINDOWS_DIR) --target windows_packages
	tests/wine/in-session $(WINDOWS_DIR) ctest --test-dir $(WINDOWS_DIR) --output-on-failure -j $(JOBS)

# The road network's window under Wine after a search from 成功路 to 博愛路, at 96 and at 144 DPI,
# and with a search's moment marked, and the 錯誤 box of a refused road, each in a session of its
# own.
screenshot-windows: windows-tests
	WINDOW_TITLE=路網圖 tests/wine/screenshot $(WINDOWS_DIR) \
	  $(WINDOWS_DIR)/tools/scene.exe $(WINDOWS_DIR)/map-windows.png map
	ROADROUTE_WINE_DPI=144 WINDOW_TITLE=路網圖 tests/wine/screenshot $(WINDOWS_DIR) \
	  $(WINDOWS_DIR)/tools/scene.exe $(WINDOWS_DIR)/map-windows@144dpi.png map
	WINDOW_TITLE=路網圖 tests/wine/screenshot $(WINDOWS_DIR) \
	  $(WINDOWS_DIR)/tools/scene.exe $(WINDOWS_DIR)/map-step-windows.png step
	WINDOW_TITLE=錯誤 tests/wine/screenshot $(WINDOWS_DIR) \
	  $(WINDOWS_DIR)/tools/scene.exe $(WINDOWS_DIR)/refusal-windows.png refusal

# The Windows side's benchmarks, cross-built into $(WINDOWS_DIR) beside the program as it ships,
# with Google Benchmark built from Debian's source package (scripts/benchmark-source), and the
# start-up probe built for this machine; `make bench-windows` runs them under Wine in a private
# session and prints their tables.
WINDOWS_PROBE = $(WINDOWS_DIR)/host/startup_probe
benchmarks-windows:
	@scripts/install-deps windows_bench
	@scripts/benchmark-source $(WINDOWS_DIR)/google-benchmark
	@$(WINDOWS_CONFIGURE) -DBUILD_BENCHMARKS=ON
	cmake --build $(WINDOWS_DIR) -j $(JOBS) --target benchmarks
	@$(MAKE) --no-print-directory $(WINDOWS_PROBE)

$(WINDOWS_PROBE): bench/startup/startup_probe.cpp
	@mkdir -p $(@D)
	$(CXX) -std=c++20 -O2 -Wall -Wextra -Wpedantic -o $@ $< $$(pkg-config --cflags --libs xcb xcb-damage)

bench-windows: benchmarks-windows
	bench/run-windows $(WINDOWS_DIR) $(WINDOWS_PROBE)

# The benchmarks, built for speed in a directory of their own; `make bench` also prints their tables.
BENCH_DIR ?= build-bench
benchmarks:
	@scripts/install-deps test
	@scripts/configure $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_BENCHMARKS=ON \
	  -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WARNINGS_AS_ERRORS)
	cmake --build $(BENCH_DIR) -j $(JOBS) --target benchmarks

bench: benchmarks
	bench/run $(BENCH_DIR)

# The README's set-up and `make test` on a brand-new root of each release, then the package on
# another of the same: Debian 13 (trixie) and Debian 12 (bookworm), or those FRESH_RELEASES names.
FRESH_RELEASES ?= trixie bookworm
test-fresh:
	@scripts/install-deps test
	set -e; for release in $(FRESH_RELEASES); do scripts/test-fresh $$release; done

FORMATTED = git ls-files -z '*.cpp' '*.h' | xargs -0
format:
	@scripts/install-deps test
	$(FORMATTED) clang-format -i

format-check:
	@scripts/install-deps test
	$(FORMATTED) clang-format --dry-run -Werror

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR) $(BENCH_DIR) $(PACKAGE_DIR) $(WINDOWS_DIR)
