"""kr.ps.ext: the module repository and its factory, parsing and printing modules and
programs, malformed descriptions, views, data classes and the predefined blocks modules."""

import pathlib

import pydremo
import pytest
from roravoz import kr

ext = kr.ps.ext
dl_ext = kr.dl.ext

DATA = pathlib.Path(__file__).resolve().parents[4] / "data"


@pytest.fixture(scope="module")
def blocks():
    return pydremo.PlanningDomain.from_file(str(DATA / "blocks4" / "domain.pddl"))


def make_repository(domain, factory=None):
    return (factory or ext.RepositoryFactory()).create(dl_ext.ConstructorRepositoryFactory().create(domain))


PICK = '''(module "pick"
    (:arguments
        (concept "x" 0)
        (numerical "k" 0)
    )
    (:registers
        (concept "r" 0)
    )
    (:entry "m0")
    (:memory "m0" "m1")
    (:features
        (concept c_0 "held" "objects held" (c_atomic_state "holding"))
        (boolean b_0 "loaded" "register holds something" (b_nonempty (c_register 0)))
    )
    (:transitions
        ("m0" "m1"
            (load
                (:conditions (equal_zero c_0))
                (:concept (c_argument 0))
                (:register "r")
            )
        )
        ("m1" "m1"
            (sketch
                (:conditions (positive b_0))
                (:effects (increases c_0) (negative b_0))
            )
        )
    )
)
'''

MAIN_PROGRAM = '''(program
    (:entry "main")
    (module "main"
    (:arguments
    )
    (:registers
    )
    (:entry "s")
    (:memory "s")
    (:features
    )
    (:transitions
    )
)
)
'''

# Do and call rules; the callee comes earlier in the batch.
CALLER = '''(module "caller"
    (:arguments
        (concept "a" 0)
        (concept "b" 1)
    )
    (:registers
        (concept "first" 0)
        (concept "second" 3)
    )
    (:entry "start")
    (:memory "start" "end")
    (:features
        (concept c_0 "clear" "clear blocks" (c_atomic_state "clear"))
        (numerical n_0 "held" "held blocks" (n_count (c_atomic_state "holding")))
    )
    (:transitions
        ("start" "end"
            (do
                (:conditions (greater_zero c_0) (equal_zero n_0))
                (:action "stack")
                (:arguments (c_argument 1) (c_register 3))
            )
            (call
                (:conditions (greater_zero n_0))
                (:callee "pick")
                (:arguments (c_argument 0) (n_count (c_argument 1)))
            )
            (do
                (:conditions )
                (:action "pick-up")
                (:arguments (c_atomic_goal "clear" false))
            )
        )
    )
)
'''

# Every keyword the extension flavour adds, and every condition and effect keyword.
EVERY_KEYWORD = '''(module "every"
    (:arguments
        (concept "c" 0)
        (role "r" 0)
        (boolean "b" 0)
        (numerical "n" 0)
    )
    (:registers
        (concept "x" 0)
    )
    (:entry "m")
    (:memory "m")
    (:features
        (concept c_0 "cr" "argument and register" (c_and (c_argument 0) (c_register 0)))
        (concept c_1 "all" "all through the role argument" (c_all (r_argument 0) (c_some (r_inverse (r_atomic_state "on")) (c_top))))
        (boolean b_0 "ba" "boolean argument" (b_argument 0))
        (boolean b_1 "rr" "role register" (b_nonempty (r_and (r_argument 0) (r_register 1))))
        (numerical n_0 "na" "numerical argument" (n_argument 0))
        (numerical n_1 "d" "distance" (n_distance (c_argument 0) (r_transitive_closure (r_atomic_state "on")) (c_atomic_state "ontable")))
    )
    (:transitions
        ("m" "m"
            (sketch
                (:conditions (equal_zero c_0) (greater_zero c_1) (positive b_0) (negative b_1) (equal_zero n_0) (greater_zero n_1))
                (:effects (increases c_0) (decreases c_1) (unchanged c_0) (positive b_0) (negative b_1) (unchanged b_0) (increases n_0) (decreases n_1) (unchanged n_1))
            )
            (call
                (:conditions )
                (:callee "every")
                (:arguments (c_argument 0) (r_argument 0) (b_argument 0) (n_argument 0))
            )
        )
    )
)
'''


