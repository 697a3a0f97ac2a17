// Runs the relay for the node test: prints the listening line, then the address on a line
// of its own, and serves until its standard input ends or reads "stop".
//
// Arguments: [--port N] [--allow-origin ORIGIN]... [--max-message BYTES] [--max-queue BYTES]

#include "CrdtLib/bridge/RelayServer.h"

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

int main(int ArgCount, char** Args)
{
	kor_crdt::RelayLimits Limits;
	std::uint32_t Port = 0;
	std::vector<std::string> Origins;
	for (int Index = 1; Index + 1 < ArgCount; Index += 2)
	{
		const std::string Name = Args[Index];
		const std::string Value = Args[Index + 1];
		if (Name == "--port")
		{
			Port = static_cast<std::uint32_t>(std::stoul(Value));
		}
		else if (Name == "--allow-origin")
		{
			Origins.push_back(Value);
		}
		else if (Name == "--max-message")
		{
			Limits.MaxMessageBytes = std::stoull(Value);
		}
		else if (Name == "--max-queue")
		{
			Limits.MaxQueuedBytes = std::stoull(Value);
		}
		else
		{
			std::fprintf(stderr, "unknown argument %s\n", Name.c_str());
			return 2;
		}
	}

	kor_crdt::RelayServer Server(Limits);
	for (const std::string& Origin : Origins)
	{
		Server.allow_origin(Origin);
	}
	const auto Started = Server.start(Port);
	if (!Started.has_value())
	{
		std::fprintf(stderr, "%s\n", Started.error().Text.c_str());
		return 1;
	}
	std::printf("%s\n", Server.url().c_str());
	std::fflush(stdout);

	std::string Line;
	while (std::getline(std::cin, Line) && Line != "stop")
	{
	}
	Server.stop();
	std::printf("stopped\n");
	return 0;
}
