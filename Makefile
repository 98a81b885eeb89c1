# The two commands of the README, and the benchmarks. Each installs what is missing,
# configures, builds and runs.

BUILD_PACKAGES := build-essential cmake pkg-config libsdl2-dev libpng-dev
TEST_PACKAGES := $(BUILD_PACKAGES) libgtest-dev xvfb xauth xdotool
BENCH_PACKAGES := $(BUILD_PACKAGES) libbenchmark-dev
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ARGS ?=

.PHONY: run test bench clean

run:
	@scripts/install-deps.sh $(BUILD_PACKAGES)
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DPONDRA_TESTS=OFF
	cmake --build build/release -j $(JOBS) --target pondra
	./build/release/pondra $(ARGS)

test:
	@scripts/install-deps.sh $(TEST_PACKAGES)
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DPONDRA_SANITIZE=ON -DPONDRA_TESTS=ON
	cmake --build build/test -j $(JOBS)
	cd build/test && ctest --output-on-failure -j $(JOBS)

bench:
	@scripts/install-deps.sh $(BENCH_PACKAGES)
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DPONDRA_TESTS=OFF -DPONDRA_BENCHMARKS=ON
	cmake --build build/bench -j $(JOBS) --target pondra_bench
	./build/bench/bench/pondra_bench

clean:
	rm -rf build