def test_repositories_are_numbered_per_factory_and_keep_their_dl_repository(blocks):
    factory = ext.RepositoryFactory()
    dl_repository = dl_ext.ConstructorRepositoryFactory().create(blocks)
    first = factory.create(dl_repository)
    second = make_repository(blocks, factory)
    assert (first.get_index(), second.get_index(), make_repository(blocks).get_index()) == (0, 1, 0)
    assert first.get_dl_repository() is dl_repository
    module = ext.parse_module(PICK, blocks, first)
    first.clear()
    assert first.get_index() == 0 and first.get_dl_repository() is dl_repository
    assert ext.parse_module(PICK, blocks, first).get_index() == ext.ModuleIndex(0)
    assert module.get_index() == ext.ModuleIndex(0)
    with pytest.raises(TypeError):
        factory.create(None)


@pytest.mark.parametrize("texts", [[PICK], [PICK, CALLER], [EVERY_KEYWORD.replace('(:callee "every")', '(:callee "pick")'), PICK][::-1]],
                         ids=["pick", "do-and-call", "every-keyword"])
def test_module_texts_round_trip(blocks, texts):
    repository = make_repository(blocks)
    modules = ext.parse_modules(texts, blocks, repository)
    assert [str(m) for m in modules] == texts
    assert all(str(m) == repr(m) for m in modules)
    again = ext.parse_modules([str(m) for m in modules], blocks, repository)
    assert again == modules


def test_program_round_trips_and_resolves_its_entry(blocks):
    repository = make_repository(blocks)
    program = ext.parse_module_program(MAIN_PROGRAM, blocks, repository)
    assert str(program) == MAIN_PROGRAM
    assert program.get_entry_module() == program.get_modules()[0]
    assert program.get_entry_module().get_name() == "main"
    assert program.get_entry_module().get_entry_memory_state().get_name() == "s"


def test_views_navigate_the_parsed_records(blocks):
    repository = make_repository(blocks)
    pick, caller = ext.parse_modules([PICK, CALLER], blocks, repository)
    assert [str(r) for r in caller.get_registers()] == ['(concept "first" 0)', '(concept "second" 3)']
    assert caller.get_registers()[1].get_identifier() == 3
    transition = pick.get_memory_transitions()[1]
    assert str(transition) == '"m1" -> "m1"'
    assert transition.get_source() == transition.get_target() == pick.get_memory_states()[1]
    load = pick.get_memory_transitions()[0].get_rules()[0].get_variant()
    assert type(load) is ext.LoadRule and load.get_register().get_name() == "r"
    sketch_variant = transition.get_rules()[0]
    sketch = sketch_variant.get_variant()
    assert type(sketch) is ext.SketchRule and sketch == sketch_variant.get_variant()
    assert str(sketch) == '(sketch\n    (:conditions (positive b_0))\n    (:effects (increases c_0) (negative b_0))\n)'
    assert str(sketch.get_effects()[1]) == "(negative b_0)" and str(sketch.get_effects()[0]) == "(increases c_0)"
    do, call, empty_do = [r.get_variant() for r in caller.get_memory_transitions()[0].get_rules()]
    assert do.get_action_name() == "stack" and empty_do.get_conditions() == []
    assert call.get_callee() == pick
    assert str(call).startswith('(call\n    (:conditions (greater_zero n_0))\n    (:callee "pick")')
    assert ext.ModuleFactory.create_empty(repository).get_registers() == []


def test_view_equality_and_hash(blocks):
    first = make_repository(blocks)
    other_factory_same_number = make_repository(blocks)
    factory = ext.RepositoryFactory()
    factory.create(dl_ext.ConstructorRepositoryFactory().create(blocks))
    numbered_one = make_repository(blocks, factory)
    a, b, c = (ext.parse_module(PICK, blocks, r) for r in (first, other_factory_same_number, numbered_one))
    assert a == b and hash(a) == hash(b) == 511152643220
    assert a != c and hash(c) == 511152643221
    states = a.get_memory_states()
    assert hash(states[1]) == 511152649940
    assert a.get_entry_memory_state() == states[0] and a.get_entry_memory_state() is not states[0]
    for foreign in (3, None, states[0], ext.ModuleIndex(0)):
        with pytest.raises(TypeError):
            a == foreign
    with pytest.raises(TypeError):
        a != 3
    with pytest.raises(TypeError):
        ext.Module()


