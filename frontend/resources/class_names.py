#!/usr/bin/env python3
"""Restores the spelling of control class names in a compiled .res file.

windres stores the class name of a CONTROL statement in capitals; the dialog
names its browse fields "MfcEditBrowse". Window class lookup ignores case, but
the template should carry the name as the program registers it. The names are
UTF-16 and keep their length, so the bytes are replaced in place.

usage: class_names.py INPUT.res OUTPUT.res CLASSNAME...
"""

import sys


def main(argv):
    if len(argv) < 4:
        sys.stderr.write(__doc__)
        return 2
    with open(argv[1], "rb") as f:
        data = f.read()
    for name in argv[3:]:
        shouted = name.upper().encode("utf-16-le") + b"\0\0"
        spelled = name.encode("utf-16-le") + b"\0\0"
        if shouted not in data:
            sys.stderr.write("class_names.py: no control of class %s\n" % name)
            return 1
        data = data.replace(shouted, spelled)
    with open(argv[2], "wb") as f:
        f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
