# Sourced by the end-to-end tests that run the maker's service over HTTPS:
# `make_test_certificates FOLDER HOST` makes in FOLDER a CA of the test's own (ca.pem, ca.key) and
# a certificate it signed for HOST (server.pem, server.key), or fails the test saying why.
make_test_certificates() {
    local folder=$1 host=$2
    (
        cd "$folder"
        openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 \
            -subj "/CN=Tabulon test CA" -keyout ca.key -out ca.pem
        openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes \
            -subj "/CN=$host" -keyout server.key -out server.csr
        printf 'subjectAltName=DNS:%s\nextendedKeyUsage=serverAuth\n' "$host" >server.ext
        openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 2 \
            -extfile server.ext -out server.pem
    ) >"$folder/openssl.log" 2>&1 ||
        fail "no certificate for the service: $(tail -n 5 "$folder/openssl.log")"
}
