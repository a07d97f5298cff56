-- A store as the service left it before its schema had a version: its tables, and a few rows.
CREATE TABLE feedback (
    id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    received_at bigint NOT NULL,
    machine text NOT NULL,
    app_name text NOT NULL,
    version text NOT NULL,
    message text NOT NULL,
    email text NOT NULL
);
CREATE INDEX feedback_by_machine ON feedback (machine, received_at);
CREATE TABLE update_check (
    id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    checked_at bigint NOT NULL,
    version text NOT NULL,
    machine text NOT NULL
);
CREATE TABLE release (
    id integer PRIMARY KEY CHECK (id = 1),
    version text NOT NULL,
    url text NOT NULL,
    important text NOT NULL,
    published_on text NOT NULL
);
INSERT INTO feedback (received_at, machine, app_name, version, message, email) VALUES
    (1704067200, '192.0.2.1', 'BRELLAX - Tabulon', '3.3', 'Çok güzel', ''),
    (1704153600, '192.0.2.2', 'BRELLAX - Tabulon', '3.3', 'second', 'a@example.org');
INSERT INTO update_check (checked_at, version, machine) VALUES
    (1704067200, '3.3', 'm1'),
    (1704070800, '3.3', 'm2'),
    (1704153600, '3.2', 'm1');
INSERT INTO release VALUES (1, '3.4', 'https://www.brellax.example/download/', '', '2024-01-01');
