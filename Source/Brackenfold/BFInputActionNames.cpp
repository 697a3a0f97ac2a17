/*
 * Defines one FName constant per entry of the header's list and gathers their addresses into a
 * table, both by expanding the same macro.
 */
#include "Source/Brackenfold/BFInputActionNames.h"

namespace BFInputActions
{
#define BF_DEFINE_INPUT_ACTION(Action) const FName Action(#Action);
BF_INPUT_ACTION_NAMES(BF_DEFINE_INPUT_ACTION)
#undef BF_DEFINE_INPUT_ACTION

std::span<const FName* const> GetAll()
{
#define BF_INPUT_ACTION_ENTRY(Action) &Action,
	// The entries point at the constants rather than copying them, and the array is static, so the
	// returned span stays valid after the call.
	static const FName* const All[] = {BF_INPUT_ACTION_NAMES(BF_INPUT_ACTION_ENTRY)};
#undef BF_INPUT_ACTION_ENTRY
	return All;
}
}
