"""Writes the service worker for one build: its template with the cache's name and the SHA-256
of each of the site's files put in. The name comes from those hashes, so that any change to any
file is a new cache, and the same files always give the same name.

    service_worker.py TEMPLATE OUTPUT SITE FILE...     each FILE relative to SITE
"""
import hashlib
import json
import os
import sys


def main():
    template_path, output_path, site, *files = sys.argv[1:]
    hashes = {}
    for file in sorted(files):
        with open(os.path.join(site, file), "rb") as content:
            # Half of the digest tells one build's file from another's, and keeps the worker short.
            hashes[file] = hashlib.sha256(content.read()).hexdigest()[:32]
    listing = "".join(f"{file} {digest}\n" for file, digest in hashes.items())
    build = {"cache": "almanac-" + hashlib.sha256(listing.encode()).hexdigest()[:16],
             "files": hashes}
    with open(template_path, encoding="utf-8") as template:
        worker = template.read()
    placeholder = "const build = null;"
    if worker.count(placeholder) != 1:
        sys.exit(f"service_worker.py: {template_path} must hold {placeholder!r} once")
    worker = worker.replace(placeholder, f"const build = {json.dumps(build, separators=(',', ':'))};")
    with open(output_path, "w", encoding="utf-8") as output:
        output.write(worker)


main()
