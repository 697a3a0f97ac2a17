#include "CrdtLib/bridge/Fatal.h"

#include "CrdtLib/bridge/Log.h"

#include <cstdlib>

namespace kor_crdt
{
void fatal(std::string_view Message)
{
	log_error(Message);
	std::abort();
}

void fatal_missing(std::string_view What)
{
	fatal(std::string("kor_crdt - a required value is missing: ").append(What));
}
}
