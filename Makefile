# The two commands of the README, the benchmarks, fuzzing, and installing. Each installs
# what is missing, configures, builds and runs.

BUILD_PACKAGES := build-essential cmake pkg-config libsdl2-dev libpng-dev libpoppler-cpp-dev
# What F5's typeset preview runs: pdflatex, pict2e and color. The editor works without them.
PREVIEW_PACKAGES := texlive-latex-base texlive-pictures
FUZZ_PACKAGES := $(BUILD_PACKAGES) clang libclang-rt-dev
TEST_PACKAGES := $(FUZZ_PACKAGES) libgtest-dev xvfb xauth xdotool texlive-latex-base texlive-pictures \
  texlive-fonts-recommended texlive-luatex texlive-xetex ghostscript fig2dev poppler-utils desktop-file-utils \
  groff-base man-db shared-mime-info x11-apps
BENCH_PACKAGES := $(BUILD_PACKAGES) libbenchmark-dev texlive-latex-base texlive-pictures
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 60
ARGS ?=
PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: run release test bench fuzz fuzz-run fuzz-reader fuzz-startup fuzz-session install install-build uninstall clean

run: release
	./build/release/pondra $(ARGS)

# The optimised program, for run and install.
release:
	@scripts/install-deps.sh $(BUILD_PACKAGES) $(PREVIEW_PACKAGES)
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DPONDRA_TESTS=OFF
	cmake --build build/release -j $(JOBS) --target pondra

test:
	@scripts/install-deps.sh $(TEST_PACKAGES)
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DPONDRA_SANITIZE=ON -DPONDRA_TESTS=ON
	cmake --build build/test -j $(JOBS)
	@$(MAKE) --no-print-directory fuzz-run
	cd build/test && ctest --output-on-failure -j $(JOBS)

# Under libFuzzer for FUZZ_SECONDS each, side by side: the picture reader, seeded from
# the test pictures; the start-up with any options file, seeded with edge values of its
# reals, which must reach the main menu; and whole sessions, seeded with the session
# tests' scripts, confined to a folder of their own; any crash, undefined behaviour, leak or hang
# (a run of ten seconds, where a release build takes milliseconds) fails. What a run
# finds lands in fuzz/findings/, to be kept there: the tests replay every file in it.
fuzz:
	@scripts/install-deps.sh $(FUZZ_PACKAGES)
	@$(MAKE) --no-print-directory fuzz-run

fuzz-run:
	CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPONDRA_FUZZ=ON -DPONDRA_TESTS=OFF
	cmake --build build/fuzz -j $(JOBS) --target pondra_reader_fuzz pondra_startup_fuzz pondra_session_fuzz
	@$(MAKE) --no-print-directory -j 3 fuzz-reader fuzz-startup fuzz-session

fuzz-reader:
	rm -rf build/fuzz/corpus && mkdir -p build/fuzz/corpus
	./build/fuzz/fuzz/pondra_reader_fuzz -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 \
	  -max_len=16384 -print_final_stats=1 -artifact_prefix=fuzz/findings/reader/ build/fuzz/corpus \
	  tests/files/fixtures tests/sessions/inputs tests/sessions/inputs/foreign fuzz/findings/reader

fuzz-startup:
	rm -rf build/fuzz/startup_corpus && mkdir -p build/fuzz/startup_corpus
	./build/fuzz/fuzz/pondra_startup_fuzz -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 \
	  -max_len=484 -print_final_stats=1 -artifact_prefix=fuzz/findings/startup/ build/fuzz/startup_corpus \
	  fuzz/seeds/startup fuzz/findings/startup

# The session fuzzer works in a folder of its own: its paths are absolute.
fuzz-session:
	rm -rf build/fuzz/session_corpus && mkdir -p build/fuzz/session_corpus
	./build/fuzz/fuzz/pondra_session_fuzz -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 \
	  -max_len=8192 -print_final_stats=1 -artifact_prefix=$(CURDIR)/fuzz/findings/session/ \
	  $(CURDIR)/build/fuzz/session_corpus $(CURDIR)/fuzz/seeds/session $(CURDIR)/fuzz/findings/session

bench:
	@scripts/install-deps.sh $(BENCH_PACKAGES)
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DPONDRA_TESTS=OFF -DPONDRA_BENCHMARKS=ON
	cmake --build build/bench -j $(JOBS) --target pondra_bench
	./build/bench/bench/pondra_bench

# The release build, installed in PREFIX (under DESTDIR when packaging); through sudo
# where the prefix is not the user's to write.
install: release
	@$(MAKE) --no-print-directory install-build BUILD=build/release

# Installs what the build folder BUILD holds, without building.
install-build:
	scripts/install.sh install "$(BUILD)" "$(DESTDIR)" "$(PREFIX)"

uninstall:
	scripts/install.sh uninstall "$(DESTDIR)" "$(PREFIX)"

clean:
	rm -rf build
