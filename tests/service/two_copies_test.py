#!/usr/bin/env python3
"""Two copies of the service over one PostgreSQL database, as behind a load balancer.

Many feedback posts go through both copies at once, each from a machine of its own (named by
X-Forwarded-For, as the balancer would); every post answered "OK" must be in the database once,
and nothing else. Then one machine posts through both copies in turn past its daily limit: the
copies share the count, so the limit holds across them. Last, the database drops every
connection, as its restart or a fail-over does, and the copies still answer every post "OK".
Run by with_postgres.sh, which gives the database in TABULON_TEST_POSTGRES.
Usage: two_copies_test.py SERVICE ADMIN
"""

import concurrent.futures
import http.client
import json
import os
import signal
import subprocess
import sys
import tempfile
import urllib.parse

POSTS = 2000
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


def drop_connections(database):
    """Ends every other session of the database's server, as its restart would."""
    dropped = subprocess.run(
        ["psql", database, "-Atc", "SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity"
         " WHERE backend_type = 'client backend' AND pid <> pg_backend_pid()"],
        check=True, stdout=subprocess.PIPE, text=True).stdout.strip()
    if dropped == "0":
        fail("the copies held no connection to drop")


def stored_messages(admin, config):
    exported = subprocess.run([admin, "--config", config, "export", "json"], check=True,
                              stdout=subprocess.PIPE, text=True).stdout
    return [row["message"] for row in json.loads(exported)]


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
            with concurrent.futures.ThreadPoolExecutor(SENDERS) as senders:
                answers = list(senders.map(
                    lambda n: copies[n % 2].post_feedback(messages[n], "10.%d.%d.%d" % (
                        n >> 16, (n >> 8) & 255, n & 255)), range(POSTS)))
            refused = [a for a in answers if a.strip() != "OK"]
            if refused:
                fail("%d of %d posts were not answered OK, first: %r"
                     % (len(refused), POSTS, refused[0]))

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

        stored = stored_messages(admin, config)
        expected = (messages + ["over the limit? %d" % n for n in range(PER_DAY)]
                    + ["after the drop %d" % n for n in range(4)])
        lost = set(expected) - set(stored)
        doubled = len(stored) - len(set(stored))
        if lost or doubled or len(stored) != len(expected):
            fail("%d rows stored for %d OKs: %d lost (e.g. %r), %d doubled" % (
                len(stored), len(expected), len(lost), sorted(lost)[:1], doubled))
    print("PASS: %d posts through two copies, each stored once" % len(expected))


if __name__ == "__main__":
    main()
