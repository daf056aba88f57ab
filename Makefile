# make run            play the game
# make test           run the tests; ONLY=Pattern picks some
# make test-together  run the test binary whole, in one process; ONLY=Filter picks some, SEED=N shuffles them
# make bench          print the speed and balance figures
# make scene NAME=X   open one scene in a window
# make format         lay out the sources
#
# PRESET=debug builds faster and shows the developer buttons; PRESET=sanitize adds the sanitizers.

PRESET ?= release
JOBS ?= $(shell nproc)
BUILD := $(if $(filter release,$(PRESET)),build,build/$(PRESET))
MAKEFLAGS += --no-print-directory
SANITIZER_OPTIONS := LSAN_OPTIONS=suppressions=$(CURDIR)/tests/support/known_leaks.txt:print_suppressions=0

.PHONY: build run scene test test-together bench format clean packages content configure

build: content configure
	@cmake --build $(BUILD) -j $(JOBS) --target $(or $(TARGETS),all)

run: build
	@$(BUILD)/bin/quorvale

scene: build
	@echo 'scene $(or $(NAME),$(error say which: make scene NAME=Gallery))' | $(BUILD)/bin/playtest --window -

test: TARGETS := all tests
test: build
	@$(SANITIZER_OPTIONS) ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --no-tests=error $(if $(ONLY),-R '$(ONLY)')

test-together: TARGETS := all tests
test-together: build
	@$(SANITIZER_OPTIONS) $(BUILD)/bin/tests $(if $(ONLY),--gtest_filter='$(ONLY)') \
	  $(if $(SEED),--gtest_shuffle --gtest_random_seed=$(SEED))

bench: TARGETS := benchmarks
bench: build
	@set -e; for name in $(or $(ONLY),$(basename $(notdir $(wildcard bench/*.cpp)))); do $(BUILD)/bin/bench_$$name; done

format: packages
	@git ls-files -co --exclude-standard '*.h' '*.cpp' | xargs -P $(JOBS) -n 50 clang-format-19 -i

clean:
	rm -rf build

packages:
	@bash tools/install_packages.sh

content: packages
	@$(MAKE) -s -j $(JOBS) -f tools/content/content.mk OUT=build/content

configure: packages
	@test -f $(BUILD)/build.ninja || cmake --preset $(PRESET)
