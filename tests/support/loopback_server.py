#!/usr/bin/env python3
"""A small web server on 127.0.0.1 for the headless plays, so that no play reaches the internet.

It answers every request (GET or HEAD) with a Date header, which the game's network clock reads:
a fixed date, or the time now. With --step-days N each request for /clock moves that date on by
N days after the first, so that launch after launch lands on consecutive days. It serves:

  /clock          an empty page (only its Date header matters)
  /config         the remote configuration from --config FILE (as JSON)
  PATH            the file given by --file PATH=FILE (any number of them)

Anything else is 404. It binds a free port, prints that port alone on its first line and serves
until its parent process goes away (or it is stopped). With --log FILE every request's method and
path is appended to FILE, one a line.

usage: loopback_server.py [--date "Mon, 04 Jan 2027 10:00:00 GMT"] [--step-days N]
                          [--config FILE] [--file /PATH=FILE ...] [--log FILE]
"""
import argparse
import datetime
import email.utils
import http.server
import mimetypes
import os
import sys
import threading
import time


def parse_date(text):
    try:
        moment = email.utils.parsedate_to_datetime(text)
    except (TypeError, ValueError):
        raise argparse.ArgumentTypeError(f"'{text}' is not a web date such as 'Mon, 04 Jan 2027 10:00:00 GMT'")
    if moment.tzinfo is None:
        moment = moment.replace(tzinfo=datetime.timezone.utc)
    return moment


def parse_file(text):
    path, sep, file = text.partition("=")
    if not sep or not path.startswith("/") or not file:
        raise argparse.ArgumentTypeError(f"'{text}' is not /PATH=FILE")
    return path, file


class Clock:
    """The date the server sends; /clock requests move it on by the step after the first."""

    def __init__(self, fixed, step_days):
        self.fixed = fixed
        self.step = datetime.timedelta(days=step_days)
        self.clock_requests = 0
        self.lock = threading.Lock()

    def now(self):
        base = self.fixed or datetime.datetime.now(datetime.timezone.utc)
        return base + self.step * max(self.clock_requests - 1, 0)

    def tick(self):
        with self.lock:
            self.clock_requests += 1
            return self.now()


def make_handler(clock, routes, log):
    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def do_HEAD(self):
            self.answer(body=False)

        def do_GET(self):
            self.answer(body=True)

        def answer(self, body):
            path = self.path.split("?", 1)[0]
            if log:
                with open(log, "a", encoding="utf-8") as out:
                    out.write(f"{self.command} {self.path}\n")
            moment = clock.tick() if path == "/clock" else clock.now()
            status, content, kind = 404, b"not here\n", "text/plain"
            if path == "/clock":
                status, content = 200, b""
            elif path in routes:
                try:
                    with open(routes[path], "rb") as file:
                        content = file.read()
                    status = 200
                    kind = "application/json" if path == "/config" else (
                        mimetypes.guess_type(routes[path])[0] or "application/octet-stream")
                except OSError as error:
                    status, content = 500, f"cannot read {routes[path]}: {error.strerror}\n".encode()
            self.send_response_only(status)
            self.send_header("Date", email.utils.format_datetime(moment.astimezone(datetime.timezone.utc), usegmt=True))
            self.send_header("Content-Type", kind)
            self.send_header("Content-Length", str(len(content)))
            self.send_header("Cache-Control", "no-store")
            self.end_headers()
            if body:
                self.wfile.write(content)

        def log_message(self, format, *args):
            pass

    return Handler


def stop_with_parent(server):
    parent = os.getppid()
    while os.getppid() == parent:
        time.sleep(0.2)
    server.shutdown()


def main():
    parser = argparse.ArgumentParser(description="The headless plays' web server on 127.0.0.1.")
    parser.add_argument("--date", type=parse_date, help="the date to send (default: now)")
    parser.add_argument("--step-days", type=int, default=0, help="days each /clock request after the first adds")
    parser.add_argument("--config", help="the remote configuration served at /config")
    parser.add_argument("--file", type=parse_file, action="append", default=[], metavar="/PATH=FILE")
    parser.add_argument("--log", help="append each request's method and path to this file")
    args = parser.parse_args()

    routes = dict(args.file)
    if args.config:
        routes["/config"] = args.config
    for path, file in routes.items():
        if not os.path.isfile(file):
            parser.error(f"{path}: no file {file}")
    clock = Clock(args.date, args.step_days)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), make_handler(clock, routes, args.log))
    server.daemon_threads = True
    print(server.server_port, flush=True)
    threading.Thread(target=stop_with_parent, args=(server,), daemon=True).start()
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
