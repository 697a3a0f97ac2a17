/*
 * Keeps one command line for the process behind a mutex, replaced whole by Set and copied out by
 * Get, and builds such a line from program arguments.
 */
#include "Platform/Core/Misc/CommandLine.h"

#include <mutex>

namespace
{
struct FCommandLineState
{
	std::mutex Lock;
	std::string Line;
};

FCommandLineState& GetState()
{
	// Built on first use, so static initialisers elsewhere can already call Set or Get.
	static FCommandLineState State;
	return State;
}

bool HasBlank(std::string_view Text)
{
	return Text.find_first_of(" \t\r\n") != std::string_view::npos;
}
}

void FCommandLine::Set(std::string_view NewCommandLine)
{
	FCommandLineState& State = GetState();
	std::lock_guard Guard(State.Lock);
	State.Line = std::string(NewCommandLine);
}

std::string FCommandLine::Get()
{
	FCommandLineState& State = GetState();
	std::lock_guard Guard(State.Lock);
	return State.Line;
}

std::string FCommandLine::BuildFromArgV(int ArgC, const char* const* ArgV)
{
	std::string Line;
	for (int Index = 1; Index < ArgC; ++Index)
	{
		const std::string_view Arg(ArgV[Index]);
		if (!Line.empty())
		{
			Line += ' ';
		}
		if (!HasBlank(Arg))
		{
			Line += Arg;
			continue;
		}
		const size_t Equals = Arg.find('=');
		// Only a blank-free name stays outside the quotes: my key=a b is wrapped whole.
		if (Equals != std::string_view::npos && !HasBlank(Arg.substr(0, Equals)))
		{
			Line += Arg.substr(0, Equals + 1);
			Line += '"';
			Line += Arg.substr(Equals + 1);
			Line += '"';
		}
		else
		{
			Line += '"';
			Line += Arg;
			Line += '"';
		}
	}
	return Line;
}
