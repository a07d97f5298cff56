-- A store as the service left it before its schema had a version: its tables, and a few rows.
CREATE TABLE feedback (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    received_at INTEGER NOT NULL,
    machine TEXT NOT NULL,
    app_name TEXT NOT NULL,
    version TEXT NOT NULL,
    message TEXT NOT NULL,
    email TEXT NOT NULL
);
CREATE INDEX feedback_by_machine ON feedback (machine, received_at);
CREATE TABLE update_check (
    id INTEGER PRIMARY KEY,
    checked_at INTEGER NOT NULL,
    version TEXT NOT NULL,
    machine TEXT NOT NULL
);
CREATE TABLE release (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    version TEXT NOT NULL,
    url TEXT NOT NULL,
    important TEXT NOT NULL,
    published_on TEXT NOT NULL
);
INSERT INTO feedback (received_at, machine, app_name, version, message, email) VALUES
    (1704067200, '192.0.2.1', 'BRELLAX - Tabulon', '3.3', 'Çok güzel', ''),
    (1704153600, '192.0.2.2', 'BRELLAX - Tabulon', '3.3', 'second', 'a@example.org');
INSERT INTO update_check (checked_at, version, machine) VALUES
    (1704067200, '3.3', 'm1'),
    (1704070800, '3.3', 'm2'),
    (1704153600, '3.2', 'm1');
INSERT INTO release VALUES (1, '3.4', 'https://www.brellax.example/download/', '', '2024-01-01');
