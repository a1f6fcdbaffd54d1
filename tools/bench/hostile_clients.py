#!/usr/bin/env python3
"""The game server under hostile load over loopback: slow and idle connections, floods of big heads and of ranges,
a channel of many stored profiles, heads that hold much while they arrive, one address flooding idle connections,
floods of uploads with kills among them, and floods of opponent requests from one address or many.

    tools/bench/hostile_clients.py [--server build/bin/velmora-server] [--seconds 12]

Each part starts the server on a free loopback port with a scratch data folder and stops it at the end:
- slow: 1,000 connections from 200 loopback addresses, a third trickling a header line a second, a third a body byte
  a second, a third silent, each reopened when the server drops it; and 3,000 idle ones opened at once. Real opponent
  requests, with the game's time-out of ten seconds, go every quarter of a second; it prints their median and worst.
- memory: 32 clients that send 1 MB heads of tiny header lines and 2,700-range requests, over and over; it prints the
  server's resident memory before, at its most, and a few seconds after they stop.
- offers: a channel of 100,000 stored profiles; it prints the median and worst time of an opponent request.
- heads: 1,000 connections from 100 loopback addresses, then as many as the server's cap, that each send a complete
  64 KB head of tiny lines with a body to come, and are reopened as soon as they are answered or dropped; then as many
  that send 64 KB heads of 40 long lines. Real opponent requests go every quarter of a second; it prints the server's
  resident memory at its most, and the median and worst of the requests.
- eviction: one address opening 25,000 idle connections a second from 12 processes, which keep the newest 16,500 of
  them, and a real client on an address of its own that sends its head and half its body, waits, and sends the rest
  1.5 s after it began, ten times; it prints how many of its requests were answered.
- uploads: 32, 320 and 640 clients from 64 loopback addresses uploading sound profiles under fresh ids, as fast as
  they are answered; real opponent requests from another address every quarter of a second, as in slow. It prints their
  median and worst, how many were refused and how many took over 1 s, and what became of the uploads.
- kills: 640 such clients while the server is killed with SIGKILL 20 times, at random moments, and started again on
  the same folder; then it counts the uploads that were answered with success and are not in the store.
- busy: 500 connections from one address, then 40 from each of 50 addresses, that each send an opponent request again
  as soon as the last is answered; real opponent requests from another address every quarter of a second, as in slow.
  It prints how many of them were refused, their median and worst, and what became of the flood's.
- bodies: 2,500 and 8,000 addresses of 127.1.0.0/16, then 8,000 of fd00:0:0:7::/64 (which needs a local route, see
  docs/performance.md), each keeping one request arriving, a head that declares a body of 65,536 bytes and then a
  byte of it every half second. A real client on an address of its own sends its request in two halves, the second
  1.5 s and then 0.3 s after the first, ten times each; it prints how many were answered.
- twoheads: 8,000 addresses each holding two 64 KB heads of long lines that wait for their bodies, reopened as soon as
  they are answered or dropped; the real client's requests as in heads, then in two halves as in bodies.
- longheads: 16,000 connections from 100 addresses sending 64 KB heads of long lines, from processes of their own;
  the median, worst and failures of the real client's requests.
- connects: one address opening 60,000 idle connections a second from 28 processes; the real client as in twoheads.
- lag: a server on 3 threads whose open-file limit (--files) leaves it 64 connections, beside 12 busy loops: 15 bursts of
  85 connections from as many addresses, each a head that promises 64 KB, 50 ms after 5 real requests that lack their
  last 2 bytes, sent 0.3 s later; it prints how many of those were lost, and how long and how far the connections that
  the server held went past its cap, counted as its files beyond those it holds with none.
- burst: the same server at its default cap of 16,000, beside 12 busy loops: 19,900 such connections at once from 8
  processes; it prints the most that it held.
- oncourse: a server on 3 threads whose open-file limit leaves it 64 connections, held by a flood of 400-byte
  opponent requests that each lack only their last byte, every connection closed and opened again 2 s after it was
  opened, or as soon as the server ends it: from 1, 32 and 64 addresses; then, at the default cap, 500 from each of 32
  addresses, the most that one may have arriving. A real client asks for an opponent every 0.1 s, 100 times; it prints
  how many were answered, and how many of the rest were told that the server is busy.
"""
import argparse
import asyncio
import collections
import hashlib
import http.client
import json
import multiprocessing
import os
import pathlib
import random
import resource
import selectors
import signal
import socket
import sqlite3
import statistics
import subprocess
import tempfile
import threading
import time
import tomllib
import urllib.parse

ROOT = pathlib.Path(__file__).resolve().parents[2]
TIMEOUT = 10
PATH = "/api/kelvora-batch"
SOURCES = [f"127.0.0.{host}" for host in range(2, 202)]
UPLOADERS = [f"127.0.2.{host}" for host in range(1, 65)]


def certificate(text, suffix):
    return hashlib.md5((text + suffix).encode()).hexdigest()


def opponent_form(suffix, channel=1):
    return urllib.parse.urlencode([("func", "GetPvPOpponentUserInfo"), ("userId", "bench"),
                                   ("cert", certificate("bench", suffix)), ("data", ""),
                                   ("dataCert", certificate("", suffix)), ("pvpChannelId", str(channel))])


def real_request(port, body, headers=None):
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=TIMEOUT)
    start = time.monotonic()
    reply = None
    try:
        connection.request("POST", PATH, body, {"Content-Type": "application/x-www-form-urlencoded", **(headers or {})})
        response = connection.getresponse()
        reply = response.read() if response.status == 200 else None
    except OSError:
        pass
    finally:
        connection.close()
    return reply, time.monotonic() - start


def timed_requests(port, body, until, after_each=None):
    """Real opponent requests from 127.0.0.1 every quarter of a second until `until`: their times, and how many were not
    answered with success. `after_each`, if given, is called after each."""
    times, failures = [], 0
    while time.monotonic() < until:
        reply, took = real_request(port, body)
        times.append(took)
        failures += reply is None
        if after_each:
            after_each()
        time.sleep(0.25)
    return times, failures


def resident_mb(pid):
    for line in pathlib.Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) / 1024
    return 0.0


