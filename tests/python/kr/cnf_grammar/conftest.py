import pytest

from roravoz import kr


@pytest.fixture
def blocks(load_domain):
    return load_domain("blocks4")


@pytest.fixture
def translate_text(toy_domain):
    """Parses a grammar description over blocks and translates it into a new repository."""
    def run(description, domain=toy_domain):
        grammars = kr.dl.base.grammar.ConstructorRepositoryFactory().create(domain)
        grammar = kr.dl.base.parse_grammar(description, domain.get_domain(), grammars)
        normal_forms = kr.dl.base.cnf_grammar.ConstructorRepositoryFactory().create(domain)
        return kr.dl.base.cnf_grammar.translate(grammar, normal_forms)
    return run
