# Entry points for newcomers: `make run` and `make test`. Both install what is
# missing through `make deps` first.

BUILD_DIR ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# Debian packages needed to build, test and benchmark.
DEPS := g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev \
        googletest libgtest-dev libgmock-dev libbenchmark-dev \
        fonts-liberation xvfb xauth xdotool libxcb1-dev \
        libcurl4-openssl-dev openssl python3 python3-aiosmtpd

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps configure build test sanitize bench run format clean

all: build

deps:
	@missing=""; \
	for p in $(DEPS); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Every test again under AddressSanitizer (with leak checks) and
# UndefinedBehaviorSanitizer, in a build folder of its own; any finding fails.
SANITIZE_DIR ?= build-sanitize
SANITIZERS := -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined

sanitize: deps
	@cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMENSOR_BUILD_BENCH=OFF -DMENSOR_CHECKED_STL=ON \
	  -DCMAKE_CXX_FLAGS="$(SANITIZERS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZERS)" \
	  -DCMAKE_SHARED_LINKER_FLAGS="$(SANITIZERS)" -DCMAKE_MODULE_LINKER_FLAGS="$(SANITIZERS)" $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	@cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

bench: build
	@$(BUILD_DIR)/bin/calculate_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	@QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bin/cycle_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	@QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bin/paint_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	@bench/startup.sh $(BUILD_DIR)/bin
	@bench/idle.sh $(BUILD_DIR)/bin

run: build
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: no graphical display (DISPLAY and WAYLAND_DISPLAY are unset); run it from a desktop session."; \
	else \
	  $(BUILD_DIR)/bin/Mensor2; \
	fi

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf $(BUILD_DIR)
	@bench/cli_startup.sh $(BUILD_DIR)/bin
