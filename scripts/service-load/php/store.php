<?php
// For comparison only: the two jobs of the maker's service done the plain way, in PHP behind
// nginx, so that the load test measures the service against it. One SQLite file, opened per
// request, committed as the service commits (write-ahead log, synchronous=FULL).
function store(): PDO
{
    $db = new PDO('sqlite:' . $_SERVER['TABULON_LOAD_DB'], null, null,
                  [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION]);
    $db->exec('PRAGMA busy_timeout = 10000; PRAGMA synchronous = FULL');
    return $db;
}

function answer(int $status, string $text): void
{
    http_response_code($status);
    header('Content-Type: text/plain; charset=UTF-8');
    echo $text;
}
