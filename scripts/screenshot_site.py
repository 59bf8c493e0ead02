#!/usr/bin/env python3
"""A loopback stand-in for the three web sites, for scripts/screenshots.

It serves only what it makes itself, no content of the real sites:
  https  /ZdSearch.asp?...           a small sample dictionary page
  https  /Files/WordSwf/<X>.swf      a generated Flash movie (a red square
                                     drifting over a pale stage)
  http   /mandarin.php?q=<X>         a stroke-order page naming the picture
                                     between X+"字的笔顺动画" and X+"的笔顺"
  http   /strokes/<X>.gif            an animated GIF that draws X's strokes one
                                     by one, from hanzi-writer-data's medians

  screenshot_site.py CERT KEY STROKE_DATA_DIR PORT_FILE
writes "HTTPS_PORT HTTP_PORT" to PORT_FILE once both listen.
"""
import http.server
import json
import os
import ssl
import struct
import sys
import threading
import urllib.parse

DICTIONARY_PAGE = """<html><head><meta charset="utf-8"><style>
body{{font:16px sans-serif;margin:130px 0 0 210px;width:580px}}
h1{{font-size:64px;margin:0}}</style></head><body>
<h1>{0}</h1><p>chūn · 部首 日 · 笔画 9</p>
<p>（示例页面，由截图脚本在本地提供）</p></body></html>"""

STROKE_PAGE = """<html><head><meta charset="utf-8"></head><body>
<h1>{0}字的笔顺动画</h1>
<img src="http://127.0.0.1:{1}/strokes/{2}.gif" alt="{0}的笔顺">
</body></html>"""


# --- SWF: the same tiny movie as the tests' swf_writer.cc ----------

class Bits:
    def __init__(self):
        self.bits = []

    def unsigned(self, value, count):
        self.bits += [(value >> bit) & 1 for bit in range(count - 1, -1, -1)]

    def signed(self, value, count):
        self.unsigned(value & ((1 << count) - 1), count)

    def finish(self):
        self.bits += [0] * (-len(self.bits) % 8)
        return bytes(int("".join(map(str, self.bits[i:i + 8])), 2)
                     for i in range(0, len(self.bits), 8))


def signed_bits(*values):
    return max(max((v if v >= 0 else ~v).bit_length() + 1 for v in values), 1)


def swf_rect(x_min, x_max, y_min, y_max):
    count = signed_bits(x_min, x_max, y_min, y_max)
    bits = Bits()
    bits.unsigned(count, 5)
    for value in (x_min, x_max, y_min, y_max):
        bits.signed(value, count)
    return bits.finish()


def swf_tag(code, body):
    if len(body) < 0x3F:
        return struct.pack("<H", code << 6 | len(body)) + body
    return struct.pack("<HI", code << 6 | 0x3F, len(body)) + body


def swf_shape(width, height, fill):
    body = struct.pack("<H", 1) + swf_rect(0, width, 0, height)
    body += bytes([1, 0x00, *fill, 0, 0x10])
    bits = Bits()
    bits.unsigned(0, 1)
    bits.unsigned(0b00101, 5)
    bits.unsigned(1, 5)
    bits.signed(0, 1)
    bits.signed(0, 1)
    bits.unsigned(1, 1)
    for dx, dy in ((width, 0), (0, height), (-width, 0), (0, -height)):
        vertical = dx == 0
        delta = dy if vertical else dx
        count = max(signed_bits(delta), 2)
        bits.unsigned(0b11, 2)
        bits.unsigned(count - 2, 4)
        bits.unsigned(0, 1)
        bits.unsigned(1 if vertical else 0, 1)
        bits.signed(delta, count)
    bits.unsigned(0, 6)
    return body + bits.finish()


def swf_place(move, x, y):
    body = bytes([0x04 | (0x01 if move else 0x02)]) + struct.pack("<H", 1)
    if not move:
        body += struct.pack("<H", 1)
    bits = Bits()
    bits.unsigned(0, 2)
    count = signed_bits(x, y)
    bits.unsigned(count, 5)
    bits.signed(x, count)
    bits.signed(y, count)
    return body + bits.finish()


