# The steps that `play` and `check` share. Sourced, never run.
#
# QUILLMERE_JOBS caps the build's parallel jobs (default: every core).

cd "$(dirname "${BASH_SOURCE[0]}")/.."

readonly program="$(basename "$0")"
readonly jobs="${QUILLMERE_JOBS:-$(nproc)}"

# Ends the run with one line that names the failed step.
fail() {
    echo "$program: $1" >&2
    exit 1
}

# Runs a command; if it fails, ends the run with "<program>: <what> failed".
step() {
    local what="$1"
    shift
    "$@" || fail "$what failed (see above)"
}

# Installs the packages of packages.txt that are missing; does nothing when all are there.
install_missing() {
    local wanted missing=()
    mapfile -t wanted < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' packages.txt)
    for package in "${wanted[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [[ ${#missing[@]} -eq 0 ]] && return 0

    command -v apt-get >/dev/null || fail "missing packages and no apt-get to install them: ${missing[*]}"
    local sudo=()
    if [[ $(id -u) -ne 0 ]]; then
        command -v sudo >/dev/null || fail "missing packages, and neither root nor sudo to install them: ${missing[*]}"
        sudo=(sudo)
    fi
    echo "$program: installing ${missing[*]}"
    step "updating the package lists" "${sudo[@]}" apt-get update -q
    step "installing packages" "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Configures a preset (a no-op when nothing changed) and builds it, or only the given targets.
build() {
    local preset="$1" folder="$2"
    shift 2
    local targets=()
    for target in "$@"; do targets+=(--target "$target"); done
    step "configuring ($preset)" cmake --preset "$preset" >/dev/null
    step "the build ($preset)" cmake --build "$folder" -j "$jobs" "${targets[@]}"
}
