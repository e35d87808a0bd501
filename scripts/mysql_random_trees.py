"""Random expression trees of depth 3 for the catalogue's sweep (scripts/mysql_catalogue_sweep.py --trees N).

The fixed nest puts one call inside another in one place; what a piece hands on to the piece above it also depends
on what stands beside it. Each tree here is three pieces deep and built to meet those: choices (CASE, COALESCE,
IFNULL, NULLIF, GREATEST, LEAST) mixing CHAR(n), VARCHAR, TEXT and strings written out, with trailing blanks
among them; unsigned operands under every rounding and choice; places and lengths read from columns and from
expressions; conditions that are constants; dates and times against strings; doubles near the bottom of their
range. The sweep stores each tree as one of every target a stored column has, views it, and checks it where it is
a truth value.
"""

import random
import re

# The leaves of each kind: columns of the sweep's table of every type, and literals written out.
TEXT_COLUMNS = ["ch", "cl", "vc", "vl", "tx", "tl"]
TEXT_LITERALS = ["'x  '", "'ab'", "''", "'trail  '", "' 7 '", "'AbC'"]
UNSIGNED_COLUMNS = ["tiu", "siu", "miu", "iu", "biu"]
SIGNED_COLUMNS = ["ti", "si", "i", "bi"]
DECIMAL_COLUMNS = ["d2", "d6", "d0"]
DOUBLE_COLUMNS = ["db", "fl", "fr"]
NUMBER_LITERALS = ["7", "0", "-3", "2.50", "12.555", "1e-300", "1.5e1"]
DATE_COLUMNS = ["dt", "dtm", "dt6", "ts", "tm", "t3"]
DATE_LITERALS = ["'2024-02-29'", "'2024-02-29 10:00:56'", "'10:00'", "'10:00:56'", "'1970-01-01'"]
PLACES = ["0", "1", "2", "4", "-1", "(1 + 1)", "`ti`", "`i`", "(`i` - 4)", "`tiu`", "CHAR_LENGTH(`ch`)"]
CONDITIONS = ["TRUE", "FALSE", "(1 = 1)", "NULL", "(1 > 2)", "('a' = 'a')", "(`id` > 2)", "(`i` > 0)",
              "(`ch` = 'ab')", "(`vc` IS NULL)"]

# The targets a stored column takes, by the kind of the tree's top: mostly those of its kind, now and then any of
# VARCHAR, DECIMAL, BIGINT, DOUBLE and DATE; narrow text, which a value or a DEFAULT may not fit.
ANY_TARGET = ["varchar(255)", "decimal(40,10)", "bigint", "double", "date"]
TARGETS = {
    "s": ["varchar(255)", "char(20)", "text", "varchar(3)", "char(2)"],
    "u": ["bigint", "bigint unsigned", "int", "decimal(40,10)", "varchar(255)", "double"],
    "n": ["decimal(40,10)", "decimal(10,2)", "bigint", "double", "varchar(255)", "int"],
    "d": ["date", "datetime", "time", "varchar(255)"],
    "b": ["tinyint", "bigint", "varchar(255)"],
}


class Tree:
    """An expression of pieces three deep: `form` with a {} a child, each child a Tree or a leaf (a column's name,
    a literal, or a place or condition written out that may name columns in backticks). It answers what the sweep
    asks of a nested call (scripts/mysql_catalogue_sweep.py's Nested)."""

    def __init__(self, form, children, kind):
        self.form, self.children, self.kind = form, list(children), kind

    def node(self, alias, leaf):
        from mysql_differential_fuzz import Node
        return Node(self.form, [child.node(alias, leaf) if isinstance(child, Tree) else leaf(child, alias)
                                for child in self.children], self.kind)

    def reads_columns(self, columns):
        return any(child.reads_columns(columns) if isinstance(child, Tree) else child in columns or "`" in child
                   for child in self.children)

    def literal(self, as_literal):
        """The tree with a literal of each column's kind, as a DEFAULT takes it; a place or condition that names
        a column has the column's literal in its place."""
        def written(child):
            if isinstance(child, Tree):
                return child.literal(as_literal)
            return re.sub(r"`(\w+)`", lambda m: as_literal(m.group(1)) if m.group(1) != "id" else "1",
                          as_literal(child))
        return Tree(self.form, [written(child) for child in self.children], self.kind)

    def truth(self):
        return self.kind == "b"

    def __str__(self):
        return self.form.format(*(str(child) for child in self.children))

    def __eq__(self, other):
        return isinstance(other, Tree) and str(self) == str(other)

    def __hash__(self):
        return hash(str(self))


