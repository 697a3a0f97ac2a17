// FReply: whether a desktop widget handled an input event, which then goes no further.
#pragma once

class FReply
{
public:
	static FReply Handled() { return FReply(true); }
	static FReply Unhandled() { return FReply(false); }

	bool IsEventHandled() const { return bHandled; }

	// Unhandled.
	FReply() = default;

private:
	explicit FReply(bool bInHandled)
		: bHandled(bInHandled)
	{
	}

	bool bHandled = false;
};
