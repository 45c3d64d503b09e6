// An upper layer that uses the lower one, as it may.
#pragma once

#include "lower/lower.h"