class Server:
    def __init__(self, binary, data, host=None, threads=None, files=None):
        """`files`, if given, is the server's open-file limit, which sets its cap of connections."""
        limit = (lambda: resource.setrlimit(resource.RLIMIT_NOFILE, (files, files))) if files else None
        self.process = subprocess.Popen([binary, "--port", "0", "--data-dir", data, *(["--host", host] if host else []),
                                         *(["--threads", str(threads)] if threads else [])],
                                        stdout=subprocess.PIPE, text=True, preexec_fn=limit)
        self.port = int(self.process.stdout.readline().strip().rsplit(":", 1)[1])

    def stop(self):
        self.process.terminate()
        self.process.wait()


def open_slow(port, index, pace):
    connection = socket.socket()
    connection.bind((SOURCES[index % len(SOURCES)], 0))
    connection.setblocking(False)
    try:
        connection.connect(("127.0.0.1", port))
    except BlockingIOError:
        pass
    return [connection, pace, False]


def keep_slow(port, count, until, stats):
    """Keeps `count` slow connections open until `until`, a third of each pace."""
    paces = ["header", "body", "silent"]
    slow = [open_slow(port, i, paces[i % 3]) for i in range(count)]
    line = 0
    while time.monotonic() < until:
        for i, entry in enumerate(slow):
            connection, pace, started = entry
            try:
                if connection.recv(1, socket.MSG_PEEK) is not None:
                    raise ConnectionError  # answered or closed
            except BlockingIOError:
                try:
                    if pace != "silent" and not started:
                        start = f"POST {PATH} HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                        if pace == "body":
                            start += "Content-Length: 10000\r\n\r\n"
                        connection.send(start.encode())
                        entry[2] = True
                    elif pace == "header":
                        connection.send(b"X-Line-%d: slow\r\n" % line)
                    elif pace == "body":
                        connection.send(b"x")
                    continue
                except (BlockingIOError, InterruptedError):
                    continue
                except OSError:
                    pass
            except OSError:
                pass
            connection.close()
            stats["dropped"] += 1
            slow[i] = open_slow(port, i, pace)
        line += 1
        time.sleep(1)
    for connection, _, _ in slow:
        connection.close()


def slow_part(binary, suffix, seconds):
    with tempfile.TemporaryDirectory() as data:
        server = Server(binary, data)
        try:
            until = time.monotonic() + seconds
            stats = {"dropped": 0}
            slow = threading.Thread(target=keep_slow, args=(server.port, 1000, until, stats))
            slow.start()
            idle = [open_slow(server.port, i, "silent")[0] for i in range(3000)]
            time.sleep(0.5)
            times, failures = timed_requests(server.port, opponent_form(suffix), until - 1)
            slow.join()
            for connection in idle:
                connection.close()
        finally:
            server.stop()
    print(f"slow: {len(times)} requests beside 1,000 slow and 3,000 idle connections: median "
          f"{statistics.median(times) * 1000:.1f} ms, worst {max(times) * 1000:.1f} ms, {failures} failed; "
          f"{stats['dropped']} slow ones were dropped")


