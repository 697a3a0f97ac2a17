#pragma once

#include "CrdtLib/wefta/Result.h"

#include <string>

namespace kor_crdt
{
// A failure that reaches the caller as a value: the text says what went wrong.
struct Error
{
	std::string Text;
};

// Either a value or an `Error`, in the engine's result type: a caller cannot drop it unread.
template <class T>
using Result = wefta::Result<T, Error>;
}
