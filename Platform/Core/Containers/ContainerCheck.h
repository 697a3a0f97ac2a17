// Programming-error stop for the containers and delegates (bad index, empty delegate executed).
#pragma once

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void ContainerFatal(const char* Message)
{
	std::fprintf(stderr, "Fatal error: %s\n", Message);
	std::fflush(stderr);
	std::abort();
}

#define BF_CONTAINER_CHECK(Condition, Message) \
	do \
	{ \
		if (!(Condition)) [[unlikely]] \
		{ \
			ContainerFatal(Message); \
		} \
	} while (false)
