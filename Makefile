# Quick start: `make run` builds and starts the program, `make test` runs
# every test. Both first install missing Debian packages (as root).

BUILD      ?= build
ASAN_BUILD ?= build-sanitize
BENCH_BUILD ?= build-release
# `make bench-compare BASE=<commit>`: the base's build and the runs' files,
# the pairs of runs, each run's repetitions, and a --benchmark_filter regex.
COMPARE_BUILD ?= build-compare
PAIRS      ?= 5
REPETITIONS ?= 5
FILTER     ?=
# Where `make install` puts the program, and the scratch root it installs
# into instead of / when set (an absolute path).
PREFIX     ?= /usr/local
DESTDIR    ?=
FUZZ_BUILD ?= build-fuzz
COVERAGE_BUILD ?= build-fuzz-coverage
FUZZ_SECONDS ?= 600
# The browser build, and the port `make web-serve` serves it on.
WEB_BUILD  ?= build-web
WEB_PORT   ?= 8000
JOBS       ?= $(shell nproc)
# Ninja when it is there; asked for when a build folder is configured, which
# is after the setup has installed it.
CMAKE_GEN   = $$(command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

.PHONY: all setup build program run test test-sanitize check bench format clean install \
        package translations fuzz fuzz-build fuzz-seeds fuzz-campaign fuzz-coverage soak \
        setup-web web web-serve bench-web bench-compare bench-readme

all: build

setup:
	@./scripts/setup.sh

$(BUILD)/CMakeCache.txt: | setup
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo

# Everything, the tests included.
build: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# The program alone, so that the first start need not wait for the tests.
program: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target moonshade

run: program
	./$(BUILD)/moonshade

# The browser tests (ctest's web.browser) load the page `web` builds; its
# setup installs emscripten, chromium and the tests' node packages.
test: build web
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The programs, their menu entry and icon, the AppStream entry and the manual
# pages under $(PREFIX), inside $(DESTDIR) when it is set. The tests are not
# built for it.
install: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target moonshade_installables
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# A Debian package of the same files, $(BUILD)/moonshade_<version>_<arch>.deb,
# to install with `apt install ./$(BUILD)/moonshade_*.deb`.
package: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target moonshade_installables
	cd $(BUILD) && cpack -G DEB

# Brings i18n/*.ts up to date with the texts the sources mark; new texts
# then wait there for their translation.
translations: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) --target update_translations

# The same tests built with AddressSanitizer and UndefinedBehaviorSanitizer;
# any report fails the run.
test-sanitize: setup
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DMOONSHADE_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

# The includes follow the libraries' links (the layers), and every source
# is formatted with the repository's .clang-format.
check: build
	cmake -DLAYERS=$(BUILD)/layers.txt -DSOURCE_DIR=. -P tools/check_layers.cmake
	@if [ -f $(WEB_BUILD)/layers.txt ]; then \
	  cmake -DLAYERS=$(WEB_BUILD)/layers.txt -DSOURCE_DIR=. -P tools/check_layers.cmake; fi
	clang-format --dry-run --Werror $$(git ls-files '*.cpp' '*.h')

