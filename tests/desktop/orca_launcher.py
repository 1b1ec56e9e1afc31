#!/usr/bin/python3
"""Runs Debian's Orca as /usr/bin/orca does, in one private test session.

Orca allows one instance a user on the whole machine: it quits when it finds another process named
orca, and it names itself orca for others to find. A test's Orca has a desktop of its own, so it
neither looks for others nor takes the name; and it writes its debug log a line at a time, so that
the test reads each utterance as it is spoken.
"""

import builtins
import functools
import runpy
import sys

script = runpy.run_path("/usr/bin/orca", run_name="orca_in_a_private_session")
script["main"].__globals__.update(
    otherOrcas=lambda: [],
    setProcessName=lambda name: None,
    open=functools.partial(builtins.open, buffering=1),
)
sys.exit(script["main"]())
