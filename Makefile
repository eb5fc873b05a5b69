# Set-up, build and tests on a Debian 12 machine. `make run` and `make test`
# install whatever is missing first.

.PHONY: all deps build test run package clean

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake --preset default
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

run: build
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
	@bash scripts/install-bench-deps.sh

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
fuzz-build: deps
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
	@bash tests/memcheck/run_memcheck.sh build

# The Debian package, built in Release: build-release/quantivo_*.deb
package: deps
	cmake --preset release
	cmake --build --preset release
	cd build-release && cpack -G DEB

clean:
	rm -rf build build-debug build-release build-fuzz build-sanitize build-bench
