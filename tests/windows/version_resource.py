#!/usr/bin/env python3
"""version_resource.py FILE: prints the VERSIONINFO resource that `wrestool -x --raw -t 16` took
out of an executable, one line each: the fixed file and product versions, the translations, and
every string-table entry as "<block> <name>=<value>". It reads the bytes without Windows, so
that it checks what windres wrote, not what the program's own reader makes of it."""

import struct
import sys


def aligned(offset):
    return (offset + 3) & ~3


def node(data, offset):
    """One node of the tree: (key, value bytes, is text, children), and its end."""
    length, value_length, text = struct.unpack_from("<HHH", data, offset)
    end = offset + length
    key_end = offset + 6
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[offset + 6:key_end].decode("utf-16-le")
    value_start = aligned(key_end + 2)
    value_size = value_length * 2 if text else value_length
    value = data[value_start:value_start + value_size]
    children = []
    child = aligned(value_start + value_size)
    while child < end:
        entry, child_end = node(data, child)
        children.append(entry)
        child = aligned(child_end)
    return (key, value, text, children), end


def version(ms, ls):
    return f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"


def main():
    with open(sys.argv[1], "rb") as file:
        data = file.read()
    (key, fixed, _, blocks), _ = node(data, 0)
    if key != "VS_VERSION_INFO":
        sys.exit(f"not a version resource: {key!r}")
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", fixed)
    if signature != 0xFEEF04BD:
        sys.exit("no VS_FIXEDFILEINFO")
    print("FILEVERSION", version(file_ms, file_ls))
    print("PRODUCTVERSION", version(product_ms, product_ls))
    for name, _, _, children in blocks:
        for child_name, value, _, entries in children:
            if name == "VarFileInfo":
                for language, code_page in struct.iter_unpack("<HH", value):
                    print(f"{child_name} {language:04x} {code_page:04x}")
            for entry, entry_value, _, _ in entries:
                print(f"{child_name} {entry}={entry_value.decode('utf-16-le').rstrip(chr(0))}")


main()