def flood(port, suffix, until, kind):
    tiny_lines = b"".join(b"X-%06d: y\r\n" % line for line in range(1024 * 1024 // 12))
    ranges = "bytes=" + ",".join("0-" for _ in range(2700))
    body = opponent_form(suffix).encode()
    while time.monotonic() < until:
        try:
            if kind == "head":
                connection = socket.create_connection(("127.0.0.1", port), timeout=5)
                connection.sendall(f"POST {PATH} HTTP/1.1\r\nHost: 127.0.0.1\r\n".encode() + tiny_lines)
                connection.close()
            else:
                connection = socket.create_connection(("127.0.0.1", port), timeout=5)
                connection.sendall(f"POST {PATH} HTTP/1.1\r\nHost: 127.0.0.1\r\nRange: {ranges}\r\n"
                                   f"Content-Type: application/x-www-form-urlencoded\r\n"
                                   f"Content-Length: {len(body)}\r\n\r\n".encode() + body)
                while connection.recv(1 << 16):
                    pass
                connection.close()
        except OSError:
            pass


def memory_part(binary, suffix, seconds):
    with tempfile.TemporaryDirectory() as data:
        server = Server(binary, data)
        try:
            real_request(server.port, opponent_form(suffix))
            before = resident_mb(server.process.pid)
            until = time.monotonic() + seconds
            clients = [threading.Thread(target=flood, args=(server.port, suffix, until, ["head", "range"][i % 2]))
                       for i in range(32)]
            for client in clients:
                client.start()
            most = before
            while time.monotonic() < until:
                most = max(most, resident_mb(server.process.pid))
                time.sleep(0.1)
            for client in clients:
                client.join()
            time.sleep(3)
            after = resident_mb(server.process.pid)
        finally:
            server.stop()
    print(f"memory: {before:.0f} MB before 32 clients flooding 1 MB heads and 2,700-range requests, "
          f"{most:.0f} MB at most, {after:.0f} MB 3 s after they stopped")


def store_profiles(binary, suffix, data, count):
    """Fills the store of that folder with `count` sound profiles in channel 1."""
    profile = sample_profile(binary, suffix, data)
    database = sqlite3.connect(pathlib.Path(data) / "server.db")
    with database:
        database.execute("DELETE FROM profiles")
        rows = []
        for number in range(count):
            profile["platformUserId"] = f"stored-{number}"
            rows.append((profile["platformUserId"], 1, json.dumps(profile)))
        database.executemany("INSERT INTO profiles(user_id, channel, json) VALUES(?, ?, ?)", rows)
    database.close()


def offers_part(binary, suffix):
    with tempfile.TemporaryDirectory() as data:
        store_profiles(binary, suffix, data, 100_000)
        server = Server(binary, data)
        try:
            times, offered = [], 0
            body = opponent_form(suffix)
            for _ in range(200):
                reply, took = real_request(server.port, body)
                times.append(took)
                offered += reply is not None and b'"stored-' in reply
        finally:
            server.stop()
    print(f"offers: {len(times)} opponent requests in a channel of 100,000 stored profiles: median "
          f"{statistics.median(times) * 1000:.2f} ms, worst {max(times) * 1000:.2f} ms; {offered} offered a stored one")


class Stop(Exception):
    pass


def open_from(source, port, own_port=0):
    """A connection from a loopback address of its own, on its way, which ends with a reset when it is closed."""
    connection = socket.socket()
    connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, b"\x01\x00\x00\x00\x00\x00\x00\x00")
    if not own_port:
        connection.setsockopt(socket.IPPROTO_IP, 24, 1)  # IP_BIND_ADDRESS_NO_PORT: a port for each destination
    try:
        connection.bind((source, own_port))
    except OSError:
        connection.close()
        raise
    connection.setblocking(False)
    try:
        connection.connect(("127.0.0.1", port))
    except BlockingIOError:
        pass
    return connection


def head_of(lines):
    """A complete head of at most 64 KB that promises a body of 60,000 bytes."""
    start = f"POST {PATH} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 60000\r\n".encode()
    room = 65536 - len(start) - 2
    if lines == "tiny":
        return start + b"a:b\r\n" * (room // 5) + b"\r\n"
    line = room // 40
    return start + b"".join(b"X-%02d: " % n + b"y" * (line - 8) + b"\r\n" for n in range(40)) + b"\r\n"


def keep_heads(port, count, addresses, lines, until, stats):
    """Keeps `count` connections sending the head, each reopened as soon as the server answers or drops it."""
    keep_heads_from(port, count, [f"127.0.{3 + n // 250}.{1 + n % 250}" for n in range(addresses)], lines, until, stats)


def keep_heads_from(port, count, sources, lines, until, stats):
    """The same from the sources in turn."""
    head = head_of(lines)
    addresses = len(sources)
    selector = selectors.DefaultSelector()

    def reopen(slot):
        try:
            connection = open_from(sources[slot % addresses], port)
        except OSError:
            return  # the slot stays empty
        selector.register(connection, selectors.EVENT_READ | selectors.EVENT_WRITE, [slot, 0])

    for slot in range(count):
        reopen(slot)
    while time.monotonic() < until and not stats["stop"]:
        for key, events in selector.select(0.05):
            connection, state = key.fileobj, key.data
            done = bool(events & selectors.EVENT_READ)
            if not done and state[1] < len(head):
                try:
                    state[1] += connection.send(head[state[1]:state[1] + 65536])
                except (BlockingIOError, InterruptedError):
                    continue
                except OSError:
                    done = True
                if state[1] == len(head) and not done:
                    selector.modify(connection, selectors.EVENT_READ, state)
            if done:
                selector.unregister(connection)
                connection.close()
                stats["reopened"] += 1
                reopen(state[0])
    for key in list(selector.get_map().values()):
        key.fileobj.close()


def heads_part(binary, suffix, seconds, count, addresses, lines, ceiling_mb=3000):
    with tempfile.TemporaryDirectory() as data:
        server = Server(binary, data)
        try:
            until = time.monotonic() + seconds
            stats = {"reopened": 0, "stop": False}
            heads = threading.Thread(target=keep_heads, args=(server.port, count, addresses, lines, until, stats))
            heads.start()
            most, times, failures = 0.0, [], 0
            body = opponent_form(suffix)

            def watch():
                nonlocal most
                while time.monotonic() < until and not stats["stop"]:
                    most = max(most, resident_mb(server.process.pid))
                    stats["stop"] = most > ceiling_mb  # so as not to take the machine's memory
                    time.sleep(0.1)

            watcher = threading.Thread(target=watch)
            watcher.start()
            time.sleep(1)
            while time.monotonic() < until - 0.5 and not stats["stop"]:
                reply, took = real_request(server.port, body)
                times.append(took)
                failures += reply is None
                time.sleep(0.25)
            heads.join()
            watcher.join()
        finally:
            server.stop()
    stopped = f", stopped past {ceiling_mb} MB" if stats["stop"] else ""
    worst = f"median {statistics.median(times) * 1000:.1f} ms, worst {max(times) * 1000:.0f} ms" if times else "none"
    print(f"heads: {count:,} connections from {addresses} addresses sending 64 KB heads of {lines} lines: "
          f"{most:.0f} MB at most{stopped}; {len(times)} requests, {worst}, {failures} failed; "
          f"{stats['reopened']:,} reopened")


def flood_idle(port, rate, held, ports, until, opened, index):
    """Opens idle connections from one address at `rate` a second, keeping the newest `held` of its own. Each takes
    the next of `ports` in turn, which costs far less than the system's search for a free one."""
    kept, tried, began, count = collections.deque(), 0, time.monotonic(), 0
    while (now := time.monotonic()) < until:
        for _ in range(int(rate * (now - began)) - tried):
            tried += 1
            try:
                kept.append(open_from("127.0.0.2", port, ports[tried % len(ports)]))
            except OSError:
                continue
            count += 1
            if len(kept) > held:
                kept.popleft().close()
        opened[index] = count
        time.sleep(0.002)
    for connection in kept:
        connection.close()


def is_success(connection):
    """Whether the server's whole answer on the connection, up to its closing, is one of success."""
    reply = b""
    while chunk := connection.recv(65536):
        reply += chunk
    return reply.startswith(b"HTTP/1.1 200")


def slow_request(port, suffix, seconds, source="127.0.0.3", host="127.0.0.1"):
    """A real opponent request from an address of its own, its head and half its body at once, the rest later."""
    body = opponent_form(suffix).encode()
    head = (f"POST {PATH} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
            f"Content-Length: {len(body)}\r\n\r\n").encode()
    connection = socket.socket(socket.AF_INET6 if ":" in host else socket.AF_INET)
    connection.bind((source, 0))
    connection.settimeout(TIMEOUT)
    try:
        connection.connect((host, port))
        connection.sendall(head + body[:len(body) // 2])
        time.sleep(seconds)
        connection.sendall(body[len(body) // 2:])
        return is_success(connection)
    except OSError:
        return False
    finally:
        connection.close()


def form(func, user, data, suffix):
    return urllib.parse.urlencode([("func", func), ("userId", user), ("cert", certificate(user, suffix)),
                                   ("data", data), ("dataCert", certificate(data, suffix))])


def post_from(source, port, body):
    """The status and body of one request from the source address, or 0 when it got no answer."""
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=TIMEOUT, source_address=(source, 0))
    try:
        connection.request("POST", PATH, body, {"Content-Type": "application/x-www-form-urlencoded"})
        response = connection.getresponse()
        return response.status, response.read()
    except OSError:
        return 0, b""
    finally:
        connection.close()


def start_idle_flood(port, rate, flooders, until):
    """flood_idle in processes of their own, which keep the newest 16,500 between them; and what they have opened."""
    opened = multiprocessing.Array("q", flooders, lock=False)
    ports = range(1024, 65536)
    processes = [multiprocessing.Process(target=flood_idle, args=(port, rate // flooders, 16_500 // flooders,
                                                                  ports[n::flooders], until, opened, n))
                 for n in range(flooders)]
    for process in processes:
        process.start()
    return processes, opened


def eviction_part(binary, suffix, tries, rate=25_000, flooders=12):
    with tempfile.TemporaryDirectory() as data:
        server = Server(binary, data)
        try:
            processes, opened = start_idle_flood(server.port, rate, flooders, time.monotonic() + 2 + tries * 1.6)
            time.sleep(2)
            began, before = time.monotonic(), sum(opened)
            served = sum(slow_request(server.port, suffix, 1.5) for _ in range(tries))
            pace = (sum(opened) - before) / (time.monotonic() - began)
            for process in processes:
                process.join()
        finally:
            server.stop()
    print(f"eviction: beside one address opening {pace:,.0f} idle connections a second, {served} of {tries} "
          f"real requests that took 1.5 s to send were answered")


def sample_profile(binary, suffix, data=None):
    """A sound profile, from a rival that a server makes, in that folder or a scratch one."""
    with tempfile.TemporaryDirectory() as scratch:
        server = Server(binary, data or scratch)
        try:
            reply, _ = real_request(server.port, opponent_form(suffix))
        finally:
            server.stop()
    return json.loads(reply)


def upload_clients(port, clients, first, profile, suffix, until, stop, log):
    """Threads that upload under fresh ids until `until`; each one acknowledged is written to the log at once. The port
    may change, as the server is started again."""
    counts = {}
    lock = threading.Lock()

    def client(number):
        source = UPLOADERS[number % len(UPLOADERS)]
        record = dict(profile)
        sent = 0
        while time.monotonic() < until and not stop.is_set():
            user = f"flood-{number}-{sent}"
            sent += 1
            record["platformUserId"] = user
            status, body = post_from(source, port.value, form("SaveUserInfo", user, json.dumps(record), suffix))
            outcome = "acknowledged" if status == 200 and body == b"{}" else \
                json.loads(body).get("error", "?") if status == 400 else f"status {status}"
            with lock:
                counts[outcome] = counts.get(outcome, 0) + 1
                if outcome == "acknowledged" and log:
                    log.write(user + "\n")
                    log.flush()
            if status == 0:
                time.sleep(0.01)  # the server is starting again

    threads = [threading.Thread(target=client, args=(number,)) for number in range(first, first + clients)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    return counts


def flood_process(port, clients, first, profile, suffix, until, stop, log_path, results):
    os.nice(10)  # clients elsewhere would not take the server's processors
    with open(log_path or os.devnull, "a") as log:
        results.put(upload_clients(port, clients, first, profile, suffix, until, stop, log if log_path else None))


def start_flood(port, clients, profile, suffix, until, stop, log_dir=None):
    """The clients in processes of their own, so that none of them holds up the real requests of this one."""
    processes, results = [], multiprocessing.Queue()
    share = (clients + 15) // 16
    for first in range(0, clients, share):
        log_path = f"{log_dir}/acknowledged-{first}" if log_dir else None
        process = multiprocessing.Process(target=flood_process, args=(port, min(share, clients - first), first,
                                                                       profile, suffix, until, stop, log_path,
                                                                       results))
        process.start()
        processes.append(process)
    return processes, results


def gather(processes, results):
    counts = {}
    for _ in processes:
        for outcome, count in results.get().items():
            counts[outcome] = counts.get(outcome, 0) + count
    for process in processes:
        process.join()
    return counts


def uploads_part(binary, suffix, seconds, clients, profile):
    with tempfile.TemporaryDirectory() as data:
        server = Server(binary, data)
        try:
            port = multiprocessing.Value("i", server.port)
            until = time.monotonic() + seconds
            processes, results = start_flood(port, clients, profile, suffix, until, multiprocessing.Event())
            time.sleep(1)
            times, refused = timed_requests(server.port, opponent_form(suffix), until - 1)
            counts = gather(processes, results)
        finally:
            server.stop()
    outcomes = ", ".join(f"{count} {outcome}" for outcome, count in sorted(counts.items(), key=lambda item: -item[1]))
    print(f"uploads: {len(times)} opponent requests beside {clients} clients uploading from {len(UPLOADERS)} addresses: "
          f"median {statistics.median(times) * 1000:.1f} ms, worst {max(times) * 1000:.0f} ms, {refused} refused, "
          f"{sum(took > 1 for took in times)} over 1 s; uploads in {seconds:.0f} s: {outcomes}")


def kills_part(binary, suffix, profile, kills=20):
    with tempfile.TemporaryDirectory() as data, tempfile.TemporaryDirectory() as logs:
        server = Server(binary, data)
        port = multiprocessing.Value("i", server.port)
        until = time.monotonic() + 3600
        stop = multiprocessing.Event()
        processes, results = start_flood(port, 640, profile, suffix, until, stop, logs)
        try:
            for _ in range(kills):
                time.sleep(random.uniform(0.3, 1.2))
                server.process.send_signal(signal.SIGKILL)
                server.process.wait()
                server = Server(binary, data)
                port.value = server.port
            time.sleep(0.5)
        finally:
            stop.set()
            counts = gather(processes, results)
            server.stop()
        acknowledged = set()
        for log in pathlib.Path(logs).iterdir():
            acknowledged.update(log.read_text().split())
        database = sqlite3.connect(pathlib.Path(data) / "server.db")
        stored = {row[0] for row in database.execute("SELECT user_id FROM profiles")}
        database.close()
    print(f"kills: {kills} SIGKILLs beside 640 uploading clients: {len(acknowledged)} uploads acknowledged, "
          f"{len(acknowledged - stored)} of them lost; {len(stored)} stored; {counts.get('status 0', 0)} unanswered")


async def offer_loop(source, port, body, until, counts):
    """Sends opponent requests from the source, one after another on a new connection each, until `until`."""
    request = (f"POST {PATH} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
               f"Content-Length: {len(body)}\r\n\r\n").encode() + body
    while time.monotonic() < until:
        writer = None
        try:
            reader, writer = await asyncio.wait_for(
                asyncio.open_connection("127.0.0.1", port, local_addr=(source, 0)), TIMEOUT)
            writer.transport.get_extra_info("socket").setsockopt(socket.SOL_SOCKET, socket.SO_LINGER,
                                                                 b"\x01\x00\x00\x00\x00\x00\x00\x00")
            writer.write(request)
            reply = await asyncio.wait_for(reader.read(), TIMEOUT)
            counts["served" if reply.startswith(b"HTTP/1.1 200") else "refused"] += 1
        except (OSError, asyncio.TimeoutError):
            counts["failed"] += 1
            await asyncio.sleep(0.01)
        finally:
            if writer:
                writer.close()


def flood_offers(port, loops, body, until, results):
    """A loop of opponent requests for each source of `loops`, in one process at a lower priority."""
    os.nice(10)  # clients elsewhere would not take the server's processors
    counts = collections.Counter()

    async def run():
        await asyncio.gather(*(offer_loop(source, port, body, until, counts) for source in loops))

    asyncio.run(run())
    results.put(dict(counts))


def busy_part(binary, suffix, seconds, addresses, connections, stored=10_000, processes=10):
    """Beside `addresses` addresses that each keep `connections` opponent requests coming, in a channel of `stored`
    profiles, another address's requests every quarter of a second: how many of them were refused, and their median."""
    with tempfile.TemporaryDirectory() as data:
        store_profiles(binary, suffix, data, stored)
        server = Server(binary, data)
        try:
            body = opponent_form(suffix).encode()
            until = time.monotonic() + seconds
            loops = [f"127.0.4.{1 + n}" for n in range(addresses) for _ in range(connections)]
            results = multiprocessing.Queue()
            flooders = [multiprocessing.Process(target=flood_offers,
                                                args=(server.port, loops[n::processes], body, until, results))
                        for n in range(processes)]
            for flooder in flooders:
                flooder.start()
            time.sleep(1)
            times, refused = timed_requests(server.port, body, until - 1)
            counts = collections.Counter()
            for _ in flooders:
                counts.update(results.get())
            for flooder in flooders:
                flooder.join()
        finally:
            server.stop()
    print(f"busy: beside {addresses} address{'es' if addresses > 1 else ''} of {connections} connections of opponent "
          f"requests in a channel of {stored:,} profiles, {refused} of {len(times)} of another address's were refused; "
          f"median "
          f"{statistics.median(times) * 1000:.1f} ms, worst {max(times) * 1000:.0f} ms; the flood's: "
          f"{counts['served']:,} served, {counts['refused']:,} refused, {counts['failed']:,} failed")


IPV6_FREEBIND = 78
MANY_ADDRESSES_NETWORK = "fd00:0:0:7"


def many_sources(count, network=None):
    """As many loopback addresses: IPv4 ones of 127.1.0.0/16, or those of an IPv6 /64 that a local route leads to."""
    if network:
        return [f"{network}::{n + 1:x}" for n in range(count)]
    return [f"127.1.{n // 250}.{1 + n % 250}" for n in range(count)]


def has_local_route(network):
    """Whether the /64 is routed to this machine, so that nothing sent from it leaves."""
    routes = subprocess.run(["ip", "-6", "route", "show", "table", "local"], capture_output=True, text=True).stdout
    return any(line.startswith(f"local {network}::/64 ") for line in routes.splitlines())


def connect_from(source, host, port):
    family = socket.AF_INET6 if ":" in source else socket.AF_INET
    connection = socket.socket(family)
    connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, b"\x01\x00\x00\x00\x00\x00\x00\x00")
    if family == socket.AF_INET6:
        connection.setsockopt(socket.IPPROTO_IPV6, IPV6_FREEBIND, 1)
    try:
        connection.bind((source, 0))
    except OSError:
        connection.close()
        raise
    connection.setblocking(False)
    connection.connect_ex((host, port))
    return connection


def hold_slow_bodies(host, port, sources, stop, reopened, index):
    """Keeps one request arriving from each source, a head that declares a body of 65,536 bytes and then a byte of it
    every half second, reopened as soon as the server drops it."""
    os.nice(10)
    head = (f"POST {PATH} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
            f"Content-Length: 65536\r\n\r\nx").encode()
    live = {}
    while not stop.is_set():
        turn = time.monotonic()
        for source in sources:
            entry = live.get(source)
            if entry is None:
                try:
                    live[source] = [connect_from(source, host, port), False]
                except OSError:
                    pass
                continue
            connection, started = entry
            try:
                connection.recv(1, socket.MSG_PEEK)
            except (BlockingIOError, InterruptedError):
                try:
                    connection.send(b"x" if started else head)
                    entry[1] = True
                except (BlockingIOError, InterruptedError):
                    pass
                except OSError:
                    entry[1] = None
                if entry[1] is not None:
                    continue
            except OSError:
                pass
            connection.close()  # answered, dropped or refused
            del live[source]
            reopened[index] += 1
        time.sleep(max(0.0, 0.5 - (time.monotonic() - turn)))
    for connection, _ in live.values():
        connection.close()


def real_clients(port, suffix, tries, source="127.0.0.3", host="127.0.0.1"):
    """How many of the real requests sent in two halves, the second 1.5 s or 0.3 s after the first, are answered."""
    return {seconds: sum(slow_request(port, suffix, seconds, source, host) for _ in range(tries)) for seconds in (1.5, 0.3)}


def served_text(served, tries):
    return ", ".join(f"{count} of {tries} at {seconds} s" for seconds, count in served.items())


def slow_bodies_part(binary, suffix, addresses, network=None, tries=10, holders=4):
    if network and not has_local_route(network):
        print(f"bodies: no local route for {network}::/64; as root: ip -6 route add local {network}::/64 dev lo")
        return
    host = "::1" if network else "127.0.0.1"
    sources = many_sources(addresses, network)
    with tempfile.TemporaryDirectory() as data:
        server = Server(binary, data, host if network else None)
        try:
            reopened, stop = multiprocessing.Array("q", holders, lock=False), multiprocessing.Event()
            processes = [multiprocessing.Process(target=hold_slow_bodies,
                                                 args=(host, server.port, sources[n::holders], stop, reopened, n))
                         for n in range(holders)]
            for process in processes:
                process.start()
            time.sleep(4)
            served = real_clients(server.port, suffix, tries, "::1" if network else "127.0.0.3", host)
            memory = resident_mb(server.process.pid)
            stop.set()
            for process in processes:
                process.join()
        finally:
            server.stop()
    where = f"of {network}::/64, the real client on ::1" if network else "of 127.1.0.0/16"
    print(f"bodies: beside {addresses:,} addresses {where} each holding a slow body of 65,536 bytes, real requests in "
          f"two halves answered: {served_text(served, tries)}; {sum(reopened):,} reopened; {memory:.0f} MB")


class SharedStats:
    """What keep_heads_from counts, in memory that the bench reads, and when it stops."""

    def __init__(self, reopened, index, stop):
        self.reopened, self.index, self.stop = reopened, index, stop

    def __getitem__(self, key):
        return self.stop.is_set() if key == "stop" else self.reopened[self.index]

    def __setitem__(self, key, value):
        self.reopened[self.index] = value


def hold_heads(port, count, sources, lines, stop, reopened, index):
    """keep_heads in a process of its own, so that the real client's process has its own processor."""
    os.nice(10)
    keep_heads_from(port, count, sources, lines, time.monotonic() + 3600, SharedStats(reopened, index, stop))


def heads_beside(binary, suffix, count, sources, lines, seconds, tries=0, holders=4):
    """A real client's requests, and if `tries` its requests in two halves, beside `count` connections that hold heads
    from the sources in turn; the median, worst and failed of the first, the answered of the second."""
    with tempfile.TemporaryDirectory() as data:
        server = Server(binary, data)
        try:
            reopened, stop = multiprocessing.Array("q", holders, lock=False), multiprocessing.Event()
            processes = [multiprocessing.Process(target=hold_heads,
                                                 args=(server.port, count // holders, sources[n::holders], lines,
                                                       stop, reopened, n)) for n in range(holders)]
            for process in processes:
                process.start()
            time.sleep(2)
            memory = []
            times, failures = timed_requests(server.port, opponent_form(suffix), time.monotonic() + seconds,
                                             lambda: memory.append(resident_mb(server.process.pid)))
            served = real_clients(server.port, suffix, tries) if tries else {}
            stop.set()
            for process in processes:
                process.join()
        finally:
            server.stop()
    return times, failures, served, max(memory, default=0.0), sum(reopened)


def two_heads_part(binary, suffix, seconds, addresses=8000, tries=10):
    times, failures, served, most, reopened = heads_beside(binary, suffix, 2 * addresses, many_sources(addresses),
                                                           "long", seconds, tries)
    print(f"two heads: beside {addresses:,} addresses each holding two 64 KB heads: {len(times)} requests, median "
          f"{statistics.median(times) * 1000:.1f} ms, worst {max(times) * 1000:.0f} ms, {failures} failed; in two "
          f"halves answered: {served_text(served, tries)}; {most:.0f} MB at most; {reopened:,} reopened")


def long_heads_part(binary, suffix, seconds, count=16_000, addresses=100):
    sources = [f"127.0.{3 + n // 250}.{1 + n % 250}" for n in range(addresses)]
    times, failures, _, most, reopened = heads_beside(binary, suffix, count, sources, "long", seconds)
    print(f"long heads: beside {count:,} connections from {addresses} addresses sending 64 KB heads of long lines: "
          f"{len(times)} requests, median {statistics.median(times) * 1000:.1f} ms, worst "
          f"{max(times) * 1000:.0f} ms, {failures} failed; {most:.0f} MB at most; {reopened:,} reopened")


def connects_part(binary, suffix, seconds, rate=60_000, flooders=28, tries=10):
    with tempfile.TemporaryDirectory() as data:
        server = Server(binary, data)
        try:
            # They are stopped once the real client is done.
            processes, opened = start_idle_flood(server.port, rate, flooders, time.monotonic() + 600)
            time.sleep(2)
            began, before = time.monotonic(), sum(opened)
            times, failures = timed_requests(server.port, opponent_form(suffix), time.monotonic() + seconds)
            served = real_clients(server.port, suffix, tries)
            pace = (sum(opened) - before) / (time.monotonic() - began)
            for process in processes:
                process.terminate()
                process.join()
        finally:
            server.stop()
    print(f"connects: beside one address opening {pace:,.0f} idle connections a second: {len(times)} requests, median "
          f"{statistics.median(times) * 1000:.1f} ms, worst {max(times) * 1000:.0f} ms, "
          f"{sum(took > 1 for took in times)} over 1 s, {failures} failed; in two halves answered: "
          f"{served_text(served, tries)}")


def spin(stop):
    """A busy loop of the normal priority, as other work on the host is."""
    while not stop.is_set():
        for _ in range(100_000):
            pass


class BusyHost:
    """`loops` busy loops, for as long as it is entered."""

    def __init__(self, loops):
        self.stop = multiprocessing.Event()
        self.processes = [multiprocessing.Process(target=spin, args=(self.stop,)) for _ in range(loops)]

    def __enter__(self):
        for process in self.processes:
            process.start()
        return self

    def __exit__(self, *_):
        self.stop.set()
        for process in self.processes:
            process.join()


def files_of(pid):
    return len(os.listdir(f"/proc/{pid}/fd"))


class ConnectionWatch:
    """Counts the connections that the server holds, as its files beyond those it holds without any, every half a
    millisecond: the most, and the longest and total time above the cap."""

    def __init__(self, pid, own, cap):
        self.pid, self.own, self.cap = pid, own, cap
        self.most, self.longest, self.above = 0, 0.0, 0.0
        self.done = False
        self.thread = threading.Thread(target=self.watch)
        self.thread.start()

    def watch(self):
        last, since = time.monotonic(), None
        while not self.done:
            try:
                count = files_of(self.pid) - self.own
            except OSError:
                break
            now = time.monotonic()
            self.most = max(self.most, count)
            if count > self.cap:
                since = since or last
                self.above += now - last
                self.longest = max(self.longest, now - since)
            else:
                since = None
            last = now
            time.sleep(0.0005)

    def stop(self):
        self.done = True
        self.thread.join()


def own_files(server, suffix, threads):
    """The files that the server holds with no connection, once each of its threads has had some, and each thread that
    reads the store has read it."""
    warming = [socket.create_connection(("127.0.0.1", server.port)) for _ in range(4 * threads + 4)]
    asking = [threading.Thread(target=real_request, args=(server.port, opponent_form(suffix))) for _ in range(64)]
    for thread in asking:
        thread.start()
    for thread in asking:
        thread.join()
    for connection in warming:
        connection.close()
    # Until the server has closed them all.
    last = None
    for _ in range(50):
        time.sleep(0.1)
        if (count := files_of(server.process.pid)) == last:
            break
        last = count
    return files_of(server.process.pid)


def far_head(body_bytes=65536):
    return (f"POST {PATH} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
            f"Content-Length: {body_bytes}\r\n\r\n").encode()


def nearly_whole(port, suffix, source):
    """A real opponent request from the source, all but its last two bytes sent; and those two."""
    body = opponent_form(suffix).encode()
    request = far_head(len(body)) + body
    connection = socket.socket()
    connection.bind((source, 0))
    connection.settimeout(TIMEOUT)
    connection.connect(("127.0.0.1", port))
    connection.sendall(request[:-2])
    return connection, request[-2:]


def is_answered(connection, rest):
    """Whether the rest of a nearly whole request, once sent, has the server's answer with success."""
    try:
        connection.settimeout(3)
        connection.sendall(rest)
        return is_success(connection)
    except OSError:
        return False
    finally:
        connection.close()


def far_from(source, port, head):
    connection = socket.socket()
    connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, b"\x01\x00\x00\x00\x00\x00\x00\x00")
    connection.bind((source, 0))
    connection.settimeout(1)
    try:
        connection.connect(("127.0.0.1", port))
        connection.sendall(head)
    except OSError:
        pass
    return connection


def lag_part(binary, suffix, loops=12, threads=3, files=141, cap=64, bursts=15, far=85, near=5):
    """At a small cap, bursts of connections from many addresses whose heads promise 64 KB, beside a few requests that
    lack their last two bytes, on a host whose processors are busy with other work."""
    head = far_head()
    lost, longest, above, most = 0, 0.0, 0.0, 0
    with tempfile.TemporaryDirectory() as data, BusyHost(loops):
        server = Server(binary, data, threads=threads, files=files)
        try:
            own = own_files(server, suffix, threads)
            for burst in range(bursts):
                watch = ConnectionWatch(server.process.pid, own, cap)
                waiting = [nearly_whole(server.port, suffix, f"127.5.0.{1 + n}") for n in range(near)]
                time.sleep(0.05)
                flood = [far_from(f"127.4.{n // 250}.{1 + n % 250}", server.port, head) for n in range(far)]
                time.sleep(0.3)
                lost += sum(not is_answered(connection, rest) for connection, rest in waiting)
                time.sleep(3)  # past the deadline of the flood's requests, which the server may let go before
                for connection in flood:
                    connection.close()
                time.sleep(0.3)
                watch.stop()
                longest, above, most = max(longest, watch.longest), above + watch.above, max(most, watch.most)
        finally:
            server.stop()
    print(f"lag: a cap of {cap} on {threads} threads beside {loops} busy loops, {bursts} bursts of {far} connections "
          f"whose heads promise 64 KB, from as many addresses: {lost} of {bursts * near} nearly whole requests lost; "
          f"above the cap {above * 1000:.0f} ms in all, at most {longest * 1000:.0f} ms at a time; at most {most} "
          f"connections")


def hold_far(port, sources, head, until, opened, index):
    """Opens a connection from each of the sources at once, sends each the head, and holds them until `until`."""
    connections, unsent = [], {}
    for source in sources:
        try:
            connection = open_from(source, port)
        except OSError:
            continue
        connections.append(connection)
        unsent[connection] = head
    opened[index] = len(connections)
    while unsent and time.monotonic() < until:
        for connection in list(unsent):
            try:
                sent = connection.send(unsent[connection])
                unsent[connection] = unsent[connection][sent:]
            except (BlockingIOError, InterruptedError):
                continue
            except OSError:
                unsent[connection] = b""
            if not unsent[connection]:
                del unsent[connection]
        time.sleep(0.005)
    time.sleep(max(0.0, until - time.monotonic()))
    for connection in connections:
        connection.close()


def burst_part(binary, suffix, loops=12, threads=3, count=19_900, openers=8, cap=16_000):
    """At the default cap, a burst of far more connections than it, each with a head that promises 64 KB, from
    processes of their own, on a host whose processors are busy with other work: the most that the server held."""
    sources = [f"127.6.{n // 250}.{1 + n % 250}" for n in range(count)]
    with tempfile.TemporaryDirectory() as data, BusyHost(loops):
        server = Server(binary, data, threads=threads)
        try:
            own = own_files(server, suffix, threads)
            watch = ConnectionWatch(server.process.pid, own, cap)
            opened = multiprocessing.Array("q", openers, lock=False)
            began = time.monotonic()
            processes = [multiprocessing.Process(target=hold_far, args=(server.port, sources[n::openers], far_head(),
                                                                         began + 4, opened, n))
                         for n in range(openers)]
            for process in processes:
                process.start()
            for process in processes:
                process.join()
            watch.stop()
        finally:
            server.stop()
    print(f"burst: the default cap on {threads} threads beside {loops} busy loops, {sum(opened):,} connections at once "
          f"whose heads promise 64 KB: at most {watch.most:,} held, above the cap {watch.above * 1000:.0f} ms in all, "
          f"at most {watch.longest * 1000:.0f} ms at a time")


def on_course_request(suffix):
    """An opponent request of 400 bytes, padded with a field of its own."""
    body = opponent_form(suffix).encode()
    head = far_head(len(body))[:-2]
    padding = b"X-Pad: " + b"p" * (400 - len(head) - len(body) - 11) + b"\r\n\r\n"
    return head + padding + body


def hold_on_course(port, sources, request, until, opened, index):
    """Keeps a connection from each of the sources sending all of the request but its last byte, each closed and opened
    again 2 s after it was opened, or as soon as the server ends it."""
    os.nice(10)
    slots = [[source, None, 0.0, b""] for source in sources]
    count = 0
    while time.monotonic() < until:
        now = time.monotonic()
        for slot in slots:
            source, connection, since, unsent = slot
            if connection is not None:
                try:
                    if connection.recv(1, socket.MSG_PEEK) is not None:
                        raise ConnectionError  # answered or ended
                except (BlockingIOError, InterruptedError):
                    if unsent:
                        try:
                            slot[3] = unsent[connection.send(unsent):]
                        except (BlockingIOError, InterruptedError):
                            pass
                        except OSError:
                            slot[3] = None
                    if slot[3] is not None and now - since < 2:
                        continue
                except OSError:
                    pass
                connection.close()
            try:
                slot[1:] = [open_from(source, port), now, request[:-1]]
                count += 1
            except OSError:
                slot[1] = None
        time.sleep(0.01)
    for slot in slots:
        if slot[1] is not None:
            slot[1].close()
    opened[index] = count


def real_every_tenth(port, body, tries):
    """Opponent requests one after another, each 0.1 s after the last began: how many were answered with success, and
    how many were told that the server is busy."""
    answered, busy = 0, 0
    for _ in range(tries):
        began = time.monotonic()
        status, reply = post_from("127.0.0.1", port, body)
        answered += status == 200
        busy += b"server busy" in reply
        time.sleep(max(0.0, 0.1 - (time.monotonic() - began)))
    return answered, busy


def on_course_part(binary, suffix, addresses, each, files=141, threads=3, processes=8, tries=100):
    """A flood that keeps every connection on course to finish in time, from `addresses` addresses with `each` each,
    beside a real client."""
    sources = [f"127.7.{n // 250}.{1 + n % 250}" for n in range(addresses)] * each
    with tempfile.TemporaryDirectory() as data:
        server = Server(binary, data, threads=threads, files=files)
        try:
            until = time.monotonic() + 4 + tries * 0.15
            opened = multiprocessing.Array("q", processes, lock=False)
            flooders = [multiprocessing.Process(target=hold_on_course, args=(server.port, sources[n::processes],
                                                                             on_course_request(suffix), until, opened,
                                                                             n))
                        for n in range(processes)]
            for process in flooders:
                process.start()
            time.sleep(3)  # until the flood holds the cap
            answered, busy = real_every_tenth(server.port, opponent_form(suffix), tries)
            for process in flooders:
                process.join()
        finally:
            server.stop()
    cap = "the default cap" if files is None else f"an open-file limit of {files}"
    print(f"oncourse: {cap} on {threads} threads held by {len(sources):,} requests on course from {addresses} "
          f"address(es), {sum(opened):,} connections opened: the real client answered {answered} of {tries}, "
          f"{busy} told that the server is busy")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--server", default=str(ROOT / "build/bin/velmora-server"))
    parser.add_argument("--seconds", type=float, default=12)
    parser.add_argument("--files", type=int, default=141,
                        help="the server's open-file limit in the part lag, which leaves it 64 connections on 3 threads")
    parser.add_argument("--parts", default="slow,memory,offers,heads,eviction,uploads,busy,kills,bodies,twoheads,longheads,connects,lag,burst,oncourse")
    options = parser.parse_args()
    suffix = tomllib.loads((ROOT / "config/settings.toml").read_text())["server"]["certificate_suffix"]
    _, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))  # 4,000 sockets here, and as many for the server
    for part in options.parts.split(","):
        if part == "slow":
            slow_part(options.server, suffix, options.seconds)
        elif part == "memory":
            memory_part(options.server, suffix, options.seconds)
        elif part == "offers":
            offers_part(options.server, suffix)
        elif part == "heads":
            heads_part(options.server, suffix, options.seconds, 1000, 100, "tiny")
            heads_part(options.server, suffix, options.seconds, 16_000, 100, "tiny")
            heads_part(options.server, suffix, options.seconds, 16_000, 100, "long")
        elif part == "eviction":
            eviction_part(options.server, suffix, 10)
        elif part == "uploads":
            profile = sample_profile(options.server, suffix)
            for clients in (32, 320, 640):
                uploads_part(options.server, suffix, options.seconds, clients, profile)
        elif part == "busy":
            busy_part(options.server, suffix, options.seconds, 1, 500)
            busy_part(options.server, suffix, options.seconds, 50, 40)
        elif part == "kills":
            kills_part(options.server, suffix, sample_profile(options.server, suffix))
        elif part == "bodies":
            for addresses in (2500, 8000):
                slow_bodies_part(options.server, suffix, addresses)
            slow_bodies_part(options.server, suffix, 8000, MANY_ADDRESSES_NETWORK)
        elif part == "twoheads":
            two_heads_part(options.server, suffix, options.seconds)
        elif part == "longheads":
            long_heads_part(options.server, suffix, options.seconds)
        elif part == "connects":
            connects_part(options.server, suffix, options.seconds)
        elif part == "lag":
            lag_part(options.server, suffix, files=options.files)
        elif part == "burst":
            burst_part(options.server, suffix)
        elif part == "oncourse":
            for addresses in (1, 32, 64):
                on_course_part(options.server, suffix, addresses, 64 // addresses, files=options.files)
            on_course_part(options.server, suffix, 32, 500, files=None)


if __name__ == "__main__":
    main()
