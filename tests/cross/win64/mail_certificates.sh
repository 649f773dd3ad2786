#!/usr/bin/env bash
# The mail tests' throwaway authority and server certificates, made on the
# Linux side for a Windows test run under Wine, which cannot wait for the
# openssl it starts. The same files as the tests make for themselves on Linux
# (tests/mail/test_mail_server.h) but for the kind of key.
# usage: mail_certificates.sh FOLDER
set -euo pipefail
folder=$1
rm -rf "$folder"
mkdir -p "$folder"
cd "$folder"
cat >openssl.cnf <<'CONF'
[req]
distinguished_name = dn
prompt = no
[dn]
CN = unused
[authority]
basicConstraints = critical,CA:TRUE
keyUsage = critical,keyCertSign,cRLSign
subjectKeyIdentifier = hash
[localhost]
basicConstraints = CA:FALSE
extendedKeyUsage = serverAuth
subjectAltName = DNS:localhost,IP:127.0.0.1
[elsewhere]
basicConstraints = CA:FALSE
extendedKeyUsage = serverAuth
subjectAltName = DNS:mail.elsewhere.test
CONF
# RSA, where the tests on Linux use P-256: Wine's crypt32 (8.0) rejects some
# ECDSA-signed certificates as badly signed (CERT_TRUST_IS_NOT_SIGNATURE_VALID),
# depending on the signature's numbers, so a run would fail now and then.
new_key=(-newkey rsa:2048 -nodes -config openssl.cnf)
self_signed() { # NAME SECTION SUBJECT
    openssl req -x509 "${new_key[@]}" -extensions "$2" -days 2 -subj "$3" \
        -keyout "$1.key" -out "$1.pem" 2>/dev/null
}
signed() { # NAME SECTION SUBJECT SERIAL
    openssl req -new "${new_key[@]}" -subj "$3" -keyout "$1.key" -out "$1.csr" 2>/dev/null
    openssl x509 -req -in "$1.csr" -CA authority.pem -CAkey authority.key -set_serial "$4" \
        -days 2 -extfile openssl.cnf -extensions "$2" -out "$1.pem" 2>/dev/null
}
self_signed authority authority "/CN=Mensor test authority"
signed localhost localhost "/CN=localhost" 1001
signed elsewhere elsewhere "/CN=mail.elsewhere.test" 1002
self_signed untrusted localhost "/CN=localhost"
touch .complete
