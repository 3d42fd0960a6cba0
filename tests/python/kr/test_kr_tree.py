import sys

from roravoz import _roravoz

kr = _roravoz.kr
# Attributes every module has.
MODULE_ATTRIBUTES = {"__name__", "__doc__", "__package__", "__loader__", "__spec__"}


def own_names(module):
    return [name for name in vars(module) if name not in MODULE_ATTRIBUTES]


def test_every_submodule_is_registered_by_its_dotted_name_without_docstring():
    root = _roravoz.__name__
    for path in ["kr", "kr.dl", "kr.dl.base", "kr.dl.base.grammar", "kr.dl.base.cnf_grammar",
                 "kr.dl.base.semantics", "kr.dl.ext", "kr.ps", "kr.ps.base", "kr.ps.base.dl", "kr.ps.ext"]:
        module = _roravoz
        for part in path.split("."):
            module = getattr(module, part)
        assert module.__name__ == f"{root}.{path}"
        assert sys.modules[module.__name__] is module
        assert module.__doc__ is None


def test_tree_is_built_in_order():
    dotted = [name for name in sys.modules if name.startswith(_roravoz.__name__ + ".kr")]
    short = [name[len(_roravoz.__name__) + 1:] for name in dotted]
    assert short == ["kr", "kr.dl", "kr.dl.base", "kr.dl.base.grammar", "kr.dl.base.cnf_grammar",
                     "kr.dl.base.semantics", "kr.dl.ext", "kr.ps", "kr.ps.base", "kr.ps.base.dl", "kr.ps.ext"]


def test_kr_and_dl_hold_exactly_their_submodules():
    assert own_names(kr) == ["dl", "ps"]
    assert own_names(kr.dl) == ["base", "ext"]


def test_dl_base_functions_come_before_the_flavours():
    assert own_names(kr.dl.base) == ["parse_grammar", "parse_concept", "parse_role", "grammar", "cnf_grammar", "semantics"]


def test_dl_ext_holds_exactly_its_classes_and_checks_in_order():
    assert own_names(kr.dl.ext) == ["RegisterIndex", "ConceptRegisterIndex", "ConceptRegisterData", "parse_concept",
                                    "parse_role", "ConstructorRepository", "ConstructorRepositoryFactory"]