class Grower:
    """Grows trees by a seed: each piece asks for children of the kinds it reads."""

    def __init__(self, seed):
        self.random = random.Random(seed)

    def pick(self, options):
        return self.random.choice(options)

    def leaf(self, kind):
        r = self.random.random
        if kind == "s":
            return self.pick(TEXT_COLUMNS) if r() < 0.6 else self.pick(TEXT_LITERALS)
        if kind == "u":
            return self.pick(UNSIGNED_COLUMNS)
        if kind == "n":
            return self.pick(self.pick([UNSIGNED_COLUMNS, SIGNED_COLUMNS, DECIMAL_COLUMNS, DOUBLE_COLUMNS,
                                        NUMBER_LITERALS]))
        if kind == "d":
            return self.pick(DATE_COLUMNS) if r() < 0.6 else self.pick(DATE_LITERALS)
        return self.pick(CONDITIONS)

    def grow(self, kind, depth):
        """A tree of `kind` ('s' text, 'u' unsigned, 'n' number, 'd' a date or time, 'b' truth) and `depth`
        pieces deep below it, a leaf at 0."""
        if depth == 0:
            return self.leaf(kind)
        return self.pick(PIECES[kind])(self, depth)

    def child(self, kind, depth):
        # Most children are as deep as they may be: the tree is three pieces deep.
        return self.grow(kind, depth - 1 if self.random.random() < 0.8 else self.random.randrange(depth))

    def choice_of(self, kind, depth, count):
        """Values of which a choice takes one: of one kind, or for text, CHAR(n) beside the others, and for
        dates, a string written out beside a date or time."""
        values = [self.child(kind, depth) for _ in range(count)]
        if kind == "s" and self.random.random() < 0.7:
            values[self.random.randrange(count)] = self.pick(["ch", "cl"])
        if kind == "d" and self.random.random() < 0.7:
            values[self.random.randrange(count)] = self.pick(DATE_LITERALS)
        if self.random.random() < 0.1:
            values[self.random.randrange(count)] = "NULL"
        return values


def choices(kind):
    """The choices of one value among values of `kind`."""
    def case(g, d):
        a, b = g.choice_of(kind, d, 2)
        return Tree("CASE WHEN {} THEN {} ELSE {} END", [g.pick(CONDITIONS), a, b], kind)

    def case_operand(g, d):
        a, b = g.choice_of(kind, d, 2)
        return Tree("CASE {} WHEN 1 THEN {} WHEN 2 THEN {} ELSE {} END", ["`id`", a, b, g.child(kind, d)], kind)

    def two(name):
        return lambda g, d: Tree(f"{name}({{}}, {{}})", g.choice_of(kind, d, 2), kind)

    return [case, case_operand, two("COALESCE"), two("IFNULL"), two("NULLIF"), two("GREATEST"), two("LEAST")]