def make_swf(width=400, height=400, frames=48, fps=12,
             background=(250, 244, 225), fill=(200, 40, 42)):
    twips = 20
    stage_w, stage_h = width * twips, height * twips
    tags = swf_tag(9, bytes(background))
    tags += swf_tag(2, swf_shape(stage_w // 2, stage_h // 2, fill))
    for frame in range(frames):
        x = stage_w // 8 + frame * 2 * twips
        tags += swf_tag(26, swf_place(frame > 0, x, stage_h // 4))
        tags += swf_tag(1, b"")
    tags += swf_tag(0, b"")
    header = swf_rect(0, stage_w, 0, stage_h) + struct.pack("<HH", fps << 8, frames)
    return b"FWS" + bytes([10]) + struct.pack("<I", 8 + len(header) + len(tags)) + header + tags


# --- GIF: the character's strokes drawn one by one -----------------------

def stroke_frames(medians, size, radius):
    """One frame (a list of palette indexes) per stroke: the strokes so far in
    black, the newest in red, on white."""
    scale = size / 1024
    canvas = [0] * (size * size)
    frames = []
    for number, median in enumerate(medians):
        points = [(x * scale, (900 - y) * scale) for x, y in median]
        newest = set()
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            steps = max(int(max(abs(x1 - x0), abs(y1 - y0))), 1)
            for step in range(steps + 1):
                cx = x0 + (x1 - x0) * step / steps
                cy = y0 + (y1 - y0) * step / steps
                for py in range(int(cy - radius), int(cy + radius) + 1):
                    for px in range(int(cx - radius), int(cx + radius) + 1):
                        if 0 <= px < size and 0 <= py < size and \
                                (px - cx) ** 2 + (py - cy) ** 2 <= radius * radius:
                            newest.add(py * size + px)
        frame = list(canvas)
        for pixel in newest:
            frame[pixel] = 2
            canvas[pixel] = 1
        frames.append(frame)
    frames.append(canvas)
    return frames


def gif_lzw(pixels):
    """LZW data at code size 8 without compression: a clear code before the
    table would grow past nine-bit codes."""
    clear, end = 256, 257
    codes = []
    for start in range(0, len(pixels), 250):
        codes.append(clear)
        codes += pixels[start:start + 250]
    codes.append(end)
    value = count = 0
    out = bytearray()
    for code in codes:
        value |= code << count
        count += 9
        while count >= 8:
            out.append(value & 0xFF)
            value >>= 8
            count -= 8
    if count:
        out.append(value)
    blocks = b"".join(bytes([len(out[i:i + 255])]) + out[i:i + 255]
                      for i in range(0, len(out), 255))
    return bytes([8]) + blocks + b"\x00"


def make_gif(medians, size=200):
    palette = bytes([255, 255, 255, 26, 26, 26, 216, 40, 42]) + bytes(3 * 253)
    out = b"GIF89a" + struct.pack("<HHBBB", size, size, 0xF7, 0, 0) + palette
    out += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"
    frames = stroke_frames(medians, size, radius=size / 40)
    for number, frame in enumerate(frames):
        delay = 150 if number == len(frames) - 1 else 60
        out += b"\x21\xF9\x04\x00" + struct.pack("<H", delay) + b"\x00\x00"
        out += b"\x2C" + struct.pack("<HHHHB", 0, 0, size, size, 0) + gif_lzw(frame)
    return out + b"\x3B"


# --- The sites -----------------------------------------------------------

def handler(stroke_data, http_port):
    class Site(http.server.BaseHTTPRequestHandler):
        def reply(self, body, content_type):
            self.send_response(200)
            self.send_header("Content-Type", content_type)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def do_GET(self):
            url = urllib.parse.urlsplit(self.path)
            path = urllib.parse.unquote(url.path)
            if url.path == "/ZdSearch.asp":
                query = urllib.parse.parse_qs(url.query, encoding="gbk")
                character = query.get("Query", ["春"])[0]
                self.reply(DICTIONARY_PAGE.format(character).encode(), "text/html; charset=utf-8")
            elif path.startswith("/Files/WordSwf/") and path.endswith(".swf"):
                self.reply(make_swf(), "application/x-shockwave-flash")
            elif url.path == "/mandarin.php":
                character = urllib.parse.parse_qs(url.query).get("q", ["春"])[0]
                page = STROKE_PAGE.format(character, http_port(), urllib.parse.quote(character))
                self.reply(page.encode(), "text/html; charset=utf-8")
            elif path.startswith("/strokes/") and path.endswith(".gif"):
                character = path[len("/strokes/"):-len(".gif")]
                try:
                    with open(os.path.join(stroke_data, character + ".json"), encoding="utf-8") as f:
                        medians = json.load(f)["medians"]
                except (OSError, ValueError, KeyError):
                    self.send_error(404)
                    return
                self.reply(make_gif(medians), "image/gif")
            else:
                self.send_error(404)

        def log_message(self, *args):
            pass

    return Site


def main():
    cert, key, stroke_data, port_file = sys.argv[1:5]
    ports = {}
    site = handler(stroke_data, lambda: ports["http"])
    secure = http.server.ThreadingHTTPServer(("127.0.0.1", 0), site)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    secure.socket = context.wrap_socket(secure.socket, server_side=True)
    plain = http.server.ThreadingHTTPServer(("127.0.0.1", 0), site)
    ports["http"] = plain.server_port
    threading.Thread(target=plain.serve_forever, daemon=True).start()
    with open(port_file + ".tmp", "w") as f:
        f.write(f"{secure.server_port} {plain.server_port}\n")
    os.rename(port_file + ".tmp", port_file)
    secure.serve_forever()


if __name__ == "__main__":
    main()
