// FProgressCancel: lets the caller of a long operation ask it to stop early.
#pragma once

#include <functional>

class FProgressCancel
{
public:
	// Asked now and then; true stops the operation, which then delivers no result.
	std::function<bool()> CancelF = [] { return false; };

	bool Cancelled() const { return CancelF && CancelF(); }
};
