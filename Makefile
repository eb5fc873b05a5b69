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
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display is set. Start the program in a virtual one with:"; \
	  echo "  xvfb-run -a ./build/app/quantivo"; \
	  echo "or convert from the command line: ./build/cli/quantivo-convert --help"; \
	  exit 1; \
	fi
	./build/app/quantivo

clean:
	rm -rf build build-debug build-release
