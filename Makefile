# Commands for players and developers: `make run`, `make install` and `make test`.
JOBS ?= $(shell nproc)
ARGS ?=
FUZZ_SECONDS ?= 600
PREFIX ?= $(HOME)/.local

.PHONY: run install test fuzz golden check-caves deps test-deps deb deb-test clean

# What the game needs to build; the developer's tools (tests, benchmarks, fuzzing) on top.
deps:
	@bash scripts/install-deps.sh game

test-deps:
	@bash scripts/install-deps.sh test

# The game itself: an optimised build of the program and its data pack (nothing else: no tests),
# then the game starts with the pack next to it.
run: deps
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDELVERS_TESTS=OFF >/dev/null
	@cmake --build build -j $(JOBS) --target delvers datapack
	build/delvers $(ARGS)

# Installs the game, its pack, menu entry and icons under PREFIX (~/.local: no root needed).
install: deps
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDELVERS_TESTS=OFF >/dev/null
	@cmake --build build -j $(JOBS) --target delvers datapack icons manpage
	cmake --install build --prefix "$(PREFIX)"

# Every test, built with AddressSanitizer and UndefinedBehaviorSanitizer, then a short run of
# each fuzz target (20 s each).
test: test-deps
	@cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DDELVERS_SANITIZE=ON >/dev/null
	@cmake --build build-test -j $(JOBS)
	cd build-test && ctest --output-on-failure -j $(JOBS)
	@JOBS=$(JOBS) bash scripts/run-fuzzers.sh 20

# The fuzz targets for longer: FUZZ_SECONDS each (make fuzz FUZZ_SECONDS=3600).
fuzz: test-deps
	@JOBS=$(JOBS) bash scripts/run-fuzzers.sh $(FUZZ_SECONDS)

# After a deliberate change of the cave rules, a cave or the game's timing: the golden per-tick
# traces of every cave's solutions and the golden journeys' state dumps that the tests compare
# with are written anew (commit them on their own).
golden: test-deps
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDELVERS_TESTS=ON >/dev/null
	@cmake --build build -j $(JOBS) --target levelplay test_frame delvers datapack
	build/tools/packgen/levelplay --levels assets/levels --write-traces tests/reference/traces
	DELVERS_WRITE_GOLDEN=1 build/tests/test_frame --gtest_filter='*Golden*' >/dev/null

# The claims of the caves (their '; needs:' lines): the solver tries to win each cave without
# each element it claims to need, CHECK_SECONDS each, and lists every win it finds. Long: not
# part of `make test`.
CHECK_SECONDS ?= 60
check-caves: deps
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDELVERS_TESTS=OFF >/dev/null
	@cmake --build build -j $(JOBS) --target levelplay
	build/tools/packgen/levelplay --levels assets/levels --check-needs --seconds $(CHECK_SECONDS)

# The Debian package, built from a copy of the working tree and checked by lintian:
# build-deb/delvers_<version>_<arch>.deb. Needs root (or sudo) for the build tools only.
deb:
	@bash scripts/install-deps.sh deb
	@JOBS=$(JOBS) bash scripts/build-deb.sh

# Installs that package on this machine, starts it headless from another folder, reads its
# manual page, then purges it and checks nothing is left behind (root or sudo; not in `make test`).
deb-test: deb
	@bash scripts/deb-test.sh

clean:
	rm -rf build build-test build-fuzz build-deb