def test_views_keep_their_repository_alive(blocks):
    module = ext.parse_module(PICK, blocks, make_repository(blocks))
    assert module.get_memory_transitions()[0].get_rules()[0].get_variant().get_register().get_name() == "r"
    assert str(module) == PICK


def line_column(text, token):
    before = text[:text.rindex(token) if token == "(" else text.index(token)]
    return before.count("\n") + 1, len(before) - before.rfind("\n")


MALFORMED = [
    ("register identifier 4", PICK.replace('(concept "r" 0)', '(concept "r" 4)'), " 4)", "4"),
    ("argument identifier not its position", PICK.replace('(concept "x" 0)', '(concept "x" 1)'), ' 1)\n        (numerical', "1"),
    ("condition kind of another feature kind", PICK.replace("(:conditions (positive b_0))", "(:conditions (positive c_0))"), "positive c_0", "positive"),
    ("effect on an unknown feature", PICK.replace("(negative b_0))", "(negative b_7))"), "b_7", "b_7"),
    ("unknown predicate", PICK.replace('"holding"', '"held"'), '"held")', "held"),
    ("role of a unary predicate", PICK.replace('(c_atomic_state "holding")', '(c_some (r_atomic_state "holding") (c_top))'), '"holding")', "holding"),
    ("undeclared register in a constructor", PICK.replace("(c_register 0)", "(c_register 2)"), "c_register 2", "c_register 2"),
    ("argument beyond the declared ones", PICK.replace("(c_argument 0)", "(c_argument 1)"), "c_argument 1", "c_argument 1"),
    ("unknown register", PICK.replace('(:register "r")', '(:register "q")'), '"q"', "q"),
    ("unknown memory state", PICK.replace('("m1" "m1"', '("m1" "m2"'), '"m2"', "m2"),
    ("unknown entry", PICK.replace('(:entry "m0")', '(:entry "m9")'), '"m9"', "m9"),
    ("unknown callee", CALLER.replace('(:callee "pick")', '(:callee "nobody")'), '"nobody"', "nobody"),
    ("unknown action", CALLER.replace('"stack"', '"stack-all"'), '"stack-all"', "stack-all"),
    ("action arity", CALLER.replace("(c_argument 1) (c_register 3))", "(c_argument 1))"), ")\n            )\n            (call", "stack"),
    ("trailing text", PICK + "(", "(", "'('"),
]


@pytest.mark.parametrize("name, text, at, token", MALFORMED, ids=[m[0] for m in MALFORMED])
def test_malformed_descriptions_name_line_column_and_token_and_store_nothing(blocks, name, text, at, token):
    repository = make_repository(blocks)
    calls_pick = '"caller"' in text
    line, column = line_column(text, at)
    if at.startswith(" "):
        column += 1
    with pytest.raises(ValueError) as error:
        if calls_pick:
            ext.parse_modules([PICK, text], blocks, repository)
        else:
            ext.parse_module(text, blocks, repository)
    message = str(error.value)
    assert f"line {line}, column {column}" in message, message
    assert token in message
    assert ext.parse_module(PICK, blocks, repository).get_index() == ext.ModuleIndex(0)


# The feature lists and the conditions and effects naming their features.
FEATURE_ERRORS = [
    ("feature kind", PICK.replace('(boolean b_0 "loaded"', '(role b_0 "loaded"'), "expected 'concept', 'boolean' or 'numerical'"),
    ("feature defined twice", PICK.replace('(boolean b_0 "loaded"', '(boolean c_0 "loaded"'), "feature 'c_0' is defined twice"),
    ("condition of a concept feature", PICK.replace("(:conditions (positive b_0))", "(:conditions (positive c_0))"),
     "condition 'positive' does not apply to the concept feature 'c_0'"),
    ("effect of a boolean feature", PICK.replace("(increases c_0)", "(increases b_0)"), "effect 'increases' does not apply to the boolean feature 'b_0'"),
    ("effect keyword", PICK.replace("(negative b_0))", "(grows b_0))"), "expected an effect keyword"),
    ("unknown feature", PICK.replace("(equal_zero c_0)", "(equal_zero c_1)"), "unknown feature 'c_1'"),
]


