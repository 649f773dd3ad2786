# Entry points for newcomers: `make run` and `make test`. Both install what is
# missing through `make deps` first.

BUILD_DIR ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# Debian packages needed to build, test and benchmark.
DEPS := g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev libmpfr-dev \
        googletest libgtest-dev libgmock-dev libbenchmark-dev \
        fonts-liberation xvfb xauth xdotool libxcb1-dev locales qt6-wayland weston \
        libcurl4-openssl-dev openssl python3 python3-aiosmtpd \
        dbus at-spi2-core gir1.2-atspi-2.0 python3-gi qt6-gtk-platformtheme \
        qt6-l10n-tools qt6-translations-l10n

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps configure build test sanitize bench fuzz fuzz-build fuzz-replay package package-test \
        test-debian13 package-test-debian13 test-arm64 test-win64 win64-curl package-win64 \
        run format clean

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

# Benchmarks are built for `make bench` alone.
BENCH ?= OFF

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DMENSOR_BUILD_BENCH=$(BENCH) \
	  $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Every test again under AddressSanitizer (with leak checks) and
# UndefinedBehaviorSanitizer, in a build folder of its own; any finding fails
# but what the system's display libraries leave behind (tests/gui/wayland_leaks.supp).
SANITIZE_DIR ?= build-sanitize
SANITIZERS := -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined

sanitize: deps
	@cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMENSOR_CHECKED_STL=ON \
	  -DCMAKE_CXX_FLAGS="$(SANITIZERS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZERS)" \
	  -DCMAKE_SHARED_LINKER_FLAGS="$(SANITIZERS)" -DCMAKE_MODULE_LINKER_FLAGS="$(SANITIZERS)" $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	@cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/gui/wayland_leaks.supp \
	  ctest --output-on-failure -j $(JOBS)

# The fuzz targets (tests/fuzz), built with clang, libFuzzer and the address,
# leak and undefined-behaviour sanitizers in a build folder of their own.
# `make fuzz-replay` runs each once over its seeds and every past finding
# (tests/fuzz/findings/<target>/): CI runs it, so it fails only where a change
# breaks an input known to pass. `make fuzz` is the long random search, each
# target for FUZZ_SECONDS from its seeds and findings, outside CI. Either fails
# on any crash, broken property, leak or input slower than 10 s; `make fuzz`
# leaves the input in FUZZ_DIR/artifacts (keep it in the findings once fixed).
# clang is needed for this alone, so `make deps` leaves it out.
FUZZ_DEPS := clang libclang-rt-14-dev
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := fuzz_number_text fuzz_format_result fuzz_settings_file fuzz_color_text \
                fuzz_clipboard_offer fuzz_mail fuzz_cli_batch fuzz_extended_model
FUZZ_FLAGS := -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined \
              -fno-omit-frame-pointer -g -O1
FUZZ_ENV := ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# A target's known inputs: its seeds and past findings.
FUZZ_INPUTS = tests/fuzz/seeds/$$t tests/fuzz/findings/$$t

fuzz-build:
	@$(MAKE) --no-print-directory deps DEPS="$(DEPS) $(FUZZ_DEPS)"
	@cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS)" -DMENSOR_BUILD_FUZZ=ON -DMENSOR_BUILD_TESTS=OFF \
	  $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_targets

fuzz-replay: fuzz-build
	@failed=""; \
	for t in $(FUZZ_TARGETS); do \
	  log=$(FUZZ_DIR)/logs/$$t-replay.log; mkdir -p $(FUZZ_DIR)/logs; \
	  inputs=$$(find $(FUZZ_INPUTS) -type f 2>/dev/null | sort); \
	  if [ -z "$$inputs" ]; then echo "$$t: no seeds"; failed="$$failed $$t"; continue; fi; \
	  $(FUZZ_ENV) $(FUZZ_DIR)/bin/$$t $$inputs -timeout=10 >$$log 2>&1; \
	  rc=$$?; count=$$(echo "$$inputs" | wc -l); \
	  if [ $$rc -eq 0 ]; then \
	    echo "$$t: $$count inputs pass"; \
	  else \
	    echo "$$t: FAILED (exit $$rc); see $$log"; \
	    grep -E -m 5 '^Running:|property broken|differ|ERROR|SUMMARY' $$log; \
	    failed="$$failed $$t"; \
	  fi; \
	done; \
	if [ -n "$$failed" ]; then echo "fuzz-replay: failed:$$failed"; exit 1; fi

