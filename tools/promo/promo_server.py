#!/usr/bin/env python3
"""A cross-promotion server for development and tests: serves a folder (moregames/ver.html, the
lists and the pictures) over HTTP on 127.0.0.1, and two misbehaving addresses for tests:
/stall and below it (answers nothing for a minute) and /drop and below it (closes the connection
at once). In a .csv
list, "{base}" stands for the server's own address, so the fixtures work on any port.

    tools/promo/promo_server.py --root tests/data/promo/server --port 8080

With --port 0 a free port is chosen; the first line on stdout is always "port N".
"""
import argparse
import functools
import http.server
import socket
import sys
import time


class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        if self.path == "/stall" or self.path.startswith("/stall/"):
            time.sleep(60)
            return
        if self.path == "/drop" or self.path.startswith("/drop/"):
            self.connection.shutdown(socket.SHUT_RDWR)
            return
        if self.path.endswith(".csv"):
            path = self.translate_path(self.path)
            try:
                with open(path, "rb") as f:
                    body = f.read().replace(b"{base}", f"http://127.0.0.1:{self.server.server_address[1]}".encode())
            except OSError:
                self.send_error(404)
                return
            self.send_response(200)
            self.send_header("Content-Type", "text/csv")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return
        super().do_GET()

    def log_message(self, fmt, *args):
        sys.stderr.write("promo_server: " + (fmt % args) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True)
    parser.add_argument("--port", type=int, default=8080)
    args = parser.parse_args()
    handler = functools.partial(Handler, directory=args.root)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    server.daemon_threads = True
    print("port", server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
