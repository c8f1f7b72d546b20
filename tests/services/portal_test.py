"""The link service and the suppliers' quotation page (korva-portal): authentication, the link,
a supplier typing prices and closing in headless Chromium, and what a wrong or foreign link,
a forged post or a closed quotation reaches."""

import base64
import http.client
import os
import re
import shutil
import tempfile
import unittest
import urllib.parse

from harness import ROOT, Database, Services, main, wait_for

NAME_WITH_MARKUP = 'PARAFUSO <script>alert("x")</script> & "ARRUELA"'


class PortalTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.db = Database("portal")
        with open(os.path.join(ROOT, "tests", "db", "sql", "00_fixture.sql"), encoding="utf-8") as f:
            cls.db.sql(f.read())
        # A process of company 9 with two materials and three suppliers (lines generated).
        row = cls.db.sql("""
            CREATE TEMP TABLE p AS SELECT * FROM teste.processo();
            SELECT teste.material(990701), teste.material(990702);
            UPDATE korva_mat.material SET nome = %s WHERE codigo_material = 990702;
            SELECT teste.solicitacao(ano, numero, 990701, 5), teste.solicitacao(ano, numero, 990702, 3, 'UN') FROM p;
            SELECT teste.convidar(id, 1001), teste.convidar(id, 1002), teste.convidar(id, 1003) FROM p;
        """ % ("$n$" + NAME_WITH_MARKUP + "$n$"))[-1]
        cls.rows = dict(zip(("a", "b", "c"), row))
        cls.services = Services(cls.db)
        cls.services.up("portal")
        cls.credentials = cls.services.settings("link-client.conf")
        cls.page_base = cls.db.value("SELECT url_processo_web FROM korva_mat.parametro_materiais WHERE codigo_empresa = 9")
        cls.link_base = cls.db.value("SELECT url_criptografia_cotacao FROM korva_mat.parametro_materiais"
                                     " WHERE codigo_empresa = 9")

    @classmethod
    def tearDownClass(cls):
        cls.services.close()
        cls.db.drop()

    # -- HTTP helpers ---------------------------------------------------------------------------

    def request(self, method, url, body=None, headers=None):
        u = urllib.parse.urlsplit(url)
        conn = http.client.HTTPConnection(u.hostname, u.port, timeout=20)
        conn.request(method, u.path + ("?" + u.query if u.query else ""), body=body, headers=headers or {})
        r = conn.getresponse()
        data = r.read()
        conn.close()
        return r.status, r, data

    def basic(self, user, password):
        return "Basic " + base64.b64encode(("%s:%s" % (user, password)).encode("utf-8")).decode("ascii")

    def token_for(self, row):
        status, _, body = self.request("GET", self.link_base + row, headers={
            "Authorization": self.basic(self.credentials["LINK_USER"], self.credentials["LINK_PASSWORD"]),
            "Content-Type": "text/html", "Accept": "text/html, */*"})
        self.assertEqual(status, 200)
        return body.decode("ascii")[1:-1]

    def page_cookie(self, token):
        """GETs the page as a browser would; answers its CSRF cookie (also the form's field)."""
        status, r, body = self.request("GET", self.page_base + token)
        self.assertEqual(status, 200)
        cookie = re.match(r"korva_csrf=([A-Za-z0-9_-]+);", r.getheader("Set-Cookie")).group(1)
        self.assertIn('name="csrf" value="%s"' % cookie, body.decode("utf-8"))
        return cookie

    def post(self, token, fields, cookie=None, origin=None):
        headers = {"Content-Type": "application/x-www-form-urlencoded"}
        if cookie:
            headers["Cookie"] = "korva_csrf=" + cookie
        if origin:
            headers["Origin"] = origin
        return self.request("POST", self.page_base + token, urllib.parse.urlencode(fields), headers)

    def line(self, row, material, columns="valor_unitario, marca, prazo_entrega"):
        return self.db.sql("SELECT %s FROM korva_mat.cotacao_compra_material WHERE id_cotacao_compra_fornecedor = %s"
                           " AND codigo_material = %s" % (columns, row, material))[0]

    # -- the link service -----------------------------------------------------------------------

    def test_the_link_service_wants_its_user_and_password(self):
        user, password = self.credentials["LINK_USER"], self.credentials["LINK_PASSWORD"]
        cases = [
            ("no authentication", None, 401),
            ("wrong password", self.basic(user, password + "x"), 401),
            ("wrong user", self.basic(user + "x", password), 401),
            ("not basic", "Bearer " + password, 401),
            ("not base64", "Basic %%%", 401),
            ("right", self.basic(user, password), 200),
        ]
        for label, authorization, expected in cases:
            with self.subTest(label):
                headers = {"Authorization": authorization} if authorization else {}
                status, r, body = self.request("GET", self.link_base + self.rows["a"], headers=headers)
                self.assertEqual(status, expected)
                if expected == 401:
                    self.assertIn("Basic", r.getheader("WWW-Authenticate"))
                    self.assertNotIn(b'"', body)
                else:
                    self.assertRegex(body.decode("ascii"), r'^"[A-Za-z0-9_-]{43}"$')

    def test_each_link_is_new_and_only_its_hash_is_kept(self):
        first, second = self.token_for(self.rows["a"]), self.token_for(self.rows["a"])
        self.assertNotEqual(first, second)
        self.assertEqual(self.db.value(
            "SELECT count(*) FROM korva_portal.link_cotacao WHERE hash_token IN (sha256('%s'), sha256('%s'))"
            " AND id_cotacao_compra_fornecedor = %s" % (first, second, self.rows["a"])), "2")
        auth = {"Authorization": self.basic(self.credentials["LINK_USER"], self.credentials["LINK_PASSWORD"])}
        for path in ("999999999", "1%3BSELECT", "abc"):
            with self.subTest(path):
                self.assertEqual(self.request("GET", self.link_base + path, headers=auth)[0], 404)

    # -- the page in a browser ------------------------------------------------------------------

    def test_a_supplier_types_its_prices_and_closes_in_the_browser(self):
        from selenium import webdriver
        from selenium.common.exceptions import NoAlertPresentException
        from selenium.webdriver.chrome.service import Service
        from selenium.webdriver.common.by import By

        row = self.rows["a"]
        url = self.page_base + self.token_for(row)
        profile = tempfile.mkdtemp(prefix="compras-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        # No background traffic: the test reaches nothing but the portal on loopback.
        for arg in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                    "--user-data-dir=" + profile, "--no-first-run", "--disable-background-networking",
                    "--disable-component-update", "--disable-sync", "--disable-extensions",
                    "--disable-default-apps"):
            options.add_argument(arg)
        driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        try:
            driver.get(url)
            self.assertEqual(driver.find_element(By.ID, "fornecedor").text, "MOINHO PG")
            # Markup in the data is shown as text, never run.
            self.assertIn(NAME_WITH_MARKUP, driver.find_element(By.CSS_SELECTOR, 'tr[data-material="990702"]').text)
            self.assertRaises(NoAlertPresentException, lambda: driver.switch_to.alert.text)

            def type_into(name, text):
                field = driver.find_element(By.NAME, name)
                field.clear()
                field.send_keys(text)

            type_into("preco_990701", "12,50")
            type_into("marca_990701", "AÇO FORTE")
            type_into("prazo_990701", "7")
            type_into("preco_990702", "1.234,5")
            driver.find_element(By.ID, "salvar").click()
            wait_for(lambda: driver.find_elements(By.ID, "mensagem"), what="the page after saving")
            self.assertEqual(driver.find_element(By.ID, "mensagem").text, "Preços gravados.")
            self.assertEqual(driver.find_element(By.NAME, "preco_990701").get_attribute("value"), "12,50")
            if os.environ.get("COMPRAS_SCREENSHOT_DIR"):  # the documentation's picture of the page
                driver.set_window_size(1280, 900)
                driver.save_screenshot(os.path.join(os.environ["COMPRAS_SCREENSHOT_DIR"], "supplier_page.png"))

            type_into("observacao", "Entrega em 7 dias; frete incluso.")
            driver.find_element(By.ID, "encerrar").click()
            wait_for(lambda: driver.find_elements(By.ID, "encerrada"), what="the page after closing")
            self.assertEqual(driver.find_element(By.ID, "mensagem").text, "Digitação encerrada. Obrigado!")
            self.assertEqual(driver.find_elements(By.TAG_NAME, "input"), [])
        finally:
            driver.quit()
            shutil.rmtree(profile, ignore_errors=True)

        self.assertEqual(self.line(row, 990701), ["12.50", "AÇO FORTE", "7"])
        self.assertEqual(self.line(row, 990702)[0], "1234.5")
        self.assertEqual(self.db.sql(
            "SELECT encerrada_web, encerrada, observacao_fornecedor, valor_total > 0"
            "  FROM korva_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra_fornecedor = %s" % row),
            [["1", "0", "Entrega em 7 dias; frete incluso.", "t"]])
        # The buyer's change history names the portal as the author of every typed value.
        self.assertEqual(self.db.sql(
            "SELECT DISTINCT l.usuario FROM korva_mat.cotacao_compra_material_log l"
            "  JOIN korva_mat.cotacao_compra_material m USING (id_cotacao_compra_material)"
            " WHERE m.id_cotacao_compra_fornecedor = %s" % row), [["KORVA_WEB"]])

    # -- what a post must carry, and what a link reaches ----------------------------------------

    def test_posts_need_the_pages_own_cookie_and_origin(self):
        token = self.token_for(self.rows["b"])
        cookie = self.page_cookie(token)
        origin = urllib.parse.urlsplit(self.page_base)
        own = "%s://%s" % (origin.scheme, origin.netloc)
        before = self.line(self.rows["b"], 990701)
        cases = [
            ("no cookie", None, cookie, own, 403),
            ("cookie and field differ", cookie, "A" * 43, own, 403),
            ("no field", cookie, None, own, 403),
            ("another site", cookie, cookie, "http://intruso.example", 403),
            ("an opaque origin", cookie, cookie, "null", 403),
        ]
        for label, sent_cookie, field, sent_origin, expected in cases:
            with self.subTest(label):
                fields = {"acao": "salvar", "preco_990701": "99,99"}
                if field:
                    fields["csrf"] = field
                self.assertEqual(self.post(token, fields, sent_cookie, sent_origin)[0], expected)
        self.assertEqual(self.line(self.rows["b"], 990701), before)

        status, r, _ = self.post(token, {"csrf": cookie, "acao": "salvar", "preco_990701": "99,99"}, cookie, own)
        self.assertEqual((status, r.getheader("Location")), (303, token + "?msg=salvo"))
        self.assertEqual(self.line(self.rows["b"], 990701)[0], "99.99")

    def test_a_link_reaches_only_its_own_supplier_row(self):
        token_b = self.token_for(self.rows["b"])
        cookie = self.page_cookie(token_b)
        before_c = self.line(self.rows["c"], 990702)
        # Supplier B posts values for the materials that C quotes as well: only B's lines change.
        status, _, _ = self.post(token_b, {"csrf": cookie, "acao": "salvar", "preco_990702": "3,33"}, cookie)
        self.assertEqual(status, 303)
        self.assertEqual(self.line(self.rows["b"], 990702)[0], "3.33")
        self.assertEqual(self.line(self.rows["c"], 990702), before_c)

        forged = base64.urlsafe_b64encode(os.urandom(32)).decode("ascii").rstrip("=")
        for label, token in (("forged", forged), ("malformed", "abc")):
            with self.subTest(label):
                self.assertEqual(self.request("GET", self.page_base + token)[0], 404)
                self.assertEqual(self.post(token, {"csrf": cookie, "preco_990702": "1"}, cookie)[0], 404)
        self.assertEqual(self.line(self.rows["c"], 990702), before_c)

    def test_refused_values_and_a_closed_quotation_change_nothing(self):
        token = self.token_for(self.rows["c"])
        cookie = self.page_cookie(token)
        before = self.line(self.rows["c"], 990701)
        for typed, message in (("12a", "Valor inválido"), ("1.234", "Valor ambíguo"), ("-5", "Valor inválido")):
            with self.subTest(typed):
                status, _, body = self.post(token, {"csrf": cookie, "acao": "salvar", "preco_990701": typed}, cookie)
                self.assertEqual(status, 422)
                self.assertIn(message, body.decode("utf-8"))
                self.assertIn('value="%s"' % typed, body.decode("utf-8"))  # shown again to be corrected
        self.assertEqual(self.line(self.rows["c"], 990701), before)

        # The buyer closes the supplier's quotation: the page only shows it, posts are refused.
        self.db.sql("UPDATE korva_mat.cotacao_compra_fornecedor SET encerrada = 1"
                    " WHERE id_cotacao_compra_fornecedor = %s" % self.rows["c"])
        status, _, body = self.request("GET", self.page_base + token)
        self.assertEqual(status, 200)
        self.assertIn('id="encerrada"', body.decode("utf-8"))
        self.assertNotIn("<input", body.decode("utf-8"))
        status, _, body = self.post(token, {"csrf": cookie, "acao": "encerrar", "preco_990701": "5,00"}, cookie)
        self.assertEqual(status, 409)
        self.assertIn("A digitação de preços deste participante já foi encerrada.", body.decode("utf-8"))
        self.assertEqual(self.line(self.rows["c"], 990701), before)


if __name__ == "__main__":
    main()
