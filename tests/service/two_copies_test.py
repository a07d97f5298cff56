#!/usr/bin/env python3
"""Two copies of the service over one PostgreSQL database, as behind a load balancer.

Many feedback posts go through both copies at once, each from a machine of its own (named by
X-Forwarded-For, as the balancer would); every post answered "OK" must be in the database once,
and nothing else; the few among them whose X-Forwarded-For is no address are refused, alone. Then one machine posts through both copies in turn past its daily limit: the
copies share the count, so the limit holds across them. A transaction that another session holds open
across the posts delays the export of the rows stored after it, and loses none: what one export
gives and what the next gives after it (export --after) hold every row once, the held one too.
Last, the database drops every connection, as its restart or a fail-over does, and the copies
still answer every post "OK".
Run by with_postgres.sh, which gives the database in TABULON_TEST_POSTGRES.
Usage: two_copies_test.py SERVICE ADMIN
"""

import concurrent.futures
import http.client
import json
import os
import select
import signal
import subprocess
import sys
import tempfile
import urllib.parse

POSTS = 2000
BAD_POSTS = 20
SENDERS = 32
PER_DAY = 5
APP = "BRELLAX - Tabulon"


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


class Copy:
    """One tabulon-service process; its address is the first line it prints."""

    def __init__(self, service, config):
        self.process = subprocess.Popen([service, "--config", config], stdout=subprocess.PIPE,
                                        stderr=sys.stderr, text=True)
        line = self.process.stdout.readline().strip()
        if not line:
            fail("a copy of the service ended at start, with status %s" % self.process.wait())
        self.host, port = line.rsplit(":", 1)
        self.port = int(port)

    def post_feedback(self, message, machine):
        body = urllib.parse.urlencode([("cmd", "feedback"), ("appname", APP), ("version", "3.3"),
                                       ("feedback", message)])
        connection = http.client.HTTPConnection(self.host, self.port, timeout=30)
        try:
            connection.request("POST", "/php/feedback.php", body, {
                "Content-Type": "application/x-www-form-urlencoded; charset=UTF-8",
                "X-Forwarded-For": machine})
            answer = connection.getresponse()
            return answer.read().decode("utf-8", "replace")
        finally:
            connection.close()

    def stop(self):
        self.process.send_signal(signal.SIGTERM)
        status = self.process.wait(timeout=30)
        if status != 0:
            fail("a copy of the service ended with status %d" % status)


class HeldTransaction:
    """A psql session that has stored one row and keeps its transaction open until commit()."""

    def __init__(self, database, message):
        self.psql = subprocess.Popen(["psql", "-X", "-qAt", "-v", "ON_ERROR_STOP=1", database],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=sys.stderr, text=True)
        self.run("BEGIN; INSERT INTO feedback (received_at, machine, app_name, version, message,"
                 " email) VALUES (extract(epoch FROM now())::bigint, '10.253.0.1', '%s', '3.3',"
                 " '%s', '');" % (APP, message))

    def run(self, sql):
        self.psql.stdin.write(sql + " SELECT 'done';\n")
        self.psql.stdin.flush()
        ready, _, _ = select.select([self.psql.stdout], [], [], 30)
        if not ready or self.psql.stdout.readline().strip() != "done":
            fail("psql did not run: " + sql)

    def commit(self):
        self.run("COMMIT;")
        self.psql.stdin.close()
        self.psql.wait(timeout=30)


def drop_connections(database):
    """Ends every other session of the database's server, as its restart would."""
    dropped = subprocess.run(
        ["psql", database, "-Atc", "SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity"
         " WHERE backend_type = 'client backend' AND pid <> pg_backend_pid()"],
        check=True, stdout=subprocess.PIPE, text=True).stdout.strip()
    if dropped == "0":
        fail("the copies held no connection to drop")


def exported_rows(admin, config, after=0):
    exported = subprocess.run([admin, "--config", config, "export", "json", "--after", str(after)],
                              check=True, stdout=subprocess.PIPE, text=True).stdout
    return json.loads(exported)


def main():
    service, admin = sys.argv[1], sys.argv[2]
    database = os.environ.get("TABULON_TEST_POSTGRES")
    if not database:
        fail("no database: run me through with_postgres.sh")
    with tempfile.TemporaryDirectory() as folder:
        config = os.path.join(folder, "service.conf")
        with open(config, "w", encoding="utf-8") as file:
            file.write("port = 0\nstore = %s\nfeedback_per_day = %d\ntrust_forwarded_for = yes\n"
                       % (database, PER_DAY))
        copies = [Copy(service, config), Copy(service, config)]
        try:
            messages = ["message %d from both copies, é ✓" % n for n in range(POSTS)]
            post = lambda n: copies[n % 2].post_feedback(messages[n], "10.%d.%d.%d" % (
                n >> 16, (n >> 8) & 255, n & 255))
            before = [post(n) for n in range(10)]
            held = HeldTransaction(database, "held while the copies post")
            # Among them, posts that name no address: each is refused alone, its batch stored.
            bad = lambda n: copies[n % 2].post_feedback("bad %d" % n, b"10.9.9.9, \xff\xfe")
            with concurrent.futures.ThreadPoolExecutor(SENDERS) as senders:
                bad_answers = [senders.submit(bad, n) for n in range(BAD_POSTS)]
                answers = before + list(senders.map(post, range(10, POSTS)))
                bad_answers = [answer.result() for answer in bad_answers]
            refused = [a for a in answers if a.strip() != "OK"]
            if refused:
                fail("%d of %d posts were not answered OK, first: %r"
                     % (len(refused), POSTS, refused[0]))
            if [a for a in bad_answers if not a.startswith("ERROR")]:
                fail("posts naming no address were answered %r" % bad_answers)
            first = exported_rows(admin, config)
            held.commit()
            rest = exported_rows(admin, config, first[-1]["id"] if first else 0)
            exported = [row["message"] for row in first + rest]
            if sorted(exported) != sorted(messages + ["held while the copies post"]):
                fail("two exports in turn gave %d rows for %d, %d of them once"
                     % (len(exported), POSTS + 1, len(set(exported))))

            answers = [copies[n % 2].post_feedback("over the limit? %d" % n, "10.255.0.1").strip()
                       for n in range(PER_DAY + 3)]
            if answers[:PER_DAY] != ["OK"] * PER_DAY or "OK" in answers[PER_DAY:]:
                fail("one machine through both copies, %d a day: %r" % (PER_DAY, answers))

            drop_connections(database)
            answers = [copies[n % 2].post_feedback("after the drop %d" % n, "10.254.0.%d" % n)
                       for n in range(4)]
            if answers != ["OK"] * 4:
                fail("after the database dropped its connections: %r" % answers)
        finally:
            for copy in copies:
                copy.stop()

        stored = [row["message"] for row in exported_rows(admin, config)]
        expected = (messages + ["held while the copies post"]
                    + ["over the limit? %d" % n for n in range(PER_DAY)]
                    + ["after the drop %d" % n for n in range(4)])
        lost = set(expected) - set(stored)
        doubled = len(stored) - len(set(stored))
        if lost or doubled or len(stored) != len(expected):
            fail("%d rows stored for %d OKs: %d lost (e.g. %r), %d doubled" % (
                len(stored), len(expected), len(lost), sorted(lost)[:1], doubled))
    print("PASS: %d posts through two copies, each stored once" % len(expected))


if __name__ == "__main__":
    main()
