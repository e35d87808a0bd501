#!/usr/bin/env bash
# Builds every test and the round-trip fuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/, runs every test, then runs the
# fuzzer. Too slow for CI on two cores: run it before an issue is said
# resolved. Its heaviest file takes about 1.5 GB, the memory per job that
# scripts/jobs.sh allows, so it runs as many jobs as the Release build.
#
#   bash scripts/sanitize.sh [fuzzer seconds (default 60)] [fuzzer seed (default 1)]
set -euo pipefail
cd "$(dirname "$0")/.."
fuzz_seconds="${1:-60}"
fuzz_seed="${2:-1}"
bash scripts/setup.sh
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="-O1 -g1 -fno-omit-frame-pointer $sanitizers" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" -DQSQL_ROUND_TRIP_FUZZER=ON >/dev/null
jobs="$(bash scripts/jobs.sh)"
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs"
./build-asan/quelvo-sql/fuzz/round_trip_fuzzer --seconds "$fuzz_seconds" --seed "$fuzz_seed"
