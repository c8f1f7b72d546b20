"""A supplier on the quotation portal, in headless Chromium: opens the link of its invitation, types
a price per material, saves, and closes its typing. Arguments: <link> <material>=<price> ...
With COMPRAS_SCREENSHOT_DIR and COMPRAS_TOUR_PICTURE set, saves the page with the prices typed as
<dir>/<picture>.png. Prints what went wrong and exits non-zero on any failure."""

import os
import shutil
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By


def wait_for(condition, what, seconds=20):
    limit = time.time() + seconds
    while time.time() < limit:
        found = condition()
        if found:
            return found
        time.sleep(0.1)
    raise RuntimeError("timed out waiting for " + what)


def main():
    link, prices = sys.argv[1], [a.split("=", 1) for a in sys.argv[2:]]
    pace = int(os.environ.get("COMPRAS_TOUR_PACE_MS", "0")) / 1000.0
    profile = tempfile.mkdtemp(prefix="compras-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    # Nothing but the portal on loopback is reached.
    for arg in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                "--user-data-dir=" + profile, "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--disable-extensions",
                "--disable-default-apps", "--window-size=1280,900"):
        options.add_argument(arg)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        driver.get(link)
        print("supplier:", driver.find_element(By.ID, "fornecedor").text)
        for material, price in prices:
            field = driver.find_element(By.NAME, "preco_" + material)
            field.clear()
            field.send_keys(price)
            time.sleep(pace / 4)
        driver.find_element(By.ID, "salvar").click()
        wait_for(lambda: driver.find_elements(By.ID, "mensagem"), "the page after saving")
        message = driver.find_element(By.ID, "mensagem").text
        if message != "Preços gravados.":
            raise RuntimeError("saving answered: " + message)
        folder, picture = os.environ.get("COMPRAS_SCREENSHOT_DIR"), os.environ.get("COMPRAS_TOUR_PICTURE")
        if folder and picture:
            os.makedirs(folder, exist_ok=True)
            driver.save_screenshot(os.path.join(folder, picture + ".png"))
        time.sleep(pace)
        driver.find_element(By.ID, "encerrar").click()
        wait_for(lambda: driver.find_elements(By.ID, "encerrada"), "the page after closing")
        message = driver.find_element(By.ID, "mensagem").text
        if message != "Digitação encerrada. Obrigado!":
            raise RuntimeError("closing answered: " + message)
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


try:
    main()
except Exception as e:  # the scenario reports the text with its step
    print("portal: %s: %s" % (type(e).__name__, e), file=sys.stderr)
    sys.exit(1)
