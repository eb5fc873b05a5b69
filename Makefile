# Set-up, build and tests on a Debian 12 machine. `make run` and `make test`
# install whatever is missing first.

.PHONY: all deps build test run clean

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default

test: build
	ctest --preset default

run: build
	./build/cli/quantivo-convert --help

clean:
	rm -rf build build-debug build-release
