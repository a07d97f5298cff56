#!/usr/bin/env bash
# debian-source.sh PACKAGE FOLDER: unpacks Debian's source of PACKAGE (the version this machine's
# apt sources offer) into FOLDER/<package>-<version> and prints that path. It reads the sources
# through an apt state of its own, made from the machine's entries with "Types: deb-src", so the
# machine's own apt configuration stays as it is.
set -euo pipefail
package=$1
folder=$2
mkdir -p "$folder"
folder=$(cd "$folder" && pwd)
state=$folder/apt
mkdir -p "$state/sources.list.d" "$state/lists/partial" "$state/cache/archives/partial"

# The machine's deb822 entries, each turned into its deb-src twin; one-line entries likewise.
: >"$state/sources.list.d/deb-src.sources"
for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    sed -E 's/^Types:.*/Types: deb-src/' "$f" >>"$state/sources.list.d/deb-src.sources"
    echo >>"$state/sources.list.d/deb-src.sources"
done
: >"$state/sources.list"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -nE 's/^deb[[:space:]]+/deb-src /p' "$f" >>"$state/sources.list"
done

apt_get=(apt-get -q -o "Dir::Etc::SourceList=$state/sources.list"
    -o "Dir::Etc::SourceParts=$state/sources.list.d" -o "Dir::State::Lists=$state/lists"
    -o "Dir::Cache=$state/cache" -o "Debug::NoLocking=1" -o "APT::Sandbox::User=root")
# The lists are fetched once a day at most. A third-party archive that serves no sources fails
# its part of the update; the package is then looked for among the lists that did come.
if [ -z "$(find "$state/lists" -maxdepth 1 -name '*Sources*' -mtime -1 -print -quit)" ]; then
    "${apt_get[@]}" update >&2 || echo "debian-source.sh: some source lists could not be fetched" >&2
fi
version=$("${apt_get[@]}" source --print-uris "$package" 2>/dev/null |
    sed -nE "s/^'[^']*' ${package}_([^ ]+)\.dsc .*/\1/p" | head -n 1)
[ -n "$version" ] || { echo "debian-source.sh: no source of $package" >&2; exit 1; }
upstream=${version#*:}
upstream=${upstream%-*}
target=$folder/$package-$upstream
if [ ! -d "$target" ]; then
    (cd "$folder" && "${apt_get[@]}" source --only-source "$package" >&2)
fi
[ -d "$target" ] || { echo "debian-source.sh: $target was not unpacked" >&2; exit 1; }
echo "$target"
