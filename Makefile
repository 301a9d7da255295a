# make run   installs what is missing, builds, and starts the program
# make test  installs what is missing, builds, and runs every test (also
#            the Qt-free core under AddressSanitizer and UBSan)
# make bench runs the benchmarks

.PHONY: all deps build run test test-asan bench clean

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake --preset dev
	cmake --build --preset dev

run: build
	./scripts/run.sh

test: build
	ctest --preset dev
	$(MAKE) --no-print-directory test-asan

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

bench: build
	./build/bin/engine_bench
	./build/bin/atlas_bench
	./build/bin/window_bench

clean:
	rm -rf build build-asan build-release
