# Thin wrapper around CMake: `make run` and `make test` work on a fresh Debian 12 machine.
BUILD_DIR ?= build
BUILD_TYPE ?= Release

.PHONY: all deps configure build run test soak fuzz fuzz-deps sanitize bench screenshots screen-reader-check docs-screenshots package clean

all: build

deps:
	@scripts/install-deps

$(BUILD_DIR)/build.ninja: | deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR)

run: build
	@scripts/run-zelmora $(BUILD_DIR)/zelmora

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD_DIR) --output-on-failure

# The randomized driver with 100,000 actions instead of the few thousand `make test` runs, then
# a million inputs each for the search's decision and the scrambler under libFuzzer with
# AddressSanitizer and UndefinedBehaviorSanitizer (fuzz/, built with clang in its own folder).
soak: build fuzz
	QT_QPA_PLATFORM=offscreen ZELMORA_ACTIONS=100000 ctest --test-dir $(BUILD_DIR) --output-on-failure -R tst_randomdriver

FUZZ_DIR ?= build-fuzz
FUZZ_RUNS ?= 1000000

fuzz-deps: deps
	@scripts/install-deps --fuzz

$(FUZZ_DIR)/build.ninja: | fuzz-deps
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
	  -DZELMORA_FUZZ=ON

fuzz: fuzz-deps $(FUZZ_DIR)/build.ninja
	cmake --build $(FUZZ_DIR)
	fuzz/run $(FUZZ_DIR) $(FUZZ_RUNS)

# Everything built with AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer in its own
# folder; every test runs under them, the randomized driver with 20,000 actions. Qt and fontconfig
# leave no leak reports here, so there is no suppression list.
SANITIZE_DIR ?= build-sanitize
SANITIZE_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
SANITIZE_ENV := QT_QPA_PLATFORM=offscreen ZELMORA_ACTIONS=20000 \
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

$(SANITIZE_DIR)/build.ninja: | deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)"

sanitize: $(SANITIZE_DIR)/build.ninja
	cmake --build $(SANITIZE_DIR)
	$(SANITIZE_ENV) ctest --test-dir $(SANITIZE_DIR) --output-on-failure

bench: build
	@scripts/run-benchmarks $(BUILD_DIR)

screenshots: build
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/tools/zelmora_screenshots $(BUILD_DIR)/screenshots

# The element table as a screen reader reads it over AT-SPI: its cells, the selected one, and
# the events of each way of selecting (needs python3-pyatspi, at-spi2-core, openbox, xdotool).
screen-reader-check: build
	tools/screen_reader_check.py $(BUILD_DIR)/zelmora

# The Debian package, $(BUILD_DIR)/zelmora_<version>_<arch>.deb
package: build
	cmake --build $(BUILD_DIR) --target package

docs-screenshots: build
	@scripts/update-docs-screenshots $(BUILD_DIR)

# Every folder the targets above build in.
clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)
