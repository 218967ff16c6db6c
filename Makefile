# musictidy: every set-up step on a fresh Debian 12 machine.
#   make run    install dependencies, build, start the window program
#   make test   install dependencies, build, run every test
#   make bench  install dependencies, build, run the benchmarks

BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)
# Every target builds with warnings as errors; a plain cmake build leaves them warnings.
WERROR := -DMUSICTIDY_WERROR=ON

.PHONY: all deps configure build run test bench check-release install package package-check test-sanitize test-tsan fuzz-build fuzz fuzz-long clean format windows-deps windows-qt windows-test windows-package windows-screenshot check-spreadsheet

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DCMAKE_INSTALL_PREFIX=$(PREFIX) \
		$(WERROR)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		$(BUILD_DIR)/bin/musictidy; \
	else \
		echo "No display found: starting the window under Xvfb."; \
		xvfb-run -a $(BUILD_DIR)/bin/musictidy; \
	fi

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	@scripts/run-benchmarks.sh $(BUILD_DIR)

# Everything built as distributions and people building by hand build it (Release: -O3,
# whose deeper inlining brings warnings of its own), warnings as errors, every test run.
RELEASE_DIR ?= build-release
check-release: deps
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release $(WERROR)
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	cd $(RELEASE_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Everything built with AddressSanitizer and UndefinedBehaviorSanitizer, every test run.
# UBSan reports stay recoverable so that its suppression file can apply; halt_on_error
# makes every other report end the test with a failure.
SANITIZE_DIR ?= build-sanitize
SANITIZE_FLAGS := -fsanitize=address,undefined -fno-omit-frame-pointer
test-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMUSICTIDY_BUILD_BENCH=OFF $(WERROR) \
		-DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)"
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen \
		ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/sanitizer/lsan.supp:print_suppressions=0 \
		UBSAN_OPTIONS=suppressions=$(CURDIR)/scripts/sanitizer/ubsan.supp:print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(JOBS)

# The scan reads tags on several threads, Rename and Sort look files up ahead and
# flush their journal on threads of their own: their tests under ThreadSanitizer.
TSAN_DIR ?= build-tsan
TSAN_FLAGS := -fsanitize=thread -fno-omit-frame-pointer
test-tsan: deps
	cmake -S . -B $(TSAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMUSICTIDY_BUILD_APP=OFF \
		-DMUSICTIDY_BUILD_BENCH=OFF $(WERROR) -DCMAKE_CXX_FLAGS="$(TSAN_FLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="$(TSAN_FLAGS)"
	cmake --build $(TSAN_DIR) -j $(JOBS) --target scan_tests reorganise_tests
	cd $(TSAN_DIR) && TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 ctest \
		--output-on-failure -j $(JOBS) -L 'scan|reorganise'

# libFuzzer targets (fuzz/), built with clang, ASan and UBSan; each runs on a copy of
# its seed corpus in the build folder. `make fuzz`: 60 s each; `make fuzz-long`: a
# million executions each. Either fails when a target finds anything.
FUZZ_DIR ?= build-fuzz
fuzz-build: deps
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DMUSICTIDY_BUILD_APP=OFF -DMUSICTIDY_BUILD_TESTS=OFF -DMUSICTIDY_BUILD_BENCH=OFF \
		-DMUSICTIDY_BUILD_FUZZ=ON $(WERROR)
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target musictidy_fuzzers

fuzz: fuzz-build
	fuzz/run-fuzzers.sh $(FUZZ_DIR) -max_total_time=60

fuzz-long: fuzz-build
	fuzz/run-fuzzers.sh $(FUZZ_DIR) -runs=1000000

# The program cross-built for 64-bit Windows with mingw-w64 (TagLib from Debian's source
# package, GoogleTest from its sources) and its tests run under Wine. The window
# (musictidy.exe) needs Qt for Windows, built once from Debian's source package into
# ~/.cache/musictidy by `make windows-qt` (about half an hour on two cores): without it,
# windows-test leaves the window out and says so after the tests.
WINDOWS_DIR ?= build-windows
windows-deps:
	@scripts/install-deps.sh scripts/debian-packages-windows.txt

windows-qt: windows-deps
	JOBS=$(JOBS) scripts/build-windows-qt.sh

windows-test: windows-deps
	JOBS=$(JOBS) scripts/build-windows-taglib.sh $(WINDOWS_DIR)
	JOBS=$(JOBS) scripts/build-windows.sh $(WINDOWS_DIR)
	JOBS=$(JOBS) scripts/run-windows-tests.sh $(WINDOWS_DIR)

# musictidy-<version>-windows-x86_64.zip in $(WINDOWS_DIR): both programs, the licences
# and a read-me. Needs Qt for Windows (make windows-qt).
windows-package: windows-deps
	JOBS=$(JOBS) scripts/build-windows-taglib.sh $(WINDOWS_DIR)
	JOBS=$(JOBS) scripts/build-windows.sh --window $(WINDOWS_DIR)
	scripts/package-windows.sh $(WINDOWS_DIR)

# docs/screenshot-windows.png: the window under Wine on Xvfb. Needs Qt for Windows.
windows-screenshot: windows-deps
	JOBS=$(JOBS) scripts/build-windows-taglib.sh $(WINDOWS_DIR)
	JOBS=$(JOBS) scripts/build-windows.sh --window $(WINDOWS_DIR)
	scripts/screenshot-windows.sh $(WINDOWS_DIR)

# The list file through LibreOffice Calc, headless: saved, opened and saved again with
# the settings of the README's "Editing the list in a spreadsheet", loaded back, every
# cell compared. Installs libreoffice-calc-nogui (about 90 MB) when it is missing.
check-spreadsheet: configure
	@scripts/install-deps.sh scripts/debian-packages-spreadsheet.txt
	cmake --build $(BUILD_DIR) -j $(JOBS) --target spreadsheet_tests
	MUSICTIDY_REQUIRE_SOFFICE=1 $(BUILD_DIR)/bin/spreadsheet_tests

install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

package: build
	cd $(BUILD_DIR) && cpack -G DEB

package-check: build
	scripts/check-package.sh $(BUILD_DIR)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD_DIR)
