#pragma once

#include <QString>

#include <string>
#include <string_view>

// Calculator codes as the pads show them, and what the user types into a pad's field as codes.

// Each code as its look-alike; a line break "\r\n" as '\n'.
QString displayed(std::string_view codes);

// Characters without a calculator code are left out.
std::string typedCodes(const QString &text);
