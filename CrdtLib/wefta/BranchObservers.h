// The observer lists of one branch, created on first subscription.
#pragma once

namespace wefta
{
	struct BranchObservers
	{
	};
}
