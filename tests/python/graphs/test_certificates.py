import pytest

from roravoz import graphs

SIGNATURE_CLASSES = [(graphs.WeisfeilerLeman2Signature, 2), (graphs.WeisfeilerLeman3Signature, 3)]
CERTIFICATE_CLASSES = [
    graphs.ColorRefinementCertificate,
    graphs.WeisfeilerLeman2Certificate,
    graphs.WeisfeilerLeman3Certificate,
]


def make_signature(cls, color, neighbor_colors):
    signature = cls()
    signature.color = color
    signature.neighbor_colors = neighbor_colors
    return signature


def test_classes_are_registered_first_and_in_order():
    names = [name for name in vars(graphs) if not name.startswith("_")]
    assert names[:5] == [
        "WeisfeilerLeman2Signature",
        "WeisfeilerLeman3Signature",
        "ColorRefinementCertificate",
        "WeisfeilerLeman2Certificate",
        "WeisfeilerLeman3Certificate",
    ]


@pytest.mark.parametrize(
    "obj, text",
    [
        (graphs.WeisfeilerLeman2Signature(), "(0, [])"),
        (graphs.WeisfeilerLeman3Signature(), "(0, [])"),
        (graphs.ColorRefinementCertificate(), "ColorRefinementCertificate(round_summaries=[], colors=[])"),
        (graphs.WeisfeilerLeman2Certificate(), "WeisfeilerLeman2Certificate(round_summaries=[], colors=[])"),
        (graphs.WeisfeilerLeman3Certificate(), "WeisfeilerLeman3Certificate(round_summaries=[], colors=[])"),
        (make_signature(graphs.WeisfeilerLeman3Signature, 2, [[0, 1, 1], [1, 1, 2]]), "(2, [[0, 1, 1], [1, 1, 2]])"),
    ],
)
def test_text(obj, text):
    assert str(obj) == text
    assert repr(obj) == text


@pytest.mark.parametrize(
    "obj, value",
    [
        (graphs.WeisfeilerLeman2Signature(), 177902196469),
        (graphs.WeisfeilerLeman3Signature(), 177902196469),
        (graphs.ColorRefinementCertificate(), 177902196469),
        (graphs.WeisfeilerLeman2Certificate(), 177902196469),
        (graphs.WeisfeilerLeman3Certificate(), 177902196469),
        (make_signature(graphs.WeisfeilerLeman2Signature, 1, [[0, 1]]), 351106236677),
        (make_signature(graphs.WeisfeilerLeman3Signature, 2, [[0, 1, 1], [1, 1, 2]]), 730886005642937),
    ],
)
def test_hash_values(obj, value):
    assert obj.__hash__() == value
    assert hash(obj) == hash(value)


@pytest.mark.parametrize("cls", CERTIFICATE_CLASSES)
def test_default_certificate_is_empty_and_equal_to_another(cls):
    certificate = cls()
    assert certificate.get_round_summaries() == []
    assert certificate.get_colors() == []
    assert certificate == cls()
    assert not (certificate != cls())


@pytest.mark.parametrize("cls, k", SIGNATURE_CLASSES)
def test_neighbor_colors_keep_assigned_order_and_read_back_as_lists(cls, k):
    first = [2, 1] + [0] * (k - 2)
    second = [0] * k
    signature = make_signature(cls, 1, (tuple(first), tuple(second)))
    assert signature.neighbor_colors == [first, second]
    assert type(signature.neighbor_colors) is list
    assert signature != make_signature(cls, 1, [second, first])
    assert signature == make_signature(cls, 1, [first, second])

    # The getter hands out a copy.
    signature.neighbor_colors.append(second)
    signature.neighbor_colors[0][0] = 7
    assert signature.neighbor_colors == [first, second]


@pytest.mark.parametrize("cls, k", SIGNATURE_CLASSES)
@pytest.mark.parametrize(
    "attribute, make_value",
    [
        ("color", lambda k: -1),
        ("color", lambda k: 4294967296),
        ("color", lambda k: 1.0),
        ("neighbor_colors", lambda k: [[1] * (k + 1)]),
        ("neighbor_colors", lambda k: [[1] * (k - 1)]),
        ("neighbor_colors", lambda k: [[1] * (k - 1) + [-1]]),
        ("neighbor_colors", lambda k: [[0] * k, [4294967296] * k]),
        ("neighbor_colors", lambda k: "ab"),
        ("neighbor_colors", lambda k: [[0] * k, "a" * k]),
    ],
)
def test_bad_values_raise_type_error_and_keep_the_old_value(cls, k, attribute, make_value):
    signature = make_signature(cls, 4294967295, [[3] * k])
    with pytest.raises(TypeError):
        setattr(signature, attribute, make_value(k))
    assert signature.color == 4294967295
    assert signature.neighbor_colors == [[3] * k]


@pytest.mark.parametrize(
    "lhs, rhs",
    [
        (graphs.WeisfeilerLeman2Signature(), graphs.WeisfeilerLeman3Signature()),
        (graphs.WeisfeilerLeman3Signature(), graphs.WeisfeilerLeman2Signature()),
        (graphs.ColorRefinementCertificate(), 0),
        (graphs.ColorRefinementCertificate(), graphs.WeisfeilerLeman2Certificate()),
        (graphs.WeisfeilerLeman2Certificate(), graphs.WeisfeilerLeman3Certificate()),
        (graphs.WeisfeilerLeman2Signature(), None),
    ],
)
def test_comparing_with_another_class_raises_type_error(lhs, rhs):
    with pytest.raises(TypeError):
        lhs == rhs
    with pytest.raises(TypeError):
        lhs != rhs


def test_signature_from_a_certificate_is_a_copy():
    graph = graphs.DynamicGraph()
    graph.add_vertex(0)
    certificate = graphs.weisfeiler_leman_2_certificate(graph)
    text, value = str(certificate), certificate.__hash__()
    signature, count = certificate.get_round_summaries()[0][0]
    assert isinstance(signature, graphs.WeisfeilerLeman2Signature)
    signature.color = 99
    signature.neighbor_colors = []
    assert certificate.get_round_summaries()[0][0][0].color == 0
    assert str(certificate) == text
    assert certificate.__hash__() == value
