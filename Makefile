# Set-up, build and tests on a Debian 12 machine. `make run` and `make test`
# install whatever is missing first, each from its own package lists in
# scripts/packages/.

.PHONY: all deps deps-program program build test run package reproducible-check screenshot clean

all: build

install_lists = @bash scripts/install-deps.sh
# The program, and a virtual display where there is none to start it in.
PROGRAM_LISTS = engine desktop run $(if $(DISPLAY)$(WAYLAND_DISPLAY),,headless)

deps-program:
	$(install_lists) $(PROGRAM_LISTS)

# With no list named, all that the tests run, the MPFR model's sample too.
deps:
	$(install_lists)

# The program alone: a first build/ made here leaves the tests out, so
# that running needs none of their packages; `make test` turns them on,
# and they stay on.
program: deps-program
	cmake --preset default $(if $(wildcard build/CMakeCache.txt),,-DQUANTIVO_BUILD_TESTS=OFF)
	cmake --build --preset default

build: deps
	cmake --preset default -DQUANTIVO_BUILD_TESTS=ON
	cmake --build --preset default

test: build
	ctest --preset default

# The number rules against the independent MPFR model on millions of cases
# (the tests run a short sample). A fresh seed each run, printed; replay one
# with VERIFY_SEED=N, and VERIFY_SCALE=0.1 for a tenth of the cases.
VERIFY_SCALE ?= 1
.PHONY: verify
verify: build
	./build/verify/verify_numbers --scale $(VERIFY_SCALE) $(if $(VERIFY_SEED),--seed $(VERIFY_SEED))

# The converter of this tree against another build of it (OLD=path to its
# quantivo-convert), byte for byte on EQUIVALENCE_LINES generated hard
# --batch lines: for a change that must not change any answer.
EQUIVALENCE_LINES ?= 10000000
.PHONY: equivalence
equivalence: build
	@test -n "$(OLD)" || { echo "Give the other converter: make equivalence OLD=path/to/quantivo-convert"; exit 2; }
	python3 verify/batch_equivalence.py $(OLD) ./build/cli/quantivo-convert --lines $(EQUIVALENCE_LINES)

run: program
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display is set. Start the program in a virtual one with:"; \
	  echo "  xvfb-run -a ./build/app/quantivo"; \
	  echo "or convert from the command line: ./build/cli/quantivo-convert --help"; \
	  exit 1; \
	fi
	./build/app/quantivo

# Timings only, never part of the tests: installs what the benchmarks need,
# builds the bench preset (Release, with the desktop program), runs the
# benchmarks and prints one table.
.PHONY: bench bench-deps
bench-deps:
	$(install_lists) engine desktop run headless bench

bench: bench-deps
	cmake --preset bench
	cmake --build --preset bench
	@bash bench/run_benchmarks.sh build-bench

# Texts of millions of characters through the engine, the converter and
# the main window: time per length and the ratio between lengths.
.PHONY: bench-long
bench-long: bench-deps deps
	cmake --preset bench
	cmake --build --preset bench
	@bash bench/long_input_bench.sh build-bench

# The engine under libFuzzer (clang): each target for FUZZ_SECONDS on a copy
# of its corpus in build-fuzz/corpus/; fuzz-smoke is the short run for CI.
FUZZ_SECONDS ?= 600
.PHONY: fuzz fuzz-smoke fuzz-build
fuzz-build:
	$(install_lists) engine fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz

fuzz: fuzz-build
	@bash fuzz/run_fuzzers.sh build-fuzz $(FUZZ_SECONDS)

fuzz-smoke: fuzz-build
	@bash fuzz/run_fuzzers.sh build-fuzz 20

# Every test built with the address and undefined-behaviour sanitizers.
# Leaks inside third-party libraries are suppressed in tests/lsan.supp.
.PHONY: test-sanitize
test-sanitize: deps
	cmake --preset sanitize
	cmake --build --preset sanitize
	ASAN_OPTIONS=detect_leaks=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	ctest --preset sanitize

# The window tests and the real program end to end under valgrind memcheck,
# with third-party reports suppressed in tests/memcheck/valgrind.supp.
.PHONY: test-memcheck
test-memcheck: build
	$(install_lists) memcheck
	@bash tests/memcheck/run_memcheck.sh build

# The Debian package from debian/, built from a copy of the tracked files
# (so that dpkg-buildpackage writes beside that copy, not beside this
# tree), then checked with lintian: build-deb/quantivo_*.deb (the window)
# and build-deb/quantivo-convert_*.deb (the command).
.PHONY: package-deps
package-deps:
	$(install_lists) engine desktop package

package: package-deps
	@bash scripts/build-deb.sh build-deb
	lintian --pedantic -I -E --fail-on error,warning build-deb/quantivo_*.changes

# Two package builds of this tree, in different folders, at different
# times, umasks and time zones, which must give the same bytes.
reproducible-check: package-deps
	@bash scripts/reproducible-check.sh build-reproducible

# The metainfo's screenshot, data/screenshots/main-window.png, taken anew
# from the program in a private X server.
screenshot: program
	$(install_lists) headless screenshot
	@bash packaging/take-screenshot.sh build/app/quantivo data/screenshots/main-window.png

clean:
	rm -rf build build-engine build-debug build-release build-fuzz build-sanitize build-bench \
	  build-deb build-reproducible
