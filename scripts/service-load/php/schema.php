<?php
// For comparison only: lays down the PHP jobs' SQLite file. Usage: php schema.php FILE VERSION URL
$db = new PDO('sqlite:' . $argv[1], null, null, [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION]);
$db->exec('PRAGMA journal_mode = WAL');
$db->exec('CREATE TABLE feedback (id INTEGER PRIMARY KEY, received_at INTEGER NOT NULL,
               machine TEXT NOT NULL, app_name TEXT NOT NULL, version TEXT NOT NULL,
               message TEXT NOT NULL, email TEXT NOT NULL)');
$db->exec('CREATE INDEX feedback_by_machine ON feedback (machine, received_at)');
$db->exec('CREATE TABLE update_check (id INTEGER PRIMARY KEY, checked_at INTEGER NOT NULL,
               version TEXT NOT NULL, machine TEXT NOT NULL)');
$db->exec('CREATE TABLE release (version TEXT, url TEXT, important TEXT, published_on TEXT)');
$db->prepare('INSERT INTO release VALUES (?, ?, \'\', ?)')->execute([$argv[2], $argv[3], date('Y-m-d')]);
