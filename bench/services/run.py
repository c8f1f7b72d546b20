#!/usr/bin/python3
"""Benchmark of the notification sender (korva-mailer) on the development cluster (scripts/db).

Builds the database compras_bench_mail from db/ with the demo, starts the local mail server of
scripts/services in a folder of its own and, in interleaved rounds (the order alternating):
  - sender: queues COUNT notifications with one attachment of SIZE bytes each (as the module
    does, before the sender starts), starts korva-mailer and times it until every row is marked
    sent; its peak resident memory (VmHWM) is read before it stops, and compared with the peak of
    a sender that has only connected;
  - bare: bench/services/bare_smtp (build it first: cmake --build build --target bare_smtp)
    sends COUNT messages of the same size to the same server over one connection.
Prints each round and the medians. BENCH_COUNT (1000), BENCH_SIZE (102400), BENCH_ROUNDS (3).
"""

import os
import shutil
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.environ.get("BUILD_DIR") or os.path.join(ROOT, "build")
COUNT = int(os.environ.get("BENCH_COUNT", "1000"))
SIZE = int(os.environ.get("BENCH_SIZE", "102400"))
ROUNDS = int(os.environ.get("BENCH_ROUNDS", "3"))
DB = "compras_bench_mail"
DIR = "/var/tmp/compras-bench-mail"


def sh(*args, **kw):
    return subprocess.run(args, check=True, capture_output=True, text=True, **kw).stdout


def db_env():
    env = dict(os.environ)
    for line in sh(os.path.join(ROOT, "scripts", "db"), "env").splitlines():
        key, value = line.replace("export ", "").split("=", 1)
        env[key] = value.strip("'")
    return env


ENV = db_env()
ENV.update(PGDATABASE=DB, PGUSER="postgres", COMPRAS_SERVICES_DIR=DIR, BUILD_DIR=BUILD, MAILER_SETTLE_SECONDS="0",
           MAILER_POLL_SECONDS="60")


def psql(sql):
    return sh("psql", "-X", "-q", "-At", "-v", "ON_ERROR_STOP=1", "-c", sql, env=ENV).strip()


def services(*args):
    sh(os.path.join(ROOT, "scripts", "services"), *args, env=ENV)


def clear_maildir():
    new = os.path.join(DIR, "Maildir", "new")
    for name in os.listdir(new):
        os.remove(os.path.join(new, name))


def peak_kb(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def start_mailer():
    env = dict(ENV, KORVA_MAILER_CONF=os.path.join(DIR, "mailer.conf"))
    env.pop("PGUSER")
    return subprocess.Popen([os.path.join(BUILD, "services", "korva-mailer")], env=env, stderr=subprocess.DEVNULL)


def run_sender():
    psql("TRUNCATE korva.notificacao CASCADE")
    psql("INSERT INTO korva.notificacao (id_notificacao, id_processo_notificacao, tipo, remetente, destinatario,"
         " assunto, mensagem, enviado)"
         " SELECT i, 2, 'E', 'compras@korvaalimentos.com.br', 'vendas@rolpar.com.br', 'Ordem de compra ' || i,"
         " 'Prezado(a) fornecedor,' || chr(10) || 'Segue a ordem de compra.', 0 FROM generate_series(1, %d) i" % COUNT)
    psql("INSERT INTO korva.notificacao_anexo (id_notificacao_anexo, id_notificacao, anexo, nome_arquivo)"
         " SELECT i, i, convert_to(left(repeat(md5(i::text), %d), %d), 'UTF8'), 'ORDEM_COMPRA.PDF'"
         "   FROM generate_series(1, %d) i" % (SIZE // 32 + 1, SIZE, COUNT))
    psql("VACUUM ANALYZE korva.notificacao")
    clear_maildir()
    new = os.path.join(DIR, "Maildir", "new")
    start = time.monotonic()
    p = start_mailer()
    # Watching the Maildir costs nothing; a psql every few milliseconds would load the machine
    # during the sender's run only.
    while len(os.listdir(new)) < COUNT:
        time.sleep(0.02)
    while psql("SELECT count(*) FROM korva.notificacao WHERE enviado = 0") != "0":
        time.sleep(0.005)
    took = time.monotonic() - start
    peak = peak_kb(p.pid)
    p.terminate()
    p.wait()
    return took, peak


def run_bare():
    clear_maildir()
    port = open(os.path.join(DIR, "mail.port")).read().strip()
    return float(sh(os.path.join(BUILD, "bench", "bare_smtp"), "127.0.0.1", port, str(COUNT), str(SIZE)))


def idle_peak():
    psql("TRUNCATE korva.notificacao CASCADE")
    p = start_mailer()
    time.sleep(1.5)
    peak = peak_kb(p.pid)
    p.terminate()
    p.wait()
    return peak


def main():
    sh(os.path.join(ROOT, "scripts", "db"), "up")
    sh("psql", "-X", "-q", "-d", "postgres", "-c", 'DROP DATABASE IF EXISTS "%s" WITH (FORCE)' % DB, env=ENV)
    sh(os.path.join(ROOT, "scripts", "db"), "apply", DB, "1", env=ENV)
    shutil.rmtree(DIR, ignore_errors=True)
    services("up", "mail")
    try:
        idle = idle_peak()
        senders, bares, peaks = [], [], []
        for r in range(ROUNDS):
            order = (run_sender, run_bare) if r % 2 == 0 else (run_bare, run_sender)
            for step in order:
                result = step()
                if step is run_sender:
                    senders.append(result[0])
                    peaks.append(result[1])
                else:
                    bares.append(result)
            print("round %d: sender %.2f s (peak %d kB), bare client %.2f s, ratio %.2f"
                  % (r + 1, senders[-1], peaks[-1], bares[-1], senders[-1] / bares[-1]), flush=True)
        ratios = [a / b for a, b in zip(senders, bares)]
        print("%d messages with %d-byte attachments: sender median %.2f s, bare client median %.2f s;"
              " ratio of the medians %.2f, median of the rounds' ratios %.2f"
              % (COUNT, SIZE, statistics.median(senders), statistics.median(bares),
                 statistics.median(senders) / statistics.median(bares), statistics.median(ratios)))
        print("sender peak resident memory: %d kB after connecting, %d kB at most while sending (+%d kB)"
              % (idle, max(peaks), max(peaks) - idle))
    finally:
        services("down")
        shutil.rmtree(DIR, ignore_errors=True)
        sh("psql", "-X", "-q", "-d", "postgres", "-c", 'DROP DATABASE IF EXISTS "%s" WITH (FORCE)' % DB, env=ENV)


if __name__ == "__main__":
    sys.exit(main())