fuzz: fuzz-build
	@failed=""; \
	for t in $(FUZZ_TARGETS); do \
	  corpus=$(FUZZ_DIR)/corpus/$$t; log=$(FUZZ_DIR)/logs/$$t.log; \
	  rm -rf $$corpus; mkdir -p $$corpus $(FUZZ_DIR)/logs $(FUZZ_DIR)/artifacts; \
	  find $(FUZZ_INPUTS) -type f -exec cp {} $$corpus/ \; 2>/dev/null; \
	  dict=""; [ -f tests/fuzz/$$t.dict ] && dict="-dict=tests/fuzz/$$t.dict"; \
	  $(FUZZ_ENV) $(FUZZ_DIR)/bin/$$t $$corpus $$dict -max_total_time=$(FUZZ_SECONDS) -timeout=10 \
	    -detect_leaks=1 -print_final_stats=1 -artifact_prefix=$(FUZZ_DIR)/artifacts/$$t- \
	    >$$log 2>&1; \
	  rc=$$?; \
	  runs=$$(sed -n 's/^stat::number_of_executed_units: *//p' $$log); \
	  speed=$$(sed -n 's/^stat::average_exec_per_sec: *//p' $$log); \
	  if [ $$rc -eq 0 ]; then \
	    echo "$$t: $${runs:-?} executions, $${speed:-?}/s"; \
	  else \
	    echo "$$t: FAILED (exit $$rc) after $${runs:-?} executions; see $$log"; \
	    grep -E -m 5 'property broken|differ|ERROR|SUMMARY' $$log; \
	    failed="$$failed $$t"; \
	  fi; \
	done; \
	if [ -n "$$failed" ]; then echo "fuzz: failed:$$failed"; exit 1; fi

# The same tests and package test in a minimal Debian 13 root (Qt 6.8, GCC 14),
# made once with debootstrap from the archive apt uses here and kept in
# DEBIAN13_ROOT; inside, `make deps` installs what they need and the builds go
# to /build, apart from the host's. Needs root; see tests/debian13/in_root.sh.
# The tests are built for the package's prefix, so that the package is made
# from the same build without compiling the program a second time.
DEBIAN13_DEPS := debootstrap debian-archive-keyring
DEBIAN13_ROOT ?= $(BUILD_DIR)/debian13-root
DEBIAN13_BUILD := /build/release
DEBIAN13_FLAGS := -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_SYSCONFDIR=/etc
NEEDS_ROOT = @[ "$$(id -u)" = 0 ] || { echo "make $@: needs root (debootstrap, chroot, mounts); run it as root, e.g. sudo make $@"; exit 1; }

test-debian13:
	$(NEEDS_ROOT)
	@$(MAKE) --no-print-directory deps DEPS="$(DEBIAN13_DEPS)"
	@tests/debian13/in_root.sh $(DEBIAN13_ROOT) make test BUILD_DIR=$(DEBIAN13_BUILD) JOBS=$(JOBS) \
	  CMAKE_FLAGS="$(DEBIAN13_FLAGS) -DMENSOR_BUILD_TESTS=ON"

package-test-debian13:
	$(NEEDS_ROOT)
	@$(MAKE) --no-print-directory deps DEPS="$(DEBIAN13_DEPS)"
	@tests/debian13/in_root.sh $(DEBIAN13_ROOT) make package-test PACKAGE_DIR=$(DEBIAN13_BUILD) JOBS=$(JOBS)

# arm64 (aarch64: Raspberry Pi 4 and 5, ARM laptops): the conversion engine,
# mensor2-convert and their tests cross-built with Debian's aarch64 compiler
# against arm64 libraries installed beside the host's through multiarch, and
# run under qemu-user (the core tests start mensor2-convert through it too);
# then mensor2-convert's output is compared with the x86 build's for every
# measure of every category and every kind of input. Its packages are needed
# for this alone, so `make deps` leaves them out.
ARM64_DEPS := g++-aarch64-linux-gnu qemu-user libmpfr-dev:arm64 libgtest-dev:arm64 \
              libstdc++6:arm64
ARM64_DIR ?= build-arm64

# A Debian package (CPack) of a Release build in a folder of its own: prefix
# /usr, the installation file in /etc/xdg. `make package-test` builds it,
# installs it, checks the installed program and purges it again; its tools
# are needed for this alone, so `make deps` leaves them out. `make package
# ARCH=arm64` cross-builds the package for arm64 in build-package-arm64, the
# window included, against arm64 libraries installed through multiarch.
PACKAGE_DEPS := dpkg-dev file desktop-file-utils appstream
HOST_ARCH := $(shell dpkg --print-architecture 2>/dev/null)
ARCH ?= $(HOST_ARCH)
ifeq ($(ARCH),$(HOST_ARCH))
PACKAGE_DIR ?= build-package
PACKAGE_CROSS :=
else ifeq ($(ARCH),arm64)
PACKAGE_DIR ?= build-package-arm64
# GNUInstallDirs keeps the multiarch library folder for native builds only.
PACKAGE_CROSS := -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
                 -DCMAKE_INSTALL_LIBDIR=lib/aarch64-linux-gnu
