# SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
#
# SPDX-License-Identifier: MIT

# The two commands of the README, and the extra runs built on them.
.PHONY: setup build run test build-asan test-asan test-fresh bench soak leakcheck screenshot package package-check clean

# The architecture to build for: the machine's own (preset default), or
# another one cross-built here, whose preset is named after it (arm64 on an
# amd64 machine; its tests then run under qemu-user).
NATIVE_ARCH := $(shell dpkg --print-architecture)
ARCH ?= $(NATIVE_ARCH)
PRESET := $(if $(filter $(NATIVE_ARCH),$(ARCH)),default,$(ARCH))
BUILD := build/$(PRESET)
ASAN := build/asan
# The Debian release of the fresh roots: bookworm (12), trixie (13) or forky (testing).
RELEASE ?= bookworm
# What test-fresh runs in its root after `make setup`, each timed.
FRESH_TARGETS ?= build test package build-asan test-asan

setup:
	@tools/setup.sh $(filter-out $(NATIVE_ARCH),$(ARCH))

build: setup
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET)

run: build
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	  echo "No display here: try 'xvfb-run make run', or QT_QPA_PLATFORM=offscreen make run"; exit 1; fi
	$(BUILD)/ui/dropla

test: build
	ctest --preset $(PRESET)

build-asan: setup
	cmake --preset asan >/dev/null
	cmake --build --preset asan

test-asan: build-asan
	ctest --preset asan

# The README's commands on a fresh root of RELEASE with only make and git, from
# the committed tree. Needs root, debootstrap and the package mirror.
test-fresh:
	tools/test_fresh.sh $(RELEASE) build/fresh $(if $(filter-out $(NATIVE_ARCH),$(ARCH)),ARCH=$(ARCH)) $(FRESH_TARGETS)

# Ten million random events against the rules, under ASan + UBSan.
soak: build-asan
	$(ASAN)/tests/robustness/dropla_soak 10000000

# One whole game in the real window under valgrind: nothing may be definitely lost.
leakcheck: build
	tests/robustness/leakcheck.sh $(BUILD)/tests/robustness/dropla_leak_game

# Figures, not a test: neither `make test` nor CI runs them. About 12 minutes.
bench: build
	bench/run.sh $(BUILD)

screenshot: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/tools/dropla_screenshot doc/screenshot.png

# The Debian package, built by CPack from the install rules.
package: build
	cmake --build --preset $(PRESET) --target package

# The package built here installed, started and purged in a fresh root of
# RELEASE, of the package's architecture (ARCH=arm64: a root run through
# qemu-user-static). Needs root, debootstrap and the package mirror; neither
# `make test` nor CI runs it.
package-check: package
	packaging/package_check.sh $(BUILD)/package_facts.sh build/package-check $(RELEASE)

clean:
	rm -rf build
