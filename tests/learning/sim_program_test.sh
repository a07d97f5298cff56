#!/usr/bin/env bash
# tabulon-learning-sim as one types it: both shipped learners run a short course and the JSON
# report has every key for every policy; a learner that breaks the protocol ends the run with
# status 2 and a message naming it; a wrong option ends it with status 1 before any learner.
# sim_program_test.sh SIM EXPONENTIAL-LEARNER ACT-R-LEARNER
set -uo pipefail

sim=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

for learner in "$2" "$3"; do
    if ! "$sim" --learner "$learner" --learners 4 --days 3 --jobs 2 --json >"$work/out" 2>"$work/err"; then
        fail "$learner: status $?, $(cat "$work/err")"
        continue
    fi
    python3 - "$work/out" <<'PY' || fail "$learner: $(cat "$work/out")"
import json, sys
policies = json.load(open(sys.argv[1]))["policies"]
assert list(policies) == ["standard", "weak-facts", "adaptive"], policies
keys = {"mastered_mean", "mastered_ci95", "practice_hours", "mastered_per_hour", "log_loss",
        "log_loss_constant", "auc", "success_by_set"}
for name, p in policies.items():
    assert set(p) == keys, (name, p)
    assert len(p["success_by_set"]) == 6, (name, p)
    assert len(p["mastered_ci95"]) == 2 and p["mastered_ci95"][0] <= p["mastered_mean"] <= p["mastered_ci95"][1], p
    assert 0 < p["mastered_mean"] <= 81 and p["practice_hours"] > 0, p
    calibrated = [p["log_loss"], p["log_loss_constant"], p["auc"]]
    assert all(v is None for v in calibrated) if name != "adaptive" else all(v is not None for v in calibrated), p
PY
done

"$sim" --learner 'read l; echo ok; read l; echo 9 100' --learners 1 --days 1 >"$work/out" 2>"$work/err"
status=$?
[ "$status" = 2 ] || fail "a button outside 1 to 4: status $status"
grep -q 'learner 1 .*"9 100" in answer to "ask ' "$work/err" || fail "a button outside 1 to 4: $(cat "$work/err")"
[ ! -s "$work/out" ] || fail "a broken run printed figures: $(cat "$work/out")"

"$sim" --learner cat --target 0.95 >"$work/out" 2>"$work/err"
status=$?
[ "$status" = 1 ] || fail "--target 0.95: status $status"
grep -q -- '--target takes a number from 0.6 to 0.9, not "0.95"' "$work/err" || fail "--target 0.95: $(cat "$work/err")"

exit $((failures > 0))
