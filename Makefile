# make run   installs what is missing, builds, and starts the program
# make test  installs what is missing, builds, and runs every test (also
#            the Qt-free core under AddressSanitizer and UBSan)
# make bench runs the benchmarks
# make package builds the Debian package build-release/package/*.deb and
#            checks it with lintian

.PHONY: all deps build run test test-asan bench package clean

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
	./build/bin/report_bench

package:
	@bash scripts/install-deps.sh --package
	cmake --preset release
	cmake --build --preset release
	rm -rf build-release/package
	cd build-release && cpack
	lintian --fail-on error build-release/package/*.deb

clean:
	rm -rf build build-asan build-release
