#!/usr/bin/env python3
"""A stand-in for the maker's web service on 127.0.0.1, for measuring the program by hand.

  local-service.py PORT hang      accepts every connection and never answers
  local-service.py PORT VERSION   answers every update check (plain HTTP) with VERSION

With "-- COMMAND...", the service runs in a child process and this process becomes COMMAND,
so that a tool that measures the process it started measures the program; the service ends
when the program does.
"""
import os
import time
import socket
import sys
import threading


def answer(version):
    body = ("<version>%s</version>\r\n<url>http://www.brellax.example/download/</url>\r\n"
            "<date>2026-12-16</date>\r\n<result>1</result>\r\n<size>1</size>\r\n"
            "<important></important>\r\n" % version).encode()
    return (b"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n"
            b"Content-Length: %d\r\n\r\n" % len(body)) + body


def serve(listener, mode, held):
    while True:
        conn, _ = listener.accept()
        if mode == "hang":
            held.append(conn)  # kept open, never answered
            continue
        conn.settimeout(5)
        try:
            request = conn.recv(4096)
            # A TLS hello is not HTTP: drop it, so the program falls back to plain HTTP.
            while request[:1] != b"\x16" and b"\r\n\r\n" not in request:
                chunk = conn.recv(4096)
                if not chunk:
                    break
                request += chunk
            if request.startswith((b"POST", b"GET")):
                conn.sendall(answer(mode))
        except OSError:
            pass
        finally:
            conn.close()


def main():
    port, mode = int(sys.argv[1]), sys.argv[2]
    command = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    listener = socket.socket()
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", port))
    listener.listen(64)
    held = []
    if command:
        program = os.getpid()
        if os.fork() != 0:
            os.execvp(command[0], command)
        threading.Thread(target=serve, args=(listener, mode, held), daemon=True).start()
        while os.getppid() == program:
            time.sleep(0.5)
        return
    serve(listener, mode, held)


if __name__ == "__main__":
    main()
