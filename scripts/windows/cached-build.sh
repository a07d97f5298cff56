# Sourced by the build-*.sh scripts: `cached_build NAME PACKAGE [FILE...]` fetches PACKAGE's
# Debian source and sets src, key and prefix (CACHE/NAME-<key>). The key covers the source's
# version, the calling script, this file and the FILEs, so a folder once built is reused (its
# path printed and the script ended) until one of them changes.
cached_build() {
    local name=$1 package=$2
    shift 2
    src=$("$here/debian-source.sh" "$package" "$cache/src")
    local version
    version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
    key=$( (echo "$version"; cat "$0" "${BASH_SOURCE[0]}" "$@") | sha256sum | cut -c1-16)
    prefix=$cache/$name-$key
    if [ -f "$prefix/.complete" ]; then
        echo "$prefix"
        exit 0
    fi
}
