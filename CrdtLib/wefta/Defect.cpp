/*
 * Prints the message, flushes it and aborts, so callers never resume.
 */
#include "CrdtLib/wefta/Defect.h"

#include <cstdio>
#include <cstdlib>

namespace wefta
{
	void defect(const char* message)
	{
		std::fprintf(stderr, "%s\n", message);
		std::fflush(stderr);
		std::abort();
	}
}
