# The project's commands, thin over the presets in CMakePresets.json.

SOURCES = $(shell find src tests tools bench -name '*.h' -o -name '*.cpp')
CTEST = ctest --parallel $(shell nproc) --output-on-failure --no-tests=error

.PHONY: play test bench balance fuzz screenshots format develop

play:
	@tools/setup play
	cmake --preset play
	cmake --build build
	build/velkarrow

test: develop
	@clang-format --dry-run --Werror $(SOURCES) || { echo "Run 'make format'."; exit 1; }
	tools/check-layers
	$(CTEST) --test-dir build
	cmake --preset sanitize
	cmake --build build/sanitize --target game_tests sound_tests
	$(CTEST) --test-dir build/sanitize

bench: develop
	build/bench/game_bench

balance: develop
	build/tests/balance

fuzz:
	@tools/setup fuzz
	cmake --preset fuzz
	cmake --build build/fuzz --target save_fuzzer
	mkdir -p build/fuzz/corpus
	cd build/fuzz && tests/save_fuzzer -max_total_time=600 corpus

screenshots: develop
	build/tests/screenshots docs/screenshots

format:
	clang-format -i $(SOURCES)

develop:
	@tools/setup test
	cmake --preset develop
	cmake --build build
