#!/usr/bin/env bash
# Prints how many compilations may run at once: one per core, but no more than
# the available memory holds at about 1.5 GB for the heaviest files.
set -euo pipefail
cores=$(nproc)
available_kb=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo)
by_memory=$((available_kb / (1536 * 1024)))
jobs=$((cores < by_memory ? cores : by_memory))
echo $((jobs < 1 ? 1 : jobs))
