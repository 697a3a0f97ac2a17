/*
 * Assembles each line with its newline in a local buffer, then writes and flushes it under one
 * mutex shared by standard output and standard error. The flush makes a line visible at once.
 */
#include "CrdtLib/bridge/Log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace kor_crdt
{
namespace
{
std::mutex& console_mutex()
{
	static std::mutex Mutex;
	return Mutex;
}

void write_line(std::FILE* Stream, std::string_view Line)
{
	std::string Text;
	Text.reserve(Line.size() + 1);
	Text.append(Line);
	Text.push_back('\n');
	const std::lock_guard Lock(console_mutex());
	std::fwrite(Text.data(), 1, Text.size(), Stream);
	std::fflush(Stream);
}
}

void log_line(std::string_view Line)
{
	write_line(stdout, Line);
}

void log_error(std::string_view Line)
{
	write_line(stderr, Line);
}

void log_handshake_failure(std::string_view Reason)
{
	log_error(std::string("Error during the websocket handshake occurred: ").append(Reason));
}
}
