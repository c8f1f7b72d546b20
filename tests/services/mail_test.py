"""The notification queue delivered by korva-mailer to the local mail server: what arrives, exactly
once, while the server goes away and comes back, and what never reaches a header."""

import os
import subprocess
import tempfile
import unittest

from harness import BUILD, Database, Services, literal, main, wait_for

SENDER = "compras@korvaalimentos.com.br"


class MailTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.db = Database("mail")
        # A long poll: what is queued is sent because the database wakes the sender. The settling
        # time covers the gap between a notification and its attachments of 600 KB written
        # in statements of their own, also on a loaded machine.
        cls.services = Services(cls.db, MAILER_SETTLE_SECONDS=2, MAILER_POLL_SECONDS=60,
                                MAILER_RETRY_MIN_SECONDS=0.2, MAILER_RETRY_MAX_SECONDS=1)
        cls.services.up()
        # The demo's own queue goes first; the tests look only at their own rows.
        wait_for(lambda: cls.db.value("SELECT count(*) FROM korva.notificacao WHERE enviado = 0") == "0",
                 what="the demo's queued notifications")

    @classmethod
    def tearDownClass(cls):
        cls.services.close()
        cls.db.drop()

    def tearDown(self):
        self.assertIn("mailer: running", self.services.run("status"), "the sender died")

    def queue(self, subject, text, recipients, sender=SENDER, count=1, attachments=(), together=False):
        """Queues notifications as a buyer (the application role), in one session: each
        notification committed on its own, then its attachments (name, content), as older callers
        do and the settling time is for; or, with `together`, everything in one transaction, as the
        module's screens do. Answers their ids."""
        statements = []
        for _ in range(count):
            statements.append(
                "INSERT INTO korva.notificacao (id_notificacao, id_processo_notificacao, tipo, remetente,"
                " destinatario, assunto, mensagem, enviado, tabela, chave, codigo_empresa)"
                " VALUES (nextval('korva.sq_notificacao'), 2, 'E', %s, %s, %s, %s, 0, 'KORVA_MAT.PROCESSO_COMPRA', 1, 1);"
                % (literal(sender), literal(recipients), literal(subject), literal(text)))
            statements += ["INSERT INTO korva.notificacao_anexo (id_notificacao_anexo, id_notificacao, anexo,"
                           " nome_arquivo) VALUES (nextval('korva.sq_notificacao_anexo'),"
                           " currval('korva.sq_notificacao'), '\\x%s'::bytea, %s);" % (content.hex(), literal(name))
                           for name, content in attachments]
            statements.append("SELECT currval('korva.sq_notificacao');")
        if together:
            statements = ["BEGIN;"] + statements + ["COMMIT;"]
        rows = self.db.sql("\n".join(statements), user="comprador")
        return [r[0] for r in rows]

    def sent(self, ids):
        return self.db.value("SELECT count(*) FROM korva.notificacao WHERE enviado = 1 AND id_notificacao IN (%s)"
                             % ",".join(ids)) == str(len(ids))

    def test_a_notification_arrives_with_its_headers_text_and_attachments(self):
        subject = "Cotação nº 12 – preços de rolamentos"
        text = "Prezado(a) JOÃO,\n\nSegue a cotação do processo 2025/12.\nAtenciosamente,\nANA PAULA"
        pdf = os.urandom(600 * 1024)  # more than one slice of the column
        planilha = "Relação de preços;;\n".encode("utf-8") * 200
        # Queued with its attachments in one transaction, as the screens do: what arrives cannot
        # depend on how long a loaded machine takes between statements.
        (nid,) = self.queue(subject, text, "vendas@rolpar.com.br; Maria Souza <compras@rolpar.com.br>;",
                            attachments=[("COTACAO.PDF", pdf), ("C:\\Temp\\Relação de preços.xls", planilha)],
                            together=True)
        wait_for(lambda: self.sent([nid]), what="the notification to be sent")

        ((raw, msg),) = self.services.messages_of(nid)
        self.assertEqual(msg["Subject"], subject)
        self.assertEqual(msg["From"], SENDER)
        self.assertEqual([a.addr_spec for a in msg["To"].addresses], ["vendas@rolpar.com.br", "compras@rolpar.com.br"])
        self.assertEqual(msg["To"].addresses[1].display_name, "Maria Souza")
        self.assertEqual(msg["X-RcptTo"], "vendas@rolpar.com.br, compras@rolpar.com.br")  # the envelope
        self.assertIsNotNone(msg["Date"])
        body = msg.get_body(preferencelist=("plain",))
        self.assertEqual(body.get_content_charset(), "utf-8")
        self.assertEqual(body.get_content().replace("\r\n", "\n").rstrip("\n"), text)
        attachments = [(a.get_filename(), a.get_content_type(), a.get_content()) for a in msg.iter_attachments()]
        self.assertEqual(attachments, [("COTACAO.PDF", "application/pdf", pdf),
                                       ("Relação de preços.xls", "application/vnd.ms-excel", planilha)])
        self.assertEqual(self.db.sql("SELECT tentativas_envio, erro_envio IS NULL, data_envio IS NOT NULL"
                                     "  FROM korva.notificacao WHERE id_notificacao = %s" % nid),
                         [["0", "t", "t"]])

    def test_two_senders_never_send_a_row_twice(self):
        second = self.services.start_mailer()
        ids = self.queue("Convite para cotação", "Preços no portal.", "vendas@mecapar.com.br", count=30,
                         attachments=[("PROPOSTA.PDF", os.urandom(100 * 1024))])
        wait_for(lambda: self.sent(ids), timeout=40, what="30 notifications to be sent")
        delivered = self.services.delivered()
        self.assertEqual({nid: delivered[nid] for nid in ids}, {nid: 1 for nid in ids})
        self.assertIsNone(second.poll(), "the second sender is still running")

    def test_the_server_away_and_back_mid_queue(self):
        before = self.queue("Lote antes da parada", "Primeiro lote.", "vendas@onduladosul.com.br", count=3)
        wait_for(lambda: self.sent(before), what="the first batch")
        self.services.down("mail")
        during = self.queue("Lote durante a parada", "Segundo lote.", "vendas@onduladosul.com.br", count=5)

        # Nothing is lost or marked sent meanwhile, and every queued row shows why it waits.
        def reasons_visible():
            rows = self.db.sql("SELECT enviado, erro_envio FROM korva.notificacao WHERE id_notificacao IN (%s)"
                               % ",".join(during))
            return all(r[0] == "0" and r[1].startswith("Servidor de e-mail indisponível") for r in rows)
        wait_for(reasons_visible, what="the failure reason on every queued row")
        self.assertGreaterEqual(int(self.db.value("SELECT max(tentativas_envio) FROM korva.notificacao"
                                                  " WHERE id_notificacao IN (%s)" % ",".join(during))), 1)

        self.services.up("mail")
        wait_for(lambda: self.sent(during), timeout=30, what="the queue after the server came back")
        delivered = self.services.delivered()
        self.assertEqual({nid: delivered[nid] for nid in before + during}, {nid: 1 for nid in before + during})
        self.assertEqual(self.db.value("SELECT count(*) FROM korva.notificacao WHERE erro_envio IS NOT NULL"
                                       " AND id_notificacao IN (%s)" % ",".join(during)), "0")

    def test_line_breaks_never_reach_a_header(self):
        # Subject and sender name: flattened to one line and delivered.
        (nid,) = self.queue("Oferta\r\nBcc: intruso@exemplo.com\r\n\r\nCorpo falso", "Texto.",
                            "vendas@rolpar.com.br",
                            sender="Compras\r\nBcc: intruso@exemplo.com <%s>" % SENDER)
        wait_for(lambda: self.sent([nid]), what="the notification with line breaks in its subject")
        ((raw, msg),) = self.services.messages_of(nid)
        head = raw.split(b"\n\n", 1)[0].decode("ascii")
        names = [line.split(":", 1)[0].lower() for line in head.splitlines() if not line[:1].isspace()]
        self.assertNotIn("bcc", names)
        self.assertEqual(names.count("subject"), 1)
        self.assertEqual(msg["Subject"], "Oferta Bcc: intruso@exemplo.com Corpo falso")
        self.assertEqual(msg["From"].addresses[0].display_name, "Compras Bcc: intruso@exemplo.com")
        self.assertEqual(msg["X-RcptTo"], "vendas@rolpar.com.br")

        # A recipient carrying a header: refused, kept queued with the reason.
        (bad,) = self.queue("Convite", "Texto.", "vendas@rolpar.com.br\r\nBcc: intruso@exemplo.com")
        wait_for(lambda: self.db.value("SELECT erro_envio FROM korva.notificacao WHERE id_notificacao = %s" % bad),
                 what="the refusal of the recipient")
        self.assertEqual(self.db.sql("SELECT enviado, erro_envio FROM korva.notificacao WHERE id_notificacao = %s"
                                     % bad),
                         [["0", 'Destinatário inválido: "vendas@rolpar.com.br Bcc: intruso@exemplo.com".']])
        self.assertEqual(self.services.messages_of(bad), [])
        self.assertTrue(all("intruso" not in str(m["X-RcptTo"]) for _, m in self.services.messages()))

    def test_refuses_a_remote_server_and_settings_others_may_read(self):
        cases = [
            ("remote server", "SMTP_HOST=192.0.2.10\nSMTP_PORT=25\n", 0o600, "is not on this machine"),
            ("readable by others", "SMTP_HOST=127.0.0.1\nSMTP_PORT=25\n", 0o644, "mode 0600"),
        ]
        for label, text, mode, message in cases:
            with self.subTest(label), tempfile.NamedTemporaryFile("w", suffix=".conf") as f:
                f.write(text)
                f.flush()
                os.chmod(f.name, mode)
                r = subprocess.run([os.path.join(BUILD, "services", "korva-mailer")], capture_output=True,
                                   text=True, timeout=20, env=dict(self.services.env, KORVA_MAILER_CONF=f.name))
                self.assertEqual(r.returncode, 2)
                self.assertIn(message, r.stderr)


if __name__ == "__main__":
    main()
