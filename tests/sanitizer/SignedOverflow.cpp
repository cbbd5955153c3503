// SPDX-License-Identifier: GPL-3.0-or-later
#include <climits>

// Undefined behaviour on purpose: the sanitizer build must end this run with a failure.
int main(int argc, char **)
{
    int sum = INT_MAX;
    sum += argc;
    return sum == 0 ? 1 : 0;
}
