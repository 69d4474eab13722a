# The two commands of the README. Everything else is CMake.
JOBS        ?= $(shell nproc)
TEST_BUILD  ?= build/test
RUN_BUILD   ?= build/release

FUZZ_BUILD  ?= build/fuzz
FUZZ_SECONDS ?= 60

.PHONY: all run test deps build-test build-release format clean fuzz

all: build-release

deps:
	@scripts/install-deps

build-test: deps
	@cmake -S . -B $(TEST_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCALYX_SANITIZE=ON \
	  -DCALYX_BUILD_BENCHMARKS=OFF >/dev/null
	@cmake --build $(TEST_BUILD) -j $(JOBS)

# Every test, then every test again under a comma-decimal locale: numbers in
# files must not follow the user's locale.
test: build-test
	cd $(TEST_BUILD) && ctest --output-on-failure --no-tests=error -j $(JOBS)
	cd $(TEST_BUILD) && LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 ctest --output-on-failure --no-tests=error -j $(JOBS)

build-release: deps
	@cmake -S . -B $(RUN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCALYX_BUILD_TESTS=OFF >/dev/null
	@cmake --build $(RUN_BUILD) -j $(JOBS)

run: build-release
	@scripts/run-calyx $(RUN_BUILD)/data

# Every fuzz target of fuzz/ built with clang and libFuzzer, then run for
# FUZZ_SECONDS each from its seed and crash corpus. New inputs go to
# $(FUZZ_BUILD)/corpus/<target>, faults to $(FUZZ_BUILD)/crashes/<target>-*:
# a fault's input, once fixed, belongs in fuzz/crashes/<target>/ so that the
# normal test run replays it.
fuzz:
	@scripts/install-deps --fuzz
	@CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCALYX_SANITIZE=ON \
	  -DCALYX_FUZZ=ON -DCALYX_BUILD_TESTS=OFF -DCALYX_BUILD_BENCHMARKS=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target calyx_fuzzers
	@mkdir -p $(FUZZ_BUILD)/crashes
	@for target in $$(ls fuzz/corpus); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$target fuzz/crashes/$$target; \
	  echo "fuzz: $$target for $(FUZZ_SECONDS) s"; \
	  $(FUZZ_BUILD)/fuzz/fuzz_$$target -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_BUILD)/crashes/$$target- \
	    $(FUZZ_BUILD)/corpus/$$target fuzz/corpus/$$target fuzz/crashes/$$target || exit 1; \
	done

# Formats every C++ source the way .clang-format says.
format: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
