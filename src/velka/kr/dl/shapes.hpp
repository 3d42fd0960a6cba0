#pragma once

// The record shapes live in the DL language kit.
#include "velka/kr/dl/language/shapes.hpp"
