#!/usr/bin/env python3
"""The network attacks on the loopback that are too long for the test command.

    tools/net_attack.py SIM [SANITIZED_SIM]

SIM is a built kordanth-sim; the descriptor attack runs against
SANITIZED_SIM when given (a build with -DKORDANTH_SANITIZE=ON), else SIM.
Each attack starts its own host or fake host on 127.0.0.1, prints its
figures and PASS or FAIL; the exit status is the number of failures.
Every connection is TLS, as the game's are; an attacker checks no
certificate. The hosts keep their key in a data folder of this run's, which
the fake host borrows so that the client it meets finds its pin.
"""

import base64
import hashlib
import os
import resource
import re
import select
import shutil
import socket
import ssl
import struct
import subprocess
import sys
import tempfile
import time

SECRET = "7KQ2-MX4D-0PRT-V9HC"
MB = 1024 * 1024
DATA = tempfile.mkdtemp(prefix="net_attack")
IDENTITY = os.path.join(DATA, "kordanth-sim", "host_identity.pem")
UPGRADE = (b"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
           b"Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
           b"Sec-WebSocket-Version: 13\r\n\r\n")
failures = 0


def attacker_tls():
    """TLS 1.3 that trusts any host, as an attacker's does."""
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_CLIENT)
    context.check_hostname = False
    context.verify_mode = ssl.CERT_NONE
    context.minimum_version = ssl.TLSVersion.TLSv1_3
    return context


def report(name, ok, figures):
    global failures
    failures += 0 if ok else 1
    print(f"{'PASS' if ok else 'FAIL'} {name}: {figures}", flush=True)


def rss_mb(pid):
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024
    except OSError:
        pass
    return 0.0


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def descriptors(pid):
    return len(os.listdir(f"/proc/{pid}/fd"))


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Host:
    """A kordanth-sim host with one remote seat against one Hard seat."""

    def __init__(self, sim, descriptor_limit=None):
        self.port = free_port()
        self.err = tempfile.TemporaryFile()
        self.out = tempfile.TemporaryFile()

        def limit():
            if descriptor_limit:
                resource.setrlimit(resource.RLIMIT_NOFILE, (descriptor_limit, descriptor_limit))

        self.process = subprocess.Popen(
            [sim, "--host", str(self.port), "--code", SECRET, "--seed", "3",
             "--seats", "remote,hard,none,none,none,none,none", "--wait", "120"],
            stdout=self.out, stderr=self.err, preexec_fn=limit,
            env=dict(os.environ, XDG_DATA_HOME=DATA))
        deadline = time.time() + 20
        while b"listening on port" not in self.stderr() and time.time() < deadline:
            time.sleep(0.05)
        # The whole code: the secret and the host's fingerprint.
        told = re.search(rb"join code ([0-9A-Z-]{39})", self.stderr())
        self.code = told.group(1).decode() if told else SECRET

    def stderr(self):
        self.err.seek(0)
        return self.err.read()

    def stdout(self):
        self.out.seek(0)
        return self.out.read()

    def alive(self):
        return self.process.poll() is None

    def stop(self):
        if self.alive():
            self.process.kill()
        self.process.wait()


def ws_connect(port, timeout=5):
    """A TLS connection that has made the WebSocket handshake, or None."""
    peer = socket.socket()
    peer.settimeout(timeout)
    try:
        peer.connect(("127.0.0.1", port))
        peer = attacker_tls().wrap_socket(peer)
        peer.sendall(UPGRADE)
        answer = b""
        while b"\r\n\r\n" not in answer:
            chunk = peer.recv(4096)
            if not chunk:
                raise OSError("closed in the handshake")
            answer += chunk
        if b" 101 " not in answer.split(b"\r\n", 1)[0]:
            raise OSError("no upgrade")
        return peer
    except OSError:
        peer.close()
        return None


def masked_frame(opcode, payload):
    mask = os.urandom(4)
    body = bytes(b ^ mask[i % 4] for i, b in enumerate(payload))
    return bytes([0x80 | opcode, 0x80 | len(payload)]) + mask + body


def ping_flood(sim, seconds=15):
    host = Host(sim)
    ping = masked_frame(0x9, b"p" * 125) * 512
    peak, connections, sent = rss_mb(host.process.pid), 0, 0
    start = time.time()
    peer = None
    while time.time() - start < seconds and host.alive():
        if peer is None:
            peer = ws_connect(host.port)
            connections += 1
            if peer is None:
                time.sleep(0.1)
                continue
        try:
            sent += peer.send(ping)
        except OSError:
            peer.close()
            peer = None
        # Paced, so that the host reads every ping and owes a pong for each.
        time.sleep(0.002)
        peak = max(peak, rss_mb(host.process.pid))
    if peer:
        peer.close()
    alive = host.alive()
    host.stop()
    report("ping flood without reads", alive and peak < 100,
           f"{seconds} s, {sent / MB:.0f} MB of pings over {connections} connection(s), "
           f"host RSS peak {peak:.1f} MB, host {'alive' if alive else 'DEAD'}")


