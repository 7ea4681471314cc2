// The elements by name, as the code names them (Boot, TurnLever, ...), for the claims a cave
// makes about what it needs and for tools that take an element on their command line.
#pragma once

#include <string>

// The element's code for its name (any case) or its code written as a number; -1 for neither.
int ElementCodeNamed(const std::string& name);
// The name of an element code, "?" for a code that is none.
const char* ElementCodeName(int code);
