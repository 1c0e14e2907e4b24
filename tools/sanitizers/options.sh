# Sourced by scripts/sanitize.sh (and usable by hand): the sanitizers' run-time options. Every
# report is fatal and exits 86, a code no script or test of ours uses (the driver's are 0-2),
# so a report can never pass for a test's own failure or success.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export ASAN_OPTIONS="detect_leaks=1:exitcode=86:halt_on_error=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=86"
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0:exitcode=86"
