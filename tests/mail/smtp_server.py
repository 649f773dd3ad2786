#!/usr/bin/python3
"""A mail server for the transport tests.

Listens on 127.0.0.1 on a port the system picks and prints "PORT <n>" once it
accepts connections. Every command verb it reads and every message it
receives goes to the --record file as one JSON object a line, written before
the server answers, so the test can read it as soon as the client returns.
Ends when its standard input closes (the test is gone) or after --lifetime
seconds. A test under Wine, which connects no streams to a Linux program it
starts, gives --port-file, where the "PORT <n>" line goes too, and
--while-exists: the server ends once that file is gone instead.

--security starttls (the default) greets in the clear and requires STARTTLS;
--security tls speaks TLS from the first byte (RFC 8314, as on port 465) and
offers AUTH at once. --tls-max 1.1 offers nothing newer than TLS 1.1.

Modes:
  normal             TLS required, then AUTH LOGIN, then mail
  refuse             as normal, but recipients starting with "refused" get 550
  refuse-multiline   as refuse, with a two-line 550 reply
  refuse-link        as refuse, the 550 reply naming a web address
  refuse-greeting    greets with 554 and markup, before any encryption
  refuse-ehlo        greets, then answers EHLO with 554 and markup
  refuse-starttls    offers STARTTLS, then answers it with 454 and markup
  no-starttls        never offers STARTTLS
  silent             accepts connections and never says a word
  hang-after-data    takes the message, then never answers
  drop-after-data    takes the message, then drops the connection
  drop-during-data   drops the connection after the first line of the message
  hang-during-data   stops reading after the first line of the message
  drop-at-quit       accepts the message, then drops the connection at QUIT
"""

import argparse
import asyncio
import base64
import json
import logging
import os
import socket
import ssl
import sys
import threading
import time
import warnings

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

MODES = ("normal", "refuse", "refuse-multiline", "refuse-link", "refuse-greeting",
         "refuse-ehlo", "refuse-starttls", "no-starttls", "silent", "hang-after-data",
         "drop-after-data", "drop-during-data", "hang-during-data", "drop-at-quit")

# What a server, or anyone on the way before encryption, might put in a reply.
MARKUP_GREETING = "554 <a href='http://example.test/'>click here</a>"
MARKUP_EHLO = "554 5.7.1 <b>Go away</b> <a href='http://example.test/'>here</a>"
MARKUP_STARTTLS = "454 4.7.0 <a href='http://example.test/'>TLS not available</a>"
LINK_REFUSAL = "550 5.7.1 Rejected, see http://phish.test"


class Recorder:
    def __init__(self, path):
        self._file = open(path, "a", encoding="utf-8")

    def __call__(self, entry):
        self._file.write(json.dumps(entry) + "\n")
        self._file.flush()


class Handler:
    def __init__(self, mode, record):
        self._mode = mode
        self._record = record

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.startswith("refused"):
            if self._mode == "refuse":
                return f"550 5.1.1 <{address}>: Recipient address rejected"
            if self._mode == "refuse-link":
                return LINK_REFUSAL
            if self._mode == "refuse-multiline":
                return (f"550-5.1.1 <{address}>: Recipient address rejected\r\n"
                        "550 5.1.1 Ask the postmaster")
        envelope.rcpt_tos.append(address)
        return "250 2.1.5 OK"

    async def handle_DATA(self, server, session, envelope):
        self._record({
            "event": "message",
            "mail_from": envelope.mail_from,
            "mail_options": envelope.mail_options,
            "rcpt_tos": envelope.rcpt_tos,
            "content": base64.b64encode(envelope.original_content).decode("ascii"),
        })
        if self._mode == "hang-after-data":
            await asyncio.sleep(3600)
        if self._mode == "drop-after-data":
            server.transport.abort()
        return "250 2.0.0 Message accepted"


class Authenticator:
    def __init__(self, user, password):
        self._user = user.encode()
        self._password = password.encode()

    def __call__(self, server, session, envelope, mechanism, auth_data):
        if (isinstance(auth_data, LoginPassword) and auth_data.login == self._user
                and auth_data.password == self._password):
            return AuthResult(success=True, auth_data=auth_data)
        # handled=False makes the server answer 535; True would leave the
        # client waiting for a reply.
        return AuthResult(success=False, handled=False)


class RecordingSMTP(SMTP):
    """Records the verb of every command line, and whether TLS was on."""

    def __init__(self, handler, record, mode, **options):
        super().__init__(handler, **options)
        self._record = record
        self._mode = mode
        self._answering = False
        self._wrapped = None

    async def challenge_auth(self, *args, **options):
        # The answers to login prompts are credentials, not commands.
        self._answering = True
        try:
            return await super().challenge_auth(*args, **options)
        finally:
            self._answering = False

    def connection_made(self, transport):
        # The reader exists once the base class has taken the connection. The
        # callback that receives it is private and was renamed after aiosmtpd
        # 1.4.3 (Debian 12), so an override of it is never called by 1.4.6
        # (Debian 13) and nothing would be recorded. Called again after
        # STARTTLS, with the same reader.
        super().connection_made(transport)
        reader = getattr(self, "_reader", None)
        if reader is None or reader is self._wrapped:
            return
        self._wrapped = reader
        read_line = reader.readuntil

        async def recorded(separator=b"\n"):
            line = await read_line(separator)
            # Commands are read up to LF; message lines up to CR LF.
            if separator == b"\n" and not self._answering:
                verb = line.split(b" ", 1)[0].strip().decode("ascii", "replace").upper()
                self._record({"event": "command", "verb": verb, "tls": self._encrypted()})
                if verb == "QUIT" and self._mode == "drop-at-quit":
                    self.transport.abort()
            elif separator == b"\r\n" and self._mode == "drop-during-data":
                # The rest of the message is left unread, so the client's
                # next write meets a reset connection.
                self.transport.abort()
            elif separator == b"\r\n" and self._mode == "hang-during-data":
                await asyncio.sleep(3600)
            return line

        reader.readuntil = recorded

    def _encrypted(self):
        # After STARTTLS and with TLS from the first byte alike.
        return (self.transport is not None
                and self.transport.get_extra_info("ssl_object") is not None)


