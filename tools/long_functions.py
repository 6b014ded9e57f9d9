#!/usr/bin/env python3
"""Lists C++ functions longer than a limit (default 80 lines, signature to closing brace).

Usage: tools/long_functions.py [--limit N] [DIR ...]   (default: engine src)

A brace counter, not a parser: comments, strings and character literals are blanked first, then every
brace that opens at namespace or class level after a header holding a parenthesis is taken as a function
body (lambdas and local classes count towards the function around them). Good enough for this tree's
style; it reads nothing but .cpp and .h files.
"""
import argparse
import pathlib
import re
import sys

SCOPE_WORDS = re.compile(r"\b(namespace|class|struct|union|enum)\b")


def blank(text):
    """Comments, strings and character literals replaced by spaces, newlines kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == 'R' and text.startswith('R"', i):
            m = re.match(r'R"([^(]*)\(', text[i:])
            end = text.find(")" + m.group(1) + '"', i) if m else -1
            j = n if end < 0 else end + len(m.group(1)) + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c in "\"'":
            # A digit separator (1'000) is not a literal.
            if c == "'" and i > 0 and text[i - 1].isalnum() and i + 1 < n and text[i + 1].isalnum():
                out.append(" ")
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(c + " " * (j - i - 2) + c if j - i >= 2 else c)
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def functions(path):
    text = blank(path.read_text(encoding="utf-8", errors="replace"))
    # Preprocessor lines hold no braces of interest and may hold unbalanced ones.
    text = re.sub(r"(?m)^[ \t]*#.*$", lambda m: " " * len(m.group(0)), text)
    stack = []  # 'scope', 'func' or 'other'
    header_start = 0
    result = []
    line = 1
    func_start_line = func_name = None
    for i, c in enumerate(text):
        if c == "\n":
            line += 1
        if c == "{":
            if "func" in stack:
                stack.append("other")
                continue
            header = text[header_start:i]
            if SCOPE_WORDS.search(header.split("(")[0]) or "(" not in header:
                stack.append("scope")
            elif re.search(r"=\s*$", header) or re.search(r"\)\s*=\s*\S*$", header):
                stack.append("other")
            else:
                stack.append("func")
                name = re.findall(r"([~\w:]+(?:operator\s*\S+?)?)\s*\(", header)
                func_name = name[0] if name else "?"
                lead = len(header) - len(header.lstrip())
                func_start_line = text.count("\n", 0, header_start + lead) + 1
            header_start = i + 1
        elif c == "}":
            kind = stack.pop() if stack else "scope"
            if kind == "func":
                result.append((func_name, func_start_line, line))
            header_start = i + 1
        elif c == ";" and "func" not in stack:
            header_start = i + 1
        elif c == ":" and "func" not in stack:
            # An access label (public:) ends a header; a scope operator or an initializer list does not.
            before = text[header_start:i].strip()
            if before in ("public", "private", "protected"):
                header_start = i + 1
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--limit", type=int, default=80)
    parser.add_argument("dirs", nargs="*", default=["engine", "src"])
    args = parser.parse_args()
    found = []
    for d in args.dirs:
        for path in sorted(pathlib.Path(d).rglob("*")):
            if path.suffix not in (".cpp", ".h") or not path.is_file():
                continue
            for name, start, end in functions(path):
                length = end - start + 1
                if length > args.limit:
                    found.append((length, f"{path}:{start}", name))
    for length, where, name in sorted(found, reverse=True):
        print(f"{length:5d}  {where}  {name}")
    print(f"{len(found)} functions over {args.limit} lines", file=sys.stderr)


if __name__ == "__main__":
    main()
