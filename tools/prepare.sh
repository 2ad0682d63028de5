# Sourced by the scripts at the top of the project.

# Installs whatever packages.txt lists and this machine lacks.
install_packages() {
    local missing=() package sudo=()
    while read -r package; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done <packages.txt
    [ ${#missing[@]} -gt 0 ] || return 0
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET…]; JOBS, if set, is how many compilers run at once (default: one a core)
build() {
    local preset=$1 folder=$2
    shift 2
    install_packages
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset"
    ninja -C "$folder" -j "${JOBS:-$(nproc)}" "$@"
}
