#include "language/Checker.h"

#include <gtest/gtest.h>
