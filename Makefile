# Thin wrapper around CMake: `make run` and `make test` work on a fresh Debian 12 machine.
BUILD_DIR ?= build
BUILD_TYPE ?= Release

.PHONY: all deps configure build run test bench screenshots docs-screenshots package clean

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

bench: build
	@scripts/run-benchmarks $(BUILD_DIR)

screenshots: build
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/tools/zelmora_screenshots $(BUILD_DIR)/screenshots

# The Debian package, $(BUILD_DIR)/zelmora_<version>_<arch>.deb
package: build
	cmake --build $(BUILD_DIR) --target package

docs-screenshots: build
	@scripts/update-docs-screenshots $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)
