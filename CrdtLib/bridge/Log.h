#pragma once

#include <string_view>

namespace kor_crdt
{
// The library's event lines go to standard output, failures of runtime tasks to standard
// error. Each line is written with one call so that lines from several threads never mix.
void log_line(std::string_view Line);
void log_error(std::string_view Line);
// A relay connection whose upgrade failed, on standard error.
void log_handshake_failure(std::string_view Reason);
}
