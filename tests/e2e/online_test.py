"""Downloads scenarios from small servers on this machine, by clicks. usage: online_test.py PROGRAM [TEST...]

The servers listen on 127.0.0.1 only, answer a bounded number of requests, and stop by themselves."""
import base64
import http.server
import json
import socket
import sys
import threading
import time
import unittest

import replay
import urllib.parse
import zlib

PROGRAM = sys.argv.pop(1)
MOST_REQUESTS = 100
MOST_SECONDS = 300
SID = 1001

TO_MANAGER = "click newgame; click download; click story0; wait storymanager/row0"
DOWNLOAD = "click storymanager/row0; click storymanager/ok; pass 2; shot {0}/progress.png; wait story0"
PLAY = "click story0; click ok; click ok; click ok; proceed; state"


def decode(coded):
    return json.loads(zlib.decompress(base64.b64decode(coded)))


def encode(record):
    return base64.b64encode(zlib.compress(json.dumps(record, ensure_ascii=False).encode())).decode()


def envelope(payload="", rc=0):
    return json.dumps({"rc": rc, "info": "", "payload": payload})


class StoryService:
    """Answers the commands of the story service, whichever way they come."""

    def __init__(self, scenario):
        self.scenario = scenario
        self.likes = 0

    def answer(self, command):
        cmd = command.get("cmd")
        if cmd == "ping":
            return envelope()
        if cmd == "getstorylist":
            entry = {"sid": SID, "title": "Players' Luoyang", "ver": 2, "sy": 190, "sm": 1, "author": "Tester",
                     "descpt": "A scenario from the workshop", "dls": 7, "size": len(self.scenario),
                     "like_counts": self.likes, "reqminexver": 0, "pub": 1}
            return envelope(json.dumps({"cur_page": 1, "pages": 1, "list": [entry]}))
        if cmd == "getbysid" and str(command.get("sid")) == str(SID):
            return envelope(self.scenario)
        return envelope(rc=1)


class Servers:
    """The game's web server over HTTP, and the story service over HTTP or a socket."""

    def __init__(self, service, story_server):
        self.service = service
        self.requests = []
        owner = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def log_message(self, *args):
                pass

            def reply(self, text, chunked=False):
                body = text.encode()
                self.send_response(200)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                step = max(1, len(body) // 8) if chunked else len(body)
                for start in range(0, len(body), step):
                    self.wfile.write(body[start:start + step])
                    self.wfile.flush()
                    if chunked:
                        time.sleep(0.1)

            def do_GET(self):
                url = urllib.parse.urlparse(self.path)
                query = {key: values[0] for key, values in urllib.parse.parse_qs(url.query).items()}
                owner.requests.append((url.path, query))
                if url.path == "/meridox2/client.php" and query.get("cmd") == "storylike":
                    owner.service.likes += 1
                    return self.reply(envelope())
                if url.path == "/meridox2/client.php":
                    return self.reply(owner.service.answer(query), chunked=query.get("cmd") == "getbysid")
                self.send_error(404)

            def do_POST(self):
                url = urllib.parse.urlparse(self.path)
                self.rfile.read(int(self.headers.get("Content-Length", 0)))
                owner.requests.append((url.path, {}))
                if url.path == "/meridox2/cfg.php":
                    return self.reply(json.dumps({"news": "Word from the court",
                                                  "gameservice": {"storyservers": [owner.story_server]}}))
                self.send_error(404)

        self.http = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.root = "http://127.0.0.1:%d" % self.http.server_address[1]
        self.socket = socket.socket()
        self.socket.bind(("127.0.0.1", 0))
        self.socket.listen(4)
        self.socket.settimeout(0.2)
        self.story_server = (self.root + "/meridox2/client.php" if story_server == "http"
                             else "sock:127.0.0.1:%d" % self.socket.getsockname()[1])
        self.deadline = time.monotonic() + MOST_SECONDS
        self.threads = [threading.Thread(target=self.serve_http, daemon=True),
                        threading.Thread(target=self.serve_socket, daemon=True)]
        for thread in self.threads:
            thread.start()

    def serve_http(self):
        self.http.timeout = 0.2
        while len(self.requests) < MOST_REQUESTS and time.monotonic() < self.deadline:
            self.http.handle_request()

    def serve_socket(self):
        served = 0
        while served < MOST_REQUESTS and time.monotonic() < self.deadline:
            try:
                connection, _ = self.socket.accept()
            except (socket.timeout, OSError):
                continue
            with connection:
                served += self.serve_connection(connection)

    def serve_connection(self, connection):
        connection.settimeout(15)
        served, pending = 0, b""
        while served < MOST_REQUESTS:
            try:
                data = connection.recv(65536)
            except (socket.timeout, OSError):
                return served
            if not data:
                return served
            pending += data
            try:
                command = json.loads(pending)
            except ValueError:
                continue
            pending = b""
            payload = self.service.answer(command).encode()
            frame = b"\x00" + len(payload).to_bytes(4, "little") + payload
            for start in range(0, len(frame), 1 << 16):
                connection.sendall(frame[start:start + (1 << 16)])
            served += 1
        return served

    def stop(self):
        self.deadline = 0
        for thread in self.threads:
            thread.join()
        self.http.server_close()
        self.socket.close()


class Online(replay.DriveTest):
    program = PROGRAM

    def setUp(self):
        super().setUp()
        self.play()  # the first start installs the built-in scenarios, of which one is taken as the download
        with open(self.data_dir + "/story_2.dat", encoding="utf-8") as built_in:
            story = decode(built_in.read())
        story["sid"] = SID
        story["info"].update(title="Players' Luoyang", custory=True, version=2, author="Tester")
        self.scenario = encode(story)

    def serve(self, story_server):
        servers = Servers(StoryService(self.scenario), story_server)
        self.addCleanup(servers.stop)
        with open(self.data_dir + "/settings.json", encoding="utf-8") as stored:
            settings = json.load(stored)
        settings["product_server_root"] = servers.root
        with open(self.data_dir + "/settings.json", "w", encoding="utf-8") as stored:
            json.dump(settings, stored)
        return servers


    def test_a_scenario_comes_over_http_is_listed_and_played(self):
        servers = self.serve("http")
        lines = self.play("wait newgame; expect Word from the court", TO_MANAGER, DOWNLOAD.format(self.data_dir), PLAY)
        self.assertTrue(lines[-1].startswith("scene=bigmap"), lines)
        downloads = [query for path, query in servers.requests if query.get("cmd") == "getbysid"]
        self.assertEqual(downloads[0]["sid"], str(SID))
        with open(self.data_dir + "/story_%d.dat" % SID, encoding="utf-8") as stored:
            self.assertEqual(stored.read(), self.scenario)

    def test_a_scenario_comes_over_the_socket_is_listed_and_played(self):
        self.serve("sock")
        lines = self.play(TO_MANAGER, DOWNLOAD.format(self.data_dir), PLAY)
        self.assertTrue(lines[-1].startswith("scene=bigmap"), lines)

    def test_a_like_stays_given_after_a_restart(self):
        servers = self.serve("http")
        like = "click storymanager/row0; click storymanager/like; wait storymanager/sysmsg; dump"
        before = self.play(TO_MANAGER, like)
        after = self.play(TO_MANAGER, "click storymanager/row0; dump")
        self.assertEqual(sum(path == "/meridox2/client.php" and query.get("cmd") == "storylike"
                             for path, query in servers.requests), 1)
        for lines in (before, after):
            self.assertTrue(any(line.split()[:1] == ["like"] and "disabled" in line for line in lines), lines)


unittest.main()
