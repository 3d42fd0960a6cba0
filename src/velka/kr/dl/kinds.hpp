#pragma once

// The kind list lives in the DL language kit.
#include "velka/kr/dl/language/kinds.hpp"
