#!/usr/bin/env python3
"""Serves the browser build's folder over HTTP for a browser on this machine or, with --lan, in the home.

Usage: serve.py SITE_DIR [--port N] [--lan] [--quiet]
Files are answered with their right types (.wasm, .data, .webmanifest); a file with a .gz twin beside it goes
compressed to a browser that accepts it. Every answer is revalidated by the browser (Cache-Control: no-cache),
so a rebuilt game shows at once and an unchanged file costs only a "not modified".
"""
import argparse
import email.utils
import http.server
import os
import socketserver
import sys

TYPES = {
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".js": "text/javascript",
    ".html": "text/html; charset=utf-8",
    ".png": "image/png",
}


class Handler(http.server.SimpleHTTPRequestHandler):
    quiet = False

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()

    def guess_type(self, path):
        return TYPES.get(os.path.splitext(path)[1], None) or super().guess_type(path)

    def send_head(self):
        path = self.translate_path(self.path)
        packed = path + ".gz"
        accepts = "gzip" in self.headers.get("Accept-Encoding", "")
        if not (accepts and os.path.isfile(path) and os.path.isfile(packed)):
            return super().send_head()
        stat = os.stat(packed)
        modified = email.utils.formatdate(os.stat(path).st_mtime, usegmt=True)
        if self.headers.get("If-Modified-Since") == modified:
            self.send_response(304)
            self.send_header("Last-Modified", modified)
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return None
        f = open(packed, "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(stat.st_size))
        self.send_header("Last-Modified", modified)
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return f

    def log_message(self, format, *args):
        if not self.quiet:
            super().log_message(format, *args)


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def lan_addresses():
    """This machine's IPv4 addresses other than loopback, from the system's own list (nothing is sent)."""
    try:
        import subprocess
        out = subprocess.run(["hostname", "-I"], capture_output=True, text=True, timeout=5).stdout
    except (OSError, subprocess.SubprocessError):
        return []
    return [a for a in out.split() if "." in a and not a.startswith("127.")]


def main():
    parser = argparse.ArgumentParser(description="Serves the game's browser build.")
    parser.add_argument("site")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--lan", action="store_true", help="serve to the local network, not only this machine")
    parser.add_argument("--quiet", action="store_true", help="no line per request")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        print(f"{args.site} holds no built page (index.html); build it with scripts/web.sh", file=sys.stderr)
        return 2
    Handler.quiet = args.quiet
    handler = lambda *a, **k: Handler(*a, directory=args.site, **k)  # noqa: E731
    host = "0.0.0.0" if args.lan else "127.0.0.1"
    try:
        server = Server((host, args.port), handler)
    except OSError as error:
        print(f"Cannot serve on port {args.port}: {error.strerror} (another server there? try --port)",
              file=sys.stderr)
        return 1
    port = server.server_address[1]
    print(f"The game is at http://127.0.0.1:{port}/ (Ctrl+C stops it)", flush=True)
    if args.lan:
        addresses = lan_addresses()
        for a in addresses:
            print(f"On a tablet in the same network open http://{a}:{port}/", flush=True)
        if not addresses:
            print("This machine has no network address besides itself: the tablet cannot reach it", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
