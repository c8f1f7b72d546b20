"""What the service tests share: a database copied from the test template, the services started
on it by scripts/services in a folder of their own, SQL through psql, the Maildir read back."""

import collections
import email
import email.parser
import email.policy
import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.environ.get("BUILD_DIR") or os.path.join(ROOT, "build")


def literal(text):
    """A dollar-quoted SQL literal (the tests' own values, never outside input)."""
    assert "$v$" not in text
    return "$v$" + text + "$v$"


class Database:
    def __init__(self, label):
        self.host = os.environ["COMPRAS_TEST_PGHOST"]
        self.port = os.environ["COMPRAS_TEST_PGPORT"]
        template = os.environ.get("COMPRAS_TEST_TEMPLATE", "compras_template")
        self.name = "t_%s_%d" % (label, os.getpid())
        self.sql("CREATE DATABASE \"%s\" TEMPLATE \"%s\" STRATEGY FILE_COPY" % (self.name, template),
                 database="postgres")

    def drop(self):
        self.sql("DROP DATABASE IF EXISTS \"%s\" WITH (FORCE)" % self.name, database="postgres")

    def psql(self, args, user="postgres", database=None, check=True):
        cmd = ["psql", "-X", "-q", "-A", "-t", "-F", "\t", "-v", "ON_ERROR_STOP=1", "-h", self.host,
               "-p", self.port, "-U", user, "-d", database or self.name] + args
        return subprocess.run(cmd, capture_output=True, text=True, check=check)

    def sql(self, text, user="postgres", database=None):
        """Runs SQL (from a file, so that any size and any character passes); answers the rows
        printed (by every statement) as lists of texts."""
        with tempfile.NamedTemporaryFile("w", suffix=".sql", encoding="utf-8") as f:
            f.write(text)
            f.flush()
            os.chmod(f.name, 0o644)
            out = self.psql(["-f", f.name], user=user, database=database).stdout
        return [line.split("\t") for line in out.splitlines() if line != ""]

    def value(self, text, user="postgres"):
        rows = self.sql(text, user=user)
        return rows[0][0] if rows else None


class Services:
    """The services of scripts/services on one database, in a throwaway folder."""

    def __init__(self, db, **knobs):
        self.dir = tempfile.mkdtemp(prefix="compras-services-")
        self.env = dict(os.environ, COMPRAS_SERVICES_DIR=self.dir, BUILD_DIR=BUILD, PGHOST=db.host,
                        PGPORT=db.port, PGDATABASE=db.name)
        self.env.pop("PGUSER", None)
        self.env.update({k: str(v) for k, v in knobs.items()})
        self.extra = []

    def run(self, *args):
        return subprocess.run([os.path.join(ROOT, "scripts", "services")] + list(args), env=self.env,
                              capture_output=True, text=True, check=True).stdout

    def up(self, *names):
        self.run("up", *names)

    def down(self, *names):
        self.run("down", *names)

    def close(self):
        for p in self.extra:
            p.terminate()
            p.wait(10)
        self.down()
        shutil.rmtree(self.dir, ignore_errors=True)

    def settings(self, name):
        out = {}
        with open(os.path.join(self.dir, name), encoding="utf-8") as f:
            for line in f:
                line = line.rstrip("\n")
                if line and not line.startswith("#") and "=" in line:
                    key, value = line.split("=", 1)
                    out[key.strip()] = value
        return out

    def port(self, name):
        with open(os.path.join(self.dir, name + ".port")) as f:
            return int(f.read())

    def start_mailer(self, conf=None):
        """Another sender on the same queue (stopped by close())."""
        env = dict(self.env, KORVA_MAILER_CONF=conf or os.path.join(self.dir, "mailer.conf"))
        p = subprocess.Popen([os.path.join(BUILD, "services", "korva-mailer")], env=env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.extra.append(p)
        return p

    def messages(self, headers_only=False):
        """Every message the local server stored: (raw bytes, parsed message)."""
        out = []
        maildir = os.path.join(self.dir, "Maildir")
        parser = email.parser.BytesHeaderParser(policy=email.policy.default) if headers_only else \
            email.parser.BytesParser(policy=email.policy.default)
        for sub in ("new", "cur"):
            folder = os.path.join(maildir, sub)
            if not os.path.isdir(folder):
                continue
            for name in sorted(os.listdir(folder)):
                with open(os.path.join(folder, name), "rb") as f:
                    raw = f.read()
                out.append((raw, parser.parsebytes(raw)))
        return out

    def messages_of(self, notification_id):
        tag = ".%s." % notification_id
        return [m for m in self.messages() if tag in str(m[1]["Message-ID"])]

    def delivered(self):
        """How many times each notification arrived, by its id (from the Message-ID)."""
        counts = collections.Counter()
        for _, msg in self.messages(headers_only=True):
            match = re.match(r"<notificacao\.(\d+)\.", str(msg["Message-ID"]))
            if match:
                counts[match.group(1)] += 1
        return counts


def wait_for(condition, timeout=20, interval=0.1, what="condition"):
    end = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > end:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(interval)


def main():
    unittest.main(verbosity=2)
