#include "language/Indentation.h"

#include <gtest/gtest.h>
