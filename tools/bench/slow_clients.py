#!/usr/bin/env python3
"""How long the game server takes to answer while other connections trickle in one header line a second.

    tools/bench/slow_clients.py [--server build/bin/velmora-server] [--slow 32] [--seconds 12]

It starts the server on a free loopback port with a scratch data folder, keeps that many slow connections open for the
whole run (opening another whenever the server drops one), and sends a real request every quarter of a second, with the
game's time-out of ten seconds. It prints the median and the worst time of the real requests, and how many failed.
"""
import argparse
import hashlib
import http.client
import pathlib
import socket
import statistics
import subprocess
import tempfile
import threading
import time
import tomllib
import urllib.parse

ROOT = pathlib.Path(__file__).resolve().parents[2]
TIMEOUT = 10


def certificate(text, suffix):
    return hashlib.md5((text + suffix).encode()).hexdigest()


def real_request(port, suffix):
    form = [("func", "GetPvPOpponentUserInfo"), ("userId", "bench"), ("cert", certificate("bench", suffix)),
            ("data", ""), ("dataCert", certificate("", suffix)), ("pvpChannelId", "1")]
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=TIMEOUT)
    start = time.monotonic()
    try:
        connection.request("POST", "/api/kelvora-batch", urllib.parse.urlencode(form),
                           {"Content-Type": "application/x-www-form-urlencoded"})
        ok = connection.getresponse().status == 200
    except OSError:
        ok = False
    finally:
        connection.close()
    return ok, time.monotonic() - start


def trickle(port, count, until, stats):
    """Keeps `count` connections sending a header line a second until `until`."""
    def open_one():
        slow = socket.create_connection(("127.0.0.1", port))
        slow.setblocking(False)
        slow.send(b"POST /api/kelvora-batch HTTP/1.1\r\nHost: 127.0.0.1\r\n")
        return slow

    slow = [open_one() for _ in range(count)]
    line = 0
    while time.monotonic() < until:
        for i, connection in enumerate(slow):
            try:
                if connection.recv(1, socket.MSG_PEEK) is not None:
                    raise ConnectionError  # answered or closed
            except BlockingIOError:
                try:
                    connection.send(b"X-Line-%d: slow\r\n" % line)
                    continue
                except OSError:
                    pass
            except OSError:
                pass
            connection.close()
            stats["dropped"] += 1
            slow[i] = open_one()
        line += 1
        time.sleep(1)
    for connection in slow:
        connection.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--server", default=str(ROOT / "build/bin/velmora-server"))
    parser.add_argument("--slow", type=int, default=32)
    parser.add_argument("--seconds", type=float, default=12)
    options = parser.parse_args()
    suffix = tomllib.loads((ROOT / "config/settings.toml").read_text())["server"]["certificate_suffix"]

    with tempfile.TemporaryDirectory() as data:
        server = subprocess.Popen([options.server, "--port", "0", "--data-dir", data], stdout=subprocess.PIPE,
                                  text=True)
        try:
            port = int(server.stdout.readline().strip().rsplit(":", 1)[1])
            until = time.monotonic() + options.seconds
            stats = {"dropped": 0}
            slow = threading.Thread(target=trickle, args=(port, options.slow, until, stats))
            slow.start()
            time.sleep(1)
            times, failures = [], 0
            while time.monotonic() < until - 1:
                ok, took = real_request(port, suffix)
                times.append(took)
                failures += not ok
                time.sleep(0.25)
            slow.join()
        finally:
            server.terminate()
            server.wait()
    median, worst = statistics.median(times) * 1000, max(times) * 1000
    print(f"{len(times)} requests beside {options.slow} slow connections: median {median:.1f} ms, worst {worst:.1f} ms,"
          f" {failures} failed; the server dropped {stats['dropped']} slow ones")


if __name__ == "__main__":
    main()
