#!/usr/bin/env python3
"""A static file server on 127.0.0.1 for the benchmarks, where nginx is not
installed: GET and HEAD with one byte range (206 and Content-Range),
keep-alive, bodies sent with sendfile, each file's type by its name. With --slow-offset and --slow-rate, a
range starting at that offset is paced at that many bytes a second, as one
slow connection would deliver it.

  range_server.py <port> <folder> [--slow-offset N --slow-rate BYTES_PER_S]

Writes its pid to <folder>/../range_server.pid once it listens.
"""
import argparse
import http.server
import mimetypes
import os
import re
import socket
import socketserver
import time
import urllib.parse

RANGE = re.compile(r"bytes=(\d*)-(\d*)$")


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    root = "."
    slow_offset = None
    slow_rate = 0

    def log_message(self, *args):
        pass

    def do_HEAD(self):
        self.answer(send_body=False)

    def do_GET(self):
        self.answer(send_body=True)

    def file_path(self):
        """The file the request names inside the folder (a folder's index.html), or None."""
        wanted = urllib.parse.unquote(self.path.split("?")[0].split("#")[0])
        path = os.path.realpath(os.path.join(self.root, wanted.lstrip("/")))
        root = os.path.realpath(self.root)
        if path != root and not path.startswith(root + os.sep):
            return None
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        return path

    def answer(self, send_body):
        path = self.file_path()
        try:
            size = os.path.getsize(path)
        except (OSError, TypeError):
            self.send_error(404)
            return
        first, last, status = 0, size - 1, 200
        wanted = RANGE.match(self.headers.get("Range", ""))
        if wanted:
            a, b = wanted.groups()
            if a:
                first = int(a)
                last = min(int(b), size - 1) if b else size - 1
            elif b:
                first = max(size - int(b), 0)
            if first >= size or first > last:
                self.send_response(416)
                self.send_header("Content-Range", "bytes */%d" % size)
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            status = 206
        self.send_response(status)
        self.send_header("Content-Type", mimetypes.guess_type(path)[0] or "application/octet-stream")
        self.send_header("Accept-Ranges", "bytes")
        self.send_header("Content-Length", str(last - first + 1))
        if status == 206:
            self.send_header("Content-Range", "bytes %d-%d/%d" % (first, last, size))
        self.end_headers()
        if not send_body:
            return
        self.wfile.flush()
        with open(path, "rb") as body:
            if status == 206 and first == self.slow_offset and self.slow_rate > 0:
                self.send_paced(body, first, last)
            else:
                self.send_whole(body, first, last)

    def send_whole(self, body, first, last):
        offset, left = first, last - first + 1
        while left > 0:
            sent = os.sendfile(self.connection.fileno(), body.fileno(), offset, min(left, 1 << 24))
            if sent == 0:
                return
            offset += sent
            left -= sent

    def send_paced(self, body, first, last):
        step = max(self.slow_rate // 20, 1)  # twenty sends a second
        started = time.monotonic()
        offset = first
        while offset <= last:
            body.seek(offset)
            chunk = body.read(min(step, last - offset + 1))
            self.connection.sendall(chunk)
            offset += len(chunk)
            due = started + (offset - first) / self.slow_rate
            time.sleep(max(due - time.monotonic(), 0))


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True
    request_queue_size = 256

    def handle_error(self, request, client_address):
        pass  # a client that went away mid-answer (a cancelled or stopped connection)

    def server_bind(self):
        self.socket.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        super().server_bind()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("port", type=int)
    parser.add_argument("folder")
    parser.add_argument("--slow-offset", type=int)
    parser.add_argument("--slow-rate", type=int, default=0)
    args = parser.parse_args()
    Handler.root = args.folder
    Handler.slow_offset = args.slow_offset
    Handler.slow_rate = args.slow_rate
    server = Server(("127.0.0.1", args.port), Handler)
    pid_file = os.path.join(os.path.dirname(os.path.abspath(args.folder)), "range_server.pid")
    with open(pid_file, "w") as out:
        out.write(str(os.getpid()))
    server.serve_forever()


if __name__ == "__main__":
    main()
