"""Loads the Python verification sample as shown and runs it over the vectors; prints one result a line.
Usage: python3 verify_samples.py SAMPLE VECTORS"""
import json
import sys

scope = {}
with open(sys.argv[1], encoding="utf-8") as sample:
    exec(compile(sample.read(), sys.argv[1], "exec"), scope)
with open(sys.argv[2], encoding="utf-8") as vectors:
    for v in json.load(vectors):
        ok = scope["verify_tarvo_webhook"](v["secret"], v["body"].encode("utf-8"), v["signature"], v["timestamp"])
        print(f"{v['name']}={'true' if ok else 'false'}")