def idle_connections(sim, count=40):
    host = Host(sim)
    before = descriptors(host.process.pid)
    opened = []
    start = time.time()
    for _ in range(count):
        peer = ws_connect(host.port)
        if peer:
            peer.setblocking(False)
            opened.append(peer)
    peak = descriptors(host.process.pid)
    closed_at = {}
    while len(closed_at) < len(opened) and time.time() - start < 20:
        ready, _, _ = select.select([p for p in opened if p not in closed_at], [], [], 0.1)
        for peer in ready:
            try:
                while peer.recv(65536):
                    pass
                closed_at[peer] = time.time() - start
            except (BlockingIOError, ssl.SSLWantReadError):
                pass
            except OSError:
                closed_at[peer] = time.time() - start
    last = max(closed_at.values(), default=0.0)
    after = descriptors(host.process.pid)
    for peer in opened:
        peer.close()
    alive = host.alive()
    host.stop()
    report("idle connections", alive and len(closed_at) == len(opened) and last <= 10,
           f"{len(opened)} of {count} upgraded, all closed by the host: "
           f"{len(closed_at) == len(opened)}, the last after {last:.1f} s; host descriptors "
           f"{before} before, {peak} at most, {after} after")


def close_at_once(sim, rounds=5, count=60):
    host = Host(sim, descriptor_limit=64)
    cpu_start, start = cpu_seconds(host.process.pid), time.time()
    upgraded = 0
    for _ in range(rounds):
        peers = []
        for _ in range(count):
            peer = socket.socket()
            peer.settimeout(2)
            try:
                peer.connect(("127.0.0.1", host.port))
                peer.setblocking(False)
                peers.append(attacker_tls().wrap_socket(peer, do_handshake_on_connect=False))
            except OSError:
                peer.close()
        # Every handshake a step at a time, for a second: those the host
        # takes on ask for the upgrade.
        shaking, deadline = list(peers), time.time() + 1
        while shaking and time.time() < deadline:
            for peer in list(shaking):
                try:
                    peer.do_handshake()
                    peer.send(UPGRADE)
                    shaking.remove(peer)
                except (ssl.SSLWantReadError, ssl.SSLWantWriteError):
                    pass
                except OSError:
                    shaking.remove(peer)
            time.sleep(0.01)
        time.sleep(1)
        for peer in peers:
            try:
                upgraded += b" 101 " in peer.recv(4096)
            except OSError:
                pass
        # Reset, all at once.
        for peer in peers:
            peer.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            peer.close()
        time.sleep(0.5)
    busy = (cpu_seconds(host.process.pid) - cpu_start) / (time.time() - start)
    # The hosted game goes on: an honest player joins and plays it to the end.
    player = subprocess.run([sim, "--join", f"127.0.0.1:{host.port}", "--code", host.code,
                             "--wait", "30"], capture_output=True, timeout=120)
    try:
        host.process.wait(timeout=60)
    except subprocess.TimeoutExpired:
        pass
    log = host.stderr()
    sanitizer = b"Sanitizer" in log or b"runtime error" in log
    same = player.returncode == 0 and player.stdout == host.stdout() != b""
    host.stop()
    report("64 descriptors, connections closed at once",
           not sanitizer and same and host.process.returncode == 0,
           f"{rounds} rounds of {count}, {upgraded} upgraded; host busy {busy * 100:.0f}% of a "
           f"core; sanitizer report: {'YES' if sanitizer else 'none'}; game played to the end "
           f"by an honest player afterwards: {same} (host status {host.process.returncode})")


def fake_host_big_frame(sim, seconds=10):
    # A host made once, for its key, certificate and whole code.
    real = Host(sim)
    code = real.code
    real.stop()
    tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    tls.minimum_version = ssl.TLSVersion.TLSv1_3
    tls.load_cert_chain(IDENTITY)
    listener = socket.socket()
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(1)
    port = listener.getsockname()[1]
    client = subprocess.Popen([sim, "--join", f"127.0.0.1:{port}", "--code", code,
                               "--wait", "30"], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    listener.settimeout(10)
    peak, streamed = 0.0, 0
    try:
        peer, _ = listener.accept()
        peer = tls.wrap_socket(peer, server_side=True)
        request = b""
        while b"\r\n\r\n" not in request:
            request += peer.recv(4096)
        key = [line.split(b":", 1)[1].strip() for line in request.split(b"\r\n")
               if line.lower().startswith(b"sec-websocket-key:")][0]
        accept = base64.b64encode(hashlib.sha1(
            key + b"258EAFA5-E914-47DA-95CA-C5AB0DC85B11").digest())
        peer.sendall(b"HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n"
                     b"Connection: Upgrade\r\nSec-WebSocket-Accept: " + accept + b"\r\n\r\n")
        # A binary frame of 1.5 GB, then its bytes as fast as the client takes them.
        peer.sendall(bytes([0x82, 127]) + struct.pack(">Q", 1536 * MB))
        peer.setblocking(False)
        chunk = b"\0" * MB
        start = time.time()
        while time.time() - start < seconds and client.poll() is None:
            try:
                streamed += peer.send(chunk)
            except (BlockingIOError, ssl.SSLWantWriteError, ssl.SSLWantReadError):
                select.select([], [peer], [], 0.05)
            except OSError:
                break
            peak = max(peak, rss_mb(client.pid))
        peer.close()
    except (OSError, IndexError):
        pass
    listener.close()
    try:
        out, err = client.communicate(timeout=40)
    except subprocess.TimeoutExpired:
        client.kill()
        out, err = client.communicate()
    lines = err.decode(errors="replace").splitlines()
    report("client meets a 1.5 GB frame", client.returncode is not None
           and client.returncode > 0 and len(lines) == 1 and peak < 100,
           f"{streamed / MB:.0f} MB streamed, client RSS peak {peak:.1f} MB, status "
           f"{client.returncode}, standard error {lines}")


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    sim = sys.argv[1]
    ping_flood(sim)
    idle_connections(sim)
    close_at_once(sys.argv[-1])
    fake_host_big_frame(sim)
    shutil.rmtree(DATA, ignore_errors=True)
    sys.exit(failures)


if __name__ == "__main__":
    main()
