"""Reads the messages the local mail server stored in a Maildir, for the module's tests: prints one
JSON list with, per message, its Message-ID, sender, recipients (the envelope's), subject, text
and attachments; each attachment is written under the output folder (one folder per message) and
named by its path there. Arguments: <Maildir> <output folder>."""

import email
import email.parser
import email.policy
import json
import os
import sys


def main():
    maildir, out = sys.argv[1], sys.argv[2]
    parser = email.parser.BytesParser(policy=email.policy.default)
    messages = []
    for sub in ("new", "cur"):
        folder = os.path.join(maildir, sub)
        if not os.path.isdir(folder):
            continue
        for name in sorted(os.listdir(folder)):
            with open(os.path.join(folder, name), "rb") as f:
                msg = parser.parsebytes(f.read())
            here = os.path.join(out, str(len(messages)))
            os.makedirs(here, exist_ok=True)
            attachments = []
            for i, part in enumerate(msg.iter_attachments()):
                path = os.path.join(here, str(i))
                with open(path, "wb") as f:
                    f.write(part.get_content() if isinstance(part.get_content(), bytes)
                            else part.get_content().encode("utf-8"))
                attachments.append({"name": part.get_filename(), "type": part.get_content_type(),
                                    "path": path})
            body = msg.get_body(preferencelist=("plain",))
            messages.append({
                "message_id": str(msg["Message-ID"]),
                "from": str(msg["From"]),
                "to": str(msg["X-RcptTo"]),
                "subject": str(msg["Subject"]),
                "text": body.get_content().replace("\r\n", "\n") if body is not None else "",
                "attachments": attachments,
            })
    json.dump(messages, sys.stdout)


main()
