# The project's two commands: `make run` and `make test`.
JOBS ?= $(shell nproc)
BUILD_RELEASE ?= build/release
BUILD_TEST ?= build/test

.PHONY: run test test-release test-thread deps bench fuzz clean

deps:
	./tools/install-deps.sh

run: deps
	cmake -S . -B $(BUILD_RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_RELEASE) -j $(JOBS) --target game-host
	$(BUILD_RELEASE)/host/game-host --data $(BUILD_RELEASE)/data --script host/demo.txt

test: deps
	cmake -S . -B $(BUILD_TEST) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_WERROR=ON
	cmake --build $(BUILD_TEST) -j $(JOBS)
	cd $(BUILD_TEST) && ctest --output-on-failure -j $(JOBS) --timeout 600
	$(MAKE) test-release
	$(MAKE) test-thread
	$(MAKE) fuzz

# The engine's threads (the store's writer, the Java part's callers) under the thread sanitizer.
# A death test's child starts the store's own writer, which the sanitizer allows only when asked.
test-thread: deps
	cmake -S . -B build/thread -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_SANITIZE_THREAD=ON -DGAME_WERROR=ON
	cmake --build build/thread -j $(JOBS) --target engine-tests
	TSAN_OPTIONS="die_after_fork=0 halt_on_error=1" build/thread/tests/engine-tests

# The release build is what ships: every test runs there too.
test-release: deps
	cmake -S . -B $(BUILD_RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DGAME_WERROR=ON
	cmake --build $(BUILD_RELEASE) -j $(JOBS)
	cd $(BUILD_RELEASE) && ctest --output-on-failure -j $(JOBS) --timeout 600

bench: deps
	cmake -S . -B $(BUILD_RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_RELEASE) -j $(JOBS) --target game-bench
	$(BUILD_RELEASE)/bench/game-bench

# Every libFuzzer target, clang-built, for a bounded time each (FUZZ_SECONDS).
FUZZ_SECONDS ?= 20
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_FUZZ=ON
	cmake --build build/fuzz -j $(JOBS)
	./tools/run-fuzzers.sh build/fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build