class Silent(asyncio.Protocol):
    pass


class Refusing(asyncio.Protocol):
    """Speaks plain SMTP up to the refusal its mode names, never encrypted."""

    def __init__(self, mode, record):
        self._mode = mode
        self._record = record
        self._buffer = b""

    def connection_made(self, transport):
        self._transport = transport
        if self._mode == "refuse-greeting":
            self._say(MARKUP_GREETING)
        else:
            self._say("220 mail.test ESMTP")

    def data_received(self, data):
        self._buffer += data
        while b"\n" in self._buffer:
            line, self._buffer = self._buffer.split(b"\n", 1)
            verb = line.split(b" ", 1)[0].strip().decode("ascii", "replace").upper()
            self._record({"event": "command", "verb": verb, "tls": False})
            if verb == "QUIT":
                self._say("221 Bye")
                self._transport.close()
            elif verb in ("EHLO", "HELO") and self._mode == "refuse-ehlo":
                self._say(MARKUP_EHLO)
            elif verb == "EHLO":
                self._say("250-mail.test\r\n250-STARTTLS\r\n250 AUTH LOGIN")
            elif verb == "STARTTLS":
                self._say(MARKUP_STARTTLS)
            else:
                self._say("503 5.5.1 Bad sequence of commands")

    def _say(self, reply):
        self._transport.write(reply.encode() + b"\r\n")


def tls_context(args):
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(args.cert, args.key)
    if args.tls_max == "1.1":
        # Old protocols need the lowest security level of OpenSSL 3.
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", DeprecationWarning)
            context.set_ciphers("DEFAULT:@SECLEVEL=0")
            context.minimum_version = ssl.TLSVersion.TLSv1
            context.maximum_version = ssl.TLSVersion.TLSv1_1
    return context


async def serve(args):
    loop = asyncio.get_running_loop()
    record = Recorder(args.record)
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    implicit = args.security == "tls"

    if args.mode == "silent":
        server = await loop.create_server(Silent, sock=listener)
    elif args.mode in ("refuse-greeting", "refuse-ehlo", "refuse-starttls"):
        server = await loop.create_server(lambda: Refusing(args.mode, record), sock=listener)
    else:
        context = None
        if args.mode != "no-starttls":
            context = tls_context(args)
        authenticator = Authenticator(args.user, args.password)

        def session():
            # With TLS from the first byte, aiosmtpd knows of no TLS of its own
            # (it only counts STARTTLS): it must neither offer STARTTLS nor keep
            # AUTH back. A client that sees no AUTH in the EHLO reply skips the
            # login, and libcurl does.
            return RecordingSMTP(
                Handler(args.mode, record), record, args.mode,
                hostname="mail.test", tls_context=None if implicit else context,
                require_starttls=context is not None and not implicit, auth_required=True,
                auth_require_tls=not implicit, auth_exclude_mechanism=["PLAIN"],
                authenticator=authenticator, timeout=60, loop=loop)

        if implicit:
            # That warning is about plain connections; these are all TLS.
            warnings.filterwarnings("ignore", message="Requiring AUTH while not requiring TLS")
            logging.getLogger("mail.log").setLevel(logging.ERROR)
        server = await loop.create_server(session, sock=listener,
                                          ssl=context if implicit else None)

    print(f"PORT {listener.getsockname()[1]}", flush=True)
    if args.port_file:
        with open(args.port_file + ".part", "w", encoding="ascii") as port_file:
            port_file.write(f"PORT {listener.getsockname()[1]}\n")
        os.replace(args.port_file + ".part", args.port_file)

    finished = loop.create_future()

    def watch_stdin():
        while os.read(sys.stdin.fileno(), 4096):
            pass
        loop.call_soon_threadsafe(lambda: finished.done() or finished.set_result(None))

    def watch_file():
        while os.path.exists(args.while_exists):
            time.sleep(0.2)
        loop.call_soon_threadsafe(lambda: finished.done() or finished.set_result(None))

    threading.Thread(target=watch_file if args.while_exists else watch_stdin,
                     daemon=True).start()
    try:
        await asyncio.wait_for(finished, args.lifetime)
    except asyncio.TimeoutError:
        pass
    server.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--mode", choices=MODES, default="normal")
    parser.add_argument("--security", choices=("starttls", "tls"), default="starttls")
    parser.add_argument("--tls-max", choices=("1.1", "any"), default="any")
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--record", required=True)
    parser.add_argument("--user", default="")
    parser.add_argument("--password", default="")
    parser.add_argument("--lifetime", type=float, default=120)
    parser.add_argument("--port-file")
    parser.add_argument("--while-exists")
    asyncio.run(serve(parser.parse_args()))


if __name__ == "__main__":
    main()