@pytest.mark.parametrize("name, text, message", FEATURE_ERRORS, ids=[e[0] for e in FEATURE_ERRORS])
def test_feature_list_and_item_errors_say_what_is_wrong(blocks, name, text, message):
    with pytest.raises(ValueError) as error:
        ext.parse_module(text, blocks, make_repository(blocks))
    assert message in str(error.value)


def test_a_domain_without_the_blocks_predicates_is_refused(blocks):
    gripper = pydremo.PlanningDomain.from_file(str(DATA / "gripper" / "domain.pddl"))
    with pytest.raises(ValueError, match="blocks domain with the predicates on, ontable"):
        ext.ModuleFactory.create_quista_et_al_icaps2024_program(gripper, make_repository(gripper))
    with pytest.raises(ValueError, match="not the planning domain"):
        ext.parse_module(PICK, gripper, make_repository(blocks))


SPECIFICATIONS = list(ext.ModuleSpecification.__members__.values())


@pytest.mark.parametrize("specification", SPECIFICATIONS, ids=[s.name for s in SPECIFICATIONS])
def test_predefined_modules_print_their_descriptions(blocks, specification):
    repository = make_repository(blocks)
    module = ext.ModuleFactory.create(specification, blocks, repository)
    description = ext.ModuleFactory.create_description(specification)
    assert str(module) == description
    assert ext.parse_module(description, blocks, repository) == module


@pytest.mark.parametrize("specification", SPECIFICATIONS, ids=[s.name for s in SPECIFICATIONS])
def test_named_entry_points_build_their_specification(blocks, specification):
    name = specification.name.lower().replace("_quista_et_al_icaps2024", "")
    repository = make_repository(blocks)
    describe = getattr(ext.ModuleFactory, f"create_{name}_quista_et_al_icaps2024_description")
    create = getattr(ext.ModuleFactory, f"create_{name}_quista_et_al_icaps2024")
    assert describe() == ext.ModuleFactory.create_description(specification)
    assert create(blocks, repository) == ext.ModuleFactory.create(specification, blocks, repository)


def test_predefined_program_and_modules(blocks):
    repository = make_repository(blocks)
    program = ext.ModuleFactory.create_quista_et_al_icaps2024_program(blocks, repository)
    assert str(program) == ext.ModuleFactory.create_quista_et_al_icaps2024_program_description()
    assert [m.get_name() for m in program.get_modules()] == ["on", "on_table", "tower", "blocks"]
    assert program.get_entry_module().get_name() == "blocks"
    modules = ext.ModuleFactory.create_quista_et_al_icaps2024_modules(blocks, repository)
    assert modules == program.get_modules()
    assert [str(m) for m in modules] == ext.ModuleFactory.create_quista_et_al_icaps2024_descriptions()
    assert ext.ModuleFactory.create_description(2) == ext.ModuleFactory.create_tower_quista_et_al_icaps2024_description()
    with pytest.raises(TypeError):
        ext.ModuleFactory.create_description(4)
    with pytest.raises(TypeError):
        ext.ModuleFactory()
    assert str(ext.ModuleFactory.create_empty(repository)) == ext.ModuleFactory.create_empty_description()


def test_module_factory_functions_are_registered_in_their_order():
    names = [n for n in vars(ext.ModuleFactory) if not n.startswith("_")]
    named = [f"create_{m}_quista_et_al_icaps2024" for m in ["on", "on_table", "tower", "blocks"]]
    assert names == ["create_empty", "create", "create_empty_description", "create_description",
                     "create_quista_et_al_icaps2024_modules", "create_quista_et_al_icaps2024_descriptions",
                     "create_quista_et_al_icaps2024_program_description", "create_quista_et_al_icaps2024_program",
                     *named, *[n + "_description" for n in named]]


RULE_MEMBERS = [(ext.LoadRuleData, ["load_concept", "reg"]), (ext.SketchRuleData, ["effects"]),
                (ext.DoRuleData, ["action_name", "arguments"]), (ext.CallRuleData, ["arguments", "callee"])]