PACKAGE_DEPS += $(ARM64_DEPS) qt6-base-dev:arm64 libgl-dev:arm64 libcurl4-openssl-dev:arm64
else ifeq ($(ARCH),win64)
PACKAGE_DIR ?= $(WIN64_PACKAGE_DIR)
else
$(error ARCH=$(ARCH): packages are built for $(HOST_ARCH), arm64 and win64)
endif

ifeq ($(ARCH),win64)
package: package-win64
else
package:
	@$(if $(PACKAGE_CROSS),dpkg --print-foreign-architectures | grep -qx $(ARCH) || \
	  $(SUDO) dpkg --add-architecture $(ARCH))
	@$(MAKE) --no-print-directory deps DEPS="$(DEPS) $(PACKAGE_DEPS)"
	@cmake -S . -B $(PACKAGE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
	  -DCMAKE_INSTALL_SYSCONFDIR=/etc -DMENSOR_BUILD_TESTS=OFF $(PACKAGE_CROSS) \
	  $(CMAKE_FLAGS) >/dev/null
	@DEB_HOST_ARCH=$(ARCH) cmake --build $(PACKAGE_DIR) -j $(JOBS) --target package
	@for deb in $(PACKAGE_DIR)/mensor2_*_$(ARCH).deb; do \
	  echo "$$deb: $$(dpkg-deb -f $$deb Architecture), depends on: $$(dpkg-deb -f $$deb Depends)"; \
	done
endif

package-test:
	@tests/package/install_test.sh $(PACKAGE_DIR)

test-arm64:
	@dpkg --print-foreign-architectures | grep -qx arm64 || $(SUDO) dpkg --add-architecture arm64
	@$(MAKE) --no-print-directory configure DEPS="$(DEPS) $(ARM64_DEPS)"
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target mensor2-convert
	@cmake -S . -B $(ARM64_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DMENSOR_BUILD_GUI=OFF \
	  $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(ARM64_DIR) -j $(JOBS)
	@cd $(ARM64_DIR) && ctest --output-on-failure -j $(JOBS)
	@tests/cross/compare_cli.sh $(BUILD_DIR)/bin/mensor2-convert $(ARM64_DIR)/bin/mensor2-convert \
	  qemu-aarch64

# 64-bit Windows, cross-built with Debian's MinGW-w64 compiler in one build
# folder and tried under Wine in prefixes of the build folder's own: the
# engine's, the converter core's, the mail and the GUI tests (offscreen, as on
# Linux; what only a Linux desktop has is left out in tests/CMakeLists.txt,
# Windows' dark mode is tried on the windows platform on Xvfb);
# mensor2-convert.exe compared with this build's mensor2-convert like the
# arm64 one; the installer made and tried as a user would, installed silently,
# started beside the Linux program and uninstalled
# (tests/cross/win64/installed_start.sh); Mensor2.exe asked to end from
# outside, by taskkill and the session's end (tests/cross/win64/end_requests.sh).
# Qt for Windows comes from the prebuilt archive in WIN64_QT_ARCHIVE when its
# checksum is the accepted one, else it is built from Debian's qt6-base source
# (about 65 CPU-minutes); libcurl (for the mail module) from Debian's curl
# source, GoogleTest from /usr/src/googletest. All three are kept in
# WIN64_CACHE, outside the build folders, for later runs.
WIN64_DEPS := g++-mingw-w64-x86-64-posix wine64 dpkg-dev xz-utils
WIN64_TEST_DEPS := python3-aiosmtpd openssl xvfb xauth xdotool xclip imagemagick x11-utils
WIN64_PACKAGE_DEPS := nsis fonts-liberation qt6-translations-l10n
WIN64_DIR ?= build-win64
WIN64_PACKAGE_DIR ?= build-package-win64
WIN64_CACHE ?= $(or $(XDG_CACHE_HOME),$(HOME)/.cache)/mensor2-win64
WIN64_QT_ARCHIVE ?= ../shared/windows
WIN64_WINE = tests/cross/win64/wine.sh $(abspath $(WIN64_DIR))/wine --dlls=
# Sets qt, curl and gtest to the cached builds and configures WIN64_DIR.
WIN64_CONFIGURE = qt=$$(tests/cross/win64/qt.sh $(WIN64_CACHE) $(WIN64_QT_ARCHIVE)) && \
  curl=$$(tests/cross/win64/curl.sh $(WIN64_CACHE)) && \
  gtest=$$(tests/cross/win64/gtest.sh $(WIN64_CACHE)) && \
  cmake -S . -B $(WIN64_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/x86_64-w64-mingw32.cmake -DMENSOR_BUILD_GUI=ON \
    "-DCMAKE_PREFIX_PATH=$$qt;$$curl;$$gtest" "-DMENSOR_WINE_DLL_PATH=$$qt/bin:$$curl/bin" \
    $(CMAKE_FLAGS) >/dev/null

# libcurl for Windows alone (the mail module needs it).
win64-curl:
	@$(MAKE) --no-print-directory deps DEPS="$(DEPS) $(WIN64_DEPS)"
	@tests/cross/win64/curl.sh $(WIN64_CACHE)

test-win64:
	@$(MAKE) --no-print-directory configure DEPS="$(DEPS) $(WIN64_DEPS) $(WIN64_TEST_DEPS) $(WIN64_PACKAGE_DEPS)"
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target mensor2-convert Mensor2
	@$(WIN64_CONFIGURE)
	@cmake --build $(WIN64_DIR) -j $(JOBS)
	@$(WIN64_WINE) start
	@cd $(WIN64_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 180 -L '^(core|mail|gui)$$' \
	  -E '^(build\.|l10n\.|DesktopTheme\.)'; status=$$?; cd $(CURDIR) && $(WIN64_WINE) stop; exit $$status
	@# Windows' dark mode needs the windows platform, which Wine draws on an X display.
	@cd $(WIN64_DIR) && xvfb-run -a -s "-screen 0 1280x1024x24" \
	  ctest --output-on-failure -R '^DesktopTheme\.' --timeout 180; \
	  status=$$?; cd $(CURDIR) && $(WIN64_WINE) stop; exit $$status
	@$(WIN64_WINE) start
	@tests/cross/compare_cli.sh $(BUILD_DIR)/bin/mensor2-convert $(WIN64_DIR)/bin/mensor2-convert.exe \
	  $(WIN64_WINE); status=$$?; $(WIN64_WINE) stop; exit $$status
	@$(MAKE) --no-print-directory package ARCH=win64
	@xvfb-run -a -s "-screen 0 1024x768x24" timeout 300 tests/cross/win64/installed_start.sh \
	  $(WIN64_PACKAGE_DIR) $(BUILD_DIR)/bin/Mensor2 $(WIN64_PACKAGE_DIR)/installed-start
	@qt=$$(tests/cross/win64/qt.sh $(WIN64_CACHE) $(WIN64_QT_ARCHIVE)) && \
	  curl=$$(tests/cross/win64/curl.sh $(WIN64_CACHE)) && \
	  wine="tests/cross/win64/wine.sh $(abspath $(WIN64_DIR))/wine-end --dlls=$$qt/bin:$$curl/bin" && \
	  timeout 600 xvfb-run -a -s "-screen 0 1280x1024x24" env QT_PLUGIN_PATH=Z:$$qt/plugins \
	    tests/cross/win64/end_requests.sh $(WIN64_DIR)/bin $$wine; \
	  status=$$?; $$wine stop; exit $$status

# `make package ARCH=win64`: the Windows installer and the portable archive
# (resources/windows/package.sh) in build-package-win64, from the programs
# built in WIN64_DIR.
package-win64:
	@$(MAKE) --no-print-directory deps DEPS="$(DEPS) $(WIN64_DEPS) $(WIN64_PACKAGE_DEPS)"
	@$(WIN64_CONFIGURE)
	@cmake --build $(WIN64_DIR) -j $(JOBS) --target Mensor2 mensor2-convert mensor2-smtp
	@qt=$$(tests/cross/win64/qt.sh $(WIN64_CACHE) $(WIN64_QT_ARCHIVE)) && \
	  curl=$$(tests/cross/win64/curl.sh $(WIN64_CACHE)) && \
	  resources/windows/package.sh $(WIN64_DIR) $$qt $$curl $(WIN64_PACKAGE_DIR)

bench:
	@$(MAKE) --no-print-directory build BENCH=ON
	@$(BUILD_DIR)/bin/calculate_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	@if [ -x $(BUILD_DIR)/bin/extended_model_bench ]; then \
	  $(BUILD_DIR)/bin/extended_model_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true; fi
	@QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bin/cycle_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	@QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bin/paint_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	@bench/startup.sh $(BUILD_DIR)/bin
	@bench/idle.sh $(BUILD_DIR)/bin
	@bench/idle_wayland.sh $(BUILD_DIR)/bin
	@bench/cli_startup.sh $(BUILD_DIR)/bin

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
