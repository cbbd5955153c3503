#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building, running and testing the editor need on Debian 12 (run as root).
set -e
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends \
    cmake g++ ninja-build pkg-config git \
    qt6-base-dev libgtest-dev libbenchmark-dev libfluidsynth3 timgm6mb-soundfont \
    fonts-dejavu-core python3 xvfb xauth xdg-utils clang-format neovim > /dev/null
