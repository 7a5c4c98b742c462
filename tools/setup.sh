# shellcheck shell=bash
# Shared by ./test and ./play (sourced, not run): installs the Debian packages that are missing and
# builds a tree. Callers set -euo pipefail themselves.

QUIZ_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
QUIZ_PACKAGES="$QUIZ_ROOT/tools/packages.txt"

# Prints the packages of the list that are not installed, one a line.
quiz_missing_packages() {
    local wanted=()
    mapfile -t wanted < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$QUIZ_PACKAGES" | sort -u)
    # dpkg-query fails for names it has never seen; those are simply missing.
    comm -23 <(printf '%s\n' "${wanted[@]}") \
        <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${wanted[@]}" 2>/dev/null |
            awk '$2 == "installed" { print $1 }' | sort -u)
}

# Installs the missing packages; does nothing, and asks nothing of the network, when all are there.
quiz_install_packages() {
    local missing=() sudo=()
    if [[ ! -r $QUIZ_PACKAGES ]]; then
        echo "cannot read the package list $QUIZ_PACKAGES" >&2
        return 1
    fi
    mapfile -t missing < <(quiz_missing_packages)
    if ((${#missing[@]} == 0)); then
        return 0
    fi
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "missing packages: ${missing[*]}; run as root or install sudo" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    echo "installing: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

# quiz_build DIR: configures DIR (under the repository) with the project's defaults and builds it.
quiz_build() {
    cmake -S "$QUIZ_ROOT" -B "$QUIZ_ROOT/$1" -G Ninja && cmake --build "$QUIZ_ROOT/$1"
}
