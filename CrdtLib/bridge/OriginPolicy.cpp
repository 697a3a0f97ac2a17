/*
 * Keeps a mutex-guarded list of origins compared as exact text, so a different port or a trailing
 * slash makes another origin. Repeated additions keep one entry.
 */
#include "CrdtLib/bridge/OriginPolicy.h"

#include <algorithm>
#include <utility>

namespace kor_crdt
{
void OriginPolicy::allow(std::string Origin)
{
	const std::lock_guard Lock(Mutex);
	if (std::find(Allowed.begin(), Allowed.end(), Origin) == Allowed.end())
	{
		Allowed.push_back(std::move(Origin));
	}
}

bool OriginPolicy::is_allowed(std::string_view Origin) const
{
	const std::lock_guard Lock(Mutex);
	return std::find(Allowed.begin(), Allowed.end(), Origin) != Allowed.end();
}
}
