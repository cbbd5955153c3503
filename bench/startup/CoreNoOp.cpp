// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the command line's fixed cost: a program that loads Qt Core and does nothing.
#include <QtGlobal>

#include <cstdio>

int main()
{
    std::puts(qVersion());
    return 0;
}
