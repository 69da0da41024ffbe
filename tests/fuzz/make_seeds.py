#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into tests/fuzz/corpus/.

Run once when a target's input format changes; the corpora are kept in the
tree. Needs ffmpeg (with libx264) for the small H.264 clip of the player
seeds. The configuration pages' seeds are the blocks the simulator's example
devices answer: given a test build folder (--build build/asan, with
fuzz_page_seeds and devsim built) they are read again; without it the page
seeds in the tree stay as they are. Each seed is a well-formed input of its target, plus the inputs of
faults found before (named "regress-*")."""
import os
import re
import sqlite3
import struct
import subprocess
import sys
import tempfile
import argparse
import glob

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "corpus")


def put(target, name, data):
    d = os.path.join(OUT, target)
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, name), "wb") as f:
        f.write(data)


# ------------------------------------------------------------------ media
def key_frame(payload, fps=5, w=32, h=32, date=0x41234567):
    return (b"\x00\x00\x01\xFC" + bytes([2, fps, w // 8, h // 8]) + struct.pack("<II", date, len(payload))
            + payload)


def p_frame(payload):
    return b"\x00\x00\x01\xFD" + struct.pack("<I", len(payload)) + payload


def audio_frame(payload):
    return b"\x00\x00\x01\xFA\x0E\x02" + struct.pack("<H", len(payload)) + payload


def h264_units():
    with tempfile.TemporaryDirectory() as t:
        path = os.path.join(t, "clip.h264")
        subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=32x32:rate=5",
                        "-frames:v", "3", "-c:v", "libx264", "-preset", "ultrafast", "-tune", "zerolatency",
                        "-g", "5", "-bf", "0", "-f", "h264", path], check=True)
        data = open(path, "rb").read()
        avi = os.path.join(t, "clip.avi")
        subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=32x32:rate=5",
                        "-frames:v", "3", "-c:v", "libx264", "-preset", "ultrafast", "-g", "5", "-bf", "0", avi],
                       check=True)
        avi_bytes = open(avi, "rb").read()
    # Split into NAL units, then group them into access units at each slice.
    starts = []
    i = 0
    while i + 3 <= len(data):
        if data[i:i + 3] == b"\x00\x00\x01":
            s = i - 1 if i > 0 and data[i - 1] == 0 else i
            starts.append((s, i + 3))
            i += 3
        else:
            i += 1
    nals = []
    for k, (s, body) in enumerate(starts):
        end = starts[k + 1][0] if k + 1 < len(starts) else len(data)
        nals.append((data[body] & 0x1F, data[s:end]))
    units, cur = [], b""
    for kind, nal in nals:
        cur += nal
        if kind in (1, 5):
            units.append((kind == 5, cur))
            cur = b""
    return units, avi_bytes


def media_seeds():
    units, avi = h264_units()
    stream = b""
    for key, unit in units:
        stream += key_frame(unit) if key else p_frame(unit)
    tone = bytes(range(256)) + bytes(64)
    with_audio = stream[:0]
    for key, unit in units:
        with_audio += (key_frame(unit) if key else p_frame(unit)) + audio_frame(tone[:320])
    garbage = b"\x12\x34" + stream[:40] + b"\x00\x00\x01\xFD\xFF\xFF\xFF\x00" + stream + b"\x00\x00\x01"
    false_len = key_frame(b"")[:12] + struct.pack("<I", 5000) + stream
    # frame splitter: [step][capacity/16] + stream
    for name, s in [("stream", stream), ("audio", with_audio), ("garbage", garbage), ("false-length", false_len)]:
        put("fuzz_frame_splitter", name, bytes([7, 40]) + s)
        put("fuzz_frame_splitter", name + "-bytewise", bytes([0, 255]) + s)
    # player input: mode 0 file, mode 1 stream
    put("fuzz_player_input", "file-raw", b"\x00" + stream)
    put("fuzz_player_input", "file-audio", b"\x00" + with_audio)
    put("fuzz_player_input", "file-avi", b"\x00" + avi)
    put("fuzz_player_input", "file-h264", b"\x00" + b"".join(unit for _, unit in units))
    put("fuzz_player_input", "stream", b"\x1D" + with_audio)
    put("fuzz_player_input", "stream-garbage", b"\x05" + garbage)
    # A stream file with audio frames of length 0 (conversion copied from a null pointer).
    put("fuzz_player_input", "regress-empty-audio", b"\x00" + audio_frame(b"") + stream + audio_frame(b""))


# ------------------------------------------------------------------ simulator protocol
MAGIC = 0x314D5344


def frame(mtype, payload, seq=1, flags=0):
    return struct.pack("<IHHII", MAGIC, mtype, flags, seq, len(payload)) + payload


def text(s, n):
    b = s.encode()[:n - 1]
    return b + bytes(n - len(b))


def i32(*v):
    return struct.pack("<" + "i" * len(v), *v)


def i64(*v):
    return struct.pack("<" + "q" * len(v), *v)


def record(kind, payload):
    return bytes([kind]) + struct.pack("<H", len(payload)) + payload


def login_answer(result=0, analog=2, digital=0):
    return (i32(result) + struct.pack("<I", 77) + text("Gate", 64) + text("SN1", 64) + text("uuid", 64)
            + text("02:00:00:00:00:01", 32) + i32(analog, digital, 1, 1, 5, 0, 1) + text("V1.0", 32))


def alarm_push(year, month=12, day=1):
    return struct.pack("<H", 0x41) + i32(1, 4, 0) + i32(year, month, day, 10, 0, 5)


def device_answer_seeds():
    ok = record(0, i32(0))
    files = i32(0, 2) + b"".join(i32(0, 100, 3) + text("ch01_%d.h264" % k, 108) + i64(1480550400 + k * 60,
                                                                                        1480550460 + k * 60)
                                 + i32(k + 1) for k in range(2))
    config = i32(0) + struct.pack("<I", 16) + bytes(range(16))
    search = i32(0, 1) + text("cam", 64) + text("127.0.0.5", 16) + text("255.0.0.0", 16) + text("127.0.0.1", 16) \
        + i32(34567) + text("02:00:00:00:00:05", 32) + text("SN5", 64) + i32(0, 2, 1)
    logs = i32(0, 1) + text("Reboot", 24) + text("admin", 32) + text("User", 68) + i64(1480550400) + i32(0)
    full = (record(0, login_answer()) + ok + record(0, files) + record(0, config) * 4 + record(0, search) * 2
            + record(0, logs) + ok)
    put("fuzz_device_answers", "session", b"\x00" + full)
    dh_files = i32(0, 1) + i32(0, 100, 3) + text("a.dav", 108) + i64(1480550400, 1480550460) + i32(1)
    put("fuzz_device_answers", "dahua-session", b"\x01" + record(0, login_answer()) + ok + record(0, dh_files) + ok * 4)
    # Channel counts whose sum overflowed in the Dahua stand-in's login.
    put("fuzz_device_answers", "regress-login-counts", b"\x01" + record(0, login_answer(0, -1077952577, -1077952577)))
    put("fuzz_device_answers", "regress-dahua-file-times", b"\x01" + record(0, login_answer()) + ok
        + record(0, i32(0, 1) + i32(0, 100, 3) + text("x", 108) + i64(-(1 << 62), 1 << 62) + i32(1)))
    data = struct.pack("<H", 0x61) + bytes(key_frame(b"\x00\x00\x00\x01\x67\x42")[:24])
    position = struct.pack("<H", 0x62) + struct.pack("<II", 100, 50)
    put("fuzz_device_answers", "live", b"\x00" + record(0, login_answer()) + ok + record(0, files) + record(0, config) * 4
        + record(0, search) * 2 + record(0, logs) + record(0, i32(0) + struct.pack("<I", 0)) + record(1, data)
        + record(1, position) + record(1, data) + ok)
    put("fuzz_device_answers", "login-refused", b"\x00" + record(0, login_answer(1)))
    put("fuzz_device_answers", "alarms", b"\x00" + record(0, login_answer()) + record(1, alarm_push(2016)) + ok
        + record(1, alarm_push(2017, 1, 31)) + record(0, files))
    put("fuzz_device_answers", "raw-frames", b"\x00" + record(0, login_answer()) + record(2, frame(0x41, alarm_push(2016)[2:], 0, 2))
        + record(2, b"DSM1\x00\x00"))
    # A device whose clock reads year 0x80000000 (the alarm time overflowed).
    put("fuzz_device_answers", "regress-alarm-year", b"\x00" + record(0, login_answer())
        + record(1, struct.pack("<H", 0x41) + i32(1, 4, 0) + struct.pack("<I", 0x80000000) + i32(1, 1, 0, 0, 0)) + ok)
    huge = i32(0, 1) + i32(0, 100, 3) + text("x", 108) + i64(-(1 << 62), 1 << 62) + i32(1)
    put("fuzz_device_answers", "regress-file-times", b"\x00" + record(0, login_answer()) + ok + record(0, huge))


def login_request():
    return frame(0x01, i32(0) + text("127.0.0.41", 64) + text("admin", 64) + text("pw", 64) + i32(0))


def devsim_seeds():
    seq = [2]

    def req(t, p):
        seq[0] += 1
        return frame(t, p, seq[0])

    session = (req(0x03, b"") + req(0x10, struct.pack("<Ii", 1, 0) + struct.pack("<I", 256))
               + req(0x11, struct.pack("<Ii", 56, -1) + struct.pack("<I", 8) + b"username")
               + req(0x10, struct.pack("<Ii", 56, -1) + struct.pack("<I", 64))
               + req(0x12, i32(1)) + req(0x12, i32(7)) + req(0x20, i32(0, 17, 3, 0, 0, 0))
               + req(0x20, i32(0, 26, 1, 3, 0, 0)) + req(0x21, i32(2016, 12, 1, 10, 0, 5, 8))
               + req(0x22, b"") + req(0x30, i32(0, 0) + i64(0, 1 << 40) + i32(64))
               + req(0x31, i32(0, 0) + i64(0, 1 << 40)) + req(0x40, i32(1))
               + req(0x50, i32(0) + struct.pack("<I", 16)) + req(0x51, bytes(16)) + req(0x02, b""))
    put("fuzz_devsim_requests", "session", b"\x00" + session)
    put("fuzz_devsim_requests", "login-only", b"\x02")
    put("fuzz_devsim_requests", "bad-login", b"\x01" + frame(0x01, b"\x01\x02"))
    put("fuzz_devsim_requests", "second-login", b"\x00" + login_request())
    # Time set with year 0x80000000 (overflowed in the date conversion).
    put("fuzz_devsim_requests", "regress-time-year", b"\x00" + req(0x21, struct.pack("<I", 0x80000000) + i32(1, 1, 0, 0, 0, 0)))

    def attach(kind, ch=0, stream=0, name="", start=0, end=0, file_id=0):
        return frame(0x60, struct.pack("<I", 0x5EED) + i32(kind, ch, stream) + text(name, 108) + i64(start, end)
                     + i32(file_id), 1)

    now = 1700000000
    put("fuzz_devsim_requests", "live", b"\x01" + attach(1) + frame(0x63, i32(0, 0), 2) + frame(0x63, i32(1, 0), 3))
    put("fuzz_devsim_requests", "play-range", b"\x01" + attach(3, 1, 1, "", now, now + 2)
        + frame(0x63, i32(2, 1), 2) + frame(0x63, i32(3, 3), 3))
    put("fuzz_devsim_requests", "download-range", b"\x01" + attach(5, 0, 0, "", now, now + 1))
    put("fuzz_devsim_requests", "talk", b"\x01" + attach(6) + frame(0x64, audio_frame(bytes(320)), 2))
    put("fuzz_devsim_requests", "play-file", b"\x01" + attach(2, 0, 0, "", 0, 0, 1))
    # start -2^62, end 2^62: the download size overflowed and devsim allocated until it died.
    put("fuzz_devsim_requests", "regress-download-range", b"\x01" + attach(5, 0, 0, "", -(1 << 62), 1 << 62))
    put("fuzz_devsim_requests", "regress-live-times", b"\x01" + attach(1, 0, 0, "", -(1 << 62), 1 << 62))


# ------------------------------------------------------------------ store files
HEAD = ("insert into Devices(ID,GroupID,Name,Address,Port,CloudID,MAC,UserName,Password,AnalogChan,DigitalChan,"
        "AlarmChan,DeviceType,LoginType,Vendor,AlarmInputChan) values(")


def backup_line(i, name, port=34567, user="admin"):
    q = lambda s: "'" + s.replace("'", "''") + "'"
    vals = [str(i), "0", q(name), q("127.0.0.%d" % (i % 250 + 2)), str(port), q(""), q(""), q(user),
            q("05062C41B6E5CC3B"), "1", "0", "0", "2", "0", "0", "0"]
    return HEAD + ",".join(vals) + ");\n"


def backup_seeds():
    put("fuzz_devices_backup", "plain", (backup_line(1, "front") + backup_line(2, "back")).encode())
    put("fuzz_devices_backup", "awkward", (backup_line(1, "it's") + backup_line(2, "back\\slash")
                                           + backup_line(3, "\u6444\u50cf\u673a") + backup_line(4, "n" * 63, 2147483647)
                                           + backup_line(5, "", -2147483648, "")).encode())
    put("fuzz_devices_backup", "crlf", backup_line(1, "a").replace("\n", "\r\n").encode())
    put("fuzz_devices_backup", "empty", b"")
    # An empty name imported as NULL and the row was dropped without a word.
    put("fuzz_devices_backup", "regress-empty-texts", backup_line(7, "", 1, "").encode())
    # A row id of 0 was imported, then never loaded and refused by the export.
    put("fuzz_devices_backup", "regress-id-zero", backup_line(0, "zero").encode())
    put("fuzz_devices_backup", "tampered", (backup_line(1, "a").replace(");", "); DROP TABLE Devices;")).encode())


def xml_seeds():
    x = '<?xml version="1.0" encoding="UTF-8" ?>\n'
    seeds = {
        0: x + '<Userinfo UserName="anna" PicturePath="p.png" UserPhone="123" UserPassword="pw" UserID="12" '
               'UserType="1" UserPower="5"><UserDevice DeviceName="cam" DeviceIP="127.0.0.3" DeviceType="2" '
               'DevicePort="34567" /></Userinfo>',
        1: x + '<Userinfo><GlobalID ID="3" /><User UserID="1" UserName="Anna" /><User UserID="2" '
               'UserName="carl" /></Userinfo>',
        2: x + '<MonitorScheme><Tasks idCreator="2"><Task id="1" name="four" windows="4"><Window wndNO="1">'
               '<Channel id="3" no="1" subStream="0" timeSpan="10" presetPos="-1" /></Window></Task>'
               '<Task id="2" name="one" windows="1" /></Tasks><Projects><Project name="day"><ITask id="1" '
               'beginTime="3600" endTime="7200" /><ITask id="2" beginTime="4000000000" endTime="0" /></Project>'
               '</Projects></MonitorScheme>',
        3: x + '<AlarmLink><AlarmSet><MotionDetecet Enable="1" Sound="1" Capture="0" SoundPath="a.wav" />'
               '<VideoLost Enable="0" Sound="0" Capture="1" SoundPath="" /></AlarmSet><AlarmDevice DevID="3" '
               'Channel="1" ChannelType="0"><MotionDetecet AlarmRecord="1" TimeBefore="5" TimeAfter="10" Emap="0" '
               'Capture="1" Sound="0"><Policy DevID="3" Channel="2" window="1" Prepoint="0" stayTime="5" '
               'Decoder="0" DecoderChanner="0" /></MotionDetecet></AlarmDevice></AlarmLink>',
        4: x + '<BackupManager><Maininfo Name="plan" PacketTime="30" Cover="1" Reservetime="7" Linkpackettime="5">'
               '<Disk Diskid="1" /></Maininfo><ChannelS><Channel DevID="1" ChannelNo="0" Name="cam" '
               'channeltype="0" /></ChannelS></BackupManager>',
        5: x + '<BackupManager><Weeks><Week WeekNo="1"><Period Status="1" StartTime="0" EndTime="3600" />'
               '</Week></Weeks></BackupManager>',
        6: x + '<DrivesInfo><Drive FilePath="/rec/a" /><Drive FilePath="/rec/b" /></DrivesInfo>',
    }
    names = ["user", "user-ids", "monitor-scheme", "alarm-link", "backup-plan", "backup-periods", "drives"]
    for k, text_ in seeds.items():
        put("fuzz_store_xml", names[k], bytes([k]) + text_.encode())
    # A user-ID list without GlobalID reused id 1; a scheme whose idCreator lay below its task ids.
    put("fuzz_store_xml", "regress-no-global-id", b"\x01" + (x + '<Userinfo><User UserID="1" UserName="admin" />'
                                                               '</Userinfo>').encode())
    # Broken UTF-8 in a name: a stray lead byte swallowed the entity after it, so each save changed the file.
    put("fuzz_store_xml", "regress-broken-utf8", b"\x04" + x.encode() + b'<BackupManager><Maininfo Name="pl\xffan" '
        b'PacketTime="30" Cover="1" Reservetime="7" Linkpackettime="5" /><ChannelS><Channel DevID="1" ChannelNo="0" '
        b'Name="cam&#x15;\xeb\xea\xe3&#x15;\xc3\xa9" channeltype="0" /></ChannelS></BackupManager>')
    # Stray UTF-8 lead bytes near the end made the XML library read past its buffer.
    put("fuzz_store_xml", "regress-xml-overread", bytes.fromhex(
        "013c3f786d6c2076677273696f6e3d22312e302220656e636f64699d673d225554462d3822203f3e0a3c55736572696e"
        "666f3e3c47202f3e3c55736572205573657249443d22312220557365724e616d653d22416e3b3b3b3b3b3b3bf4f4f4f4"
        "f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f43b3b3b3b3b3b3b3bc3c4c4c4c43b3b3b3b3b31c5bdc4c4c4c4"
        "c4c4c43b3b3b3b3b3bc5bd3bc5c4c4bd3b3b3b3bc5bd3bc5c4c4bd3b3b3b3b3b3b3b3b3b3b3b3bbb3b3bc5c4c4bd3b3b"
        "3b3bc5bd3bc5c4c4bd3b3b3b3b3b3b3b3b3b3b403b3bbb3b3b30c5bdc4c4c4c4c4c4c43b3b3b3b3b3bc5bd3bc5c4c4bd"
        "3b3b3b3bc5bd3bc5c4c4bd3b3b3b3b3b3b3b3b3b3b3b3bbb3b3bc5c4c4bd3b3b3b3bffffffffffffffffffffffffffff"
        "ffffffffffffffffffffffffffffffffffff3b3b3b3b3b3b3b3b3b3b3bf4f4f4bd8f8f8f3b3b3b3b3b3b3b3b3b3b3b3b"
        "3b3bf4"))
    put("fuzz_store_xml", "regress-id-creator", b"\x02" + (x + '<MonitorScheme><Tasks idCreator="1"><Task id="5" '
                                                             'name="a" windows="1" /></Tasks></MonitorScheme>').encode())


def db_file(build):
    with tempfile.TemporaryDirectory() as t:
        path = os.path.join(t, "x.db")
        c = sqlite3.connect(path)
        build(c)
        c.commit()
        c.close()
        return open(path, "rb").read()


def db_seeds():
    def users(c):
        c.execute("CREATE TABLE Users (ID INTEGER PRIMARY KEY AUTOINCREMENT,Name VARCHAR(64) NOT NULL UNIQUE,"
                  "Password VARCHAR(64),Type INTEGER NOT NULL,Right INTEGER NOT NULL)")
        c.execute("INSERT INTO Users (Name,Password,Type,Right) VALUES('admin','05062C41B6E5CC3B',0,65535)")
        c.execute("INSERT INTO Users (Name,Password,Type,Right) VALUES('anna','BEFBEFB5DA6B5568',1,3)")

    def devices(c):
        c.execute("CREATE TABLE Devices (ID INTEGER PRIMARY KEY AUTOINCREMENT,GroupID INTEGER NOT NULL,Name "
                  "VARCHAR(64) NOT NULL,Address VARCHAR(32),Port INTEGER NOT NULL,CloudID VARCHAR(64),MAC "
                  "VARCHAR(32),UserName VARCHAR(64) NOT NULL,Password VARCHAR(64),AnalogChan INTEGER,DigitalChan "
                  "INTEGER,AlarmChan INTEGER,DeviceType INTEGER,LoginType INTEGER NOT NULL,Vendor INTEGER,"
                  "AlarmInputChan INTEGER)")
        c.execute("CREATE TABLE Groups (ID INTEGER PRIMARY KEY AUTOINCREMENT,Name VARCHAR(64) NOT NULL)")
        c.execute("INSERT INTO Devices VALUES(1,0,'front','127.0.0.2',34567,'','','admin','',1,0,0,2,0,0,0)")
        c.execute("INSERT INTO Groups VALUES(1,'floor')")

    put("fuzz_store_db", "users-file", b"\x00" + db_file(users))
    put("fuzz_store_db", "devices-file", b"\x00" + db_file(devices))

    def v_int(n):
        return b"\x01" + struct.pack("<q", n)

    def v_text(s):
        b = s.encode() if isinstance(s, str) else s
        return b"\x02" + bytes([len(b)]) + b

    null = b"\x00"
    user_row = lambda i, name: b"\x00" + v_int(i) + v_text(name) + v_text("05062C41B6E5CC3B") + v_int(1) + v_int(1)
    dev_row = lambda i, name, port=1: (b"\x01" + v_int(i) + v_int(0) + v_text(name) + v_text("127.0.0.2") + v_int(port)
                                       + null * 3 + v_text("") + v_int(1) + null * 6)
    put("fuzz_store_db", "rows", b"\x01" + user_row(1, "admin") + user_row(2, "anna") + dev_row(1, "cam")
        + b"\x02" + v_int(1) + v_text("floor"))
    # Twin ids (the administrator vanished behind another user) and an id beyond 32 bits read as 0.
    put("fuzz_store_db", "regress-row-ids", b"\x01" + user_row(1, "admin") + user_row(1, "eve")
        + user_row(1 << 32, "big") + dev_row(1, "a") + dev_row(1, "b") + dev_row((1 << 32) + 1, "c"))
    # An id of 2147483647: the first/next walk met that row again and again.
    put("fuzz_store_db", "regress-largest-id", b"\x01" + user_row(2147483647, "last") + dev_row(2147483647, "last"))
    put("fuzz_store_db", "regress-unexportable", b"\x01" + dev_row(1, "tab\there") + dev_row(2, b"nul\x00x")
        + dev_row(3, "big port", 1 << 40))


# ------------------------------------------------------------------ GUI
def page_seeds(build):
    """The blocks of the simulator's example devices, one seed per device and page."""
    tool = os.path.join(build, "bin", "fuzz_page_seeds")
    example = os.path.join(HERE, "..", "..", "tools", "devsim", "example.ini")
    d = os.path.join(OUT, "fuzz_gui_pages")
    os.makedirs(d, exist_ok=True)
    with tempfile.TemporaryDirectory() as t:
        subprocess.run([tool, example, t], check=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen", ASAN_OPTIONS="detect_leaks=0"))
        for old in glob.glob(os.path.join(d, "sim-*")):
            os.remove(old)
        # The runs read at most 64 KiB of an input; a block the same on two devices is kept once.
        seen = set()
        # An analog recorder and a network recorder (digital channels) are enough kinds.
        for f in sorted(x for x in os.listdir(t) if x.split("-")[0] in ("Gate", "Depot")):
            data = open(os.path.join(t, f), "rb").read()[:65536]
            if data not in seen:
                seen.add(data)
                put("fuzz_gui_pages", "sim-" + f, data)
    # The decoder's digital-channel table (the last choice of the target): channel 1 bound to a source.
    entry = b"\x01" + text("admin", 64) + text("pw", 64) + text("127.0.0.5", 131) + i32(0, 34567, 1, 0) + bytes(4)
    record_ = i32(1, 0, 0, 1, 0) + entry
    count = len(re.findall(r"page<\w+>\(\)", open(os.path.join(HERE, "GuiPages.h")).read()))
    # An input-masked address edit gave "..." for an empty text and sent it unedited (alarm centre page).
    put("fuzz_gui_pages", "regress-masked-text", bytes([18, 0, 4, 0, 4, 1]) + bytes(1))
    put("fuzz_gui_pages", "decoder-table", bytes([count, 0, 0, 2, 0, 0]) + bytes([1]) + i32(0) + b"\x05admin"
        + bytes(296) + record_)


def log_info(log_type=0, sub=1, when=(2016, 12, 1, 10, 0, 5), log_id=0, device=1, channel=0, name="Gate",
             info="Reboot", status=0):
    y, mo, d, h, mi, se = when
    return (i32(log_type, sub, y, mo, d, 0, h, mi, se, log_id, device, channel) + text(name, 68) + text(info, 256)
            + i32(status))


def lan_device(name="cam", ip="127.0.0.5", serial="SN5", mac="02:00:00:00:00:05", vendor=0):
    return (text(name, 64) + text(ip, 16) + text("255.0.0.0", 16) + text("127.0.0.1", 16) + text(serial, 64)
            + text(mac, 32) + i32(34567, 34568, 80, 443, 4096, 0, 1) + i32(4) + bytes([0, 0, 0, 0]) + i32(vendor, 0)
            + bytes(12))


def face(age=30, male=1, glasses=0, rect=(4, 4, 20, 20)):
    return (i32(*rect) + struct.pack("<f", 0.9) + i32(5, 0, 0, 0, 10, 1) + i32(glasses, male, age, 0, 0, 0, 0)
            + bytes(4764 - 72 + 0))[:4764]


def notice_seeds():
    # [kind] record, kinds: 0 device log, 1 alarm, 2 search answer, 3 face batch, 4 face tip, 5 clear
    logs = b"".join(b"\x00" + log_info(sub=s, status=st, info=i) for s, st, i in
                    [(1, 1, "Reboot"), (2, 3, "Network"), (4, 1, "MotionDetect"), (6, 2, "admin"), (8, 0, "x")])
    put("fuzz_gui_notices", "device-logs", logs)
    put("fuzz_gui_notices", "alarms", b"\x01" + log_info(log_type=8, sub=1) + b"\x01" + log_info(log_type=8, sub=2,
                                                                                               device=0) + b"\x05")
    put("fuzz_gui_notices", "search", b"\x02" + lan_device() + b"\x02" + lan_device("onvif", "127.0.0.6", "", "",
                                                                                  1) + b"\x02" + lan_device())
    frame = bytes((x * 7) % 256 for x in range(24 * 24 * 3))
    put("fuzz_gui_notices", "faces", b"\x03" + bytes([3]) + face() + face(60, 0, 1) + bytes([23, 23]) + frame
        + b"\x00")
    put("fuzz_gui_notices", "face-tip", b"\x04" + face())
    # A device log record of category -2^31 (the category index overflowed).
    put("fuzz_gui_notices", "regress-log-category", b"\x00" + log_info(sub=-(1 << 31)))


def file_seeds():
    x = '<?xml version="1.0" encoding="UTF-8" ?>\n'
    put("fuzz_gui_files", "map", b"\x00" + (x + '<MapInfo><Maps><Map id="1" pos="0:0" name="Lobby" image="/x/maps/'
                                             'Lobby.png"><Camera id="7_2" type="1" direction="0" pos="300:40" />'
                                             '<Map id="2" pos="120:85" name="Hall" image="/x/maps/Hall.png" /></Map>'
                                             '</Maps><NextMap id="3" /></MapInfo>').encode())
    # A scheme left out (no name) and the numbering begun anew on the next read, as the file is specified.
    put("fuzz_gui_files", "decoder-left-out", b"\x01" + (x + '<PPRPROGRAM><PROGRAM id="1" anem="First" used="1">'
                                                          '</PROGRAM><GLOBAL index="2" /></PPRPROGRAM>').encode())
    put("fuzz_gui_files", "decoder", b"\x01" + (x + '<PPRPROGRAM><PROGRAM id="1" name="First" used="1"><WND devID="5"'
                                                 ' name="A" left="0" top="0" right="99" bottom="79" /></PROGRAM>'
                                                 '<GLOBAL index="2" /></PPRPROGRAM>').encode())
    put("fuzz_gui_files", "preview", b"\x02" + (x + '<preview><Page PageNo="0" WndCount="4"><Wnd DeviceID="1" '
                                                 'Channel="0" WndNo="0" Stream="1" Record="0" Audio="1" /></Page>'
                                                 '</preview>').encode())
    put("fuzz_gui_files", "config", b"\x03" + b"[GUI]\ntheme=default\nwidth=1080\nheight=720\nshowwizard=false\n"
        b"AutoCaptureTime=60\n[Login]\nusername=admin\nsavepassword=true\n[Local]\nlanguage=en\n[AlarmGlobal]\n"
        b"MotionDetect=true\nLogsNumType=2\nPreRecordTime=5\n[System]\nMaxAlarmInfoNum=100\n[Record]\n"
        b"DiskNo=/rec/a, /rec/b\n")
    skin_dir = os.path.join(HERE, "..", "..", "gui", "resources", "skin", "default")
    skin = open(os.path.join(skin_dir, "skin.xml"), "rb").read()
    style = open(os.path.join(skin_dir, "style.ss"), "rb").read()[:4000]
    put("fuzz_gui_files", "skin", b"\x04" + skin + b"\x00" + style)
    version = open(os.path.join(HERE, "..", "..", "gui", "resources", "version.txt"), "rb").read()
    put("fuzz_gui_files", "version", b"\x05" + version)

    def logs(c):
        for table in ("operateLogInfo", "alarmLogInfo"):
            c.execute("create table %s(id INTEGER primary key AUTOINCREMENT,time DateTime,DeviceID int,ChannelID int,"
                      "LogType int,SubLogType int, DeviceName varchar(64),Info varchar(256),Status int)" % table)
            for k in range(3):
                c.execute("INSERT INTO %s(time,DeviceID,ChannelID,LogType,SubLogType,DeviceName,Info,Status) VALUES "
                          "(datetime('now', '-%d minutes'),1,%d,%d,1,'Gate','Login',0)" % (table, k, k, k))
    put("fuzz_gui_files", "logs", b"\x06" + db_file(logs))
    put("fuzz_gui_files", "logs-empty", b"\x06")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", help="test build folder with fuzz_page_seeds and devsim (reads the page seeds)")
    args = parser.parse_args()
    if args.build:
        page_seeds(args.build)
    notice_seeds()
    file_seeds()
    media_seeds()
    device_answer_seeds()
    devsim_seeds()
    backup_seeds()
    xml_seeds()
    db_seeds()
    return 0


if __name__ == "__main__":
    sys.exit(main())
