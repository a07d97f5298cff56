#!/usr/bin/env bash
# test-key.sh BUILD: the signing key of BUILD's tests, BUILD/test-signing-key.pem, made once; prints
# its public half in the form TABULON_UPDATE_KEY takes (the raw 32 bytes in base64). make test
# builds the Windows program with it, so that the installed program's end-to-end run takes the
# answers of a service that signs with it.
set -euo pipefail
key=$1/test-signing-key.pem
mkdir -p "$1"
if [ ! -s "$key" ]; then
    openssl genpkey -algorithm ed25519 -out "$key.new" 2>/dev/null
    mv "$key.new" "$key"
fi
openssl pkey -in "$key" -pubout -outform DER | tail -c 32 | base64
