# Shared by ./play, ./test and .ci/run, which source it from the project's root.

# Installs what packages.txt lists and this machine lacks. Beyond Debian 12 it only says what is needed.
install_packages() {
    local wanted missing=() as_root=()
    mapfile -t wanted < <(grep -vE '^\s*(#|$)' packages.txt)

    if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
        [[ -f build/build.ninja ]] ||
            echo "This is not Debian 12. Meridox needs your system's equivalents of: ${wanted[*]}" >&2
        return
    fi

    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | head -n 1) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]. Warnings are errors where CI is set.
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING ${CI:+-DMERIDOX_WERROR=ON} >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

# run_tests PRESET [ctest option...]
run_tests() {
    local preset=$1
    shift
    ctest --preset "$preset" --parallel "$(nproc)" "$@"
}
