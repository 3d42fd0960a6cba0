"""A task's reachable states and the factory grammar of its domain in normal form, for
the generation tests."""

import pathlib

import pydremo
from roravoz import kr

c = kr.dl.base.cnf_grammar
g = kr.dl.base.grammar
s = kr.dl.base.semantics
DATA = pathlib.Path(__file__).resolve().parents[4] / "data"


class Space:
    """A task of a data folder, its reachable states (ground or lifted; the first
    `max_states` in breadth-first order when given), the factory grammar of its domain in
    normal form and a semantics repository for the features."""

    def __init__(self, folder, problem, ground=True, domain=None, max_states=None):
        self.domain = domain or pydremo.PlanningDomain.from_file(str(DATA / folder / "domain.pddl"))
        lifted = pydremo.LiftedTask.from_file(self.domain, str(DATA / folder / problem))
        self.task = pydremo.ground(lifted) if ground else lifted
        self.prefix = "Ground" if ground else "Lifted"
        context = pydremo.ExecutionContext()
        evaluator = getattr(pydremo, self.prefix + "AxiomEvaluator")(0, self.task, context)
        self.repository = getattr(pydremo, self.prefix + "StateRepository")(0, self.task, evaluator)
        generator = getattr(pydremo, self.prefix + "SuccessorGenerator")(0, self.task, context, self.repository)
        start = generator.get_initial_node()
        seen, order = {start.get_state().get_index()}, [start]
        for node in order:
            if max_states is not None and len(order) >= max_states:
                break
            for labeled in generator.get_labeled_successor_nodes(node):
                if labeled.get_node().get_state().get_index() not in seen:
                    seen.add(labeled.get_node().get_state().get_index())
                    order.append(labeled.get_node())
        self.states = [node.get_state() for node in order[:max_states]]
        grammars = g.ConstructorRepositoryFactory().create(self.domain)
        plain = g.GrammarFactory.create(g.GrammarSpecification.MELVANE_ET_AL_AAAI2021, self.domain.get_domain(), grammars)
        self.grammar = c.translate(plain, c.ConstructorRepositoryFactory().create(self.domain))
        self.generate = getattr(c, "generate_" + self.prefix.lower())

    def output(self):
        return s.ConstructorRepositoryFactory().create(self.domain)

    def run(self, bound, states=None, output=None, **options):
        generate_options = c.GenerateOptions()
        generate_options.max_syntactic_complexity = bound
        for name, value in options.items():
            setattr(generate_options, name, value)
        return self.generate(self.grammar, self.states if states is None else states,
                             self.output() if output is None else output, generate_options)


def atoms(state):
    """{predicate: set of argument tuples} of a state."""
    result = {}
    for atom in list(state.get_static_atoms()) + list(state.get_fluent_atoms()) + list(state.get_derived_atoms()):
        name, *arguments = atom.strip("()").split()
        result.setdefault(name, set()).add(tuple(arguments))
    return result


def evaluate_text(text, facts, universe):
    tokens = text.split()
    position = 0

    def take():
        nonlocal position
        position += 1
        return tokens[position - 1]

    def walk():
        keyword = take()[1:]
        if keyword == "c_bot":
            return set()
        if keyword == "c_top":
            return set(universe)
        if keyword in ("c_atomic_state", "r_atomic_state"):
            rows = facts.get(take().strip('"'), set())
            return {row[0] for row in rows} if keyword[0] == "c" else set(rows)
        if keyword == "c_not":
            return set(universe) - walk()
        if keyword in ("c_and", "r_and"):
            return walk() & walk()
        if keyword in ("c_or", "r_or"):
            return walk() | walk()
        if keyword in ("c_some", "c_all"):
            role, concept = walk(), walk()
            successors = {a: {b for x, b in role if x == a} for a in universe}
            if keyword == "c_some":
                return {a for a in universe if successors[a] & concept}
            return {a for a in universe if successors[a] <= concept}
        if keyword == "r_inverse":
            return {(b, a) for a, b in walk()}
        if keyword == "r_composition":
            left, right = walk(), walk()
            return {(a, d) for a, b in left for x, d in right if b == x}
        if keyword == "r_transitive_closure":
            closure = set(walk())
            while True:
                more = closure | {(a, d) for a, b in closure for x, d in closure if b == x}
                if more == closure:
                    return closure
                closure = more
        if keyword == "b_nonempty":
            return bool(walk())
        if keyword == "n_count":
            return len(walk())
        raise AssertionError(f"no plain evaluation for {keyword}")

    value = walk()
    assert position == len(tokens)
    return value
