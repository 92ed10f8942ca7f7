#!/usr/bin/env bash
# Undoes each mend listed in tools/mends/rows.tsv in a scratch copy of the committed tree, builds what its check needs,
# runs the check, and expects it to fail. A check that still passes with its mend undone catches nothing.
#
#   tools/check-mends.sh [NAME...]        every row, or only those named
#
# Each row is: the name of its undo (tools/mends/NAME.patch, applied to the tree as it is committed), the targets to
# build, and the command that must fail, run from the scratch copy. The copy is a detached worktree under
# ${TMPDIR:-/tmp}, built with the default preset and ${JOBS:-4} jobs, and removed at the end. With LOGS=DIR, each
# check's output is kept there as NAME.log.
set -uo pipefail

repo=$(git rev-parse --show-toplevel)
rows="$repo/tools/mends/rows.tsv"
logs=${LOGS:+$(realpath -m "$LOGS")}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/mends.XXXXXX")/tree
git -C "$repo" worktree add --quiet --detach "$scratch" HEAD || exit 2
trap 'git -C "$repo" worktree remove --force "$scratch"' EXIT
cd "$scratch" || exit 2
cmake --preset default >/dev/null || exit 2

caught=0 missed=0 broken=0
while IFS=$'\t' read -r name targets check; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  if (($# > 0)) && [[ ! " $* " == *" $name "* ]]; then continue; fi
  git checkout --quiet -- . && git clean --quiet -fd -- src server tools tests
  if ! git apply "$repo/tools/mends/$name.patch"; then
    echo "$name: the undo no longer applies"
    ((broken++))
    continue
  fi
  # shellcheck disable=SC2086
  if ! nice cmake --build --preset default -j "${JOBS:-4}" --target $targets >"build-$name.log" 2>&1 </dev/null; then
    echo "$name: does not build with the mend undone (build-$name.log)"
    ((broken++))
    continue
  fi
  bash -c "$check" >"check-$name.log" 2>&1 </dev/null
  passed=$?
  [[ -n "$logs" ]] && mkdir -p "$logs" && cp "check-$name.log" "$logs/$name.log"
  if ((passed == 0)); then
    echo "$name: MISSED, '$check' passes with the mend undone"
    ((missed++))
  else
    echo "$name: caught: $(grep -a -m1 -E 'FAILED|Failure|failed' "check-$name.log" | cut -c1-200)"
    ((caught++))
  fi
done <"$rows"
git checkout --quiet -- .
echo "$caught caught, $missed missed, $broken could not be tried"
((missed == 0 && broken == 0))
