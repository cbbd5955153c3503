#include "language/CommandTable.h"

#include <gtest/gtest.h>
