# make run   installs what is missing, builds, and starts the program
# make test  installs what is missing, checks the layout of the C++ files,
#            builds, and runs every test (also the Qt-free core under
#            AddressSanitizer and UBSan), then each fuzz target for 5 seconds
# make format lays the C++ files out as .clang-format says
# make bench runs the benchmarks
# make fuzz  builds the fuzz targets with clang (libFuzzer, ASan, UBSan) and
#            runs each for FUZZ_SECONDS; a crash is kept in its corpus folder
# make package builds the Debian package build-release/package/*.deb and
#            checks it with lintian

FUZZ_SECONDS ?= 60
FUZZ_TARGETS := saved_reading cli entries calculation referral

format:
	clang-format-14 -i $$(git ls-files '*.cpp' '*.hpp' '*.h')

.PHONY: all deps build run format test test-asan bench fuzz package clean

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake --preset dev
	cmake --build --preset dev

run: build
	./scripts/run.sh

test: build
	bash scripts/check-format.sh
	ctest --preset dev
	$(MAKE) --no-print-directory test-asan
	$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=5

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

bench: build
	./build/bin/engine_bench
	./build/bin/report_bench
	./build/bin/atlas_bench
	./build/bin/window_bench

package:
	@bash scripts/install-deps.sh --package
	cmake --preset release
	cmake --build --preset release
	rm -rf build-release/package
	cd build-release && cpack
	lintian --fail-on error build-release/package/*.deb

# New inputs that reach new code go to build-fuzz/found; what crashes, times
# out or runs out of memory is written into fuzz/corpus/<target>/, where the
# corpus replay of `make test` keeps failing on it until it is mended.
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz
	@status=0; for t in $(FUZZ_TARGETS); do \
	    mkdir -p build-fuzz/found/$$t; \
	    echo "== fuzz_$$t, $(FUZZ_SECONDS) s"; \
	    ./build-fuzz/bin/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -timeout=20 -print_final_stats=1 \
	        -artifact_prefix=fuzz/corpus/$$t/ build-fuzz/found/$$t fuzz/corpus/$$t 2>build-fuzz/fuzz_$$t.log \
	        || { status=1; tail -n 40 build-fuzz/fuzz_$$t.log; }; \
	    grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb" build-fuzz/fuzz_$$t.log; \
	done; exit $$status

clean:
	rm -rf build build-asan build-release build-fuzz
