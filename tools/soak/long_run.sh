#!/usr/bin/env bash
# long_run.sh [FIRST_SEED]
# The long form of the tests named Soak: fifteen game-hours of the monkey, a third of them under the sanitizers,
# and the fuzzers. It prints what failed; the same line given to `soak` plays it again.
set -euo pipefail
cd "$(dirname "$0")/../.."
first=${1:-100}
export LSAN_OPTIONS=suppressions=$PWD/tests/support/known_leaks.txt:print_suppressions=0 UBSAN_OPTIONS=print_stacktrace=1

for preset in release sanitize; do make build PRESET=$preset TARGETS=soak; done

# trial SOAK SEEDS WORDS...
trial() {
  for seed in $(seq "$first" $((first + $2 - 1))); do echo "$1 $seed $seed ${*:3}"; done
}

{
  for kind in new resumed graduate veteran late; do
    trial build/bin/soak 12 monkey $kind 600
    # This is a debug build too, so the monkey finds the cheats.
    trial build/sanitize/bin/soak 6 monkey $kind 600
  done
  for reader in save preferences leaderboard analytics csv; do trial build/sanitize/bin/soak 2 read $reader 10000; done
  trial build/bin/soak 300 damaged
  trial build/sanitize/bin/soak 100 damaged
} | xargs -P "${JOBS:-$(nproc)}" -L 1 bash -c 'said=$("$@" 2>&1) || { printf "%s\n%s\n" "$said" "$*"; exit 1; }' -
echo "Nothing broke."
