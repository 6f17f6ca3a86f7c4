#!/usr/bin/env bash
# scripts/setup.sh against an apt-get that fails on its locks: where it cannot open a lock file
# (no permission, a read-only /var) it gives up at once with apt's lines; where another process
# holds a lock it shows apt's lines, waits and tries again. A fake dpkg reports every package
# missing, a fake apt-get on the PATH answers as the case says. As root only: otherwise the
# script runs apt-get through sudo, which does not take our PATH.
set -u
setup=$1
[ "$(id -u)" -eq 0 ] || { echo "not root: skipped"; exit 77; }
# The script first waits for the real package manager's locks: while one is held (an upgrade
# under way on this machine) the cases below mean nothing.
if lslocks -n -o PATH 2>/dev/null | grep -q -e '^/var/lib/apt/' -e '^/var/lib/dpkg/' -e '^/var/cache/apt/'; then
  echo "the package manager is busy: skipped"
  exit 77
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/bin"
cat >"$dir/bin/dpkg" <<'FAKE'
#!/bin/sh
exit 1
FAKE
# Each call counts itself and prints the next block of $FAKE_APT (blocks separated by "--"; the
# last repeats) on stderr and exits 100, or 0 where the block is "ok". A script that keeps calling
# (retrying where it should not) is stopped at the tenth call: the count tells, not the time.
cat >"$dir/bin/apt-get" <<'FAKE'
#!/bin/sh
calls=$(cat "$FAKE_APT.calls" 2>/dev/null || echo 0)
echo $((calls + 1)) >"$FAKE_APT.calls"
if [ "$calls" -ge 9 ]; then
  echo "fake apt-get: called 10 times; stopping the script" >&2
  kill -TERM "$PPID"
  exit 100
fi
block=$(awk -v want="$calls" 'BEGIN { n = 0 }
  /^--$/ { n++; next }
  { text[n] = text[n] $0 "\n" }
  END { if (want > n) want = n; printf "%s", text[want] }' "$FAKE_APT")
[ "$block" = "ok" ] && exit 0
printf '%s\n' "$block" >&2
exit 100
FAKE
chmod +x "$dir/bin/dpkg" "$dir/bin/apt-get"

failures=0
retry_line="another process holds the package manager's lock; trying again"
# check <name> <expected exit: 0 or nonzero> <apt-get calls> <retries: yes or no> <text expected
# in stderr>... , with the fake's answers on stdin. What the script did is checked, not how long
# it took; the timeout only guards against a hang.
check() {
  local name=$1 expect=$2 calls=$3 retries=$4
  shift 4
  cat >"$dir/answers"
  rm -f "$dir/answers.calls"
  local status=0
  FAKE_APT="$dir/answers" PATH="$dir/bin:$PATH" timeout 300 "$setup" >"$dir/out" 2>&1 || status=$?
  local made fault=""
  made=$(cat "$dir/answers.calls" 2>/dev/null || echo 0)
  if [ $status -eq 124 ]; then fault="hung (stopped after 300 s)"; fi
  if [ "$expect" = 0 ] && [ $status -ne 0 ]; then fault="$fault; exit $status, expected 0"; fi
  if [ "$expect" != 0 ] && [ $status -eq 0 ]; then fault="$fault; exit 0, expected a failure"; fi
  [ "$made" = "$calls" ] || fault="$fault; apt-get called $made times, expected $calls"
  if [ "$retries" = yes ]; then
    grep -qF -- "$retry_line" "$dir/out" || fault="$fault; no retry line"
  else
    ! grep -qF -- "$retry_line" "$dir/out" || fault="$fault; a retry line"
  fi
  for text in "$@"; do grep -qF -- "$text" "$dir/out" || fault="$fault; no line '$text'"; done
  if [ -n "$fault" ]; then
    echo "FAILED $name: ${fault#; }"
    sed 's/^/    /' "$dir/out"
    failures=$((failures + 1))
  else
    echo "ok $name"
  fi
}
denied="E: Could not open lock file /var/lib/apt/lists/lock - open (13: Permission denied)
E: Unable to lock directory /var/lib/apt/lists/"
held="E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)
N: Be aware that removing the lock file is not a solution and may break your system.
E: Unable to lock directory /var/lib/apt/lists/"

check "no permission on the lists' lock" 1 1 no "(13: Permission denied)" "Unable to lock directory" <<<"$denied"
check "dpkg's lock, not root" 1 2 no "are you root?" <<EOF2
ok
--
E: Could not open lock file /var/lib/dpkg/lock-frontend - open (13: Permission denied)
E: Unable to acquire the dpkg frontend lock (/var/lib/dpkg/lock-frontend), are you root?
EOF2
check "a read-only /var" 1 1 no "(30: Read-only file system)" <<'EOF2'
E: Could not open lock file /var/lib/apt/lists/lock - open (30: Read-only file system)
E: Unable to lock directory /var/lib/apt/lists/
EOF2
check "held by another process, then free" 0 3 yes "It is held by process 4242" <<EOF2
$held
--
ok
EOF2
check "held, beside a warning about the sandbox" 0 3 yes "It is held by process 4242" <<EOF2
W: Download is performed unsandboxed as root as file '/root/x.deb' couldn't be accessed by user '_apt'. - pkgAcquire::Run (13: Permission denied)
$held
--
ok
EOF2
# apt's lines come before the first retry's, once.
if [ "$(grep -c 'It is held by process 4242' "$dir/out")" != 1 ] ||
   [ "$(grep -n 'It is held' "$dir/out" | cut -d: -f1)" -gt "$(grep -n 'trying again' "$dir/out" | head -1 | cut -d: -f1)" ]; then
  echo "FAILED apt's lines shown once, before the retry"
  failures=$((failures + 1))
fi
[ $failures -eq 0 ]
