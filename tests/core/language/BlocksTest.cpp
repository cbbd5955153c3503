#include "language/Blocks.h"

#include <gtest/gtest.h>
