# The two commands of the README and the builds of DEVELOPING.md. Everything else is CMake.
JOBS        ?= $(shell nproc)
TEST_BUILD  ?= build/test
RUN_BUILD   ?= build/release

DEV_BUILD   ?= build/dev
FUZZ_BUILD  ?= build/fuzz
FUZZ_SECONDS ?= 300
FUZZ_JOBS   ?= $(JOBS)
FUZZ_TARGETS ?=

.PHONY: all run test deps build-test build-release format clean fuzz \
        configure-test configure-release configure-fuzz configure-dev build-dev check-standalone

all: build-release

deps:
	@scripts/install-deps

# Line tables only (-g1): sanitizer reports keep their files and lines, and
# the build is faster and much smaller than with full debug information.
configure-test: deps
	@cmake -S . -B $(TEST_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCALYX_SANITIZE=ON \
	  -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCALYX_BUILD_BENCHMARKS=OFF >/dev/null

build-test: configure-test
	@cmake --build $(TEST_BUILD) -j $(JOBS)

# Every test in one schedule, those of the program's code twice: in the C locale
# and again under a comma-decimal locale (<name>.de_DE), as numbers in files
# must not follow the user's locale; the checks of the tree's sources and of
# the libraries' symbols once (calyx_add_check's LOCALE_FREE).
test: build-test
	cd $(TEST_BUILD) && LC_ALL=C LANG=C ctest --output-on-failure --no-tests=error -j $(JOBS)

# The configure steps stand alone so that CI configures every build of the
# README and DEVELOPING.md with these very lines (.ci/run).
configure-release: deps
	@cmake -S . -B $(RUN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCALYX_BUILD_TESTS=OFF >/dev/null

build-release: configure-release
	@cmake --build $(RUN_BUILD) -j $(JOBS)

run: build-release
	@scripts/run-calyx $(RUN_BUILD)/data

# The developer's build (DEVELOPING.md): every file compiled on its own, no
# unity files, no precompiled header and no sanitizers, so that
# $(DEV_BUILD)/compile_commands.json names every source and test file as
# written, for an editor, and a file that compiles only beside its
# neighbours fails here.
configure-dev: deps
	@cmake -S . -B $(DEV_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
	  -DCMAKE_UNITY_BUILD=OFF -DCALYX_PRECOMPILE_HEADERS=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null

build-dev: configure-dev
	@cmake --build $(DEV_BUILD) -j $(JOBS)

# Every source, test file and header of the tree parsed on its own
# (-fsyntax-only, with the flags of the developer build's compile database;
# scripts/check-standalone), its stamps in $(DEV_BUILD)/standalone so that a
# second run parses only what changed. SINCE=<commit> limits it to what
# changed since the merge base with that commit can break, FILES to the
# files given; CHECKED=<record> to what changed since the nearest commit the
# record names as checked, adding HEAD to it when the check passes on a
# clean tree (what CI runs).
check-standalone: configure-dev
	@scripts/check-standalone $(DEV_BUILD) $(JOBS) $(if $(SINCE),--since $(SINCE)) \
	  $(if $(CHECKED),--checked $(CHECKED)) $(FILES)

# Every fuzz target of fuzz/ built with clang and libFuzzer, then run
# FUZZ_JOBS targets at a time (only FUZZ_TARGETS when given), from its seed
# and crash corpus, for as long as FUZZ_SECONDS each (five minutes unless
# told) would take: that time goes to the targets by their speed, so that
# the slow ones try about as many inputs as the fast ones
# (scripts/run-fuzzers); an input that takes over 10 s is a fault. New
# inputs go to $(FUZZ_BUILD)/corpus/<target>, faults to
# $(FUZZ_BUILD)/crashes/<target>-*:
# a fault's input, once fixed, belongs in fuzz/crashes/<target>/ so that the
# normal test run replays it.
configure-fuzz:
	@scripts/install-deps --fuzz
	@CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCALYX_SANITIZE=ON \
	  -DCALYX_FUZZ=ON -DCALYX_BUILD_TESTS=OFF -DCALYX_BUILD_BENCHMARKS=OFF >/dev/null

fuzz: configure-fuzz
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target calyx_fuzzers
	@scripts/run-fuzzers $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_JOBS) $(FUZZ_TARGETS)

# Formats every C++ source the way .clang-format says.
format: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