def text_pieces():
    def over(form, *extra):
        return lambda g, d: Tree(form, [g.child("s", d)] + [g.pick(options) for options in extra], "s")

    def counted(name):
        return lambda g, d: Tree(f"{name}({{}}, {{}})", [g.child("s", d), g.pick(PLACES)], "s")

    return choices("s") + [
        over("UPPER({})"), over("LOWER({})"), over("REPLACE({}, ' ', '_')"), over("CONCAT({}, '|')"),
        over("CONCAT_WS('-', {}, 'z')"), over("TRIM({})"), over("RTRIM({})"), over("REVERSE({})"),
        counted("LEFT"), counted("RIGHT"), counted("REPEAT"),
        lambda g, d: Tree("LPAD({}, {}, '*')", [g.child("s", d), g.pick(PLACES)], "s"),
        lambda g, d: Tree("SUBSTRING({}, 1, {})", [g.child("s", d), g.pick(PLACES)], "s"),
        lambda g, d: Tree("CAST({} AS CHAR)", [g.child(g.pick("nud"), d)], "s"),
        lambda g, d: Tree("CONCAT({}, {})", [g.child("s", d), g.child(g.pick("nud"), d)], "s"),
    ]


def number_pieces(kind):
    """Roundings and choices of numbers of `kind` ('u' keeps an unsigned operand unsigned), and arithmetic."""
    def whole(name):
        return lambda g, d: Tree(f"{name}({{}})", [g.child(kind, d)], kind)

    def rounded(g, d):
        return Tree("ROUND({}, {})", [g.child(kind, d), g.pick(PLACES)], kind)

    pieces = choices(kind) + [whole("CEIL"), whole("CEILING"), whole("FLOOR"), whole("ROUND"), rounded,
                              whole("ABS"), lambda g, d: Tree("MOD({}, 3)", [g.child(kind, d)], kind)]
    if kind == "n":
        pieces += [
            lambda g, d: Tree(f"({{}} {g.pick(['+', '-', '*', '/', '%'])} {{}})",
                              [g.child(g.pick("nu"), d), g.child(g.pick("nu"), d)], "n"),
            lambda g, d: Tree(f"({{}} {g.pick(['-', '*', '/'])} {{}})",
                              [g.child(g.pick("nu"), d), g.pick(["10", "-1", "1e-300", "`i`", "0.5"])], "n"),
            lambda g, d: Tree("(- {})", [g.child(g.pick("nu"), d)], "n"),
            lambda g, d: Tree("CHAR_LENGTH({})", [g.child("s", d)], "n"),
            lambda g, d: Tree("LENGTH({})", [g.child("s", d)], "n"),
            lambda g, d: Tree("({} * {})", [g.pick(DOUBLE_COLUMNS + ["1e-300"]), g.child("n", d)], "n"),
        ]
    return pieces


def date_pieces():
    return choices("d") + [
        lambda g, d: Tree("NULLIF({}, {})", [g.pick(DATE_LITERALS), g.child("d", d)], "d"),
        lambda g, d: Tree("COALESCE({}, {})", [g.child("d", d), g.pick(DATE_LITERALS)], "d"),
    ]


def truth_pieces():
    def compared(kind):
        return lambda g, d: Tree(f"({{}} {g.pick(['=', '<', '<>', '>='])} {{}})",
                                 [g.child(kind, d), g.child(kind, d)], "b")

    return [
        compared("s"), compared("n"), compared("d"), compared("u"),
        lambda g, d: Tree("(CHAR_LENGTH({}) < {})", [g.child("s", d), g.pick(["6", "3", "`i`"])], "b"),
        lambda g, d: Tree("({} LIKE 'ab%')", [g.child("s", d)], "b"),
        lambda g, d: Tree("(({} - 10) > 0)", [g.child("u", d)], "b"),
        lambda g, d: Tree("({} IS NOT NULL)", [g.child(g.pick("snud"), d)], "b"),
    ]


PIECES = {"s": text_pieces(), "u": number_pieces("u"), "n": number_pieces("n"), "d": date_pieces(),
          "b": truth_pieces()}


def random_trees(count, seed):
    """`count` trees three pieces deep, with the target each is stored as: the top's kind weighs the classes
    the sweep seeks alike."""
    grower = Grower(seed)
    seen = set()
    while len(seen) < count:
        kind = grower.pick("ssnnuudb")
        tree = grower.grow(kind, 3)
        if isinstance(tree, Tree) and tree not in seen:
            seen.add(tree)
            yield tree, grower.pick(TARGETS[kind] if grower.random.random() < 0.8 else ANY_TARGET)