@pytest.mark.parametrize("cls, members", RULE_MEMBERS, ids=[c.__name__ for c, _ in RULE_MEMBERS])
def test_rule_data_classes_expose_their_members_in_order(cls, members):
    # The callee's name of a call rule is the library's business: no property shows it.
    properties = [n for n, v in vars(cls).items() if isinstance(v, property)]
    assert properties == ["index", "source", "target", "conditions"] + members
    assert not hasattr(cls(), "callee_name")


# One property of each member kind: (class, property, a value, a value of a foreign class).
MEMBERS = [
    ("index", ext.MemoryTransitionData, "source", ext.MemoryStateIndex(5), ext.ModuleIndex(5)),
    ("string", ext.ModuleData, "name", "a name longer than fifteen bytes", b"bytes"),
    ("list", ext.ModuleData, "registers", [ext.RegisterIndex(1), ext.RegisterIndex(2)], "ab"),
    ("variant", ext.RuleVariantData, "value", ext.DoRuleIndex(4), ext.RuleVariantIndex(4)),
]


@pytest.mark.parametrize("kind, cls, name, value, foreign", MEMBERS, ids=[m[0] for m in MEMBERS])
def test_data_class_members(kind, cls, name, value, foreign):
    data = cls()
    if kind == "variant":
        with pytest.raises(RuntimeError, match="variant::apply: no value"):
            getattr(data, name)
    setattr(data, name, value)
    assert getattr(data, name) == value
    with pytest.raises(TypeError):
        setattr(data, name, foreign)
    assert getattr(data, name) == value
    if kind == "variant":
        assert type(data.value) is ext.DoRuleIndex
    if kind == "index":
        held = data.source
        data.source = ext.MemoryStateIndex(9)
        assert int(held) == 9
    if kind == "list":
        before = data.registers
        for bad in (b"ab", {ext.RegisterIndex(3)}, (ext.RegisterIndex(i) for i in range(2)),
                    [ext.RegisterIndex(3), ext.MemoryStateIndex(4)], [ext.RegisterIndex(3), None]):
            with pytest.raises(TypeError):
                data.registers = bad
        assert data.registers == before == value
        data.registers = (ext.RegisterIndex(7),)
        assert before == value and data.registers == [ext.RegisterIndex(7)]
        data.registers = range(0)
        assert data.registers == []


def test_data_class_strings_keep_their_bytes():
    data = ext.MemoryStateData()
    assert data.name == ""
    for name in ("", "a" * 15, "a" * 16, "a\0b", "x" * 10 + "\0" + "y" * 9):
        data.name = name
        assert data.name == name
    with pytest.raises(TypeError):
        data.name = "\ud800"
    assert data.name == "x" * 10 + "\0" + "y" * 9


def test_submodule_is_filled_in_its_order():
    names = [n for n in vars(ext) if not n.startswith("__")]
    kinds = ["ConceptArgument", "RoleArgument", "BooleanArgument", "NumericalArgument", "Register", "MemoryState",
             "MemoryTransition", "Module", "ModuleProgram", "ConditionVariant", "EffectVariant", "RuleVariant",
             "LoadRule", "SketchRule", "DoRule", "CallRule"]
    assert names[:16] == [k + "Index" for k in kinds]
    assert names[16:50] == [n for n in names if n.endswith("Data")] and len(names[16:50]) == 34
    search = ["InternalMemoryState", "ExternalMemoryState", "ModuleProgramProofEdgeLabel", "ModuleProgramProofStatus"]
    search += [tag + name for tag in ["Ground", "Lifted"] for name in
               ["ModuleProgramProofVertexLabel", "ModuleProgramProofGraph", "ModuleProgramProofResults", "ModuleProgramSearchOptions"]]
    search += ["prove_ground_solution", "prove_lifted_solution", "find_ground_solution", "find_lifted_solution"]
    assert names[50:] == kinds + ["Repository", "RepositoryFactory"] + search + ["ModuleSpecification", "ModuleFactory",
                                  "parse_module", "parse_module_program", "parse_modules"]
    assert ext.RegisterIndex is not kr.dl.ext.RegisterIndex
    assert ext.ConditionVariantIndex is not kr.ps.base.ConditionVariantIndex