bench: setup
	cmake -S . -B $(BENCH_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DMOONSHADE_BENCHMARKS=ON
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target moonshade-bench
	QT_QPA_PLATFORM=offscreen ./$(BENCH_BUILD)/tools/moonshade-bench

# The benchmarks of commit BASE and of this working tree, both in Release,
# run alternately PAIRS times: each benchmark's median on both sides, their
# ratio, and whether the difference is beyond the run-to-run spread
# (scripts/bench_compare.py explains how it decides). The base's sources are
# exported into $(COMPARE_BUILD)/base-source and built in $(COMPARE_BUILD)/base
# (with ccache when it is there). FILTER is taken as written, $ included; the
# README's table is written to
# $(COMPARE_BUILD)/bench-compare.md, which `make bench-readme` puts into
# README.md.
CCACHE_LAUNCHER = $$(command -v ccache >/dev/null 2>&1 && echo "-DCMAKE_CXX_COMPILER_LAUNCHER=ccache")
bench-compare: setup
	@test -n "$(BASE)" || { echo "usage: make bench-compare BASE=<commit> [PAIRS=5] [REPETITIONS=5] [FILTER=regex]" >&2; exit 1; }
	@commit=$$(git rev-parse --verify --quiet "$(BASE)^{commit}") || \
	  { echo "bench-compare: $(BASE) is not a commit" >&2; exit 1; }; \
	if [ "$$(cat $(COMPARE_BUILD)/base-commit 2>/dev/null)" != "$$commit" ]; then \
	  echo "bench-compare: exporting $$commit into $(COMPARE_BUILD)/base-source"; \
	  rm -rf $(COMPARE_BUILD)/base-source $(COMPARE_BUILD)/base && \
	  mkdir -p $(COMPARE_BUILD)/base-source && \
	  git archive "$$commit" | tar -x -m -C $(COMPARE_BUILD)/base-source && \
	  echo "$$commit" > $(COMPARE_BUILD)/base-commit; \
	fi
	cmake -S $(COMPARE_BUILD)/base-source -B $(COMPARE_BUILD)/base $(CMAKE_GEN) \
	  -DCMAKE_BUILD_TYPE=Release -DMOONSHADE_BENCHMARKS=ON $(CCACHE_LAUNCHER)
	cmake --build $(COMPARE_BUILD)/base -j $(JOBS) --target moonshade-bench
	cmake -S . -B $(BENCH_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DMOONSHADE_BENCHMARKS=ON \
	  $(CCACHE_LAUNCHER)
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target moonshade-bench
	/usr/bin/python3 scripts/bench_compare.py compare \
	  --base $(COMPARE_BUILD)/base/tools/moonshade-bench \
	  --tree $(BENCH_BUILD)/tools/moonshade-bench \
	  --base-label "$$(git rev-parse --short "$(BASE)^{commit}")" \
	  --tree-label "$$(git rev-parse --short HEAD)$$(git diff --quiet HEAD -- || echo +changes)" \
	  --pairs $(PAIRS) --repetitions $(REPETITIONS) --filter '$(value FILTER)' \
	  --work $(COMPARE_BUILD)/runs --markdown $(COMPARE_BUILD)/bench-compare.md

# The table of the last `make bench-compare` into README.md's Performance
# section, between its marker comments.
bench-readme:
	/usr/bin/python3 scripts/bench_compare.py readme --markdown $(COMPARE_BUILD)/bench-compare.md \
	  --readme README.md

# Fuzzing (clang's libFuzzer, no Qt): each harness for FUZZ_SECONDS on its
# working corpus ($(FUZZ_BUILD)/corpus, outside git) and its seeds
# (tools/fuzz/seeds); a crash, leak or timeout fails. See docs/fuzzing.md.
FUZZERS = package_fuzzer scene_fuzzer
fuzz-build: setup
	cmake -S . -B $(FUZZ_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DMOONSHADE_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZERS) make_seeds
	rm -rf $(FUZZ_BUILD)/seeds && ./$(FUZZ_BUILD)/fuzz/make_seeds $(FUZZ_BUILD)/seeds
	@diff -r $(FUZZ_BUILD)/seeds tools/fuzz/seeds >/dev/null || \
	  { echo "tools/fuzz/seeds differ from what make_seeds writes: make fuzz-seeds" >&2; exit 1; }

fuzz: fuzz-build
	@for f in $(FUZZERS); do \
	  echo "== $$f for $(FUZZ_SECONDS) s"; \
	  tools/fuzz/run_fuzzer.sh $(FUZZ_BUILD) $$f $(FUZZ_SECONDS) || exit 1; \
	done

# Both harnesses at once at the lowest priority, FUZZ_SECONDS each, and a
# summary of the runs.
fuzz-campaign: fuzz-build
	tools/fuzz/campaign.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

fuzz-seeds: fuzz-build
	rm -rf tools/fuzz/seeds && ./$(FUZZ_BUILD)/fuzz/make_seeds tools/fuzz/seeds

# The package's branches that the working corpus and the seeds reach, with
# clang's source-based coverage.
fuzz-coverage: setup
	tools/fuzz/coverage.sh $(COVERAGE_BUILD) $(FUZZ_BUILD)/corpus

# START, then 10,000 redisplays on the recording platform: peak memory and
# whether the output ever changed.
soak: setup
	cmake -S . -B $(BENCH_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target moonshade-soak
	./$(BENCH_BUILD)/tools/moonshade-soak

# The browser build: Debian's emscripten, chromium for the browser tests and
# the page's test driver (tests/web).
setup-web:
	@./scripts/setup.sh --web

# The program for the browser in $(WEB_BUILD)/web: index.html with its script,
# WebAssembly and fonts, for any static web server, and moonshade-single.html,
# which opens from file:// as it is. Emscripten's tools find Debian's
# JavaScript modules (acorn) through NODE_PATH.
web: setup-web
	NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_BUILD) $(CMAKE_GEN) \
	  -DCMAKE_BUILD_TYPE=Release
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) -j $(JOBS)

# The page's budgets in headless chromium: a redisplay, the first picture
# after START, the download's size gzipped, and the classroom view's
# opening, a burst of slider changes and resizes (their longest tasks).
bench-web: web
	node tests/web/bench.mjs --web-dir $(WEB_BUILD)/web

# Serves the page on this machine only: http://127.0.0.1:$(WEB_PORT)/
web-serve: web
	@echo "moonshade: open http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C stops the server)"
	/usr/bin/python3 -m http.server --bind 127.0.0.1 --directory $(WEB_BUILD)/web $(WEB_PORT)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD) $(COVERAGE_BUILD) $(WEB_BUILD) \
	  $(COMPARE_BUILD)
