// Stops the process on a broken invariant of the engine itself (a programming error inside this
// process, never something a peer sent).
#pragma once

namespace wefta
{
	[[noreturn]] void defect(const char* message);
}
