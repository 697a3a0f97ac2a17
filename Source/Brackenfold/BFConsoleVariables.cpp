/*
 * Expands the header's list into the single definition of each console variable.
 */
#include "Source/Brackenfold/BFConsoleVariables.h"

// The constructor takes the help text before the flags, the reverse of the list's order.
#define BF_DEFINE_CONSOLE_VARIABLE(Symbol, Type, Name, Default, Flags, Help) \
	TAutoConsoleVariable<Type> Symbol(Name, Default, Help, Flags);
BF_CONSOLE_VARIABLES(BF_DEFINE_CONSOLE_VARIABLE)
#undef BF_DEFINE_CONSOLE_VARIABLE
